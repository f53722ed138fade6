#!/bin/sh
# A clerk's second day with the built zvqel32, through the X server alone (xdotool, xclip):
# set up an empty system directory with /I, sign in, Ctrl+N on the sample paper the
# installation put into the paper folder, type into the subject, save under a title, close
# the document, open it again from the document manager (文案卷管理) on its paper with no
# box in the way, type again, save in place with no file dialog, exit.
#
# Usage: second-day.sh PROGRAM SYSTEM_DIR DOCUMENT FIRST_WORDS MORE_WORDS LIMIT_SECONDS
# DOCUMENT is a file name in the current directory, the user's document folder that the file
# dialog and the manager offer. Every wait ends at LIMIT_SECONDS.
# The X server's screen is 1280x1024 and the frame keeps its first place, so the fields and
# the menu are where the clicks below find them.
set -u
program=$1 system=$2 document=$3 first=$4 more=$5 limit=$6
password=second-day
frame='^Zavon'

. "$(dirname "$0")/x-steps.sh"

# No box of the program's may stand open: a warning says something went wrong.
no_box() {
  sleep 2
  [ -z "$(xdotool search --onlyvisible --name '^注意$' 2>/dev/null)" ] || fail "a box $1"
}

install_system "$program" "$system" "$password"
sign_in "$program" "$password"

# A new letter on the installed sample paper: the first paper offered in the dialog.
answer "$frame" ctrl+n
answer '^文件種類$' Return
answer '^選擇公文用紙$' Down Return
closed
no_box "after the paper"
answer '^傳遞交換設定$' Return
closed

# Into the subject, then saved under a title in the file dialog.
answer "$frame"
xdotool mousemove 230 290 click 1
sleep 1
xdotool type --delay 40 "$first"
answer "$frame" ctrl+s
answer '^另存新檔$'
paste "$document"
xdotool key Return
closed
wait_for "nothing saved to $document" test -s "$document"
no_box "after the save"

# The document closed; the frame stays.
answer "$frame" ctrl+F4
sleep 2

# 檔案 > 檔案管理 > 文案卷管理 from the menu bar, then the first document of the list edited.
xdotool mousemove 20 8 click 1
sleep 1
xdotool key --delay 200 Down Down Down Right Return
answer '^文案卷管理$'
# The list's only entry (its title), 編輯, then 結束.
xdotool mousemove 363 315 click 1
sleep 1
xdotool mousemove 381 532 click 1
sleep 2
answer '^文案卷管理$' Escape
closed
# The document reopens on its paper: no box, no paper dialog.
no_box "on reopening"
[ -z "$(xdotool search --onlyvisible --name '^選擇公文用紙$' 2>/dev/null)" ] || fail "the paper asked again"

# More words in the subject, then Save: in place, no file dialog.
before=$(stat -c %Y.%s "$document")
answer "$frame"
xdotool mousemove 230 290 click 1
sleep 1
xdotool key End
xdotool type --delay 40 "$more"
answer "$frame" ctrl+s
sleep 3
# A file dialog would be a window beside the frame, under the document's title.
others=$(for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
  xdotool getwindowname "$w"
done | grep -v "$frame")
[ -z "$others" ] || fail "Save asks for a new file: $others"
changed() { [ "$(stat -c %Y.%s "$document")" != "$before" ]; }
wait_for "$document not saved again" changed
no_box "after saving again"

# Leave; nothing is left unsaved, so nothing is asked.
answer "$frame" alt+F4
ended "$run"
