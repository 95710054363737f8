// The checks of obsolete markup: HTML5 obsolete elements (runProgram 60), HTML5 obsolete attributes and the
// WCAG 2.0 presentational attributes (61), and the attributes HTML 4.01 deprecates (67).
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "base/list_join.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "base/text_search.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/doctype_checks.h"
#include "engine/checks/doctype_tables.h"
#include "engine/core/message_sink.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/obsolete_advice.h"
#include "engine/document/presentational_advice.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/message_notes.h"

namespace checks {

using namespace doctype_checks;
using doctype_tables::AttributeRow;
using markup::equalsNoCase;
using namespace std::string_view_literals;
namespace pm = program_messages;

namespace {

// The category a message is filed under depends on the document. Obsolete markup goes to 52 in an
// HTML5 context and to 24 elsewhere, while the WCAG 2.0 and HTML 4.01 checks each use one fixed
// category.
constexpr int32_t categoryDeprecated = 15;
constexpr int32_t categoryWcag20 = 23;
constexpr int32_t categoryNotHtml5Compat = 24;
constexpr int32_t categoryObsolete = 52;

// The lower-cased tag name is appended directly, so the trailing slash has to stay.
constexpr const char16_t *elementReference = u"https://developer.mozilla.org/docs/Web/HTML/Element/";
constexpr const char16_t *tableDescriptions =
    u"https://html.spec.whatwg.org/multipage/tables.html#table-descriptions-techniques";
constexpr const char16_t *techniqueG140 = u"https://www.w3.org/TR/WCAG20-TECHS/G140.html";

// How an advice text of the obsolete-attribute rules is built around the attribute's name.
enum class Form : uint8_t {
  // The named forms put a full sentence in front of the row's text, so the texts of those rows
  // begin with a space and the plain ones do not.
  plain,     // the text alone
  named,     // "The \"NAME\" attribute is obsolete." + text
  namedParam, // as named, then the note on a param element of that name
};

// One row of the advice tables. Rows are tried in table order and the first match wins, so a row
// with a null attribute has to stand after the specific rows of its element, or it would hide
// them.
struct Advice {
  const char16_t *element;   // null: any element
  const char16_t *attribute; // null: any attribute of the row
  const char16_t *text;      // null: an id without a text
  // With -1 the id found so far is kept. If it is still -1 at the end, the reporting function asks
  // the engine for a fallback id.
  int32_t msgid;             // -1: none
  // Matters in the second pass, over attributeAdvice: an element row without a text may already
  // have set a more specific id, which a row marked true leaves in place.
  bool onlyWhenNoId;         // the id is taken only when none is set yet
  Form form = Form::plain;
};

// Shared by the namedParam rows of object. The leading space separates it from the "attribute is
// obsolete." sentence that applyAdvice writes first.
constexpr const char16_t *pluginAdvice = u" Use the \"data\" and \"type\" attributes to invoke plugins.";

// The advice of one element's attribute (checked first).
constexpr Advice elementAdvice[] = {
    {u"a", u"coords", u"Use <area> instead of <a> for image maps.", 2018022008, false},
    {u"a", u"shape", u"Use <area> instead of <a> for image maps.", 2018022008, false},
    {u"area", u"hreflang", u"Omit \"hreflang\" and \"type\" attributes on <area> because they do not do anything useful.",
     2018022007, false},
    {u"area", u"type", u"Omit \"hreflang\" and \"type\" attributes on <area> because they do not do anything useful.",
     2018022007, false},
    {u"embed", nullptr,
     u"The legacy \"name\", \"align\", \"hspace\", and \"vspace\" attributes are not allowed in HTML5 due to possible "
     u"side-effects (beyond just sending parameters to the plugin).",
     -1, false},
    {u"form", u"accept", u"Use the \"accept\" attribute directly on the <input> elements instead.", -1, false},
    {u"head", u"profile", u"Omit the \"profile\" attribute (it is obsolete and unnecessary).", 2018022009, false},
    {u"html", u"version", u"Omit the \"version\" attribute (it is obsolete and unnecessary).", 2018022010, false},
    {u"iframe", u"longdesc",
     u"Use a regular <a> element to link to the iframe description or a WAI-ARIA alternative such as the "
     u"\"aria-describedby\" or \"aria-details\" attribute.",
     2018022013, false},
    {u"img", u"longdesc",
     u"Use a regular <a> element to link to the image description or a WAI-ARIA alternative such as the "
     u"\"aria-describedby\" or \"aria-details\" attribute.",
     2018022014, false},
    {u"img", u"lowsrc", u"Use the \"src\" attribute to specify a progressive JPEG image instead of using two different images.",
     2018022015, false},
    {u"input", u"ismap",
     u"Omit the \"ismap\" attribute (it is obsolete and unnecessary; image buttons are processed as server-side image "
     u"maps).",
     2018022011, false},
    {u"input", u"usemap", u"Use the <img> element instead of the <input> element for image maps.", 2018022012, false},
    {u"link", u"target", u"Omit the \"target\" attribute (it is obsolete and unnecessary).", 2018022016, false},
    {u"menu", u"label", u"To implement a custom context menu, use script to handle the \"contextmenu\" event.", 2018022018,
     false},
    {u"menu", u"type",
     u"To implement a custom context menu, use script to handle the \"contextmenu\" event; for toolbar menus, omit the "
     u"attribute.",
     2018022017, false},
    {u"object", u"archive", pluginAdvice, 2018022022, false, Form::namedParam},
    {u"object", u"code", pluginAdvice, 2018022022, false, Form::namedParam},
    {u"object", u"codetype", pluginAdvice, 2018022022, false, Form::namedParam},
    {u"object", u"classid", pluginAdvice, 2014032400, false, Form::namedParam},
    {u"object", u"codebase", pluginAdvice, 2018022023, false, Form::namedParam},
    {u"object", u"declare", u"Repeat the <object> element completely each time the resource is to be reused.", 2018022024,
     false},
    {u"object", u"standby", u" Optimize the linked resource so that it loads quickly or, at least, incrementally.",
     2018022025, false, Form::named},
    {u"object", u"typemustmatch", u"Avoid using <object> elements with untrusted resources.", 2020110503, false},
    {u"object", u"usemap", u" Use the <img> element instead of the <object> element for image maps.", 2022022403, false,
     Form::named},
    {u"param", u"type", u"Use the \"name\" and \"value\" attributes without declaring value types.", 2018022026, false},
    {u"param", u"valuetype", u"Use the \"name\" and \"value\" attributes without declaring value types.", 2018022026, false},
    {u"script", u"event", u"Use DOM events mechanisms to register event listeners.", 2018022027, false},
    {u"script", u"for", u"Use DOM events mechanisms to register event listeners.", 2018022027, false},
    {u"table", u"background", nullptr, 2022113005, false},
    {u"table", u"border", nullptr, 2022111600, false},
    {u"table", u"cellpadding", nullptr, 2022113000, false},
    {u"table", u"cellspacing", nullptr, 2022113001, false},
    {u"table", u"datapagesize", u"Omit the \"datapagesize\" attribute (it is obsolete and unnecessary).", 2018022028, false},
    {u"table", u"frame", nullptr, 2022113003, false},
    {u"table", u"rules", nullptr, 2022113002, false},
    {u"table", u"summary", nullptr, 2018022029, false}, // the text names the table-description techniques
    {u"table", u"width", nullptr, 2022113004, false},
    {u"tbody", u"background", nullptr, 2022113011, false},
    {u"tbody", u"height", nullptr, 2022113012, false},
    {u"td", u"abbr",
     u"Use text that begins in an unambiguous and terse manner, and include any more elaborate text after that. The "
     u"\"title\" attribute can also be useful in providing more detailed text. If this is a heading then use <th> "
     u"(which has an \"abbr\" attribute).",
     2018022030, false},
    {u"td", u"background", nullptr, 2022113006, false},
    {u"td", u"scope", u"Use <th> elements for heading cells.", 2018022032, false},
    {u"td", u"valign", nullptr, 2022113015, false},
    {u"tfoot", u"background", nullptr, 2022113013, false},
    {u"tfoot", u"height", nullptr, 2022113014, false},
    {u"th", u"background", nullptr, 2022113007, false},
    {u"thead", u"background", nullptr, 2022113009, false},
    {u"thead", u"height", nullptr, 2022113010, false},
    {u"tr", u"background", nullptr, 2022113008, false},
};

// The advice of an attribute on any element (when the element's rules gave no text).
constexpr Advice attributeAdvice[] = {
    {nullptr, u"axis", u"Use the \"scope\" attribute on the relevant <th>.", 2018022031, true},
    {nullptr, u"charset", u"Use an HTTP \"Content-Type\" header on the linked resource instead.", 2020110502, true},
    {nullptr, u"contextmenu", u"To implement a custom context menu, use script to handle the \"contextmenu\" event.",
     2020110600, false},
    {nullptr, u"datafld", u"Use script and a mechanism such as XMLHttpRequest to populate the page dynamically.",
     2018022034, true},
    {nullptr, u"dataformatas", u"Use script and a mechanism such as XMLHttpRequest to populate the page dynamically.",
     2018022034, true},
    {nullptr, u"datasrc", u"Use script and a mechanism such as XMLHttpRequest to populate the page dynamically.",
     2018022034, true},
    {nullptr, u"dropzone",
     u"This attribute was removed from HTML5 and has limited or no support. Use script to handle the \"dragenter\" and "
     u"\"dragover\" events instead.",
     2020110803, true},
    {nullptr, u"methods", u"Use the HTTP OPTIONS feature instead.", 2018022035, true},
    {nullptr, u"name", u"Use the \"id\" attribute instead.", -1, false},
    {nullptr, u"nohref", u"Omit the \"href\" attribute instead. The \"nohref\" attribute is unnecessary.", -1, false},
    {nullptr, u"onshow", u"To implement a custom context menu, use script to handle the \"contextmenu\" event.", 2020110601,
     false},
    {nullptr, u"rev",
     u"Use the \"rel\" attribute instead, with an opposite term (for example, instead of rev=\"made\", use "
     u"rel=\"author\").",
     -1, false},
    {nullptr, u"scheme", u"Use only one scheme per field, or make the scheme declaration part of the value.", 2018022021,
     true},
    {nullptr, u"urn", u"Specify the preferred persistent identifier using the \"href\" attribute instead.", -1, false},
};

// Applies the first rule of rules that matches into advice and msgid.
template <size_t N>
void applyAdvice(const Advice (&rules)[N], std::u16string_view element, std::u16string_view attribute, StrStore &advice,
                 int32_t &msgid) {
  // Example for object and code: the advice becomes 'The "code" attribute is obsolete. Use the
  // "data" and "type" attributes to invoke plugins. Use the <param> element to set a parameter
  // with the name "code".' and msgid becomes 2018022022. When no rule matches, both outputs stay
  // untouched.
  for (const Advice &rule : rules) {
    // A null element or attribute in the rule skips its comparison, so the embed row applies to
    // whichever attribute of embed was found.
    if (rule.element && !equalsNoCase(element, rule.element)) continue;
    if (rule.attribute && !equalsNoCase(attribute, rule.attribute)) continue;
    if (rule.msgid != -1 && (!rule.onlyWhenNoId || msgid == -1)) msgid = rule.msgid;
    if (rule.form != Form::plain) {
      // setString replaces what advice held, whereas the plain form appends to it. Both callers
      // pass an empty advice, so the two give the same kind of result.
      advice.setString(u"The \"");
      advice.appendUnicodeString(attribute).appendText(u"\" attribute is obsolete.");
    }
    // A row without a text, such as table and width, sets only the id. The advice stays empty,
    // which makes the caller go on to the general table and then to the CSS suggestion.
    if (rule.text) advice.appendText(rule.text);
    if (rule.form == Form::namedParam)
      advice.appendText(u" Use the <param> element to set a parameter with the name \"")
          .appendUnicodeString(attribute)
          .appendText(u"\".");
    // Recognised by the id, which only the table summary row carries. That row has no text of its
    // own, so the sentence with the address is put together here, and a filled advice keeps the
    // caller from looking further.
    if (rule.msgid == 2018022029) {
      advice.setString(u"Use another technique for describing the table. Visit ");
      advice.appendText(tableDescriptions).appendText(u" for more information.");
    }
    // Stops at the first match. Without this, a later row could append a second text or overwrite
    // the id.
    return;
  }
}

// The names of a row joined for a message, each in double quotes, ", and" before the last of three or more.
void joinRowNames(const AttributeRow &row, StrStore &out) {
  joinWordList(row.attributes.names, out, WordList::conjunctionAnd);
}

// The first attribute of the current tag that the row names; 0 when none.
int64_t rowAttribute(const InterpreterW &in, const AttributeRow &row) {
  // The result is a part index of the tag. Part 0 is the element name, so attributes start at 1
  // and callers treat anything below 1 as not found.
  return firstAttribute(tagParts(in), [&](std::u16string_view name) { return row.attributes.holds(name); });
}

// The first top-level node of the document's structure is an html element.
bool startsWithHtmlElement(const ValEngine &engine) {
  // Only the very first top-level node counts: if any other node precedes the html element, the
  // answer is false. A missing or empty structure gives false as well.
  const StructureStore *structure = engine.structure();
  if (!structure || structure->childCount() == 0) return false;
  const KZNodeClass *first = structure->childAt(0);
  return first && first->isElement && equalsNoCase(first->elementNameView(), u"html");
}

// The iframe frameborder rule: a YouTube embed with frameborder="0" is only a warning, with its own id.
void frameborderRule(InterpreterW &in, const TagDis &attribute, int32_t &msgid, uint32_t &type, bool &soften) {
  const ValEngine &engine = *in.engine;
  // Each early return leaves msgid, type and soften as the caller set them, so the attribute is
  // then reported like an ordinary obsolete one.
  if (standardsMode(engine)) return;
  // The value is compared as text, so "0" qualifies while "00" or "no" does not.
  if (attribute.valueText().view() != u"0") return;
  const TagDisArray &parts = tagParts(in);
  const TagDis *src = parts.findAttribute(u"src", 3);
  // The word may stand anywhere in the src value and in any case. An iframe without src does not
  // qualify.
  if (!src || findNoCase(src->valueText().c_str(), u"youtube") < 0) return;
  msgid = 2018021301;
  type = pm::storeWarning;
  // Makes the caller pass appendAdvice when it asks for the CSS suggestion.
  soften = true;
}

// Reports at most one message for a row on the current tag, placed at the first attribute that the
// row names. Further attributes of the same row on that tag get no message of their own; the
// wording for rows with several names covers them. global only changes how the closing list of
// names is introduced.
void reportHtml5ObsoleteAttribute(InterpreterW &in, const AttributeRow &row, bool global) {
  ValEngine &engine = *in.engine;
  const int64_t n = rowAttribute(in, row);
  if (n < 1) return;
  const TagDisArray &parts = tagParts(in);
  const TagDis &attribute = *parts.part(n);
  // A tag without a name part gives an empty element name, which matches no rule that requires an
  // element.
  const std::u16string_view element = parts.part0 ? parts.part0->name.view() : std::u16string_view();
  const std::u16string_view name = attribute.name.view();
  const bool context = html5Context(engine);
  // Up to five messages for each pair of element and attribute in an HTML5 context, one elsewhere.
  // The same number goes into the limit note at the end of the text, so the two cannot drift
  // apart.
  const int64_t limit = context ? 5 : 1;
  // Counted for the pair, so width on table and width on td have separate limits. The count goes
  // up before the program flag is looked at, even if nothing is reported afterwards.
  if (incrementNamedCounter(in, u"html5obsoleteattmessagefor", {element, name}, u"_msgcount") > limit) return;

  StrStore text;
  uint32_t type = pm::storeError;
  int32_t category = categoryObsolete;
  if (!context) {
    // Outside an HTML5 context the message appears only when program flag 122 is set. It then
    // starts with that number and is a warning instead of an error.
    if (!programFlagSet(in, 122)) return;
    text.setString(u"[122] ");
    type = pm::storeWarning;
    category = categoryNotHtml5Compat;
  }

  // The advice is sought in three places, from specific to general: the element's rules, the rules
  // for any element, and the CSS suggestion. Each later one is asked only while the advice is
  // still empty, but an id set on the way is kept.
  StrStore advice;
  int32_t msgid = -1;
  bool soften = false;
  // The frameborder rule sets no text, only id, type and soften. The advice is therefore still
  // empty below, and since attributeAdvice has no frameborder row, the text comes from the CSS
  // suggestion.
  if (equalsNoCase(element, u"iframe") && equalsNoCase(name, u"frameborder"))
    frameborderRule(in, attribute, msgid, type, soften);
  else
    applyAdvice(elementAdvice, element, name, advice, msgid);
  if (advice.isEmpty()) applyAdvice(attributeAdvice, element, name, advice, msgid);
  if (advice.isEmpty()) {
    // The element name is a view into the tag, and the suggestion function takes a character
    // pointer, so the name is copied into a string of its own first.
    const StrStore elementText(element.size(), element);
    presentational_advice::suggestCssForPresentationalAttribute(in, advice, attribute.name.c_str(), elementText.c_str(),
                                                                attribute.valueText().c_str(),
                                                                soften ? presentational_advice::appendAdvice : 0);
  }
  // The advice goes in front, and " More: " leads over to the general statement. Without advice
  // the text starts with the statement, or with "[122] " before it.
  if (!advice.isEmpty()) {
    advice.trimLeft();
    text.appendWord(advice).appendUnicodeString(u" More: "sv);
  }

  // This looks at the size of the row, not at how many of its attributes the tag has. A tag with a
  // single obsolete attribute still gets the "one or more" wording when its row names several.
  const bool one = row.attributes.count == 1;
  StrStore list;
  joinRowNames(row, list);
  // Three wordings follow: HTML5 context with extended information, HTML5 context without it, and
  // any other document. Each has a variant that names the attribute, for rows with exactly one
  // name.
  if (context && extendedInformation(engine)) {
    if (one)
      text.appendUnicodeString(u"This <"sv)
          .appendUnicodeString(element)
          .appendUnicodeString(u"> element uses the obsolete attribute "sv)
          .appendStore(list)
          .appendUnicodeString(u", which must not be used in HTML5 documents."sv);
    else
      text.appendUnicodeString(u"This <"sv)
          .appendUnicodeString(element)
          .appendUnicodeString(
              u"> element uses one or more obsolete attributes which must not be used in HTML5 documents."sv);
  } else if (context) {
    if (one)
      text.appendUnicodeString(u"The "sv)
          .appendStore(list)
          .appendUnicodeString(u" attribute for the <"sv)
          .appendUnicodeString(element)
          .appendUnicodeString(u"> element is obsolete in HTML5."sv);
    else
      text.appendUnicodeString(u"This <"sv)
          .appendUnicodeString(element)
          .appendUnicodeString(u"> element uses attributes that are obsolete in HTML5."sv);
  } else {
    if (one)
      text.appendUnicodeString(u"This <"sv)
          .appendUnicodeString(element)
          .appendUnicodeString(u"> element uses the obsolete (in HTML5) attribute "sv)
          .appendStore(list)
          .appendUnicodeString(u"."sv);
    else
      text.appendUnicodeString(u"This <"sv)
          .appendUnicodeString(element)
          .appendUnicodeString(u"> element uses one or more obsolete (in HTML5) attributes."sv);
    // Added to both variants of the wording for documents outside an HTML5 context.
    text.appendUnicodeString(
        u" Avoid using obsolete HTML5 attributes if possible (for improved future compatibility)."sv);
  }

  // When HTML5 is only assumed and the document starts with an html element, the author may have
  // left out the DOCTYPE of an older version. The message says so, and an error is lowered to a
  // warning; a type that is already a warning stays. The list of names in the other branch is then
  // left out.
  if (html5Assumed(engine) && startsWithHtmlElement(engine)) {
    text.appendUnicodeString(
        u" If this document is not an HTML5 document then add a proper DOCTYPE (like one for HTML 4.01) at "
        u"the beginning of this document."sv);
    if (type == pm::storeError) type = pm::storeWarning;
  } else if (extendedInformation(engine) && !one) {
    // The list is needed only for rows with several names, because the wording for a single name
    // has already shown it.
    if (global)
      text.appendUnicodeString(u" The HTML5 obsolete attributes for all elements include: "sv);
    else
      text.appendUnicodeString(u" The HTML5 obsolete attributes for <"sv)
          .appendUnicodeString(element)
          .appendUnicodeString(u"> include: "sv);
    text.appendStore(list).appendUnicodeString(u"."sv);
  }
  values::appendMessageLimitNote(text, static_cast<uint64_t>(limit));
  // Reached with -1 when no rule matched or the matching rule has no id, as with the embed row or
  // the general name row.
  if (msgid == -1) msgid = engine.engineMessageId(checks_ids::msgObsoleteAttributeFallback);
  const Location where = nameLocation(attribute);
  pm::addMessage(in, pm::deliver, msgid, type, category, text, &where);
}

// The attributes of embed with a namespace prefix, and those with upper-case letters.
void checkEmbedAttributeNames(InterpreterW &in, std::u16string_view tag) {
  const TagDisArray &parts = tagParts(in);
  StringArrayStore namespaced, upperCase;
  // Starts at 1 to skip the element name. The two tests below are independent, so a name such as
  // "xlink:Href" lands in both lists and is reported twice, once for each reason.
  for (int64_t n = 1; n < parts.partCount; ++n) {
    const TagDis *part = parts.part(n);
    if (!part) continue;
    const std::u16string_view name = part->name.view();
    if (name.find(u':') != std::u16string_view::npos) namespaced.add(part->name.c_str(), 0);
    // Only the letters A to Z count as upper case; other letters with an upper-case form are not
    // noticed.
    bool upper = false;
    for (char16_t c : name) upper = upper || (c >= u'A' && c <= u'Z');
    // The four legacy names are left out in whatever case they are written, so ALIGN is not listed
    // here. The embed row of elementAdvice names these four as not allowed.
    if (upper && !equalsNoCase(name, u"name") && !equalsNoCase(name, u"align") && !equalsNoCase(name, u"hspace") &&
        !equalsNoCase(name, u"vspace"))
      upperCase.add(part->name.c_str(), 0);
  }
  const bool context = html5Context(*in.engine);
  const uint32_t type = context ? pm::storeError : pm::storeMessage;
  StrStore category;
  // The category name is fetched only outside an HTML5 context. In an HTML5 context a null pointer
  // is passed in its place below.
  if (!context) pm::getCategoryName(in, category, categoryNotHtml5Compat);
  // Builds one message for a whole list of names, so a tag with three upper-case attributes gives
  // a single message. An empty list gives none. The tag name and "> element." are appended to
  // rule, which therefore has to end with "<".
  auto report = [&](const StringArrayStore &names, const char16_t *one, const char16_t *several,
                    const char16_t *rule, int32_t msgid) {
    if (names.count() == 0) return;
    StrStore text(names.count() == 1 ? one : several);
    StrStore joined;
    joinList(names, joined, joinAnd);
    text.appendStore(joined).appendText(u". ").appendText(rule).appendUnicodeString(tag).appendText(u"> element.");
    // The message is placed at the first name in the list, which is looked up in the tag again by
    // its text. If the lookup finds nothing, the message goes out without a place.
    const TagDis *first = parts.findAttribute(names.textAt(0).c_str(), static_cast<int64_t>(names.textAt(0).view().size()));
    Location where;
    if (first) where = nameLocation(*first);
    pm::addMessageWithCategoryName(in, pm::deliver, msgid, type, context ? nullptr : &category, text,
                                   first ? &where : nullptr);
  };
  // Each finding has two ids, one for the error in an HTML5 context and one for the plain message
  // elsewhere.
  report(namespaced, u"The following attribute appears to have a namespace: ",
         u"The following attributes appear to have namespaces: ",
         u"HTML5 requires namespace-less attributes for the <", context ? 2013072302 : 2013072303);
  report(upperCase, u"The following attribute contains uppercase characters: ",
         u"The following attributes contain uppercase characters: ",
         u"HTML5 does not allow uppercase characters in attribute names for the <", context ? 2011090700 : 2011090701);
}

} // namespace

// Does not test whether the element is obsolete: whichever tag is current gets reported, so the
// rule that runs this must have selected the element already.
void checkHtml5ObsoleteElement(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  if (!htmlDocument(engine)) return;
  const char16_t *tagText = in.getTagNameText();
  if (!tagText) return;
  const std::u16string_view tag(tagText);
  // Counted for each tag name and before the flag test below, so a tag that ends up without a
  // message still raises the count.
  const int64_t count = incrementNamedCounter(in, u"html5obsoletemessagefor", tag, u"tag_msgcount");
  // menuitem is reported as an error in every HTML document, without program flag 121 and with the
  // higher limit of five.
  const bool always = equalsNoCase(tag, u"menuitem");
  const bool context = html5Context(engine);
  const bool reported = always || context;
  const int64_t limit = reported ? 5 : 1;
  if (count > limit) return;
  StrStore text;
  uint32_t type = pm::storeError;
  if (!reported) {
    // For the remaining elements outside an HTML5 context, the message depends on program flag
    // 121, carries its number and is a warning.
    if (!programFlagSet(in, 121)) return;
    text.setString(u"[121] ");
    type = pm::storeWarning;
  }
  text.appendText(u"The <").appendText(tagText).appendText(u"> element is entirely obsolete in HTML5.");
  // "Must not" is used only when the document has the HTML5 DOCTYPE. An HTML5 context without that
  // DOCTYPE gets the softer "should not".
  if (context && html5Doctype(engine))
    text.appendText(u" It must not be used in HTML5 documents.");
  else if (context)
    text.appendText(u" It should not be used anymore.");
  else
    text.appendWord(always || equalsNoCase(tag, u"isindex") ? u"Don't use this element."
                                                             : u"Avoid using this element if possible.");
  int32_t msgid = -1;
  StrStore advice;
  // Called even when the advice will not be shown, because it also receives msgid and can supply
  // the specific id. Moving it into the block below would change the ids of messages without
  // extended information.
  obsolete_advice::getObsoleteElementAdvice(engine, advice, tagText, &msgid, obsolete_advice::adviceRemovedElements);
  if (extendedInformation(engine)) {
    text.appendWord(advice);
    StrStore visit(u"Visit ");
    visit.appendText(elementReference);
    // Lower-cases A to Z by adding 32, so 'F' (70) becomes 'f' (102) and FONT gives an address
    // ending in "font". Digits and other characters pass unchanged.
    for (char16_t c : tag) visit.appendChar(c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c);
    visit.appendText(u" for more information.");
    text.appendWord(visit);
  }
  values::appendMessageLimitNote(text, static_cast<uint64_t>(limit));
  // The fallback id is used only if the advice lookup left msgid at -1.
  if (msgid == -1) msgid = engine.engineMessageId(checks_ids::msgObsoleteElementFallback);
  const TagDisArray &parts = tagParts(in);
  Location where;
  if (parts.part0) where = nameLocation(*parts.part0);
  // The category follows the context alone. A menuitem outside an HTML5 context is thus an error
  // filed under 24, not under 52. Without a name part the message has no place.
  pm::addMessage(in, pm::deliver, msgid, type, context ? categoryObsolete : categoryNotHtml5Compat, text,
                 parts.part0 ? &where : nullptr);
}

// Can give a message for the element's own row and another for the global row on the same tag, in
// that order, after the two name checks that apply to embed only.
void checkHtml5ObsoleteAttributes(InterpreterW &in) {
  TagDisArray &parts = tagParts(in);
  if (parts.flags & TagDisArray::obsoleteAttributesChecked) return;
  // The mark is kept with the tag's parts and set before the remaining tests, so a second call for
  // the same tag returns at once even if the first one reported nothing.
  parts.flags |= TagDisArray::obsoleteAttributesChecked;
  // A count below 2 means that the tag has no part besides its name, so there are no attributes to
  // look at.
  if (!htmlDocument(*in.engine) || parts.partCount < 2) return;
  const char16_t *tagText = in.getTagNameText();
  if (!tagText) return;
  const std::u16string_view tag(tagText);
  if (tag.size() == 5 && equalsNoCase(tag, u"embed")) checkEmbedAttributeNames(in, tag);
  if (const AttributeRow *row = doctype_tables::obsoleteAttributeRow(tag)) reportHtml5ObsoleteAttribute(in, *row, false);
  reportHtml5ObsoleteAttribute(in, doctype_tables::obsoleteGlobalRow(), true);
}

// Reports the first presentational attribute of the current tag, with a limit of three messages
// shared by all elements and attributes, unlike the counters for each pair in the HTML5 check.
void checkWcag20PresentationalAttributes(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  if (!htmlDocument(engine) || !engine.isAccAndWCAG20Enabled()) return;
  constexpr std::u16string_view counter = u"wcag20presentationalattused_msgcount";
  // Only reads the counter, which is raised at the very end. Tags that produce no message
  // therefore do not use up the limit. The counts 0, 1 and 2 pass and 3 stops, which has to agree
  // with the 3 given to the limit note.
  if (const ValueClass *used = in.variables.find(counter); used && used->toInt() > 2) return;
  const char16_t *tagText = in.getTagNameText();
  if (!tagText) return;
  const AttributeRow *row = doctype_tables::presentationalAttributeRow(tagText);
  if (!row) return;
  const int64_t n = rowAttribute(in, *row);
  // An error that is already pending in the interpreter also ends the check before any text is
  // built.
  if (n < 1 || in.errorInfo.hasError()) return;
  const TagDis &attribute = *tagParts(in).part(n);
  StrStore recommendation;
  presentational_advice::suggestCssForPresentationalAttribute(in, recommendation, attribute.name.c_str(), tagText,
                                                             attribute.valueText().c_str(), 0);
  StrStore list;
  joinRowNames(*row, list);
  StrStore text(u"This <");
  if (row->attributes.count == 1)
    text.appendText(tagText).appendText(u"> tag uses the presentational attribute ").appendStore(list).appendText(u".");
  else
    text.appendText(tagText).appendText(u"> tag uses one or more presentational attributes.");
  text.appendText(u" Use CSS to separate structure from presentation [A, 1.3.1; G140]. Visit ")
      .appendText(techniqueG140)
      .appendText(u" for more information.");
  // A row with a single name has already shown it in the first sentence, so the list follows only
  // for rows with several.
  if (row->attributes.count != 1)
    text.appendText(u" The presentational attributes for <").appendText(tagText).appendText(u"> include: ")
        .appendStore(list).appendText(u".");
  // The recommendation loses its leading blanks, and a space is added only if the text does not
  // end with one, which gives exactly one space before "Recommendation:".
  if (!recommendation.isEmpty()) {
    recommendation.trimLeft();
    if (!text.view().ends_with(u' ')) text.appendChar(u' ');
    text.appendText(u"Recommendation: ").appendStore(recommendation).appendChar(u' ');
  }
  values::appendMessageLimitNote(text, 3);
  const Location where = nameLocation(attribute);
  pm::addMessage(in, pm::deliver | pm::wcag2LevelA | pm::fromAccessibility, checks_ids::msgWcag20Presentational,
                 pm::storeWarning, categoryWcag20, text, &where);
  // Comes after the message on purpose of the limit: only messages that were issued count towards
  // the three.
  incrementCounter(in, counter);
}

void checkHtml401DeprecatedAttributes(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  const uint32_t flags = engine.docTypeFlags;
  // All three bits of the mask must be set: 0x10000, 0x10 and 0x4. Flags of 0x10004 fail because
  // 0x10 is missing. Documents for which HTML5 is merely assumed are checked too.
  const bool html401 = !foreign(engine) && (flags & 0x10014) == 0x10014;
  if (!html401 && !html5Assumed(engine)) return;
  const char16_t *tagText = in.getTagNameText();
  if (!tagText) return;
  const AttributeRow *row = doctype_tables::deprecatedAttributeRow(tagText);
  if (!row) return;
  // Not const, because its address is passed to the advice function further down.
  int64_t n = rowAttribute(in, *row);
  if (n < 1) return;
  const TagDisArray &parts = tagParts(in);
  const std::u16string_view attributeName = parts.part(n)->name.view();
  // Three messages for each pair of element and attribute. The limit note below repeats the number
  // and has to change with it.
  if (incrementNamedCounter(in, u"html4deprecationattmessagefor", {tagText, attributeName}, u"_msgcount") > 3) return;
  StringArrayStore names;
  // The names are needed as an array here, not just as joined text, because the advice function
  // takes the same array.
  names.addListFrom(row->attributes.names, 0, 1);
  StrStore list;
  joinList(names, list, joinAnd);
  StrStore text(u"The <");
  text.appendText(tagText);
  if (row->attributes.count == 1)
    text.appendText(u"> element contains the deprecated attribute ").appendStore(list).appendText(u".");
  else
    text.appendText(u"> element contains one or more deprecated attributes. The HTML 4.01 deprecated attributes for <")
        .appendText(tagText).appendText(u"> include: ").appendStore(list).appendText(u".");
  text.appendText(u" Consider not using deprecated HTML 4.01 attributes for better future compatibility.");
  StrStore advice;
  // Receives the index by pointer, and the index is read again afterwards for the place of the
  // message, so the value it holds after this call decides where the message points.
  presentational_advice::collectPresentationalAdvice(in, advice, &names, &n);
  text.appendWord(advice);
  values::appendMessageLimitNote(text, 3);
  const Location where = nameLocation(*parts.part(n));
  // The id comes from the table row, so each element's row determines its own message and no
  // fallback is needed.
  pm::addMessage(in, pm::deliver, row->msgid, pm::storeWarning, categoryDeprecated, text, &where);
}

} // namespace checks
