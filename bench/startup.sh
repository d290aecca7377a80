#!/usr/bin/env bash
# Median wall time from process start to the first painted main window, the game against
# an empty window with the same toolbar. Usage: bench/startup.sh [runs] (default 9);
# set QT_QPA_PLATFORM=offscreen, or run under xvfb-run -a.
set -euo pipefail
probe="$(dirname "$0")/../build/bench/startup_probe"
runs=${1:-9}
conf=$(mktemp -d)
# A settings file that has chosen a language, so no dialog waits for an answer.
printf '[Zorbo Tangram 2]\ntongue=0\n' > "$conf/ziroziza.ini"
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
once() {
  s=$(date +%s%N); painted=$(XDG_CONFIG_HOME=$conf "$probe" "$1" 2>/dev/null)
  echo $(( (painted - s) / 1000 ))
}
# Alternating runs, so that a busy machine slows both alike.
: > "$conf/game"; : > "$conf/empty"
for _ in $(seq "$runs"); do
  once game >> "$conf/game"
  once empty >> "$conf/empty"
done
game=$(median < "$conf/game")
empty=$(median < "$conf/empty")
rm -rf "$conf"
echo "first paint, median of $runs: game ${game} us, empty window ${empty} us, ratio $(awk "BEGIN {printf \"%.2f\", $game / $empty}")"
