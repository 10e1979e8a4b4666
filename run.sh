#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it.
# Usage: ./run.sh [file]
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

quorvin_install_packages "${QUORVIN_RUN_PACKAGES[@]}"
quorvin_configure "$QUORVIN_ROOT/build"
# The program alone; ./test.sh builds the tests.
cmake --build "$QUORVIN_ROOT/build" --parallel "$(nproc)" --target quorvin
exec "$QUORVIN_ROOT/build/quorvin" "$@"
