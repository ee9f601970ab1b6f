#!/usr/bin/env bash
# Runs the XML reader fuzzer for SECONDS seconds: new inputs go to WORK_DIR, the committed seeds
# in fuzz/corpus (or in FUZZ_SEEDS, when set) are only read.
#   [FUZZ_SEEDS=DIR] fuzz/run-fuzzer.sh FUZZER SECONDS WORK_DIR [libFuzzer options...]
set -euo pipefail
fuzzer="$1" seconds="$2" work="$3"
shift 3
mkdir -p "$work" "$work-artifacts"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$work-artifacts/" "$@" "$work" "${FUZZ_SEEDS:-$(dirname "$0")/corpus}"
