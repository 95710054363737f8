// The range builtins: whether the current position of the document lies in the range (between the start and the
// end tag) of listed elements. checkRange checks a containment rule and reports its violation, checkRangeEx and the
// built-in checks' text-in-section check report text inside listed sections, isInRangeEx names the element found.
#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/word_utils.h"
#include "engine/core/message_sink.h"
#include "engine/core/structure_store.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_tag_location.h"
#include "engine/document/call_frame.h"
#include "engine/document/document_ids.h"
#include "engine/document/tree_arguments.h"
#include "engine/rules/interpreter.h"

namespace {

using tree_arguments::structureOf;

constexpr uint32_t maskRange = 0xc35;
// One bit more than maskRange (0x1000), so isInRangeEx() is accepted where the two checkRange
// builtins are refused.
constexpr uint32_t maskInRange = 0x1c35;
// Limits the names after the container in a checkRange() call; the check comes before the name is
// read, so a hundredth one raises the error unevaluated.
constexpr int64_t maxAlternatives = 99;

// The nearest element named name at or above node.
KZNodeClass *elementAtOrAbove(const KZNodeClass *node, const StrStore &name) {
  // Accepting null here lets callers pass a missing structure or the parent of a root without a
  // test of their own.
  return node ? node->findAncestorOrSelf(name, 0) : nullptr;
}

KZNodeClass *currentNode(const InterpreterW &in) {
  const StructureStore *structure = structureOf(in);
  return structure ? structure->currentNode : nullptr;
}

// The place of a range message: the text in a text program, else the name of the current tag.
void addRangeError(InterpreterW &in, const StrStore &text) {
  Location where;
  tree_arguments::currentTagPlace(in, where);
  program_messages::addMessage(in, program_messages::deliver, -1, program_messages::storeError, 0, text, &where);
}

// "a <name>" or "an <name>".
StrStore &appendArticleAndName(StrStore &text, const StrStore &name) {
  // Returns the text it was given so that callers can go on appending in the same expression.
  return text.appendText(indefiniteArticle(name.c_str())).appendText(u" <").appendStore(name).appendChar(u'>');
}

// "Text was found in a <name> section. " + ending, at the text.
void reportTextInSection(InterpreterW &in, const StrStore &name, const char16_t *ending) {
  StrStore text(u"Text was found in ");
  appendArticleAndName(text, name).appendText(u" section. ").appendText(ending);
  addRangeError(in, text);
}

// Words the violation for a start tag or for text, in three forms chosen by the number of
// alternatives: none, where neither tried nor first is used; one, which names first; several,
// which print tried. The caller must therefore have finished tried, with its closing full stop,
// before the call.
void reportRange(InterpreterW &in, const StrStore &container, const StrStore &tried, int64_t alternatives,
                 const StrStore &first) {
  StrStore text;
  if (in.programTypeMask & programMaskStartTagAtts) {
    StrStore tag;
    // The tag name comes from part 0 of the current token; it stays empty when an error is held,
    // there is no engine or the token has no parts.
    if (!document_frame::held(in) && in.engine) {
      const TagDisArray &parts = markupRunOf(*in.engine).currentToken->tagParts;
      if (const TagDis *part0 = parts.partCount > 0 ? parts.part(0) : nullptr) tag = part0->name;
    }
    text.appendText(u"The <").appendStore(tag).appendText(u"> element is contained in ");
    appendArticleAndName(text, container).appendText(u" element. ");
    if (alternatives == 0) {
      text.appendText(u"The <").appendStore(container).appendText(u"> element cannot contain other elements.");
    } else if (alternatives == 1) {
      text.appendText(u"Any elements contained in \"").appendStore(container).appendText(u"\" must be contained in ");
      appendArticleAndName(text, first).appendText(u" element.");
    } else {
      text.appendText(u"Because <").appendStore(container).appendText(u"> is contained in this element, <");
      text.appendStore(tag).appendText(u"> must also be contained in one of the following elements: ");
      text.appendStore(tried);
    }
  } else if (alternatives == 0) {
    text.appendText(u"Text is not valid here because the <")
        .appendStore(container)
        .appendText(u"> element cannot contain text.");
  } else {
    text.appendText(u"Text is not valid here. Because the text is contained in ");
    appendArticleAndName(text, container).appendText(u" element, it must also be contained in ");
    if (alternatives == 1)
      appendArticleAndName(text, first).appendText(u" element.");
    else
      text.appendText(u"one of the following elements: ").appendStore(tried);
  }
  addRangeError(in, text);
}

// Returns 0 when the container is not open here or the call fails, 1 when the rule is violated,
// and n + 1 when alternative n satisfies it. With container table and alternatives td, th: text in
// a td of the table gives 2, in a th 3, directly in a tr 1, and outside a table 0.
int64_t checkRangeCall(InterpreterW &in, KZProgramStore &cursor) {
  static constexpr const char16_t *suffix = u" for checkRange()";
  int64_t flags = 0;
  StrStore container;
  // The fixed arguments are read under a frame id of their own; the alternatives are left on the
  // cursor, since they are evaluated one by one while searching.
  const bool read = document_frame::withId(document_ids::wrapCheckRangeArguments, [&] {
    if (!builtin_arguments::openParenthesis(cursor, suffix)) return false;
    flags = in.evaluateInt(cursor);
    if (document_frame::held(in) || !cursor.expectComma(suffix)) return false;
    in.evaluateInt(cursor); // read and not used
    if (document_frame::held(in) || !cursor.expectComma(suffix)) return false;
    return tree_arguments::readName(in, cursor, container);
  });
  if (!read) return 0;
  KZNodeClass *start = currentNode(in);
  const StructureStore *structure = structureOf(in);
  // With flag 2, a current node that is also the structure's last node does not count as its own
  // container: the search begins at its parent. This shift applies to the container; the
  // alternatives below are looked up from the current node.
  if ((flags & 2) && start && structure && start == structure->lastNode) start = start->parent;
  const KZNodeClass *element = elementAtOrAbove(start, container);
  if (!element) {
    // No container means no rule to check, so the remaining names are skipped without being
    // evaluated, leaving the cursor behind the call.
    cursor.skipBlock(u')', u'(');
    return 0;
  }
  StrStore tried, first, name;
  int64_t alternatives = 0;
  while (builtin_arguments::commaFollows(cursor)) {
    ++cursor.cursor;
    if (alternatives == maxAlternatives) {
      in.errorInfo.setError(document_ids::errMaxParameters, u"maximum number of parameters exceeded");
      return 0;
    }
    if (!tree_arguments::readName(in, cursor, name)) return 0;
    ++alternatives;
    // Kept apart from tried because the message for a single alternative needs the bare name to
    // put an article before it.
    if (alternatives == 1) first = name;
    const KZNodeClass *found = elementAtOrAbove(currentNode(in), name);
    // An open element of that name is not enough; it must also lie under the container found. A td
    // that surrounds the whole table does not satisfy a rule about text inside that table.
    if (found && element->isLastDescendant(found)) {
      cursor.skipBlock(u')', u'(');
      // The 1 is added because the result 1 is taken by the violation, so the first alternative
      // gives 2.
      return document_frame::held(in) ? 0 : alternatives + 1;
    }
    if (flags & 1) tried.appendChar(u'<').appendStore(name).appendText(u">, ");
  }
  // A missing ')' ends the call with 0 and no violation message, even though the search has failed
  // by now.
  if (!cursor.expectRightParenthesis(suffix)) return 0;
  if (flags & 1) {
    // After td and th the list is "<td>, <th>, " with 12 characters; cutting 2 and adding the full
    // stop gives "<td>, <th>.". Without alternatives it is empty, and the length test keeps the
    // cut from going below zero.
    if (tried.length >= 2) tried.getSubString(tried, 0, tried.length - 2, 0); // the last ", "
    tried.appendChar(u'.');
    reportRange(in, container, tried, alternatives, first);
  }
  // The violation is returned whether or not flag 1 asked for a message, so a program can test
  // silently and report in its own words.
  return 1;
}

} // namespace

