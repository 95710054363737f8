/*
 * Gives every operation of the seven area interfaces a neutral answer and holds the process's one
 * table of area pointers. A caller reads the table through upperAreas() and makes a virtual call,
 * which lands on a registered override or, without one, on a body here. Registration fills null
 * members with the absent objects, so the area pointers need no null test, while the engines,
 * stores and texts they return still do. The table is written without a lock, so registration must
 * not overlap with readers.
 */
#include "engine/api/upper_areas.h"

#include "engine/api/engine_records.h"

// --- the answers of absent areas -----------------------------------------------------------------------------------

ValEngine *ValidationArea::create() { return nullptr; }
void ValidationArea::destroyEngine(ValEngine *) {}
EngineRunLinks *ValidationArea::runLinks(ValEngine *) { return nullptr; }
// The one default with logic of its own. runLinks is a virtual call, so an area that overrides
// only runLinks still gets a working forgetJob; with the default runLinks the answer is null and
// nothing happens. The comparison leaves links alone that already point to another job.
void ValidationArea::forgetJob(ValEngine *engine, const JobClass *job) {
  EngineRunLinks *links = runLinks(engine);
  if (links && links->job == job) links->job = nullptr;
}
void ValidationArea::copyRunContext(ValEngine *, const JobRunContext &) {}
int32_t ValidationArea::initialize(ValEngine *, int32_t) { return 0; }
int32_t ValidationArea::go(ValEngine *) { return 0; }
void ValidationArea::finishRun(ValEngine *) {}
const ErrorInfo *ValidationArea::errors(ValEngine *) { return nullptr; }
void ValidationArea::writeResults(ValEngine *) {}
void ValidationArea::writeStructureText(ValEngine *) {}
// -1 means no count exists; 0 would claim that a check ran and found no such words.
int64_t ValidationArea::misspelledWordCount(ValEngine *) { return -1; }
int64_t ValidationArea::repeatedWordCount(ValEngine *) { return -1; }
SymbolValueStore *ValidationArea::symbols(ValEngine *) { return nullptr; }
void ValidationArea::compact(ValEngine *) {}

MsgStore *MessageArea::create(ValEngine *) { return nullptr; }
void MessageArea::destroy(MsgStore *) {}
void MessageArea::setRepeatTexts(MsgStore *, bool) {}
void MessageArea::finish(MsgStore *) {}
void MessageArea::writeXml(MsgStore *, KZNodeClass &) {}
void MessageArea::writeCsv(MsgStore *, FileStore &) {}
// The setter below keeps nothing: after setExcerptWidth(store, 200) this still answers -1.
int32_t MessageArea::excerptWidth(const MsgStore *) { return -1; }
void MessageArea::setExcerptWidth(MsgStore *, int32_t) {}
void MessageArea::compact(MsgStore *) {}
int64_t MessageArea::count(const MsgStore *, MessageCount) { return 0; }
// On false the output parameter stays untouched, here and in the other lookups below, so a caller
// must test the answer before reading it.
bool MessageArea::field(const MsgStore *, int64_t, MessageField, int64_t &) { return false; }
const char16_t *MessageArea::text(MsgStore *, int64_t, MessageText) { return nullptr; }
void MessageArea::setLine(MsgStore *, int64_t, int64_t) {}
bool MessageArea::expandTemplate(MsgStore *, int64_t, const char16_t *, StrStore &) { return false; }
const char16_t *MessageArea::sourceName(int32_t) { return nullptr; }

StructureStore *StructureArea::create(ValEngine *) { return nullptr; }
void StructureArea::destroy(StructureStore *) {}
// Having no tree to clear counts as success: false would announce a reason in the error holder,
// and none is written here.
bool StructureArea::reset(StructureStore *, ErrorInfo &) { return true; }
void StructureArea::compact(StructureStore *) {}
int64_t StructureArea::tagCountSize(const StructureStore *) { return 0; }
bool StructureArea::tagCountEntry(StructureStore *, int64_t, TagCountEntry &) { return false; }
bool StructureArea::entryNumbers(const StructureStore *, int64_t, int64_t &, int64_t &) { return false; }

