#pragma once
// Values under check on an engine whose messages are stored (the markup tests' engine fixture): a value is made
// from a name and a value text that stand in a small style-sheet document, so their places are lines and columns.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/msg_record.h"
#include "engine/css/css_text_fixture.h"
#include "engine/css/style_object.h"

namespace csstest {

class ValueTest : public CssText {
protected:
  void SetUp() override {
    CssText::SetUp();
    setMessageIds(true);
  }
  // A value "name: value" on the first line of its own document (the value starts at column name size + 3).
  StyleObject &value(std::u16string_view name, std::u16string_view text) {
    std::u16string line(name);
    line += u": ";
    line += text;
    return valueIn(line, 0, static_cast<uint32_t>(name.size()), static_cast<uint32_t>(name.size() + 2));
  }
  // A value whose name is the units nameStart .. nameEnd - 1 and whose value runs from valueStart to the end of
  // the document.
  StyleObject &valueIn(std::u16string_view document, uint32_t nameStart, uint32_t nameEnd, uint32_t valueStart) {
    const StyleSource &source = this->source(document);
    objects.push_back(std::make_unique<StyleObject>(&engine));
    StyleObject &object = *objects.back();
    object.setNameFromRange(source, nameStart, nameEnd);
    object.setValue(source, valueStart, source.size());
    object.stateFlags &= ~StyleObject::AttributeValue; // a declaration, not an attribute value
    object.tokenize();
    return object;
  }
  // The stored messages with that id.
  std::vector<const MsgRecord *> withId(int32_t id) const {
    std::vector<const MsgRecord *> out;
    for (const MsgRecord *m : store->messages)
      if (m->msgid == id) out.push_back(m);
    return out;
  }
  const MsgRecord *only(int32_t id) const {
    const auto found = withId(id);
    return found.size() == 1 ? found[0] : nullptr;
  }
  static std::string text(const MsgRecord *m) { return m ? msgtest::utf8(m->text.view()) : std::string(); }
  std::string firstPendingText(const StyleObject &object) const {
    return object.pendingErrorCount() != 0 ? msgtest::utf8(object.pendingErrorList()->front().text.view())
                                           : std::string("(none)");
  }
  static int32_t firstPending(const StyleObject &object) {
    return object.pendingErrorCount() != 0 ? object.pendingErrorList()->front().messageNumber : 0;
  }

  std::vector<std::unique_ptr<StyleObject>> objects;
};

} // namespace csstest
