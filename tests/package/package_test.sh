#!/usr/bin/env bash
# The Debian package is whole, reproducible and relocatable: it is packed
# from the build tree and checked (packaging/make-deb), packed again to the
# same bytes, unpacked into a temporary root with dpkg-deb -x, and the
# unpacked programs run from there, in another working directory: tesk-map
# --version, new and render (its picture must equal the build tree's), the
# thumbnailer's command line, check of each example map, and the editor on
# an X server of its own (Xvfb), given the new map by a path relative to
# that directory, until it has read that map and its first frame shows it.
# Usage: tests/package/package_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build_dir=$2

work=$(mktemp -d)
xvfb_pid=
editor_pid=
cleanup() {
  for pid in $editor_pid $xvfb_pid; do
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

deb=$("$source_dir/packaging/make-deb" "$build_dir" "$work/out" | tee /dev/stderr | tail -n 1)
again=$("$source_dir/packaging/make-deb" "$build_dir" "$work/again" | tail -n 1)
cmp "$deb" "$again" || fail "two packings of one build tree differ"
echo "== packed twice: the same $(sha256sum <"$deb" | cut -c1-16)"
root=$work/root
dpkg-deb -x "$deb" "$root"

echo "== contents"
app_id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$build_dir"/desktop/*.metainfo.xml)
for file in usr/bin/tesk-mapedit usr/bin/tesk-map usr/bin/tesk-map-difftool \
  "usr/share/applications/$app_id.desktop" usr/share/mime/packages/tesk-mapedit.xml \
  "usr/share/metainfo/$app_id.metainfo.xml" "usr/share/thumbnailers/$app_id.thumbnailer" \
  "usr/share/icons/hicolor/256x256/apps/$app_id.png" \
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
  usr/share/icons/hicolor/16x16/mimetypes/application-x-tesk-map.png \
  usr/share/icons/hicolor/scalable/mimetypes/application-x-tesk-map.svg \
  usr/share/man/man1/tesk-mapedit.1.gz usr/share/man/man1/tesk-map.1.gz \
  usr/share/man/man1/tesk-map-difftool.1.gz \
  usr/share/doc/tesk-mapedit/copyright usr/share/doc/tesk-mapedit/changelog.gz; do
  [ -e "$root/$file" ] || fail "the package lacks $file"
done
[ ! -e "$root/usr/lib" ] || fail "the package puts files in /usr/lib: $(ls -R "$root/usr/lib" | head)"
for art in BITMAPS tile sprites_565 examples; do
  diff -r -x '*.stamp' "$build_dir/$art" "$root/usr/share/tesk-mapedit/$art" >/dev/null ||
    fail "the package's $art differs from the build tree's"
done
# The newest entries of the changelog and the metainfo name this version.
version=$(dpkg-deb -f "$deb" Version)
newest=$(zcat "$root/usr/share/doc/tesk-mapedit/changelog.gz" | sed -n 1p)
[[ $newest == "tesk-mapedit ($version) "* ]] || fail "the changelog's newest entry is '$newest'"
newest=$(grep -m 1 "<release " "$root"/usr/share/metainfo/*.metainfo.xml)
[[ $newest == *"version=\"$version\""* ]] || fail "the metainfo's newest release is '$newest'"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[[ $depends == *libqt6widgets6* && $depends == *zlib1g* ]] ||
  fail "the computed dependencies lack the Qt widgets or zlib library"
[ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "the package does not recommend qt6-wayland"

echo "== tesk-map"
mkdir "$work/maps"
cd "$work/maps"
said=$("$root/usr/bin/tesk-map" --version)
[ "$said" = "tesk-map $version" ] || fail "tesk-map --version says '$said'"
"$root/usr/bin/tesk-map" new blank --size 64x48 --altitude 70
for ext in terrain isotiles doads resources players; do
  [ -s "blank.$ext" ] || fail "tesk-map new wrote no blank.$ext"
done
"$root/usr/bin/tesk-map" render blank.isotiles -o packaged.png
"$build_dir/bin/tesk-map" render blank.isotiles -o built.png
cmp packaged.png built.png || fail "the packaged tesk-map draws another picture"
echo "render: $(identify -format '%wx%h' packaged.png), as the build tree's"
# The thumbnailer's command, as a file manager runs it, with the packaged
# tesk-map on the PATH.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/thumbnailers/$app_id.thumbnailer")
command=${exec_line//%s/128}
command=${command//%o/$work/maps/thumbnail.png}
command=${command//%i/$work/maps/blank.isotiles}
PATH="$root/usr/bin:$PATH" sh -c "$command"
[ "$(identify -format '%wx%h' thumbnail.png)" = 128x96 ] ||
  fail "the thumbnailer wrote $(identify -format '%wx%h' thumbnail.png), not 128 x 96 (64 x 48 squares)"
echo "thumbnailer: $command"
for example in two-players four-players eight-players; do
  "$root/usr/bin/tesk-map" check "$root/usr/share/tesk-mapedit/examples/$example.isotiles" >/dev/null ||
    fail "the example map $example is not valid"
done
echo "examples: two-players, four-players, eight-players valid"

echo "== tesk-mapedit"
# Xvfb picks a free display itself and names it on the descriptor given.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

QT_QPA_PLATFORM=xcb "$root/usr/bin/tesk-mapedit" --verbose blank.isotiles 2>"$work/editor.log" &
editor_pid=$!
# The start-up's last marker comes after the artwork, the map and the
# radar; a failed start-up stops at a message box before it.
for _ in $(seq 600); do
  grep -q -- "--Ok Here4--" "$work/editor.log" && break
  kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended during start-up: $(cat "$work/editor.log")"
  sleep 0.1
done
grep -q -- "--Ok Here4--" "$work/editor.log" || fail "the editor's start-up did not finish"
# The readers name each file of the set as they open it, the last one last.
for _ in $(seq 100); do
  grep -qF -- "$work/maps/blank.players" "$work/editor.log" && break
  sleep 0.1
done
grep -qF -- "$work/maps/blank.players" "$work/editor.log" ||
  fail "the editor did not open the map named on its command line: $(cat "$work/editor.log")"
if grep -q "Load Error" "$work/editor.log"; then
  fail "the map of the command line was not read whole: $(cat "$work/editor.log")"
fi
echo "editor: opened blank.isotiles of its command line"
# Until the first frame the view shows one flat colour; the frame shows the
# textured ground of the default map. The window sits at the screen's top
# left (no window manager), the view below the menu bar.
colours=0
for _ in $(seq 60); do
  import -window root "$work/screen.png"
  colours=$(convert "$work/screen.png" -crop 700x500+20+60 +repage -format %k info:)
  [ "$colours" -gt 16 ] && break
  sleep 0.2
done
[ "$colours" -gt 16 ] || fail "no frame of the map on the screen ($colours colours in the view)"
kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended after its first frame"
echo "editor: first frame shown ($colours colours in the view)"
echo "package test passed"
