#!/usr/bin/env bash
# Builds the game, makes the content set in the build tree if it is missing,
# and starts the game inside it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target halvorick halvorick-content
if [ ! -f build/content/.complete ]; then
  build/halvorick-content build/content
fi
cd build/content
exec ../halvorick "$@"
