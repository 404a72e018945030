#!/usr/bin/env bash
# The editor's command line as a user types it in the program's folder:
# Qt takes its own options (-platform offscreen, so no X server is needed),
# the editor its own (--continuous), and the path after "--" is the map to
# open even when it is one of Qt's options (-reverse, which names the set
# -reverse.*, as a name without an extension does); being relative, it is
# taken from the working folder. The editor names each file of the set in
# its debug output as it reads it.
# Usage: tests/e2e/command_line_test.sh PROGRAM_DIR
set -euo pipefail
bin=$1
cd "$bin"

work=$(mktemp -d)
editor_pid=
cleanup() {
  if [ -n "$editor_pid" ]; then
    kill "$editor_pid" 2>/dev/null || true
    wait "$editor_pid" 2>/dev/null || true
  fi
  rm -f -- ./-reverse.*
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

./tesk-map new "$work/set" --size 64x64 --altitude 70 >/dev/null
for ext in terrain isotiles doads resources players; do
  cp -- "$work/set.$ext" "./-reverse.$ext"
done

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ./tesk-mapedit -platform offscreen --continuous \
  -- -reverse 2>"$work/editor.log" &
editor_pid=$!
for _ in $(seq 300); do
  grep -qF -- "$PWD/-reverse.players" "$work/editor.log" && break
  kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended: $(cat "$work/editor.log")"
  sleep 0.1
done
grep -qF -- "$PWD/-reverse.players" "$work/editor.log" ||
  fail "the editor did not open the set -reverse: $(cat "$work/editor.log")"
if grep -q "Load Error" "$work/editor.log"; then
  fail "the set was not read whole: $(cat "$work/editor.log")"
fi
echo "command line: -platform taken by Qt, the set -reverse opened from $PWD"
