#!/bin/sh
# A command line of the built programs that names a document, through the X server alone
# (xdotool): the command runs as given; a sign-in it asks for is answered as the clerk answers
# it (the user the picker offers, then the password); then, by EXPECT,
#   opens    the program's frame FRAME shows, and in the SETTLE seconds after it neither a
#            warning box nor the paper dialog: a name that reached the program as another
#            name is not found, which the preview says in a box, and the document program
#            asks for a new document's paper. The frame is then closed with Alt+F4.
#   refused  a warning box shows before the frame; answered with Enter, the program ends
#            with 1.
#
# Usage: open-by-name.sh LIMIT_SECONDS SETTLE_SECONDS PASSWORD EXPECT FRAME COMMAND...
# FRAME is an extended regular expression. Every wait ends at LIMIT_SECONDS. The script ends
# with 0 when the program did as EXPECT says; else it names what happened on standard error
# and ends with 1.
set -u
limit=$1 settle=$2 password=$3 expect=$4 frame=$5
shift 5

. "$(dirname "$0")/x-steps.sh"

visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

# Waits until the window $1 no longer shows, so that it is answered once.
gone() {
  waited=0
  while xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$1"; do
    [ "$waited" -lt "$limit" ] || fail "\"$(xdotool getwindowname "$1")\" stays open"
    sleep 1
    waited=$((waited + 1))
  done
}

"$@" &
run=$!
trap 'kill $run 2>/dev/null' EXIT
started=$(date +%s)
framed=
while :; do
  now=$(date +%s)
  [ $((now - started)) -lt "$limit" ] || fail "no frame nor box within $limit s; showing:$(showing)"
  kill -0 "$run" 2>/dev/null || { wait "$run"; fail "the program ended with $?; showing:$(showing)"; }
  if id=$(visible '^選擇使用人員$') && [ -n "$id" ]; then
    xdotool windowfocus --sync "$id" key Return
    gone "$id"
  elif id=$(visible '^密碼輸入$') && [ -n "$id" ]; then
    xdotool windowfocus --sync "$id" type --delay 40 "$password"
    xdotool key Return
    gone "$id"
  elif id=$(visible '^(注意|選擇公文用紙)$') && [ -n "$id" ]; then
    [ "$expect" = refused ] || fail "a box; showing:$(showing)"
    [ -z "$framed" ] || fail "a box after the frame; showing:$(showing)"
    xdotool windowfocus --sync "$id" key Return
    break
  elif id=$(visible "$frame") && [ -n "$id" ]; then
    [ -n "$framed" ] || framed=$now
    if [ $((now - framed)) -ge "$settle" ]; then
      [ "$expect" = opens ] || fail "the frame shows and no box; showing:$(showing)"
      xdotool windowfocus --sync "$id" key alt+F4
      break
    fi
  fi
  sleep 0.5
done
# An opened document's program is given a few seconds to end, then ended (the trap): only the
# opening counts.
ending=$limit
[ "$expect" = opens ] && ending=10
waited=0
while kill -0 "$run" 2>/dev/null; do
  if [ "$waited" -ge "$ending" ]; then
    [ "$expect" = opens ] && exit 0
    fail "the program does not end after the box"
  fi
  sleep 1
  waited=$((waited + 1))
done
trap - EXIT
wait "$run"
status=$?
[ "$expect" = opens ] && exit 0
[ "$status" = 1 ] || fail "the program ended with $status after the box"
exit 0
