#!/usr/bin/env bash
# Whole-process rows of the Big5 conversion for scripts/bench (see its comment); $1 filters
# the rows. The input is the benchmark's text (fixed seed), written once under
# $ZV_BENCH_WORK by big5_to_utf8 itself.
set -euo pipefail

title="Big5 to UTF-8 of a 50 MB file, whole process, vs iconv -f CP950 -t UTF-8"
if grep -qE -- "${1:-.}" <<<"$title"; then
  input="$ZV_BENCH_WORK/big5-50mb.txt"
  [ -s "$input" ] || "$ZV_BENCH_BIN/big5_to_utf8" --make-text $((50 * 1024 * 1024)) "$input"
  # Both sides must give the same bytes for the figures to compare.
  "$ZV_BENCH_BIN/big5_to_utf8" "$input" >"$ZV_BENCH_WORK/big5-50mb.ours"
  iconv -f CP950 -t UTF-8 "$input" >"$ZV_BENCH_WORK/big5-50mb.iconv"
  if ! cmp -s "$ZV_BENCH_WORK/big5-50mb.ours" "$ZV_BENCH_WORK/big5-50mb.iconv"; then
    echo "big5_to_utf8 and iconv differ on $input" >&2
    exit 1
  fi
  rm -f "$ZV_BENCH_WORK/big5-50mb.ours" "$ZV_BENCH_WORK/big5-50mb.iconv"
  python3 "$ZV_BENCH_PAIR" -n 7 "$title" 1.0 -- "$ZV_BENCH_BIN/big5_to_utf8" "$input" \
    --vs iconv -f CP950 -t UTF-8 "$input"
fi
