#!/usr/bin/env bash
# PostgreSQL against SQLite in the same run, through ofertix-cli on a throwaway local cluster that
# keeps every commit (fsync on): the import of a process of about MEGABYTES megabytes with five
# requests per product (120 MB is about 100,000 items), the opening of a proposal of about 20,000
# items (conferir reads it whole and checks it), and one price save on that proposal (preco: the
# program starts, opens the proposal, saves; the save alone is the difference with conferir's
# opening, printed beside it).
#   OFERTIX_BUILD_DIR=build bash bench/postgresql.sh [MEGABYTES]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${OFERTIX_BUILD_DIR:-$root/build}"
megabytes=${1:-120}
cli="$build/app/ofertix-cli"
cmake --build "$build" --target ofertix-cli gera-processo-xml >/dev/null

tmp=$(mktemp -d)
chmod 755 "$tmp"
trap 'bash "$root/scripts/servidor-teste-pg.sh" para "$tmp/pg"; rm -rf "$tmp"' EXIT
OFERTIX_PG_DURAVEL=1 bash "$root/scripts/servidor-teste-pg.sh" inicia "$tmp/pg"
"$build/bench/gera-processo-xml" "$megabytes" 5 "$tmp/grande.xml"
"$build/bench/gera-processo-xml" 24 5 "$tmp/medio.xml"

agora() { date +%s.%N; }
segundos() { python3 -c "print(f'{$2 - $1:.3f}')"; }

# A data folder on `motor`, with the process's supplier registered.
pasta() {
  local motor=$1 nome=$2
  mkdir -p "$tmp/$nome"
  if [ "$motor" = postgresql ]; then
    psql -q -h "$tmp/pg" -U ofertix -d postgres -c "CREATE DATABASE $nome"
    printf '[Banco]\nTipo=postgresql\nServidor=%s\nBanco=%s\nUsuario=ofertix\n' "$tmp/pg" "$nome" >"$tmp/$nome/ofertix.ini"
  fi
  "$cli" --data-dir "$tmp/$nome" fornecedor adicionar --documento 00000000000191 --nome "FORNECEDOR DE TESTE" \
    --natureza juridica --tipo ME >/dev/null
}

proposta=(--ano 2024 --processo 123/2024 --municipio 4205407 --entidade 1 --documento 00000000000191)
for motor in sqlite postgresql; do
  pasta "$motor" "${motor}_grande"
  inicio=$(agora)
  "$cli" --data-dir "$tmp/${motor}_grande" importar "$tmp/grande.xml" --fornecedor 00000000000191 --sim --marcas >/dev/null
  importacao=$(segundos "$inicio" "$(agora)")

  pasta "$motor" "${motor}_medio"
  "$cli" --data-dir "$tmp/${motor}_medio" importar "$tmp/medio.xml" --fornecedor 00000000000191 --sim --marcas >/dev/null
  inicio=$(agora)
  "$cli" --data-dir "$tmp/${motor}_medio" conferir "${proposta[@]}" >/dev/null || true
  abertura=$(segundos "$inicio" "$(agora)")
  inicio=$(agora)
  "$cli" --data-dir "$tmp/${motor}_medio" preco "${proposta[@]}" --seq 1 --valor 12,34 >/dev/null
  gravacao=$(segundos "$inicio" "$(agora)")
  echo "$motor: importação $importacao s, abertura (conferir) $abertura s, preco (abrir e gravar) $gravacao s"
done
