#!/usr/bin/env bash
# Builds the console with its demo picture set and launches it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only what the console needs: the executable and the demo picture set; ./scripts/test.sh builds the rest.
cmake --build build -j"$(nproc)" --target bpconsole bpc_demoset
exec ./build/bpconsole
