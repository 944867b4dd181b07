# Cross build for Windows with Debian's MinGW-w64 toolchain for
# BACKGROUND_ID_TRIPLE: i686-w64-mingw32 (32-bit, g++-mingw-w64-i686-posix) or
# x86_64-w64-mingw32 (64-bit, g++-mingw-w64-x86-64-posix). The POSIX-threads flavour
# of the compiler is the one whose C++ runtime is complete; the program links
# it statically, so the .exe needs no DLL beside it.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES BACKGROUND_ID_TRIPLE)
if(NOT BACKGROUND_ID_TRIPLE MATCHES "^(i686|x86_64)-w64-mingw32$")
	message(FATAL_ERROR "Set BACKGROUND_ID_TRIPLE to i686-w64-mingw32 or x86_64-w64-mingw32.")
endif()
set(CMAKE_SYSTEM_NAME Windows)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR ${BACKGROUND_ID_TRIPLE})

include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
background_id_compiler(${BACKGROUND_ID_TRIPLE} CMAKE_CXX_COMPILER)
string(REGEX REPLACE "g\\+\\+-posix$" "gcc-posix" CMAKE_C_COMPILER ${CMAKE_CXX_COMPILER})
set(CMAKE_RC_COMPILER ${BACKGROUND_ID_TRIPLE}-windres)

# Libraries and headers come from the toolchain; programs (Wine) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${BACKGROUND_ID_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
