#pragma once
// A document's link table: the links a validation recorded in its result (program arrays "links", "linkstypes" and
// the rest) as link records, kept in step with the engine's link cache, checked for the media types their use needs,
// counted by status, summarised, handed to the engine's link check and exported as text or CSV.
//
// The record lives in namespace editor: the Batch Wizard's target links are a record of their own in the same
// program. All of it runs on the main thread; the text pools guard themselves.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/int_store.h"

struct EditorLinkList;
struct EngineApi;

namespace editor {

// Shared texts of a document's links (types, status texts, expected media types): each text once, owned here, and
// referred to by pointer from the records. Each pool takes its own mutex for every lookup and insertion.
class LinkTextPool {
public:
  const std::u16string *internA(std::u16string_view text);          // a link type or user agent
  const std::u16string *internStatusText(std::u16string_view text); // a status text
  const std::u16string *internMediaType(std::u16string_view text);  // an expected media type
  size_t size() const;

private:
  struct Pool {
    mutable std::mutex mutex;
    std::unordered_set<std::u16string> texts; // node-based: pointers to elements stay valid
  };
  static const std::u16string *intern(Pool &pool, std::u16string_view text);
  Pool types_, statuses_, mediaTypes_;
};

// The request settings a check of the document's links sends (the document's web request), or none.
struct LinkWebRequest {
  static constexpr uint32_t sendCredentials = 0x1;
  std::u16string address;
  std::u16string userName;
  std::u16string password;
  std::u16string userAgent;
  std::u16string acceptLanguage;
  uint32_t flags = 0;
};

// Status classes.
namespace linkstatus {
inline constexpr int8_t notChecked = 1;
inline constexpr int8_t good = 2;
inline constexpr int8_t bad = 3;
inline constexpr int8_t warning = 4;
} // namespace linkstatus

// One link of a document.
struct EditorLinkStore {
  // Bits of flags.
  static constexpr uint32_t handedToCheck = 0x1;
  static constexpr uint32_t underDocument = 0x2;   // credentials are the document's
  static constexpr uint32_t useStyleSheet = 0x4;
  static constexpr uint32_t useScript = 0x8;
  static constexpr uint32_t noAbsolute = 0x20;
  static constexpr uint32_t cantComputeSet = 0x40;
  static constexpr uint32_t useImage = 0x80;
  static constexpr uint32_t useAudio = 0x100;
  static constexpr uint32_t useVideo = 0x200;
  static constexpr uint32_t useXml = 0x2000;
  static constexpr uint32_t usePng = 0x4000;
  static constexpr uint32_t resourceHint = 0x8000;
  static constexpr uint32_t useFont = 0x10000;
  static constexpr uint32_t useJson = 0x20000;
  static constexpr uint32_t engineExtra = 0x40000;
  static constexpr uint32_t refreshedFinal = 0x80000;
  static constexpr uint32_t mediaUseBits = 0x3638c;

  std::u16string absoluteUrl;
  std::u16string userName;
  std::u16string password;
  std::u16string linkText;
  std::u16string note;
  std::u16string receivedMediaType;
  std::u16string acceptLanguage;
  std::u16string linkComment;
  std::u16string dnsHost;
  const std::u16string *expectedMediaType = nullptr;
  const std::u16string *userAgent = nullptr;
  const std::u16string *statusText = nullptr;
  const std::u16string *linkType = nullptr;
  LinkTextPool *pool = nullptr;
  std::u16string compareUrl; // empty when it equals absoluteUrl (see compareKey)
  bool hasCompareUrl = false;
  std::u16string localPath;
  int64_t bytes = 0;
  int32_t checkDuration = -1;
  uint32_t flags = 0;
  int8_t statusClass = linkstatus::notChecked;
  uint8_t isLocal = 0;

  // The address the engine's link cache is asked with.
  const std::u16string &compareKey() const { return hasCompareUrl && !compareUrl.empty() ? compareUrl : absoluteUrl; }
  // note, then linkComment behind a blank (after a '.') or "; ".
  std::u16string getNoteText() const;
  void appendNote(std::u16string_view text);
  void setMediaTypeProblem(std::u16string_view text);
  void setExpectedMediaType(std::u16string_view text);
  void setCompareUrl(std::u16string_view address);
  void updateResourceHintFlag();
  // Reads the link's state from the engine's link cache, through the binding api.
  void refreshFromEngine(const EngineApi &api);

