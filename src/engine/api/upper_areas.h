#pragma once
// The engine's areas above the boundary (the validation engine core with its message and structure stores, the link
// checker, the document tools and the CSS reference database), as the boundary (handles, engine state, exports)
// reaches them. Those areas lie above this one, so the boundary cannot call them by name: each offers its operations
// through one of the interfaces below, and the library registers the areas once, when it starts
// (registerUpperAreas), before the engine runs. After that every operation is present. The areas below the boundary
// (the value checkers among them) are called directly.
//
// Each interface's own members give the answers of an area that is not built ("absent"): no engine, no store, no
// link, nothing found, nothing done, as each comment says. An area that exists derives from its interface and
// overrides every member; until then upperAreas() holds the absent areas. Tests register doubles the same way (a
// class derived from the interface overrides what the test needs) and put the previous areas back afterwards.
#include <cstdint>
#include <string>

#include "engine/api/engine_records.h"

class CfgStore;
class ConfigClass;
struct OptionsDialogOutcome;

class ErrorInfo;
class FileStore;
class KZNodeClass;
class LinkCheckRunContext;
class LinksArrayControlClass;
class MsgStore;
class StrStore;
class StructureStore;
class SymbolValueStore;
class JobClass;
class ValEngine;

// The validation engine core.
class ValidationArea {
public:
  virtual ~ValidationArea() = default;
  // A new engine for one run; null when it cannot be made. Absent: null (no validation runs).
  virtual ValEngine *create();
  // Destroys an engine (its result owns it).
  virtual void destroyEngine(ValEngine *engine);
  // The run links of an engine; null only without an engine area.
  virtual EngineRunLinks *runLinks(ValEngine *engine);
  // The job goes away while the engine lives on with its result: the engine lets go of it, keeping what its later
  // answers need of it. Absent: the run links let go of it.
  virtual void forgetJob(ValEngine *engine, const JobClass *job);
  // Copies the run context (configuration, job, result, owner window) into the engine.
  virtual void copyRunContext(ValEngine *engine, const JobRunContext &run);
  // Prepares the engine for its run (flag 1); negative on failure.
  virtual int32_t initialize(ValEngine *engine, int32_t flags);
  // Runs the job; negative on failure.
  virtual int32_t go(ValEngine *engine);
  // The finishing step after go.
  virtual void finishRun(ValEngine *engine);
  // The engine's error holder, or null.
  virtual const ErrorInfo *errors(ValEngine *engine);
  // Writes the result lines, and the structure text into the result's second text, once each.
  virtual void writeResults(ValEngine *engine);
  virtual void writeStructureText(ValEngine *engine);
  // The numbers of distinct possibly misspelled and possibly repeated words of the end-of-document lists; negative
  // when the engine has none to report.
  virtual int64_t misspelledWordCount(ValEngine *engine);
  virtual int64_t repeatedWordCount(ValEngine *engine);
  // The engine's program variables, or null.
  virtual SymbolValueStore *symbols(ValEngine *engine);
  // Shrinks what the engine keeps of its document for later questions (the parsed style sheets) to its content.
  // Absent: nothing.
  virtual void compact(ValEngine *engine);
};

