#!/usr/bin/env bash
# Whole-process rows of dirqel for scripts/bench (see its comment); $1 filters the rows.
# The tree is generated once under $ZV_BENCH_WORK by make-tree.py, with a fixed seed, and
# both sides list it without renaming, so every run walks the same tree.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

title="dirqel over 10,000 documents in 110 directories vs a Python walk that reads each header"
if grep -qE -- "${1:-.}" <<<"$title"; then
  tree="$ZV_BENCH_WORK/dirqel-tree"
  python3 "$here/make-tree.py" "$tree"
  # Each side walks its current directory, as dirqel does.
  python3 "$ZV_BENCH_PAIR" -n 11 "$title" 1.0 -- env -C "$tree" "$ZV_BENCH_BIN/dirqel" \
    --vs env -C "$tree" python3 "$here/walk-titles.py"
fi
