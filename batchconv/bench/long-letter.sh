# Sourced by the pairs scripts that open a long letter: the sample letter with many numbered
# items (fixed seed) as tagged text and as UTF-8 plain text, made a document by qeltrans as an
# outside system calls the programs (parameter files in Big5, the paper through a paper
# header naming the paper's directory by full path). Needs ZV_ROOT and ZV_BENCH_BIN.

# Writes the lines after $1 into the file $1 in Big5, each ending in CR LF.
big5() {
  local file=$1
  shift
  printf '%s\r\n' "$@" | iconv -f UTF-8 -t CP950 >"$file"
}

# In the directory $1: letter.txt and letter-utf8.txt of $2 items, paper.ppf (the sample
# paper) and out/letter.qel.
make_long_letter() {
  local work=$1 items=$2 samples="$ZV_ROOT/data/samples"
  mkdir -p "$work/out"
  python3 "$ZV_ROOT/batchconv/bench/make_long_letter.py" "$samples/letter.txt" "$items" \
    "$work/letter.txt" "$work/letter-utf8.txt"
  cp "$samples/schedule.txt" "$work/"
  big5 "$work/paper.ppf" "用紙目錄：$samples" "檔名型態：英文" "首頁用紙：letter.qrn"
  big5 "$work/to-document.txt" "IN_FORMAT=1" "IN_FILE=letter.txt" "OUT_FORMAT=0" \
    "OUT_FILE=out/letter.qel" "USE_PAPER=$work/paper.ppf"
  (cd "$work" && QT_QPA_PLATFORM=offscreen "$ZV_BENCH_BIN/qeltrans" /F to-document.txt)
}
