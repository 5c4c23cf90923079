#!/usr/bin/env bash
# Measures what a cold build costs: configures and builds everything (as
# scripts/build.sh does) into a fresh temporary folder with ccache off, then
# prints the CPU time of the build (user + sys of every compiler and linker),
# that time per thousand lines of C++ (every .cpp and .h, tests included), and
# the ten slowest build steps. Not run by CI.
#
#   scripts/build-cost.sh            the working tree
#   scripts/build-cost.sh <commit>   that commit, exported with git archive
#
# CPU time, not wall time, is the measure: it does not depend on how busy the
# machine is. BUILD_COST_JOBS (default 4) sets the parallelism, BUILD_TYPE the
# configuration (default RelWithDebInfo, as scripts/build.sh), and
# BUILD_COST_KEEP=1 keeps the temporary folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=${BUILD_COST_JOBS:-4}
build_type=${BUILD_TYPE:-RelWithDebInfo}

work=$(mktemp -d "${TMPDIR:-/tmp}/zorrin-build-cost.XXXXXX")
if [ "${BUILD_COST_KEEP:-0}" != 1 ]; then
  trap 'rm -rf "$work"' EXIT
fi

src="$work/src"
mkdir -p "$src"
if [ $# -ge 1 ]; then
  rev=$(git -C "$top" rev-parse --short "$1^{commit}")
  git -C "$top" archive "$rev" | tar -x -C "$src"
else
  # A copy of the tracked and new files, so that edits made meanwhile do not
  # change what is measured.
  rev="working tree at $(git -C "$top" rev-parse --short HEAD)"
  (cd "$top" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar -c --null -T - -f -) | tar -x -C "$src"
fi
lines=$(cd "$src" && find . -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 cat | wc -l)

export CCACHE_DISABLE=1
build="$work/build"
log="$work/build.log"
echo "Cold build of $rev into $build (-j$jobs, $build_type, ccache off)..."
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" >"$log" 2>&1 ||
  { cat "$log"; exit 1; }

# The shell's own clock: user and sys of every process the build waited for.
TIMEFORMAT='%3U %3S'
times_file="$work/times"
{ time cmake --build "$build" -j "$jobs" >>"$log" 2>&1; } 2>"$times_file" ||
  { tail -50 "$log"; exit 1; }
read -r user sys <"$times_file"

awk -v u="$user" -v s="$sys" -v l="$lines" 'BEGIN {
  t = u + s
  printf "Lines of C++ (.cpp and .h):  %d\n", l
  printf "Build CPU time (user+sys):   %.1f s  (user %.1f, sys %.1f)\n", t, u, s
  printf "CPU seconds per 1000 lines:  %.2f\n", t / (l / 1000)
}'

echo "Ten slowest build steps (wall seconds at -j$jobs):"
awk -F'\t' '!/^#/ { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' "$build/.ninja_log" |
  sort -rn | head -10
