#!/usr/bin/env bash
# Builds the game, makes the content set in the build tree if it is missing
# or older than the content tool, and starts the game inside it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh play
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target halvorick halvorick-content halvorick-headless
# A content tool newer than the set it made writes the set again.
if [ ! -f build/content/.complete ] || [ build/halvorick-content -nt build/content/.complete ]; then
  build/halvorick-content build/content
fi
cd build/content
exec ../halvorick "$@"
