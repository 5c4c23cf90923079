#!/usr/bin/env bash
# Lists function names that two source files of one folder both keep to
# themselves (in an anonymous namespace, or static at file level). Sources are
# compiled in unity batches of one folder, where such functions meet: a second
# definition is a compile error, but a second overload is silently called
# wherever it matches better. Exits 1 when it finds any.
#
#   scripts/check-unity-names.sh [<source-root>]
#
# It reads the house layout: the contents of "namespace {" are not indented,
# and each declaration starts at the beginning of a line.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

find base core persist pluginloader platform -name '*.cpp' -not -path '*/modules/*' -print0 2>/dev/null |
  xargs -0 awk '
    FNR == 1 { anon = 0; pending = 0 }
    /^namespace[ \t]*$/ { pending = 1; next }
    /^namespace[ \t]*\{/ { anon = 1; depth = 0; next }
    pending && /^\{/ { anon = 1; depth = 0; pending = 0; next }
    { pending = 0 }
    # Braces of the code inside, outside strings, character literals and comments.
    function braces(text,   t, opened, closed) {
      t = text
      gsub(/\\./, "", t)
      gsub(/"[^"]*"/, "", t)
      gsub(/\047[^\047]*\047/, "", t)
      sub(/\/\/.*/, "", t)
      opened = gsub(/\{/, "", t)
      closed = gsub(/\}/, "", t)
      return opened - closed
    }
    function report(name) {
      if (name != "" && name !~ /^(operator|main)$/) {
        dir = FILENAME; sub(/\/[^\/]*$/, "", dir)
        print dir "\t" name "\t" FILENAME
      }
    }
    # The function a line declares. Classes, aliases and variables are left
    # out: a second definition of those in one unit is a compile error.
    function declared(text,   t, n) {
      t = text
      sub(/\/\/.*/, "", t)
      if (t ~ /^(class|struct|enum|union|using|typedef)[ \t]/) return ""
      if (!match(t, /[A-Za-z_][A-Za-z0-9_:]*[ \t]*[({=;\[]/)) return ""
      n = substr(t, RSTART, RLENGTH)
      if (n !~ /\($/) return ""
      sub(/[ \t]*\($/, "", n)
      if (n ~ /::/ || n ~ /^[A-Z][A-Z0-9_][A-Z0-9_]+$/) return ""
      return n
    }
    anon {
      if (depth == 0 && /^[A-Za-z_]/ && !/^(template|public|private|protected|return|if|else|for|while)[^A-Za-z0-9_]/)
        report(declared($0))
      depth += braces($0)
      if (depth < 0)
        anon = 0
      next
    }
    !anon && /^static[ \t]/ {
      line = $0; sub(/^static[ \t]+/, "", line)
      report(declared(line))
    }
  ' | sort -u | awk -F'\t' '
    { key = $1 "\t" $2; files[key] = files[key] " " $3; count[key]++ }
    END {
      bad = 0
      for (key in count) if (count[key] > 1) {
        split(key, part, "\t")
        printf "%s: \"%s\" in%s\n", part[1], part[2], files[key]
        bad = 1
      }
      exit bad
    }' | sort
