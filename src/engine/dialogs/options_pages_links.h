#pragma once
// The options dialog's link checking pages without their widgets: the edit rules of the Link Checking and More
// Options pages (what the edits show and how their texts are read back, with their ranges), the filter edits of the
// Link Filters page, the link cache label and reset, and the Path Mapping page's list over the path map copy (a deep
// copy of the link checker configuration's "pathmapcfgset", made when the page is first shown) with its add, edit
// and delete commands. While a link check runs, none of this touches the configuration. The views are in
// src/dialogs/.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api/option_groups.h"
#include "engine/dialogs/options_dialog_model.h"
#include "engine/dialogs/path_map_edit.h"

class ConfigClass;
class KZNodeClass;

namespace dialogs {

using optionsdialog::DialogMarks;

// The ranges of the edits.
inline constexpr int32_t httpTimeoutMinimum = 1;
inline constexpr int32_t simultaneousLinkChecksMinimum = 1;
inline constexpr int32_t simultaneousLinkChecksMaximum = 200;
// The link flag word's bit that enables the filters (the filter labels and edits follow it).
inline constexpr uint32_t linkFlagFiltersEnabled = 0x4;

// The entries of the redirected links list and their message types; a text matching none reads as "Warning".
struct RedirectTypeEntry {
  const char16_t *text;
  int32_t value;
};
inline constexpr RedirectTypeEntry redirectLinkTypes[] = {{u"OK", 1}, {u"Warning", 2}, {u"Error", 3}};
inline constexpr int32_t redirectLinkTypeDefault = 2;
int32_t redirectTypeOfText(std::u16string_view text);
// The entry shown for a value (a value matching none shows "Warning").
const char16_t *redirectTextOfType(int32_t value);

// The texts of the pages' edits.
struct LinkCheckEditTexts {
  std::u16string httpTimeout;
  std::u16string maxLinkChecks;
  std::u16string waitTime;
  std::u16string redirect;
  std::u16string responseFast;
  std::u16string responseSlow;
  std::u16string excludeFilter;
  std::u16string alwaysBadFilter;
  std::u16string alwaysGoodFilter;
};

// Loading: the group's values as the edits show them (decimal; the wait time unsigned).
LinkCheckEditTexts linkCheckEditTexts(const LinkCheckOptionGroup &group);
// Reading, in the pages' order: a filter replaces its value when its text differs (case counts); the time-out (below
// 1 becomes 1); the wait time; the simultaneous checks (1..200); the redirect type; the two response times. A text
// that is not an integer leaves its item as it was. Whether a filter changed (the link cache is then reset when the
// dialog applies).
bool readLinkCheckEditTexts(const LinkCheckEditTexts &texts, LinkCheckOptionGroup &group);
// A whole decimal integer (an optional sign, then digits; surrounding white space allowed) in int64 range.
bool parseEditInteger(std::u16string_view text, int64_t &value);

// Whether the filter labels and edits are enabled.
inline bool linkFilterEditsEnabled(uint32_t linkFlags, bool linkCheckRunning) {
  return (linkFlags & linkFlagFiltersEnabled) && !linkCheckRunning;
}
// "Links in cache: " and the count.
std::u16string linkCacheLabelText(int64_t count);
// The engine's link cache count, for the label.
int64_t currentLinkCacheCount();
// Empties the engine's link cache at once (the Reset Link Cache button): whether it was emptied.
bool resetLinkCacheNow();

// The check boxes of the Link Checking and Link Filters pages: each owns one bit of the link flag word (ignored
// while a link check runs) or of the validator group's ZazuverivFlags250 (copied back in every case).
enum class LinkBoxWord { linkFlags, validatorFlags250 };
struct LinkCheckBox {
  const char *name; // the control's name
  const char16_t *caption;
  LinkBoxWord word;
  uint32_t bit;
};
inline constexpr LinkCheckBox linkCheckingBoxes[] = {
    {"DisableEmailSyntaxCheck",
     u"&Disable email address syntax checking (anything will pass the syntax check) (default: unchecked)",
     LinkBoxWord::linkFlags, 0x8000},
    {"CaseSensitiveLinkChecking",
     u"&Case-sensitive link checking (local file and directory links only, not HTTP) (default: checked)",
     LinkBoxWord::linkFlags, 0x2},
    {"EnableHTTPSLinkChecking", u"Enable HTTP&S link checking (default: checked)", LinkBoxWord::linkFlags, 0x8},
    {"AutoDetectTextLinkFiles",
     u"A&uto detect text files containing links (one per line) when validating (default: checked)",
     LinkBoxWord::validatorFlags250, 0x20000000},
    {"EnableMXChecking", u"&Enable DNS record checking where available (default: checked)", LinkBoxWord::linkFlags,
     0x10},
    {"RecheckBadLinks", u"Recheck &bad links at next link check (default: checked)", LinkBoxWord::linkFlags, 0x20},
    {"TempRedirectsOKCheckBox", u"Temporary redirects (&302) OK", LinkBoxWord::linkFlags, 0x40},
};
inline constexpr LinkCheckBox linkFiltersBox = {"EnableLinkCheckingFilters", u"&Enable filters (default: checked)",
                                                LinkBoxWord::linkFlags, linkFlagFiltersEnabled};

// The note of the Link Filters page: the filters' syntax and priority.
inline constexpr const char16_t *linkFiltersNote =
    u"Separate the strings of a filter with \";\" and no white space around it. A \"*\" at the beginning and/or end "
    u"of a string is a wildcard. When a link matches more than one filter, the exclude filter comes first, then the "
    u"always good filter, then the always bad filter.";

// The Link Checking, Link Filters and More Options pages over the working copy's link checking group and validator
// flags. While a link check runs, loading and reading do nothing and the link flag bits stay as they are.
class LinkCheckPages {
public:
  LinkCheckPages(LinkCheckOptionGroup &group, uint32_t &validatorFlags250, uint32_t &marks, const bool &linkCheckRunning)
      : group_(group), validatorFlags250_(validatorFlags250), marks_(marks), linkCheckRunning_(linkCheckRunning) {}

