// The link-checking option group and its path-map document (linkcheckercfg.xml: a root holding "linkcheckercfg",
// which holds "pathmapcfgset"; the rows inside belong to the path-map dialog and the link checker).
#include "base/error_info.h"
#include "base/global_config.h"
#include "base/kz_node.h"
#include "base/xml_reader.h"
#include "base/xml_writer.h"
#include "engine/api/option_groups.h"
#include "engine/api/option_xml.h"
#include "platform/dialog.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace {

constexpr const char16_t *linkCheckerElementName = u"linkcheckercfg";
constexpr const char16_t *pathMapSetElementName = u"pathmapcfgset";
// The kind of file that ConfigClass::tryToFixFile offers the default of.
constexpr int32_t pathMapFileKind = 5;

// Whether a load of the XML reader failed: a negative result, or an end tag where the file should go on.
bool loadFailed(int32_t result) { return result < 0 || result == xmlReadEndTagAhead; }

// The child element of parent named exactly name, appended (with the error) when missing.
KZNodeClass *childElementOrAdd(KZNodeClass &parent, const char16_t *name, ErrorInfo *errors, int32_t code,
                               const char16_t *text) {
  if (KZNodeClass *found = parent.findChildElement(name, true)) return found;
  if (errors) errors->addError(code, text);
  return parent.getOrAddChildElement(name, 0);
}

} // namespace

LinkCheckOptionGroup::LinkCheckOptionGroup(const GlobalConfigClass &globalConfig) : global(&globalConfig) {
  reset(resetValues | resetPathMapFile);
}

LinkCheckOptionGroup::~LinkCheckOptionGroup() { reset(dropPathMapDocument); }

void LinkCheckOptionGroup::reset(uint32_t which) {
  if (which & resetValues) {
    flags = 0x00007FFF;
    httpTimeoutSeconds = 30;
    maxDnsThreads = 15;
    maxHttpLinkChecks = 15;
    excludeFilter.clear();
    alwaysBadFilter.clear();
    alwaysGoodFilter.clear();
    waitTime = 0;
    flags2 = 0;
    redirectMessageType = 2;
    responseTimeFastMs = 1000;
    responseTimeSlowMs = 3000;
  }
  if (which & resetPathMapFile) getDefaultPathMapFile(pathMapFile);
  if (which & dropPathMapDocument) {
    pathMapSet = nullptr;
    delete pathMapDocument;
    pathMapDocument = nullptr;
  }
}

void LinkCheckOptionGroup::readXml(const KZNodeClass &element) {
  if (optionxml::hasResetToDefault(element)) reset(resetValues);
  optionxml::readFlags(element, u"flags", flags);
  optionxml::readText(element, u"linkcheckexcludefilter", excludeFilter);
  optionxml::readText(element, u"linkcheckalwaysbadfilter", alwaysBadFilter);
  optionxml::readText(element, u"linkcheckalwaysgoodfilter", alwaysGoodFilter);
  optionxml::readInt64(element, u"linkcheckwaittime", waitTime);
  optionxml::readInt(element, u"httptimeout", httpTimeoutSeconds);
  optionxml::readInt(element, u"nummaxdnsthreads", maxDnsThreads);
  optionxml::readInt(element, u"nummaxhttplinkchecks", maxHttpLinkChecks);
  optionxml::readInt(element, u"redirlinkstype", redirectMessageType);
  optionxml::readInt(element, u"responsetime_fast", responseTimeFastMs);
  optionxml::readInt(element, u"responsetime_slow", responseTimeSlowMs);
  optionxml::readText(element, u"defaultlinkcheckerconfigurationfilename", pathMapFile);
}

void LinkCheckOptionGroup::writeXml(KZNodeClass &element) const {
  optionxml::writeFlags(element, u"flags", flags);
  optionxml::writeText(element, u"linkcheckexcludefilter", excludeFilter);
  optionxml::writeText(element, u"linkcheckalwaysbadfilter", alwaysBadFilter);
  optionxml::writeText(element, u"linkcheckalwaysgoodfilter", alwaysGoodFilter);
  optionxml::writeInt64(element, u"linkcheckwaittime", waitTime);
  optionxml::writeInt(element, u"httptimeout", httpTimeoutSeconds);
  optionxml::writeInt(element, u"nummaxdnsthreads", maxDnsThreads);
  optionxml::writeInt(element, u"nummaxhttplinkchecks", maxHttpLinkChecks);
  const std::u16string redirect = u16::formatString(u"%.15g", static_cast<double>(redirectMessageType));
  element.setAttribute(u"redirlinkstype", redirect.c_str(), 1);
  optionxml::writeInt(element, u"responsetime_fast", responseTimeFastMs);
  optionxml::writeInt(element, u"responsetime_slow", responseTimeSlowMs);
}

