#!/usr/bin/env bash
# A fuzzing campaign on design files: builds the two libFuzzer targets with
# clang under the address and undefined-behaviour sanitizers in build-fuzz/
# (clang is installed when missing) and runs each with one worker per core.
#
#   tools/fuzz/run-campaign.sh [LENGTH] [TARGET...]
#
# LENGTH: "300" or "300s" fuzzes each target for 300 seconds, "1000000runs"
# for 1,000,000 inputs; default 60s. TARGET: fuzz_design_reader and/or
# fuzz_workspace_open (default both). JOBS sets the number of workers and of
# build jobs (default: the number of cores).
#
# Inputs that add coverage collect in build-fuzz/corpus/<target>/; an input
# that crashes, hangs or fails a check is written to build-fuzz/artifacts/ and
# ends the campaign. Copy it to tools/fuzz/corpus/crashers/, where ./test.sh
# replays it (test_designcorpus), and fix the fault.
set -euo pipefail
cd "$(dirname "$0")/../.."

length=${1:-60s}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_design_reader fuzz_workspace_open)
jobs=${JOBS:-$(nproc)}

case "$length" in
*runs) limit=(-runs="${length%runs}") ;;
*s) limit=(-max_total_time="${length%s}") ;;
*[!0-9]* | "")
    echo "usage: $0 [SECONDSs|RUNSruns] [TARGET...]" >&2
    exit 2
    ;;
*) limit=(-max_total_time="$length") ;;
esac

WITH_FUZZ=1 tools/setup-deps.sh
build=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV58_FUZZ=ON -DKV58_TESTS=OFF
cmake --build "$build" -j"$jobs" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$PWD/tools/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    log="$build/$target.log"
    echo "== $target (${limit[*]}, $jobs workers), log in $log"
    status=0
    "$build/tools/fuzz/$target" -fork="$jobs" "${limit[@]}" -timeout=10 -max_len=8192 \
        -dict=tools/fuzz/design.dict -artifact_prefix="$build/artifacts/$target-" -print_final_stats=1 \
        "$corpus" tools/fuzz/corpus/seeds tools/fuzz/corpus/crashers >"$log" 2>&1 || status=$?
    # The last status line: inputs run, coverage, crashes.
    grep -E '^#[0-9]+' "$log" | tail -n 1 || true
    if [ "$status" -ne 0 ]; then
        echo "$target found a failing input (exit $status):"
        ls -1 "$build/artifacts/$target-"* 2>/dev/null || true
        exit "$status"
    fi
done
