#!/usr/bin/env bash
# Starts the game on a virtual X server with a scratch home and no session
# bus, as on a desktop without one: the game must run, launch no bus of its
# own (libdbus's would write under the home and outlive the game), and write
# nothing. Needs Xvfb, and dbus-launch to be able to launch a bus at all.
# The server is started here rather than by xvfb-run, whose own clean-up can
# fail and then stands in for the game's status.
#   launches_no_session_bus.sh GAME
set -u
game="$1"
for tool in Xvfb dbus-launch; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: tools/install-deps test installs it"
        exit 77
    fi
done
scratch="$(mktemp -d)"
home="$scratch/home"
mkdir "$home"
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT

# The server picks a free display and names it once it takes connections.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 \
    3>"$scratch/display" 2>"$scratch/server.log" &
server=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.1
done
display="$(tr -dc 0-9 <"$scratch/display")"
if [ -z "$display" ]; then
    echo "the virtual X server did not start:"
    cat "$scratch/server.log"
    exit 1
fi

env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
    -u QT_QPA_PLATFORM -u XAUTHORITY -u WAYLAND_DISPLAY HOME="$home" DISPLAY=":$display" \
    timeout -s TERM 5 "$game" >"$scratch/game.log" 2>&1
status=$?
if [ "$status" -ne 124 ]; then
    echo "the game did not keep running on the virtual screen (status $status):"
    tail -n 20 "$scratch/game.log"
    exit 1
fi
written="$(find "$home" -mindepth 1 | head -n 5)"
if [ -n "$written" ]; then
    echo "the game left files in the scratch home (a launched bus writes .dbus):"
    echo "$written"
    exit 1
fi
echo "the game ran, launched no session bus and wrote nothing"
