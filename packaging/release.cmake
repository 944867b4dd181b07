# What tools/release makes, written for it to release-plan in the build
# folder, one line each:
#   version VERSION
#   summary TEXT                     the one-line description, for the
#                                    installers' comment
#   maintainer NAME <ADDRESS>        who answers for the release, for the
#                                    notices of third-party code
#   files SOURCE BUILDINFO BOM       the source tarball, the build record
#                                    and the bill of materials
#   linux PRESET STATIC MACHINE RPM DEB RPMFILE TARBALL
#   windows PRESET - MACHINE - ZIP MSI
#                                    a target that this machine can build:
#                                    the presets of its builds, its columns of
#                                    tools/targets, the names of its files
#   missing COMPILER FILE...         a target whose compiler this machine
#                                    lacks, and the files it would have had
# The version is project()'s; the targets and the names of their files come
# from cmake/targets.cmake. tools/release configures this with the preset
# release-plan.
include(${PROJECT_SOURCE_DIR}/cmake/targets.cmake)
background_id_read_targets()
background_id_release(${PROJECT_VERSION})
set(plan "version ${PROJECT_VERSION}\nsummary ${BACKGROUND_ID_SUMMARY}\n")
string(APPEND plan "maintainer ${BACKGROUND_ID_MAINTAINER}\n")
string(APPEND plan "files ${release_source} ${release_buildinfo} ${release_bom}\n")
foreach(name IN LISTS BACKGROUND_ID_TARGETS)
	background_id_target(${name} ${PROJECT_VERSION})
	set(static ${target_shipped_static})
	if(NOT static)
		set(static -)
	endif()
	list(JOIN target_files " " files)
	if(target_compiler_found)
		string(APPEND plan "${target_system} ${target_shipped} ${static} ${target_machine} ${target_rpm} ${files}\n")
	else()
		string(APPEND plan "missing ${target_compiler} ${files}\n")
	endif()
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/release-plan "${plan}")
