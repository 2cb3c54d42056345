#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine, builds, and then starts the program
# ("run", the default) or runs every test ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libsdl2-dev
  libqt6opengl6-dev qt6-charts-dev libqt6sql6-sqlite
  libgtest-dev libgmock-dev libbenchmark-dev
  libsndfile1-dev
  fonts-liberation2 fontconfig xkb-data
  desktop-file-utils appstream
  qt6-translations-l10n qt6-l10n-tools qt6-tools-dev lintian
  # Results read aloud; Debian's CMake files of the speech module also need the QML ones.
  qt6-speech-dev qt6-declarative-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build

case "${1:-run}" in
  run) exec ./build/velu-mtk "${@:2}" ;;
  test) exec ctest --test-dir build --output-on-failure -j 2 ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
