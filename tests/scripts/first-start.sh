#!/usr/bin/env bash
# first-start.sh VYX VYX_SERVER
# Starts the real programs on an X server of their own, clicks through the title, agrees to the terms and quits.
set -euo pipefail

PATIENCE=600
TERMS_AGREED='type=100663307'

work=$(mktemp -d)
finish() {
  local status=$?
  ((status == 0)) || tail -n 60 "$work"/*.log
  jobs -p | xargs -r kill 2>/dev/null || true
  wait
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "first-start: $*" >&2
  exit 1
}

# await WHAT PID COMMAND...: repeats the command until it succeeds, for as long as that process lives.
await() {
  until "${@:3}"; do
    kill -0 "$2" 2>/dev/null || fail "a program ended before $1"
    ((SECONDS < PATIENCE)) || fail "waited in vain for $1"
    sleep 0.2
  done
}

find_window() { window=$(xdotool search --onlyvisible --name Vyx); }

# "Agree" appears over the title's touch field, so one point serves for both and no click can come too early.
click_until_agreed() {
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  xdotool mousemove --window "$window" $((WIDTH * 30 / 100)) $((HEIGHT * 58 / 100)) mousedown 1 sleep 0.1 mouseup 1
  grep -q "$TERMS_AGREED" "$work/vyx.log"
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
await "the display" $! test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# The desktop's message bus, which the window library opens by itself, keeps a buffer past its shutdown.
echo 'leak:libdbus-1.so' >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks

"$2" --port 0 --data-dir "$work/server" >"$work/server.log" 2>&1 &
server=$!
await "the server" $server grep -qs 'listening on' "$work/server.log"

"$1" --host "$(grep -om1 'http://[^;[:space:]]*' "$work/server.log")" --data-dir "$work/device" >"$work/vyx.log" 2>&1 &
game=$!
await "the window" $game find_window
await "the terms dialog" $game click_until_agreed

kill $game
wait $game || fail "the game ended with status $?"
kill $server
wait $server || fail "the server ended with status $?"