void LinkCheckOptionGroup::getDefaultPathMapFile(StrStore &out) const {
  global->buildDataPath(out, u"linkcheckercfg.xml");
}

void LinkCheckOptionGroup::copyOptions(const LinkCheckOptionGroup &from) {
  if (&from == this) return;
  excludeFilter = from.excludeFilter;
  alwaysBadFilter = from.alwaysBadFilter;
  alwaysGoodFilter = from.alwaysGoodFilter;
  pathMapSet = from.pathMapSet;
  waitTime = from.waitTime;
  flags = from.flags;
  flags2 = from.flags2;
  httpTimeoutSeconds = from.httpTimeoutSeconds;
  maxDnsThreads = from.maxDnsThreads;
  maxHttpLinkChecks = from.maxHttpLinkChecks;
  redirectMessageType = from.redirectMessageType;
  responseTimeFastMs = from.responseTimeFastMs;
  responseTimeSlowMs = from.responseTimeSlowMs;
}

// --- the path-map document -----------------------------------------------------------------------------------------

int32_t LinkCheckOptionGroup::loadPathMapDocument(ErrorInfo *errors, const FileFixer &fixFile) {
  if (errors && errors->hasError()) errors->clear();
  if (pathMapDocument)
    pathMapDocument->clear(0);
  else
    pathMapDocument = new KZNodeClass();
  pathMapSet = nullptr;

  auto load = [&]() {
    const int32_t result =
        pathMapDocument->loadNodeTreeFromFile(pathMapFile.c_str(), xmlReadAsChildren | xmlReadSkipText);
    if (errors && pathMapDocument->errors && pathMapDocument->errors->hasError())
      errors->addError(*pathMapDocument->errors);
    return result;
  };
  int32_t result = load();
  if (loadFailed(result) && fixFile && fixFile(pathMapFileKind) == 1) {
    pathMapDocument->clear(0);
    result = load();
  }
  if (loadFailed(result)) {
    if (fs::exists(pathMapFile.view())) {
      reset(dropPathMapDocument);
      return -2;
    }
    pathMapDocument->clear(0);
    KZNodeClass *linkChecker = pathMapDocument->getOrAddChildElement(linkCheckerElementName, 0);
    pathMapSet = linkChecker->getOrAddChildElement(pathMapSetElementName, 0);
    pathMapState = 1;
    return 0;
  }

  pathMapState = 1;
  KZNodeClass *linkChecker =
      childElementOrAdd(*pathMapDocument, linkCheckerElementName, errors, errorNoLinkCheckerElement,
                        u"can't find \"linkcheckercfg\" element - adding it");
  pathMapSet = childElementOrAdd(*linkChecker, pathMapSetElementName, errors, errorNoPathMapSetElement,
                                 u"can't find \"pathmapcfgset\" element - adding it");
  return 0;
}

void LinkCheckOptionGroup::savePathMapDocument() {
  if (pathMapDocument &&
      pathMapDocument->saveToFile(pathMapFile.c_str(), 65001, 0, 0, xmlWriteUtf8Declaration) == 0) {
    pathMapState = 1;
    return;
  }
  StrStore text(u"Error saving the link checker configuration to \"");
  text.appendStore(pathMapFile);
  text.appendText(u"\".");
  dialog::messageBox(nullptr, std::u16string(text.view()), u"Brindle: Save Error", dialog::MB_ICONERROR);
}

int32_t LinkCheckOptionGroup::setPathMapSet(const KZNodeClass *element) {
  if (!element) return -1;
  const StrStore *name = element->elementName();
  if (!element->isElement || !name || name->view() != pathMapSetElementName) {
    element = element->findChildElement(pathMapSetElementName, true);
    if (!element) return -3;
  }
  if (!pathMapDocument) return -2;

  static const char16_t *const names[] = {pathMapSetElementName, u""};
  KZNodeClass *found = KZNodeClass::findNextElement(pathMapDocument, pathMapDocument, names, nullptr, 1);
  if (found) {
    // The copy goes through a detached node, so that an element inside the document itself is copied whole before
    // the target is cleared; the target keeps its place under its parent.
    KZNodeClass copy;
    copy.copyFrom(*element);
    KZNodeClass *parent = found->parent;
    const int64_t index = found->indexInParent;
    found->copyFrom(copy);
    found->parent = parent;
    found->indexInParent = index;
    pathMapSet = found;
  } else if (!pathMapSet) {
    return -4;
  }
  savePathMapDocument();
  return 0;
}
