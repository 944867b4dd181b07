# Makes the package's changelog from CHANGELOG.md: every dated entry from the
# version's own down to the first, in Debian's format or in RPM's. Checks
# that the manual page carries the date of the version's entry, so that a
# package never ships a stale page. Fails, and writes nothing, when
# CHANGELOG.md has no dated entry with changes for the version or the dates
# differ.
#
# CPack runs it before it packs a Debian or RPM package: the Debian package
# gets the changelog (compressed) and the copyright file in its documents,
# the RPM package the changelog in its header and the licence as its
# licence file. It also runs on its own:
#   cmake -DCHANGELOG=CHANGELOG.md -DVERSION=1.0.0 -DMAN_PAGE=src/background-id.1
#         [-DMAINTAINER="NAME <ADDRESS>"] [-DOUTPUT=changelog [-DFORMAT=debian|rpm]]
#         [-DRPM_RELEASE=N (for the RPM format: the package's release)]
#         -P packaging/changelog.cmake
#
# CHANGELOG.md is read as plain text, so any Markdown in an entry (brackets,
# semicolons, backslashes, dollar signs, quotes) comes through unchanged;
# only RPM's % is doubled, which rpm would take for a macro. Of an entry,
# each "### " heading and each "- " bullet become items (in Debian's format
# the bullets under a heading become its sub-items; in RPM's each bullet
# starts with its heading), and each line indented by two spaces continues
# its bullet.
cmake_minimum_required(VERSION 3.25)

if(DEFINED CPACK_TEMPORARY_DIRECTORY)
	set(CHANGELOG ${CPACK_BACKGROUND_ID_CHANGELOG})
	set(MAN_PAGE ${CPACK_BACKGROUND_ID_MAN_PAGE})
	set(VERSION ${CPACK_PACKAGE_VERSION})
	set(MAINTAINER ${CPACK_PACKAGE_CONTACT})
	set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
	if(CPACK_GENERATOR STREQUAL "RPM")
		set(FORMAT rpm)
		set(OUTPUT ${CPACK_RPM_CHANGELOG_FILE})
		set(RPM_RELEASE ${CPACK_RPM_PACKAGE_RELEASE})
	else()
		set(FORMAT debian)
		set(OUTPUT ${root}/${CPACK_BACKGROUND_ID_DOCDIR}/changelog)
	endif()
endif()
foreach(input CHANGELOG VERSION MAN_PAGE)
	if(NOT DEFINED ${input})
		message(FATAL_ERROR "changelog.cmake needs -D${input}=...")
	endif()
endforeach()
if(NOT DEFINED FORMAT)
	set(FORMAT debian)
endif()
if(FORMAT STREQUAL "rpm" AND NOT DEFINED RPM_RELEASE)
	message(FATAL_ERROR "changelog.cmake needs -DRPM_RELEASE=... for the RPM format")
endif()

