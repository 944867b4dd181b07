# CPack runs this last before it packs a Debian or RPM package (after
# changelog.cmake and notices.cmake): every file of the package gets its mode
# from packaging/modes.cmake, the program rwxr-xr-x.
cmake_minimum_required(VERSION 3.25)
include(${CPACK_BACKGROUND_ID_SOURCE}/packaging/modes.cmake)
background_id_modes(${CPACK_TEMPORARY_DIRECTORY}
	${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_BACKGROUND_ID_BINDIR}/background-id)
