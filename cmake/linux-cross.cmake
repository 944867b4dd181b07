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

set(CMAKE_C_COMPILER ${BACKGROUND_ID_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${BACKGROUND_ID_TRIPLE}-g++)

# qemu-user names two processors otherwise than GNU does. It is told to take
# the target's C library from the cross compiler's copy, unless Debian's
# package of that architecture's C library (libc6:ARCH) is installed, where
# it finds that one itself. It must not get both: the cross compiler's loader
# would then load the other copy of the library and fail.
string(REGEX REPLACE "^i686$" "i386" qemu_cpu ${CMAKE_SYSTEM_PROCESSOR})
string(REGEX REPLACE "^powerpc64le$" "ppc64le" qemu_cpu ${qemu_cpu})
# Debian's folder for an architecture's libraries is named by its triple, but
# for i686 by i386-linux-gnu.
string(REGEX REPLACE "^i686-" "i386-" multiarch ${BACKGROUND_ID_TRIPLE})
set(emulator qemu-${qemu_cpu})
if(NOT EXISTS /usr/lib/${multiarch}/libc.so.6)
	list(APPEND emulator -L /usr/${BACKGROUND_ID_TRIPLE})
endif()
# Kept in the cache, where CI also reads it to run the released programs.
set(CMAKE_CROSSCOMPILING_EMULATOR "${emulator}" CACHE STRING "How programs of the target run here")

set(CMAKE_FIND_ROOT_PATH /usr/${BACKGROUND_ID_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
