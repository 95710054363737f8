#pragma once
// BatchWizTargetClass: one target of a Batch Wizard target list (a file, a folder, a URL or an open document), with
// its flag words, follow-links limits, request settings and the counts of its last run; BatchWizTargetList: the
// ordered list that owns them.
//
// Order and equality (compare): URLs first, then folders, then files (targets without kind before all); files and
// folders by their folder, then their whole path, exactly (paths on this system are case-sensitive); URLs by their
// text exactly (or ignoring case in the caseless mode), then by their request settings. The list keeps that order;
// a target equal to some already held goes before them. Equal targets are found through a hash index, not by
// walking the list. A list is used by one thread at a time (a job's lists under its followedLinksLock): reading its
// order may put newly inserted targets in place.
#include "base/error_info.h"
#include "base/str_store.h"
#include "wizard/core/web_request.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BatchWizardJobClass;
class BatchWizTargetList;
class FileStore;
class KZNodeClass;
class TargetListView;
struct HookValue;

// Bits of BatchWizTargetClass::targetflags.
namespace targetflag {
inline constexpr uint32_t file = 0x1;
inline constexpr uint32_t folder = 0x2;
inline constexpr uint32_t url = 0x4;
inline constexpr uint32_t kindBits = file | folder | url;
inline constexpr uint32_t includeSubfolders = 0x8;
inline constexpr uint32_t process = 0x10;
inline constexpr uint32_t processed = 0x20;
inline constexpr uint32_t neverValidate = 0x40;
inline constexpr uint32_t followLinks = 0x80;
inline constexpr uint32_t downloadStarted = 0x100;
inline constexpr uint32_t redirected = 0x400;
inline constexpr uint32_t skipSpecialFolders = 0x400000;
inline constexpr uint32_t initial = 0x3FC00010;
} // namespace targetflag

// Bits of BatchWizTargetClass::targetflags2.
namespace targetflag2 {
inline constexpr uint32_t styleSheet = 0x1; // the downloaded document is a style sheet
inline constexpr uint32_t javaScript = 0x2; // the downloaded document is JavaScript
inline constexpr uint32_t released = 0x8;
inline constexpr uint32_t sectionPrepared = 0x10; // the target's report section header is written
inline constexpr uint32_t queued = 0x20;
inline constexpr uint32_t checkMediaType = 0x40;
inline constexpr uint32_t dropFailedDownload = 0x200; // a failed download goes without a line
inline constexpr uint32_t failed = 0x400;
inline constexpr uint32_t noDuplicateTitle = 0x2000;       // left out of the duplicate page titles report
inline constexpr uint32_t noDuplicateDescription = 0x4000; // left out of the duplicate meta descriptions report
inline constexpr uint32_t fromNofollow = 0x8000;
inline constexpr uint32_t followedLink = 0x10000; // made by following a link of another target
} // namespace targetflag2

// Bits of BatchWizTargetClass::create's how.
namespace createhow {
inline constexpr uint32_t path = 0x2;       // a file or a folder, by whether the folder exists
inline constexpr uint32_t request = 0x4;    // a URL with the given request settings
inline constexpr uint32_t file = 0x8;
inline constexpr uint32_t folder = 0x10;    // with 0x40 also include subfolders
inline constexpr uint32_t url = 0x20;
inline constexpr uint32_t subfolders = 0x40;
inline constexpr uint32_t followedLink = 0x80;
inline constexpr uint32_t noListItem = 0x100;
inline constexpr uint32_t defaultLimit = 0x200;
} // namespace createhow

// What a run asks of an open editor document handed to it. The editor implements it over its document; a job calls
// it on the main thread (through its MainThread when it has one). A document closed since the run began answers -1
// and false, and a result handed to it is freed.
class EditorDocumentSource {
public:
  virtual ~EditorDocumentSource() = default;
  // The document's kind in the editor's file-type table (11 a style sheet, 13 JavaScript); -1 unknown.
  virtual int32_t documentKind() const = 0;
  // The validation type stored with the document; -1 none.
  virtual int32_t validationType() const = 0;
  // Hands the document's settings to the engine job.
  virtual bool setJobSettings(int64_t job) = 0;
  // Feeds the document's text, as the editor holds it (saved or not), into the engine job.
  virtual bool feedText(int64_t job) = 0;
  // The document takes the engine result as its validation result and shows it; the handle is the document's now.
  virtual void takeResult(int64_t result) = 0;
};

// An open editor document handed to a job (the editor fills these from its documents).
struct OpenEditorDocument {
  std::shared_ptr<EditorDocumentSource> document; // the editor's document
  StrStore fileName;                              // empty for a document without a file name
};

