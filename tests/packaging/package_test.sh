#!/usr/bin/env bash
# package_test.sh BUILD SOURCE VERSION MODULEDIR SANITIZED: makes the Debian package of the build, unpacks it
# into a temporary root and runs the program from there, as installed: it must find its
# host library, modules, help and German texts relative to itself, and its desktop entry,
# metadata and manual page must hold. Exit 77 (skipped) where the tools are missing.
set -uo pipefail
build=$1 source=$2 version=$3
moduledir=$4 # the modules' folder under the prefix
sanitized=$5 # ON: the sanitizers keep source locations for their reports

for tool in dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"
        exit 77
    fi
done

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not make the package"
    exit 1
fi
deb="$work/out/zuhost_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    ls "$work/out"
    echo "FAIL: no package named $(basename "$deb")"
    exit 1
fi

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
# From the binaries' links (shlibdeps), and the help engine's driver, a plug-in.
for package in libqt6widgets6 libqt6help6 libdxflib3 libqt6sql6-sqlite; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
zuhost="$root/usr/bin/zuhost"

# Nothing in the package leads back to the build tree or this source tree: the binaries
# find each other through paths relative to themselves.
for binary in "$root/usr/bin/zuhost" "$root/usr/$moduledir"/*; do
    runpath=$(readelf -d "$binary" | sed -n 's/.*(R\(UN\)\?PATH).*\[\(.*\)\]/\2/p')
    [[ -z $runpath || $runpath == '$ORIGIN'* ]] || fail "$(basename "$binary") searches $runpath"
done
if [ "$sanitized" != ON ] && grep -rlF -e "$build" -e "$source" "$root"; then
    fail "the files above name the build or the source folder"
fi
library=$(env -u LD_LIBRARY_PATH ldd "$zuhost" | awk '$1 == "libZuHost.so" { print $3 }')
[ "$(realpath -q "$library")" = "$root/usr/$moduledir/libZuHost.so" ] || fail "zuhost takes the host library from \"$library\""

run() {
    env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$@"
}

[ "$(run "$zuhost" --version)" = "zuhost $version" ] || fail "zuhost --version: $(run "$zuhost" --version)"

# In German: the shell's texts, the module's dialog title from the module's own
# translation, and the German help, which names the section of the page asked for.
transcript=$(LANGUAGE=de run "$zuhost" --batch --profile "$work/profile" \
    --run "DSETTINGS" --run "HELP OSMODE" 2>"$work/stderr")
status=$?
expected=(
    'Befehl: DSETTINGS'
    'Kein Bildschirm, auf dem das Dialogfeld „Zeichnungshilfen“ erscheinen kann: Es wurde abgebrochen.'
    'Hilfe: OSMODE (Systemvariablen)'
)
for line in "${expected[@]}"; do
    grep -qxF -- "$line" <<<"$transcript" || fail "the transcript lacks: $line"
done
[ "$status" = 1 ] || fail "exit status $status, not 1 for the cancelled dialog"
if [ "$failures" -gt 0 ]; then
    echo "--- transcript"; echo "$transcript"; echo "--- standard error"; cat "$work/stderr"
fi

desktop="$root/usr/share/applications/org.zu.zuhost.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate on the desktop entry"
grep -qx 'MimeType=image/vnd.dxf;' "$desktop" || fail "the desktop entry opens no DXF files"
for icon in scalable/apps/zuhost.svg 16x16/apps/zuhost.png 48x48/apps/zuhost.png 256x256/apps/zuhost.png; do
    [ -s "$root/usr/share/icons/hicolor/$icon" ] || fail "no icon $icon"
done

metainfo="$root/usr/share/metainfo/org.zu.zuhost.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate on the metadata"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"
for picture in $(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's#.*/docs/screenshots/\(.*\)</image>#\1#'); do
    [ -f "$source/docs/screenshots/$picture" ] || fail "the metadata shows $picture, not in docs/screenshots/"
done

# The manual page names every option that --help lists.
manual=$(zcat "$root/usr/share/man/man1/zuhost.1.gz" | sed 's/\\-/-/g')
for option in $(run "$zuhost" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    [ "$option" = --help-all ] && continue # Qt's own options
    grep -qF -- "$option" <<<"$manual" || fail "the manual page lacks $option"
done
grep -q '^\.B LANGUAGE' <<<"$manual" || fail "the manual page lacks LANGUAGE"

if command -v lintian >/dev/null; then
    report=$(lintian --pedantic "$deb" 2>&1 | grep -E '^[EW]: ')
    [ -z "$report" ] || fail "lintian: $report"
fi

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the package installs and runs from $root"
