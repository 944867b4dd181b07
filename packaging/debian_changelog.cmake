# Makes the Debian changelog of one version from its entry in CHANGELOG.md,
# and checks that the manual page carries that entry's date, so that a
# package never ships a stale page. Fails, and writes nothing, when
# CHANGELOG.md has no dated entry with changes for the version or the dates
# differ.
#
# CPack runs it before it packs the Debian package, which then gets the
# changelog (compressed) and the copyright file. It also runs on its own:
#   cmake -DCHANGELOG=CHANGELOG.md -DVERSION=1.0.0 -DMAN_PAGE=src/background-id.1
#         [-DMAINTAINER="NAME <ADDRESS>"] [-DOUTPUT=changelog] -P packaging/debian_changelog.cmake
#
# CHANGELOG.md is read as plain text, so any Markdown in an entry (brackets,
# semicolons, backslashes, dollar signs, quotes) comes through unchanged. Of
# an entry, each "- " bullet becomes a "  * " item and each line indented by
# two spaces its continuation; headings and empty lines are left out.
cmake_minimum_required(VERSION 3.25)

if(DEFINED CPACK_TEMPORARY_DIRECTORY)
	set(CHANGELOG ${CPACK_BACKGROUND_ID_CHANGELOG})
	set(MAN_PAGE ${CPACK_BACKGROUND_ID_MAN_PAGE})
	set(VERSION ${CPACK_PACKAGE_VERSION})
	set(MAINTAINER ${CPACK_PACKAGE_CONTACT})
	set(doc_dir ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_BACKGROUND_ID_DOCDIR})
	set(OUTPUT ${doc_dir}/changelog)
endif()
foreach(input CHANGELOG VERSION MAN_PAGE)
	if(NOT DEFINED ${input})
		message(FATAL_ERROR "debian_changelog.cmake needs -D${input}=...")
	endif()
endforeach()

file(READ "${CHANGELOG}" text)
set(release_date "")
set(changes "")
set(in_entry FALSE)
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
	if(line MATCHES "^## \\[([^]]*)\\]( - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9]))?$")
		set(in_entry FALSE)
		if(CMAKE_MATCH_1 STREQUAL VERSION AND CMAKE_MATCH_2)
			set(in_entry TRUE)
			set(release_date "${CMAKE_MATCH_3}-${CMAKE_MATCH_4}-${CMAKE_MATCH_5}")
			set(year ${CMAKE_MATCH_3})
			set(month ${CMAKE_MATCH_4})
			set(day ${CMAKE_MATCH_5})
			string(REGEX REPLACE "^0" "" month ${month})
			string(REGEX REPLACE "^0" "" day ${day})
		endif()
	elseif(in_entry AND line MATCHES "^- (.*)$")
		string(APPEND changes "  * ${CMAKE_MATCH_1}\n")
	elseif(in_entry AND line MATCHES "^  (.*)$")
		string(APPEND changes "    ${CMAKE_MATCH_1}\n")
	endif()
endwhile()
if(release_date STREQUAL "" OR changes STREQUAL "")
	message(FATAL_ERROR "CHANGELOG.md has no dated entry with changes for ${VERSION}")
endif()

# The page's date, as mdoc writes it: "December 20, 2026".
set(months January February March April May June July August September October November
	December)
math(EXPR month_index "${month} - 1")
list(GET months ${month_index} month_name)
set(entry_date "${month_name} ${day}, ${year}")
file(READ "${MAN_PAGE}" page)
if(NOT page MATCHES "(^|\n)\\.Dd ([^\n]*)")
	message(FATAL_ERROR "${MAN_PAGE} has no .Dd line")
endif()
if(NOT CMAKE_MATCH_2 STREQUAL entry_date)
	message(FATAL_ERROR "${MAN_PAGE} is dated ${CMAKE_MATCH_2}, but CHANGELOG.md dates "
		"${VERSION} ${release_date}: set its .Dd to ${entry_date}")
endif()

if(DEFINED OUTPUT)
	execute_process(COMMAND date -u -R -d ${release_date} OUTPUT_VARIABLE release_time
		OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
	file(WRITE "${OUTPUT}" "background-id (${VERSION}) unstable; urgency=medium\n\n"
		"${changes}\n -- ${MAINTAINER}  ${release_time}\n")
endif()

# In the package, the changelog is compressed as Debian's own tools do it
# (no file name, no time stamp), and the copyright file goes beside it.
if(DEFINED CPACK_TEMPORARY_DIRECTORY)
	execute_process(COMMAND gzip -9nf ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
	file(COPY ${CPACK_BACKGROUND_ID_COPYRIGHT} DESTINATION ${doc_dir})
endif()