namespace document_builtins {

bool checkRange(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  // Set first so that a held error or a refused program type still leaves a number as the result.
  result.setInteger(0);
  if (document_frame::held(in) || !in.checkProgramType(maskRange, u"checkRange()")) return true;
  result.setInteger(document_frame::withId(document_ids::wrapCheckRange, [&] { return checkRangeCall(in, cursor); }));
  return true;
}

bool checkRangeEx(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger(0);
  if (document_frame::held(in) || !in.checkProgramType(maskRange, u"checkRangeEx()")) return true;
  result.setInteger(document_frame::withId(document_ids::wrapCheckRangeEx, [&]() -> int64_t {
    static constexpr const char16_t *suffix = u" for checkRangeEx()";
    if (!builtin_arguments::openParenthesis(cursor, suffix)) return 0;
    int64_t flags = in.evaluateInt(cursor);
    if (document_frame::held(in)) return 0;
    constexpr int64_t inText = 2;
    // Flag 2 has meaning in a text program alone. Elsewhere it is cleared, and the next test then
    // skips the names and returns 0.
    if (!(in.programTypeMask & programText)) flags &= ~inText;
    if (!(flags & inText) || !builtin_arguments::commaFollows(cursor)) {
      cursor.skipBlock(u')', u'(');
      return 0;
    }
    ++cursor.cursor;
    const KZNodeClass *node = currentNode(in);
    StrStore matched;
    // The helper returns just an index, so the callback copies the matching name out for the
    // message.
    const int64_t index = tree_arguments::firstMatchingName(in, cursor, suffix, [&](const StrStore &name) {
      if (!elementAtOrAbove(node, name)) return false;
      matched = name;
      return true;
    });
    if (index > 0 && (flags & 1)) reportTextInSection(in, matched, u"Text cannot be here.");
    return index;
  }));
  return true;
}

// Gives the name of the element found, or an empty text when no listed name matches. The names are
// tried in the order of the list, so an earlier name wins over a nearer element.
bool isInRangeEx(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  StrStore &out = InterpreterW::textResult(result);
  out.clear();
  if (document_frame::held(in) || !in.checkProgramType(maskInRange, u"isInRangeEx()")) return true;
  document_frame::withId(document_ids::wrapIsInRangeEx, [&] {
    static constexpr const char16_t *suffix = u" for isInRangeEx()";
    if (!builtin_arguments::openParenthesis(cursor, suffix)) return;
    const int64_t flags = in.evaluateInt(cursor);
    if (document_frame::held(in)) return;
    // The start differs from the other range builtins, which begin at the structure's current
    // node.
    const KZNodeClass *start = tree_arguments::currentOrParentOfAdded(in);
    const KZNodeClass *found = nullptr;
    if (builtin_arguments::commaFollows(cursor)) {
      ++cursor.cursor;
      tree_arguments::firstMatchingName(in, cursor, suffix, [&](const StrStore &name) {
        found = elementAtOrAbove(start, name);
        if (found) {
          // The element's own spelling is preferred; the program's spelling is used when the node
          // gives no name.
          const std::u16string_view written = tree_arguments::nameOf(found);
          if (written.empty())
            out = name;
          else
            out.setStringAndStringLength(written.data(), static_cast<int64_t>(written.size()));
        }
        return found != nullptr;
      });
    } else {
      cursor.expectRightParenthesis(suffix);
    }
    // With flag 1 the line of the found element's name is left in a program variable, or -1 when
    // nothing was found. The returns above leave the variable as it was, so it may still hold the
    // value of an earlier call.
    if (flags & 1) {
      in.variables.setInteger(u"isinrangeexline", found ? found->nameEntryLocation().line : -1);
    }
  });
  return true;
}

} // namespace document_builtins

