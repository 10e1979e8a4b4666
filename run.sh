#!/usr/bin/env bash
# Installs what is missing, builds the program (Release) and starts it.
# Usage: ./run.sh [file]
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

quorvin_install_packages "${QUORVIN_RUN_PACKAGES[@]}"
quorvin_build "$QUORVIN_ROOT/build"
exec "$QUORVIN_ROOT/build/quorvin" "$@"
