#!/usr/bin/env bash
# Start-up time and memory of the built program against a bare Qt 6 window
# and a bare Japanese Qt 6 window, measured in the same run by the shared
# start-up tool. The program is copied into a temporary folder first, so it
# starts with its defaults and writes its settings file there. Besides the
# tool's table, prints the median over rounds of the program's map time
# divided by the bare Japanese window's in the same round: the figure the
# start-up goal is about.
# Usage: bench/startup.sh [rounds] [program]
#   (after ./run.sh or ./test.sh has built it; the program is build/quorvin
#   unless another one is given, say an earlier build to compare with)
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"

tool=${QUORVIN_STARTUP_TOOL:-$QUORVIN_ROOT/../shared/tools/startup/startup-bench.sh}
rounds=${1:-9}
program=${2:-$QUORVIN_ROOT/build/quorvin}

[ -x "$program" ] || { echo "build the program first (./run.sh or ./test.sh)" >&2; exit 1; }
[ -f "$tool" ] || { echo "the start-up tool is not at $tool (set QUORVIN_STARTUP_TOOL)" >&2; exit 1; }
quorvin_install_packages xvfb dbus libx11-dev libxdamage-dev libxfixes-dev g++ python3 qt6-base-dev

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$program" "$folder/quorvin"
# The tool reports every run on stderr ("roundN  label  ... map_ms=M ...").
"$tool" -n "$rounds" "$folder/quorvin" 2> "$folder/runs.txt"
python3 - "$folder/runs.txt" <<'PYTHON'
import re, statistics, sys
maps = {}
for line in open(sys.argv[1]):
    m = re.match(r"(round\d+)\s+(\S+)\s+status=ok.*\bmap_ms=([\d.]+)", line)
    if m:
        maps.setdefault(m.group(1), {})[m.group(2)] = float(m.group(3))
ratios = [r["quorvin"] / r["bare-japanese-window"] for r in maps.values()
          if "quorvin" in r and "bare-japanese-window" in r]
if ratios:
    print("quorvin / bare Japanese window, map time: median %.2f (min %.2f, max %.2f, %d rounds)"
          % (statistics.median(ratios), min(ratios), max(ratios), len(ratios)))
PYTHON
