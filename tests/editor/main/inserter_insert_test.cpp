// What choosing an inserter entry inserts.
#include "editor/main/inserter_insert.h"

#include <gtest/gtest.h>

#include "editor/main/editing_model.h"
#include "platform/text.h"

namespace {

using namespace mainwin;

// Each row gives an entry, the state it is chosen in and the expected plan. The | in an entry's
// text divides what goes before the selection from what goes after it. Without a selection, the
// list row gets an x as content and a flag to remove it afterwards.
TEST(InserterInsert, TheCasesOfAnEntry) {
  VariableContext document;
  document.hasDocument = true;
  document.address = u"/site/index.html";
  struct Case {
    const char *what;
    InserterEntryText entry;
    // The state when the entry is chosen: Shift held, text selected, an XHTML document.
    bool shift, selection, xhtml;
    bool insert;
    std::u16string_view start, end;
    uint32_t flags;
  } cases[] = {
      {"empty text inserts nothing", {u"", {}, 0, 0}, false, false, false, false, u"", u"", 0},
      {"wraps the selection", {u"<b>|</b>", {}, 0, 0}, false, true, false, true, u"<b>", u"</b>", 0},
      {"shift decodes a reference", {u"&copy;", {}, 0, 0}, true, false, false, true, u"\u00A9", u"", 0},
      {"shift prepends", {u"&copy;", u"Copyright ", 0, 0}, true, false, false, true, u"Copyright &copy;", u"", 0},
      {"no shift, the reference", {u"&copy;", {}, 0, 0}, false, false, false, true, u"&copy;", u"", 0},
      {"xhtml br", {u"<br>", {}, 0x40, 0}, false, false, true, true, u"<br />", u"", 0},
      {"html br unchanged", {u"<br>", {}, 0x40, 0}, false, false, false, true, u"<br>", u"", 0},
      {"xhtml end without '>'", {u"<img src=\"|\">", {}, 0x40, 0}, false, false, true, true, u"<img src=\"", u"\" />", 0},
      {"xhtml start when the end has none", {u"<input value=\">|", {}, 0x40, 0}, false, false, true, true,
       u"<input value=\" />", u"", 0},
      {"insertion flags and the XHTML case", {u"<p>|</p>", {}, 0x83 | 0x20, 0}, false, false, true, true, u"<p>",
       u"</p>", 0x83 | insertKeepCase},
      {"placeholder in a list row", {u"<ul>\r\t|\r\b</ul>", {}, 0, 0}, false, false, false, true, u"<ul>\r\tx",
       u"\r\b</ul>", insertBackspaceAfter},
      {"variables", {u"<a href=\"%4\">|</a>", {}, 0, 0}, false, true, false, true, u"<a href=\"index.html\">", u"</a>", 0},
  };
  for (const Case &c : cases) {
    const InsertPlan plan = planInserterInsert(c.entry, document, c.shift, c.selection, c.xhtml);
    EXPECT_EQ(plan.insert, c.insert) << c.what;
    EXPECT_EQ(plan.start, c.start) << c.what << ": " << u16::toUtf8(plan.start);
    EXPECT_EQ(plan.end, c.end) << c.what << ": " << u16::toUtf8(plan.end);
    // The entry's 0x40 bit asks for the XHTML ending and is used up in planning, so those rows
    // expect 0; 0x83 is passed on to the insertion.
    EXPECT_EQ(plan.flags, c.flags) << c.what;
  }
  // An empty context and a variable without its closing sign give no insertion, as empty text
  // does, but here an error message comes with it.
  const InsertPlan failed = planInserterInsert({u"%1 and %unclosed", {}, 0, 0}, VariableContext{}, false, false, false);
  EXPECT_FALSE(failed.insert);
  EXPECT_FALSE(failed.error.empty());
}

} // namespace
