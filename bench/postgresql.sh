#!/usr/bin/env bash
# PostgreSQL against SQLite in the same run, on a throwaway local cluster that keeps every commit
# (fsync on). Through ofertix-cli: the import of a process of about MEGABYTES megabytes with five
# requests per product (120 MB is about 100,000 items), the opening of a proposal of about 20,000
# items (conferir reads it whole and checks it), and `preco` on it (start, open, save). Then
# bench_tela on each engine: the proposal screen on 20,000 items, a price typed and Enter (the
# save, the totals and the repaint).
#   OFERTIX_BUILD_DIR=build bash bench/postgresql.sh [MEGABYTES]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${OFERTIX_BUILD_DIR:-$root/build}"
megabytes=${1:-120}
cli="$build/app/ofertix-cli"
cmake --build "$build" --target ofertix-cli gera-processo-xml bench_tela >/dev/null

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

psql -q -h "$tmp/pg" -U ofertix -d postgres -c "CREATE DATABASE tela"
printf '[Banco]\nTipo=postgresql\nServidor=%s\nBanco=tela\nUsuario=ofertix\n' "$tmp/pg" >"$tmp/tela.ini"
echo "sqlite:"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_tela" 20000 | tail -1
echo "postgresql:"
OFERTIX_BENCH_BANCO="$tmp/tela.ini" QT_QPA_PLATFORM=offscreen "$build/bench/bench_tela" 20000 | tail -1
