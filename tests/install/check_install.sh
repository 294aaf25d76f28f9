#!/usr/bin/env bash
# Checks that Korvalis installs the way a Linux desktop expects.
#
#   check_install.sh desktop FILE                       desktop-file-validate, no error or warning
#   check_install.sh metainfo FILE VERSION              appstreamcli, nothing above pedantic; the newest release
#   check_install.sh mime FILE DESKTOP                  update-mime-database, the type the desktop entry opens
#   check_install.sh tree BUILD ID SOURCE SIZE...       `cmake --install` into a scratch prefix
#   check_install.sh package BUILD ID VERSION SIZE...   the .deb that cpack builds
#   check_install.sh program SOURCE ID SIZE...          a fresh tree of the program's target alone, installed
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Paths below the prefix that the program needs on the desktop.
expected_files() {
    local id=$1
    shift
    echo bin/korvalis
    echo "share/applications/$id.desktop"
    echo "share/metainfo/$id.metainfo.xml"
    echo "share/mime/packages/$id.xml"
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    local size
    for size in "$@"; do
        echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
}

check_desktop() {
    local report
    report=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate: $report"
    # A hint remains by choice: the program is listed under both Education and Science.
    local serious
    serious=$(printf '%s\n' "$report" | grep -v ': hint: ' || true)
    [ -z "$serious" ] || fail "desktop-file-validate: $serious"
}

check_metainfo() {
    appstreamcli validate --no-net --pedantic --strict "$1" || fail "appstreamcli rejects $1"
    # The releases stand newest first; the newest is the version CMake builds.
    local newest
    newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$1" | head -n 1)
    [ "$newest" = "$2" ] || fail "the newest release in $1 is $newest, the program is $2"
}

# The set-up files' type: a shared-mime-info package that update-mime-database
# reads without a complaint (it exits with 0 even when it cannot parse one),
# that maps *.korvalis to the type, and that the desktop entry opens with the
# file's path as the program's one argument.
check_mime() (
    local xml=$1 desktop=$2
    local scratch
    scratch=$(mktemp -d)
    trap "rm -rf '$scratch'" EXIT
    mkdir -p "$scratch/mime/packages"
    cp "$xml" "$scratch/mime/packages/"
    local report
    report=$(update-mime-database "$scratch/mime" 2>&1 >/dev/null | grep -iE 'fail|error|warn|invalid|unknown' || true)
    [ -z "$report" ] || fail "update-mime-database: $report"

    local type
    type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$xml")
    [ -n "$type" ] || fail "$xml declares no type"
    grep -qxF "50:$type:*.korvalis" "$scratch/mime/globs2" || fail "*.korvalis is not mapped to $type"
    grep -q "<comment xml:lang=\"cs\">" "$xml" || fail "$type has no Czech comment"

    grep -qE "^MimeType=(.*;)?$type;" "$desktop" || fail "the desktop entry does not open $type"
    [ "$(sed -n 's/^Exec=//p' "$desktop")" = "korvalis %f" ] \
        || fail "the desktop entry does not pass the file to korvalis"
)

