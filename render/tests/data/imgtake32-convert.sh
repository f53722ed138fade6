#!/bin/sh
# A stand-in for the image-conversion program in tests: converts $1 into $2 with ImageMagick
# (the format from the target's extension; BMP targets in the 40-byte-header form) and
# answers through the per-user clipboard store, as the real program answers through the
# clipboard format "ImgTake Return": "ok", or its own message.
store="${XDG_RUNTIME_DIR}/zavon/clipboard"
format="f-$(printf 'imgtake return' | od -An -tx1 | tr -d ' \n')"
answer() {
  printf '%s\0' "$1" > "$store/tmp-answer-$$" && mv "$store/tmp-answer-$$" "$store/$format"
}
[ $# -eq 2 ] || { answer "expected two arguments, got $#"; exit 1; }
# ImageMagick writes a format it cannot encode in another one, without a word: refuse it.
format_name=$(printf '%s' "${2##*.}" | tr 'a-z' 'A-Z')
/usr/bin/convert -list format |
  awk -v f="$format_name" '($1 == f || $1 == f "*") && $3 ~ /w/ { found = 1 } END { exit !found }' ||
  { answer "cannot write $format_name"; exit 1; }
case "$2" in
  *.bmp) out="BMP3:$2" ;;
  *) out="$2" ;;
esac
if /usr/bin/convert "$1" "$out" 2>/dev/null; then
  answer ok
else
  answer "cannot convert"
fi
