#!/usr/bin/env bash
# A minimised window comes back through the Window menu under a real window
# manager: openbox on the private X server of tests/x11/with_xvfb.sh. Both
# check windows are opened (Ctrl+2), the first-series one is minimised as its
# title-bar button does, then Ctrl+1 in the second-series window must bring
# it back: its WM_STATE Normal again and it the active window. Openbox, unlike
# some window managers, does not restore a minimised window that only asks to
# be activated.
#
# Usage: with_xvfb.sh run_restore_minimised.sh <path to the corvanta executable>
# Exit codes: 0 passed, 1 failed. A missing tool is a failure that names it:
# a check that could be skipped would pass without looking.

set -u

app=${1:?usage: with_xvfb.sh run_restore_minimised.sh <corvanta executable>}
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no DISPLAY; run this test through tests/x11/with_xvfb.sh" >&2; exit 1; }
# openbox (openbox), xdotool, xprop (x11-utils); scripts/test installs them all.
for tool in openbox xdotool xprop; do
    command -v "$tool" >/dev/null 2>&1 ||
        { echo "FAIL: $tool is not installed; the minimised-window test needs it" >&2; exit 1; }
done
[ -x "$app" ] || { echo "FAIL: no executable at $app" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/corvanta-wm.XXXXXX")
# The processes this run started, ended with it.
pids=
trap 'for pid in $pids; do kill "$pid" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL: $*" >&2
    local log
    for log in app.err wm.err; do
        [ -s "$work/$log" ] && { echo "--- $log:" >&2; cat "$work/$log" >&2; }
    done
    exit 1
}

# until SECONDS COMMAND...: true once COMMAND succeeds, polled every tenth of
# a second; false when it has not within SECONDS.
until_true() {
    local tries=$(($1 * 10))
    shift
    for _ in $(seq 1 "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# Openbox with its packaged settings only, none of the user's, and no session
# manager.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
openbox --sm-disable >"$work/wm.out" 2>"$work/wm.err" &
wm_pid=$!
pids="$pids $wm_pid"
wm_running() {
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended at start"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
until_true 10 wm_running || fail "openbox did not take the display within 10 s"

# The default (English) texts, and no session bus: the application runs
# without one.
export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"

"$app" >"$work/app.out" 2>"$work/app.err" &
app_pid=$!
pids="$app_pid $pids"

# The window titled $1, once it is shown.
window_named() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
# The window the window manager has made active, as a number.
active_window() {
    local id
    id=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-fA-F]*\).*/\1/p')
    [ -n "$id" ] && echo $((id))
}
is_active() { [ "$(active_window)" = "$1" ]; }
# Normal, Iconic or Withdrawn, as the window manager keeps it in WM_STATE.
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: *//p'; }
in_state() { [ "$(wm_state "$1")" = "$2" ]; }

first=$(window_named 'Corvanta \(First Series\)')
[ -n "$first" ] || fail "no window titled \"Corvanta (First Series)\" within 20 s"
until_true 10 is_active "$first" || fail "the first-series window did not become active"

xdotool key ctrl+2
second=$(window_named 'Corvanta \(Second Series\)')
[ -n "$second" ] || fail "Ctrl+2 showed no window titled \"Corvanta (Second Series)\" within 20 s"
until_true 10 is_active "$second" || fail "the second-series window did not become active"

# Minimised as the title-bar button does it: the window manager is asked.
xdotool windowminimize "$first"
until_true 10 in_state "$first" Iconic ||
    fail "the first-series window did not minimise (WM_STATE $(wm_state "$first"))"
until_true 10 is_active "$second" || fail "the second-series window is not active after the minimise"

xdotool key ctrl+1
until_true 10 in_state "$first" Normal ||
    fail "Ctrl+1 left the first-series window minimised (WM_STATE $(wm_state "$first"))"
until_true 10 is_active "$first" ||
    fail "Ctrl+1 restored the first-series window but did not make it active (active: $(active_window), it: $first)"

kill -0 "$app_pid" 2>/dev/null || fail "the application ended"
if grep -q "Unhandled" "$work/app.err"; then
    fail "the application reported an unhandled exception"
fi

echo "PASS"
exit 0
