// The numbered-message builder (ValEngine::printError): the error of a message number and its arguments, from the
// catalogue of numbered_message_table.cpp, handed to the document's message list. Also the pieces both builders
// share: the template expander, the category names, the notes their texts end with and the WCAG parsing note.
#include <string_view>

#include "base/char_refs.h"
#include "base/exception.h"
#include "base/text_search.h"
#include "base/value_syntax.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/core_ids.h"
#include "engine/core/message_building.h"
#include "engine/core/message_report.h"
#include "engine/core/msg_store.h"
#include "engine/core/numbered_message_table.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

// Turns a message number and its arguments into one error record. Every wrapper here fills a
// ValArgs and ends in printError(ValArgs &), which looks up the catalogue entry, decides whether
// the error is worth building, has an ErrorBuilder write the text and passes the report through
// makeMessage to the message store. The entry gives the defaults for ending, category and message
// id, and the code of a single case may override them before the report is made. The text grows in
// the engine's shared messageText, so one error is built at a time. Notes that belong to an error
// enter the list before it.
ValArgs::ValArgs() = default;
ValArgs::~ValArgs() = default;

namespace {

using namespace std::string_view_literals;

// The WCAG technique pages of the parsing-problem and duplicate-attribute notes.
constexpr const char16_t *parsingTechniquePages =
    u"https://www.w3.org/WAI/WCAG21/Techniques/failures/F70, https://www.w3.org/WAI/WCAG21/Techniques/general/G134, "
    u"and https://www.w3.org/WAI/WCAG21/Techniques/html/H74";
constexpr const char16_t *duplicateAttributePage = u"https://www.w3.org/WAI/WCAG21/Techniques/html/H94";
constexpr const char16_t *cssLengthsPage = u"https://www.w3.org/TR/css-values-4/#lengths";

// Elements that always need an end tag (number 312).
constexpr std::u16string_view alwaysEndTagElements[] = {
    u"a", u"abbr", u"acronym", u"address", u"applet", u"b", u"bdi", u"bdo", u"big", u"blockquote", u"body",
    u"button", u"caption", u"center", u"cite", u"code", u"colgroup", u"dd", u"del", u"dfn", u"dir", u"div", u"dl",
    u"dt", u"em", u"fieldset", u"font", u"form", u"frameset", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"head",
    u"html", u"i", u"iframe", u"ins", u"kbd", u"label", u"legend", u"li", u"map", u"menu", u"noframes", u"noscript",
    u"object", u"ol", u"optgroup", u"option", u"p", u"pre", u"q", u"s", u"samp", u"script", u"select", u"small",
    u"span", u"strike", u"strong", u"style", u"sub", u"sup", u"table", u"tbody", u"td", u"textarea", u"tfoot",
    u"th", u"thead", u"title", u"tr", u"tt", u"u", u"ul", u"var", u"article", u"aside", u"footer", u"header",
    u"hgroup", u"nav", u"section", u"ruby", u"rt", u"rp", u"mark", u"meter", u"output", u"progress", u"time"};

// Boolean attributes that number 318 suggests writing as name="name".
constexpr std::u16string_view booleanAttributes[] = {u"checked",  u"compact",  u"declare",  u"defer",    u"disabled",
                                                     u"ismap",    u"nohref",   u"nowrap",   u"readonly", u"selected"};

// Scans the list for an entry equal to text without regard to case. The array size is deduced, so
// a list can grow without a count to keep in step.
template <size_t N>
bool inListNoCase(std::u16string_view text, const std::u16string_view (&list)[N]) {
  for (std::u16string_view entry : list)
    if (viewEquals(text, entry, true)) return true;
  return false;
}

// The end of a number 53, 91, 92 or 446 text: in a nested document "a nested document" stands for "the document".
std::u16string_view documentWords(const ValEngine &engine) {
  // An engine without a job counts as checking a top-level document, so the pointer is tested
  // before the flag.
  return engine.run.job && engine.run.job->nestedDocument ? u"a nested document"sv : u"the document"sv;
}

// The XHTML note that some end-tag texts end with (XHTML document with extended information on).
void appendXhtmlNote(const ValEngine &engine, StrStore &text) {
  if (!engine.xmlDocument || !engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo)) return;
  // Exactly one of the two notes is added, chosen by whether the XHTML-as-XML settings were
  // changed.
  text.appendText(engine.xhtmlAsXmlSettingsChanged ? messagetexts::xhtmlPolyglotNote : messagetexts::xhtmlNote);
}

