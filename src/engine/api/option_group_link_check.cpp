// The link-checking option group and its path-map document (linkcheckercfg.xml: a root holding "linkcheckercfg",
// which holds "pathmapcfgset"; the rows inside belong to the path-map dialog and the link checker).
#include "base/error_info.h"
#include "base/global_config.h"
#include "base/kz_node.h"
#include "base/registry_access.h"
#include "base/xml_reader.h"
#include "base/xml_writer.h"
#include "engine/api/option_groups.h"
#include "engine/api/option_xml.h"
#include "platform/dialog.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace {

// Both element names serve the search after a load and the creation of a new document, so a
// document built here is found again by the next load.
constexpr const char16_t *linkCheckerElementName = u"linkcheckercfg";
constexpr const char16_t *pathMapSetElementName = u"pathmapcfgset";
// The kind of file that ConfigClass::tryToFixFile offers the default of.
constexpr int32_t pathMapFileKind = 5;

// Whether a load of the XML reader failed: a negative result, or an end tag where the file should go on.
bool loadFailed(int32_t result) { return result < 0 || result == xmlReadEndTagAhead; }

// The child element of parent named exactly name, appended (with the error) when missing.
KZNodeClass *childElementOrAdd(KZNodeClass &parent, const char16_t *name, ErrorInfo *errors, int32_t code,
                               const char16_t *text) {
  // A missing element is reported but does not fail the load: the new, empty element takes its
  // place and the caller goes on with it.
  if (KZNodeClass *found = parent.findChildElement(name, true)) return found;
  if (errors) errors->addError(code, text);
  return parent.getOrAddChildElement(name, 0);
}

// The row default and getDefaultPathMapFile share this name, so a reset and the default path
// cannot drift apart.
constexpr const char16_t *pathMapFileName = u"linkcheckercfg.xml";

using K = LinkCheckOptionGroup;
// The values that reset 2 restores, and the path-map file, which reset 4 restores and copies leave alone. The wait
// time is a 64-bit value; the second flag word is neither kept in the registry nor exported.
constexpr uint32_t value = OptionRule::mainSet;
// The number after an XML name is its writing position, which does not follow the row order: the
// exclude filter is the seventh row but has position 2. The path-map file gives no position, so it
// is read from XML but not written.
constexpr OptionField<K> linkCheckRows[] = {
    flagsOption(u"Flags", &K::flags, 0x00007FFF).xml(u"flags", 1),
    intOption(u"RedirLinkMessageType", &K::redirectMessageType, 2).xml(u"redirlinkstype", 9),
    intOption(u"HTTPTimeoutInt", &K::httpTimeoutSeconds, 30).xml(u"httptimeout", 6),
    int64Option(u"LinkCheckWaitTime", &K::waitTime, 0).xml(u"linkcheckwaittime", 5),
    intOption(u"HTTPMaxSimultaneousLinkChecks", &K::maxHttpLinkChecks, 15).xml(u"nummaxhttplinkchecks", 8),
    intOption(u"DNSMaxSimultaneousThreads", &K::maxDnsThreads, 15).xml(u"nummaxdnsthreads", 7),
    textOption(u"ExcludeFilter", &K::excludeFilter, nullptr, value).xml(u"linkcheckexcludefilter", 2),
    textOption(u"AlwaysBadFilter", &K::alwaysBadFilter, nullptr, value).xml(u"linkcheckalwaysbadfilter", 3),
    textOption(u"AlwaysGoodFilter", &K::alwaysGoodFilter, nullptr, value).xml(u"linkcheckalwaysgoodfilter", 4),
    intOption(u"ResponseTimeFast", &K::responseTimeFastMs, 1000).xml(u"responsetime_fast", 10),
    intOption(u"ResponseTimeSlow", &K::responseTimeSlowMs, 3000).xml(u"responsetime_slow", 11),
    pathOption(u"DefaultConfigFileNameV260", &K::pathMapFile, pathMapFileName,
               OptionRule::extraSet | OptionRule::inDataFolder | OptionRule::emptyGetsDefault | OptionRule::noCopy |
                   OptionRule::keptFromOutside)
        .xml(u"defaultlinkcheckerconfigurationfilename"),
    flagsOption<K>(nullptr, &K::flags2, 0),
};

} // namespace

// Reset, copying, XML and registry code walk this one table, so a setting added as a row takes
// part in each of them as its rules say.
const OptionTable<LinkCheckOptionGroup> linkCheckOptionFields{linkCheckRows};

// The pointer to the configuration must be set before the body runs, because the reset of the
// path-map file needs it to place the default in the data folder.
LinkCheckOptionGroup::LinkCheckOptionGroup(const GlobalConfigClass &globalConfig) : global(&globalConfig) {
  reset(resetValues | resetPathMapFile);
}

LinkCheckOptionGroup::~LinkCheckOptionGroup() { reset(dropPathMapDocument); }

// The bits are independent and can be combined: the constructor asks for the values and the file
// name, the destructor for the document alone.
void LinkCheckOptionGroup::reset(uint32_t which) {
  if (which & resetValues) resetFields(*this, linkCheckOptionFields, OptionRule::mainSet);
  if (which & resetPathMapFile) resetFields(*this, linkCheckOptionFields, OptionRule::extraSet, global);
  if (which & dropPathMapDocument) {
    // pathMapSet points into the tree that pathMapDocument owns, so the two go together; left
    // behind, the pointer would dangle.
    pathMapSet = nullptr;
    pathMapDocument.reset();
  }
}

