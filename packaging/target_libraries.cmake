# What dpkg-shlibdeps needs to work out the Depends of another
# architecture's package without that architecture's C library installed.
#
# dpkg-shlibdeps reads the symbols files of the libraries that the binary
# needs from dpkg's database. Another architecture's C library and GCC
# runtime (libc6 and libgcc-s1 on most) are not in it, and cannot always be:
# they must be at exactly this machine's version, which the archive may not
# hold for every architecture. The cross compiler's copies (libc6-ARCH-cross
# and libgcc-s1-ARCH-cross, under /usr/TRIPLE) are packages of this machine,
# whose files name themselves or libc6:ARCH (>= the library's own version)
# instead of libc6.
#
# So the build gets a folder laid out as an unpacked package: the target's C
# library, its loader and GCC's runtime library, and a symbols file for them
# as Debian's own packages of them have: each versioned symbol of the C
# library and its loader needs the version that its version node names
# (printf@GLIBC_2.4: 2.4), and each of GCC's runtime what the cross
# compiler's package of it says. dpkg-shlibdeps is told to look for libraries
# there (-l), and takes the symbols file of the folder that holds one.
#
# The names differ from one architecture to another (libc.so.6.1 and libc6.1
# on alpha, libgcc_s.so.2 and libgcc-s2 on m68k, libgcc_s.so.4 and libgcc-s4
# on hppa): they are read from the cross compiler's files, and the package
# of each is the cross package that holds it, without its -ARCH-cross.
#
# Sets BACKGROUND_ID_TARGET_LIBRARIES to the folder's library directory.

set(target_root ${CMAKE_BINARY_DIR}/target-libraries)
set(target_lib /usr/${BACKGROUND_ID_TRIPLE}/lib)
set(cross -${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}-cross)
# FILE OUT: sets OUT to the Debian package of FILE, as the target's own
# package is named (the cross package's name without -ARCH-cross).
function(target_package file out)
	execute_process(COMMAND dpkg-query --search ${file} OUTPUT_VARIABLE package
		OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
	string(REGEX REPLACE ":.*" "" package "${package}")
	string(REPLACE "${cross}" "" package "${package}")
	set(${out} ${package} PARENT_SCOPE)
endfunction()

background_id_libc_name(${BACKGROUND_ID_TRIPLE} libc)
target_package(${target_lib}/${libc} libc_package)
# The loader is in lib64 on some 64-bit targets.
file(GLOB loaders ${target_lib}/ld*.so.[0-9] ${target_lib}64/ld*.so.[0-9])
file(REMOVE_RECURSE ${target_root})
file(MAKE_DIRECTORY ${target_root}/DEBIAN ${target_root}/lib)

set(symbols "")
foreach(path ${target_lib}/${libc} ${loaders})
	get_filename_component(library ${path} NAME)
	file(COPY_FILE ${path} ${target_root}/lib/${library})
	# The symbols that the library defines, with the version of each: the
	# name is the last field, the section (UND where it is not defined) the
	# one before it.
	execute_process(COMMAND ${CMAKE_READELF} --dyn-syms --wide ${path}
		COMMAND awk "NF > 1 && $(NF - 1) != \"UND\" && $NF ~ /@@?GLIBC_[0-9.]+$/ {
			sub(/@@/, \"@\", $NF); version = $NF; sub(/.*@GLIBC_/, \"\", version)
			print \" \" $NF \" \" version }"
		COMMAND sort -u
		OUTPUT_VARIABLE defined COMMAND_ERROR_IS_FATAL ANY)
	string(APPEND symbols "${library} ${libc_package} #MINVER#\n${defined}")
endforeach()

file(GLOB libgcc ${target_lib}/libgcc_s.so.[0-9])
get_filename_component(libgcc_name ${libgcc} NAME)
target_package(${libgcc} libgcc_package)
file(COPY_FILE ${libgcc} ${target_root}/lib/${libgcc_name})
# Its symbols file, or where the cross package has none (m68k's and hppa's
# have only a shlibs file) its shlibs file, with the target's package name.
execute_process(COMMAND dpkg-query --control-path ${libgcc_package}${cross} symbols
	OUTPUT_VARIABLE libgcc_symbols OUTPUT_STRIP_TRAILING_WHITESPACE)
if(libgcc_symbols)
	file(READ ${libgcc_symbols} libgcc_symbols)
	string(REGEX REPLACE "^${libgcc_name} [^ ]+ " "${libgcc_name} ${libgcc_package} " libgcc_symbols
		"${libgcc_symbols}")
	string(APPEND symbols "${libgcc_symbols}")
else()
	execute_process(COMMAND dpkg-query --control-path ${libgcc_package}${cross} shlibs
		OUTPUT_VARIABLE libgcc_shlibs OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
	file(READ ${libgcc_shlibs} libgcc_shlibs)
	string(REGEX REPLACE " [^ :]+:[a-z0-9]+" " ${libgcc_package}" libgcc_shlibs "${libgcc_shlibs}")
	file(WRITE ${target_root}/DEBIAN/shlibs "${libgcc_shlibs}")
endif()
file(WRITE ${target_root}/DEBIAN/symbols "${symbols}")

set(BACKGROUND_ID_TARGET_LIBRARIES ${target_root}/lib)
