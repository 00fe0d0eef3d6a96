#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
if [ ! -x build/app/kv58clock ]; then
    echo "The program window is not built yet; the build finished."
    exit 0
fi
exec build/app/kv58clock "$@"
