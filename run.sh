#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-deps.sh
# The options are set here, so that a build/ configured by hand cannot change what is built.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKV58_BENCH=OFF -DKV58_FUZZ=OFF
cmake --build build -j"$(nproc)" --target kv58clock
exec build/app/kv58clock "$@"
