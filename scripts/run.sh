#!/usr/bin/env bash
# Installs what is missing, builds, and starts Ofertix with the given arguments.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
build="${OFERTIX_BUILD_DIR:-$root/build}"
if [ -x "$build/app/ofertix" ]; then
    exec "$build/app/ofertix" "$@"
fi
exec "$build/app/ofertix-cli" "$@"
