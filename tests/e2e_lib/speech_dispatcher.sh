# The real speech-dispatcher for the end-to-end tests, on a socket and with a
# configuration of the test's own: its only output module is the generic one,
# which writes each message it is given to a file, one line
# "<language> <text>", instead of speaking it (the machine has no sound
# device: the sound goes to a null ALSA device in the test's own HOME).
# shellcheck shell=bash

# start_speech_dispatcher <folder>: starts it in that folder, with
# SPEECHD_ADDRESS exported for the game; the heard lines go to
# <folder>/spoken.txt. Sets speechd_pid; returns non-zero (with the log in
# <folder>/speechd.log) if it does not listen within 20 s.
start_speech_dispatcher() {
  local folder=$1
  mkdir -p "$folder/speechd/modules" "$folder/speechd/log" "$folder/home"
  : >"$folder/spoken.txt"
  cat >"$folder/speechd/speechd.conf" <<CONF
CommunicationMethod "unix_socket"
SocketPath "$folder/speechd.sock"
Timeout 0
LogLevel 3
LogDir "$folder/speechd/log"
DefaultVolume 100
# Not the game's: a game that does not name its language is heard as German.
DefaultLanguage "de"
DefaultPunctuationMode "none"
AudioOutputMethod "alsa"
AddModule "generic" "sd_generic" "generic.conf"
DefaultModule "generic"
CONF
  cat >"$folder/speechd/modules/generic.conf" <<CONF
GenericExecuteSynth "printf '%s %s\\\\n' '\$LANGUAGE' '\$DATA' >>$folder/spoken.txt"
# One line for each message: cut only at a character no sentence of the game
# holds, not at each full stop.
GenericDelimiters "~"
GenericMaxChunkLength 4096
GenericLanguage "en" "en" "utf-8"
GenericLanguage "fr" "fr" "utf-8"
GenericLanguage "de" "de" "utf-8"
AddVoice "en" "MALE1" "kelmo"
CONF
  printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$folder/home/.asoundrc"
  HOME="$folder/home" "${KELMO_SPEECH_DISPATCHER:-speech-dispatcher}" --run-single --config-dir "$folder/speechd" \
    --communication-method unix_socket --socket-path "$folder/speechd.sock" --timeout 0 \
    --log-dir "$folder/speechd/log" --pid-file "$folder/speechd/pid" \
    >"$folder/speechd.log" 2>&1 &
  speechd_pid=$!
  export SPEECHD_ADDRESS="unix_socket:$folder/speechd.sock"
  local _
  for _ in $(seq 1 100); do
    [ -S "$folder/speechd.sock" ] && return 0
    kill -0 "$speechd_pid" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

# stop_speech_dispatcher: ends it, if it runs.
stop_speech_dispatcher() {
  [ -z "${speechd_pid:-}" ] || { kill -TERM "$speechd_pid" 2>/dev/null; wait "$speechd_pid" 2>/dev/null; }
  speechd_pid=""
}
