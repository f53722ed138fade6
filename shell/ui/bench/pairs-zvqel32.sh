#!/usr/bin/env bash
# Rows of scripts/bench for the document program as a whole process: an outside caller's
# request ("/F", EXECUTE=5) that signs a clerk in (a password hashed at the shipped costs),
# opens a letter of about 200 pages (the sample letter with many numbered items, fixed seed,
# made a document by qeltrans beforehand) and closes, under a virtual X server of 1600 x 1000.
# One row stands beside the reference argon2 program hashing the same password at the same
# costs (argon2id, three passes over 64 MiB, one lane): the part of the clerk's wait that no
# program can spare; the other beside LibreOffice headless writing the same letter's
# first page as PDF. Both sides are whole processes, start-up included. LibreOffice and argon2
# are installed when missing.
#
#   pairs-zvqel32.sh [FILTER]   only the rows whose title matches FILTER (a regular expression)
set -euo pipefail
what="zvqel32 /F: clerk signed in, 200-page letter opened and closed"
hash_title="$what, vs argon2 hashing its password alone at the same costs"
peer_title="$what, vs soffice --convert-to pdf of its first page"
[[ "$hash_title" =~ ${1:-.} || "$peer_title" =~ ${1:-.} ]] || exit 0

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../scripts/setup.sh"
ZV_PACKAGES=(libreoffice-writer-nogui poppler-utils xvfb xauth argon2)
zv_install_packages >&2

work="$ZV_BENCH_WORK/zvqel32"
items=2660  # about 200 pages on the sample paper
source "$here/../../../batchconv/bench/long-letter.sh"

rm -rf "$work"
mkdir -p "$work/pdf" "$work/win" "$work/sys/dic"
# The program's settings and the desktop it registers its file types with are the run's own.
export ZAVON_WINDIR="$work/win" XDG_DATA_HOME="$work/desktop"
"$ZV_BENCH_BIN/sign_in_system" "$work/sys" "$(printf '秘書室' | iconv -f UTF-8 -t CP950)" A01 \
  "$(printf '王小明' | iconv -f UTF-8 -t CP950)" clerk-pw
cp "$ZV_BENCH_BIN/dic/公文基本詞庫.dic" "$work/sys/dic/"
make_long_letter "$work" "$items"
big5 "$work/open.txt" "USER_UNIT=秘書室" "USER_NAME=王小明" "USER_ID=A01" "PASSWORD=clerk-pw" \
  "IN_FILE=$work/out/letter.qel" "OUT_FILE=$work/out/letter.qel" "IN_FORMAT=0" "OUT_FORMAT=0" \
  "EXECUTE=5" "USE_PAPER=$work/paper.ppf"

# A profile of its own, so that the peer never reads or writes the user's settings.
soffice_run() {
  soffice -env:UserInstallation="file://$work/profile" --headless "$@" >/dev/null
}
soffice_run --infilter="Text (encoded):UTF8,CRLF,,," --convert-to odt --outdir "$work" \
  "$work/letter-utf8.txt"
first_page='pdf:writer_pdf_Export:{"PageRange":{"type":"string","value":"1"}}'

# The caller's run ends with 1 once its window has closed, as a refusal does; a refusal or a
# failed sign-in would wait for its box to be answered, which the time limit ends.
# Both sides under one virtual X server, so that its start is in neither. Nine pairs: the
# median of a half-second process moves by tens of milliseconds with five.
export QT_QPA_PLATFORM=xcb
ours=(sh -c 'timeout 60 "$0" /F "$1"; [ $? = 1 ]' "$ZV_BENCH_BIN/zvqel32" "$work/open.txt")
pair() {
  "$ZV_ROOT/cmake/xvfb-test" -s "-screen 0 1600x1000x24" python3 "$ZV_BENCH_PAIR" -n 9 "$@"
}
# The hash is a good part of the clerk's wait and grows with the machine's load as the whole
# run does, so the row stands against it measured in turns rather than against a fixed time.
# The password reaches argon2 through a pipe, as the caller's file brings it to ours; the salt
# is as long as a user record's, and the costs are the shipped ones (platform/PasswordCost.cpp).
if [[ "$hash_title" =~ ${1:-.} ]]; then
  pair "$hash_title" 1.75 -- "${ours[@]}" \
    --vs sh -c 'printf %s clerk-pw | argon2 "$0" -id -t 3 -m 16 -p 1 -l 64 -r' 0123456789abcdef
fi
if [[ "$peer_title" =~ ${1:-.} ]]; then
  pair "$peer_title" 0.5 -- "${ours[@]}" \
    --vs soffice -env:UserInstallation="file://$work/profile" --headless \
    --convert-to "$first_page" --outdir "$work/pdf" "$work/letter-utf8.odt"
  pages=$(pdfinfo "$work/pdf/letter-utf8.pdf" | awk '/^Pages:/ {print $2}')
  [ "$pages" = 1 ] || { echo "pairs-zvqel32.sh: soffice wrote $pages pages, not 1" >&2; exit 1; }
fi
exit 0
