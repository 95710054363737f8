#include "base/error_info.h"

#include "platform/dialog.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u16string form(const ErrorInfo &e) {
  StrStore s;
  e.appendText(s);
  return std::u16string(s.view());
}

TEST(ErrorInfo, SetErrorRules) {
  struct Case {
    int32_t code;
    const char16_t *text;
    int32_t expectedCode;
    const char16_t *expectedForm;
  } cases[] = {
      {0, u"alone", ErrorInfo::textOnly, u"alone"},
      {5, nullptr, 5, u"5: (no error text)"},
      {5, u"", 5, u"5: (no error text)"},
      {7, u"seven", 7, u"7: seven"},
      {ErrorInfo::textOnly, nullptr, ErrorInfo::textOnly, u"(no error)"},
      {-1294967296, u"big", -1294967296, u"-1294967296: big"}, // 3000000000 as a 32-bit code
  };
  for (const Case &c : cases) {
    ErrorInfo e;
    e.setError(c.code, c.text);
    EXPECT_EQ(e.code, c.expectedCode);
    EXPECT_EQ(form(e), c.expectedForm);
    ErrorInfo viaStore;
    viaStore.setError(c.code, StrStore(c.text));
    EXPECT_EQ(form(viaStore), c.expectedForm);
  }

  ErrorInfo e;
  e.setError(0, u"");
  EXPECT_EQ(e.code, 0);
  EXPECT_EQ(e.text, nullptr);
  e.setError(3, u"x");
  e.setError(0, u"");
  EXPECT_EQ(e.code, 0);
  EXPECT_EQ(e.text, nullptr);
  EXPECT_EQ(form(e), u"");

  e.setError(9, u"kept");
  e.setCode(10);
  EXPECT_EQ(form(e), u"10: kept");
  e.setCode(0);
  EXPECT_FALSE(e.hasError());
  e.setCode(4);
  EXPECT_EQ(form(e), u"4: (no error text)");
}

TEST(ErrorInfo, Chaining) {
  ErrorInfo e;
  e.addError(1, u"A");
  EXPECT_EQ(form(e), u"1: A");
  e.addError(2, u"B");
  EXPECT_EQ(e.code, 2);
  EXPECT_EQ(std::u16string(e.text->view()), u"1: A; B");
  EXPECT_EQ(form(e), u"2: 1: A; B");

  ErrorInfo *holder = nullptr;
  ErrorInfo::addErrorText(&holder, u"");
  ErrorInfo::addErrorText(&holder, StrStore());
  EXPECT_EQ(holder, nullptr); // an empty text does not create the holder
  ErrorInfo::addErrorText(&holder, u"A");
  ErrorInfo::addErrorText(holder, StrStore(u"B"));
  EXPECT_EQ(form(*holder), u"A; B");
  ErrorInfo::addErrorCode(&holder, 12);
  EXPECT_EQ(form(*holder), u"12: A; B; (no error text)");
  delete holder;

  ErrorInfo::addErrorCode(nullptr, 1); // no holder address: nothing
  ErrorInfo *fresh = nullptr;
  ErrorInfo::addErrorCode(&fresh, 8);
  EXPECT_EQ(form(*fresh), u"8: (no error text)");
  ErrorInfo other;
  other.setCode(3);
  fresh->addError(other);
  EXPECT_EQ(form(*fresh), u"3: 8: (no error text); (no error text)");
  fresh->addError(*fresh);
  EXPECT_EQ(fresh->code, 3);
  delete fresh;

  // A text-only chain grows in place; a text taken from the chain itself is chained as it was.
  ErrorInfo chain;
  for (const char16_t *text : {u"A", u"B", u"C"}) chain.addError(ErrorInfo::textOnly, text);
  EXPECT_EQ(form(chain), u"A; B; C");
  chain.addError(ErrorInfo::textOnly, chain.text->c_str());
  EXPECT_EQ(form(chain), u"A; B; C; A; B; C");
  chain.addError(5, chain.text->c_str() + 3);
  EXPECT_EQ(form(chain), u"5: A; B; C; A; B; C; B; C; A; B; C");

  ErrorInfo *created = nullptr;
  EXPECT_FALSE(ErrorInfo::ensureErrorInfo(nullptr));
  EXPECT_TRUE(ErrorInfo::ensureErrorInfo(&created));
  ASSERT_NE(created, nullptr);
  EXPECT_FALSE(created->hasError());
  delete created;
}

