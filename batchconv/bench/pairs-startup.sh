#!/usr/bin/env bash
# Row of scripts/bench for start-up: qeltrans on an empty request (no arguments: it starts,
# refuses and prints its usage) beside bare_qt, a program that only starts Qt's graphical
# application. Both run through the same shell line, as qeltrans ends with the refusal's
# status.
#
#   pairs-startup.sh [FILTER]   only the row whose title matches FILTER (a regular expression)
set -euo pipefail
title="qeltrans start-up on an empty request vs a bare QGuiApplication"
[[ "$title" =~ ${1:-.} ]] || exit 0

work="$ZV_BENCH_WORK/startup"
mkdir -p "$work"
cd "$work"
export QT_QPA_PLATFORM=offscreen
python3 "$ZV_BENCH_PAIR" -n 21 "$title" 1.3 -- sh -c '"$0" || true' "$ZV_BENCH_BIN/qeltrans" \
  --vs sh -c '"$0" || true' "$ZV_BENCH_BIN/bare_qt"
