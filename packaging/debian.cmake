# The installed manual page and the Debian package. Debian asks every
# package for a copyright file in its machine-readable format, a changelog
# and compressed manual pages; all three are made here, compressed as
# Debian's own tools do it (gzip -9n: no file name, no time stamp).
# `cmake --workflow --preset package` (or `cpack -G DEB` in a build folder)
# builds the package.

set(BACKGROUND_ID_MAINTAINER "background-id maintainers <maintainers@background-id.invalid>"
	CACHE STRING "Maintainer field of the Debian package")

set(man_page ${CMAKE_CURRENT_BINARY_DIR}/background-id.1)
add_custom_command(OUTPUT ${man_page}.gz
	COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/src/background-id.1 ${man_page}
	COMMAND gzip -9nf ${man_page}
	DEPENDS src/background-id.1 VERBATIM)
add_custom_target(compressed_man_page ALL DEPENDS ${man_page}.gz)

# A stripped install (the package, `cmake --install --strip`) also drops the
# sections that only say which compiler built the binary, as dh_strip does.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
	execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment --remove-section=.note
		\"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:background-id>\"
		COMMAND_ERROR_IS_FATAL ANY)
endif()" COMPONENT program)
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)

# The package alone gets Debian's copyright file and the changelog, which is
# made from CHANGELOG.md each time the package is, and not before: a build or
# an install does not need an entry for its version.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/debian_changelog.cmake)
set(CPACK_BACKGROUND_ID_CHANGELOG ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set(CPACK_BACKGROUND_ID_MAN_PAGE ${PROJECT_SOURCE_DIR}/src/background-id.1)
set(CPACK_BACKGROUND_ID_COPYRIGHT ${PROJECT_SOURCE_DIR}/packaging/copyright)
set(CPACK_BACKGROUND_ID_DOCDIR ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_CONTACT "${BACKGROUND_ID_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION "background-id reads the finest timer the machine has once, turns
the reading into a background ID from 1000 to 999999, shows it under a
heading with a prompt, and waits for one character of input before it ends.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# A cross build's package is for the target: its Debian name (arm64 for
# aarch64-linux-gnu) comes from dpkg-dev, without which no package is made.
find_program(DPKG_ARCHITECTURE dpkg-architecture)
if(CMAKE_CROSSCOMPILING AND DPKG_ARCHITECTURE)
	execute_process(COMMAND ${DPKG_ARCHITECTURE} -t ${BACKGROUND_ID_TRIPLE} -q DEB_HOST_ARCH
		OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE
		ERROR_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()
# Depends is worked out by dpkg-shlibdeps from the binary itself; for another
# architecture than this machine's, from the target's libraries laid out in
# the build.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(CMAKE_CROSSCOMPILING AND DPKG_ARCHITECTURE)
	execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE machine_architecture
		OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
	if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE STREQUAL machine_architecture)
		include(${CMAKE_CURRENT_LIST_DIR}/target_libraries.cmake)
		set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${BACKGROUND_ID_TARGET_LIBRARIES})
	endif()
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)
