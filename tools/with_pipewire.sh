#!/bin/sh
# Runs a command that starts its own private PulseAudio server ("pulseaudio -F FILE ..." with a
# null sink and a unix socket in FILE) against PipeWire instead, the sound server of a Debian 12
# desktop: pipewire, wireplumber and pipewire-pulse, with the same null sink and socket.
#   tools/with_pipewire.sh COMMAND [ARGS...]
# Inside, "pulseaudio" on PATH is this script, which starts the three on a session bus of their
# own and ends them by their PIDs when it is told to stop.
set -eu

if [ "${VELU_PIPEWIRE_SHIM:-}" != 1 ]; then
  shim=$(mktemp -d)
  trap 'rm -rf "$shim"' EXIT
  ln -s "$(readlink -f "$0")" "$shim/pulseaudio"
  VELU_PIPEWIRE_SHIM=1 PATH="$shim:$PATH" "$@"
  exit $?
fi

conf=
while [ $# -gt 0 ]; do
  case $1 in
  -F) conf=$2; shift ;;
  esac
  shift
done
[ -n "$conf" ] || { echo "pulseaudio shim: no -F FILE" >&2; exit 2; }

socket=$(sed -n 's/.*module-native-protocol-unix.*socket=\([^ ]*\).*/\1/p' "$conf")
sink=$(sed -n 's/.*module-null-sink.*sink_name=\([^ ]*\).*/\1/p' "$conf")
rate=$(sed -n 's/.*module-null-sink.*rate=\([0-9]*\).*/\1/p' "$conf")
[ -n "$socket" ] && [ -n "$sink" ] || { echo "pulseaudio shim: no socket or sink in $conf" >&2; exit 2; }

mkdir -p "$HOME/.config/pipewire/pipewire.conf.d"
cat >"$HOME/.config/pipewire/pipewire.conf.d/null-sink.conf" <<EOF
context.objects = [
  { factory = adapter
    args = { factory.name = support.null-audio-sink node.name = "$sink"
             node.description = "$sink" media.class = "Audio/Sink" audio.position = [ MONO ]
             audio.rate = ${rate:-44100} monitor.channel-volumes = true object.linger = true } }
]
EOF

pids=
stop() {
  for p in $pids; do kill "$p" 2>/dev/null || true; done
  wait
  exit 0
}
trap stop TERM INT

# wireplumber ends without a session bus: the session gets its own.
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 --nopidfile)
DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | head -1)
export DBUS_SESSION_BUS_ADDRESS
pids="$(echo "$bus" | tail -1)"

pipewire & pids="$! $pids"
sleep 0.5
wireplumber & pids="$! $pids"
# pipewire-pulse listens at $PULSE_RUNTIME_PATH/native.
PULSE_RUNTIME_PATH=$(dirname "$socket") pipewire-pulse & pids="$! $pids"
i=0
while [ ! -S "$socket" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
sleep 0.5
PULSE_SERVER="unix:$socket" pactl set-default-sink "$sink" || true
while :; do sleep 1; done
