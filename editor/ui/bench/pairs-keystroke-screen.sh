#!/usr/bin/env bash
# Rows of scripts/bench for a keystroke as a clerk meets it: editor_keystroke_screen under a
# virtual X server of 1600 x 1000 on the xcb platform, a key handed to the window by the X
# server, timed to the screen showing what changed (an A4 page at the whole-page zoom). The
# rounds' median stands against 1 ms, their 95th percentile against 2 ms.
#
#   pairs-keystroke-screen.sh [FILTER]   only the rows whose title matches FILTER
set -euo pipefail
what="one character typed on a real X server, whole A4 page on a 1600x1000 screen, key to shown screen"
median_title="$what, median vs 1 ms"
p95_title="$what, 95th percentile vs 2 ms"
[[ "$median_title" =~ ${1:-.} || "$p95_title" =~ ${1:-.} ]] || exit 0

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../../scripts/setup.sh"
ZV_PACKAGES=(xvfb xauth)
zv_install_packages >&2

work="$ZV_BENCH_WORK/keystroke-screen"
mkdir -p "$work"
# The program's settings are the run's own.
export ZAVON_WINDIR="$work"
figures=$("$ZV_ROOT/cmake/xvfb-test" -s "-screen 0 1600x1000x24" env QT_QPA_PLATFORM=xcb \
  "$(dirname "$ZV_BENCH_BIN")/bench/editor_keystroke_screen" 300)
median=$(awk '$1 == "median" {print $2}' <<<"$figures")
p95=$(awk '$1 == "p95" {print $2}' <<<"$figures")
[[ "$median_title" =~ ${1:-.} ]] && printf '%s\t%s\t0.001\t1.0\n' "$median_title" "$median"
[[ "$p95_title" =~ ${1:-.} ]] && printf '%s\t%s\t0.002\t1.0\n' "$p95_title" "$p95"
exit 0
