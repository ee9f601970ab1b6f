#!/usr/bin/env bash
# Installs every Debian package that building, running, testing and benchmarking Ofertix needs.
# Idempotent: quiet and quick when everything is already present.
set -euo pipefail

packages=(
  cmake g++ clang clang-format libclang-rt-14-dev pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-translations-l10n qt6-l10n-tools
  libsqlite3-dev sqlite3
  libqt6sql6-psql libpq-dev postgresql postgresql-contrib
  libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev
  libxlsxwriter-dev zlib1g-dev python3-openpyxl
  fonts-liberation2 poppler-utils python3-pyftpdlib xvfb xauth
  openbox xdotool imagemagick
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Instalando pacotes: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
