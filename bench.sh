#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of the tests) in a build folder of
# their own, so that build/ of ./run.sh and ./test.sh never builds them.
set -euo pipefail
cd "$(dirname "$0")"
WITH_BENCH=1 tools/setup-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKV58_BENCH=ON -DKV58_TESTS=OFF
cmake --build build-bench -j"$(nproc)"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for b in build-bench/bench/bench_*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b"
done