# Appends the entry read so far to both changelogs, when it is taken. A
# Debian changelog's entries must each be later than the one below it, and
# CHANGELOG.md gives days only: entry N from the bottom is dated N seconds
# after its day's midnight.
macro(end_entry)
	if(taking AND NOT entry_debian STREQUAL "")
		math(EXPR later "${dated_entries} - ${entry_number}")
		execute_process(COMMAND date -u -d ${entry_date} +%s OUTPUT_VARIABLE midnight
			OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
		math(EXPR moment "${midnight} + ${later}")
		execute_process(COMMAND date -u -R -d @${moment} OUTPUT_VARIABLE debian_date
			OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
		execute_process(COMMAND date -u "+%a %b %d %Y" -d ${entry_date}
			OUTPUT_VARIABLE rpm_date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
		string(APPEND debian "${separator}background-id (${entry_version}) unstable; urgency=medium\n\n"
			"${entry_debian}\n -- ${MAINTAINER}  ${debian_date}\n")
		string(APPEND rpm "${separator}* ${rpm_date} ${MAINTAINER} - ${entry_version}-${RPM_RELEASE}\n${entry_rpm}")
		set(separator "\n")
	endif()
	set(entry_debian "")
	set(entry_rpm "")
	# How a bullet and its further lines start, until a heading.
	set(debian_bullet "  * ")
	set(debian_more "    ")
	set(rpm_bullet "- ")
endmacro()

set(heading_pattern "^## \\[([^]]*)\\]( - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9]))?$")
file(STRINGS "${CHANGELOG}" dated REGEX "${heading_pattern}" ENCODING UTF-8)
list(FILTER dated INCLUDE REGEX " - [0-9-]+$")
list(LENGTH dated dated_entries)
set(entry_number 0)
file(READ "${CHANGELOG}" text)
set(debian "")
set(rpm "")
set(separator "")
set(release_date "")
set(taking FALSE)
set(version_has_changes FALSE)
end_entry()
while(NOT text STREQUAL "")
	string(FIND "${text}" "\n" end)
	if(end EQUAL -1)
		set(line "${text}")
		set(text "")
	else()
		string(SUBSTRING "${text}" 0 ${end} line)
		math(EXPR end "${end} + 1")
		string(SUBSTRING "${text}" ${end} -1 text)
	endif()
	string(REPLACE "%" "%%" rpm_line "${line}")
	if(line MATCHES "${heading_pattern}")
		set(version ${CMAKE_MATCH_1})
		set(dated_heading "${CMAKE_MATCH_2}")
		set(year ${CMAKE_MATCH_3})
		set(month ${CMAKE_MATCH_4})
		set(day ${CMAKE_MATCH_5})
		end_entry()
		# From the version's own dated entry on, every dated one is taken.
		set(taking FALSE)
		if(dated_heading)
			math(EXPR entry_number "${entry_number} + 1")
			if(version STREQUAL VERSION OR NOT release_date STREQUAL "")
				set(taking TRUE)
				set(entry_version ${version})
				set(entry_date "${year}-${month}-${day}")
			endif()
		endif()
		if(taking AND release_date STREQUAL "")
			set(release_date ${entry_date})
			set(release_year ${year})
			string(REGEX REPLACE "^0" "" release_month ${month})
			string(REGEX REPLACE "^0" "" release_day ${day})
		endif()
	elseif(NOT taking)
		# Not an entry of the changelogs.
	elseif(line MATCHES "^### (.*)$")
		string(APPEND entry_debian "  * ${CMAKE_MATCH_1}:\n")
		set(debian_bullet "    - ")
		set(debian_more "      ")
		set(rpm_bullet "- ${CMAKE_MATCH_1}: ")
	elseif(line MATCHES "^- (.*)$")
		string(APPEND entry_debian "${debian_bullet}${CMAKE_MATCH_1}\n")
		string(SUBSTRING "${rpm_line}" 2 -1 rpm_item)
		string(APPEND entry_rpm "${rpm_bullet}${rpm_item}\n")
		if(entry_version STREQUAL VERSION)
			set(version_has_changes TRUE)
		endif()
	elseif(line MATCHES "^  (.*)$")
		string(APPEND entry_debian "${debian_more}${CMAKE_MATCH_1}\n")
		string(APPEND entry_rpm "${rpm_line}\n")
	endif()
endwhile()
end_entry()
if(release_date STREQUAL "" OR NOT version_has_changes)
	message(FATAL_ERROR "CHANGELOG.md has no dated entry with changes for ${VERSION}")
endif()

# The page's date, as mdoc writes it: "December 20, 2026".
set(months January February March April May June July August September October November
	December)
math(EXPR month_index "${release_month} - 1")
list(GET months ${month_index} month_name)
set(entry_date "${month_name} ${release_day}, ${release_year}")
file(READ "${MAN_PAGE}" page)
if(NOT page MATCHES "(^|\n)\\.Dd ([^\n]*)")
	message(FATAL_ERROR "${MAN_PAGE} has no .Dd line")
endif()
if(NOT CMAKE_MATCH_2 STREQUAL entry_date)
	message(FATAL_ERROR "${MAN_PAGE} is dated ${CMAKE_MATCH_2}, but CHANGELOG.md dates "
		"${VERSION} ${release_date}: set its .Dd to ${entry_date}")
endif()

if(DEFINED OUTPUT)
	file(WRITE "${OUTPUT}" "${${FORMAT}}")
endif()

# In the Debian package, the changelog is compressed as Debian's own tools
# do it (no file name, no time stamp), and the copyright file goes beside
# it; the RPM package gets the licence in the licences' folder.
if(DEFINED CPACK_TEMPORARY_DIRECTORY AND FORMAT STREQUAL "debian")
	execute_process(COMMAND gzip -9nf ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
	file(COPY_FILE ${CPACK_BACKGROUND_ID_COPYRIGHT} ${root}/${CPACK_BACKGROUND_ID_DOCDIR}/copyright)
elseif(DEFINED CPACK_TEMPORARY_DIRECTORY)
	file(MAKE_DIRECTORY ${root}/${CPACK_BACKGROUND_ID_LICENSEDIR})
	file(COPY_FILE ${CPACK_BACKGROUND_ID_LICENSE} ${root}/${CPACK_BACKGROUND_ID_LICENSEDIR}/LICENSE)
endif()
