# Cross build for another Linux architecture with Debian's cross compiler for
# BACKGROUND_ID_TRIPLE (package g++-TRIPLE), for example aarch64-linux-gnu.
# Programs built for the target run here under qemu-user, named explicitly.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BACKGROUND_ID_TRIPLE)
if(NOT BACKGROUND_ID_TRIPLE MATCHES "^[a-z0-9_]+-linux-gnu[a-z0-9]*$")
	message(FATAL_ERROR "Set BACKGROUND_ID_TRIPLE to the GNU triple of a Debian cross compiler, "
		"such as aarch64-linux-gnu.")
endif()
set(CMAKE_SYSTEM_NAME Linux)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR ${BACKGROUND_ID_TRIPLE})

include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
background_id_compiler(${BACKGROUND_ID_TRIPLE} CMAKE_CXX_COMPILER)
string(REGEX REPLACE "g\\+\\+$" "gcc" CMAKE_C_COMPILER ${CMAKE_CXX_COMPILER})
background_id_emulator(${BACKGROUND_ID_TRIPLE} emulator)
set(CMAKE_CROSSCOMPILING_EMULATOR "${emulator}" CACHE STRING "How programs of the target run here")

set(CMAKE_FIND_ROOT_PATH /usr/${BACKGROUND_ID_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
