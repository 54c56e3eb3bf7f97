#!/usr/bin/env bash
# Builds everything and runs every test: the whole suite, then all but the
# end-to-end tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh test
jobs=$(nproc)

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DULTIMATE_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ULTIMATE_SOAK_GAMES=500 ctest --test-dir build-sanitize -LE e2e --output-on-failure -j"$jobs"
