#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and checking the game need, if any are missing.
set -euo pipefail

packages=(
  # The build and its asset steps
  g++ cmake ninja-build ccache pkg-config librsvg2-bin
  # Libraries
  libcli11-dev libcurl4-openssl-dev libegl-dev libfmt-dev libfreetype-dev libgles-dev libglm-dev libopenal-dev
  librecast-dev libsdl2-dev libsqlite3-dev libstb-dev nlohmann-json3-dev
  # At run time
  ca-certificates fonts-noto-cjk fonts-quicksand libegl-mesa0 libgl1-mesa-dri
  # Tests and checks
  clang-format clang-tidy-19 git libbenchmark-dev libgmock-dev libgtest-dev valgrind xdotool xvfb
  # The fuzz targets: clang with its sanitizer and fuzzer runtimes
  clang libclang-rt-14-dev
  # Retaking the README's pictures
  apngasm jq
)

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian. Make sure that your system's counterparts of these are installed: ${packages[*]}" >&2
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
