#!/usr/bin/env bash
# Starts the game on a virtual X server with a scratch home and no session
# bus, as on a desktop without one: the game must run, launch no bus of its
# own (libdbus's would write under the home and outlive the game), and write
# nothing. Needs xvfb-run, and dbus-launch to be able to launch a bus at all.
#   launches_no_session_bus.sh GAME
set -u
game="$1"
for tool in xvfb-run dbus-launch; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: tools/install-deps test installs it"
        exit 77
    fi
done
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT

env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
    -u QT_QPA_PLATFORM HOME="$home" \
    xvfb-run -a timeout -s TERM 5 "$game" >/dev/null 2>&1
status=$?
if [ "$status" -ne 124 ]; then
    echo "the game did not keep running on the virtual screen (status $status)"
    exit 1
fi
written="$(find "$home" -mindepth 1 | head -n 5)"
if [ -n "$written" ]; then
    echo "the game left files in the scratch home (a launched bus writes .dbus):"
    echo "$written"
    exit 1
fi
echo "the game ran, launched no session bus and wrote nothing"
