// The document-type word of the engine: the classification of the DOCTYPE text, the derived XML and HTML5 bytes
// (with the choice of the DOCTYPE_HTML5 option and the served media type for HTML5 documents), the change event
// onDocTypeFlagsChange, the switch of all HTML element categories, and the engine's way to the structure's current node.
#include <string_view>

#include "base/str_store.h"
#include "base/text_search.h"
#include "engine/api/config_class.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace {

constexpr const char16_t *changeEvent = u"onDocTypeFlagsChange";
constexpr const char16_t *mimeTypeVariable = u"httpheadermimetype";
// Values of the DOCTYPE_HTML5 option.
constexpr int32_t html5AsXml = 2;
constexpr int32_t html5AsXmlWithSettings = 3;
// The result counter of XML declarations.
constexpr int64_t counterXmlDeclarations = 17;
// Run flags 2: all HTML element categories are active.
constexpr uint32_t allHtmlCategories = 0x10;

bool containsNoCase(std::u16string_view text, std::u16string_view part) { return viewFind(text, part, 0, true) >= 0; }

bool equalsNoCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && u16::compareNoCaseN(a.data(), b.data(), a.size()) == 0;
}

// Whether the text holds "needle" with no digit right after it (ignoring case).
bool containsNotFollowedByDigit(std::u16string_view text, std::u16string_view needle) {
  for (int64_t at = viewFind(text, needle, 0, true); at >= 0;
       at = viewFind(text, needle, static_cast<size_t>(at) + 1, true)) {
    const size_t after = static_cast<size_t>(at) + needle.size();
    if (after == text.size() || !u16::isAsciiDigit(text[after])) return true;
  }
  return false;
}

// The text with each run of white space made one space and the trailing white space removed.
std::u16string collapsed(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  bool inSpace = false;
  for (char16_t unit : text) {
    if (u16::isSpace(unit)) {
      inSpace = true;
      continue;
    }
    if (inSpace) out.push_back(u' ');
    inSpace = false;
    out.push_back(unit);
  }
  return out;
}

uint32_t classifyDoctype(std::u16string_view raw) {
  using namespace doctype;
  if (raw.empty()) return none;
  const std::u16string text = collapsed(raw);
  uint32_t flags = 0;
  if (containsNoCase(text, u"strict")) flags |= strict;
  if (containsNoCase(text, u"transitional")) flags |= transitional;
  if (containsNoCase(text, u"frameset")) flags |= frameset;
  if (containsNoCase(text, u" mobile")) flags |= mobile;
  if (containsNoCase(text, u"HTML 4.0"))
    flags |= html40;
  else if (containsNoCase(text, u"HTML 3.2"))
    flags |= html32;
  else if (containsNoCase(text, u"HTML 3.0"))
    flags |= html30;
  else if (containsNoCase(text, u"HTML 2.0"))
    flags |= html20;
  else if (equalsNoCase(text, u"!DOCTYPE HTML") || containsNoCase(text, u"DOCTYPE HTML SYSTEM"))
    flags |= html5;
  if (containsNoCase(text, u"XHTML")) {
    flags |= xhtml;
    if (containsNoCase(text, u"XHTML 1.1")) {
      flags |= xhtml11;
    } else if (containsNoCase(text, u"XHTML 1.0")) {
      flags |= xhtml10;
    } else if (containsNoCase(text, u"XHTML Basic")) {
      flags |= xhtmlBasic;
      if (containsNoCase(text, u"XHTML Basic 1.0"))
        flags |= xhtmlBasic10;
      else if (containsNoCase(text, u"XHTML Basic 1.1"))
        flags |= xhtmlBasic11;
    }
  }
  if (containsNoCase(text, u"HTML")) flags |= html;
  if (containsNoCase(text, u"about:legacy-compat")) flags |= legacyCompat;
  if (flags & html40) {
    if (containsNotFollowedByDigit(text, u" HTML 4.0")) flags |= html40Exact;
    if (containsNoCase(text, u" HTML 4.01")) flags |= html401;
  }
  if ((flags & html) && !(flags & xhtml)) flags |= htmlNotXhtml;
  return flags;
}

