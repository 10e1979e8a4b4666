#!/usr/bin/env bash
# Checks that every C++ source of the project is laid out as .clang-format
# says; prints the places that are not and exits non-zero. To lay them out:
#   scripts/checkFormat.sh --fix
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

mapfile -t sources < <(find src tests bench fuzz scripts -name '*.cpp' -o -name '*.h' | sort)
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${sources[@]}"
else
    clang-format --dry-run --Werror "${sources[@]}"
fi
