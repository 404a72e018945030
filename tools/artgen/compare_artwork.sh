#!/usr/bin/env bash
# Puts the artwork of two asset trees side by side, as the editor draws it:
# the cases where the tiles of different stamps meet and the sample map
# (the views the test EditorArtTest draws), each cropped to where it
# matters, and details of the sample map enlarged; "before" on the left,
# "after" on the right.
#   tools/artgen/compare_artwork.sh BUILD BEFORE_ROOT OUT.png
# BUILD is a build folder: its bin/tests_artgen draws the views and its
# BITMAPS/, tile/ and sprites_565/ are the "after" artwork. BEFORE_ROOT holds
# the other artwork in the same layout (a build folder of another commit).
# Needs ImageMagick.
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 BUILD BEFORE_ROOT OUT.png" >&2
  exit 64
fi
build=$(cd "$1" && pwd)
before=$(cd "$2" && pwd)
out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The views of one asset tree, drawn by the tests in a bin/ beside it.
draw_views() {
  local root=$1 side=$2
  mkdir -p "$work/$side/bin"
  for folder in BITMAPS tile sprites_565; do ln -s "$root/$folder" "$work/$side/$folder"; done
  (cd "$work/$side/bin" && QT_QPA_PLATFORM=offscreen "$build/bin/tests_artgen" \
    --gtest_filter='EditorArtTest.*Seamless*' >"$work/$side/log" 2>&1) ||
    echo "$0: the $side views drew with failing checks (see the test output)" >&2
}
draw_views "$before" before
draw_views "$build" after

# Each case: its view, the crop (WxH+X+Y) and its caption.
cases=(
  "artwork_cases/straight_edge.png|560x300+150+140|A straight east-west plateau edge"
  "artwork_cases/hills_apart.png|560x380+240+50|Hills three cells apart"
  "artwork_cases/level_on_level.png|560x400+120+80|A higher level near a lower level's edge"
  "artwork_cases/brown_pit.png|640x460+0+60|Brown on brown: hills and pits"
  "artwork_cases/yellow_pit.png|640x230+0+60|Yellow on yellow: a hill and a pit"
  "artwork_sample_map.png|640x500+160+40|A mixed map: ramps, trees, resources, the start marker"
)
caption() {
  convert -size "$1"x26 xc:'#26262e' -font DejaVu-Sans -pointsize 15 -fill '#e8e8e8' \
    -gravity west -annotate +8+0 "$2" "$3"
}
rows=()
for i in "${!cases[@]}"; do
  IFS='|' read -r view crop text <<<"${cases[$i]}"
  width=${crop%%x*}
  for side in before after; do
    convert "$work/$side/$view" -crop "$crop" +repage "$work/$i-$side.png"
    caption "$width" "$side: $text" "$work/$i-$side-caption.png"
    convert "$work/$i-$side-caption.png" "$work/$i-$side.png" -append "$work/$i-$side-captioned.png"
  done
  convert "$work/$i-before-captioned.png" -size 8x1 xc:'#26262e' "$work/$i-after-captioned.png" \
    -background '#26262e' -gravity north +append "$work/row-$i.png"
  rows+=("$work/row-$i.png")
done
# Details of the sample map at twice the size: the start marker's ring, a
# ramp's upper end, a tree's shadow.
details=("100x100+548+190" "100x100+440+95" "100x100+330+262")
for side in before after; do
  parts=()
  for j in "${!details[@]}"; do
    convert "$work/$side/artwork_sample_map.png" -crop "${details[$j]}" +repage -scale 200% \
      "$work/detail-$side-$j.png"
    parts+=("$work/detail-$side-$j.png")
    [ "$j" -lt $((${#details[@]} - 1)) ] && parts+=(-size 8x1 xc:'#26262e')
  done
  convert "${parts[@]}" -background '#26262e' +append "$work/detail-$side.png"
  width=$(identify -format %w "$work/detail-$side.png")
  caption "$width" "$side: the marker's ring, a ramp's upper end, a tree's shadow (2x)" \
    "$work/detail-$side-caption.png"
  convert "$work/detail-$side-caption.png" "$work/detail-$side.png" -append \
    "$work/detail-$side-captioned.png"
done
convert "$work/detail-before-captioned.png" -size 8x1 xc:'#26262e' \
  "$work/detail-after-captioned.png" -background '#26262e' -gravity north +append "$work/row-details.png"
rows+=("$work/row-details.png")
convert "${rows[@]}" -background '#26262e' -gravity north -splice 0x8 -append -depth 8 -strip "$out"