void LinkCheckOptionGroup::readXml(const KZNodeClass &element) {
  // The reset comes first, so that attributes present in the element win over the defaults. It
  // restores the values only: the path-map file name and a loaded document stay.
  if (optionxml::hasResetToDefault(element)) reset(resetValues);
  readXmlFields(*this, element, linkCheckOptionFields);
}

void LinkCheckOptionGroup::writeXml(KZNodeClass &element) const {
  writeXmlFields(*this, element, linkCheckOptionFields);
}

void LinkCheckOptionGroup::getDefaultPathMapFile(StrStore &out) const { global->buildDataPath(out, pathMapFileName); }

void LinkCheckOptionGroup::copyOptions(const LinkCheckOptionGroup &from) {
  if (&from == this) return;
  copyFields(*this, from, linkCheckOptionFields);
  pathMapSet = from.pathMapSet;
}

bool LinkCheckOptionGroup::readRegistry(RegistryAccess &registry) {
  const bool ok = readRegistryFields(*this, registry, linkCheckOptionFields, global);
  // The stored thread count is forced into 0 to maxDnsThreadsLimit, so -5 becomes 0. The
  // correction is made in memory and does not affect the result, which tells only how the registry
  // read went.
  if (maxDnsThreads < 0) maxDnsThreads = 0;
  if (maxDnsThreads > maxDnsThreadsLimit) maxDnsThreads = maxDnsThreadsLimit;
  return ok;
}

bool LinkCheckOptionGroup::writeRegistry(RegistryAccess &registry) const {
  return writeRegistryFields(*this, registry, linkCheckOptionFields);
}

// --- the path-map document -----------------------------------------------------------------------------------------

int32_t LinkCheckOptionGroup::loadPathMapDocument(ErrorInfo *errors, const FileFixer &fixFile) {
  // Errors of an earlier operation are dropped, so that what the list holds afterwards belongs to
  // this load.
  if (errors && errors->hasError()) errors->clear();
  if (pathMapDocument)
    pathMapDocument->clear(0);
  else
    pathMapDocument = std::make_unique<KZNodeClass>();
  // The element it pointed to went with the old tree. It is set again only on the paths that
  // return 0.
  pathMapSet = nullptr;

  // The load is a lambda because it may run twice, before and after fixFile. Each run passes the
  // document's own errors on to the caller's list, if there is one.
  auto load = [&]() {
    const int32_t result =
        pathMapDocument->loadNodeTreeFromFile(pathMapFile.c_str(), xmlReadAsChildren | xmlReadSkipText);
    if (errors && pathMapDocument->errors() && pathMapDocument->errors()->hasError())
      errors->addError(*pathMapDocument->errors());
    return result;
  };
  int32_t result = load();
  // An empty fixFile means no second try, and only the answer 1 leads to one. The half-read tree
  // is cleared first, or its nodes would mix with the new ones. The second result then replaces
  // the first, while errors already passed on stay in the list.
  if (loadFailed(result) && fixFile && fixFile(pathMapFileKind) == 1) {
    pathMapDocument->clear(0);
    result = load();
  }
  if (loadFailed(result)) {
    // A file that exists but cannot be read fails with -2 and leaves no document, so a later save
    // cannot replace its content with an empty set. A file that does not exist is no error: an
    // empty document is built in memory and 0 is returned.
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
  // The two levels are repaired in turn. If "linkcheckercfg" is missing, the element added for it
  // is empty, so "pathmapcfgset" is reported and added as well: two errors in the list, but still
  // the result 0.
  KZNodeClass *linkChecker =
      childElementOrAdd(*pathMapDocument, linkCheckerElementName, errors, errorNoLinkCheckerElement,
                        u"can't find \"linkcheckercfg\" element - adding it");
  pathMapSet = childElementOrAdd(*linkChecker, pathMapSetElementName, errors, errorNoPathMapSetElement,
                                 u"can't find \"pathmapcfgset\" element - adding it");
  return 0;
}

void LinkCheckOptionGroup::savePathMapDocument() {
  // Having no document counts as a failed save and shows the same message. On failure pathMapState
  // keeps its value, and as nothing is returned, the box is the only sign of it.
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

// Results: 0 when done, -1 for a null element, -3 when the element neither is nor contains the
// set, -2 when no document is loaded, -4 when there is no set to replace.
int32_t LinkCheckOptionGroup::setPathMapSet(const KZNodeClass *element, bool save) {
  if (!element) return -1;
  const StrStore *name = element->elementName();
  // The caller may pass the set itself or an element that has it as a child, such as
  // "linkcheckercfg".
  if (!element->isElement || !name || name->view() != pathMapSetElementName) {
    element = element->findChildElement(pathMapSetElementName, true);
    if (!element) return -3;
  }
  if (!pathMapDocument) return -2;

  static const char16_t *const names[] = {pathMapSetElementName, u""};
  KZNodeClass *found = KZNodeClass::findNextElement(pathMapDocument.get(), pathMapDocument.get(), names, nullptr, 1);
  if (found) {
    // The copy goes through a detached node, so that an element inside the document itself is copied whole before
    // the target is cleared; the target keeps its place under its parent.
    KZNodeClass copy;
    copy.copyFrom(*element);
    KZNodeClass *parent = found->parent;
    const int32_t index = found->indexInParent;
    found->copyFrom(copy);
    found->parent = parent;
    found->indexInParent = index;
    pathMapSet = found;
  } else if (!pathMapSet) {
    return -4;
  }
  // Without save the change stays in memory until savePathMapDocument is called. A failed save
  // shows its own box and leaves the result at 0.
  if (save) savePathMapDocument();
  return 0;
}
