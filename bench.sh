#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of the tests).
set -euo pipefail
cd "$(dirname "$0")"
WITH_BENCH=1 tools/setup-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKV58_BENCH=ON
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for b in build/bench/bench_*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b"
done