// The link record of a link found in a target (the fields the wizard reads and sets).
struct EditorLinkStore {
  // Bits of flags.
  static constexpr uint32_t nofollow = 0x1;   // an anchor whose rel attribute holds nofollow
  static constexpr uint32_t checkable = 0x10; // allowed to be link-checked
  static constexpr uint32_t decided = 0x20;   // in the engine's link list, or refused by the link-check filters

  StrStore url;              // as written
  StrStore absoluteUrl;
  StrStore finalUrl;         // the address it led to, when known
  StrStore elementAttribute; // the element and attribute it came from, such as "img src"
  uint32_t flags = 0;
  int32_t status = 1;        // 1 not checked, 2 OK, 3 bad, 4 warning
  // The array a user function attached when it allowed the link to be checked (none: no extra settings).
  std::shared_ptr<const HookValue> extraSettings;

  // Takes an array value as the extra settings, replacing any earlier ones; another value or none frees them.
  void setExtraSettings(HookValue *value);
  // Shrinks the texts to their lengths.
  void shrink();
};

// One entry of a target's links: the record and where the link stands.
struct TargetLinkEntry {
  EditorLinkStore link;
  int64_t line = -1;
  int64_t character = -1;
};

// The target's row record: the XML element it was read from (kept so that a save keeps what this program does not
// know) and its icon.
struct TargetListItem {
  std::unique_ptr<KZNodeClass> element;
  TargetListView *view = nullptr; // the view that shows the row; none while the target has no row
  int32_t iconIndex = -1;
  bool iconComputed = false;
  TargetListItem();
  ~TargetListItem();
};

// Selectors of BatchWizTargetClass::getStringAux (the first bit set decides).
namespace targettext {
inline constexpr uint32_t shortName = 0x1; // the target list's Target column
inline constexpr uint32_t process = 0x2;   // "Yes" or "No"
inline constexpr uint32_t type = 0x4;
inline constexpr uint32_t counts = 0x8; // the Results column
inline constexpr uint32_t displayName = 0x10;
inline constexpr uint32_t folder = 0x20;
inline constexpr uint32_t fullTarget = 0x40; // the display name too
inline constexpr uint32_t userAgent = 0x80;
inline constexpr uint32_t userName = 0x100;
inline constexpr uint32_t password = 0x200;
inline constexpr uint32_t limitTo = 0x800;
inline constexpr uint32_t refused = 0x1000; // an error
inline constexpr uint32_t debugText = 0x2000;
inline constexpr uint32_t acceptLanguage = 0x4000;
} // namespace targettext

// Selectors of BatchWizTargetClass::setString (every bit set is stored).
namespace targetset {
inline constexpr uint32_t target = 0x1; // and the request's address
inline constexpr uint32_t userAgent = 0x2;
inline constexpr uint32_t userName = 0x4;
inline constexpr uint32_t password = 0x8;
inline constexpr uint32_t limitTo = 0x10;
inline constexpr uint32_t refused = 0x20; // an error
inline constexpr uint32_t acceptLanguage = 0x80;
} // namespace targetset

// Options of BatchWizTargetClass::setFlag.
namespace setflag {
inline constexpr uint32_t defaultLimit = 0x1; // switching following on gives a target without limitTo the default
} // namespace setflag

// Bits of BatchWizTargetClass::resetResults.
namespace resetresults {
inline constexpr uint32_t counts = 0x1;      // the counts and the problem
inline constexpr uint32_t unprocessed = 0x2; // the counts, and the processed, download and failure marks
inline constexpr uint32_t processYes = 0x4;
inline constexpr uint32_t clearProcessed = 0x8;
} // namespace resetresults

// Bits of BatchWizTargetClass::copy (and addToJob).
namespace targetcopy {
inline constexpr uint32_t forJob = 0x1;       // what addToJob always asks
inline constexpr uint32_t noCanAddTest = 0x8; // addToJob: the targets do not go through canAddTarget
inline constexpr uint32_t noListItem = 0x10;
inline constexpr uint32_t normalUrl = 0x20;
} // namespace targetcopy

// Bits of BatchWizTargetClass::copyFollowSettings.
namespace followcopy {
inline constexpr uint32_t limits = 0x2; // the limits and the strings
inline constexpr uint32_t bits = 0x4;   // the follow and subfolder bits
} // namespace followcopy

