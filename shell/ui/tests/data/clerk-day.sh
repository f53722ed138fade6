#!/bin/sh
# A clerk's first day with the built zvqel32, through the X server alone (xdotool, xclip),
# as nobody here wrote it: set up an empty system directory with /I, sign in, Ctrl+N on the
# sample paper, sent on paper, type a character through IBus's Cangjie table, paste what
# xclip holds, copy the field's text back out, print to the file printer through the save
# dialog, F1, exit.
#
# Usage: clerk-day.sh PROGRAM SYSTEM_DIR PAPER_DIR PDF COPIED_FILE PASTED_UTF8 LIMIT_SECONDS
# Every wait ends at LIMIT_SECONDS, the run's own limit, so a slow machine is no failure;
# a step that does not come names itself on standard error and the script ends with 1.
# The X server's screen is 1280x1024 and the frame keeps its first place, so the fields are
# where the clicks below find them.
set -u
program=$1 system=$2 papers=$3 pdf=$4 copied=$5 pasted=$6 limit=$7
password=first-day
frame='^Zavon'

fail() {
  echo "clerk-day: $*" >&2
  exit 1
}

# The window named $1 (an extended regular expression) once it shows. A search is asked
# again until the limit: one gives up when a window closes under it.
window() {
  started=$(date +%s)
  while [ $(($(date +%s) - started)) -lt "$limit" ]; do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$found" ] && echo "$found" && return
    sleep 0.2
  done
}

# Waits for the window $1, gives it the keyboard, then presses the keys that follow.
answer() {
  name=$1
  shift
  id=$(window "$name")
  [ -n "$id" ] || fail "no window \"$name\" within $limit s"
  xdotool windowfocus --sync "$id" || fail "\"$name\" does not take the keyboard"
  for key in "$@"; do
    xdotool key --delay 60 "$key"
  done
}

# Types $2 into the window $1 and confirms it.
type_into() {
  answer "$1"
  xdotool type --delay 40 "$2"
  xdotool key Return
}

# Puts $1 into the field that has the keyboard as a paste: a path typed key by key on a
# loaded machine can lose or gain characters (a file dialog's completer among them), a
# paste arrives whole.
paste() {
  printf '%s' "$1" | xclip -i -selection clipboard
  xdotool key ctrl+v
}

# Waits until the window last answered ($id) has closed; another of its name may follow.
closed() {
  waited=0
  while xdotool search --onlyvisible --name "$name" 2>/dev/null | grep -qx "$id"; do
    [ "$waited" -lt "$limit" ] || fail "\"$name\" stays open"
    sleep 1
    waited=$((waited + 1))
  done
}

# The input method: IBus on a session bus of its own, Latin keys until Chinese is typed.
dbus-run-session -- ibus-daemon --panel=disable --emoji-extension=disable --config=disable &
daemon=$!
trap 'ibus exit >/dev/null 2>&1; wait $daemon' EXIT
waited=0
until ibus engine xkb:us::eng >/dev/null 2>&1; do
  [ "$waited" -lt "$limit" ] || fail "IBus does not start"
  sleep 1
  waited=$((waited + 1))
done
export QT_IM_MODULE=ibus
# Each key through IBus in turn: answered asynchronously on a loaded machine, keys typed
# quicker than any clerk types come back out of order ("samples" arrives as "samlpes").
export IBUS_ENABLE_SYNC_MODE=1

# /I: the administrator's password twice, the agency's data as offered, the folders it
# offers to make, and its last word.
"$program" /I "$system" &
install=$!
type_into '^密碼輸入$' "$password"
closed
type_into '^密碼輸入$' "$password"
answer '^系統資訊設定$' Return
while kill -0 "$install" 2>/dev/null; do
  id=$(xdotool search --onlyvisible --name '^注意$' 2>/dev/null | head -n 1)
  [ -n "$id" ] && xdotool windowfocus --sync "$id" key Return
  sleep 1
done
wait "$install"

# The sign-in; the frame is the only window after it (a warning box would stand beside it).
"$program" &
run=$!
type_into '^密碼輸入$' "$password"
closed
answer "$frame" ctrl+n
answer '^文件種類$' Return
# The paper directory typed in; its second paper is the sample letter's.
answer '^選擇公文用紙$' Tab Tab Tab ctrl+a
xdotool type --delay 20 "$papers"
xdotool key --delay 200 Tab shift+Tab shift+Tab shift+Tab shift+Tab Down Down Return
closed
[ -z "$(xdotool search --onlyvisible --name '^注意$' 2>/dev/null)" ] || fail "a box after the paper"
# How the new letter travels, as offered: on paper.
answer '^傳遞交換設定$' Return
closed

# Into the subject; the Cangjie code of 倉, then xclip's text pasted behind it.
answer "$frame"
xdotool mousemove 230 290 click 1
sleep 1
ibus engine table:cangjie5 || fail "no Cangjie table"
xdotool key --delay 100 o i a r space
ibus engine xkb:us::eng
printf '%s' "$pasted" | xclip -i -selection clipboard
xdotool key ctrl+v
# The field's text marked with the mouse and copied.
xdotool mousemove 138 470 mousedown 1 mousemove 200 470 mousemove 300 470 mouseup 1
xdotool key ctrl+c
sleep 1
timeout "$limit" xclip -o -selection clipboard >"$copied"

# Print: the options as they stand, then the file in the save dialog.
xdotool key ctrl+p
answer '^列印選項$' Return
answer '^列印到檔案$' ctrl+a
paste "$pdf"
xdotool key Return
waited=0
until [ -s "$pdf" ]; do
  [ "$waited" -lt "$limit" ] || fail "nothing printed to $pdf"
  sleep 1
  waited=$((waited + 1))
done

# Help, then leave without saving.
answer "$frame" F1
answer "$frame" alt+F4
answer '^注意$' alt+n
wait "$run"
