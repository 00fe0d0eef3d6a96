#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-deps.sh
jobs=$(nproc)
# The options are set here, so that a build/ configured by hand cannot leave the tests out.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKV58_TESTS=ON -DKV58_BENCH=OFF -DKV58_FUZZ=OFF
cmake --build build -j"$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --no-tests=error --output-on-failure -j"$jobs" --timeout 600
