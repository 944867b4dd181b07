# Runs packaging/changelog.cmake on the small changelog and manual page in
# fixtures/, in a copy in WORK, and checks what it writes in each format or
# how it refuses. Run by CTest as cmake -DSOURCE_DIR=... -DWORK=... -P this file.
cmake_minimum_required(VERSION 3.25)

set(fixtures ${SOURCE_DIR}/tests/fixtures)
file(REMOVE_RECURSE ${WORK})
file(COPY ${fixtures}/CHANGELOG.md ${fixtures}/background-id.1 DESTINATION ${WORK})
set(failures 0)

# VERSION [FORMAT]: runs the script for that version on the copies, in the
# Debian format or FORMAT; sets `result`, `errors` and `written` (the
# changelog, or "" when none was written).
function(make_changelog version)
	set(format debian)
	if(ARGC GREATER 1)
		set(format ${ARGV1})
	endif()
	file(REMOVE ${WORK}/changelog)
	execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${WORK}/CHANGELOG.md
		-DVERSION=${version} -DMAN_PAGE=${WORK}/background-id.1
		"-DMAINTAINER=Someone <someone@example.org>" -DOUTPUT=${WORK}/changelog
		-DFORMAT=${format} -DRPM_RELEASE=1 -P ${SOURCE_DIR}/packaging/changelog.cmake
		RESULT_VARIABLE result ERROR_VARIABLE errors)
	set(written "")
	if(EXISTS ${WORK}/changelog)
		file(READ ${WORK}/changelog written)
	endif()
	set(result "${result}" PARENT_SCOPE)
	set(errors "${errors}" PARENT_SCOPE)
	set(written "${written}" PARENT_SCOPE)
endfunction()

function(expect what condition)
	if(NOT condition)
		message(SEND_ERROR "${what}")
	endif()
endfunction()

# Brackets, semicolons, backslashes, dollar signs and quotes come through as
# they stand (but for RPM's doubled %), the headings stay with their bullets,
# and every dated entry from the version's own on is taken.
foreach(format debian rpm)
	make_changelog(2.0.0 ${format})
	file(READ ${fixtures}/changelog.${format} expected)
	if(NOT result EQUAL 0 OR NOT written STREQUAL expected)
		message(SEND_ERROR "2.0.0, ${format}: exit ${result}, ${errors}\nwrote:\n${written}\n"
			"expected:\n${expected}")
	endif()
endforeach()
file(READ ${fixtures}/changelog.debian expected)

# An edit to CHANGELOG.md shows in the next changelog made.
file(READ ${WORK}/CHANGELOG.md text)
string(REPLACE "- Last bullet." "- Last bullet, edited." text "${text}")
file(WRITE ${WORK}/CHANGELOG.md "${text}")
make_changelog(2.0.0)
string(REPLACE "    - Last bullet." "    - Last bullet, edited." expected "${expected}")
if(NOT result EQUAL 0 OR NOT written STREQUAL expected)
	message(SEND_ERROR "after the edit: exit ${result}, ${errors}\nwrote:\n${written}")
endif()

# Refusals: a version with no entry, one with an entry but no date, and a
# manual page whose date is not the entry's.
foreach(case "3.0.0|no dated entry with changes for 3.0.0"
		"Unreleased|no dated entry with changes for Unreleased"
		"1.0.0|is dated March 5, 2027, but CHANGELOG.md dates 1.0.0 2026-12-20")
	string(REPLACE "|" ";" case "${case}")
	list(GET case 0 version)
	list(GET case 1 message)
	make_changelog(${version})
	string(REPLACE "\n" " " flat "${errors}")
	string(REGEX REPLACE " +" " " flat "${flat}")
	string(FIND "${flat}" "${message}" found)
	if(result EQUAL 0 OR found EQUAL -1 OR NOT written STREQUAL "")
		message(SEND_ERROR "${version}: expected a refusal with \"${message}\", got exit "
			"${result}:\n${errors}")
	endif()
endforeach()
