#!/usr/bin/env bash
# Start-up time and memory of the built program against a bare Qt 6 window,
# measured in the same run by the shared start-up tool. The program is
# copied into a temporary folder first, so it starts with its defaults and
# writes its settings file there.
# Usage: bench/startup.sh [rounds]   (after ./run.sh or ./test.sh has built it)
set -euo pipefail
source "$(dirname "$0")/../scripts/setup.sh"

tool=${QUORVIN_STARTUP_TOOL:-$QUORVIN_ROOT/../shared/tools/startup/startup-bench.sh}
rounds=${1:-9}
program=$QUORVIN_ROOT/build/quorvin

[ -x "$program" ] || { echo "build the program first (./run.sh or ./test.sh)" >&2; exit 1; }
[ -f "$tool" ] || { echo "the start-up tool is not at $tool (set QUORVIN_STARTUP_TOOL)" >&2; exit 1; }
quorvin_install_packages xvfb dbus libx11-dev libxdamage-dev libxfixes-dev g++ python3 qt6-base-dev

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$program" "$folder/quorvin"
"$tool" -n "$rounds" "$folder/quorvin"
