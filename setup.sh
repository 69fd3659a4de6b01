#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds cofrin, then runs it ("run") or its
# whole test suite ("test"): once as built, then once more under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-run}"
packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libpugixml-dev
          libgtest-dev libgmock-dev libbenchmark-dev locales tzdata fonts-liberation2)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake --preset default
cmake --build --preset default

case "$mode" in
    run)  cd build/run && exec ../cofrin ;;
    test)
        ctest --preset default
        cmake --preset sanitize
        cmake --build --preset sanitize
        exec ctest --preset sanitize ;;
    *)    echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
