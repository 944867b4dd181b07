# What CI's check scripts share; each sources it first. A check script
# checks one kind of file, with every fact it needs on its command line, so
# that it runs by hand on a downloaded file as it does in CI. It says what it
# looks at as it goes, and fails with one line that names what is wrong.
#
# A pipe here ends in a grep that reads it all: grep -q stops reading early,
# and pipefail takes the writer's SIGPIPE for a failure.
# shellcheck shell=bash
set -eEuo pipefail

check=$(basename "$0")
fail() {
	echo "$check: $*" >&2
	exit 1
}
trap 'echo "$check: \`$BASH_COMMAND\` exited with $?" >&2' ERR

# A folder of the check's own, removed when it ends.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# REQUIRED OPTIONAL ARGUMENT...: what a check script is told, as --NAME VALUE
# (or --NAME=VALUE) options, each into the variable of that name (dashes as
# underscores), which the script sets to its default first; REQUIRED and
# OPTIONAL name them, separated by spaces, and each of REQUIRED must be
# given. The other arguments are left in `arguments`; those after --, for
# a program that the script runs, in `rest`.
arguments=() rest=()
options() {
	local required=$1 names=" $1 $2 " name value
	shift 2
	while (($# > 0)); do
		case $1 in
		--)
			rest=("${@:2}")
			break
			;;
		--*)
			name=${1#--} value=
			if [[ $name == *=* ]]; then
				value=${name#*=} name=${name%%=*}
			else
				(($# >= 2)) || fail "--$name needs a value"
				value=$2
				shift
			fi
			[[ $names == *" $name "* ]] || fail "no option --$name; the options:$names"
			printf -v "${name//-/_}" '%s' "$value"
			;;
		*) arguments+=("$1") ;;
		esac
		shift
	done
	for name in $required; do
		value=${name//-/_}
		[ -n "${!value}" ] || fail "--$name is needed"
	done
}

step() { printf '\n== %s\n' "$*"; }

# TESTS PROGRAM [LAUNCHER...]: the program tests (the test program TESTS)
# against PROGRAM, started by LAUNCHER, and again with an empty environment.
program_tests() {
	local tests=$1 program=$2
	shift 2
	echo "program tests: $program${*:+ under $*}"
	BACKGROUND_ID_PROGRAM=$program BACKGROUND_ID_LAUNCHER="$*" "$tests" --gtest_brief=1 ||
		fail "the program tests of $program${*:+ under $*} failed"
	env -i BACKGROUND_ID_PROGRAM="$program" BACKGROUND_ID_LAUNCHER="$*" "$tests" \
		--gtest_brief=1 >"$work/env-i.log" || {
		cat "$work/env-i.log"
		fail "the program tests of $program failed with an empty environment"
	}
	echo "and with env -i: passed"
}

# FILE: the word size, byte order and machine that `file` names for it.
machine_of() {
	file -b "$1" | sed -E 's/^(ELF [0-9]+-bit [LM]SB) [^,]*, ([^,]*),.*/\1 \2/'
}

# BINARY [LIBC]: hardening-check's five checks that Debian 12's toolchain
# can pass (for the target whose C library is LIBC).
# Debian 12's C start-up files carry no control-flow marks, so the linker
# drops the binary's; Debian 13's hardening-check also asks for ARM's branch
# protection, which the project does not turn on. (Stack-clash protection is
# not among its checks that fail: no frame here is large enough to need
# probes, so it shows as unknown.)
hardening_check() {
	local skip=(--nocfprotection) help
	# (Where the target has no stack protector, the program has none either.)
	if [ -n "${2-}" ] && ! stack_protected "$2"; then
		skip+=(--nostackprotector)
	fi
	# (Its --help exits with 1.)
	help=$(hardening-check --help 2>&1 || true)
	[[ $help != *--nobranchprotection* ]] || skip+=(--nobranchprotection)
	local status=0
	hardening-check "${skip[@]}" "$1" >"$work/hardening" 2>&1 || status=$?
	cat "$work/hardening"
	# (A line of each check that fails says "no".)
	((status == 0)) ||
		fail "hardening-check finds $1 less hardened: $(sed -n '/(ignored)/!s/^ *\([^:]*\): no.*/\1/p' "$work/hardening" | paste -sd ',' | sed 's/,/, /g')"
}

# CHANGELOG VERSION: the versions of CHANGELOG.md's dated entries from
# VERSION's down to the first, one a line: those that a package's changelog
# holds.
changelog_versions() {
	sed -n 's/^## \[\([^]]*\)\] - [0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}$/\1/p' "$1" | sed -n "/^${2//./\\.}\$/,\$p"
}

# BINARY: what the ELF program BINARY needs of the libraries, one a line:
# each library (libc.so.6) and each version of one that it takes
# (libc.so.6(GLIBC_2.34)), as a package manager names them.
elf_needs() {
	readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'
	readelf -V "$1" | awk '/^Version needs section/ { needs = 1; next }
		/^Version (definition|symbols) section/ { needs = 0 }
		needs && / File: / { for (i = 1; i <= NF; i++) if ($i == "File:") file = $(i + 1) }
		needs && / Name: / { for (i = 1; i <= NF; i++) if ($i == "Name:") print file "(" $(i + 1) ")" }'
}

# README: README is for whoever downloaded the file: it tells nothing of
# building, has no placeholder left, and its title (its first line) is
# underlined to its length.
for_receivers() {
	local title underline
	! grep -Ei 'apt-get|cmake|qemu|preset|@[A-Z]+@' "$1" ||
		fail "$1 speaks of building, or has a placeholder left"
	title=$(sed -n '1{s/\r$//;p}' "$1")
	underline=$(sed -n '2{s/\r$//;p}' "$1")
	[[ $underline =~ ^=+$ && ${#underline} == "${#title}" ]] ||
		fail "the title of $1 is not underlined to its length"
}

# ARCH [FRESH]: makes a Wine prefix of ARCH (win32 or win64) in the
# check's folder, as the Windows test builds do (tests/make-wine-prefix),
# for every Wine program that the check runs from then on, and stops its
# server when the check ends; says what went wrong when it fails. With
# FRESH, a copy of FRESH instead: a prefix of ARCH made so and never used
# (ci/wine-prefixes; CI makes one of each for all its checks, since
# wineboot takes some ten seconds), which shares FRESH's Windows modules
# (ci/wine-prefixes --remove fails if something wrote one).
wine_prefix() {
	export WINEPREFIX=$work/prefix WINEARCH=$1 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
	trap 'wineserver --kill || true; rm -rf "$work"' EXIT
	"$(dirname "$0")/../tests/make-wine-prefix" wineboot wineserver "${2-}" >"$work/wine-prefix.log" 2>&1 || {
		cat "$work/wine-prefix.log" >&2
		fail "the Wine prefix $WINEPREFIX was not made"
	}
	[ -z "${2-}" ] || cat "$work/wine-prefix.log"
}

# FILE TEXT: FILE holds the lines of the file TEXT, one after the other (a
# CR at a line's end aside).
holds_text() {
	awk 'NR == FNR { want[++n] = $0; next }
		{ sub(/\r$/, "") }
		$0 == want[k + 1] { if (++k == n) { found = 1; exit } next }
		{ k = ($0 == want[1]) }
		END { exit !found }' "$2" "$1"
}

# NOTICES LIBRARY: the notices of third-party code NOTICES name the Debian
# package that holds the library file LIBRARY, at its version, with its
# licence, and hold its copyright file whole; says which.
names_package() {
	local package version licence
	package=$(dpkg -S "$(realpath "$2")" | sed -n '1s/: .*//p')
	package=${package%:*}
	[ -n "$package" ] || fail "no Debian package holds $2"
	# shellcheck disable=SC2016 # dpkg-query's field
	version=$(dpkg-query -W -f='${Version}' "$package")
	tr -d '\r' <"$1" >"$work/names_package"
	licence=$(sed -n "/^$package ${version//./\\.}, a package of Debian\$/{n;s/^    licence: //p;}" "$work/names_package")
	[ -n "$licence" ] || fail "$1 does not name $package $version, which holds $(basename "$2"), with its licence"
	holds_text "$1" "/usr/share/doc/$package/copyright" || fail "$1 lacks the copyright file of $package"
	echo "$package $version, $licence: named, with its copyright file"
}

# EXE VERSION: the version details of the Windows program EXE give VERSION
# exactly: in the FileVersion and ProductVersion strings, and in the numeric
# file and product versions that Windows shows (VS_FIXEDFILEINFO, after its
# signature 0xFEEF04BD: its layout's version, then the file's and the
# product's, each as MAJOR.MINOR and PATCH.0).
windows_versions() {
	local major minor patch key value
	IFS=. read -r major minor patch <<<"$2"
	printf '%08x\n' $(((major << 16) | minor)) $((patch << 16)) $(((major << 16) | minor)) $((patch << 16)) \
		>"$work/versions.want"
	wrestool -x --raw --type=16 --name=1 "$1" | od -An -v -tx4 -w4 --endian=little | tr -d ' ' |
		sed -n '/^feef04bd$/{n;n;N;N;N;p;q}' >"$work/versions.found"
	echo "numeric versions: $(paste -sd ' ' "$work/versions.found")"
	diff "$work/versions.want" "$work/versions.found" >/dev/null || fail "the numeric versions of $1 are not $2's"
	for key in FileVersion ProductVersion; do
		value=$(version_detail "$1" "$key")
		echo "$key: $value"
		[ "$value" = "$2" ] || fail "the $key of $1 is $value, not $2"
	done
}

# LIBC: Debian built the target's own libraries, those beside its C library
# LIBC, with the stack protector: its libresolv.so.2 takes __stack_chk_fail
# (GCC has no stack protector for hppa).
stack_protected() {
	readelf --dyn-syms -W "$(dirname "$1")/libresolv.so.2" | grep ' UND __stack_chk_fail' >/dev/null
}

# EXE KEY: the value that the version details of the Windows program EXE
# give KEY (the string after it; strings of one character too).
version_detail() {
	strings -el -n 1 "$1" | sed -n "/^$2\$/{n;p;q}"
}

# FILE LISTING PROGRAM: every entry of LISTING (lines MODE PATH, the mode
# as `ls -l` writes it, read from the archive FILE itself) has the mode it
# should: folders drwxr-xr-x, the program PROGRAM (its path as LISTING
# writes it) -rwxr-xr-x, every other file -rw-r--r--; nothing setuid or
# setgid, no link; says which entry has which mode otherwise.
modes_are() {
	local mode path want
	[ -s "$2" ] || fail "$1 lists no files"
	awk -v program="$3" '$2 == program { found = 1 } END { exit !found }' "$2" || fail "$1 does not hold $3"
	while read -r mode path; do
		case $mode in
		d*) want=drwxr-xr-x ;;
		*) if [ "$path" = "$3" ]; then want=-rwxr-xr-x; else want=-rw-r--r--; fi ;;
		esac
		[ "$mode" = "$want" ] || fail "$1 holds $path with the mode $mode, not $want"
	done <"$2"
	echo "modes: $(wc -l <"$2") entries as they should be"
}

# PROGRAM LIBC KIND: the ELF program PROGRAM is hardened as its own headers
# and dynamic section say (readelf, apart from hardening-check and lintian),
# for its KIND: pie (linked with LIBC, the target's shared C library),
# static-pie or static. Position-independent where KIND says so; a RELRO
# segment; where it has a dynamic section, BIND_NOW and FLAGS_1 NOW;
# a stack that cannot run, unless LIBC's own is marked otherwise (MIPS's C
# library asks for one that can); and for pie, the stack protector's __stack_chk_fail
# taken from LIBC where the target has it (stack_protected). (A static
# program has no symbols left to show the stack protector: the
# build's flags show it.)
elf_hardening() {
	local program=$1 libc=$2 kind=$3 type want stack libc_stack
	readelf -hW "$program" >"$work/elf-header"
	readelf -lW "$program" >"$work/elf-segments"
	readelf -dW "$program" >"$work/elf-dynamic"
	type=$(sed -n 's/^ *Type: *\([A-Z]*\) .*/\1/p' "$work/elf-header")
	case $kind in
	pie | static-pie) want=DYN ;;
	static) want=EXEC ;;
	*) fail "no kind of program $kind (pie, static-pie or static)" ;;
	esac
	[ "$type" = "$want" ] || fail "$program is of the ELF type $type, not $want, as a $kind program is"
	grep -q '^ *GNU_RELRO ' "$work/elf-segments" || fail "$program has no RELRO segment"
	stack=$(awk '$1 == "GNU_STACK" { print $(NF - 1) }' "$work/elf-segments")
	libc_stack=$(readelf -lW "$libc" | awk '$1 == "GNU_STACK" { print $(NF - 1) }')
	# (A C library and its programs with no GNU_STACK at all, as on 64-bit
	# big-endian POWER, get the stack that the kernel gives such a program.)
	[[ $stack == RW || $stack == "$libc_stack" ]] ||
		fail "$program has a stack of the flags ${stack:-(none)}, not RW (its C library's: ${libc_stack:-(none)})"
	if [ "$kind" = static ]; then
		grep -q 'There is no dynamic section' "$work/elf-dynamic" || fail "$program, static, has a dynamic section"
	else
		grep -Eq '\(FLAGS\) +BIND_NOW( |$)' "$work/elf-dynamic" || fail "$program is not bound at start-up (no BIND_NOW)"
		grep -Eq '\(FLAGS_1\) +Flags: (.* )?NOW( |$)' "$work/elf-dynamic" || fail "$program has no FLAGS_1 NOW"
		grep -Eq '\(FLAGS_1\) +Flags: (.* )?PIE( |$)' "$work/elf-dynamic" || fail "$program has no FLAGS_1 PIE"
	fi
	if [ "$kind" = pie ] && stack_protected "$libc"; then
		readelf --dyn-syms -W "$program" | grep ' UND __stack_chk_fail' >/dev/null ||
			fail "$program takes no __stack_chk_fail from its C library: it has no stack protector"
	fi
	echo "readelf: $kind, $type, RELRO, stack $stack$([ "$kind" = static ] || echo ", BIND_NOW and FLAGS_1 NOW PIE")"
}

# FOLDER WHAT: the one background-id.exe under FOLDER, which holds WHAT's
# files.
program_in() {
	local programs
	mapfile -t programs < <(find "$1" -name background-id.exe)
	((${#programs[@]} == 1)) || fail "$2 holds no background-id.exe, or more than one"
	echo "${programs[0]}"
}

# FILE NAME CA [OPTION...]: osslsigncode verify, with OPTIONs, takes the
# Authenticode signature of FILE, known as NAME, for one made with a
# certificate that the authority CA issued, and with a SHA-256 digest. Its
# report is left in $work/verify.
authenticode_verified() {
	osslsigncode verify -CAfile "$3" "${@:4}" -in "$1" >"$work/verify" 2>&1 || {
		cat "$work/verify"
		fail "osslsigncode does not take the signature of $2"
	}
	grep -E '^Message digest algorithm *: SHA256$' "$work/verify" >/dev/null ||
		fail "$2 is not signed with a SHA-256 digest"
}

# FILE NAME: that every OpenPGP signature of FILE, known as NAME, detached
# or in clear text, has a digest of SHA-256 or stronger, by its signature
# packets' algorithm (RFC 4880's numbers: 8 SHA-256, 9 SHA-384, 10 SHA-512;
# 2 is SHA-1).
openpgp_digest_strong() {
	local digests
	sed -n '/^-----BEGIN PGP SIGNATURE-----$/,/^-----END PGP SIGNATURE-----$/p' "$1" >"$work/signature.asc"
	digests=$(gpg --batch --list-packets "$work/signature.asc" 2>/dev/null |
		sed -n 's/.*digest algo \([0-9]*\).*/\1/p' | sort -u | paste -sd ' ')
	echo "$2: the digest algorithm ${digests:-none} (RFC 4880's number)"
	[[ $digests =~ ^(8|9|10)$ ]] ||
		fail "$2 is signed with the digest algorithm ${digests:-(none)}, not SHA-256 or stronger"
}

# FILE [END]: that FILE holds the program's whole output when it reads no
# input: the heading, an ID from 1000 to 999999, an empty line and the
# prompt, each line ending in END (\n, or \r\n from Windows' console).
shows_the_dialogue() {
	local end=${2:-\\n}
	grep -Pzq "^Random Background ID:${end}[1-9][0-9]{3,5}${end}${end}Press any key to continue${end}\$" "$1"
}