// A space and the case-sensitivity note, or else the lowercase-option note, when there is one.
void appendCaseNote(const ValEngine &engine, StrStore &text) {
  // At most one note is added, and case sensitivity wins over the lowercase option. Both functions
  // must return an empty text, not null, when they have no note, because the first character is
  // read without a null test.
  const char16_t *note = caseSensitivityNote(engine);
  if (!*note) note = lowercaseOptionNote(engine);
  if (*note) text.appendChar(u' ').appendText(note);
}

// The builder of one printError call.
class ErrorBuilder {
public:
  // Null texts become empty views, since a string view must not be made from a null pointer. The
  // views and references only borrow, so the engine, the record and its texts must outlive the
  // builder. The texts must not lie in the engine's messageText either, because printError clears
  // it before the builder writes there.
  ErrorBuilder(ValEngine &engine, ValArgs &args, const NumberedMessage *entry)
      : engine_(engine), args_(args), entry_(entry), text_(engine.messageText),
        t1_(args.text1 ? args.text1 : u""), t2_(args.text2 ? args.text2 : u"") {}

  // Builds the text (in the engine's messageText) and the notes that go before the error; the error's report.
  MessageReport build();

private:
  // Appends to what is already in the text, so a case may build a sentence from several calls with
  // plain appends between them.
  void expand(const char16_t *pattern) { expandMessageTemplate(engine_, args_, pattern, entryTable(), text_); }
  int8_t entryTable() const { return entry_ ? entry_->entryTable : -1; }
  bool extended() const { return engine_.settingsFlag(settings::outputFlags, settings::showExtendedInfo); }
  // The case's own text; false when the template does it.
  bool buildSpecial();
  void invalidPropertyPart();
  void invalidValuePart();
  void appendCutText(std::u16string_view text);
  // False without a style object, so callers need no null test of their own.
  bool styleIs(uint32_t bits) const { return args_.styleObject && (args_.styleObject->describe() & bits); }

  ValEngine &engine_;
  ValArgs &args_;
  const NumberedMessage *entry_;
  StrStore &text_;
  std::u16string_view t1_, t2_;
  // These defaults stay in force for a number the catalogue does not know: no note, no category,
  // no message id and no CSS marking.
  MessageEnding ending_ = MessageEnding::plain;
  int32_t category_ = 0;
  int32_t msgid_ = -1;
  // Kept apart from ending_ so that a case can drop the CSS marking of a value that comes from an
  // attribute.
  bool cssSource_ = false; // source CSS and message flag bit 1
};

// The limit counts UTF-16 units: a text of 50 is shown whole, and one of 51 is shown as its first
// 50 units and the "more" marker.
void ErrorBuilder::appendCutText(std::u16string_view text) {
  if (text.size() > 50) {
    text_.appendChars(text.data(), 50).appendText(u"...(more)...");
  } else {
    text_.appendChars(text.data(), text.size());
  }
}

// 328, 338, 343, 364, 369, 375.
void ErrorBuilder::invalidPropertyPart() {
  text_.appendText(u"This part of the property value is invalid: \"");
  appendCutText(t2_);
  text_.appendText(u"\".");
  // The quoted part is text2, while the search for a missing semicolon reads text1. When a
  // semicolon sentence is put in front, the general advice to remove or correct the part is left
  // out.
  const bool noted = args_.styleObject && args_.styleObject->noteMissingSemicolon(text_, args_.text1, true);
  if (!noted) text_.appendWord(messagetexts::removeOrCorrect);
}

