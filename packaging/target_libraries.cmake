# What dpkg-shlibdeps needs to work out the Depends of another
# architecture's package without that architecture's C library installed.
#
# dpkg-shlibdeps reads the symbols files of the libraries that the binary
# needs from dpkg's database. Another architecture's libc6 and libgcc-s1 are
# not in it, and cannot always be: they must be at exactly this machine's
# version, which the archive may not hold for every architecture. The cross
# compiler's copies (libc6-ARCH-cross and libgcc-s1-ARCH-cross, under
# /usr/TRIPLE) are packages of this machine, whose files name themselves or
# libc6:ARCH (>= the library's own version) instead of libc6.
#
# So the build gets a folder laid out as an unpacked package: the target's C
# library, its loader and libgcc_s.so.1, and a symbols file for them as
# Debian's libc6 and libgcc-s1 have: each versioned symbol of the C library
# and its loader needs the version that its version node names
# (printf@GLIBC_2.4: 2.4), and each of libgcc_s what the cross compiler's
# libgcc-s1-ARCH-cross says. dpkg-shlibdeps is told to look for libraries
# there (-l), and takes the symbols file of the folder that holds one.
#
# Sets BACKGROUND_ID_TARGET_LIBRARIES to the folder's library directory.

set(target_root ${CMAKE_BINARY_DIR}/target-libraries)
set(target_lib /usr/${BACKGROUND_ID_TRIPLE}/lib)
# The loader is in lib64 on some 64-bit targets.
file(GLOB loaders ${target_lib}/ld*.so.[0-9] ${target_lib}64/ld*.so.[0-9])
file(REMOVE_RECURSE ${target_root})
file(MAKE_DIRECTORY ${target_root}/DEBIAN ${target_root}/lib)

set(symbols "")
foreach(path ${target_lib}/libc.so.6 ${loaders})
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
	string(APPEND symbols "${library} libc6 #MINVER#\n${defined}")
endforeach()

file(COPY_FILE ${target_lib}/libgcc_s.so.1 ${target_root}/lib/libgcc_s.so.1)
execute_process(COMMAND dpkg-query --control-path libgcc-s1-${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}-cross
	symbols OUTPUT_VARIABLE libgcc_symbols OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(READ ${libgcc_symbols} libgcc_symbols)
string(REGEX REPLACE "^libgcc_s.so.1 [^ ]+ " "libgcc_s.so.1 libgcc-s1 " libgcc_symbols
	"${libgcc_symbols}")
file(WRITE ${target_root}/DEBIAN/symbols "${symbols}${libgcc_symbols}")

set(BACKGROUND_ID_TARGET_LIBRARIES ${target_root}/lib)
