#!/usr/bin/env bash
# Installs the Debian packages that are missing for building and running the
# game ("run") or for building and passing every test ("test").
set -euo pipefail

run_packages=(cmake g++ make qt6-base-dev libxcb1-dev fonts-liberation2)
test_packages=("${run_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev xvfb openbox xauth xdotool x11-utils imagemagick python3-pil)

case "${1:-run}" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
