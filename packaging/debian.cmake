# The installed manual page and the Debian package. Debian asks every
# package for a copyright file in its machine-readable format, a changelog
# and compressed manual pages; all three are made here, compressed as
# Debian's own tools do it (gzip -9n: no file name, no time stamp).
# `cmake --workflow --preset package` (or `cpack -G DEB` in a build folder)
# builds the package.

set(BACKGROUND_ID_MAINTAINER "background-id maintainers <maintainers@background-id.invalid>"
	CACHE STRING "Maintainer field of the Debian package")

# The changelog entry of this version, from CHANGELOG.md, in the form of a
# Debian changelog: its date and its list of changes.
file(STRINGS CHANGELOG.md changelog_lines)
set(release_date "")
set(changes "")
set(in_entry FALSE)
foreach(line IN LISTS changelog_lines)
	if(line MATCHES "^## \\[([^]]*)\\]( - ([0-9-]+))?$")
		set(in_entry FALSE)
		if(CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
			set(in_entry TRUE)
			set(release_date "${CMAKE_MATCH_3}")
		endif()
	elseif(in_entry AND line MATCHES "^- (.*)$")
		string(APPEND changes "  * ${CMAKE_MATCH_1}\n")
	elseif(in_entry AND line MATCHES "^  (.*)$")
		string(APPEND changes "    ${CMAKE_MATCH_1}\n")
	endif()
endforeach()
if(release_date STREQUAL "" OR changes STREQUAL "")
	message(FATAL_ERROR "CHANGELOG.md has no dated entry with changes for ${PROJECT_VERSION}")
endif()
execute_process(COMMAND date -u -R -d ${release_date} OUTPUT_VARIABLE release_time
	OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog)
file(WRITE ${changelog} "${PROJECT_NAME} (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
	"${changes}\n -- ${BACKGROUND_ID_MAINTAINER}  ${release_time}\n")

set(man_page ${CMAKE_CURRENT_BINARY_DIR}/background-id.1)
add_custom_command(OUTPUT ${man_page}.gz
	COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/src/background-id.1 ${man_page}
	COMMAND gzip -9nf ${man_page}
	DEPENDS src/background-id.1 VERBATIM)
add_custom_command(OUTPUT ${changelog}.gz
	COMMAND gzip -9nkf ${changelog}
	DEPENDS ${changelog} VERBATIM)
add_custom_target(compressed_documents ALL DEPENDS ${man_page}.gz ${changelog}.gz)

# A stripped install (the package, `cmake --install --strip`) also drops the
# sections that only say which compiler built the binary, as dh_strip does.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
	execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment --remove-section=.note
		\"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:background-id>\"
		COMMAND_ERROR_IS_FATAL ANY)
endif()" COMPONENT program)
install(FILES ${man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
install(FILES packaging/copyright ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
	COMPONENT debian-documents)

set(CPACK_PACKAGE_CONTACT "${BACKGROUND_ID_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION "background-id reads the finest timer the machine has once, turns
the reading into a background ID from 1000 to 999999, shows it under a
heading with a prompt, and waits for one character of input before it ends.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# Depends is worked out by dpkg-shlibdeps from the binary itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
