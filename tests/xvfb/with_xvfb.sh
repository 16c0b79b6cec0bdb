#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a virtual X server of its own and returns its status. The server picks a free display
# itself (-displayfd), so two servers starting together never share one, and it is stopped and waited for
# before this script ends, so a server that is still going away cannot take the next one's socket with it.
# It never resets: by default a server resets when its last client leaves (setxkbmap, say), and a
# program connecting in that moment is refused, and the layout just set is lost.
# Usage: with_xvfb.sh COMMAND [ARGUMENTS...]
set -uo pipefail
work=$(mktemp -d)
server=
stop() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
display=
for _ in $(seq 300); do
  display=$(head -n1 "$work/display" 2>/dev/null)
  [ -n "$display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$display" ]; then
  echo "with_xvfb.sh: the virtual X server did not start:" >&2
  cat "$work/server.log" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
