#!/usr/bin/env bash
# installed.sh BUILD SOURCE: installs the programs into a folder of their own, makes the Debian package, and tries
# both far from the build and the source tree.
set -euo pipefail
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "$*" >&2
    exit 1
}

cmake --install "$build" --prefix "$work/usr" >/dev/null
# A debug build keeps the names of our sources, and of the sources that moc makes of them in the build, in its
# debugging sections and, under the sanitizers, beside each check that reports a fault in them: no program opens
# those. Any other path of the build or the source tree it would.
pattern() { printf '%s' "$1" | sed 's/[][\\.*^$+?(){}|]/\\&/g'; }
ownSource="^($(pattern "$source")/(src|apps|examples)/|$(pattern "$build")/[^[:cntrl:]]*_autogen/)[^[:cntrl:]]*\\.(cpp|h)$"
for program in auturnrecp launcher; do
    objcopy --strip-debug "$work/usr/bin/$program" "$work/$program"
    named=$(grep -aoE -e "$(pattern "$build")[^[:cntrl:]]*" -e "$(pattern "$source")[^[:cntrl:]]*" "$work/$program" |
        grep -vE "$ownSource" | sort -u || true)
    [[ -z $named ]] || fail "$program names the build or the source tree: $named"
    rm "$work/$program"
done
desktop-file-validate "$work"/usr/share/applications/*.desktop
[[ -s $work/usr/share/icons/hicolor/scalable/apps/auturnrecp.svg ]] || fail "no icon"

mkdir "$work/shop" "$work/home"
cd "$work/shop"
installed() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" PATH="$work/usr/bin:$PATH" "$@"
}
installed auturnrecp 2>/dev/null
[[ -s sysinit.ovl && -d data && -d xml/C0401 ]] || fail "the first start made nothing in $PWD"
[[ $(installed launcher sql "select count(*) as n from outp") == $'n\n0' ]] || fail "the launcher cannot read its tables"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 || fail "$(cat "$work/cpack.log")"
package=$(echo "$work"/package/auturnrecp_*.deb)
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 libsodium23 libxlsxwriter4 qt6-qpa-plugins fonts-wqy-zenhei; do
    [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
[[ $(dpkg-deb -c "$package") == *" ./usr/bin/launcher"$'\n'* ]] || fail "the package holds no launcher"
