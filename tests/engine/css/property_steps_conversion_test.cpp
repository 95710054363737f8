// The generated step table holds, row by row and step by step, the values of the table it replaced: the same kind,
// checker and steps for every property, each step with the same operation, condition and data.
#include <gtest/gtest.h>

#include <string>

#include "engine/css/css_property_steps.h"

#include "property_steps_old_table.inc"

namespace {

using css_steps::Op;

std::u16string joined(const char16_t *const *words) {
  std::u16string out;
  for (; words && **words; ++words) out.append(*words).push_back(u',');
  return words ? out + u"." : out;
}

std::u16string textOf(const char16_t *text) { return text ? std::u16string(text) + u"." : std::u16string(); }

TEST(PropertyStepsConversion, GeneratedTableEqualsTheWrittenOne) {
  EXPECT_EQ(css_steps::stepCount, old_steps::oldStepCount);
  for (int32_t id = 1; id <= 812; ++id) {
    SCOPED_TRACE(id);
    const css_steps::Row &row = css_steps::rows[id - 1];
    const old_steps::OldRow &old = old_steps::rows[id - 1];
    ASSERT_EQ(row.kind, old.kind);
    EXPECT_EQ(row.checker, old.checker);
    ASSERT_EQ(row.count, old.count);
    if (row.kind == css_steps::RowKind::steps) {
      EXPECT_EQ(row.first, old.first);
    }
    for (uint32_t n = 0; n < row.count; ++n) {
      SCOPED_TRACE(n);
      const css_steps::Step &step = css_steps::steps[row.first + n];
      const old_steps::OldStep &was = old_steps::steps[old.first + n];
      EXPECT_EQ(step.op, was.op);
      EXPECT_EQ(step.legacy, was.legacy);
      EXPECT_EQ(step.legacy27, was.year);
      EXPECT_EQ(step.prefixes, was.prefixes);
      EXPECT_EQ(step.only, was.only);
      EXPECT_EQ(step.id, was.id1);
      EXPECT_EQ(step.id2, was.id2);
      EXPECT_EQ(joined(step.words), joined(was.words));
      EXPECT_EQ(textOf(step.text), textOf(was.text));
      EXPECT_EQ(step.routine, was.routine);
      // What the old table kept in a and b, by the operation that reads them.
      uint32_t a = 0;
      uint32_t b = 0;
      switch (step.op) {
      case Op::typed: a = step.types; b = step.mode; break;
      case Op::noEffect: a = step.forms; break;
      case Op::alts: a = step.forms; b = step.flags; break;
      case Op::warning: a = static_cast<uint32_t>(step.category); break;
      case Op::support:
      case Op::obsolete:
      case Op::nonStandard:
      case Op::equivalents:
      case Op::deprecated: a = step.flags; break;
      default: break;
      }
      EXPECT_EQ(a, was.a);
      EXPECT_EQ(b, was.b);
      // A field the operation does not read stays zero.
      const bool usesForms = step.op == Op::noEffect || step.op == Op::alts;
      const bool usesFlags = step.op == Op::alts || step.op == Op::support || step.op == Op::obsolete ||
                             step.op == Op::nonStandard || step.op == Op::equivalents || step.op == Op::deprecated;
      if (!usesForms) {
        EXPECT_EQ(step.forms, 0u);
      }
      if (!usesFlags) {
        EXPECT_EQ(step.flags, 0u);
      }
      if (step.op != Op::typed) {
        EXPECT_EQ(step.types | step.mode, 0u);
      }
      if (step.op != Op::warning) {
        EXPECT_EQ(step.category, 0);
      }
    }
  }
}

} // namespace
