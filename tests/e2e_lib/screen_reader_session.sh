# Shared by the tests that play with a real screen reader: a desktop of the
# test's own in which Orca runs as a blind player's does, and what it says,
# written to a file instead of sounded. Under a virtual X server: a session
# D-Bus, the accessibility bus on it, a window manager (so that a browser's
# window takes the focus), speech-dispatcher with a configuration whose only
# output module writes each message it would speak as a line of
# $reader_speech, and Orca with settings of its own (its default mode, no
# first-run questions). Everything is started in a scratch folder and
# stopped by end_screen_reader_session; every wait is bounded.
#
#   start_screen_reader_session <folder>   the desktop, speech and Orca
#   start_reader_desktop <folder>          the same without Orca
#   start_orca / stop_orca                 Orca alone, on that desktop
#   wait_for_speech <pattern> <seconds>    until a line since the mark matches
#   mark_speech / speech_since_mark        what was said after a point
#   end_screen_reader_session              stops all that was started
#
# The sourcing script sets $name (for messages) and calls
# end_screen_reader_session at its exit. A program started afterwards finds
# the session through the exported DISPLAY, DBUS_SESSION_BUS_ADDRESS,
# XDG_RUNTIME_DIR, HOME and SPEECHD_ADDRESS.
# shellcheck shell=bash

# shellcheck source=../../scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

readonly ReaderStartTimeout=30 # seconds: Orca's greeting, from its start
readonly OrcaTurnTimeout=150   # seconds: another test's Orca to end
reader_pids=() reader_xvfb_pid="" orca_pid="" reader_dbus_pid="" reader_mark=0

reader_fail() {
  echo "e2e $name: FAIL: $*" >&2
  exit 1
}

# start_reader_desktop <folder>: a virtual X server, a session bus, the accessibility bus, openbox and
# speech-dispatcher, all of their own, their logs in <folder>.
start_reader_desktop() {
  reader_dir=$1
  local tool
  for tool in Xvfb dbus-daemon openbox speech-dispatcher orca xdotool; do
    command -v "$tool" >/dev/null || reader_fail "$tool is not installed"
  done
  [ -x /usr/libexec/at-spi-bus-launcher ] || reader_fail "at-spi-bus-launcher is not installed"

  # A home and runtime folder of the test's own: Orca's and speech-dispatcher's
  # settings, the buses' sockets. The runtime folder's path is short, as
  # socket paths must be.
  export HOME="$reader_dir/home" XDG_CONFIG_HOME="$reader_dir/home/.config"
  export XDG_DATA_HOME="$reader_dir/home/.local/share" XDG_CACHE_HOME="$reader_dir/home/.cache"
  export XDG_RUNTIME_DIR
  XDG_RUNTIME_DIR=$(mktemp -d /tmp/kelmo-sr-XXXXXX) || reader_fail "no runtime folder"
  chmod 700 "$XDG_RUNTIME_DIR"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER

  # A virtual X server the sourcing script started (session.sh's
  # start_display) is used as it is, and left to that script to stop.
  if ! { [ -n "${xvfb_pid:-}" ] && [ -n "${DISPLAY:-}" ] && kill -0 "$xvfb_pid" 2>/dev/null; }; then
    start_virtual_display "$reader_dir" 1280x1024x24 ||
      reader_fail "Xvfb did not start: $(cat "$reader_dir/xvfb.log")"
    reader_xvfb_pid=$xvfb_pid
  fi

  # The session bus; its address and process id come on two pipes.
  dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$reader_dir/dbus.address" 4>"$reader_dir/dbus.pid" 2>"$reader_dir/dbus.log" ||
    reader_fail "the session bus did not start: $(cat "$reader_dir/dbus.log")"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$reader_dir/dbus.address")
  reader_dbus_pid=$(head -n1 "$reader_dir/dbus.pid")
  if [ -z "$DBUS_SESSION_BUS_ADDRESS" ] || [ -z "$reader_dbus_pid" ]; then
    reader_fail "the session bus gave no address"
  fi
  export DBUS_SESSION_BUS_ADDRESS

  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$reader_dir/at-spi.log" 2>&1 &
  reader_pids+=($!)
  wait_for_bus_name org.a11y.Bus 10 || reader_fail "the accessibility bus did not start: $(cat "$reader_dir/at-spi.log")"

  # Openbox's own keys (Alt+Shift+arrows among them, Orca's table keys) are
  # left out: every key goes to the window that has the focus.
  cat >"$reader_dir/openbox.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <keyboard></keyboard>
  <mouse></mouse>
</openbox_config>
EOF
  openbox --sm-disable --config-file "$reader_dir/openbox.xml" >"$reader_dir/openbox.log" 2>&1 &
  reader_pids+=($!)

  start_speech_server
}

