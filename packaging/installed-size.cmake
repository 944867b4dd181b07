# CPack runs this after it has made the packages (CPACK_POST_BUILD_SCRIPTS).
# CPack's Debian package gives as Installed-Size the sizes of its files and
# folders as the file system of the build reports them, and a folder's size
# differs from one kind of file system to another (4 KiB each on ext4, less
# on a tmpfs): the same release made in another checkout came out
# otherwise. So each .deb is made again with dpkg-deb, as Debian's own tools
# make one, with Installed-Size counted as dpkg-gencontrol counts it: each
# regular file's size in KiB, rounded up, and 1 KiB for each other entry.
# (Its files' times are SOURCE_DATE_EPOCH where that is set, as the
# release sets it.)
include(${CPACK_BACKGROUND_ID_SOURCE}/packaging/modes.cmake)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
	if(NOT package MATCHES "\\.deb$")
		continue()
	endif()
	set(root ${CPACK_TOPLEVEL_DIRECTORY}/installed-size)
	file(REMOVE_RECURSE ${root})
	execute_process(COMMAND dpkg-deb --raw-extract ${package} ${root} COMMAND_ERROR_IS_FATAL ANY)
	# (Unpacked with this user's umask: the modes again.)
	background_id_modes(${root} ${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_BACKGROUND_ID_BINDIR}/background-id)
	file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${root} ${root}/*)
	set(size 0)
	foreach(entry IN LISTS entries)
		if(entry MATCHES "^DEBIAN(/|$)")
			continue()
		elseif(IS_SYMLINK ${root}/${entry} OR IS_DIRECTORY ${root}/${entry})
			math(EXPR size "${size} + 1")
		else()
			file(SIZE ${root}/${entry} bytes)
			math(EXPR size "${size} + (${bytes} + 1023) / 1024")
		endif()
	endforeach()
	file(READ ${root}/DEBIAN/control control)
	string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${size}\n" control "${control}")
	file(WRITE ${root}/DEBIAN/control "${control}")
	execute_process(COMMAND dpkg-deb --root-owner-group --build ${root} ${package}
		OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
	file(REMOVE_RECURSE ${root})
endforeach()
