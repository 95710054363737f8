// The numbered string checks: checkStringExRP and the builtin checkStringEx().
#include <cstdint>

#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/string_check_support.h"
#include "engine/checks/string_checks.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"

namespace checks {

namespace {

constexpr int32_t firstStringCheck = 1;
// Both bounds are inclusive, so the array has lastStringCheck + 1 slots: number 113 sits at index
// 113 and slot 0 stays null. A row with a higher number is dropped by the table and answered with
// 0 until this bound is raised.
constexpr int32_t lastStringCheck = 113;

// The checks by number, gathered once from the family tables; a number without a check answers 0.
struct StringCheckTable {
  StringCheck byNumber[lastStringCheck + 1] = {};

  StringCheckTable() {
    // When two families carry the same number, the one later in this list overwrites the earlier,
    // so numbers must be unique across the families.
    for (auto family : {text_checks::textShapeChecks, text_checks::urlTextChecks, documentTextChecks,
                        vocabularyChecks, fontChecks, dateNumberChecks, urlMediaChecks, policyHeaderChecks,
                        viewportPatternChecks})
      for (const StringCheckRow &row : family())
        if (row.number >= firstStringCheck && row.number <= lastStringCheck) byNumber[row.number] = row.check;
  }
};

// Indexes without a range test, so the caller must have checked the number first. The table is
// built on the first call.
StringCheck stringCheckOf(int32_t number) {
  static const StringCheckTable table;
  return table.byNumber[number];
}

} // namespace

bool serverSideEscape(const InterpreterW &in, int32_t flags, View text) {
  const ValEngine *engine = in.engine;
  // The placeholder count is tested first, so the text is not scanned in a document without
  // collapsed server-side code.
  return (flags & 1) && engine && markupRunOf(*engine).serverCode.serverPlaceholderCount > 0 &&
         markup::containsServerSideCode(*engine, text, ServerCodePlace::anywhere);
}

uint64_t checkStringExRP(InterpreterW &in, int32_t flags, int32_t number, const StrStore *text,
                         const StringArrayStore *auxList) {
  // One missing input is accepted here, since some checks work from the list alone; each body
  // handles a null text itself.
  if (!text && !auxList) {
    in.errorInfo.setError(checks_ids::errNoCheckInput, u"checkStringExRP(): string and auxptr are both nullptr");
    return 1;
  }
  if (number < firstStringCheck || number > lastStringCheck) return 0;
  const StringCheck check = stringCheckOf(number);
  return check ? check(in, flags, text, auxList) : 0;
}

} // namespace checks