// A text-only chain grows in place: a thousand messages move the text block only as often as appending to a
// string does, and the chain reads as before (messages in order, "; " between them, a message from the chain itself
// taken as it was).
TEST(ErrorInfo, ChainingTextGrowsInPlace) {
  ErrorInfo *holder = nullptr;
  std::u16string expected;
  int moves = 0;
  const char16_t *block = nullptr;
  for (int i = 0; i < 1000; ++i) {
    const std::u16string message = u"message " + std::u16string(1, static_cast<char16_t>(u'a' + i % 26));
    ErrorInfo::addErrorText(holder, message.c_str());
    expected += (i ? u"; " : u"") + message;
    if (holder->text->string != block) ++moves;
    block = holder->text->string;
  }
  EXPECT_EQ(std::u16string(holder->text->view()), expected);
  EXPECT_EQ(holder->code, ErrorInfo::textOnly);
  EXPECT_LT(moves, 100);
  holder->addError(ErrorInfo::textOnly, holder->text->c_str() + holder->text->length - 9); // its own last message
  EXPECT_EQ(std::u16string(holder->text->view()), expected + u"; message l");
  delete holder;
}

// A chain of numbered codes reads as if each level had put the replaced code's number in front of the whole text,
// whether the text is read between the levels or only at the end, through a copy or chained into another holder.
TEST(ErrorInfo, NumberedChainReadsAsBuiltLevelByLevel) {
  ErrorInfo chain;
  std::u16string expected; // the held text by the rule: form of the chain so far, "; " and the new message
  int32_t lastCode = 0;
  for (int i = 0; i < 200; ++i) {
    const int32_t code = i % 3 == 2 ? ErrorInfo::textOnly : 1000 + i;
    const std::u16string message = u"m" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26));
    if (i == 0) {
      expected = message;
    } else {
      const std::u16string number = lastCode == ErrorInfo::textOnly ? u"" : u16::fromUtf8(std::to_string(lastCode)) + u": ";
      expected = number + expected + u"; " + message;
    }
    chain.addError(code, message.c_str());
    lastCode = code;
    if (i % 50 == 7) {
      ErrorInfo copy(chain);
      EXPECT_EQ(std::u16string(copy.text->view()), expected); // a copy keeps the waiting numbers
      EXPECT_EQ(std::u16string(chain.text->view()), expected); // reading joins them into the text
    }
  }
  const std::u16string number = lastCode == ErrorInfo::textOnly ? u"" : u16::fromUtf8(std::to_string(lastCode)) + u": ";
  EXPECT_EQ(form(chain), number + expected);
  ErrorInfo outer;
  outer.setError(7, u"outer");
  outer.addError(chain);
  EXPECT_EQ(form(outer), number + u"7: outer; " + expected);
  StrStore target;
  chain.getText(target);
  EXPECT_EQ(std::u16string(target.view()), number + expected);
  EXPECT_EQ(std::u16string(chain.text->view()), expected);
}

TEST(ErrorInfo, FormatAndCopy) {
  ErrorInfo e;
  e.setErrorFormat(6, u"[%s] #%d", nullptr, nullptr, 3, 0);
  EXPECT_EQ(form(e), u"6: [] #3");
  e.setErrorFormat(6, u"%s and %d, %s and %d", u"one", u"two", 1, 2);
  EXPECT_EQ(form(e), u"6: one and 1, two and 2");
  e.setErrorFormat(0, u"plain %s", nullptr, nullptr, 0, 0);
  EXPECT_EQ(form(e), u"plain %s");
  std::u16string longText(500, u'x');
  e.setErrorFormat(1, u"%s%d%s", longText.c_str(), longText.c_str(), 0, 0);
  EXPECT_EQ(e.text->length, 1001u); // never cut

  ErrorInfo copy;
  copy = e;
  EXPECT_EQ(form(copy), form(e));
  EXPECT_NE(copy.text, e.text);
  ErrorInfo noText;
  noText.setCode(2);
  copy = noText;
  EXPECT_EQ(copy.text, nullptr);
}

TEST(ErrorInfo, ReadingForms) {
  StrStore s(u"x");
  s.appendError(nullptr);
  EXPECT_EQ(std::u16string(s.view()), u"x(no error)");

  ErrorInfo e;
  e.setError(5, u"five");
  StrStore target(u"5: five");
  char16_t *block = target.string;
  e.getText(target);
  EXPECT_EQ(target.string, block); // the same text leaves the block untouched
  StrStore other(u"old");
  e.getText(other);
  EXPECT_EQ(std::u16string(other.view()), u"5: five");
}

TEST(ErrorInfo, MessageBoxOnlyWithAnError) {
  std::vector<dialog::MessageBoxRequest> shown;
  dialog::setPresenter([&](const dialog::MessageBoxRequest &r) {
    shown.push_back(r);
    return dialog::IDOK;
  });
  ErrorInfo e;
  e.showMessageBox(u"Caption", nullptr);
  EXPECT_TRUE(shown.empty());
  e.setError(7, u"seven");
  e.showMessageBox(u"Caption", nullptr);
  dialog::setPresenter(nullptr);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"7: seven");
  EXPECT_EQ(shown[0].caption, u"Caption");
  EXPECT_EQ(shown[0].flags, 0x40000u | 0x10000u | 0x10u);
}

} // namespace