class BatchWizTargetClass {
public:
  StrStore target;
  StrStore id; // "p" and a number unique among live targets
  BatchWizardJobClass *job = nullptr;
  BatchWizTargetClass *sourceTarget = nullptr; // not owned
  std::unique_ptr<FileStore> htmlReportLines; // the target's section of the HTML report
  std::unique_ptr<FileStore> xmlReportLines;  // and of the XML report
  std::vector<TargetLinkEntry> links;
  std::unique_ptr<TargetListItem> listItem;
  std::unique_ptr<WebRequestSettings> request;
  // The array a user function's addTarget() described the target with, kept whole (its download reads its request
  // members); none.
  std::shared_ptr<const HookValue> requestOptions;
  std::shared_ptr<EditorDocumentSource> document; // the open editor document this target stands for; none
  // The User-Agent its page was downloaded with, kept for the checks of its links after the request has gone.
  PooledText<WebTextKind::agent> linksAgent;
  const std::u16string *limitTo = nullptr; // pooled; none: no limit
  const std::u16string *followExtensions = nullptr;
  const std::u16string *noFollowExtensions = nullptr;
  const std::u16string *followMediaTypes = nullptr;
  int64_t reportPage = -1;
  int64_t errors = -1;
  int64_t warnings = -1;
  int64_t badLinks = 0;
  int64_t warningLinks = 0;
  int64_t misspellings = -1;
  int64_t repeatedWords = -1;
  int64_t fldepthlimit = -1;
  uint32_t targetflags = targetflag::initial;
  uint32_t targetflags2 = 0;
  double dayslimit = 0;
  int64_t resultHandle = -1; // the engine's result of the target's run, freed with the target
  int64_t jobHandle = -1;    // the engine's job of the target's run, freed with the target
  uint8_t failedRequests = 0;
  ErrorInfo problem; // why its last processing failed (the engine's job error, a decoding problem); none: no problem
  StrStore folderCache;
  uint64_t listStamp = 0; // the list's insertion number (equal targets: the newer first)

  explicit BatchWizTargetClass(BatchWizardJobClass *owner);
  ~BatchWizTargetClass();
  BatchWizTargetClass(const BatchWizTargetClass &) = delete;
  BatchWizTargetClass &operator=(const BatchWizTargetClass &) = delete;

  // A new target (none without text and request, or for a followed link without parent); see createhow.
  static std::unique_ptr<BatchWizTargetClass> create(BatchWizardJobClass *job, const StrStore *text,
                                                     const WebRequestSettings *request, BatchWizTargetClass *parent,
                                                     uint32_t how);

  // One target per open editor document, added to the job's temporary list: document set, target its file name
  // (empty for a document without one).
  static void fromDocuments(BatchWizardJobClass &job, const std::vector<OpenEditorDocument> &documents);

  // Frees what the target holds: its row (through the view that shows it), the kept XML element, the report lines,
  // the links, the request settings (targetflags2 0x8 set first), the folder cache and both engine handles (through
  // the job's engine). The destructor calls it; a second call does nothing more.
  void release();
  // Frees the report lines, the links and the request settings only.
  void releaseWork();
  // After the target's run: shrinks its texts, link records and link array and the XML report lines, and has the
  // engine shrink what it holds for the job and the result handles (through the job's engine).
  void compactAfterRun();

  bool isFile() const { return targetflags & targetflag::file; }
  bool isFolder() const { return targetflags & targetflag::folder; }
  bool isUrl() const { return targetflags & targetflag::url; }
  // URL 1, folder 2, file 3, none 0.
  int kindRank() const;

  // The text the first targettext bit of what names.
  StrStore &getStringAux(StrStore &out, uint32_t what);
  StrStore &displayName(StrStore &out) const;
  StrStore &typeDescription(StrStore &out, bool longForm) const;
  StrStore &folder(StrStore &out);
  const StrStore &effectiveAddress() const;
  // Stores text in every place the targetset bits of what name.
  void setString(const StrStore &text, uint32_t what);
  // Sets or clears bits; setting followLinks with options setflag::defaultLimit and no limitTo sets the default one.
  // Whether any of the bits was set before.
  bool setFlag(uint32_t bits, bool on, uint32_t options);
  void setFlags(BatchWizTargetList *list, uint32_t value);
  void setUseCredentials(bool on);
  void setDepthLimit(int64_t n) { fldepthlimit = n < 0 ? -1 : n; }
  // From text, or from target: a URL up to and including the last "/" of its path with "http:" or "https:" made
  // "*:"; a file its folder with a trailing "/"; a folder itself with a trailing "/".
  StrStore &defaultLimitTo(StrStore &out, const StrStore *text) const;
  bool mergeResults(BatchWizTargetClass &into);
  void resetResults(uint32_t how);
  // A copy for a job: the counts, the request settings (made for a job) and request options, both flag words, the
  // follow-links settings and the texts; sourceTarget is source. Without targetcopy::noListItem it gets a row record
  // without row that keeps the source's icon; with targetcopy::normalUrl a URL's text is made normal by the URL
  // parser (a "data" address stays as it is).
  static std::unique_ptr<BatchWizTargetClass> copy(const BatchWizTargetClass &source, uint32_t how);
  // A copy of the follow-links settings of source, by the followcopy bits.
  void copyFollowSettings(const BatchWizTargetClass &source, uint32_t how);