// 390 and the date-coded number of the place where parsing stopped.
void ErrorBuilder::invalidValuePart() {
  const StyleObjectView *object = args_.styleObject;
  const char16_t *subject = object ? object->getDescription() : u"value";
  // The wording depends on what is known: only where parsing stopped, that the part is surplus, or
  // just that it is invalid. Only the last wording goes on to look for a likely cause. The
  // category and message id are worked out afterwards for all three.
  if (args_.number == coreids::caseParsingStopped) {
    text_.appendText(u"The problem with this ").appendText(subject);
    text_.appendText(u" may be located around here (where parsing stopped): \"");
    appendCutText(t1_);
    text_.appendText(u"\".");
  } else if (args_.flags & ValArgs::extraText) {
    text_.appendText(u"This part of the ").appendText(subject);
    text_.appendText(u" appears to be extra text that should be removed: \"");
    appendCutText(t1_);
    text_.appendText(u"\".");
  } else {
    text_.appendText(u"This part of the ").appendText(subject).appendText(u" is invalid");
    if (object) text_.appendText(u" (or contains an error)");
    text_.appendText(u": \"");
    appendCutText(t1_);
    text_.appendText(u"\".");
    const bool noted = object && object->noteMissingSemicolon(text_, args_.text1, true);
    // At most one hint is given, the most specific first: missing semicolon, missing comma, the
    // "no-wrap" spelling, then general advice. Only the general advice depends on extended
    // information.
    if (!noted) {
      if (styleIs(StyleObjectView::missingComma)) {
        text_.appendWord(u"Is there a missing comma?");
      } else if (object && object->propertyId() == 256 &&
                 viewEquals(t1_, u"no-wrap", true)) {
        text_.appendWord(u"Should this be \"nowrap\" instead of \"no-wrap\"?");
      } else if (extended()) {
        text_.appendWord(messagetexts::removeOrCorrect);
      }
    }
  }
  // Stands only when there is no style object; with one, the category is chosen again below.
  category_ = 16;
  if (object) {
    const uint32_t kind = object->describe();
    struct Special {
      uint32_t bit;
      int32_t msgid;
    };
    // The order matters, because the search stops at the first row whose bit is set. A value with
    // two of these bits gets the message id of the earlier row.
    static constexpr Special specials[] = {
        {StyleObjectView::layerNameList, coreids::msgInvalidLayerNames},
        {StyleObjectView::supportsCondition, coreids::msgInvalidSupports},
        {StyleObjectView::mediaQueryList, coreids::msgInvalidMediaQuery},
        {StyleObjectView::containerCondition, coreids::msgInvalidContainer},
        {StyleObjectView::timelineName, coreids::msgInvalidTimelineName},
    };
    // This is the starting category, 16 for a function or pseudo value and 64 for others. A
    // matching row of the table then replaces it with 59.
    category_ = (kind & StyleObjectView::functionOrPseudo) ? 16 : 64;
    for (const Special &special : specials) {
      if (kind & special.bit) {
        msgid_ = special.msgid;
        category_ = 59;
        break;
      }
    }
    // Comes last so that the object's own category beats 16, 64 and 59. A message id found in the
    // table is kept. Clearing cssSource_ makes build() leave out both the CSS source flag and the
    // invalid-value flag.
    if (kind & StyleObjectView::attributeValue) {
      category_ = object->getMessageKind();
      cssSource_ = false;
    }
  }
}