LinksArrayControlClass *LinkCheckArea::createLinkArray() { return nullptr; }
void LinkCheckArea::destroyLinkArray(LinksArrayControlClass *) {}
void LinkCheckArea::abortAll(LinksArrayControlClass *) {}
int32_t LinkCheckArea::addLink(LinksArrayControlClass *, const char16_t *, int32_t, bool, bool) { return 0; }
bool LinkCheckArea::linkText(LinksArrayControlClass *, const char16_t *, LinkText, StrStore &) { return false; }
bool LinkCheckArea::setLinkSetting(LinksArrayControlClass *, int64_t, LinkSetting, const char16_t *) { return false; }
void LinkCheckArea::resetProgress() {}
void LinkCheckArea::settleQueues(LinksArrayControlClass *, uint32_t) {}
// With false there is no thread that could later lower the running link-check count.
bool LinkCheckArea::startLinkCheck(LinkCheckRunContext *) { return false; }
void LinkCheckArea::destroyWorkerTimer(void *) {}
void LinkCheckArea::resetStatusesAtNextCheck(LinksArrayControlClass *) {}
bool LinkCheckArea::setLinkFlags(LinksArrayControlClass *, int64_t, uint32_t, bool, bool) { return false; }
int64_t LinkCheckArea::linkCount(LinksArrayControlClass *) { return 0; }
int64_t LinkCheckArea::settledLinkCount(LinksArrayControlClass *) { return 0; }
bool LinkCheckArea::linkFacts(LinksArrayControlClass *, const char16_t *, int32_t, LinkFacts &) { return false; }
bool LinkCheckArea::linkFactsAt(LinksArrayControlClass *, int64_t, LinkFacts &) { return false; }
bool LinkCheckArea::localImageSize(const std::u16string &, int64_t &, int64_t &) { return false; }
bool LinkCheckArea::recheckLinkAt(LinksArrayControlClass *, int64_t) { return false; }
void LinkCheckArea::emptyLinks(LinksArrayControlClass *) {}

int32_t ToolArea::runToolJob(JobRunContext &) { return 0; }
// Without the tools area no output file is written: the caller must hear the failure, not a success.
int32_t ToolArea::writeJobOutputFile(JobRunContext &, int32_t) { return -2; }
void ToolArea::showValidationComplete(ValEngine *) {}

const char16_t *CssArea::referenceTextOf(CfgStore *, int32_t, const char16_t *) { return nullptr; }
int64_t CssArea::functionQuery(CfgStore *, int32_t, const char16_t *) { return 0; }
bool DialogArea::runOptionsDialog(ConfigClass &, const void *, uint32_t, OptionsDialogOutcome &) { return false; }

// --- registration --------------------------------------------------------------------------------------------------

namespace {

// The absent areas: the interfaces' own answers. Constant-initialised, so they exist before any export runs.
ValidationArea g_absentValidation;
MessageArea g_absentMessages;
StructureArea g_absentStructure;
LinkCheckArea g_absentLinkChecks;
ToolArea g_absentTools;
CssArea g_absentCss;
DialogArea g_absentDialogs;

// The addresses of objects with static storage are constant expressions, which is what allows
// constexpr here. The order follows the members of UpperAreas; as each has its own type, a swapped
// pair does not compile.
constexpr UpperAreas absentAreas() {
  return UpperAreas{&g_absentValidation, &g_absentMessages, &g_absentStructure,
                    &g_absentLinkChecks, &g_absentTools,    &g_absentCss,
                    &g_absentDialogs};
}

// Set by constant initialisation, so a registration made from a static initialiser elsewhere is
// not overwritten afterwards.
UpperAreas g_areas = absentAreas();

template <class Area> Area *orAbsent(Area *area, Area *absent) { return area ? area : absent; }

} // namespace

// The reference shows the live table, so later registrations appear through it. To put the areas
// back afterwards, copy the struct first.
const UpperAreas &upperAreas() { return g_areas; }

// Replaces the whole table: a null member falls back to the absent area, not to the one registered
// before. Registering only tools, for example, makes the other six absent. To exchange one area,
// copy upperAreas(), change that member and register the copy.
void registerUpperAreas(const UpperAreas &areas) {
  const UpperAreas absent = absentAreas();
  g_areas.validation = orAbsent(areas.validation, absent.validation);
  g_areas.messages = orAbsent(areas.messages, absent.messages);
  g_areas.structure = orAbsent(areas.structure, absent.structure);
  g_areas.linkChecks = orAbsent(areas.linkChecks, absent.linkChecks);
  g_areas.tools = orAbsent(areas.tools, absent.tools);
  g_areas.css = orAbsent(areas.css, absent.css);
  g_areas.dialogs = orAbsent(areas.dialogs, absent.dialogs);
}
