#!/usr/bin/env bash
# tools/check-readmes over small trees of its own: an include claim that matches what the code includes passes, one
# that leaves out an include or names one that is not made fails and says which.
# Usage: readme_claims_test.sh CHECK-READMES
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=expect_cases.sh
. "$(dirname "$0")/expect_cases.sh"

# A tree with a lower area (src/engine/low) whose headers two folders include, and a program folder (src/prog)
# that includes one engine header.
make_tree() {
  local top=$1
  mkdir -p "$top/src/engine/low" "$top/src/engine/high" "$top/src/prog"
  printf '#pragma once\n' > "$top/src/engine/low/low_a.h"
  printf '#pragma once\n' > "$top/src/engine/low/low_b.h"
  printf '#pragma once\n' > "$top/src/engine/low/low_inner.h"
  printf '#include "engine/low/low_inner.h"\n' > "$top/src/engine/low/low.cpp"
  printf '#pragma once\n#include "engine/low/low_a.h"\n' > "$top/src/engine/high/high.h"
  printf '#include "engine/high/high.h"\n#include "engine/low/low_b.h"\n' > "$top/src/engine/high/high.cpp"
  printf '#include "engine/low/low_a.h"\n#include "base/other.h"\n' > "$top/src/prog/main.cpp"
  printf '# high\n\n- `high.h`: the upper area.\n' > "$top/src/engine/high/README.md"
}

cases=(
  # name | low README claim | prog README claim | status | text
  "claims that hold|Included by the areas above: \`low_a.h\`, \`low_b.h\`.|Included here from \`engine/\`: \`engine/low/low_a.h\`.|0|"
  "a header the areas above include is left out|Included by the areas above: \`low_a.h\`.|Included here from \`engine/\`: \`engine/low/low_a.h\`.|1|leaves out low_b.h"
  "a header no area above includes is named|Included by the areas above: \`low_a.h\`, \`low_b.h\`, \`low_inner.h\`.|Included here from \`engine/\`: \`engine/low/low_a.h\`.|1|names low_inner.h, which is not included so"
  "an include of the folder is left out|Included by the areas above: \`low_a.h\`, \`low_b.h\`.|Included here from \`engine/\`: none.|1|leaves out engine/low/low_a.h"
  "a claim wrapped over lines|Included by the areas above: \`low_a.h\`,\n  \`low_b.h\`. The rest is \`other.h\`.|Included here from \`engine/\`:\n\`engine/low/low_a.h\`.|0|"
)
i=0
for row in "${cases[@]}"; do
  IFS='|' read -r name low prog status text <<< "$row"
  top="$work/tree$i"
  i=$((i + 1))
  make_tree "$top"
  printf '# low\n\n- `low_a.h`: one header. %b\n' "$low" > "$top/src/engine/low/README.md"
  printf '# prog\n\nIt includes headers. %b\n' "$prog" > "$top/src/prog/README.md"
  expect "$name" "$status" "$text" "$check" "$top"
done

if [ "$failures" -ne 0 ]; then
  echo "README include claims: $failures case(s) FAILED"
  exit 1
fi
echo "README include claims: every case as expected"