  // Negative, 0 or positive by the order of the header comment.
  static int compare(const BatchWizTargetClass &a, const BatchWizTargetClass &b, bool caseless);
};

// The four pools of follow-links strings: equal texts share one pooled string for the life of the program.
enum class TargetPool { limitTo, followExtensions, noFollowExtensions, followMediaTypes };
// The pooled text; none for an empty text and for "(default)" (except in the limitTo pool, which keeps it).
const std::u16string *poolTargetString(TargetPool pool, std::u16string_view text);

// What a list shows its targets in (the window's list view); none for lists without rows.
class TargetListView {
public:
  virtual ~TargetListView() = default;
  virtual void createRow(BatchWizTargetClass &target, bool sort) = 0;
  virtual void refreshRow(BatchWizTargetClass &target) = 0;
  // Asks whether to follow links and shows the target's properties; false: the user cancelled.
  virtual bool confirmNewTarget(BatchWizTargetClass &target) = 0;
  virtual void sizeColumns() = 0;
  virtual void removeRow(BatchWizTargetClass &target) = 0;
};

class BatchWizTargetList {
public:
  bool saved = true;
  TargetListView *view = nullptr;

  BatchWizTargetList();
  ~BatchWizTargetList();
  BatchWizTargetList(const BatchWizTargetList &) = delete;
  BatchWizTargetList &operator=(const BatchWizTargetList &) = delete;

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  // The target at a position of the list's order. Targets inserted since the last question are put in their places
  // then, all at once (see insertSorted).
  BatchWizTargetClass *at(size_t index) const;

  // Inserts in order, before equal targets, and returns the target: it joins the list at once (findEqual finds it),
  // and takes its place in the order when the order is next asked for, as if each target had been inserted in turn.
  // A target's text and kind must not change while the list holds it (setTargetText changes the text).
  BatchWizTargetClass *insertSorted(std::unique_ptr<BatchWizTargetClass> target);
  // The target equal to the given one (exact comparison), or none; caseless: the first one equal in the caseless
  // comparison.
  BatchWizTargetClass *findEqual(const BatchWizTargetClass &target, bool caseless) const;
  // Takes a target out of the list (none when it is not there).
  std::unique_ptr<BatchWizTargetClass> take(BatchWizTargetClass *target);
  // Changes the text of a target of the list, keeping the order and the index right.
  void setTargetText(BatchWizTargetClass &target, const StrStore &text);
  void clear();
  // Takes every target of other (which is left empty); this list must be empty.
  void takeAll(BatchWizTargetList &other);

private:
  // The list's order: compare, and among equal targets the newer first.
  static bool less(const BatchWizTargetClass *a, const BatchWizTargetClass *b);
  static uint64_t exactKey(const BatchWizTargetClass &target);
  static uint64_t caselessKey(const BatchWizTargetClass &target);
  void addToIndex(BatchWizTargetClass *target);
  void removeFromIndex(BatchWizTargetClass *target);

  // Puts the targets inserted since the last call in their places.
  void placePending() const;

  // The targets: the first sorted_ in the list's order, then those inserted since.
  mutable std::vector<std::unique_ptr<BatchWizTargetClass>> items_;
  mutable size_t sorted_ = 0;
  // Targets by the hash of their key: open addressing, probed linearly, a removed target leaving a marker.
  class Index {
  public:
    void add(uint64_t hash, BatchWizTargetClass *target);
    void remove(uint64_t hash, const BatchWizTargetClass *target);
    // Calls visit for each target held under the hash.
    template <class Visit> void forEach(uint64_t hash, Visit visit) const {
      if (slots_.empty()) return;
      const size_t mask = slots_.size() - 1;
      for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot &slot = slots_[at];
        if (!slot.target && !slot.removed) return;
        if (slot.target && slot.hash == hash) visit(slot.target);
      }
    }
    void clear();

  private:
    struct Slot {
      uint64_t hash = 0;
      BatchWizTargetClass *target = nullptr;
      bool removed = false; // a marker that probing passes over
    };
    std::vector<Slot> slots_;
    size_t taken_ = 0; // slots holding a target or a marker
  };
  Index exact_;
  Index caseless_;
  uint64_t nextStamp_ = 1;
};

// The view's order of two targets by column (0 target, 1 process, 2 type, 3 results, 4 name): negative when a comes
// first. Column 3 puts targets never run last in both directions.
int compareForView(BatchWizTargetClass &a, BatchWizTargetClass &b, int column, bool ascending);
