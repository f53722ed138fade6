# The steps the X-server scripts drive the built programs with (xdotool, xclip): sourced by
# clerk-day.sh and second-day.sh, which set $limit (every wait's end, in seconds) first.
# A step that does not come names itself on standard error and the script ends with 1.

fail() {
  echo "$(basename "$0"): $*" >&2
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

# The names of the windows that show, for a failure's message.
showing() {
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    printf ' "%s"' "$(xdotool getwindowname "$w")"
  done
}

# Waits until the program started in the background as process $1 has ended, and ends with
# its status. One that runs on past the limit (a box nobody expected stands open, and the
# keys meant for another went to it) fails naming the windows that show, rather than
# holding the run up until it is killed without a word.
ended() {
  waited=0
  while kill -0 "$1" 2>/dev/null; do
    [ "$waited" -lt "$limit" ] || fail "the program does not end; showing:$(showing)"
    sleep 1
    waited=$((waited + 1))
  done
  wait "$1"
}

# Waits until the command after $1 succeeds; else fails saying $1.
wait_for() {
  what=$1
  shift
  waited=0
  until "$@"; do
    [ "$waited" -lt "$limit" ] || fail "$what"
    sleep 1
    waited=$((waited + 1))
  done
}

# "$1 /I $2": the administrator's password $3 twice, the agency's data as offered, the
# folders it offers to make, and its last word; fails unless the installation ends with 0.
install_system() {
  "$1" /I "$2" &
  install=$!
  type_into '^密碼輸入$' "$3"
  closed
  type_into '^密碼輸入$' "$3"
  answer '^系統資訊設定$' Return
  waited=0
  while kill -0 "$install" 2>/dev/null; do
    [ "$waited" -lt "$limit" ] || fail "/I does not end; showing:$(showing)"
    id=$(xdotool search --onlyvisible --name '^注意$' 2>/dev/null | head -n 1)
    [ -n "$id" ] && xdotool windowfocus --sync "$id" key Return
    sleep 1
    waited=$((waited + 1))
  done
  wait "$install" || fail "/I ended with $?"
}

# Starts the program $1 and signs in with the password $2; the run's id is left in $run.
sign_in() {
  "$1" &
  run=$!
  type_into '^密碼輸入$' "$2"
  closed
}