namespace tag_location {

// The counterpart of checkRangeEx() for names in an array, which must end with a null pointer or
// an empty string. It returns the position of the first listed name that is open, counted from 1,
// or 0. The program type is not tested here, so the caller has to call it for text.
int32_t checkTextInSection(InterpreterW &in, uint32_t flags, const char16_t *const *names) {
  if (document_frame::held(in) || !names) return 0;
  const KZNodeClass *node = currentNode(in);
  for (int32_t i = 0; names[i] && names[i][0]; ++i) {
    const StrStore name(names[i]);
    if (!elementAtOrAbove(node, name)) continue;
    if (flags & 1) reportTextInSection(in, name, u"There cannot be text here.");
    return i + 1;
  }
  return 0;
}

// Applies the rule of the builtin to an array: names[0] is the container, the rest are
// alternatives, and null or an empty string ends the list. The results 0, 1 and n + 1 mean the
// same as there, but flag 2 has no effect and the number of names is not limited.
int64_t checkRange(InterpreterW &in, uint32_t flags, const char16_t *const *names) {
  if (document_frame::held(in) || !names || !names[0] || !names[0][0]) return 0;
  const StrStore container(names[0]);
  const KZNodeClass *node = currentNode(in);
  const KZNodeClass *element = elementAtOrAbove(node, container);
  if (!element) return 0;
  StrStore tried, first;
  int64_t alternatives = 0;
  // The counter holds the names already rejected, so with table, td, th a match on th is found at
  // 1 and returns 3. When the loop runs out, it equals the number of alternatives, as
  // reportRange() needs.
  for (; names[alternatives + 1] && names[alternatives + 1][0]; ++alternatives) {
    const StrStore name(names[alternatives + 1]);
    if (alternatives == 0) first = name;
    const KZNodeClass *found = elementAtOrAbove(node, name);
    if (found && element->isLastDescendant(found)) return alternatives + 2;
    if (flags & 1) tried.appendChar(u'<').appendStore(name).appendText(u">, ");
  }
  if (flags & 1) {
    if (tried.length >= 2) tried.getSubString(tried, 0, tried.length - 2, 0); // the last ", "
    tried.appendChar(u'.');
    reportRange(in, container, tried, alternatives, first);
  }
  return 1;
}

} // namespace tag_location