// Runs after build() has copied the entry's defaults, so a case may change ending_, category_,
// msgid_ or cssSource_. A case that writes its text must return true, or the template would be
// expanded behind it.
bool ErrorBuilder::buildSpecial() {
  switch (args_.number) {
  case 50:
  case 90: {
    const bool errors = args_.number == 50;
    text_.appendText(errors ? u"Terminating validation due to too many errors."
                            : u"Terminating validation due to too many warnings.");
    if (extended()) {
      const char16_t *plural = errors ? u"errors" : u"warnings";
      const int32_t limit = engine_.settingsInteger(errors ? 4001 : 4002);
      text_.appendText(u" Please correct the ").appendText(plural);
      text_.appendText(u" and recheck the document. Checking is stopped after ").appendInt(limit).appendChar(u' ');
      // Only the word after the limit follows its number: a limit of 1 gives "after 1 error", a
      // limit of 200 "after 200 errors". The earlier "Please correct the errors" stays plural.
      text_.appendText(limit == 1 ? (errors ? u"error" : u"warning") : plural);
      text_.appendText(u" (this can be changed in the 'Message Output' page of the Vizavodod Uzazaz Options).");
    }
    return true;
  }
  case 53:
    text_.appendText(u"Reached the end of ").appendUnicodeString(documentWords(engine_));
    // The '-->' ending is listed only when strict comments are on.
    text_.appendText(engine_.settingsFlag(settings::validatorFlags, settings::strictComments)
                         ? u" before the ending '>', '-->', '##>', or '%>'."
                         : u" before the ending '>', '##>', or '%>'.");
    return true;
  case 69:
    if (viewEquals(t1_, u"qnbignore", true)) {
      expand(u"This <{1}> element (or equivalent special comment) must have a matching end (</{1}> or "
             u"<!--/brdignore-->) but it was not found, is misplaced, misspelled, or was not seen due to other "
             u"errors.");
      text_.appendWord(args_.text2);
      // Overrides the entry's ending, so no parsing-problem note is added before this error.
      ending_ = MessageEnding::plain;
    } else {
      expand(u"The <{1}> element must have an end tag (</{1}>) but the end tag was not found, is misplaced, "
             u"misspelled, or was not seen due to other errors.");
      // For this number text2 is a closing text added after the sentence, not a field of the
      // template.
      text_.appendWord(args_.text2);
      appendXhtmlNote(engine_, text_);
    }
    return true;
  // No caller may use this number. onlyMakesErrors names it too, so that the exception does not
  // depend on whether the error limit has been reached.
  case 85: throw Exception(u"printError(ATTNOTFOUND) no good anymore");
  case 91:
    if (engine_.run.job && engine_.run.job->nestedDocument)
      expand(u"Reached the end of a nested document before finding the end tag for <{1}> which started in line "
             u"{n}.");
    else
      expand(u"Reached the end of the document before finding the end tag for <{1}> which started in line {n}. All "
             u"text after this tag was ignored.");
    return true;
  case 92:
    text_.appendText(u"Reached the end of ").appendUnicodeString(documentWords(engine_));
    text_.appendText(u" before an end quotation mark");
    if (engine_.runFlags & ValEngine::runMivaMacros) text_.appendText(u" (or the end of a Miva macro if using Miva)");
    text_.appendChar(u'.');
    return true;
  case 302:
    // A value that begins with a backslash and a double quote points to wrongly escaped quotes,
    // which gets its own explanation instead of the quoting note.
    if (t1_.starts_with(u"\\\"")) {
      expand(u"The value \"{1}\" for the \"{2}\" attribute is not quoted properly.");
      if (extended()) text_.appendWord(u"It appears as if there is an improper escaping of the quotation character(s).");
    } else {
      // This note is reported from code, so the entry does not show it. That is why
      // onlyMakesErrors lists 302 by number.
      reportNote(engine_, 230);
      expand(u"The value \"{1}\" for the \"{2}\" attribute is not in single or double quotation marks when it must "
             u"be.");
      text_.appendWord(attributeQuotingNote(engine_));
    }
    return true;
  case 312:
    // A listed element can only be closed by an end tag. Others are also offered the empty-element
    // shorthand, and img, param and embed get message ids of their own. An element such as "br"
    // keeps the id of the entry.
    if (inListNoCase(t1_, alwaysEndTagElements)) {
      expand(u"The <{1}> element must have an end tag (</{1}>) but the end tag was not found.");
    } else {
      expand(u"The <{1}> element must use empty element shorthand by adding a slash to the end of the tag (<{1} ... "
             u"/>) or must have an end tag (</{1}>).");
      if (viewEquals(t1_, u"img", true)) msgid_ = coreids::msgEndTagOrShorthandImg;
      else if (viewEquals(t1_, u"param", true)) msgid_ = coreids::msgEndTagOrShorthandParam;
      else if (viewEquals(t1_, u"embed", true)) msgid_ = coreids::msgEndTagOrShorthandEmbed;
    }
    appendXhtmlNote(engine_, text_);
    return true;
  case 316:
    // The count is a selector here: 1 means several declarations were found, and other values mean
    // one in the wrong place.
    text_.appendText(args_.count == 1
                         ? u"Found multiple XML declarations (<?xml ... >). XML based documents should normally have "
                           u"one and only one XML declaration as the first line of the document."
                         : u"Found a misplaced XML declaration (<?xml ... >). XML declarations should normally be the "
                           u"first line of any XML based document.");
    return true;
  case 318:
    // The template ends with a space because one of three reasons follows. An XML document is
    // given as the reason even when the option to require values is on as well.
    expand(u"The attribute \"{1}\" does not have a value. ");
    if (engine_.xmlDocument)
      text_.appendText(u"All attributes must have a value because this is an XHTML/XML based document.");
    else if (engine_.settingsFlag(settings::validatorFlags, settings::requireAttValues))
      text_.appendText(u"All attributes must have a value because the validator engine option to require values is "
                       u"enabled.");
    else
      text_.appendText(u"All attributes must have a value.");
    // For "checked" this adds: Should this be checked="checked"?
    if (inListNoCase(t1_, booleanAttributes)) expand(u" Should this be {1}=\"{1}\"?");
    return true;
  case 319: {
    expand(u"The hexadecimal color value for the \"{2}\" attribute is missing the '#' character.");
    // The suggestion repeats the value only when it parses as hexadecimal. For text1 "ff0000" and
    // text2 "bgcolor" it then reads: Use bgcolor="#ff0000". Otherwise the general form is shown.
    const bool hex = args_.text1 && parseHexNumber(args_.text1, nullptr, nullptr, 2);
    expand(hex ? u" Use {2}=\"#{1}\"."
               : u" Use {2}=\"#(color)\", where (color) is a six digit hexadecimal number in the form RRGGBB.");
    return true;
  }
  case 444: {
    // The XHTML wording says that values must be lowercase, so it is used only when the suggested
    // value is itself lowercase. Digits and hyphens pass the test, but a suggestion like
    // "optimizeSpeed" fails at the "S" and gets the neutral wording, even in an XML document.
    bool lower = true;
    for (char16_t unit : t2_) lower = lower && !(unit >= u'A' && unit <= u'Z') && u16::toLower(unit) == unit;
    if (lower && engine_.xmlDocument)
      expand(u"In XHTML, enumerated attribute values are case-sensitive and must be lowercase. Instead of \"{1}\", "
             u"use \"{2}\". This is in contrast to HTML, where values are normally not case-sensitive.");
    else
      expand(u"The value \"{1}\" is not in the correct case. Try using \"{2}\" instead.");
    return true;
  }
  case 445:
  case 448:
    // The text is complete as given. It is appended and not expanded, so braces in it are not
    // taken for template fields.
    text_.appendUnicodeString(t1_);
    // The count carries the message id for these two numbers, and zero or a negative count means
    // none.
    msgid_ = args_.count > 0 ? args_.count : -1;
    return true;
  case 446:
    text_.appendText(u"Reached the end of ").appendUnicodeString(documentWords(engine_));
    text_.appendText(u" before the end of a CDATA section. Was a previous CDATA section not ended with \"]]>\"?");
    return true;

  // CSS.
  case 233: {
    // The order of the tests matters: "<!--" also starts with "<", so the comment markers must be
    // recognised before the test for a tag name. That test needs the configuration and is skipped
    // without one.
    const CfgStore *configuration = engine_.configuration;
    if (t1_.starts_with(u"<!--")) {
      text_.appendText(u"CSS comments should begin with \"/*\" and end with \"*/\".");
    } else if (t1_.starts_with(u"*/")) {
      text_.appendText(u"CSS comments should begin with \"/*\" and end with \"*/\". Is the \"/*\" comment start marker "
                       u"missing or incorrect?");
    } else if (t1_.starts_with(u"<") && configuration && isKnownTagName(*engine_.configuration, t1_.substr(1))) {
      expand(u"The \"{1}\" keyframe selector is invalid. Is this a tag where CSS should be?");
    } else {
      if (args_.text1 && parseNumberEx(args_.text1, numberMinusAllowed | numberPlusAllowed | numberFractionAllowed,
                                       nullptr) == 1)
        text_.appendText(u"Should this be 0% instead? ");
      expand(u"The \"{1}\" keyframe selector is invalid.");
      if (t1_ == u"--")
        text_.appendText(u" If part of a comment, then CSS comments should begin with \"/*\" and end with \"*/\".");
    }
    return true;
  }
  case 325:
    // A percent sign is a real unit but the wrong kind of value, so it is not called an invalid
    // label and the list of length labels is left out.
    if (t2_ == u"%") {
      expand(u"The \"{1}\" value appears to be a percentage when a length value is expected.");
    } else {
      expand(u"The \"{1}\" value contains an invalid length label \"{2}\".");
      if (extended())
        text_.appendWord(u"Some valid length labels are \"in\" (inches), \"cm\" (centimeters), \"mm\" (millimeters), "
                         u"\"pt\" (points), \"pc\" (picas), \"em\" (em-height), \"ex\" (x-height), and \"px\" "
                         u"(pixels).");
      engine_.appendVisitForMoreInfo(text_, cssLengthsPage, 0);
    }
    return true;
  case 328:
  case 338:
  case 343:
  case 364:
  case 369:
  case 375: invalidPropertyPart(); return true;
  case 383: {
    expand(u"Found the text (or token) \"{1}\" where it should not be.");
    const bool noted = args_.styleObject && args_.styleObject->noteMissingSemicolon(text_, args_.text1, true);
    if (!noted) text_.appendText(u" This text (or token) may be incorrect or misplaced. It should be removed or corrected.");
    return true;
  }
  case 384: {
    // A text that already has matching quotes is shown as it is, and others get quotes from the
    // template. The size test keeps a single quote mark from counting as both its own start and
    // end.
    const bool quoted = t1_.size() >= 2 && (t1_.front() == u'\'' || t1_.front() == u'"') && t1_.back() == t1_.front();
    expand(quoted ? u"Expected a number around here instead of {1}." : u"Expected a number around here instead of \"{1}\".");
    return true;
  }
  case 390:
  case coreids::caseParsingStopped: invalidValuePart(); return true;
  case 418:
    text_.appendText(u"Could not find the end bracket (']') for the attribute selector.");
    // A count of 1 selects the advice about quoting; it is not a number of brackets.
    text_.appendWord(args_.count == 1 ? u"Be sure to quote the value if it contains space characters."
                                      : u"Is it missing or misplaced?");
    return true;
  case 450:
    expand(t1_.size() == 1 ? u"The character \"{1}\" should not be here." : u"The characters \"{1}\" should not be here.");
    return true;
  case 457: {
    // Trims the value for the suggestion, and text2 is the quote mark around it. For text1 " red "
    // the bounds move from 0 and 5 to 1 and 4, so the text ends with "red" in those quotes. The
    // tests of first against last stop both loops on a text that is all whitespace, which leaves
    // an empty suggestion.
    size_t first = 0, last = t1_.size();
    while (first < last && u16::isSpace(t1_[first])) ++first;
    while (last > first && u16::isSpace(t1_[last - 1])) --last;
    expand(u"Found a preceding or trailing whitespace character around {2}{1}{2}. Any preceding or trailing "
           u"whitespace characters (like spaces or tabs) should be removed. Try {2}");
    text_.appendUnicodeString(t1_.substr(first, last - first));
    expand(u"{2}.");
    return true;
  }
  case 462:
    if (t1_.starts_with(u"}")) text_.appendText(u"Found an extra or misplaced right curly brace.");
    else if (t1_.size() < 2) expand(u"Found an extra or misplaced '{1}' character.");
    else expand(u"Found an extra or misplaced {1} character.");
    // A stray character in an attribute value is not reported as source CSS; the category of the
    // entry stays.
    if (styleIs(StyleObjectView::attributeValue)) cssSource_ = false;
    return true;
  case 465:
    // The function wording wins even when a property name was given. With text1 "width", text2
    // "-5px" and no style object, the second wording reads: The "width" property has a value that
    // is negative (-5px). Only that wording sets category 64.
    if (styleIs(StyleObjectView::functionValue)) {
      expand(u"This \"{2}\" function value cannot be negative.");
    } else if (!t1_.empty()) {
      expand(u"The \"{1}\" ");
      text_.appendText(args_.styleObject ? args_.styleObject->getContextKindName() : u"property");
      expand(u" has a value that is negative ({2}) but this value cannot be negative.");
      category_ = 64;
    } else {
      expand(u"This \"{2}\" value cannot be negative.");
    }
    return true;
  case 504: {
    // The count works as a set of bits, and the lowest one asks for a positive value: 1 and 3 do,
    // 0 and 2 do not. The test for more than zero keeps out -1, whose lowest bit is also set.
    const bool positive = args_.count > 0 && (args_.count & 1);
    if (styleIs(StyleObjectView::functionValue))
      expand(positive ? u"This \"{2}\" function value must be positive and cannot be zero (0)."
                      : u"This \"{2}\" function value cannot be zero (0).");
    else if (!t1_.empty())
      expand(positive ? u"The \"{1}\" property must have a positive value and cannot be zero (0)."
                      : u"The \"{1}\" property cannot have a zero (0) value.");
    else
      expand(positive ? u"This \"{2}\" value must be positive and cannot be zero (0)."
                      : u"This \"{2}\" value cannot be zero (0).");
    return true;
  }
  default: return false;
  }
}