// The message store of a validation run.
class MessageArea {
public:
  virtual ~MessageArea() = default;
  // A new, empty message store bound to the engine (excerpt width 150); null without one.
  virtual MsgStore *create(ValEngine *engine);
  virtual void destroy(MsgStore *store);
  // Sets or clears the store's flag bit 0: repeated messages get their repeat texts when the store is finished.
  virtual void setRepeatTexts(MsgStore *store, bool on);
  // The end-of-run step of the store (done once).
  virtual void finish(MsgStore *store);
  // Adds the "messagelist" element with the messages under element.
  virtual void writeXml(MsgStore *store, KZNodeClass &element);
  // Appends the messages as CSV lines (with their header line) to lines.
  virtual void writeCsv(MsgStore *store, FileStore &lines);
  // The width of the source excerpt of the "docsource" field (absent: -1), and its setter.
  virtual int32_t excerptWidth(const MsgStore *store);
  virtual void setExcerptWidth(MsgStore *store, int32_t width);
  // Shrinks the store's texts and lists to their lengths.
  virtual void compact(MsgStore *store);
  // A count of the store (absent: 0).
  virtual int64_t count(const MsgStore *store, MessageCount which);
  // A field of message number (1-based); false for a bad number.
  virtual bool field(const MsgStore *store, int64_t number, MessageField which, int64_t &value);
  // A text of message number (1-based), kept by the store; null for a bad number.
  virtual const char16_t *text(MsgStore *store, int64_t number, MessageText which);
  // Sets the line number of message number (1-based).
  virtual void setLine(MsgStore *store, int64_t number, int64_t line);
  // out becomes format with its %name% variables replaced by the values of message number (1-based); false for a
  // bad number.
  virtual bool expandTemplate(MsgStore *store, int64_t number, const char16_t *format, StrStore &out);
  // The constant name of a message's source checker from its flag bits; null without one.
  virtual const char16_t *sourceName(int32_t flags);
};

// The element-structure store of a validation run.
class StructureArea {
public:
  virtual ~StructureArea() = default;
  // A new, empty element-structure store for the engine; null without one.
  virtual StructureStore *create(ValEngine *engine);
  virtual void destroy(StructureStore *store);
  // Clears the tree and makes its root; false, with the reason in errors, when it cannot.
  virtual bool reset(StructureStore *store, ErrorInfo &errors);
  virtual void compact(StructureStore *store);
  // The number of entries of the tag count table.
  virtual int64_t tagCountSize(const StructureStore *store);
  // Entry index (0-based) of the tag count table; false for a bad index.
  virtual bool tagCountEntry(StructureStore *store, int64_t index, TagCountEntry &out);
  // The first and second number of entry index (0-based) of the structure's entry list; false for a bad index.
  virtual bool entryNumbers(const StructureStore *store, int64_t index, int64_t &first, int64_t &second);
};

// The link checker. Without it the engine state has no link array, the link list counts as empty and no link is
// found.
class LinkCheckArea {
public:
  virtual ~LinkCheckArea() = default;
  // The link array of the engine state, made with the state and destroyed with it; null without one.
  virtual LinksArrayControlClass *createLinkArray();
  virtual void destroyLinkArray(LinksArrayControlClass *links);
  // Aborts every running link check.
  virtual void abortAll(LinksArrayControlClass *links);
  // Adds a link to the link list under the list's lock: form 0 the text as written, 1 as its processed URL, 2 as
  // its third URL form; marked as added by an EX command when exMark is set; the link starts as not checked. Then,
  // with queue, the link is handed to the queue of links to check. 0 when added, else the list's code.
  virtual int32_t addLink(LinksArrayControlClass *links, const char16_t *text, int32_t form, bool exMark, bool queue);
  // out becomes a text of the link recorded under url; false when there is no such link.
  virtual bool linkText(LinksArrayControlClass *links, const char16_t *url, LinkText which, StrStore &out);
  // Sets a request setting of the link with that index in the link list (text not null); false when there is no
  // such link.
  virtual bool setLinkSetting(LinksArrayControlClass *links, int64_t index, LinkSetting which, const char16_t *text);
  // The last reported link-check progress becomes -5, so that the first report of a new check is posted.
  virtual void resetProgress();
  // Lets the link array settle its queues (options) when a link check starts.
  virtual void settleQueues(LinksArrayControlClass *links, uint32_t options);
  // Makes the link-check thread of the context, records it as the context's worker and starts it; false when it
  // cannot be made. The thread lowers the running link-check count when it ends.
  virtual bool startLinkCheck(LinkCheckRunContext *context);
  // Destroys the timer of a link-check worker.
  virtual void destroyWorkerTimer(void *worker);
  // The next link check resets the status of every link before it starts (the offline mode was switched off).
  virtual void resetStatusesAtNextCheck(LinksArrayControlClass *links);
  // Sets (set true) or clears the mask bits of the flag word of the link with that index; the link is found under
  // the link list's lock and its word changed after releasing it. When the mask is exactly 0x800, bits were cleared
  // and the link now has bit 0x100000 without bit 0x40000000 and status class 3 (bad), its status is reset when
  // recheckBadLinks is true, and either way it is handed back to the list to be queued again. False when there is
  // no link with that index.
  virtual bool setLinkFlags(LinksArrayControlClass *links, int64_t index, uint32_t mask, bool set,
                            bool recheckBadLinks);
  // The number of links in the link list.
  virtual int64_t linkCount(LinksArrayControlClass *links);
  // The number of links done: the links minus those waiting in the queues or in work, as a mark that never goes
  // down until the list is emptied (global integer 16012).
  virtual int64_t settledLinkCount(LinksArrayControlClass *links);
  // out becomes the facts of the link recorded under url (form 0 as written, 1 as its processed URL), looked up
  // under the list's lock; false when there is no such link.
  virtual bool linkFacts(LinksArrayControlClass *links, const char16_t *url, int32_t form, LinkFacts &out);
  // The facts of the link with that index (0-based); false for a bad index.
  virtual bool linkFactsAt(LinksArrayControlClass *links, int64_t index, LinkFacts &out);
  // The pixel size of the local image file at path, read from its header as the link check reads it; false when
  // its extension names no image format, it cannot be read or its header gives no size.
  virtual bool localImageSize(const std::u16string &path, int64_t &width, int64_t &height);
  // Resets the status of the link with that index under the list's lock, so that it is checked again; false for a
  // bad index.
  virtual bool recheckLinkAt(LinksArrayControlClass *links, int64_t index);
  // Empties the link list under its own lock.
  virtual void emptyLinks(LinksArrayControlClass *links);
};

