// Namespace prefixes of element and attribute names, and texts checked as CSS property values.
#include "engine/markup/namespace_css_values.h"

#include "base/exception.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/settings_flags.h"
#include "engine/core/document_checkers.h"
#include "engine/core/message_sink.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/attribute_values.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "engine/values/css_property_names.h"
#include "platform/text.h"

namespace markup {
namespace {

// Setting bit 0x20 folds ASCII case, and for these three letters only the upper and lower case
// forms can match. "XmLfoo" passes, while "xm" fails the length test before any character is read.
bool beginsWithXmlNoCase(std::u16string_view text) {
  return text.size() >= 3 && (text[0] | 0x20) == u'x' && (text[1] | 0x20) == u'm' && (text[2] | 0x20) == u'l';
}

// Stores one error located at the start of the tag part's name and spanning the whole name, so
// prefix, colon and local part are marked together.
void reportPrefix(ValEngine &engine, const TagDis &part, int32_t msgid, const StrStore &text) {
  Location where;
  part.name.getStartLocation(where);
  where.length = part.name.length;
  program_messages::addMessage(*engine.interpreter, 1, msgid, program_messages::storeError, 0, text, &where);
}

// Whether an attribute name is one of the xlink: attributes that the HTML parser gives their namespace on a foreign
// element (the adjustment of foreign attributes).
bool isAdjustedXlinkAttribute(std::u16string_view name) {
  static constexpr std::u16string_view names[] = {u"xlink:actuate", u"xlink:arcrole", u"xlink:href", u"xlink:role",
                                                   u"xlink:show",    u"xlink:title",   u"xlink:type"};
  // The sizes are compared first because compareNoCaseN looks only at the given number of units;
  // without that test "xlink:hrefs" would match "xlink:href".
  for (std::u16string_view known : names)
    if (name.size() == known.size() && u16::compareNoCaseN(name.data(), known.data(), known.size()) == 0) return true;
  return false;
}

} // namespace

// Works through exemptions in order and returns at the first that applies, so a name gets at most
// one message. The cheap text tests come before those that need the structure or the settings.
void checkNamespacePrefix(MarkupRun &run, ValEngine &engine, TagDis &part, bool isAttribute) {
  try {
    const std::u16string_view name = part.name.view();
    const size_t colon = name.find(u':');
    if (colon == std::u16string_view::npos) return;
    const std::u16string_view prefix = name.substr(0, colon);
    // The size test limits the exemption to "xml" itself: "xml:lang" ends here, but "xmlns:a" and
    // "xmlfoo:a" go on.
    if (prefix.size() == 3 && beginsWithXmlNoCase(prefix)) return;
    // Must come before the declaration lookup below, which starts at the structure's current node,
    // so that an xmlns: attribute on this same tag can count.
    addTagAttributesToNode(run, engine);
    // The match is exact in case, so "XMLNS:a" is handled below as an ordinary prefix. Every
    // attribute with this prefix ends inside the block: "xmlns:svg" silently, "xmlns:" and
    // "xmlns:xmlfoo" with a message.
    if (isAttribute && prefix == u"xmlns") {
      const std::u16string_view rest = name.substr(colon + 1);
      StrStore text(u"The \"");
      text.appendUnicodeString(name);
      if (rest.empty()) {
        text.appendText(u"\" attribute is missing a prefix after the colon character.");
        reportPrefix(engine, part, markupids::idXmlnsWithoutPrefix, text);
      } else if (beginsWithXmlNoCase(rest)) {
        text.appendText(u"\" attribute declares an invalid prefix \"").appendUnicodeString(rest);
        text.appendText(u"\". Prefixes must not begin with the letters \"xml\", in any combination of upper or "
                        u"lowercase.");
        reportPrefix(engine, part, markupids::idXmlnsReservedPrefix, text);
      }
      return;
    }
    const StrStore prefixText(prefix.size() + 1, prefix);
    const StructureStore *structure = engine.structure();
    // Without a structure no declaration can be found, and the prefix goes on as undeclared.
    if (structure && KZNodeClass::isNamespacePrefixDeclared(structure->currentNode, prefixText)) return;
    // In HTML syntax the parser itself puts these attributes of an SVG or MathML element in the XLink namespace.
    if (isAttribute && structure && !engine.isXMLTypeDoc() && structure->isInListedAncestor() &&
        isAdjustedXlinkAttribute(name))
      return;
    // Applies to element names only, and both prefixes are compared in exact case.
    if (!isAttribute && !run.batchListSet &&
        engine.settingsFlag(settings::validatorFlags2, settings::ignoreTagsInAsp) &&
        (prefix == u"asp" || prefix == u"telerik"))
      return;
    StrStore detail;
    // Catches a declaration written directly in the tag, such as color:red, where "color" is read
    // as the prefix. This hint takes precedence over the xmlns explanation and does not depend on
    // showExtendedInfo.
    if (isAttribute && prefix.size() >= 3 && values::isCssPropertyName(prefix, 0)) {
      detail.appendText(u" The prefix \"").appendUnicodeString(prefix);
      detail.appendText(u"\" appears to be a CSS property. Should this attribute actually be the value of a "
                        u"\"style\" attribute?");
    } else if (engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo)) {
      detail.appendText(u" Expected an \"xmlns:").appendUnicodeString(prefix);
      detail.appendText(u"\" attribute set to a valid namespace name in this element or in an ancestor element (but "
                        u"such attributes are technically allowed only in XML/XHTML documents and not in HTML "
                        u"documents).");
    }
    // For an element a:b the text reads: The <a:b> tag specifies an undeclared namespace prefix
    // "a". The detail is either empty or starts with a space, so it can be appended as it is.
    StrStore text(isAttribute ? u"The \"" : u"The <");
    text.appendUnicodeString(name).appendText(isAttribute ? u"\" attribute" : u"> tag");
    text.appendText(u" specifies an undeclared namespace prefix \"").appendUnicodeString(prefix).appendText(u"\".");
    text.appendStore(detail);
    reportPrefix(engine, part,
                 isAttribute ? markupids::idUndeclaredAttributePrefix : markupids::idUndeclaredElementPrefix, text);
  } catch (const Exception &e) {
    // Puts this check's own prefix before the message, so the text that reaches the caller shows
    // where the failure arose.
    throw Exception(markupids::checkNamespacePrefixPrefix + e.message());
  }
}

bool checkStyleObjectAsProperty(ValEngine &engine, const StrStoreEx &value, std::u16string_view property,
                                uint32_t flags) {
  if (property.empty()) return false;
  uint32_t context = 0;
  // The sense is inverted: the caller flags a value that is not from an attribute, the checker's
  // bit 4 marks one that is. Flags 0 therefore give context 4, and styleNotAttribute with
  // styleContextFlag1 gives 1.
  if (!(flags & styleNotAttribute)) context |= 4;
  if (flags & styleContextFlag1) context |= 1;
  const StructureStore *structure = engine.structure();
  // The caller's flag only permits the SVG context; the current element must also lie in a listed
  // ancestor, and without a structure the answer is no.
  const bool svg = (flags & styleSvgContextInSvg) && structure && structure->isInListedAncestor();
  if (svg) context |= 8 | StyleSheetChecker::countedSvgContext;
  return documentCheckers().styleSheets->checkCssValue(engine, StyleSheetChecker::ValueTest::property, property,
                                                       value, context);
}

} // namespace markup
