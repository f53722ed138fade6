#!/bin/sh
# Writes the sample headers of this folder: a document, a template and a form that hold only
# the 92-byte header with its title (magic "ZAVON" and a zero, six zero bytes, the title in
# Big5 padded with zeros to 80 bytes). Run it again after changing a title.
set -eu
cd "$(dirname "$0")"

header() {
  file=$1
  title=$(printf '%s' "$2" | iconv -f UTF-8 -t CP950)
  length=$(printf '%s' "$title" | wc -c)
  {
    printf 'ZAVON\000\000\000\000\000\000\000'
    printf '%s' "$title"
    head -c $((80 - length)) /dev/zero
  } > "$file"
}

header sample.qel '一般/公文範例'
header sample.nod '許可申請函範本'
header sample.qrn '公文用紙'
