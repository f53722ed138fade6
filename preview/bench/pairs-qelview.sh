#!/usr/bin/env bash
# A row of scripts/bench for the preview program: a letter of about 200 pages (the sample
# letter with many numbered items, fixed seed), made a document by qeltrans and an .odt by
# LibreOffice beforehand; qelview loads the document with its papers, draws its first page
# once and closes (a request with EXECUTE=5, offscreen), beside LibreOffice headless converting
# the .odt to a PNG of its first page. Both sides are whole processes, start-up included.
# pdftoppm's time for the first page of the same letter as PDF goes to standard error, for
# information only.
# LibreOffice is installed when missing.
#
#   pairs-qelview.sh [FILTER]   only the rows whose title matches FILTER (a regular expression)
set -euo pipefail
title="qelview: 200-page letter, document loaded with its papers, page 1 drawn and closed, vs soffice --convert-to png"
[[ "$title" =~ ${1:-.} ]] || exit 0

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/setup.sh"
# Writer writes PNG through the drawing module's graphic filters.
ZV_PACKAGES=(libreoffice-writer-nogui libreoffice-draw-nogui poppler-utils)
zv_install_packages >&2

work="$ZV_BENCH_WORK/qelview"
items=2660  # about 200 pages on the sample paper
source "$here/../../batchconv/bench/long-letter.sh"

rm -rf "$work"
mkdir -p "$work/png"
make_long_letter "$work" "$items"
big5 "$work/view.txt" "IN_FILE=$work/out/letter.qel" "EXECUTE=5" "USE_PAPER=$work/paper.ppf"

# A profile of its own, so that the peer never reads or writes the user's settings.
soffice_run() {
  soffice -env:UserInstallation="file://$work/profile" --headless "$@" >/dev/null
}
soffice_run --infilter="Text (encoded):UTF8,CRLF,,," --convert-to odt --outdir "$work" \
  "$work/letter-utf8.txt"
soffice_run --convert-to pdf --outdir "$work" "$work/letter-utf8.odt"
for output in "$work/out/letter.qel" "$work/letter-utf8.odt" "$work/letter-utf8.pdf"; do
  [ -s "$output" ] || { echo "pairs-qelview.sh: no $output" >&2; exit 1; }
done

export QT_QPA_PLATFORM=offscreen
row=$(python3 "$ZV_BENCH_PAIR" -n 3 "$title" 0.5 -- \
  "$ZV_BENCH_BIN/qelview" /F "$work/view.txt" \
  --vs soffice -env:UserInstallation="file://$work/profile" --headless --convert-to png \
  --outdir "$work/png" "$work/letter-utf8.odt")
[ -s "$work/png/letter-utf8.png" ] || { echo "pairs-qelview.sh: no PNG from soffice" >&2; exit 1; }

seconds=$(python3 -c 'import subprocess, sys, time
start = time.perf_counter()
subprocess.run(sys.argv[1:], check=True)
print(f"{time.perf_counter() - start:.3f}")' pdftoppm -f 1 -l 1 -png "$work/letter-utf8.pdf" \
  "$work/png/pdftoppm")
echo "for information: pdftoppm, page 1 of the same letter as PDF: $seconds s" >&2
printf '%s\n' "$row"
