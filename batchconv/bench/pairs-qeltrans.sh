#!/usr/bin/env bash
# Rows of scripts/bench for the batch converter: letters of about 100 and 1,000 pages (the
# sample letter with many numbered items, fixed seed) as tagged text, turned by qeltrans into
# a document file and on into an XML exchange file (two runs of the program, as a caller makes
# them), beside LibreOffice headless converting the same text, as UTF-8 plain text, to .odt.
# Both sides are whole processes, start-up included. LibreOffice is installed when missing.
#
#   pairs-qeltrans.sh [FILTER]   only the rows whose title matches FILTER (a regular expression)
set -euo pipefail
title() { echo "qeltrans: $1-page letter, tagged text to document to XML exchange file, vs soffice --convert-to odt"; }
filter=${1:-.}
sizes=()
# The items that make a letter of that many pages.
for pages_items in "100 1330" "1,000 13300"; do
  [[ "$(title "${pages_items% *}")" =~ $filter ]] && sizes+=("$pages_items")
done
[ ${#sizes[@]} -gt 0 ] || exit 0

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

# pair PAGES ITEMS: prints the row of a letter of ITEMS items.
pair() {
  rm -rf "$work"
  mkdir -p "$work/out" "$work/odt"
  python3 "$here/make_long_letter.py" "$samples/letter.txt" "$2" "$work/letter.txt" \
    "$work/letter-utf8.txt"
  cp "$samples/schedule.txt" "$work/"
  big5 "$work/paper.ppf" "用紙目錄：$samples" "檔名型態：英文" "首頁用紙：letter.qrn"
  big5 "$work/to-document.txt" "IN_FORMAT=1" "IN_FILE=letter.txt" "OUT_FORMAT=0" \
    "OUT_FILE=out/letter.qel" "USE_PAPER=$work/paper.ppf"
  big5 "$work/to-exchange.txt" "IN_FORMAT=0" "IN_FILE=out/letter.qel" "OUT_FORMAT=12" \
    "OUT_FILE=out/letter.di" "USE_PAPER=$work/paper.ppf"
  cat >"$work/ours.sh" <<SCRIPT
cd "$work" && "$ZV_BENCH_BIN/qeltrans" /F to-document.txt && "$ZV_BENCH_BIN/qeltrans" /F to-exchange.txt
SCRIPT

  # A profile of its own, so that the peer never reads or writes the user's settings; the
  # warm-up run of bench-pair creates it.
  local row
  row=$(QT_QPA_PLATFORM=offscreen python3 "$ZV_BENCH_PAIR" -n 3 "$(title "$1")" 0.1 -- \
    sh "$work/ours.sh" \
    --vs soffice -env:UserInstallation="file://$work/profile" --headless \
    --infilter="Text (encoded):UTF8,CRLF,,," --convert-to odt --outdir "$work/odt" \
    "$work/letter-utf8.txt")

  # Both sides must have written their output for the figures to mean anything.
  for output in "$work/out/letter.di" "$work/odt/letter-utf8.odt"; do
    [ -s "$output" ] || { echo "pairs-qeltrans.sh: no $output" >&2; exit 1; }
  done
  printf '%s\n' "$row"
}

for pages_items in "${sizes[@]}"; do
  pair "${pages_items% *}" "${pages_items#* }"
done
