# The targets of background-id, as CMake knows them: the one place that
# reads the table in tools/targets, and the rules that turn a row into the
# facts that the toolchain files, the release (packaging/release.cmake) and
# CI (ci/CMakeLists.txt) use: its presets, its compiler, how its programs
# run here, the names of its release files. (tools/packages reads the table
# too, for apt, which runs before any CMake.)
include_guard(GLOBAL)

# The release of every RPM package (NAME-VERSION-RELEASE.ARCH.rpm): its
# name, its header and its changelog's entries give it.
set(BACKGROUND_ID_RPM_RELEASE 1)

# TRIPLE OUT: sets OUT to the C++ compiler of the GNU triple TRIPLE: Debian's
# cross compiler for Linux, the POSIX-threads MinGW-w64 one for Windows, whose
# C++ runtime is the complete one.
function(background_id_compiler triple out)
	if(triple MATCHES "-mingw32$")
		set(${out} ${triple}-g++-posix PARENT_SCOPE)
	else()
		set(${out} ${triple}-g++ PARENT_SCOPE)
	endif()
endfunction()

# TRIPLE OUT: sets OUT to Debian's multiarch folder name of the GNU triple
# TRIPLE (dpkg-architecture's, asked once per triple in a configure).
function(background_id_multiarch triple out)
	get_property(known GLOBAL PROPERTY BACKGROUND_ID_MULTIARCH_${triple} SET)
	if(NOT known)
		execute_process(COMMAND dpkg-architecture -t ${triple} -q DEB_HOST_MULTIARCH
			OUTPUT_VARIABLE multiarch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
		set_property(GLOBAL PROPERTY BACKGROUND_ID_MULTIARCH_${triple} "${multiarch}")
	endif()
	get_property(multiarch GLOBAL PROPERTY BACKGROUND_ID_MULTIARCH_${triple})
	set(${out} "${multiarch}" PARENT_SCOPE)
endfunction()

# TRIPLE OUT: sets OUT to the file name of the C library of the Linux triple
# TRIPLE (libc.so.6; libc.so.6.1 on alpha), as its linker script, libc.so,
# names it: the cross compiler's copy under /usr/TRIPLE, or this machine's
# own for its own triple.
function(background_id_libc_name triple out)
	set(script /usr/${triple}/lib/libc.so)
	if(NOT EXISTS ${script})
		background_id_multiarch(${triple} multiarch)
		set(script /usr/lib/${multiarch}/libc.so)
	endif()
	if(NOT EXISTS ${script})
		set(${out} "" PARENT_SCOPE)
		return()
	endif()
	file(STRINGS ${script} group REGEX "^GROUP")
	string(REGEX MATCH "/(libc\\.so\\.[0-9.]+) " name "${group}")
	set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# TRIPLE EMULATOR OUT: sets OUT to how a program of the Linux triple TRIPLE
# runs on this machine: qemu-user's program EMULATOR (the row's), named
# explicitly. It is told to take the target's C library from the cross
# compiler's copy, unless Debian's package of that architecture's C library
# (libc6:ARCH) is installed, where it finds that one itself. It must not get
# both: the cross compiler's loader would then load the other copy of the
# library and fail.
function(background_id_emulator triple emulator out)
	background_id_multiarch(${triple} multiarch)
	background_id_libc_name(${triple} libc)
	if(NOT libc OR NOT EXISTS /usr/lib/${multiarch}/${libc})
		list(APPEND emulator -L /usr/${triple})
	endif()
	set(${out} "${emulator}" PARENT_SCOPE)
endfunction()

# TRIPLE WINE_OUT ARCH_OUT: finds the Wine that runs programs of the MinGW
# triple TRIPLE, and names the kind of prefix it runs them in: Wine's 64-bit
# part (which Debian keeps out of PATH) in a 64-bit prefix, or its 32-bit
# part in a 32-bit one.
function(background_id_wine triple wine_out arch_out)
	if(triple MATCHES "^x86_64-")
		find_program(BACKGROUND_ID_WINE64 wine64 PATHS /usr/lib/wine)
		set(${wine_out} ${BACKGROUND_ID_WINE64} PARENT_SCOPE)
		set(${arch_out} win64 PARENT_SCOPE)
	else()
		find_program(BACKGROUND_ID_WINE32 wine)
		set(${wine_out} ${BACKGROUND_ID_WINE32} PARENT_SCOPE)
		set(${arch_out} win32 PARENT_SCOPE)
	endif()
endfunction()

# Sets BACKGROUND_ID_TARGETS to the names of the rows of tools/targets, in
# its order, and for each NAME the columns BACKGROUND_ID_<NAME>_SYSTEM,
# _TRIPLE, _MACHINE, _MAKES (a list), _RPM, _EMULATOR, _CPUS (a list, empty
# for none) and _ABOUT. A row that does not hold together stops CMake: an
# unknown kind of file, an RPM architecture without an RPM or the other way
# round, a Linux row without its emulator.
function(background_id_read_targets)
	set(table ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tools/targets)
	set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
	file(STRINGS ${table} rows REGEX "^[^#]")
	set(names "")
	foreach(row IN LISTS rows)
		if(NOT row MATCHES "^([a-z]+) +([a-z0-9-]+) +([a-z0-9_-]+) +([a-z0-9_]+) +([a-z,]+) +([a-z0-9_-]+) +([a-z0-9_-]+) +([A-Za-z0-9,-]+) +(.*)$")
			message(FATAL_ERROR "tools/targets: a row not of nine columns: ${row}")
		endif()
		set(system ${CMAKE_MATCH_1})
		set(name ${CMAKE_MATCH_2})
		set(rpm ${CMAKE_MATCH_6})
		set(emulator ${CMAKE_MATCH_7})
		string(REPLACE "," ";" makes "${CMAKE_MATCH_5}")
		set(cpus "${CMAKE_MATCH_8}")
		set(about "${CMAKE_MATCH_9}")
		if(system STREQUAL "linux")
			set(kinds deb rpm tarball)
		else()
			set(kinds zip msi)
		endif()
		foreach(kind IN LISTS makes)
			if(NOT kind IN_LIST kinds)
				message(FATAL_ERROR "tools/targets: ${name} makes ${kind}, which is no file of ${system} (${kinds})")
			endif()
		endforeach()
		set(makes_rpm FALSE)
		if("rpm" IN_LIST makes)
			set(makes_rpm TRUE)
		endif()
		if(makes_rpm AND rpm STREQUAL "-" OR NOT makes_rpm AND NOT rpm STREQUAL "-")
			message(FATAL_ERROR "tools/targets: ${name} must give an RPM architecture (column rpm) "
				"exactly when it makes an RPM")
		endif()
		if(system STREQUAL "linux" AND emulator STREQUAL "-" OR NOT system STREQUAL "linux" AND NOT emulator STREQUAL "-")
			message(FATAL_ERROR "tools/targets: ${name} must name qemu-user's program (column emulator) "
				"exactly when it is a Linux target")
		endif()
		list(APPEND names ${name})
		set(BACKGROUND_ID_${name}_SYSTEM ${system} PARENT_SCOPE)
		set(BACKGROUND_ID_${name}_TRIPLE ${CMAKE_MATCH_3} PARENT_SCOPE)
		set(BACKGROUND_ID_${name}_MACHINE ${CMAKE_MATCH_4} PARENT_SCOPE)
		set(BACKGROUND_ID_${name}_MAKES "${makes}" PARENT_SCOPE)
		set(BACKGROUND_ID_${name}_RPM ${rpm} PARENT_SCOPE)
		set(BACKGROUND_ID_${name}_EMULATOR ${emulator} PARENT_SCOPE)
		string(REPLACE "," ";" cpus "${cpus}")
		list(REMOVE_ITEM cpus -)
		set(BACKGROUND_ID_${name}_CPUS "${cpus}" PARENT_SCOPE)
		set(BACKGROUND_ID_${name}_ABOUT "${about}" PARENT_SCOPE)
	endforeach()
	set(BACKGROUND_ID_TARGETS ${names} PARENT_SCOPE)
endfunction()

# NAME VERSION OUT: gives, for the target NAME of the table read above and
# the release VERSION, what the row and the rules make of it, as the
# variables OUT_FACT of the caller (OUT_preset, OUT_files, ...; the callers
# here name them target_...); no program of this machine is looked for
# (background_id_tools):
#   OUT_system, OUT_triple, OUT_machine, OUT_rpm, OUT_cpus,
#   OUT_about, OUT_emulator
#                     its columns
#   OUT_preset        its release build's preset through its toolchain file
#                     (linux-NAME, or for Windows NAME), OUT_test_preset
#                     its suite's (PRESET-test, which CI runs for every
#                     target, this machine's own too), and for Linux
#                     OUT_static_preset its static build's (PRESET-static)
#   OUT_shipped, OUT_shipped_static
#                     the presets of the builds that its release files hold:
#                     for this machine's own architecture those of its own
#                     compiler (release and static), for every other Linux
#                     one linux-NAME and linux-NAME-static; for Windows
#                     NAME and none
#   OUT_kinds         the kinds of its release files, as the row's makes
#                     column lists them (deb rpm tarball, zip msi)
#   OUT_file_KIND     the name of its release file of each of those kinds
#   OUT_files         its release files, all of them, in that order
# A file's name must be well formed: no part of it empty or "-".
function(background_id_target name version out)
	if(NOT DEFINED BACKGROUND_ID_${name}_SYSTEM)
		message(FATAL_ERROR "tools/targets has no target ${name}")
	endif()
	set(system ${BACKGROUND_ID_${name}_SYSTEM})
	set(machine ${BACKGROUND_ID_${name}_MACHINE})
	set(rpm ${BACKGROUND_ID_${name}_RPM})
	set(kinds ${BACKGROUND_ID_${name}_MAKES})
	set(prefix background-id-${version})
	set(${out}_system ${system} PARENT_SCOPE)
	set(${out}_triple ${BACKGROUND_ID_${name}_TRIPLE} PARENT_SCOPE)
	set(${out}_machine ${machine} PARENT_SCOPE)
	set(${out}_rpm ${rpm} PARENT_SCOPE)
	set(${out}_cpus "${BACKGROUND_ID_${name}_CPUS}" PARENT_SCOPE)
	set(${out}_about "${BACKGROUND_ID_${name}_ABOUT}" PARENT_SCOPE)
	set(${out}_emulator ${BACKGROUND_ID_${name}_EMULATOR} PARENT_SCOPE)
	set(${out}_kinds ${kinds} PARENT_SCOPE)
	# Each kind's file name.
	set(file_deb background-id_${version}_${name}.deb)
	set(file_rpm ${prefix}-${BACKGROUND_ID_RPM_RELEASE}.${rpm}.rpm)
	set(file_tarball ${prefix}-linux-${machine}.tar.gz)
	set(file_zip ${prefix}-windows-${machine}.zip)
	set(file_msi ${prefix}-windows-${machine}.msi)
	if(system STREQUAL "windows")
		set(preset ${name})
		set(shipped ${name})
		set(shipped_static "")
	else()
		set(preset linux-${name})
		set(${out}_static_preset ${preset}-static PARENT_SCOPE)
		background_id_native_architecture(native)
		if(name STREQUAL native)
			set(shipped release)
			set(shipped_static static)
		else()
			set(shipped ${preset})
			set(shipped_static ${preset}-static)
		endif()
	endif()
	set(files "")
	foreach(kind IN LISTS kinds)
		set(file ${file_${kind}})
		if(file MATCHES "(^|[-_.])-?([-_.]|$)")
			message(FATAL_ERROR "tools/targets: ${name}'s ${kind} would be named ${file}, which is not well formed")
		endif()
		set(${out}_file_${kind} ${file} PARENT_SCOPE)
		list(APPEND files ${file})
	endforeach()
	set(${out}_files ${files} PARENT_SCOPE)
	set(${out}_preset ${preset} PARENT_SCOPE)
	set(${out}_test_preset ${preset}-test PARENT_SCOPE)
	set(${out}_shipped ${shipped} PARENT_SCOPE)
	set(${out}_shipped_static "${shipped_static}" PARENT_SCOPE)
endfunction()

# NAME OUT: gives, for the target NAME, what this machine has of what
# building and running its programs takes, as the variables OUT_FACT of the
# caller:
#   OUT_compiler      the compiler of the shipped builds (this machine's own
#                     for its own architecture), and OUT_compiler_found
#                     where it is (empty: this system has none, and cannot
#                     make the target's files)
#   OUT_test_compiler
#                     the compiler of its suite (always through its
#                     toolchain file), and OUT_test_compiler_found
#   OUT_run           what starts its programs here (empty: nothing)
#   OUT_libc          the C library of the target, on this machine (Linux;
#                     empty where this machine has none)
function(background_id_tools name out)
	set(triple ${BACKGROUND_ID_${name}_TRIPLE})
	background_id_compiler(${triple} compiler)
	set(${out}_test_compiler ${compiler} PARENT_SCOPE)
	find_program(test_compiler_found ${compiler} NO_CACHE)
	set(${out}_test_compiler_found "${test_compiler_found}" PARENT_SCOPE)
	set(run "")
	if(BACKGROUND_ID_${name}_SYSTEM STREQUAL "linux")
		background_id_native_architecture(native)
		if(name STREQUAL native)
			set(compiler ${CMAKE_CXX_COMPILER})
			# (A script, run by cmake -P, knows no library folder of this
			# machine.)
			if(CMAKE_LIBRARY_ARCHITECTURE)
				background_id_libc_name(${CMAKE_LIBRARY_ARCHITECTURE} libc)
				set(${out}_libc /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/${libc} PARENT_SCOPE)
			endif()
		else()
			background_id_emulator(${triple} ${BACKGROUND_ID_${name}_EMULATOR} run)
			background_id_libc_name(${triple} libc)
			if(libc)
				set(${out}_libc /usr/${triple}/lib/${libc} PARENT_SCOPE)
			else()
				set(${out}_libc "" PARENT_SCOPE)
			endif()
		endif()
	endif()
	set(${out}_compiler ${compiler} PARENT_SCOPE)
	# (A script, run by cmake -P, knows no compiler of this machine.)
	unset(compiler_found)
	if(compiler)
		find_program(compiler_found ${compiler} NO_CACHE)
	endif()
	set(${out}_compiler_found "${compiler_found}" PARENT_SCOPE)
	set(${out}_run "${run}" PARENT_SCOPE)
endfunction()

# OUT: sets OUT to this machine's Debian architecture.
function(background_id_native_architecture out)
	if(NOT DEFINED CACHE{BACKGROUND_ID_NATIVE_ARCHITECTURE})
		execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE native
			OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
		set(BACKGROUND_ID_NATIVE_ARCHITECTURE ${native} CACHE INTERNAL "This machine's Debian architecture")
	endif()
	set(${out} ${BACKGROUND_ID_NATIVE_ARCHITECTURE} PARENT_SCOPE)
endfunction()

# VERSION: sets release_source, release_buildinfo and release_bom to the
# names of the release's files that are no target's: the source tarball, the
# build record and the bill of materials (SHA256SUMS beside them sums them
# all).
function(background_id_release version)
	set(release_source background-id-${version}.tar.gz PARENT_SCOPE)
	set(release_buildinfo background-id-${version}.buildinfo PARENT_SCOPE)
	set(release_bom background-id-${version}.cdx.json PARENT_SCOPE)
endfunction()
