// The notes on CSS features that browsers had not all shipped, which the engine gives only in the years before 2027
// unless the legacy notes are on: each is given in 2026 and left out from 2027 on, through the engine library with
// the default configuration (the table messages' fixture runs each row in both years).
#include <gtest/gtest.h>

#include "engine/css/table_messages_fixture.h"

namespace {

using tabletest::SheetRows;
using tabletest::plain, tabletest::extra;

class YearGatedNotes : public SheetRows {};

// The row's message by its id alone, wherever it stands and whatever its text.
markuptest::Msg byId(int64_t id) { return {2, id, -1, -1, -1}; }

TEST_F(YearGatedNotes, GivenBefore2027AndLeftOutFrom2027) {
  expectRows({
      {plain, u"a { animation-timeline: auto }", byId(2022071602), 2027},
      {plain, u"a { backdrop-filter: blur(2px) }", byId(2020092101), 2027},
      {plain, u"a { dynamic-range-limit: high }", byId(2025100100), 2027},
      {plain, u"a { scrollbar-color: red blue }", byId(2018110501), 2027},
      {plain, u"@media (overflow-block: scroll) { a { color: red } }", byId(2024022007), 2027},
      {plain, u"@media (overflow-inline: scroll) { a { color: red } }", byId(2024022008), 2027},
      {plain, u"@media (scripting: enabled) { a { color: red } }", byId(2024022005), 2027},
      {plain, u"@media (update: fast) { a { color: red } }", byId(2024022006), 2027},
      {plain, u"a:popover-open { color: red }", byId(2023121807), 2027},
      {plain, u":state(checked) { color: red }", byId(2021081800), 2027},
      {plain, u"a { animation-range: normal }",
       {4, 0, 1, 5, 15, u"The \"animation-range\" property is a relatively new property."}, 2027},
      {plain, u"::cue(b) { color: red }", byId(2020051402), 2027},
      {plain, u"a { color: hsl(from red h s l) }", byId(2024070401), 2027},
      {plain, u"a { min-width: stretch }", byId(2025092500), 2027},
      {plain, u"a { max-height: contain }", byId(2025092502), 2027},
      {plain, u"a { content: attr(data-x, \"y\") }", byId(2021011900), 2027},
      {plain, u"a { align-self: anchor-center }", byId(2024060300), 2027},
  });
}

} // namespace