check_icon_sizes() {
    local prefix=$1 id=$2
    shift 2
    local size actual
    for size in "$@"; do
        actual=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
        [ "$actual" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $actual"
    done
}

check_tree() {
    local build=$1 id=$2 source=$3
    shift 3
    local root
    root=$(mktemp -d)
    trap "rm -rf '$root'" EXIT
    cmake --install "$build" --prefix "$root/usr" >/dev/null

    local file
    while read -r file; do
        [ -f "$root/usr/$file" ] || fail "cmake --install did not install $file"
    done < <(expected_files "$id" "$@")
    [ -x "$root/usr/bin/korvalis" ] || fail "bin/korvalis is not executable"
    check_icon_sizes "$root/usr" "$id" "$@"

    # The menu finds the icon by name and starts the program by the name on PATH.
    local entry="$root/usr/share/applications/$id.desktop"
    [ "$(sed -n 's/^Icon=//p' "$entry")" = "$id" ] || fail "the desktop entry names another icon than $id"
    [ "$(sed -n 's/^Exec=//p' "$entry")" = "korvalis %f" ] || fail "the desktop entry does not start korvalis"
    check_mime "$root/usr/share/mime/packages/$id.xml" "$entry"

    # The 32 px hicolor icon is the window icon's picture, pixel for pixel.
    local differing
    differing=$(compare -metric AE "$source/data/icons/korvalis-32.xpm" \
        "$root/usr/share/icons/hicolor/32x32/apps/$id.png" null: 2>&1) || true
    [ "$differing" = 0 ] || fail "the 32 px icon differs from korvalis-32.xpm in $differing pixels"

    appstreamcli validate-tree --no-net --pedantic --strict "$root" \
        || fail "appstreamcli rejects the installed tree"
}

# What scripts/start.sh leaves, then `cmake --install` as README gives it: a
# fresh tree configured without the tests, the benchmarks and the tools, and
# without GoogleTest and Google Benchmark to be found, of which
# only the program's target is built.
check_program_target() (
    local source=$1 id=$2
    shift 2
    local scratch
    scratch=$(mktemp -d)
    trap "rm -rf '$scratch'" EXIT
    cmake -S "$source" -B "$scratch/build" -DCMAKE_BUILD_TYPE=Release -DKORVALIS_TESTS=OFF \
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
        >"$scratch/configure.log" 2>&1 \
        || fail "configuring without the tests: $(tail -n 20 "$scratch/configure.log")"
    cmake --build "$scratch/build" -j4 --target korvalis >"$scratch/build.log" 2>&1 \
        || fail "building the program's target: $(tail -n 20 "$scratch/build.log")"
    (check_tree "$scratch/build" "$id" "$source" "$@")
)

# Whether a Depends field names the package, with or without a version.
depends_on() {
    local depends=$1 package=$2 name
    while read -r name; do
        [ "$name" = "$package" ] && return 0
    done < <(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
    return 1
}

# The package that a library the program links against comes from.
owning_package() {
    local path=$1 alias
    case $path in
        /usr/*) alias=${path#/usr} ;;
        *) alias=/usr$path ;;
    esac
    { dpkg -S "$path" 2>/dev/null || dpkg -S "$alias" 2>/dev/null; } | head -n 1 | cut -d: -f1
}

# Every library that the program names must come from a package that the
# package depends on, so that apt installs it.
check_linked_libraries() {
    local binary=$1 depends=$2
    local needed path package
    local -A resolved=()
    while read -r needed _ path _; do
        resolved[$needed]=$path
    done < <(ldd "$binary" | grep '=>')
    while read -r needed; do
        path=${resolved[$needed]:-}
        [ -n "$path" ] && [ "$path" != "not" ] || fail "$needed of the packaged program does not resolve"
        package=$(owning_package "$path")
        [ -n "$package" ] || fail "no installed package holds $path"
        depends_on "$depends" "$package" \
            || fail "$needed comes from $package, which Depends does not name: $depends"
    done < <(objdump -p "$binary" | awk '$1 == "NEEDED" { print $2 }')
}

check_package() {
    local build=$1 id=$2 version=$3
    shift 3
    local out
    out=$(mktemp -d)
    trap "rm -rf '$out'" EXIT
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null

    local deb="$out/korvalis_${version}_$(dpkg --print-architecture).deb"
    [ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$out")"

    [ "$(dpkg-deb -f "$deb" Package)" = korvalis ] || fail "the package is not named korvalis"
    local depends
    depends=$(dpkg-deb -f "$deb" Depends)
    local package
    for package in libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n fonts-liberation; do
        depends_on "$depends" "$package" || fail "Depends lacks $package: $depends"
    done

    local contents file
    contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
    while read -r file; do
        grep -qxF "./usr/$file" <<<"$contents" || fail "the package lacks /usr/$file"
    done < <(expected_files "$id" "$@")

    dpkg-deb -x "$deb" "$out/root"
    check_icon_sizes "$out/root/usr" "$id" "$@"
    check_linked_libraries "$out/root/usr/bin/korvalis" "$depends"
}

mode=$1
shift
case $mode in
    desktop) check_desktop "$@" ;;
    metainfo) check_metainfo "$@" ;;
    mime) check_mime "$@" ;;
    tree) check_tree "$@" ;;
    package) check_package "$@" ;;
    program) check_program_target "$@" ;;
    *) fail "unknown check $mode" ;;
esac
