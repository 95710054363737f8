#!/usr/bin/env bash
# tools/check-id-tables.py over a copy of the tree in which one row of a message table is changed: a row that writes
# an id another row or a named constant already means fails, a row whose id is written by name declares nothing but
# may not name the id of another row's message (unless the two are one message in another context, or listed).
# Usage: id_table_rows_test.sh PYTHON TOP
set -uo pipefail
python=$1
top=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
table=src/engine/links/http_header_messages.cpp

# case NAME FROM TO STATUS TEXT: replaces FROM by TO in the copy's table, runs the check, expects STATUS and TEXT.
case_of() {
  local name=$1 from=$2 to=$3 status=$4 text=$5 output rc
  local copy="$work/$name"
  mkdir -p "$copy"
  cp -r "$top/src" "$top/tools" "$copy/"
  if ! grep -qF -- "$from" "$copy/$table"; then
    echo "FAILED: $name (the row \"$from\" is not in $table)"
    failures=$((failures + 1))
    return
  fi
  FROM=$from TO=$to "$python" - "$copy/$table" <<'PY'
import os, sys
path = sys.argv[1]
text = open(path, encoding='utf-8').read()
open(path, 'w', encoding='utf-8').write(text.replace(os.environ['FROM'], os.environ['TO'], 1))
PY
  output=$("$python" "$copy/tools/check-id-tables.py" "$copy" 2>&1)
  rc=$?
  if [ "$rc" -ne "$status" ] || ! grep -qF -- "$text" <<< "$output"; then
    echo "FAILED: $name (status $rc, expected $status)"
    echo "$output" | tail -5
    failures=$((failures + 1))
  fi
  rm -rf "$copy"
}

case_of unchanged '{HeaderMessage::pragmaDeprecated, {2023102406,' '{HeaderMessage::pragmaDeprecated, {2023102406,' 0 \
  'each number with one meaning'
case_of second_row_same_id '{HeaderMessage::pragmaDeprecated, {2023102406,' \
  '{HeaderMessage::pragmaDeprecated, {2023102411,' 1 'HeaderMessage::largeAllocationDeprecated'
case_of row_id_of_a_named_constant '{HeaderMessage::pragmaDeprecated, {2023102406,' \
  '{HeaderMessage::pragmaDeprecated, {2002071602,' 1 'HeaderMessage::pragmaDeprecated'
case_of shared_id_given_up '{HeaderMessage::trailerLimited, {2025103002,' '{HeaderMessage::trailerLimited, {2025103099,' 1 \
  'remove it from ALIASES'

# The rows that write their id by name: the CSS and checks tables.
table=src/engine/css/css_messages.cpp
case_of css_unchanged '{CssMessage::outlineNone, {css_ids::msgCssOutlineNoneNoAccessChecking,' \
  '{CssMessage::outlineNone, {css_ids::msgCssOutlineNoneNoAccessChecking,' 0 'each number with one meaning'
case_of css_neighbours_id '{CssMessage::outlineNone, {css_ids::msgCssOutlineNoneNoAccessChecking,' \
  '{CssMessage::outlineNone, {css_ids::msgCssOutlineNoneWithAccessChecking,' 1 \
  'the id css_ids::msgCssOutlineNoneWithAccessChecking is named by the rows of more than one message'
case_of css_attribute_row_of_another_message \
  '{CssMessage::fromColourExpectedInAttribute, {css_ids::msgFromColourExpected,' \
  '{CssMessage::fromColourExpectedInAttribute, {css_ids::msgSyntaxBothRgbRgbaRgb,' 1 \
  'the id css_ids::msgSyntaxBothRgbRgbaRgb is named by the rows of more than one message'
case_of css_shared_id_given_up $'{CssMessage::displayHiddenHint,\n     {css_ids::msgHexColourHint,' \
  $'{CssMessage::displayHiddenHint,\n     {css_ids::msgCssOutlineNoneNoAccessChecking,' 1 \
  'the rows listed for css_ids::msgHexColourHint no longer share it'
table=src/engine/checks/checks_messages.cpp
case_of checks_neighbours_id 'checks_ids::msgRangeValueAboveMax, error' 'checks_ids::msgRangeValueBelowMin, error' 1 \
  'the id checks_ids::msgRangeValueBelowMin is named by the rows of more than one message'

if [ "$failures" -ne 0 ]; then
  echo "message table ids: $failures case(s) FAILED"
  exit 1
fi
echo "message table ids: every case as expected"
