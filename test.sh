#!/usr/bin/env bash
# Installs what is missing, checks the layout and the layers of the
# sources, builds everything and runs the whole test suite: unit, offscreen
# GUI and real-window (Xvfb) tests; the unit and GUI tests once more under
# AddressSanitizer and UndefinedBehaviorSanitizer; and a bounded run of
# every fuzz target.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"

quorvin_install_packages "${QUORVIN_RUN_PACKAGES[@]}" "${QUORVIN_TEST_PACKAGES[@]}"

echo "== Source layout (.clang-format)"
"$QUORVIN_ROOT/scripts/checkFormat.sh"

echo "== Source layers (scripts/checkLayers.py)"
python3 "$QUORVIN_ROOT/scripts/checkLayers.py"

echo "== Build and test (Release)"
quorvin_build "$QUORVIN_ROOT/build" -DQUORVIN_BUILD_TESTS=ON -DQUORVIN_BUILD_BENCH=ON -DQUORVIN_WERROR=ON
ctest --test-dir "$QUORVIN_ROOT/build" --output-on-failure

echo "== Unit and GUI tests under AddressSanitizer and UndefinedBehaviorSanitizer"
quorvin_build "$QUORVIN_ROOT/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVIN_BUILD_TESTS=ON -DQUORVIN_WERROR=ON \
    "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$QUORVIN_ROOT/tests/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$QUORVIN_ROOT/build-asan" --output-on-failure -L 'unit|gui'

echo "== Fuzz targets (bounded runs)"
"$QUORVIN_ROOT/fuzz/run.sh" "$QUORVIN_ROOT/build-fuzz"

echo "== All tests passed"
