#!/usr/bin/env bash
# tools/check-includes over small trees of its own: includes that go down the engine's areas and a room's floors
# pass; one that goes up an area, up a floor or from a floor into the room's qt/ folder fails and says which, and so
# does a folder of a floored room that is not one of its floors.
# Usage: check_includes_test.sh CHECK-INCLUDES
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=expect_cases.sh
. "$(dirname "$0")/expect_cases.sh"

# A tree with two engine areas (low below high) and a room (src/editor/room) on two floors (lower below upper)
# with its views in qt/; the check runs as the tree's own tools/check-includes.
make_tree() {
  local top=$1
  mkdir -p "$top/tools" "$top/src/engine/low" "$top/src/engine/high" "$top/src/editor/room/lower" \
           "$top/src/editor/room/upper" "$top/src/editor/room/qt"
  cp "$check" "$top/tools/check-includes"
  printf '#pragma once\n' > "$top/src/engine/low/low.h"
  printf '#pragma once\n#include "engine/low/low.h"\n' > "$top/src/engine/high/high.h"
  printf '#pragma once\n#include "engine/high/high.h"\n' > "$top/src/editor/room/lower/lower.h"
  printf '#include "editor/room/lower/lower.h"\n' > "$top/src/editor/room/lower/lower.cpp"
  printf '#pragma once\n#include "editor/room/lower/lower.h"\n' > "$top/src/editor/room/upper/upper.h"
  printf '#include "editor/room/upper/upper.h"\n#include "editor/room/lower/lower.h"\n' > "$top/src/editor/room/upper/upper.cpp"
  printf '#pragma once\n#include <QWidget>\n#include "editor/room/upper/upper.h"\n' > "$top/src/editor/room/qt/view.h"
}

cases=(
  # name | file below src/ | its text | status | text of the output
  "every include goes down|editor/room/upper/more.cpp|#include \"editor/room/upper/upper.h\"|0|every include goes down"
  "a lower floor includes an upper one|editor/room/lower/reach.cpp|#include \"editor/room/upper/upper.h\"|1|src/editor/room/lower/reach.cpp:1: includes \"editor/room/upper/upper.h\", which lies above the floor editor/room/lower"
  "a floor includes the room's views|editor/room/upper/view_user.cpp|#include \"editor/room/qt/view.h\"|1|includes \"editor/room/qt/view.h\", which lies above the floor editor/room/upper"
  "a folder that is no floor|editor/room/stray/stray.cpp|#include \"editor/room/lower/lower.h\"|1|src/editor/room/stray/stray.cpp: the folder editor/room/stray is not one of the floors of editor/room"
  "a lower area includes an upper one|engine/low/reach.cpp|#include \"engine/high/high.h\"|1|includes \"engine/high/high.h\", which lies above engine/low"
  "Qt outside the qt folder|editor/room/upper/widget.cpp|#include <QWidget>|1|includes the Qt header <QWidget>"
)
i=0
for row in "${cases[@]}"; do
  IFS='|' read -r name file text status expected <<< "$row"
  top="$work/tree$i"
  i=$((i + 1))
  make_tree "$top"
  mkdir -p "$(dirname "$top/src/$file")"
  printf '%s\n' "$text" > "$top/src/$file"
  expect "$name" "$status" "$expected" "$top/tools/check-includes" low high --floors editor/room lower upper
done

if [ "$failures" -ne 0 ]; then
  echo "include order check: $failures case(s) FAILED"
  exit 1
fi
echo "include order check: every case as expected"