bool endsWithXmlSuffix(std::u16string_view mediaType) {
  constexpr std::u16string_view suffix = u"+xml";
  return mediaType.size() >= suffix.size() && equalsNoCase(mediaType.substr(mediaType.size() - suffix.size()), suffix);
}

} // namespace

StructureStore *ValEngine::structure() const { return run.result ? run.result->structure : nullptr; }

KZNodeClass *ValEngine::getCurrentElementNode(uint32_t flags) const {
  const StructureStore *store = structure();
  KZNodeClass *current = store ? store->currentNode : nullptr;
  if (!current || !(flags & currentNodeLastChild)) return current;
  const uint64_t count = current->childCount();
  return count ? current->childAt(count - 1) : nullptr;
}

void ValEngine::setDocTypeFlags(uint32_t flags, bool notify) {
  const uint32_t old = docTypeFlags;
  docTypeFlags = flags;
  // The change program may run inside a running program (a check that sets the word): the running program's type
  // is kept for it, an error of the change program (reported as message 460) does not stop it, and a change that
  // the change program makes itself does not run the change program again.
  if (notify && flags != old && !docTypeChangeRunning && interpreter) {
    struct Running {
      ValEngine &engine;
      const uint32_t savedMask;
      explicit Running(ValEngine &e) : engine(e), savedMask(e.interpreter->programTypeMask) {
        engine.docTypeChangeRunning = 1;
      }
      ~Running() {
        engine.interpreter->programTypeMask = savedMask;
        engine.docTypeChangeRunning = 0;
      }
    } running(*this);
    if (!runEventProgram(changeEvent)) interpreter->errorInfo.clear();
  }
  if (docTypeFlags & doctype::ampHtml) docTypeFlags |= doctype::ampHtml | doctype::html5;
  xmlDocument = (docTypeFlags & doctype::xhtml) ? 1 : 0;
  const bool html5Rules = (docTypeFlags & doctype::html5Mask) && !(documentMode & 3);
  html5Document = (docTypeFlags & doctype::notYetClassified) || html5Rules ? 1 : 0;
  if (!html5Rules) return;
  const int32_t choice = settings ? settings->validator.doctypeHtml5 : 0;
  const char16_t *served = interpreter ? interpreter->variables.getStringValue(mimeTypeVariable) : nullptr;
  bool xmlWithSettings = false;
  if (served && *served) {
    if (choice == html5AsXmlWithSettings)
      xmlWithSettings = true;
    else if (choice < html5AsXmlWithSettings && endsWithXmlSuffix(served))
      xmlDocument = 1;
  } else if (choice == html5AsXmlWithSettings) {
    xmlWithSettings = true;
  } else if (choice == html5AsXml) {
    xmlDocument = 1;
  }
  if (!xmlWithSettings) return;
  xmlDocument = 1;
  if (xhtmlAsXmlSettingsChanged) return;
  xhtmlAsXmlSettingsChanged = 1;
  setSettingsFlag(settings::entityFlags, settings::entityXmlRules, true);
  setSettingsFlag(settings::validatorFlags, settings::allowMultiLineQuotes, false);
  setSettingsFlag(settings::validatorFlags2, settings::ignoreTagsWithColons, false);
}

void ValEngine::setDocTypeFlagsFromDoctype(const StrStore &text) {
  docTypeText.setString(text.c_str());
  setDocTypeFlags(classifyDoctype(text.view()), true);
}

bool ValEngine::isXMLTypeDoc() const {
  if (xmlDocument) return true;
  return run.result && run.result->counters[counterXmlDeclarations] >= 1;
}

void ValEngine::setAllHtmlCategoriesActive(bool on) {
  if (on)
    runFlags2 |= allHtmlCategories;
  else
    runFlags2 &= ~allHtmlCategories;
  if (!html5Document || (documentMode & 3) || !configuration) return;
  // The run puts the configuration's categories back at its end.
  configurationChanges.noteCategories(*configuration);
  configuration->extraActiveCategories = on ? configuration->htmlCategories : nullptr;
}

void ValEngine::enterAllHtmlCategoriesMode() {
  if (runFlags2 & allHtmlCategories) return;
  setAllHtmlCategoriesActive(true);
}
