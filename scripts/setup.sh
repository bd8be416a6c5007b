#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need, when missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev
  libluajit-5.1-dev lua-cjson-dev libasio-dev libcurl4-openssl-dev libssl-dev
  libspng-dev libdeflate-dev libjpeg62-turbo-dev libfreetype-dev libharfbuzz-dev fonts-dejavu-core fonts-wqy-microhei libzip-dev
  libbullet-dev zlib1g-dev
  nlohmann-json3-dev python3 zip lua-socket nginx-light clang-format clang-tidy valgrind
  libsdl2-dev xvfb libx11-dev libxtst-dev
  libpixman-1-dev
  lua-busted lua-luassert lua-check lcov
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "setup: installing ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
