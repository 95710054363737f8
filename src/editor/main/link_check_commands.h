#pragma once
// The Links tab of the main window without a window: starting a link check of the current document (checkLinks,
// with its automatic once-per-document start), the Check Links and Stop Checking Links states, the columns of the
// Links list and their option bits, and the text and status of copying links.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/main/main_window_ids.h"

class fileinfoclass;
struct EngineApi;

namespace mainwin {

class MainWindowModel;
struct WindowOptions;

// Flags of checkLinks.
namespace checklinks {
inline constexpr uint32_t manual = 0x1;
inline constexpr uint32_t keepTab = 0x2;   // the Links tab is not brought forward
inline constexpr uint32_t automatic = 0x4; // the first automatic check of a document only
inline constexpr uint32_t tabFirst = 0x8;  // the Links tab forward before anything else
inline constexpr uint32_t force = 0x10;    // with automatic: even when checked automatically before
} // namespace checklinks
// Results of checkLinks.
inline constexpr int32_t checkLinksClosing = -1;
inline constexpr int32_t checkLinksStarted = 0; // started, already running or nothing to start
inline constexpr int32_t checkLinksAlreadyAuto = 2;
inline constexpr int32_t checkLinksNothingToCheck = 3;

// Option bits of the Links tab.
// (f2AutoLinkCheck and f3LinksTab are main_window_ids.h's.)
inline constexpr uint32_t f3LinkColumnContentType = 0x8; // Flags3
inline constexpr uint32_t f4OnlyBadLinks = editorflags::onlyBadLinksAbove500; // Flags4
inline constexpr uint32_t f4LinkColumnOrder = 0x1000;     // Flags4, and the five columns below
inline constexpr uint32_t f4LinkColumnLink = 0x2000;
inline constexpr uint32_t f4LinkColumnAbsolute = 0x4000;
inline constexpr uint32_t f4LinkColumnType = 0x8000;
inline constexpr uint32_t f4LinkColumnBytes = 0x10000;
inline constexpr uint32_t f4LinkColumnComment = 0x20000;
inline constexpr uint32_t f4LinkColumnsDefault = f4LinkColumnOrder | f4LinkColumnLink | f4LinkColumnAbsolute |
                                                 f4LinkColumnType | f4LinkColumnBytes | f4LinkColumnComment;

// The columns of the Links list: caption, default width at 96 pixels per inch, and the option bit that shows it
// (word 3 or 4; bit 0: always shown).
struct LinkColumnSpec {
  std::u16string_view caption;
  int32_t width96;
  int32_t word;
  uint32_t bit;
};
inline constexpr int32_t linkColumnCount = 8;
inline constexpr std::array<LinkColumnSpec, linkColumnCount> linkColumns{{
    {u"Order", 50, 4, f4LinkColumnOrder},
    {u"Link", 150, 4, f4LinkColumnLink},
    {u"Absolute URL", 200, 4, f4LinkColumnAbsolute},
    {u"Status", 150, 0, 0},
    {u"Type", 100, 4, f4LinkColumnType},
    {u"Bytes", 60, 4, f4LinkColumnBytes},
    {u"Content-Type", 150, 3, f3LinkColumnContentType},
    {u"Comment", 600, 4, f4LinkColumnComment},
}};
// No two columns of one word share a bit, and none shares the bit of Show Only Bad Links.
constexpr bool linkColumnBitsDistinct() {
  for (size_t i = 0; i < linkColumns.size(); ++i) {
    if (linkColumns[i].word == 4 && (linkColumns[i].bit & f4OnlyBadLinks) != 0) return false;
    for (size_t j = i + 1; j < linkColumns.size(); ++j)
      if (linkColumns[i].word == linkColumns[j].word && (linkColumns[i].bit & linkColumns[j].bit) != 0) return false;
  }
  return true;
}
static_assert(linkColumnBitsDistinct());
using LinkColumnWidths = std::array<int32_t, linkColumnCount>;

// Whether the options show a column.
bool linkColumnShown(const WindowOptions &options, int32_t column);
// The widths that the options give: a hidden column 0, a shown column of width 0 its default width scaled to ppi
// (the Comment width in floating point), any other shown column its width.
LinkColumnWidths applyLinkColumnOptions(const WindowOptions &options, const LinkColumnWidths &current, int32_t ppi);
// The option bits from the widths: a column is shown when its width is above 0.
void saveLinkColumnOptions(WindowOptions &options, const LinkColumnWidths &widths);
// "All" and "Default".
void showAllLinkColumns(WindowOptions &options);
void showDefaultLinkColumns(WindowOptions &options);
void toggleLinkColumn(WindowOptions &options, int32_t column);

// Copying the selected links: the absolute URLs (character references, then percent escapes as UTF-8 decoded, '+'
// kept), one per line; the status text says how many. An empty text: nothing to copy ("Couldn't copy any links.").
struct LinkCopy {
  std::u16string clipboardText;
  std::u16string status;
  uint32_t priority = 4;
};
LinkCopy copyLinks(const std::vector<std::u16string> &absoluteUrls);
// An address with its character references and then its percent escapes decoded ('+' kept).
std::u16string decodedLinkAddress(std::u16string_view address);

// What checkLinks needs of the window.
class LinkCheckHost {
public:
  virtual ~LinkCheckHost() = default;
  virtual bool closing() const = 0;
  virtual fileinfoclass *currentLinkDocument() = 0;
  // Brings the Links tab forward, making it visible first when it is hidden.
  virtual void bringLinksTabForward() = 0;
  // Renews Check Links and Stop Checking Links.
  virtual void updateLinkCheckButtons() = 0;
};

// The engine's side of a check (the real one through the window's binding; tests give their own).
class LinkCheckEngine {
public:
  virtual ~LinkCheckEngine() = default;
  virtual int64_t runningChecks() = 0;
  // Configuration flag 1033 bit 32: a bad link is reason enough for the automatic check.
  virtual bool recheckBadLinks() = 0;
  // Reloads the document's link table from its engine result and hands its links to the check.
  virtual void reloadLinks(fileinfoclass &document, bool recheckAll) = 0;
  // The counts of the document's links still unchecked and bad.
  virtual void countLinks(fileinfoclass &document, int64_t &unchecked, int64_t &bad) = 0;
  // Starts the check job without waiting: negative when a step failed.
  virtual int64_t startJob() = 0;
  // The number of links in the document's engine result.
  virtual int64_t resultLinkCount(fileinfoclass &document) = 0;
};
// The real checks, through the engine binding api.
std::unique_ptr<LinkCheckEngine> engineLinkChecks(const EngineApi &api);

class LinkCheckCommands {
public:
  LinkCheckCommands(MainWindowModel &model, LinkCheckHost &host, LinkCheckEngine &engine);

  int32_t checkLinks(uint32_t flags);
  // The enabled states of Check Links and Stop Checking Links for the document.
  struct ButtonStates {
    bool check = false;
    bool stop = false;
  };
  ButtonStates buttonStates(fileinfoclass *document);
  // Whether a document was checked automatically (or its check stopped).
  bool autoChecked(const fileinfoclass *document) const;
  void markAutoChecked(const fileinfoclass *document);
  // A document that closes is forgotten.
  void forget(const fileinfoclass *document);

private:
  MainWindowModel &model_;
  LinkCheckHost &host_;
  LinkCheckEngine &engine_;
  std::vector<const fileinfoclass *> autoChecked_;
};

} // namespace mainwin
