#!/usr/bin/env bash
# Rows of scripts/bench for the batch converter: letters of about 100 and 1,000 pages (the
# sample letter with many numbered items, fixed seed) as tagged text, turned by qeltrans into
# a document file and on into an XML exchange file (two runs of the program, as a caller makes
# them), beside LibreOffice headless converting the same text, as UTF-8 plain text, to .odt.
# Both sides are whole processes, start-up included. LibreOffice is installed when missing.
# A last row checks that the time grows no faster than the letter: the 10,000-page letter
# beside the 1,000-page one converted ten times.
#
#   pairs-qeltrans.sh [FILTER]   only the rows whose title matches FILTER (a regular expression)
set -euo pipefail
title() { echo "qeltrans: $1-page letter, tagged text to document to XML exchange file, vs soffice --convert-to odt"; }
growth_title="qeltrans: 10,000-page letter to document to XML exchange file, vs 10 times the 1,000-page letter"
filter=${1:-.}
sizes=()
# The items that make a letter of that many pages, and the row's target: at 100 pages the
# start-up of the two programs counts for more.
for size in "100 1330 0.1" "1,000 13300 0.08"; do
  [[ "$(title "${size%% *}")" =~ $filter ]] && sizes+=("$size")
done
growth=false
[[ "$growth_title" =~ $filter ]] && growth=true
[ ${#sizes[@]} -gt 0 ] || $growth || exit 0

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/setup.sh"
ZV_PACKAGES=(libreoffice-writer-nogui)
zv_install_packages >&2

samples="$ZV_ROOT/data/samples"
work="$ZV_BENCH_WORK/qeltrans"

# As scripts/run calls qeltrans: parameter files in Big5, the paper through a paper header
# naming the paper's directory by full path, short relative paths for the rest.
big5() {
  local file=$1
  shift
  printf '%s\r\n' "$@" | iconv -f UTF-8 -t CP950 >"$file"
}

# letter DIR ITEMS: a letter of ITEMS items in DIR, with the requests that convert it and
# DIR/ours.sh, which runs them.
letter() {
  local dir=$1
  rm -rf "$dir"
  mkdir -p "$dir/out" "$dir/odt"
  python3 "$here/make_long_letter.py" "$samples/letter.txt" "$2" "$dir/letter.txt" \
    "$dir/letter-utf8.txt"
  cp "$samples/schedule.txt" "$dir/"
  big5 "$dir/paper.ppf" "用紙目錄：$samples" "檔名型態：英文" "首頁用紙：letter.qrn"
  big5 "$dir/to-document.txt" "IN_FORMAT=1" "IN_FILE=letter.txt" "OUT_FORMAT=0" \
    "OUT_FILE=out/letter.qel" "USE_PAPER=$dir/paper.ppf"
  big5 "$dir/to-exchange.txt" "IN_FORMAT=0" "IN_FILE=out/letter.qel" "OUT_FORMAT=12" \
    "OUT_FILE=out/letter.di" "USE_PAPER=$dir/paper.ppf"
  cat >"$dir/ours.sh" <<SCRIPT
cd "$dir" && "$ZV_BENCH_BIN/qeltrans" /F to-document.txt && "$ZV_BENCH_BIN/qeltrans" /F to-exchange.txt
SCRIPT
}

# Each output named must have been written for the figures to mean anything.
written() {
  for output in "$@"; do
    [ -s "$output" ] || { echo "pairs-qeltrans.sh: no $output" >&2; exit 1; }
  done
}

# pair PAGES ITEMS TARGET: prints the row of a letter of ITEMS items.
pair() {
  letter "$work" "$2"
  # A profile of its own, so that the peer never reads or writes the user's settings; the
  # warm-up run of bench-pair creates it. Five turns: on a loaded machine the peer alone took
  # from 8 to 15 s for the 1,000-page letter, and a median of three followed it.
  local row
  row=$(QT_QPA_PLATFORM=offscreen python3 "$ZV_BENCH_PAIR" -n 5 "$(title "$1")" "$3" -- \
    sh "$work/ours.sh" \
    --vs soffice -env:UserInstallation="file://$work/profile" --headless \
    --infilter="Text (encoded):UTF8,CRLF,,," --convert-to odt --outdir "$work/odt" \
    "$work/letter-utf8.txt")
  written "$work/out/letter.di" "$work/odt/letter-utf8.odt"
  printf '%s\n' "$row"
}

# The growth row: ten times the letter against ten runs of the letter.
grows() {
  letter "$work" 13300
  letter "$work-10k" 133000
  local row
  row=$(QT_QPA_PLATFORM=offscreen python3 "$ZV_BENCH_PAIR" -n 3 "$growth_title" 1.1 -- \
    sh "$work-10k/ours.sh" \
    --vs sh -c 'for run in 1 2 3 4 5 6 7 8 9 10; do sh "$0" || exit 1; done' "$work/ours.sh")
  written "$work/out/letter.di" "$work-10k/out/letter.di"
  rm -rf "$work-10k"
  printf '%s\n' "$row"
}

for size in "${sizes[@]}"; do
  read -r pages items target <<<"$size"
  pair "$pages" "$items" "$target"
done
if $growth; then
  grows
fi
