#!/usr/bin/env bash
# Sets up the machine, builds, and runs every test with CTest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup-deps.sh"
"$top/scripts/build.sh"
build_dir=${BUILD_DIR:-"$top/build"}
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)" --timeout 600