// The document tools and the output writer of job runs.
class ToolArea {
public:
  virtual ~ToolArea() = default;
  // Runs a document-tool job: 1 done, 0 nothing done (absent), negative for a bad call.
  virtual int32_t runToolJob(JobRunContext &run);
  // Writes the output file of a run (mode 1, or 2 for a file job that is not a tool job); negative when it cannot
  // be written. Absent: nothing is written, which is a failure (-2, as when the lines could not be written).
  virtual int32_t writeJobOutputFile(JobRunContext &run, int32_t mode);
  // Shows the completion box of a validation run.
  virtual void showValidationComplete(ValEngine *engine);
};

// The CSS checker's reference database.
class CssArea {
public:
  virtual ~CssArea() = default;
  // The answer of the string export 24008, 24011 or 24013 to 24016 for name from the CSS reference store of the
  // configuration database: a text that stays valid while the configuration lives (24015 and 24016: until the next
  // such question on it), or null for none. Absent: null.
  virtual const char16_t *referenceTextOf(CfgStore *configuration, int32_t id, const char16_t *name);
  // The answer of the integer export 21009 or 21010 (is name a known CSS function) from the configuration
  // database's CSS reference store. Absent: 0.
  virtual int64_t functionQuery(CfgStore *configuration, int32_t id, const char16_t *name);
};

// The models of the engine's windows.
class DialogArea {
public:
  virtual ~DialogArea() = default;
  // Runs the engine options window of the configuration (owner window token, page request word) and fills outcome;
  // false when the window cannot be shown. Absent: false.
  virtual bool runOptionsDialog(ConfigClass &configuration, const void *owner, uint32_t pageRequest,
                                OptionsDialogOutcome &outcome);
};

// The registered areas: never null once read through upperAreas().
struct UpperAreas {
  ValidationArea *validation = nullptr;
  MessageArea *messages = nullptr;
  StructureArea *structure = nullptr;
  LinkCheckArea *linkChecks = nullptr;
  ToolArea *tools = nullptr;
  CssArea *css = nullptr;
  DialogArea *dialogs = nullptr;
};

// The areas of the process: the absent areas until registerUpperAreas.
const UpperAreas &upperAreas();

// Registers the areas (each a process-wide object that outlives the engine; a null member registers the absent
// area). Called when the library starts, before any export runs (tests: between their runs).
void registerUpperAreas(const UpperAreas &areas);
