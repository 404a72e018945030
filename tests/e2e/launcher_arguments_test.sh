#!/usr/bin/env bash
# The installed launcher changes to the program's folder, so it makes the
# relative paths among its arguments absolute first: only the paths, not the
# options, the values of the options that take one, or anything before "--".
# A stand-in program prints the arguments it was given, one per line.
# Usage: tests/e2e/launcher_arguments_test.sh LAUNCHER_TEMPLATE
set -euo pipefail
template=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/bin" "$work/lib/tesk-mapedit/bin" "$work/maps"
sed 's|@TESK_LIBEXEC_RELATIVE@|../lib/tesk-mapedit/bin|' "$template" >"$work/bin/tesk-mapedit"
printf '#!/bin/sh\nfor a do printf "%%s\\n" "$a"; done\n' >"$work/lib/tesk-mapedit/bin/tesk-mapedit"
chmod +x "$work/bin/tesk-mapedit" "$work/lib/tesk-mapedit/bin/tesk-mapedit"

cd "$work/maps"
got=$("$work/bin/tesk-mapedit" -platform offscreen --autosave-seconds 5 --continuous \
  desert.isotiles /abs/m.doads -- -reverse)
expected="-platform
offscreen
--autosave-seconds
5
--continuous
$work/maps/desert.isotiles
/abs/m.doads
--
$work/maps/-reverse"
if [ "$got" != "$expected" ]; then
  echo "FAIL: the launcher passed" >&2
  printf '%s\n' "$got" >&2
  echo "instead of" >&2
  printf '%s\n' "$expected" >&2
  exit 1
fi
echo "launcher: options and their values unchanged, paths made absolute"