  // Imports the links of result handle into list through the binding api: 0 imported, 1 negative handle (list
  // emptied, marked imported), 2 already imported.
  static int32_t setString(const EngineApi &api, int64_t handle, std::unique_ptr<EditorLinkList> &list, std::unique_ptr<LinkTextPool> &pool,
                           const LinkWebRequest *request, int64_t *linkCount, const std::u16string *baseText);
};

// A link and where it stands in the document.
struct EditorLinkSlot {
  EditorLinkStore link;
  int64_t line = 0;
  int64_t character = 0;
};

// Checks a received media type against what the link needs (expected type, then its use).
void checkLinkMediaType(const EngineApi &api, EditorLinkStore &link, std::u16string_view received);

// Flags of recountLinkStatistics.
inline constexpr uint32_t recountForce = 0x2;
inline constexpr uint32_t recountNoRefresh = 0x8;
// The functions below that reach the engine do so through the binding api they are handed (the document's).
void recountLinkStatistics(const EngineApi &api, EditorLinkList &links, uint32_t flags);
// Refreshes every link from the engine; flag 2 first clears the final-refresh mark of each.
void refreshAllLinksFromEngine(const EngineApi &api, EditorLinkList &links, uint32_t flags);

// "1 bad link, 0 warning links, ..." from the statistics (empty when the links are not imported); with the
// "[Still checking links...] " lead while the engine runs link checks.
std::u16string linkSummaryText(const EngineApi &api, const EditorLinkList &links);
// The status bar's colour for that text: a fault's (linkSummaryFault) while a link is bad, else success's.
inline constexpr uint32_t linkSummaryFault = 0x2;
inline constexpr uint32_t linkSummaryGood = 0x4;
uint32_t linkSummaryColour(const EditorLinkList &links);

// Hands the links to the engine's link check (all non-local links, or only those not yet handed over).
void queueLinkChecks(const EngineApi &api, EditorLinkList *links, bool recheckAll);

// Starts the engine's link check over the links handed to it: the number of checks running when some run already,
// else the run's result (negative: a failed step). Without noWait the call waits for the check to end.
namespace linkcheckjob {
inline constexpr uint32_t noWait = 0x10;
inline constexpr uint32_t allowLinkFlag = 0x20;
} // namespace linkcheckjob
int64_t startLinkCheckJob(const EngineApi &api, uint32_t flags);

// Link-check progress: the engine calls linkCheckProgressCallback on its link-check thread with the percent (0 to
// 99, 101 at the end); it hands the percent to the sink, which must only post it to the main thread. The sink is
// set by the main window (none: progress is dropped). linkCheckProgressText gives the status-bar text of a percent.
void setLinkCheckProgressSink(void (*sink)(int32_t percent));
void linkCheckProgressCallback(int64_t window, int32_t message, int32_t percent, const char16_t *text);
std::u16string linkCheckProgressText(int32_t percent);

// Link exports into lines: flag 0x20 CSV, flag 2 only bad links. documentName heads the text form.
namespace linkexport {
inline constexpr uint32_t badOnly = 0x2;
inline constexpr uint32_t csv = 0x20;
} // namespace linkexport
std::vector<std::u16string> exportLinkLines(const EditorLinkList *links, std::u16string_view documentName,
                                            uint32_t flags);
// One CSV text field: in double quotes, inner quotes doubled, and an apostrophe before a leading "=", "+", "-"
// or "@" so that a spreadsheet does not take the field as a formula.
std::u16string csvTextField(std::u16string_view text);

// Status image index (0 bad, 1 warning, 2 not checked, 3 good) of a status class, and the sort rank of an image.
int32_t linkStatusImage(int32_t statusClass);
int32_t linkStatusImageRank(int32_t image);

// The rows of the Links list: which links it shows (positions in the link list), sorted.
namespace linkslist {
inline constexpr size_t noticeFrom = 501; // from this many links on the user is told once per run
inline constexpr size_t maxRows = 2500;
inline constexpr int32_t columnCount = 8;
inline constexpr int32_t statusColumn = 3;
inline constexpr size_t hourglassFrom = 201;  // a fill of this many links shows the hourglass cursor
inline constexpr size_t clearingFrom = 1001;  // clearing this many rows is announced in the status bar
} // namespace linkslist

// "Clearing N links in the 'Links' tab... this could take awhile...".
std::u16string clearingLinksText(size_t rows);
// The rows, of those shown, to renew in place: a row shown while its link was not checked (shownNotChecked, one
// mark a row) whose link now has another status class; their marks are cleared.
std::vector<size_t> rowsLeavingNotChecked(const EditorLinkList &links, const std::vector<size_t> &rows,
                                          std::vector<uint8_t> &shownNotChecked);

struct LinksListFill {
  std::vector<size_t> rows;              // slot positions, in the order shown
  std::u16string notice;                 // the tip shown with this fill, or empty
  std::vector<std::u16string> statusTexts; // status-bar texts of the fill (priority), in order
  bool onlyBad = false;
};
// Picks the rows: links without a text are left out; with 501 or more links and onlyBadSetting, good and not
// checked links too; at most 2500 rows. noticeShown is the once-per-run mark of the notice (tipsAllowed: the tip bit).
LinksListFill fillLinksList(const EditorLinkList &links, bool onlyBadSetting, bool tipsAllowed, bool &noticeShown);
// The text of a cell (columns as the Links list shows them).
std::u16string linkCellText(const EditorLinkList &links, size_t slot, int32_t column);
// Sorts rows by column; ascending when direction is not 0.
void sortLinksRows(const EditorLinkList &links, std::vector<size_t> &rows, int32_t column, int32_t direction);

} // namespace editor

// The links of a document and their statistics: entry 0 is 1 once the links of the current result have been
// imported; 1, 2, 3 and 5 count the good, bad, not checked and warning links; 4 is 1 while those counts are valid.
// A link import leaves five entries (0 to 4); the recount grows the store to six.
struct EditorLinkList {
  IntStore statistics{6, 0};
  std::vector<std::unique_ptr<editor::EditorLinkSlot>> entries; // in the engine's order

  // Destroys the link records.
  void clearLinks() { entries.clear(); }

  // The statistics as an import leaves them: imported, nothing counted yet.
  void markImported();
  // Counts the links again when the counts are not valid (or always with force), growing the store to six entries;
  // the links are refreshed through api first.
  void recountStatistics(const EngineApi &api, bool force);
};
