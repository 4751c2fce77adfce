#!/usr/bin/env bash
# run.sh -- installs what is missing, builds, and starts one deliverable (800x600 window unless
# named: ./run.sh 1024x768-fullscreen). Without a display it starts a virtual X server, makes a
# short scripted visit (a song, the stop and play buttons, a screenshot, Escape) and says where
# the screenshot is.
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-800x600-window}"
case "$mode" in
  1024x768-fullscreen|800x600-fullscreen|640x480-fullscreen|1024x768-window|800x600-window|640x480-window) ;;
  *) echo "usage: $0 [1024x768|800x600|640x480]-[window|fullscreen]" >&2; exit 2 ;;
esac

scripts/deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)"
cd build
program="./musicdisk-$mode"

if [ -n "${DISPLAY:-}" ]; then
  exec "$program"
fi

# No display: a virtual screen of exactly the mode's size, so full screen works too.
size="${mode%%-*}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-disk}" SDL_DISKAUDIOFILE="${SDL_DISKAUDIOFILE:-$PWD/visit-audio.raw}"
for n in $(seq 90 140); do [ -e "/tmp/.X11-unix/X$n" ] || break; done
Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
export DISPLAY=":$n"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

"$program" &
disk_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "V E L M O T H" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "run: the disk did not open its window" >&2
  kill "$disk_pid" 2>/dev/null || true
  wait "$disk_pid" || true
  exit 1
fi
sleep 2                           # the fade-in
xdotool key Down                  # the first song
sleep 4
import -window root screenshot.png
xdotool key Escape                # the exit fade, then the end
status=0
wait "$disk_pid" || status=$?
echo "run: the disk ran and ended with status $status; screenshot: $PWD/screenshot.png (audio: $SDL_DISKAUDIOFILE)"
exit "$status"
