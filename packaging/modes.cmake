# The modes of every file that a download holds, in one place, whoever makes
# the release and whatever their umask (git checks files out with it, and
# CMake's file(COPY_FILE) keeps a file's mode): every folder and the program
# rwxr-xr-x, every other file rw-r--r--.
#   include(packaging/modes.cmake), then background_id_modes(ROOT [PROGRAM]):
#       for the files under ROOT, PROGRAM a path relative to it
#   cmake -DROOT=ROOT [-DPROGRAM=PROGRAM] -P packaging/modes.cmake: the same
# CPack runs packaging/settle.cmake before it packs a Debian or RPM package,
# packaging/installed-size.cmake uses it for the .deb it makes again, and
# tools/release for the static tarballs and the Windows zips.
cmake_minimum_required(VERSION 3.25)

function(background_id_modes root)
	file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/*")
	set(folders "${root}")
	set(files "")
	foreach(entry IN LISTS entries)
		if(IS_SYMLINK "${entry}")
			message(FATAL_ERROR "${entry} is a link: a download holds none")
		elseif(IS_DIRECTORY "${entry}")
			list(APPEND folders "${entry}")
		else()
			list(APPEND files "${entry}")
		endif()
	endforeach()
	set(runs OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
	file(CHMOD ${folders} PERMISSIONS ${runs})
	if(files)
		file(CHMOD ${files} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
	endif()
	if(ARGC GREATER 1)
		if(NOT EXISTS "${root}/${ARGV1}")
			message(FATAL_ERROR "${root} holds no ${ARGV1}")
		endif()
		file(CHMOD "${root}/${ARGV1}" PERMISSIONS ${runs})
	endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
	if(NOT ROOT)
		message(FATAL_ERROR "usage: cmake -DROOT=ROOT [-DPROGRAM=PROGRAM] -P packaging/modes.cmake")
	endif()
	if(PROGRAM)
		background_id_modes("${ROOT}" "${PROGRAM}")
	else()
		background_id_modes("${ROOT}")
	endif()
endif()
