# cmake -DMAP=MAP -DLIBC=FOLDER -DPROGRAM=PROGRAM -P cmake/relinked.cmake:
# the static program PROGRAM was linked with the C library in FOLDER, as
# the linker's map MAP of it says: each start-up file of the C library
# (crt1.o, rcrt1.o, crti.o, crtn.o) and each member of libc.a that it took
# came from FOLDER. Otherwise PROGRAM is removed, and this fails, naming
# what came from elsewhere. The static build runs it after the link when it
# is given BACKGROUND_ID_LIBC.
cmake_minimum_required(VERSION 3.25)

file(REAL_PATH "${LIBC}" folder)
file(STRINGS "${MAP}" loaded REGEX "^LOAD .*/(r?crt1|crt[in])\\.o$")
file(STRINGS "${MAP}" members REGEX "^/[^ (]*/libc\\.a\\(")
set(files "")
foreach(line IN LISTS loaded)
	string(REGEX REPLACE "^LOAD " "" path "${line}")
	list(APPEND files "${path}")
endforeach()
foreach(line IN LISTS members)
	string(REGEX REPLACE "\\(.*" "" path "${line}")
	list(APPEND files "${path}")
endforeach()
list(REMOVE_DUPLICATES files)
if(NOT files)
	file(REMOVE "${PROGRAM}")
	message(FATAL_ERROR "${MAP} names no start-up file and no libc.a: ${PROGRAM} was removed.")
endif()
set(elsewhere "")
foreach(path IN LISTS files)
	file(REAL_PATH "${path}" real)
	get_filename_component(real_folder "${real}" DIRECTORY)
	if(NOT real_folder STREQUAL folder)
		list(APPEND elsewhere "${real}")
	endif()
endforeach()
if(elsewhere)
	file(REMOVE "${PROGRAM}")
	list(JOIN elsewhere ", " elsewhere)
	message(FATAL_ERROR "The linker took ${elsewhere}, not the copies in ${LIBC}: ${PROGRAM} was "
		"removed. (Does ${LIBC} hold libc.a and every start-up file?)")
endif()
list(LENGTH files count)
message(STATUS "${PROGRAM}: all ${count} of the C library's files that went in are from ${LIBC}")
