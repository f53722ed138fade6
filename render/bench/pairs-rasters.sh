#!/usr/bin/env bash
# Page rasters as a whole process: the 50 generated text pages drawn as 300-dpi grey rasters
# and read back (render_bench --text-rasters) beside poppler's pdftoppm rendering the same
# pages, as printed into our own PDF, at 300 dpi in grey. pdftoppm writes its pages into
# memory-backed storage where there is one, so that the disk costs neither side.
set -euo pipefail
filter="${1:-.}"
title="50 text pages as 300-dpi grey rasters vs pdftoppm -r 300 -gray of our PDF, whole process"
grep -qE -- "$filter" <<<"$title" || exit 0
bench="$ZV_BENCH_BIN/../bench/render_bench"
export QT_QPA_PLATFORM=offscreen
pdf="$ZV_BENCH_WORK/text-pages.pdf"
"$bench" --text-pdf "$pdf" >/dev/null 2>&1
pages=$(mktemp -d -p "$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "$ZV_BENCH_WORK")")
trap 'rm -rf "$pages"' EXIT
python3 "$ZV_BENCH_PAIR" -n 3 "$title" 1.2 -- "$bench" --text-rasters \
  --vs pdftoppm -r 300 -gray "$pdf" "$pages/page"
# Both sides must have made every page for the figures to mean anything.
count=$(find "$pages" -name 'page-*.pgm' | wc -l)
[ "$count" -eq 50 ] || { echo "pairs-rasters.sh: pdftoppm made $count pages" >&2; exit 1; }
