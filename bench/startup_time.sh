#!/usr/bin/env bash
# Start-up as the user feels it: milliseconds from starting the program to its main window taking
# input (shown, the splash gone, the event loop running). The splash stays at least 3,000 ms, so the
# figure to beat is 3,000 plus what the hand-over to the main window costs.
#
#   bench/startup_time.sh [program] [runs] [cpu]
#     program  the program file (default build-rel/src/app/orvane)
#     runs     how many starts (default 7); each is printed, then the median
#     cpu      the processor the program is pinned to with taskset (default 2)
#
# Each start runs offscreen with a settings folder of its own (no user settings are read or written)
# and with BKW_STARTUP_MARK naming a file: the program writes the wall clock into it once its main
# window takes input, and ends.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build-rel/src/app/orvane}
runs=${2:-7}
cpu=${3:-2}
[[ -x "$program" ]] || { echo "no program at $program (build the target orvane first)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
times=()
for ((i = 1; i <= runs; i++)); do
  rm -f "$work/mark"
  start=$(date +%s%3N)
  HOME="$work" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen BKW_STARTUP_MARK="$work/mark" \
    timeout 30 taskset -c "$cpu" "$program" > "$work/log" 2>&1 || true
  if [[ ! -s "$work/mark" ]]; then
    echo "start $i: the program ended without its main window taking input" >&2
    cat "$work/log" >&2
    exit 1
  fi
  ms=$(( $(cat "$work/mark") - start ))
  echo "start $i: $ms ms"
  times+=("$ms")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }')
echo "median of $runs starts: $median ms to the main window taking input (the splash stays 3000 ms)"