// Call this once for each error: the notes go to the message list while it runs, but the error
// itself is only returned. The text must be finished before the notes further down are made,
// because they quote it.
MessageReport ErrorBuilder::build() {
  if (entry_) {
    ending_ = entry_->ending;
    category_ = entry_->category;
    msgid_ = entry_->msgid;
    // Set before buildSpecial, which may clear it again.
    cssSource_ = ending_ == MessageEnding::css;
    if (entry_->infoNote) reportNote(engine_, entry_->infoNote);
    // An entry with a null template needs a case in buildSpecial that returns true, so that this
    // expansion is not reached.
    if (!buildSpecial()) expand(entry_->text);
    if (entry_->hint && extended()) text_.appendWord(entry_->hint);
    if (entry_->visit) engine_.appendVisitForMoreInfo(text_, entry_->visit, 0);
  } else {
    // An unknown number is still reported, as an error that names the number, so a wrong call
    // shows up in the results.
    text_.appendText(u"ValEngine::printError(): Internal error for error number ").appendInt(args_.number);
    text_.appendChar(u'.');
  }
  switch (args_.number) {
  case 315:
  case 461: appendCaseNote(engine_, text_); break;
  // This id comes from the engine when the message is built and replaces the one in the catalogue.
  case 423: msgid_ = engine_.engineMessageId(coreids::msgMissingPseudo); break;
  default: break;
  }

  const Location *where = args_.location ? args_.location : &engine_.messageLocation;
  if (ending_ == MessageEnding::note) {
    // Works on a copy because the caller's location is const. For number 57 the note covers at
    // least one character, while the error keeps its own length.
    Location noteAt = *where;
    if (args_.number == 57 && noteAt.length < 1) noteAt.length = 1;
    engine_.addParsingProblemMessage(text_, &noteAt);
  } else if (args_.number == 103 && engine_.isAccAndWCAG20Enabled() && !engine_.isWCAG22Enabled()) {
    // Number 103 gets this note in place of the general parsing note. Both are left out once WCAG
    // 2.2 is enabled, since that version no longer has the criterion 4.1.1 they cite.
    StrStore note(u"A duplicate attribute was found that may cause inconsistent presentations or interpretations of "
                  u"the page [A, 4.1.1; F70, G134, H74, H94].");
    engine_.appendVisitForMoreInfo(note, duplicateAttributePage, 0);
    note.appendText(u" Details: ").appendStore(text_);
    addLevelAError(engine_, note, coreids::msgDuplicateAttribute, where);
  }
  // The type is always error here, whatever the entry's type field holds.
  MessageReport report(MsgRecord::typeError, text_.c_str(), msgid_, where, category_ > 0 ? category_ : 0);
  report.number = args_.number;
  if (ending_ == MessageEnding::forced) report.stateFlags |= MsgRecord::stateForced;
  if (cssSource_) {
    report.sourceFlags |= MsgRecord::sourceCss;
    report.msgFlags |= MsgRecord::msgInvalidCssValue;
  }
  return report;
}

} // namespace

