#!/usr/bin/env bash
# The converter's peak memory as a whole process (GNU time's maximum resident size) when it
# refuses a picture whose few bytes claim 16384 x 16384 pixels: a 624-byte PICT, a direct pixel
# map without its rows, beside a 54-byte BMP of its two headers that claims as much, which
# render's reader refuses before it allocates. The median of 5 runs of each, taken in turn.
set -euo pipefail
filter="${1:-.}"
title="imgtake32 peak memory refusing a 624-byte PICT of 16384 x 16384 vs a 54-byte BMP as large"
grep -qE -- "$filter" <<<"$title" || exit 0
program="$ZV_BENCH_BIN/imgtake32"
pict="$ZV_BENCH_WORK/no-rows.pct"
bmp="$ZV_BENCH_WORK/headers-only.bmp"
python3 - "$pict" <<'PICT'
import struct, sys
side = struct.pack(">4H", 0, 0, 16384, 16384)
picture = bytes(512) + bytes(2) + side + bytes.fromhex("001102ff0c00") + bytes(24)
picture += bytes.fromhex("001e009a000000ff") + struct.pack(">H", 0x8000 | 16383) + side
picture += struct.pack(">HHIIIHHHHIII", 0, 4, 0, 0x480000, 0x480000, 16, 32, 3, 8, 0, 0, 0)
picture += side + side + bytes(2)
open(sys.argv[1], "wb").write(picture)
PICT
printf 'BM6\0\0\0\0\0\0\0006\0\0\0(\0\0\0\0@\0\0\0@\0\0\001\0\030\0' >"$bmp"
head -c 24 /dev/zero >>"$bmp"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$ZV_BENCH_WORK/runtime"
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"

# The peak in bytes of one refusal; a conversion that succeeds is no refusal.
peak() {
  local kib
  if kib=$(/usr/bin/time -f %M "$program" "$1" "$ZV_BENCH_WORK/refused.png" 2>&1 >/dev/null); then
    echo "pairs-memory.sh: $1 was not refused" >&2
    exit 1
  fi
  echo $((${kib##*$'\n'} * 1024))
}

ours=() peer=()
for _ in 1 2 3 4 5; do
  ours+=("$(peak "$pict")")
  peer+=("$(peak "$bmp")")
done
median() { printf '%s\n' "$@" | sort -n | sed -n 3p; }
printf '%s\t%s\t%s\t2\tbytes\n' "$title" "$(median "${ours[@]}")" "$(median "${peer[@]}")"
