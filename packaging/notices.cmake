# The notices of the third-party code in the package's program, which CPack
# runs before it packs a Debian or RPM package (after changelog.cmake): what
# the linker's map of the program says went into it (packaging/linked), as
# packaging/notices writes it, with each package's copyright file and the
# licence texts it refers to. The Debian package gets them, compressed as
# Debian's tools compress documents, beside its copyright file, as
# THIRD-PARTY-NOTICES.gz, and its copyright file (the project's own, which
# changelog.cmake put there) names those packages and points to them
# (packaging/copyright); the RPM package gets them as a second licence
# file, THIRD-PARTY-NOTICES, beside LICENSE.
cmake_minimum_required(VERSION 3.25)

set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(packaging ${CPACK_BACKGROUND_ID_SOURCE}/packaging)
if(CPACK_GENERATOR STREQUAL "RPM")
	set(notices ${root}/${CPACK_BACKGROUND_ID_LICENSEDIR}/THIRD-PARTY-NOTICES)
else()
	set(notices ${root}/${CPACK_BACKGROUND_ID_DOCDIR}/THIRD-PARTY-NOTICES)
endif()
get_filename_component(folder ${notices} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
# What packaging/linked read from this build's link: tools/release, which
# has read it already for the release's other files, hands it on
# (cpack -D CPACK_BACKGROUND_ID_LINKED=FILE); otherwise it is read here.
if(CPACK_BACKGROUND_ID_LINKED)
	file(COPY_FILE ${CPACK_BACKGROUND_ID_LINKED} ${CPACK_TOPLEVEL_DIRECTORY}/linked)
else()
	execute_process(COMMAND ${packaging}/linked ${CPACK_BACKGROUND_ID_MAP} ${CPACK_BACKGROUND_ID_COPYRIGHT}
		OUTPUT_FILE ${CPACK_TOPLEVEL_DIRECTORY}/linked COMMAND_ERROR_IS_FATAL ANY)
endif()
execute_process(COMMAND ${packaging}/notices ${CPACK_TOPLEVEL_DIRECTORY}/linked
	/usr/${CPACK_BACKGROUND_ID_BINDIR}/background-id
	"Third-party code in the background-id ${CPACK_PACKAGE_VERSION} package" "${CPACK_PACKAGE_CONTACT}"
	OUTPUT_FILE ${notices} COMMAND_ERROR_IS_FATAL ANY)
if(NOT CPACK_GENERATOR STREQUAL "RPM")
	execute_process(COMMAND gzip -9nf ${notices} COMMAND_ERROR_IS_FATAL ANY)
	execute_process(COMMAND ${packaging}/copyright ${CPACK_TOPLEVEL_DIRECTORY}/linked
		${CPACK_BACKGROUND_ID_COPYRIGHT} /usr/${CPACK_BACKGROUND_ID_BINDIR}/background-id
		OUTPUT_FILE ${folder}/copyright COMMAND_ERROR_IS_FATAL ANY)
endif()
file(REMOVE ${CPACK_TOPLEVEL_DIRECTORY}/linked)