namespace {

// Whether building the error of entry (number) makes nothing that the error limit lets through: no note before it
// and not forced past the limits. (The parsing-problem and duplicate-attribute errors that some add are plain errors,
// set aside as this one is.)
bool onlyMakesErrors(const NumberedMessage *entry, int32_t number) {
  // These numbers must be built even past the limit: 50 and 90 announce that checking stops, 85
  // has to throw, and 302 may add a note from code. A new case in buildSpecial that reports a note
  // has to be listed here too, because the entry cannot show it.
  if (number == 50 || number == 90 || number == 85 || number == 302) return false;
  return !entry || (!entry->infoNote && entry->ending != MessageEnding::forced);
}

} // namespace

void ValEngine::printError(ValArgs &args) {
  // When only links are checked, number 317 is the one error that is reported.
  if (documentKind == kindLinksOnly && args.number != 317) return;
  MsgStore *store = messages();
  if (!store) return;
  const NumberedMessage *entry = findNumberedMessage(args.number);
  // Past the error limit an error that the list would only set aside is not built.
  if (onlyMakesErrors(entry, args.number) && store->setsAsideErrorUnbuilt(0)) return;
  // The builder only appends, so the text of the previous message has to be removed first.
  messageText.clear();
  const MessageReport report = ErrorBuilder(*this, args, entry).build();
  // The error is added after build() has returned, which places it behind its notes in the list.
  store->add_TakesMessage(makeMessage(*this, *store, report), nullptr);
}

// Without a location the error is placed at the engine's current messageLocation, and the count
// stays 0.
void ValEngine::printError(int32_t number, const char16_t *text1, const char16_t *text2) {
  ValArgs args;
  args.number = number;
  args.text1 = text1;
  args.text2 = text2;
  printError(args);
}

namespace {

// Leaves flags, styleObject and tagPartName at their defaults. A caller that needs the extraText
// flag must fill a ValArgs itself and call printError with it.
void fillArgs(ValArgs &args, int32_t number, const Location *where, const char16_t *text1, const char16_t *text2,
              int32_t count, int32_t value2, const char16_t *text3) {
  args.number = number;
  args.location = where;
  args.text1 = text1;
  args.text2 = text2;
  args.count = count;
  args.value2 = value2;
  args.text3 = text3;
}

} // namespace

// The result is always 0 and does not tell whether the error was added.
int32_t ValEngine::printErrorArgs(int32_t number, const Location *where, const char16_t *text1, const char16_t *text2,
                                  int32_t count, int32_t value2, const char16_t *text3) {
  ValArgs args;
  fillArgs(args, number, where, text1, text2, count, value2, text3);
  printError(args);
  return 0;
}

int32_t ValEngine::printErrorArgs(int32_t number, const Location *where, const StrStore *text1, const char16_t *text2,
                                  int32_t count, int32_t value2, const char16_t *text3) {
  // A null store becomes an empty text, so the cases that test text1 for null see a text here.
  return printErrorArgs(number, where, text1 ? text1->c_str() : u"", text2, count, value2, text3);
}

