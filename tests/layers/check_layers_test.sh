#!/usr/bin/env bash
# scripts/check-layers passes on a small tree laid out like the project and
# fails, naming the file, on each breach planted into a copy of it.
# Usage: tests/layers/check_layers_test.sh CHECK_LAYERS_SCRIPT
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A clean tree: every include points down or beside itself.
make_tree() {
  local tree=$1
  mkdir -p "$tree"/{platform/qt,core,objects,render,terrain/shapes,document,analysis,history,region,app/view,tools/mapcli}
  printf '#pragma once\n' >"$tree/platform/files.h"
  printf '#include "platform/files.h"\n#include <QString>\n' >"$tree/platform/qt/dialogs.cpp"
  printf '#pragma once\n#include "platform/files.h"\nstruct MapData {};\n' >"$tree/core/map_data.h"
  printf '#include "core/map_data.h"\n// Grids and Map are named in comments only.\n' >"$tree/objects/doads.cpp"
  printf '#pragma once\n#include "core/map_data.h"\n' >"$tree/terrain/brush.h"
  printf '#include "terrain/brush.h"\nconst char* text = "Map";\nint f(MapData& map);\n' \
    >"$tree/terrain/shapes/disc.cc"
  printf '#include "terrain/brush.h"\n' >"$tree/document/open_save.cpp"
  printf '#include "document/open_save.h"\n' >"$tree/region/region.cpp"
  printf '#pragma once\n' >"$tree/app/view/zoom.h"
  printf '#pragma once\n#include "app/view/zoom.h"\n' >"$tree/app/view/pan.h"
  printf '#include "app/view/zoom.h"\n#include "region/region.h"\nint x = Map.MapWidth;\n' \
    >"$tree/app/view/zoom.cpp"
  printf '#include <QCoreApplication>\n#include "document/open_save.h"\n' >"$tree/tools/mapcli/main.cpp"
}

make_tree "$work/clean"
if ! "$check" "$work/clean" >"$work/out" 2>&1; then
  echo "FAIL: check-layers refused a clean tree:" >&2
  cat "$work/out" >&2
  exit 1
fi

# Each case: the file planted, its content, and what the report must name.
cases=(
  'platform/qt/menu.cpp|#include "app/view/zoom.h"|platform/qt/menu.cpp'
  'terrain/edit.cpp|#include <terrain/../app/view/zoom.h>|terrain/edit.cpp'
  'terrain/pick.cpp|#include <document/open_save.h>|terrain/pick.cpp'
  'terrain/paint.cpp|#include "../document/open_save.h"|terrain/paint.cpp'
  'terrain/view.cpp|#  include "region/region.h"|terrain/view.cpp'
  'core/text.cpp|#include <qstring.h>|core/text.cpp'
  'core/text2.cpp|#include <QtCore/QString>|core/text2.cpp'
  'terrain/shapes/ring.cpp|#include "app/view/zoom.h"|terrain/shapes/ring.cpp'
  'terrain/ring.cc|#include "history/undo.h"|terrain/ring.cc'
  'objects/lists.hpp|#include "render/sprites.h"|objects/lists.hpp'
  'tools/mapcli/shell.cpp|#include "app/view/zoom.h"|tools/mapcli/shell.cpp'
  'analysis/reach.cpp|int n = DoadList.LastIndex;|analysis/reach.cpp'
  'region/copy.cpp|void f() { Grids.TileGrid[0] = {}; }|region/copy.cpp'
  'app/view/zoom.h|#include "app/view/pan.h"|app/ include cycle'
)
failures=0
for entry in "${cases[@]}"; do
  IFS='|' read -r file line expected <<<"$entry"
  tree="$work/case"
  rm -rf "$tree"
  make_tree "$tree"
  printf '%s\n' "$line" >>"$tree/$file"
  if "$check" "$tree" >"$work/out" 2>&1; then
    echo "FAIL: check-layers passed with '$line' in $file" >&2
    failures=$((failures + 1))
  elif ! grep -q "$expected" "$work/out"; then
    echo "FAIL: check-layers failed for '$line' in $file without naming $expected:" >&2
    cat "$work/out" >&2
    failures=$((failures + 1))
  fi
done
if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "check-layers: clean tree passes, ${#cases[@]} planted breaches each fail"
