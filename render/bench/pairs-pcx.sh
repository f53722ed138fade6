#!/usr/bin/env bash
# Our PC Paintbrush reader as a whole process beside ImageMagick's reading the same file:
# render_bench --read (a disk File, the reader, the image freed at exit) against
# `convert FILE null:`. The input is render_bench's own, written under $ZV_BENCH_WORK.
set -euo pipefail
filter="${1:-.}"
title="PCX 4000x3000 3 planes vs ImageMagick convert, whole process"
grep -qE -- "$filter" <<<"$title" || exit 0
bench="$ZV_BENCH_BIN/../bench/render_bench"
"$bench" --make-inputs "$ZV_BENCH_WORK" >/dev/null
pcx="$ZV_BENCH_WORK/render-bench.pcx"
python3 "$ZV_BENCH_PAIR" "$title" 1.0 -- "$bench" --read pcx "$pcx" --vs convert "$pcx" null:
