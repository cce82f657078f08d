#!/usr/bin/env bash
# Installs the Debian packages that a command needs, when any of them is
# missing. Runs apt-get as root, or through sudo otherwise.
#
#   scripts/deps.sh play|test|bench|fuzz
set -euo pipefail

# Building and playing (the build tree also configures the tests).
play=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  fonts-ipafont-gothic timgm6mb-soundfont
  libgtest-dev
)
# The real game under an X server of its own, with and without a window manager.
x11=(python3 xvfb openbox xdotool x11-apps x11-utils)
fuzz=(clang libclang-rt-14-dev)
bench=(libbenchmark-dev)

case "${1:-}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${x11[@]}" "${fuzz[@]}" "${bench[@]}") ;;
  bench) packages=("${play[@]}" "${x11[@]}" "${bench[@]}") ;;
  fuzz) packages=("${play[@]}" "${fuzz[@]}") ;;
  *) echo "usage: scripts/deps.sh play|test|bench|fuzz" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
