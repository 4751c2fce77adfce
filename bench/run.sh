#!/usr/bin/env bash
# bench/run.sh -- builds and runs the frame benchmark in the three display sizes and prints one table.
# Usage: bench/run.sh [frames per measurement, default 500]
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${1:-500}"

scripts/deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target frame_bench-1024x768 frame_bench-800x600 frame_bench-640x480 art music

cd build
export SDL_AUDIODRIVER=dummy
rows=""
for size in 1024x768 800x600 640x480; do
  rows+=$(xvfb-run -a -s "-screen 0 ${size}x24" "./frame_bench-$size" "$frames" 2>renderer.txt)$'\n'
done
echo "$(date -u +%Y-%m-%d), $(nproc) cores, GL renderer: $(head -n 1 renderer.txt), $frames frames per measurement"
rm -f renderer.txt
echo
echo "| size | start-up to first frame (ms) | frame median (ms) | frame p99 (ms) | empty frame median (ms) | empty frame p99 (ms) | frame / empty | song change, songs 1-7 (ms) | peak RSS (MiB) |"
echo "|---|---|---|---|---|---|---|---|---|"
printf '%s' "$rows"
