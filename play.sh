#!/usr/bin/env bash
# Builds the game and starts it on the bundled roster and pictures.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DULTIMATE_GAME_ONLY=ON >/dev/null
cmake --build build --target ultimate -j"$(nproc)"
cd data
exec ../build/match/window/ultimate
