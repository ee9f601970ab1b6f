#!/usr/bin/env bash
# Prints the XML reader's figures against pugixml on a generated 50 MB process file: parsing speed
# (Google Benchmark, MB/s of CPU time) and peak memory of one parse in a fresh process.
#   OFERTIX_BUILD_DIR=build bash bench/run.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${OFERTIX_BUILD_DIR:-$root/build}"
cmake --build "$build" --target bench_xml mede-leitor-xml gera-processo-xml >/dev/null
file="$(mktemp --suffix=.xml)"
trap 'rm -f "$file"' EXIT
"$build/bench/gera-processo-xml" 50 5 "$file"
size=$(stat -c %s "$file")

"$build/bench/bench_xml" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_format=json 2>/dev/null |
    python3 -c '
import json, sys
runs = {b["run_name"]: b["bytes_per_second"] / 1e6 for b in json.load(sys.stdin)["benchmarks"]
        if b.get("aggregate_name") == "median"}
ours, pugi = runs["BM_TXMLStringReader"], runs["BM_Pugixml"]
print(f"speed (median of 3, CPU time): ofertix {ours:.1f} MB/s, pugixml {pugi:.1f} MB/s, ratio {ours / pugi:.2f}")
'
for reader in ofertix pugixml; do
    rss_kb=$(/usr/bin/time -v "$build/bench/mede-leitor-xml" "$reader" "$file" 2>&1 >/dev/null |
        awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }')
    python3 -c "print(f'peak memory of one parse: $reader {$rss_kb * 1024 / 1e6:.0f} MB for a {$size / 1e6:.0f} MB file ({$rss_kb * 1024 / $size:.1f}x)')"
done
