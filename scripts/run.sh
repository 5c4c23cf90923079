#!/usr/bin/env bash
# Sets up the machine, builds everything and says what can be run.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup-deps.sh"
"$top/scripts/build.sh"
build_dir=${BUILD_DIR:-"$top/build"}
echo
echo "Built into $build_dir:"
find "$build_dir/bin" -maxdepth 1 -name '*.so' -printf '  library  bin/%P\n' | sort
find "$build_dir/bin" -maxdepth 1 -type f -executable ! -name '*.so' ! -name 'bench_*' -printf '  program  bin/%P\n' | sort
echo
echo "The console program is not built yet; the libraries above are what exists so far."
echo "Run the tests with: scripts/test.sh"
