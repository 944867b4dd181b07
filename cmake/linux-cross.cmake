# Cross build for another Linux architecture with Debian's cross compiler for
# BACKGROUND_ID_TRIPLE (package g++-TRIPLE), for example aarch64-linux-gnu.
# Programs built for the target run here under qemu-user's program
# BACKGROUND_ID_EMULATOR (qemu-aarch64), named explicitly.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BACKGROUND_ID_TRIPLE BACKGROUND_ID_EMULATOR)
if(NOT BACKGROUND_ID_TRIPLE MATCHES "^[a-z0-9_]+-linux-gnu[a-z0-9]*$")
	message(FATAL_ERROR "Set BACKGROUND_ID_TRIPLE to the GNU triple of a Debian cross compiler, "
		"such as aarch64-linux-gnu.")
endif()
set(CMAKE_SYSTEM_NAME Linux)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR ${BACKGROUND_ID_TRIPLE})

include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
background_id_compiler(${BACKGROUND_ID_TRIPLE} CMAKE_CXX_COMPILER)
string(REGEX REPLACE "g\\+\\+$" "gcc" CMAKE_C_COMPILER ${CMAKE_CXX_COMPILER})
if(NOT BACKGROUND_ID_EMULATOR MATCHES "^qemu-[a-z0-9_]+$")
	message(FATAL_ERROR "Set BACKGROUND_ID_EMULATOR to qemu-user's program for the target, such as qemu-aarch64.")
endif()
background_id_emulator(${BACKGROUND_ID_TRIPLE} ${BACKGROUND_ID_EMULATOR} emulator)
set(CMAKE_CROSSCOMPILING_EMULATOR "${emulator}" CACHE STRING "How programs of the target run here")

set(CMAKE_FIND_ROOT_PATH /usr/${BACKGROUND_ID_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
