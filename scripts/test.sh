#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs the whole test suite:
# the offscreen tests and the end-to-end runs of the real executable under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
# Qt and fontconfig keep caches until exit by design; leak reports would only be noise. The build runs the
# sanitized picture generators too, so these hold for it as well.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBPC_SANITIZE=ON >/dev/null
cmake --build build-test -j"$(nproc)"
cd build-test
ctest --output-on-failure -j"$(nproc)"