void ValEngine::printCssError(int32_t number, const StyleObjectView *styleObject, const Location *where,
                              const char16_t *text1, const char16_t *text2, int32_t count, int32_t value2,
                              const char16_t *text3) {
  ValArgs args;
  fillArgs(args, number, where, text1, text2, count, value2, text3);
  // This is the only wrapper that sets the style object. Flags stay 0, so number 390 sent this way
  // gets the "is invalid" wording and not the one for extra text.
  args.styleObject = styleObject;
  printError(args);
}

// Adds nothing unless accessibility checking with WCAG 2.0 is on and WCAG 2.2 is off. The note is
// built in a store of its own, because text is usually the engine's messageText, which the error
// still needs afterwards.
void ValEngine::addParsingProblemMessage(const StrStore &text, const Location *where) {
  if (!isAccAndWCAG20Enabled() || isWCAG22Enabled()) return;
  StrStore note(u"A parsing problem was found that may cause inconsistent presentations or interpretations of the "
                u"page [A, 4.1.1; F70, G134, H74].");
  appendVisitForMoreInfo(note, parsingTechniquePages, 0);
  // An empty text gives the bare note without a "Details:" part.
  if (!text.isEmpty()) note.appendText(u" Details: ").appendStore(text);
  addLevelAError(*this, note, coreids::msgParsingProblem, where);
}
