#!/usr/bin/env bash
# Peak memory (maximum resident set size) of the game against an empty window with the same
# toolbar: at the first painted frame, and after a while of play in which every category,
# the chooser, the statistics, the about box and the help have been shown. Usage:
# bench/memory.sh [runs] (default 5; the median is printed); set QT_QPA_PLATFORM=offscreen,
# or run under xvfb-run -a.
set -euo pipefail
probe="$(dirname "$0")/../build/bench/startup_probe"
runs=${1:-5}
conf=$(mktemp -d)
trap 'rm -rf "$conf"' EXIT
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
peak() {
  for _ in $(seq "$runs"); do
    # A saved game beside the settings, so that switching categories asks for no file name.
    : > "$conf/session.pmg"
    printf '[Zorbo Tangram 2]\ntongue=0\nsound=%s\nsave=%s\n' "$2" "$conf/session.pmg" \
      > "$conf/ziroziza.ini"
    XDG_CONFIG_HOME=$conf /usr/bin/time -f '%M' "$probe" "$1" 2>&1 >/dev/null | tail -1
  done | median
}
empty=$(peak empty 1)
game=$(peak game 1)
quiet=$(peak session 0)
played=$(peak session 1)
ratio() { awk "BEGIN {printf \"%.2f\", $1 / $empty}"; }
echo "peak memory, median of $runs: empty window ${empty} KB"
echo "  game at its first frame:          ${game} KB, ratio $(ratio "$game")"
echo "  game after a while, sound off:    ${quiet} KB, ratio $(ratio "$quiet")"
echo "  game after a while, sound on:     ${played} KB, ratio $(ratio "$played")"
