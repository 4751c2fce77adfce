#!/usr/bin/env bash
# test.sh -- installs what is missing, builds, and runs every test under a virtual X server with
# SDL's disk audio driver. --sanitize builds and tests with AddressSanitizer, LeakSanitizer and
# UBSan in build-sanitize/ instead of build/.
set -euo pipefail
cd "$(dirname "$0")"

build=build
sanitize=OFF
for arg in "$@"; do
  case "$arg" in
    --sanitize) build=build-sanitize; sanitize=ON ;;
    *) echo "usage: $0 [--sanitize]" >&2; exit 2 ;;
  esac
done

scripts/deps.sh
cmake -S . -B "$build" -DMUSICDISK_SANITIZE="$sanitize"
cmake --build "$build" -j"$(nproc)"

# Tests that listen to the audio name their own file; everything else writes to nowhere.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
# X only: where a connection is refused SDL would otherwise fall back to a text-mode video driver.
export SDL_VIDEODRIVER=x11
if [ "$sanitize" = ON ]; then
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export ASAN_OPTIONS="detect_leaks=1:verify_asan_link_order=0"  # the GL driver is preloaded
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
xvfb-run -a -s "-screen 0 1024x768x24" \
  ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 600
