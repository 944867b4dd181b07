# What tools/release makes, written for it to release-plan in the build
# folder, one line each:
#   version VERSION
#   summary TEXT                     the one-line description, for the
#                                    installers' comment
#   maintainer NAME <ADDRESS>        who answers for the release, for the
#                                    notices of third-party code
#   files SOURCE BUILDINFO BOM       the source tarball, the build record
#                                    and the bill of materials
#   linux FIELD=VALUE...             a target that this machine can build,
#   windows FIELD=VALUE...           as named fields: preset= (its build),
#                                    static= (its static build, Linux),
#                                    machine=, rpm-architecture= (where it
#                                    makes an RPM), and one field for each
#                                    kind of file that its row makes, with
#                                    the file's name: deb=, rpm=, tarball=,
#                                    zip=, msi=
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
	background_id_target(${name} ${PROJECT_VERSION} target)
	background_id_tools(${name} target)
	if(NOT target_compiler_found)
		list(JOIN target_files " " files)
		string(APPEND plan "missing ${target_compiler} ${files}\n")
		continue()
	endif()
	set(line "${target_system} preset=${target_shipped} machine=${target_machine}")
	if(target_shipped_static)
		string(APPEND line " static=${target_shipped_static}")
	endif()
	if("rpm" IN_LIST target_kinds)
		string(APPEND line " rpm-architecture=${target_rpm}")
	endif()
	foreach(kind IN LISTS target_kinds)
		string(APPEND line " ${kind}=${target_file_${kind}}")
	endforeach()
	string(APPEND plan "${line}\n")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/release-plan "${plan}")
