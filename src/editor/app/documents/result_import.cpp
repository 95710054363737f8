// Importing a document's messages from its result handle: every engine field of every message is read once into an
// EditorMessage, the messages are filed into the main list and the Grouped, CSS and Accessibility lists by their
// source and category, and the summary counts are made. Also the search patterns of messages.
#include <algorithm>
#include <atomic>
#include <string>

#include "base/str_store.h"
#include "base/text_op_flags.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_flags.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/common/message_views.h"
#include "platform/text.h"

namespace {

// The option bits that decide the main list.
constexpr uint32_t cssInMainList = editorflags::styleInMainTab;
constexpr uint32_t accessibilityInMainList = editorflags::accessibilityInMainTab;
constexpr uint32_t groupedInMainList = editorflags::groupedInMainTab;
constexpr uint32_t errorsAlwaysInMainList = 0x2000000; // Flags5
constexpr uint32_t phpSyntaxTipAllowed = 0x4000;    // TipFlags
constexpr int32_t resultFlagPhpSyntaxCheck = 0x20;  // result flag word 3002

// Set by the first import that queues the tip and not reset afterwards, so the command is queued
// at most once while the program runs.
std::atomic<bool> phpTipQueued{false};

std::u16string engineText(const char16_t *text) { return text ? std::u16string(text) : std::u16string(); }

int32_t narrow(int64_t value) { return static_cast<int32_t>(value); }

// The category's position in the sorted array, or where it goes.
auto findCategory(std::vector<std::unique_ptr<MessageCategory>> &categories, const std::u16string &name) {
  // The search ignores case and gives the first entry not below name, which may be a different
  // category, so the caller has to compare once more. Inserting at this place keeps the array
  // sorted, which the next search depends on.
  return std::lower_bound(categories.begin(), categories.end(), name,
                          [](const std::unique_ptr<MessageCategory> &entry, const std::u16string &key) {
                            return u16::compareNoCase(entry->name.c_str(), key.c_str()) < 0;
                          });
}

// The image of a message type, and the offset of its counts within a list's four entries (-1 for no counts).
struct TypeSlot {
  int32_t image;
  int32_t offset;
};
// A type outside the four gets no image and no offset; such a message then adds to the message
// count only, not to the counts of a list.
TypeSlot slotOfType(int32_t type) {
  switch (type) {
  case messagetype::error: return {0, 0};
  case messagetype::warning: return {1, 1};
  case messagetype::message: return {2, 2};
  case messagetype::comment: return {3, 3};
  default: return {-1, -1};
  }
}

// Every unit above 0x7f counts as part of a word, so accented and non-Latin letters do too.
bool isWordUnit(char16_t unit) {
  return (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z') ||
         unit == u'_' || unit > 0x7f;
}

std::u16string escapeForPattern(std::u16string_view text) {
  static constexpr std::u16string_view special = u"\\^$.|?*+()[]{}/-#";
  std::u16string out;
  out.reserve(text.size() + 8);
  for (char16_t unit : text) {
    // Each special character gets a backslash in front, so "a.b" becomes "a\.b" and the dot
    // matches only a dot.
    if (special.find(unit) != std::u16string_view::npos) out.push_back(u'\\');
    out.push_back(unit);
  }
  return out;
}

} // namespace

// For "C++" this gives (?<!\w)C\+\+(?!\w), which also matches before a space, where a closing \b
// would fail because "+" is not a word character.
std::u16string keywordSearchPattern(std::u16string_view word) {
  // A whole word: no word character right before or after it (a "\b" would need a word character at each end).
  return u"(?<!\\w)" + escapeForPattern(word) + u"(?!\\w)";
}

std::u16string repeatedWordSearchPattern(std::u16string_view word) {
  const std::u16string escaped = escapeForPattern(word);
  std::u16string pattern = escaped + u"\\s+" + escaped;
  // The \b goes in only before a word character: "the" gives \bthe\s+the. Before a sign it would
  // demand a word character to the left of the sign.
  if (!word.empty() && isWordUnit(word.front())) pattern.insert(0, u"\\b");
  return pattern;
}

// Does its work once: while loaded is set, a call returns at once, so callers may ask for the
// import before each use of the messages.
void fileinfoclass::importMessages() {
  if (results.messages.loaded) return;
  // The current message points into items, so it is dropped before items are destroyed.
  results.currentMessage = nullptr;
  ++results.messageLinesRevision;
  results.messages.items.clear();
  results.categories.clear();
  // Without results the empty lists count as imported, so later calls do not try again.
  if (results.handle < 0) {
    results.messages.loaded = 1;
    return;
  }
  const EngineApi &engine = engine_;
  EditorGlobals *globals = editorGlobals();
  const EditorOptions *options = globals ? globals->options.get() : nullptr;
  const uint32_t flags2 = options ? options->flags2V45 : 0;
  const uint32_t flags5 = options ? options->flags5 : 0;

  results.resultFlags = engine.QNBGetFlag ? engine.QNBGetFlag(results.handle, editor::resultFlagWord, 0) : 0;
  // The test for a value above 0 comes first because a negative value such as -1 would have the
  // wanted bit set as well. The exchange comes last, so the tip is marked as queued only when all
  // other conditions hold.
  if (results.resultFlags > 0 && (results.resultFlags & resultFlagPhpSyntaxCheck) && options &&
      (options->tipFlags & phpSyntaxTipAllowed) && !phpTipQueued.exchange(true))
    globals->vol.queueCommand(u"-IFACETIPFLAGPHPSYNTAXCHECK");

  // A missing function or a negative answer becomes a count of 0, which leads to an empty list and
  // a summary of zeros.
  const int64_t reported = engine.QNBGetIntegerEZ ? engine.QNBGetIntegerEZ(results.handle, editor::resultMessages) : -1;
  const int64_t count = reported < 0 ? 0 : reported;
  IntStore summary(summaryentry::count, 0);
  summary[summaryentry::messages] = narrow(count);
  results.messages.items.reserve(static_cast<size_t>(count));

  auto integer = [&](int32_t field, int64_t n) -> int64_t {
    return engine.QNBGetInteger2EZ ? engine.QNBGetInteger2EZ(results.handle, field, n) : -1;
  };
  auto text = [&](int32_t field, int64_t n) -> const char16_t * {
    return engine.QNBGetString2W ? engine.QNBGetString2W(results.handle, field, n) : nullptr;
  };

  // The engine numbers messages from 1 and items starts at 0, so message n ends up in items[n -
  // 1].
  for (int64_t n = 1; n <= count; ++n) {
    auto made = std::make_unique<EditorMessage>();
    EditorMessage &message = *made;
    // Moving the pointer into items does not move the object, so the reference stays valid for the
    // rest of the loop.
    results.messages.items.push_back(std::move(made));
    message.number = narrow(n);
    message.owner = this;
    message.type = narrow(integer(editor::messageType, n));
    message.line = integer(editor::messageLine, n);
    message.character = narrow(integer(editor::messageCharacter, n));
    message.length = narrow(integer(editor::messageLength, n));
    message.source = narrow(integer(editor::messageSource, n));
    message.text = engineText(text(editor::messageText, n));
    if (const char16_t *extra = text(editor::messageExtraText, n)) message.extraText = std::make_unique<std::u16string>(extra);
    message.notForced = integer(editor::messageNotForced, n) != 0 ? 1 : 0;
    message.category = engineText(text(editor::messageCategory, n));
    message.value15005 = narrow(integer(editor::messageValue15005, n));
    message.value15014 = narrow(integer(editor::messageValue15014, n));
    message.messageId = narrow(integer(editor::messageId, n));
    if (engine.QNBGetString6W) message.typeName = engineText(engine.QNBGetString6W(editor::messageTypeNames, message.type));

    const bool css = (message.source & messagesource::css) != 0;
    const bool accessibility = (message.source & messagesource::accessibility) != 0;
    bool hasCategory = false;
    // A message with no category that is neither CSS nor Accessibility belongs to the main list
    // alone and makes no category entry.
    if (message.category.empty() && !css && !accessibility) {
      message.inMainList = 1;
    } else {
      if (message.category.empty()) message.category = noCategoryName;
      const bool errorOrWarning = message.type == messagetype::error || message.type == messagetype::warning;
      // These conditions only add the message to the main list; it stays in its category as well.
      // With just errorsAlwaysInMainList set, a CSS error is counted under both main and CSS, a
      // CSS comment under CSS only.
      message.inMainList = ((flags2 & cssInMainList) && css) || ((flags2 & accessibilityInMainList) && accessibility) ||
                                   ((flags2 & groupedInMainList) && !css && !accessibility) ||
                                   ((flags5 & errorsAlwaysInMainList) && errorOrWarning)
                               ? 1
                               : 0;
      auto place = findCategory(results.categories, message.category);
      if (place == results.categories.end() || u16::compareNoCase((*place)->name.c_str(), message.category.c_str()) != 0) {
        auto category = std::make_unique<MessageCategory>();
        category->name = message.category;
        StrStore display;
        // The display text is markup, so a name such as "a<b" is escaped before the bold tags are
        // put around it.
        display.htmlEscape(StrStore(message.category.c_str()), nullptr, escapeflag::keepQuotes);
        category->displayText = u"<b>" + std::u16string(display.view()) + u"</b>";
        // insert may move the array's storage, so place is taken anew from its return value.
        place = results.categories.insert(place, std::move(category));
      }
      (*place)->masks[3] |= messageTreeMask(message);
      hasCategory = true;
    }

    const TypeSlot slot = slotOfType(message.type);
    message.image = slot.image;
    if (slot.offset >= 0) {
      if (message.type == messagetype::error) ++summary[summaryentry::errors];
      if (message.type == messagetype::warning) ++summary[summaryentry::warnings];
      // inMainList is 0 or 1 and is added as it is: a warning (offset 1) in the main list raises
      // entry mainFirst + 1 by one.
      summary[summaryentry::mainFirst + slot.offset] += message.inMainList;
      // CSS is tested before Accessibility, so a message with both source bits is counted once, as
      // CSS.
      if (css)
        ++summary[summaryentry::cssFirst + slot.offset];
      else if (accessibility)
        ++summary[summaryentry::accessibilityFirst + slot.offset];
      else if (hasCategory)
        ++summary[summaryentry::groupedFirst + slot.offset];
    }
    if (message.line > 0) message.lineText = u16::fromUtf8(std::to_string(message.line));
  }
  // Relies on the four lists' counts lying one after another from mainFirst, four entries each:
  // list 2 sums entries mainFirst + 8 to mainFirst + 11.
  for (int64_t list = 0; list < 4; ++list) {
    int32_t total = 0;
    for (int64_t i = 0; i < 4; ++i) total += summary[summaryentry::mainFirst + list * 4 + i];
    summary[summaryentry::mainTotal + list] = total;
  }
  // The summary is built aside and moved in when complete, and loaded is set last.
  results.messages.summary = std::move(summary);
  results.messages.loaded = 1;
}
