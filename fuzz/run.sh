#!/usr/bin/env bash
# Builds the fuzz targets with clang into the folder given (default
# build-fuzz) and runs each one for its time budget, starting from its seed
# corpus in fuzz/corpus/<target> and with its dictionary fuzz/<target>.dict
# where it has one. New inputs go to a temporary folder, so the seeds in the
# repository stay as they are. Any crash, sanitizer report or failed check
# stops the run with a non-zero status.
set -euo pipefail
fuzz_dir=$(cd "$(dirname "$0")" && pwd)
build_dir=${1:-$fuzz_dir/../build-fuzz}

# target  seconds (the targets that ask iconv too run slower, so they get
# longer; the whole stays under three minutes)
targets=(
    "fuzz_modKanji 20"
    "fuzz_parseCode 15"
    "fuzz_settings 15"
    "fuzz_textDocument 15"
    "fuzz_documentSave 45"
    "fuzz_textCheck 20"
    "fuzz_jisCodecs 20"
    "fuzz_encodingDetection 15"
    "fuzz_commandText 15"
)

cmake -S "$fuzz_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_COMPILER=clang++
cmake --build "$build_dir" --parallel "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for entry in "${targets[@]}"; do
    read -r target seconds <<<"$entry"
    mkdir -p "$work/$target"
    echo "-- $target for ${seconds}s"
    dictionary=()
    if [[ -f "$fuzz_dir/$target.dict" ]]; then
        dictionary=(-dict="$fuzz_dir/$target.dict")
    fi
    "$build_dir/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/" "${dictionary[@]}" \
        "$work/$target" "$fuzz_dir/corpus/$target" 2>&1 | tail -n 12
done
