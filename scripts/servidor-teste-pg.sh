#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests and benchmarks: `inicia PASTA` creates it in PASTA
# (emptied first) and starts it listening only on a Unix socket in that folder; `para PASTA` stops
# it and removes the folder. PostgreSQL refuses to run as root, so root runs it as Debian's
# `postgres` user. Its superuser is `ofertix`, trusted on the socket: nothing listens on the network.
set -euo pipefail

acao=${1:?uso: servidor-teste-pg.sh inicia|para PASTA}
pasta=${2:?uso: servidor-teste-pg.sh inicia|para PASTA}
bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)

como_dono() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

case "$acao" in
inicia)
  if [ -f "$pasta/dados/postmaster.pid" ]; then
    como_dono "$bin/pg_ctl" -D "$pasta/dados" -m immediate stop >/dev/null 2>&1 || true
  fi
  rm -rf "$pasta"
  mkdir -p "$pasta"
  [ "$(id -u)" -ne 0 ] || chown postgres "$pasta"
  como_dono "$bin/initdb" -D "$pasta/dados" -U ofertix -A trust -E UTF8 --locale=C.UTF-8 --no-sync >/dev/null
  # Durability is the server's business in an office; a test cluster gives it up for speed
  # unless asked to keep it (the benchmarks measure a real commit).
  duravel=${OFERTIX_PG_DURAVEL:-0}
  opcoes="-c listen_addresses= -k $pasta -c max_connections=200"
  [ "$duravel" = 1 ] || opcoes="$opcoes -c fsync=off -c synchronous_commit=off -c full_page_writes=off"
  como_dono "$bin/pg_ctl" -D "$pasta/dados" -o "$opcoes" -l "$pasta/servidor.log" -w start >/dev/null
  ;;
para)
  if [ -d "$pasta/dados" ]; then
    como_dono "$bin/pg_ctl" -D "$pasta/dados" -m fast -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$pasta"
  ;;
*)
  echo "uso: servidor-teste-pg.sh inicia|para PASTA" >&2
  exit 2
  ;;
esac
