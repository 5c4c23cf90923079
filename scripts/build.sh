#!/usr/bin/env bash
# Configures (once) and builds everything into build/ with Ninja.
# BUILD_DIR and BUILD_TYPE may be set to build elsewhere or in another configuration,
# JOBS to limit the parallel jobs, TARGETS (space-separated) to build only those.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${BUILD_DIR:-"$top/build"}
build_type=${BUILD_TYPE:-RelWithDebInfo}

if command -v ccache >/dev/null 2>&1; then
  export CCACHE_DIR=${CCACHE_DIR:-"$HOME/.cache/zorrin-ccache"}
  export CCACHE_BASEDIR="$top"
  export CCACHE_NOHASHDIR=1
fi

if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S "$top" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "$@"
fi
targets=()
for t in ${TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build_dir" -j "${JOBS:-$(nproc)}" "${targets[@]}"
