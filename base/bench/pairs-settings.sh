#!/usr/bin/env bash
# Rows of scripts/bench for a settings file of 20,000 keys in one section: a program on our
# settings cache (settings_workload) beside Python's configparser (settings_configparser.py)
# doing the same, as whole processes (start-up included on both sides) on copies of one
# generated file. Our flush replaces the file as every save does (a lock file, a temporary
# file, two disk flushes and a rename: about 25 ms on a slow disk, once per flush); configparser
# writes the file over in place without a flush.
#
#   pairs-settings.sh [FILTER]   only the rows whose title matches FILTER (a regular expression)
set -euo pipefail
filter="${1:-.}"
here=$(cd "$(dirname "$0")" && pwd)
work="$ZV_BENCH_WORK/settings"
keys=20000
mkdir -p "$work"
/usr/bin/python3 "$here/settings_configparser.py" generate "$keys" "$work/ours.ini" "$work/peer.ini"

row() {
  local title=$1 target=$2 command=$3
  [[ "$title" =~ $filter ]] || return 0
  python3 "$ZV_BENCH_PAIR" "$title" "$target" -- \
    env ZAVON_WINDIR="$work" "$ZV_BENCH_BIN/settings_workload" "$command" "$keys" ours.ini \
    --vs /usr/bin/python3 "$here/settings_configparser.py" "$command" "$keys" "$work/peer.ini"
}

row "settings 20k keys: load and read every key (configparser)" 1.0 load
row "settings 20k keys: set every key and flush (configparser)" 2.0 set
