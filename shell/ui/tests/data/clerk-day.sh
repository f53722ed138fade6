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

. "$(dirname "$0")/x-steps.sh"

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

install_system "$program" "$system" "$password"
sign_in "$program" "$password"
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
wait_for "nothing printed to $pdf" test -s "$pdf"

# Help, then leave without saving.
answer "$frame" F1
answer "$frame" alt+F4
answer '^注意$' alt+n
ended "$run"