  // The edits' texts; load fills them, read takes them back.
  LinkCheckEditTexts texts;
  void load();
  // Reads the edits into the group; a changed filter sets mark 0x80.
  void read();

  bool boxChecked(const LinkCheckBox &box) const;
  void setBox(const LinkCheckBox &box, bool checked);
  bool filterEditsEnabled() const { return linkFilterEditsEnabled(group_.flags, linkCheckRunning_); }
  bool linkCheckRunning() const { return linkCheckRunning_; }

  // "Links in cache: " and the engine's count.
  std::u16string cacheLabel() const;

private:
  LinkCheckOptionGroup &group_;
  uint32_t &validatorFlags250_;
  uint32_t &marks_;
  const bool &linkCheckRunning_;
};

// One row of the path map list.
struct PathMapRow {
  KZNodeClass *element = nullptr; // in the path map copy
  std::u16string from;            // "basebeginswith", "(NA-error)" when missing
  std::u16string to;              // "mapto", "(NA-error)" when missing
};
PathMapRow pathMapRow(KZNodeClass &element);
// The memo of a row: "Map From: " and "Map To: " lines.
std::u16string pathMapMemoText(const PathMapRow &row);

class PathMapPage {
public:
  // configuration: whose link checker configuration is edited; copy: where the dialog keeps the path map copy;
  // marks: the dialog's marks word; linkCheckRunning: the dialog's byte. None is owned.
  PathMapPage(ConfigClass &configuration, std::unique_ptr<KZNodeClass> &copy, uint32_t &marks,
              const bool &linkCheckRunning);
  ~PathMapPage();

  // The path map copy (null until the page was first shown). Dropped by a new showing.
  std::unique_ptr<KZNodeClass> &copy;

  // The first showing of the page (nothing with mark 0x10 or while a link check runs): the link checker
  // configuration's "pathmapcfgset" is copied unless a copy exists, and its "pathmapcfg" children are listed.
  void load();
  void dropCopy();

  const std::vector<PathMapRow> &rows() const { return rows_; }
  void select(int32_t row);
  int32_t selected() const { return selected_; }
  const std::u16string &memo() const { return memo_; }

  // Add New: a new "pathmapcfg" in the dialog (mode 1); OK appends it to the copy and lists it selected (marks 0x40,
  // 0x80); any other answer drops it. Nothing without a copy.
  void addNew(const PathMapDialogRunner &run);
  // Edit Selected Row (and a double-click): the row's element in the dialog (mode 2); OK with the changed bit
  // refreshes the row (marks 0x40, 0x80). With no row, the box "Brindle: Select Row".
  void editSelected(const PathMapDialogRunner &run);
  // Delete Selected Row (and the Delete key): the row and its element go; with no row, the box "Brindle: Select
  // Row". Marks 0x40 and 0x80 are set either way.
  void deleteSelected();

  // The path map dialog's model, made on first use and kept.
  PathMapEditModel &editModel();


private:
  ConfigClass &configuration_;
  uint32_t &marks_;
  const bool &linkCheckRunning_;
  std::vector<PathMapRow> rows_;
  int32_t selected_ = -1;
  std::u16string memo_;
  std::unique_ptr<PathMapEditModel> editModel_;
};

} // namespace dialogs
