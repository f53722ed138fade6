#!/bin/sh
# Names typed into the built zvqel32's file dialogs, through the X server alone (xdotool,
# xclip): set up an empty system directory with /I and sign in; 開啟舊檔 on an
# existing file whose name Big5 cannot write, refused in a box, after which the open dialog
# comes back and is cancelled; then a new letter on the sample paper, 另存新檔 under such a
# name, refused the same way, and saved under a Chinese name with blanks in the save dialog
# that comes back; exit. (The desktop's boxes give no way to copy their text out here: the
# refusal's wording is checked offscreen, base/ui's PlatformFileDialogNames.)
#
# Usage: dialog-names.sh PROGRAM SYSTEM_DIR OPEN_NAME SAVE_NAME SAVED_NAME LIMIT_SECONDS
# The names are files of the current directory, the user's document folder that the dialogs
# offer. Every wait ends at LIMIT_SECONDS.
# The X server's screen is 1280x1024 and the frame keeps its first place, so the subject is
# where the click below finds it.
set -u
program=$1 system=$2 open_name=$3 save_name=$4 saved_name=$5 limit=$6
password=dialog-names
frame='^Zavon'

. "$(dirname "$0")/x-steps.sh"

# The first window that shows besides the frame and the boxes, under whatever caption the
# desktop gives it; its id is left in $id and its name in $name, as answer leaves them.
dialog_window() {
  started=$(date +%s)
  while [ $(($(date +%s) - started)) -lt "$limit" ]; do
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
      title=$(xdotool getwindowname "$w" 2>/dev/null)
      if ! printf '%s' "$title" | grep -Eq "$frame|^注意$|^文件種類$"; then
        id=$w name="^$title\$"
        xdotool windowfocus --sync "$id" || fail "\"$title\" does not take the keyboard"
        return
      fi
    done
    sleep 0.2
  done
  fail "no $1 within $limit s"
}

# The refusal's box, answered; no dialog of the desktop's shows under it.
refused() {
  answer '^注意$'
  box=$id
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [ "$w" = "$box" ] && continue
    title=$(xdotool getwindowname "$w" 2>/dev/null)
    printf '%s' "$title" | grep -Eq "$frame" || fail "\"$title\" shows under the refusal"
  done
  xdotool key Return
  closed
}

install_system "$program" "$system" "$password"
sign_in "$program" "$password"

# 開啟舊檔 from the 檔案 menu: the kind of document, then the desktop's open dialog under its
# own caption.
answer "$frame"
xdotool mousemove 20 8 click 1
sleep 1
xdotool key --delay 200 Down Down Return
answer '^文件種類$' Return
closed
dialog_window "open dialog"
paste "$open_name"
xdotool key Return
refused
# The open dialog comes back for another choice; the clerk cancels it.
dialog_window "open dialog again"
xdotool key Escape
closed

# A new letter on the installed sample paper, with a subject.
answer "$frame" ctrl+n
answer '^文件種類$' Return
answer '^選擇公文用紙$' Down Return
closed
answer '^傳遞交換設定$' Return
closed
answer "$frame"
xdotool mousemove 230 290 click 1
sleep 1
xdotool type --delay 40 "names"

# 另存新檔: the name refused, the dialog back, another name taken.
answer "$frame" ctrl+s
answer '^另存新檔$'
paste "$save_name"
xdotool key Return
refused
answer '^另存新檔$'
paste "$saved_name"
xdotool key Return
closed
wait_for "nothing saved to $saved_name" test -s "$saved_name"

# Leave; nothing is left unsaved, so nothing is asked.
answer "$frame" alt+F4
ended "$run"
