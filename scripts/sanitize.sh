#!/usr/bin/env bash
# Builds every library and test with AddressSanitizer (leak checking on) and
# UndefinedBehaviorSanitizer into a build folder of its own, runs every test
# once, and exits non-zero on any failing test or any sanitizer report.
# Not run by CI: it doubles the build. Run it before resolving an issue that
# touches memory ownership, threads or parsers.
#   SANITIZE_BUILD_DIR  build folder (default: build-sanitize/ in the repository)
#   SANITIZE_JOBS       parallel build and test jobs (default: 4)
# Extra arguments go to CTest (for example -R ServiceProvider).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${SANITIZE_BUILD_DIR:-"$top/build-sanitize"}
jobs=${SANITIZE_JOBS:-4}

"$top/scripts/setup-deps.sh"

if command -v ccache >/dev/null 2>&1; then
  export CCACHE_DIR=${CCACHE_DIR:-"$HOME/.cache/zorrin-ccache"}
  export CCACHE_BASEDIR="$top"
  export CCACHE_NOHASHDIR=1
fi

flags="-O1 -fsanitize=address,undefined -fno-omit-frame-pointer"
link="-fsanitize=address,undefined"
cmake -S "$top" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DZORRIN_BUILD_BENCH=OFF -DZORRIN_BUILD_FUZZ=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$link" -DCMAKE_SHARED_LINKER_FLAGS="$link" \
  -DCMAKE_MODULE_LINKER_FLAGS="$link"
cmake --build "$build_dir" -j "$jobs"

# A report ends the process with an error, so the test fails; the log is also
# searched afterwards for reports from child processes whose exit status no
# test looks at.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-}"

cd "$build_dir"
status=0
ctest --output-on-failure -j "$jobs" --timeout 1200 "$@" || status=$?

log="$build_dir/Testing/Temporary/LastTest.log"
if [ -f "$log" ] && grep -E -q 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log"; then
  echo
  echo "Sanitizer reports in $log:"
  grep -E -n 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log" | head -n 50
  status=1
fi

if [ "$status" -ne 0 ]; then
  echo "sanitize: FAILED" >&2
  exit 1
fi
echo "sanitize: every test passed with no sanitizer report"
