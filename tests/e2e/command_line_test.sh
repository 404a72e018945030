#!/usr/bin/env bash
# The editor's command line as a user types it in a map's folder, far from
# the program: Qt takes its own options (-platform offscreen, so no X server
# is needed), the editor its own (--continuous, --verbose), and the path
# after "--" is the map to open even when it is one of Qt's options
# (-reverse, which names the set -reverse.*, as a name without an extension
# does); being relative, it is taken from the working folder. The editor
# finds its artwork from its own location and names each file of the set in
# its debug output (on with --verbose) as it reads it. Without --verbose or
# TESK_DEBUG=1 it writes no debug text; --help, --version and an unknown
# option need no display, and without one the editor ends with one line.
# Usage: tests/e2e/command_line_test.sh PROGRAM_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)

work=$(mktemp -d)
editor_pid=
quiet_pid=
cleanup() {
  for pid in $editor_pid $quiet_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u TESK_DEBUG)
mkdir "$work/maps"
cd "$work/maps"
"$bin/tesk-map" new "$work/set" --size 64x64 --altitude 70 >/dev/null
for ext in terrain isotiles doads resources players; do
  cp -- "$work/set.$ext" "./-reverse.$ext"
done

# Each: the command line, the exit status, the stream (out or err) that
# holds the text, and the text.
check_stop() {
  local expected_status=$1 stream=$2 text=$3
  shift 3
  local status=0
  "${no_display[@]}" "$bin/tesk-mapedit" "$@" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq "$expected_status" ] || fail "tesk-mapedit $* ended with $status: $(cat "$work/err")"
  grep -qF -- "$text" "$work/$stream" || fail "tesk-mapedit $* did not write '$text' on std$stream"
}
check_stop 0 out "Usage: tesk-mapedit" --help
check_stop 0 out "tesk-mapedit $(grep -m1 -o '[0-9.]*' <("$bin/tesk-map" --version))" --version
check_stop 64 err "bogus" --bogus map.isotiles
check_stop 1 err "tesk-mapedit: cannot open a window:" -- -reverse
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "without a display the editor wrote: $(cat "$work/err")"

# A second editor without --verbose opens the same set beside it, and says
# nothing of it.
"${no_display[@]}" "$bin/tesk-mapedit" -platform offscreen -- -reverse 2>"$work/quiet.log" &
quiet_pid=$!
"${no_display[@]}" "$bin/tesk-mapedit" -platform offscreen --continuous --verbose \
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
sleep 1
kill -0 "$quiet_pid" 2>/dev/null || fail "the editor without --verbose ended: $(cat "$work/quiet.log")"
if grep -q "Value:\|BITMAPS\|-reverse\.\|Ok Here" "$work/quiet.log"; then
  fail "the editor wrote debug texts without being asked: $(head -c 300 "$work/quiet.log")"
fi
echo "command line: -platform taken by Qt, the set -reverse opened from $PWD"
echo "command line: --help, --version, an unknown option and no display each end at once"
