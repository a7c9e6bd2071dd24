#!/usr/bin/env bash
# Makes the Debian package from a built tree, unpacks it, and checks its
# fields, its files, and that the game in it starts, keeps running, ends when
# told to and writes nothing.
#   check_deb_package.sh BUILD_DIR SCRATCH_DIR VERSION APP_ID
set -euo pipefail

build=$1
scratch=$2
version=$3
id=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"

echo "== cpack"
cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack failed"; }
deb="$scratch/tessarine_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$scratch"; fail "no $(basename "$deb")"; }

echo "== fields"
dpkg-deb --info "$deb"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tessarine ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), not $version"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
# The libraries come from dpkg-shlibdeps: without it, cpack leaves them out quietly.
depends=$(field Depends)
# Debian 13 renamed the libraries whose interfaces hold a time_t, libqt6core6t64.
for package in libc6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-dejavu-core \
    libheif1 libseccomp2; do
    [[ ", $depends," == *", $package"[\ ,]* || ", $depends," == *", ${package}t64"[\ ,]* ]] ||
        fail "Depends lacks $package: $depends"
done
# libavif's soname moves with its releases: libavif15 on Debian 12, libavif16 on 13.
[[ "$depends" =~ (^|, )libavif[0-9]+ ]] || fail "Depends lacks libavif: $depends"
# Qt's private interface, which the zoom uses, holds for the Qt it was built with.
[[ "$depends" =~ (^|, )qt6-base-abi\ \(=\ [0-9.]+\) ]] || fail "Depends lacks qt6-base-abi: $depends"
# Qt's dialogs speak the game's language with Qt's own translations.
[[ "$(field Recommends)" == *qt6-translations-l10n* ]] || fail "Recommends is '$(field Recommends)'"

echo "== files"
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
expected=(
    ./usr/games/tessarine
    ./usr/lib/games/tessarine/tessarine-picture-reader
    ./usr/share/applications/"$id".desktop
    ./usr/share/metainfo/"$id".metainfo.xml
    ./usr/share/man/man6/tessarine.6.gz
    ./usr/share/icons/hicolor/scalable/apps/"$id".svg
    ./usr/share/games/tessarine/solver-4x4.tables
)
for size in 16 24 32 48 64 128 256; do
    expected+=(./usr/share/icons/hicolor/${size}x${size}/apps/"$id".png)
done
diff -u <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) \
    <(cd "$root" && find . ! -type d | LC_ALL=C sort) ||
    fail "the package does not hold exactly the files expected (- missing, + extra)"
gzip --test "$root/usr/share/man/man6/tessarine.6.gz" || fail "the manual page is not gzipped"
# The game finds the solver's tables from its own folder, as the build made them.
tables=$root/usr/games/../share/games/tessarine/solver-4x4.tables
cmp "$tables" "$build/share/games/tessarine/solver-4x4.tables" ||
    fail "the package's solver tables are not the ones the build made"

# The game finds its guarded picture reader from its own folder, as in the
# build; the packaged reader answers a small HEIC with its size and part.
reader=$root/usr/games/../lib/games/tessarine/tessarine-picture-reader
[ -x "$reader" ] || fail "the guarded picture reader is not beside the game"
heic=$(dirname "$0")/fuzz-corpus-guarded/heic.heic
# It writes only to a pipe; its answer starts with its size record.
answer=$("$reader" heif top-left 267 0 0 1 0 0 1073741824 20 <"$heic" | base64 -w0) ||
    fail "the packaged picture reader failed on a HEIC"
[[ "$answer" == U0laR* ]] || fail "the packaged picture reader did not answer a HEIC: '$answer'"

# The entry starts the packaged game and shows the packaged icon; the
# metainfo names the packaged entry.
entry="$root/usr/share/applications/$id.desktop"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$root/usr/games/$command" ] || fail "Exec= runs '$command', which the package lacks"
[ "$(sed -n 's/^Icon=//p' "$entry")" = "$id" ] || fail "Icon= is not $id"
appstreamcli validate-tree --no-net --strict --explain "$root/usr"

echo "== the packaged game"
# An empty home and runtime folder: whatever the game writes shows up there.
home="$scratch/home"
runtime="$scratch/runtime"
mkdir -p "$home"
mkdir -m 700 "$runtime"
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY \
    HOME="$home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen \
    "$root/usr/games/tessarine" >"$scratch/game.log" 2>&1 &
game=$!
sleep 3
if ! kill -0 "$game" 2>/dev/null; then
    status=0
    wait "$game" || status=$?
    cat "$scratch/game.log"
    fail "the game ended by itself within 3 seconds, with status $status"
fi
kill -TERM "$game"
for _ in $(seq 50); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$game" 2>/dev/null; then
    kill -KILL "$game"
    fail "the game was still running 5 seconds after SIGTERM"
fi
status=0
wait "$game" || status=$?
cat "$scratch/game.log"
# Ended by the signal itself (128 + 15), or by the game on receiving it.
[ "$status" -eq 143 ] || [ "$status" -eq 0 ] || fail "the game ended with status $status after SIGTERM"
written=$(find "$home" "$runtime" -mindepth 1)
[ -z "$written" ] || fail "the game wrote files: $written"

echo "tessarine_${version}: fields, files and the game are as expected"
