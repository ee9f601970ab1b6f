#!/usr/bin/env bash
# Configures and builds Ofertix in build/ (or the folder in OFERTIX_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${OFERTIX_BUILD_DIR:-$root/build}"
type="${OFERTIX_BUILD_TYPE:-Release}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
