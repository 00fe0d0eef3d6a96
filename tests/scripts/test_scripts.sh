#!/usr/bin/env bash
# Runs copies of run.sh, test.sh and bench.sh with stand-ins for cmake, ctest and dpkg-query
# (nothing is built or installed), and checks the README against the build
# options. Usage: test_scripts.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

check() {
    local name=$1
    shift
    if "$@"; then
        echo "PASS   : $name"
        passed=$((passed + 1))
    else
        echo "FAIL!  : $name"
        failed=$((failed + 1))
    fi
}

# A copy of the scripts, and stand-ins that record cmake's arguments and
# report every package as installed.
mkdir -p "$work/repo/tools" "$work/stubs"
cp "$source_dir/run.sh" "$source_dir/test.sh" "$source_dir/bench.sh" "$work/repo/"
cp "$source_dir/tools/setup-deps.sh" "$work/repo/tools/"
cat >"$work/stubs/cmake" <<STUB
#!/bin/sh
echo "\$*" >>"$work/cmake.log"
STUB
cat >"$work/stubs/ctest" <<STUB
#!/bin/sh
echo "\$*" >>"$work/ctest.log"
STUB
cat >"$work/stubs/dpkg-query" <<'STUB'
#!/bin/sh
echo 'install ok installed'
STUB
chmod +x "$work/stubs/cmake" "$work/stubs/ctest" "$work/stubs/dpkg-query"
export PATH="$work/stubs:$PATH"

# run.sh: with no program built, it fails and says nothing about a window "not built yet".
# Its options hold whatever build/ was configured with before.
run_output=$("$work/repo/run.sh" 2>&1)
run_status=$?
check "run.sh fails when the program is missing" test "$run_status" -ne 0
check "run.sh prints no stale message" bash -c '! grep -q "not built yet" <<<"$1"' _ "$run_output"
check "run.sh builds build/ without benchmarks and fuzzers" \
    grep -q -- "-B build .*-DKV58_BENCH=OFF -DKV58_FUZZ=OFF" "$work/cmake.log"

# test.sh: the tests on and the others off in build/ whatever it held, and no tests is a failure.
: >"$work/cmake.log"
"$work/repo/test.sh" >/dev/null 2>&1
check "test.sh builds build/ with the tests only" \
    grep -q -- "-B build .*-DKV58_TESTS=ON -DKV58_BENCH=OFF -DKV58_FUZZ=OFF" "$work/cmake.log"
check "test.sh fails when ctest finds no tests" grep -q -- "--no-tests=error" "$work/ctest.log"

# bench.sh: configures and builds in build-bench/ only, never in build/.
: >"$work/cmake.log"
"$work/repo/bench.sh" >/dev/null 2>&1
check "bench.sh builds the benchmarks in build-bench/" grep -q -- "-B build-bench .*-DKV58_BENCH=ON" "$work/cmake.log"
check "bench.sh leaves build/ alone" bash -c '! grep -Eq -- "(-B|--build) build( |$)" "$1"' _ "$work/cmake.log"

# README: every build option, and how to run one test.
for option in $(sed -n 's/^option(\([A-Z0-9_]*\).*/\1/p' "$source_dir/CMakeLists.txt"); do
    check "README names the build option $option" grep -q "$option" "$source_dir/README.md"
done
check "README tells how to run one test" grep -q "ctest --test-dir build -R" "$source_dir/README.md"

echo "Totals: $passed passed, $failed failed"
test "$failed" -eq 0
