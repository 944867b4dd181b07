# The installed manual page, and the Debian and RPM packages. Debian asks
# every package for a copyright file in its machine-readable format, a
# changelog and compressed manual pages; all three are made here, compressed
# as Debian's own tools do it (gzip -9n: no file name, no time stamp). The
# copyright file is the project's own, .reuse/dep5. RPM asks for a licence
# file and a changelog. `cmake --workflow --preset package` (or
# `cpack -G DEB` in a build folder) builds the Debian package, `cpack -G RPM`
# the RPM package.

# (The RPM release, and the C library's name for another architecture's
# package.)
include(${PROJECT_SOURCE_DIR}/cmake/targets.cmake)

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

# The packages alone get the copyright file or licence and the changelog,
# which is made from CHANGELOG.md each time a package is, and not before: a
# build or an install does not need an entry for its version.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/changelog.cmake
	${PROJECT_SOURCE_DIR}/packaging/notices.cmake ${PROJECT_SOURCE_DIR}/packaging/settle.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/installed-size.cmake)
set(CPACK_BACKGROUND_ID_CHANGELOG ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
set(CPACK_BACKGROUND_ID_MAN_PAGE ${PROJECT_SOURCE_DIR}/src/background-id.1)
set(CPACK_BACKGROUND_ID_COPYRIGHT ${PROJECT_SOURCE_DIR}/.reuse/dep5)
set(CPACK_BACKGROUND_ID_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_BACKGROUND_ID_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_BACKGROUND_ID_LICENSEDIR ${CMAKE_INSTALL_DATAROOTDIR}/licenses/${PROJECT_NAME})
set(CPACK_BACKGROUND_ID_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_BACKGROUND_ID_SOURCE ${PROJECT_SOURCE_DIR})
set(CPACK_BACKGROUND_ID_MAP ${BACKGROUND_ID_MAP})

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
# the build. Only the build that is packaged lays them out: a static
# program needs no library, and a test build makes no package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(CMAKE_CROSSCOMPILING AND DPKG_ARCHITECTURE AND NOT BACKGROUND_ID_STATIC AND NOT BACKGROUND_ID_TESTS)
	execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE machine_architecture
		OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
	if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE STREQUAL machine_architecture)
		include(${CMAKE_CURRENT_LIST_DIR}/target_libraries.cmake)
		set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${BACKGROUND_ID_TARGET_LIBRARIES})
	endif()
endif()
set(CPACK_STRIP_FILES ON)

# The RPM package, named as rpm names it (NAME-VERSION-RELEASE.ARCH.rpm). The
# architecture is this machine's unless CPACK_RPM_PACKAGE_ARCHITECTURE is
# given (cpack -D), as tools/release does from tools/targets. rpm works out
# Requires from the binary. Its own post-install steps are turned off: the
# install has stripped and compressed what needs it, with the target's
# tools (this machine's strip does not read another architecture's binary),
# and the package's binary is then the Debian package's. Host name and time
# stamps are fixed, so that two builds give the same bytes.
set(CPACK_PACKAGE_VENDOR "the background-id authors")
# RPM's summary starts with a capital.
set(CPACK_RPM_PACKAGE_SUMMARY "${BACKGROUND_ID_SUMMARY}")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE ${BACKGROUND_ID_RPM_RELEASE})
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP "Applications/System")
set(CPACK_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_CHANGELOG_FILE ${CMAKE_CURRENT_BINARY_DIR}/rpm-changelog)
set(CPACK_RPM_USER_FILELIST "%license /usr/${CPACK_BACKGROUND_ID_LICENSEDIR}/LICENSE"
	"%license /usr/${CPACK_BACKGROUND_ID_LICENSEDIR}/THIRD-PARTY-NOTICES")
# Folders that the system's own packages own.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/man /usr/share/man/man1
	/usr/share/licenses)
set(CPACK_RPM_SPEC_MORE_DEFINE "%define packager ${BACKGROUND_ID_MAINTAINER}
%define __os_install_post %{nil}
%define _buildhost reproducible
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _build_id_links none")
include(CPack)