# wait_for_bus_name <name> <seconds>: until the session bus has that name.
wait_for_bus_name() {
  local deadline=$((SECONDS + $2))
  until dbus-send --session --dest=org.freedesktop.DBus --type=method_call --print-reply \
    /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null |
    grep -q 'boolean true'; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# start_speech_server: speech-dispatcher on a socket of its own, with one
# output module, sd_generic, which appends each message to $reader_speech
# instead of sounding it. There is no sound device: ALSA is pointed at a
# null device in case anything opens it. A client (Orca, the game) finds
# the server through SPEECHD_ADDRESS; autospawn is off, so none starts
# another one.
start_speech_server() {
  reader_speech="$reader_dir/speech.txt"
  : >"$reader_speech"
  local config="$reader_dir/speech-dispatcher"
  mkdir -p "$config/modules"
  cat >"$HOME/.asoundrc" <<'EOF'
pcm.!default { type null }
ctl.!default { type hw card 0 }
EOF
  # $DATA arrives quoted for the shell's single quotes; each message becomes
  # one line.
  cat >"$config/modules/to-file.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' | tr '\\\\n' ' ' >>'$reader_speech'; echo >>'$reader_speech'"
GenericStripPunctChars ""
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "male1" "file"
DefaultVoice "file"
EOF
  cat >"$config/speechd.conf" <<EOF
LogLevel 3
LogDir "$reader_dir"
DisableAutoSpawn
AudioOutputMethod "alsa"
AddModule "to-file" "sd_generic" "to-file.conf"
DefaultModule "to-file"
DefaultLanguage "en"
EOF
  local socket="$XDG_RUNTIME_DIR/speechd.sock"
  export SPEECHD_ADDRESS="unix_socket:$socket"
  speech-dispatcher -s -t 0 -C "$config" -c unix_socket -S "$socket" \
    >"$reader_dir/speech-dispatcher.log" 2>&1 &
  reader_pids+=($!)
  local deadline=$((SECONDS + 10))
  until [ -S "$socket" ]; do
    [ $SECONDS -lt $deadline ] ||
      reader_fail "speech-dispatcher did not start: $(tail -n5 "$reader_dir/speech-dispatcher.log")"
    sleep 0.1
  done
}

# start_orca: Orca as a player starts it from a terminal, in its default
# mode, speaking through the server above; waits for its greeting.
start_orca() {
  local settings="$XDG_DATA_HOME/orca"
  mkdir -p "$settings"
  # Orca's own settings: speech through speech-dispatcher, and no question
  # at its start (a settings file present means it has been set up).
  cat >"$settings/user-settings.conf" <<'EOF'
{
    "general": {
        "enableSpeech": true,
        "speechServerFactory": "orca.speechdispatcherfactory",
        "firstStart": false,
        "enableTutorialMessages": false,
        "enableBraille": false,
        "enableSound": false,
        "profile": ["Default", "default"],
        "activeProfile": ["Default", "default"],
        "startingProfile": ["Default", "default"]
    },
    "keybindings": {},
    "pronunciations": {},
    "profiles": {
        "default": {
            "profile": ["Default", "default"]
        }
    }
}
EOF
  take_orca_turn
  mark_speech
  # KELMO_ORCA_DEBUG=1 keeps Orca's own account of what it did.
  local debug=()
  [ -n "${KELMO_ORCA_DEBUG:-}" ] && debug=(--debug-file "$reader_dir/orca-debug.txt")
  # Not --replace: that kills every Orca of this user, another test's too.
  # On the session's own buses a second Orca stands beside no other.
  GTK_MODULES=gail:atk-bridge orca -u "$settings" "${debug[@]}" >"$reader_dir/orca.log" 2>&1 &
  orca_pid=$!
  wait_for_speech 'Screen reader on' "$ReaderStartTimeout" ||
    reader_fail "Orca said nothing within ${ReaderStartTimeout}s: $(tail -n5 "$reader_dir/orca.log")"
}

# take_orca_turn: Orca runs once per user (it refuses to start beside
# another, and --replace would kill the other test's): the tests that start
# it take turns through a lock, and wait for any other Orca of this user to
# end, both for at most OrcaTurnTimeout. The lock is let go at the exit.
take_orca_turn() {
  exec {orca_lock}>"/tmp/kelmo-orca-$(id -u).lock" || reader_fail "cannot open Orca's lock"
  flock -w "$OrcaTurnTimeout" "$orca_lock" ||
    reader_fail "another test still had Orca after ${OrcaTurnTimeout}s"
  local deadline=$((SECONDS + OrcaTurnTimeout)) others
  while others=$(pgrep -u "$(id -u)" -x orca) && [ -n "$others" ]; do
    [ $SECONDS -lt $deadline ] ||
      reader_fail "an Orca of this user (pid $(tr '\n' ' ' <<<"$others")) still runs after ${OrcaTurnTimeout}s"
    sleep 0.5
  done
}

stop_orca() {
  [ -n "$orca_pid" ] || return 0
  kill -TERM "$orca_pid" 2>/dev/null
  local deadline=$((SECONDS + 5))
  while kill -0 "$orca_pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
  kill -KILL "$orca_pid" 2>/dev/null
  wait "$orca_pid" 2>/dev/null
  orca_pid=""
  if [ -n "${orca_lock:-}" ]; then
    exec {orca_lock}>&-
    orca_lock=""
  fi
}

start_screen_reader_session() {
  start_reader_desktop "$1"
  start_orca
}

# mark_speech: what was said until now is left behind by wait_for_speech and
# speech_since_mark.
mark_speech() { reader_mark=$(wc -l <"$reader_speech"); }

# speech_since_mark: the lines said since the mark.
speech_since_mark() { tail -n "+$((reader_mark + 1))" "$reader_speech"; }

# wait_for_speech <extended regex> <seconds>: until a line said since the
# mark matches; returns 1 when none does in time.
wait_for_speech() {
  local deadline=$((SECONDS + $2))
  until speech_since_mark | grep -Eq -- "$1"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.2
  done
}

end_screen_reader_session() {
  stop_orca
  local pid
  for pid in "${reader_pids[@]}"; do
    kill -TERM "$pid" 2>/dev/null
  done
  for pid in "${reader_pids[@]}"; do
    wait "$pid" 2>/dev/null
  done
  reader_pids=()
  if [ -n "$reader_dbus_pid" ]; then
    # Forked away from the script, the session bus is not a child to wait for.
    kill -TERM "$reader_dbus_pid" 2>/dev/null
    reader_dbus_pid=""
  fi
  if [ -n "$reader_xvfb_pid" ]; then
    kill -TERM "$reader_xvfb_pid" 2>/dev/null
    wait "$reader_xvfb_pid" 2>/dev/null
    reader_xvfb_pid=""
  fi
  [ -n "${XDG_RUNTIME_DIR:-}" ] && [[ "$XDG_RUNTIME_DIR" = /tmp/kelmo-sr-* ]] && rm -rf "$XDG_RUNTIME_DIR"
}
