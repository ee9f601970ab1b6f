#!/usr/bin/env bash
# How fast, and in how much memory, the XLSX reader refuses each hostile file the tests build
# (tests/interchange/gera_xlsx_hostil.py): wall time and peak memory of one read in a fresh process.
#   OFERTIX_BUILD_DIR=build bash bench/hostis_xlsx.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${OFERTIX_BUILD_DIR:-$root/build}"
cmake --build "$build" --target mede-leitor-xlsx >/dev/null
pasta="$(mktemp -d)"
trap 'rm -rf "$pasta"' EXIT
for tipo in bomba bomba-disfarcada textos quebrado vinculos; do
    arquivo="$pasta/$tipo.xlsx"
    /usr/bin/python3 "$root/tests/interchange/gera_xlsx_hostil.py" "$tipo" "$arquivo"
    medida=$( { /usr/bin/time -f '%e %M' "$build/bench/mede-leitor-xlsx" "$arquivo" >"$pasta/saida" || true; } 2>&1 | tail -1)
    read -r segundos kb <<<"$medida"
    printf '%-17s %7d bytes  %5.2f s  %6.1f MB  %s\n' "$tipo" "$(stat -c %s "$arquivo")" "$segundos" \
        "$(awk -v k="$kb" 'BEGIN { print k / 1024 }')" "$(cat "$pasta/saida")"
done
