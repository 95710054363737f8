// The options dialog's link checking pages: the edit rules, the link cache and the path map list.
#include "engine/dialogs/options_pages_links.h"

#include <iterator>
#include <limits>
#include <utility>

#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/task_dialog.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/link_cache.h"
#include "engine/api/option_groups.h"
#include "engine/dialogs/options_page_calls.h"
#include "engine/dialogs/options_page_sets.h"
#include "platform/dialog.h"

namespace dialogs {

namespace {

// The root element of a path map must carry this name, or PathMapPage::load shows no rows and
// leaves the page unmarked.
inline constexpr const char16_t *pathMapSetName = u"pathmapcfgset";
// Stands in for a mapping attribute that the element does not have, in the list and in the memo
// alike.
inline constexpr const char16_t *missingMapping = u"(NA-error)";

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// The view points into a temporary StrStore, so its text is copied into the result before the
// statement ends.
std::u16string decimal(int64_t value) { return std::u16string(StrStore().appendInt64(value).view()); }

void selectRowBox(const char16_t *text) {
  KZTaskDialogMBW(nullptr, text, u"Brindle: Select Row", dialog::MB_ICONINFORMATION, nullptr, nullptr);
}

// A text read as an int32 item: stored through clamp when it is an integer in the int32 range.
template <class Clamp> void readInt32(std::u16string_view text, int32_t &item, Clamp clamp) {
  // Text that is no integer leaves the item as it was. So does one outside the int32 range:
  // "3000000000" parses as an int64 but exceeds 2147483647, and is dropped rather than clamped.
  int64_t value = 0;
  if (!parseEditInteger(text, value)) return;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return;
  // The range check above means the cast cannot change the value, so clamp sees the number that
  // was typed.
  item = clamp(static_cast<int32_t>(value));
}

// Stores the text only when it differs and tells whether it did; this answer decides whether the
// link cache has to be emptied.
bool replaceFilter(StrStore &filter, const std::u16string &text) {
  if (filter.view() == std::u16string_view(text)) return false;
  filter.setString(text.c_str());
  return true;
}

} // namespace

// Accepts surrounding blanks, one optional sign and decimal digits. " +7 " gives 7, while "- 5"
// fails because a blank follows the sign. The value is written on success only, so a caller's
// variable survives bad text.
bool parseEditInteger(std::u16string_view text, int64_t &value) {
  size_t at = 0;
  size_t end = text.size();
  while (at < end && isSpace(text[at])) ++at;
  while (end > at && isSpace(text[end - 1])) --end;
  bool negative = false;
  if (at < end && (text[at] == u'-' || text[at] == u'+')) negative = text[at++] == u'-';
  // Catches empty text, text of blanks alone and a sign with nothing after it; without it these
  // would be read as 0.
  if (at == end) return false;
  uint64_t magnitude = 0;
  // A negative number may have a magnitude one larger than a positive one, since int64 reaches
  // from -2^63 to 2^63 - 1.
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  for (; at < end; ++at) {
    const char16_t c = text[at];
    if (c < u'0' || c > u'9') return false;
    const uint64_t digit = static_cast<uint64_t>(c - u'0');
    // Tests for overflow before multiplying. With the positive limit 9223372036854775807 and
    // 922337203685477580 read so far, a further 7 passes, as (limit - 7) / 10 is that same number;
    // a further 8 gives 922337203685477579 and is refused.
    if (magnitude > (limit - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  // The negation is done in unsigned arithmetic, so a magnitude of 2^63 becomes the lowest int64
  // without a signed overflow.
  value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

// The match is exact, including case, and any other text falls back to the default type instead of
// failing.
int32_t redirectTypeOfText(std::u16string_view text) {
  for (const RedirectTypeEntry &entry : redirectLinkTypes)
    if (text == entry.text) return entry.value;
  return redirectLinkTypeDefault;
}

const char16_t *redirectTextOfType(int32_t value) {
  for (const RedirectTypeEntry &entry : redirectLinkTypes)
    if (entry.value == value) return entry.text;
  // The recursion relies on redirectLinkTypes holding an entry for redirectLinkTypeDefault; the
  // second call then ends inside the loop. Keep that entry when the table changes.
  return redirectTextOfType(redirectLinkTypeDefault);
}

LinkCheckEditTexts linkCheckEditTexts(const LinkCheckOptionGroup &group) {
  LinkCheckEditTexts texts;
  texts.httpTimeout = decimal(group.httpTimeoutSeconds);
  texts.maxLinkChecks = decimal(group.maxHttpLinkChecks);
  // The wait time is written as an unsigned number, unlike the others. A stored -1 would show as
  // 18446744073709551615, which parseEditInteger refuses, so reading the texts back would leave it
  // unchanged.
  texts.waitTime = std::u16string(StrStore().appendUInt64(static_cast<uint64_t>(group.waitTime)).view());
  texts.redirect = redirectTextOfType(group.redirectMessageType);
  texts.responseFast = decimal(group.responseTimeFastMs);
  texts.responseSlow = decimal(group.responseTimeSlowMs);
  texts.excludeFilter = std::u16string(group.excludeFilter.view());
  texts.alwaysBadFilter = std::u16string(group.alwaysBadFilter.view());
  texts.alwaysGoodFilter = std::u16string(group.alwaysGoodFilter.view());
  return texts;
}

// The answer covers the three filters alone; changed numbers or a changed redirect type are stored
// but not reported.
bool readLinkCheckEditTexts(const LinkCheckEditTexts &texts, LinkCheckOptionGroup &group) {
  bool filterChanged = replaceFilter(group.excludeFilter, texts.excludeFilter);
  // replaceFilter stands to the left of || so that it runs even when an earlier filter has
  // changed. With the operands swapped, the short circuit would skip storing this filter.
  filterChanged = replaceFilter(group.alwaysBadFilter, texts.alwaysBadFilter) || filterChanged;
  filterChanged = replaceFilter(group.alwaysGoodFilter, texts.alwaysGoodFilter) || filterChanged;
  // A value that is too small is raised to the minimum, not refused. There is no upper bound here;
  // the edit box's row limits the typing to four digits.
  readInt32(texts.httpTimeout, group.httpTimeoutSeconds,
            [](int32_t v) { return v < httpTimeoutMinimum ? httpTimeoutMinimum : v; });
  int64_t wait = 0;
  // The wait time takes the parsed 64-bit value directly, without the int32 check and without a
  // clamp.
  if (parseEditInteger(texts.waitTime, wait)) group.waitTime = wait;
  readInt32(texts.maxLinkChecks, group.maxHttpLinkChecks, [](int32_t v) {
    return v < simultaneousLinkChecksMinimum ? simultaneousLinkChecksMinimum
           : v > simultaneousLinkChecksMaximum ? simultaneousLinkChecksMaximum
                                               : v;
  });
  // Unlike the numbers, the redirect type is overwritten in every case: a text that names no type
  // sets the default, not the previous value.
  group.redirectMessageType = redirectTypeOfText(texts.redirect);
  // The two response times pass through unclamped, so any int32 value is kept.
  readInt32(texts.responseFast, group.responseTimeFastMs, [](int32_t v) { return v; });
  readInt32(texts.responseSlow, group.responseTimeSlowMs, [](int32_t v) { return v; });
  return filterChanged;
}

std::u16string linkCacheLabelText(int64_t count) { return u"Links in cache: " + decimal(count); }

int64_t currentLinkCacheCount() { return linkCacheCount(); }

bool resetLinkCacheNow() {
  // The globals are asked for only after the engine's initialisation has succeeded.
  EngineGlobals *globals = engineLazyInit() ? engineGlobals() : nullptr;
  // Without globals there is no cache to empty, and that counts as success; otherwise success is
  // an answer of 0 from emptyLinkCache.
  return globals ? emptyLinkCache(*globals, 0) == 0 : true;
}

void LinkCheckPages::load() {
  // While a link check runs, the texts keep their last state, and read() leaves the group alone as
  // well.
  if (linkCheckRunning_) return;
  texts = linkCheckEditTexts(group_);
}

void LinkCheckPages::read() {
  if (linkCheckRunning_) return;
  // Changed filters only set a mark here; the cache is not emptied by this call.
  if (readLinkCheckEditTexts(texts, group_)) marks_ |= DialogMarks::linkCacheResetPending;
}

bool LinkCheckPages::boxChecked(const LinkCheckBox &box) const {
  // A box names its word as well as its bit, because these pages show bits from two groups of the
  // working copy.
  const uint32_t word = box.word == LinkBoxWord::linkFlags ? group_.flags : validatorFlags250_;
  return (word & box.bit) != 0;
}

void LinkCheckPages::setBox(const LinkCheckBox &box, bool checked) {
  uint32_t *word = &validatorFlags250_;
  if (box.word == LinkBoxWord::linkFlags) {
    // A running link check locks the link flags but not the validator's word, so a box bound to
    // the validator can still be changed.
    if (linkCheckRunning_) return;
    word = &group_.flags;
  }
  if (checked)
    *word |= box.bit;
  else
    *word &= ~box.bit;
}

std::u16string LinkCheckPages::cacheLabel() const { return linkCacheLabelText(currentLinkCacheCount()); }

// The row keeps a plain pointer to the element, so the element must stay in place for as long as
// the row is used.
PathMapRow pathMapRow(KZNodeClass &element) {
  PathMapRow row;
  row.element = &element;
  const char16_t *from = element.getAttributeValue(pathMapFromAttribute, 0);
  const char16_t *to = element.getAttributeValue(pathMapToAttribute, 0);
  row.from = from ? from : missingMapping;
  row.to = to ? to : missingMapping;
  return row;
}

std::u16string pathMapMemoText(const PathMapRow &row) { return u"Map From: " + row.from + u"\nMap To: " + row.to; }

// The copy is taken by reference, since a unique_ptr cannot be copied. The tree therefore stays
// with the caller, and edits made on this page are visible there.
PathMapPage::PathMapPage(ConfigClass &configuration, std::unique_ptr<KZNodeClass> &copyIn, uint32_t &marks,
                         const bool &linkCheckRunning)
    : copy(copyIn), configuration_(configuration), marks_(marks), linkCheckRunning_(linkCheckRunning) {}

PathMapPage::~PathMapPage() = default;

void PathMapPage::load() {
  // Once the page is marked as loaded, later showings return here, which keeps the rows and the
  // edits made so far.
  if ((marks_ & DialogMarks::pathMapLoaded) || linkCheckRunning_) return;
  memo_.clear();
  LinkCheckOptionGroup &group = configuration_.linkChecking;
  // The document stays where it is once loaded: the link checks' settings point at its set.
  if (!group.pathMapSet) group.loadPathMapDocument(nullptr, nullptr);
  // Without a document the mark stays clear, so the next showing tries to load again.
  if (!group.pathMapSet) return;
  // Editing works on a deep copy, so the configuration's set does not change here. A copy that
  // already exists is kept, as it may hold edits.
  if (!copy) {
    copy = std::make_unique<KZNodeClass>();
    copy->copyFrom(*group.pathMapSet);
  }
  if (!copy->isElement || copy->elementNameView() != std::u16string_view(pathMapSetName)) return;
  marks_ |= DialogMarks::pathMapLoaded;
  rows_.clear();
  selected_ = -1;
  // Children that are not mapping elements stay in the tree but get no row, so a row number must
  // not be used as a child index.
  for (uint64_t i = 0; i < copy->childCount(); ++i) {
    KZNodeClass *child = copy->childAt(i);
    if (child && child->isElement && child->elementNameView() == std::u16string_view(pathMapElementName))
      rows_.push_back(pathMapRow(*child));
  }
}

void PathMapPage::dropCopy() {
  // The rows point into the copy and have to go together with it. Clearing the mark as well makes
  // the next load() start again from the configuration.
  copy.reset();
  rows_.clear();
  selected_ = -1;
  memo_.clear();
  marks_ &= ~DialogMarks::pathMapLoaded;
}

void PathMapPage::select(int32_t row) {
  // A row outside the list, such as -1 for no row, only drops the selection; the memo text stays
  // as it was.
  if (row < 0 || row >= static_cast<int32_t>(rows_.size())) {
    selected_ = -1;
    return;
  }
  selected_ = row;
  // The row is built again from its element, so changes made to the attributes reach the list.
  // editSelected depends on this.
  rows_[static_cast<size_t>(row)] = pathMapRow(*rows_[static_cast<size_t>(row)].element);
  memo_ = pathMapMemoText(rows_[static_cast<size_t>(row)]);
}

PathMapEditModel &PathMapPage::editModel() {
  // The model is made on first use and kept for later dialogs. It receives the address of the
  // configuration's tip flags, so the configuration must outlive this page.
  if (!editModel_) editModel_ = std::make_unique<PathMapEditModel>(&configuration_.tipFlags);
  return *editModel_;
}

void PathMapPage::addNew(const PathMapDialogRunner &run) {
  if (!copy || linkCheckRunning_) return;
  // The new element belongs to this function until the dialog is accepted; on a cancel it is freed
  // on return and the tree has not been touched.
  auto element = std::make_unique<KZNodeClass>();
  element->setElementName(StrStore(pathMapElementName));
  PathMapEditModel &model = editModel();
  model.EditPathMapMode = editPathMapAdd;
  model.element = element.get();
  // A runner that has not been set counts as a cancel.
  const bool ok = run && run(model);
  // The model outlives this call, so its pointer is cleared on both outcomes and cannot refer to a
  // freed element later.
  model.element = nullptr;
  if (!ok) return;
  // Ownership passes to the tree here. The plain pointer is kept because the new row needs it.
  KZNodeClass *added = element.release();
  copy->appendChild(added);
  rows_.push_back(pathMapRow(*added));
  select(static_cast<int32_t>(rows_.size()) - 1);
  marks_ |= DialogMarks::pathMapChanged | DialogMarks::linkCacheResetPending;
}

void PathMapPage::editSelected(const PathMapDialogRunner &run) {
  if (selected_ < 0) {
    selectRowBox(u"Please select a row to edit.");
    return;
  }
  PathMapEditModel &model = editModel();
  model.EditPathMapMode = editPathMapEdit;
  model.element = rows_[static_cast<size_t>(selected_)].element;
  const bool ok = run && run(model);
  model.element = nullptr;
  // Accepting the dialog without a change sets no marks, so an unchanged map does not cause the
  // link cache to be emptied.
  if (!ok || !model.changed()) return;
  select(selected_);
  marks_ |= DialogMarks::pathMapChanged | DialogMarks::linkCacheResetPending;
}

void PathMapPage::deleteSelected() {
  if (selected_ < 0) {
    selectRowBox(u"Please select a row to delete.");
  } else {
    // The pointer is taken out before the row is erased, and the row goes before the element, so
    // no row is left that refers to an element outside the tree.
    KZNodeClass *element = rows_[static_cast<size_t>(selected_)].element;
    rows_.erase(rows_.begin() + selected_);
    copy->removeChild(element);
    selected_ = -1;
    memo_.clear();
  }
  marks_ |= DialogMarks::pathMapChanged | DialogMarks::linkCacheResetPending;
}

} // namespace dialogs

// --- the page set of the options window ----------------------------------------------------------------------------

namespace optionsdialog {
namespace {

using dialogs::LinkBoxWord;
using dialogs::LinkCheckBox;
using dialogs::linkCheckingBoxes;
using dialogs::linkFiltersBox;

// Rows with these rules get their values from this page set: loaded() fills the controls, read()
// collects the edits and controlChanged() stores the boxes.
constexpr uint32_t byHooks = ControlRule::notLoaded | ControlRule::noGenericChange;

// The values run from 1 without a gap, which lets loaded() use value - 1 as the list index. The
// captions must equal the texts known to redirectTypeOfText, because read() hands a caption to it.
constexpr ControlItem redirectItems[] = {{u"OK", 1}, {u"Warning", 2}, {u"Error", 3}};

// The object name is left null and must be supplied through named().
constexpr ControlRow box(PageId page, const LinkCheckBox &b) {
  return checkBox(page, nullptr, b.caption,
                  b.word == LinkBoxWord::linkFlags ? Group::linkChecking : Group::validator,
                  b.word == LinkBoxWord::linkFlags ? u"Flags" : u"ZazuverivFlags250", b.bit, byHooks);
}

// The object names of the check boxes are the tables' names, as UTF-16.
constexpr const char16_t *boxNames[] = {u"DisableEmailSyntaxCheck", u"CaseSensitiveLinkChecking",
                                        u"EnableHTTPSLinkChecking", u"AutoDetectTextLinkFiles",
                                        u"EnableMXChecking",        u"RecheckBadLinks",
                                        u"TempRedirectsOKCheckBox", u"EnableLinkCheckingFilters"};
// The names pair with linkCheckingBoxes by position, and the one extra name at the end belongs to
// linkFiltersBox. The check stops the build when a box is added without a name, but it cannot
// notice a wrong order.
static_assert(std::size(boxNames) == std::size(linkCheckingBoxes) + 1);

constexpr ControlRow named(ControlRow row, const char16_t *name) {
  row.objectName = name;
  return row;
}

constexpr ControlRow filterEdit(const char16_t *name, const char16_t *labelName, const char16_t *caption,
                                const char16_t *word) {
  return textEdit(PageId::linkFilters, name, labelName, caption, Group::linkChecking, word, byHooks);
}

constexpr ControlRow linkRows[] = {
    named(box(PageId::linkChecking, linkCheckingBoxes[0]), boxNames[0]),
    named(box(PageId::linkChecking, linkCheckingBoxes[1]), boxNames[1]),
    named(box(PageId::linkChecking, linkCheckingBoxes[2]), boxNames[2]),
    named(box(PageId::linkChecking, linkCheckingBoxes[3]), boxNames[3]),
    named(box(PageId::linkChecking, linkCheckingBoxes[4]), boxNames[4]),
    named(box(PageId::linkChecking, linkCheckingBoxes[5]), boxNames[5]),
    named(box(PageId::linkChecking, linkCheckingBoxes[6]), boxNames[6]),
    numberEdit(PageId::linkChecking, u"HTTPTimeoutEdit", u"HTTPTimeoutLabel", u"HTTP &Timeout (secs) (default: 30)",
               Group::linkChecking, u"HTTPTimeoutInt", dialogs::httpTimeoutMinimum, 9999, 4,
               ControlRule::digitsOnly | byHooks),
    numberEdit(PageId::linkChecking, u"MaxLinkChecksEdit", u"MaxLinkChecksLabel",
               u"&Max simultaneous link checks (default: 15)", Group::linkChecking, u"HTTPMaxSimultaneousLinkChecks",
               dialogs::simultaneousLinkChecksMinimum, dialogs::simultaneousLinkChecksMaximum, 3,
               ControlRule::digitsOnly | byHooks),
    numberEdit(PageId::linkChecking, u"LinkCheckWaitTimeEdit", u"LinkCheckWaitTimeLabel",
               u"&Wait time between checks (ms) (default: 0)", Group::linkChecking, u"LinkCheckWaitTime", 0, 999999,
               6, ControlRule::digitsOnly | ControlRule::unsignedNumber | byHooks),
    [] {
      // The lambda runs at once inside the constant table, because the label fields are set on the
      // row after choice() has made it.
      ControlRow row = choice(PageId::linkChecking, ControlKind::combo, u"RedirLinksComboBox", nullptr,
                              Group::linkChecking, u"RedirLinkMessageType", 0, redirectItems, byHooks);
      row.labelName = u"RedirLinksLabel";
      row.labelCaption = u"Redirected &links (default: Warning)";
      return row;
    }(),
    label(PageId::linkChecking, u"LinkCacheEntriesLabel", u"Number of links in cache:", 0),
    button(PageId::linkChecking, u"ResetLinkCacheBtn", u"&Reset Link Cache"),
    label(PageId::linkChecking, u"Label1",
          u"NOTE: The option to disable automatic background link checking in the editor is in the Editor Options, "
          u"not the Vizavodod Uzazaz Options."),

    named(box(PageId::linkFilters, linkFiltersBox), boxNames[7]),
    filterEdit(u"LinkCheckExcludeFilterEdit", u"LinkCheckExcludeFilterLabel", u"&Don't check (exclude) these links:",
               u"ExcludeFilter"),
    custom(PageId::linkFilters, excludeFilterButtonName, u"Edit list"),
    filterEdit(u"LinkCheckAlwaysBadFilterEdit", u"LinkCheckAlwaysBadFilterLabel", u"These links are always &bad:",
               u"AlwaysBadFilter"),
    custom(PageId::linkFilters, alwaysBadFilterButtonName, u"Edit list"),
    filterEdit(u"LinkCheckAlwaysGoodFilterEdit", u"LinkCheckAlwaysGoodFilterLabel", u"These links are always g&ood:",
               u"AlwaysGoodFilter"),
    custom(PageId::linkFilters, alwaysGoodFilterButtonName, u"Edit list"),
    label(PageId::linkFilters, u"LinkCheckFiltersNoteLabel", dialogs::linkFiltersNote),

    custom(PageId::pathMapping, pathMapListName),
    memo(PageId::pathMapping, u"PathMappingMemo", nullptr, nullptr, Group::none, nullptr, byHooks),
    button(PageId::pathMapping, u"DeletePathMapRowBtn", u"D&elete Selected Row"),
    button(PageId::pathMapping, u"PathMapEditRowBtn", u"Edit Selected Row"),
    button(PageId::pathMapping, u"PathMapAddRowBtn", u"Add New"),

    numberEdit(PageId::moreLinkOptions, u"LinkResponseTimeFastEdit", u"Label10",
               u"&Fast response times are less than this (in ms) (default: 1000)", Group::linkChecking,
               u"ResponseTimeFast", 0, 9999, 4, ControlRule::digitsOnly | byHooks),
    numberEdit(PageId::moreLinkOptions, u"LinkResponseTimeSlowEdit", u"Label11",
               u"&Slow response times are greater or equal to this (in ms) (default: 3000)", Group::linkChecking,
               u"ResponseTimeSlow", 0, 9999, 4, ControlRule::digitsOnly | byHooks),
};

// The filter labels, edits and their list buttons: enabled while the filters are and no link check runs.
constexpr const char16_t *filterControls[] = {
    u"LinkCheckExcludeFilterLabel",   u"LinkCheckExcludeFilterEdit",   excludeFilterButtonName,
    u"LinkCheckAlwaysBadFilterLabel", u"LinkCheckAlwaysBadFilterEdit", alwaysBadFilterButtonName,
    u"LinkCheckAlwaysGoodFilterLabel", u"LinkCheckAlwaysGoodFilterEdit", alwaysGoodFilterButtonName,
};

// The edits of the texts, by object name.
struct EditText {
  const char16_t *name;
  // A pointer to member lets loaded() and read() walk one table, so an edit added to it is both
  // filled and collected.
  std::u16string dialogs::LinkCheckEditTexts::*text;
};
constexpr EditText editTexts[] = {
    {u"LinkCheckExcludeFilterEdit", &dialogs::LinkCheckEditTexts::excludeFilter},
    {u"LinkCheckAlwaysBadFilterEdit", &dialogs::LinkCheckEditTexts::alwaysBadFilter},
    {u"LinkCheckAlwaysGoodFilterEdit", &dialogs::LinkCheckEditTexts::alwaysGoodFilter},
    {u"HTTPTimeoutEdit", &dialogs::LinkCheckEditTexts::httpTimeout},
    {u"LinkCheckWaitTimeEdit", &dialogs::LinkCheckEditTexts::waitTime},
    {u"MaxLinkChecksEdit", &dialogs::LinkCheckEditTexts::maxLinkChecks},
    {u"LinkResponseTimeFastEdit", &dialogs::LinkCheckEditTexts::responseFast},
    {u"LinkResponseTimeSlowEdit", &dialogs::LinkCheckEditTexts::responseSlow},
};

class Pages final : public LinkPagesCalls {
public:
  // Both helpers get the same marks and the same running flag from the model, so they follow one
  // state of the dialog.
  explicit Pages(OptionsDialogModel &model)
      : LinkPagesCalls(model),
        pages_(model.working.linkChecking, model.working.validator.validatorFlags2, model.marks,
               model.linkCheckRunning),
        pathMap_(model.configuration, model.pathMapCopy, model.marks, model.linkCheckRunning) {}

  const char16_t *name() const override { return linkPagesName; }
  std::span<const ControlRow> rows() const override { return linkRows; }

  // Throws away a path map copy left from an earlier showing, so editing starts again from the
  // configuration's set.
  void showing(OptionsControls & /*controls*/) override { pathMap_.dropCopy(); }

  void pageShown(PageId page, bool /*firstTime*/, bool /*firstInWindow*/, OptionsControls &controls) override {
    if (page != PageId::pathMapping || model_.linkCheckRunning) return;
    // Has to be taken before load(), which sets this very mark.
    const bool first = !(model_.marks & DialogMarks::pathMapLoaded);
    pathMap_.load();
    if (first) controls.setText(u"PathMappingMemo", u"");
    refresh();
  }

  void loaded(OptionsControls &controls) override {
    // The validator's bit is loaded in every case; the link checking group only when no link check runs.
    const LinkCheckBox &autoDetect = linkCheckingBoxes[3];
    controls.setChecked(boxNames[3], pages_.boxChecked(autoDetect));
    if (model_.linkCheckRunning) return;
    pages_.load();
    // The last index, 7, lies past the end of linkCheckingBoxes and selects the filters box
    // instead.
    for (size_t i = 0; i < std::size(boxNames); ++i)
      controls.setChecked(boxNames[i], pages_.boxChecked(i < std::size(linkCheckingBoxes) ? linkCheckingBoxes[i]
                                                                                           : linkFiltersBox));
    for (const EditText &edit : editTexts) controls.setText(edit.name, pages_.texts.*edit.text);
    std::vector<std::u16string> items;
    for (const ControlItem &item : redirectItems) items.emplace_back(item.caption);
    controls.setItems(u"RedirLinksComboBox", items);
    const int32_t type = dialogs::redirectTypeOfText(pages_.texts.redirect);
    // The list index is the type less one: type 2 selects index 1, "Warning".
    controls.setItemIndex(u"RedirLinksComboBox", type - 1);
    updateLinkCacheLabel(controls);
    updateFilterControls(controls);
  }

  void read(OptionsControls &controls) override {
    if (model_.linkCheckRunning) return;
    for (const EditText &edit : editTexts) pages_.texts.*edit.text = controls.text(edit.name);
    const int32_t index = controls.itemIndex(u"RedirLinksComboBox");
    // The combo box reports a negative index when nothing is selected, so the range is checked
    // before the array is used.
    pages_.texts.redirect = index >= 0 && index < static_cast<int32_t>(std::size(redirectItems))
                                ? redirectItems[index].caption
                                : u"";
    pages_.read();
  }

  bool controlChanged(std::u16string_view name, OptionsControls &controls) override {
    for (size_t i = 0; i < std::size(boxNames); ++i) {
      if (name != boxNames[i]) continue;
      const LinkCheckBox &box = i < std::size(linkCheckingBoxes) ? linkCheckingBoxes[i] : linkFiltersBox;
      pages_.setBox(box, controls.checked(name));
      // Compares addresses: box is a reference to the table entry itself, and this one box decides
      // whether the filter edits are enabled.
      if (&box == &linkFiltersBox) updateFilterControls(controls);
      return true;
    }
    if (name == u"ResetLinkCacheBtn") {
      dialogs::resetLinkCacheNow();
      updateLinkCacheLabel(controls);
    } else if (name == u"PathMapAddRowBtn") {
      pathMap_.addNew(run_);
    } else if (name == u"PathMapEditRowBtn") {
      pathMap_.editSelected(run_);
    } else if (name == u"DeletePathMapRowBtn") {
      pathMap_.deleteSelected();
    } else {
      return false;
    }
    // The three path map buttons share this step. It also runs after a cancelled dialog, where it
    // shows the unchanged memo and rows again.
    if (name != u"ResetLinkCacheBtn") {
      controls.setText(u"PathMappingMemo", pathMap_.memo());
      refresh();
    }
    return true;
  }

  // groups is a set of bits, so the filter controls are updated even when other groups are asked
  // for in the same call.
  void updateDependentControls(uint32_t groups, OptionsControls &controls) override {
    if (groups & DependentGroup::linkFilters) updateFilterControls(controls);
  }

  void applying(OptionsControls &controls) override {
    // The window has emptied the link cache when a filter or the path map changed.
    updateLinkCacheLabel(controls);
  }

  // --- LinkPagesCalls ------------------------------------------------------------------------------------------

  std::vector<ListRowTexts> pathMapRows() const override {
    // The view gets the texts alone and not the element pointers, so it refers to a row by its
    // position in this list.
    std::vector<ListRowTexts> rows;
    for (const dialogs::PathMapRow &row : pathMap_.rows()) rows.push_back({row.from, row.to});
    return rows;
  }
  int32_t pathMapSelected() const override { return pathMap_.selected(); }
  void selectPathMapRow(int32_t row, OptionsControls &controls) override {
    // Selecting comes first, because it rebuilds the memo text that the next line shows.
    pathMap_.select(row);
    controls.setText(u"PathMappingMemo", pathMap_.memo());
  }
  void setPathMapView(PathMapDialogRunner run, ListRefresh refresh) override {
    // Until the view has set these, Add New and Edit act as if cancelled and refresh() does
    // nothing.
    run_ = std::move(run);
    refresh_ = std::move(refresh);
  }

private:
  dialogs::LinkCheckPages pages_;
  dialogs::PathMapPage pathMap_;
  PathMapDialogRunner run_;
  ListRefresh refresh_;

  void refresh() const {
    if (refresh_) refresh_();
  }
  void updateLinkCacheLabel(OptionsControls &controls) { controls.setText(u"LinkCacheEntriesLabel", pages_.cacheLabel()); }
  void updateFilterControls(OptionsControls &controls) {
    // One answer is applied to the whole filterControls table, so a label, its edit and its list
    // button change together.
    const bool enabled = pages_.filterEditsEnabled();
    for (const char16_t *name : filterControls) controls.setEnabled(name, enabled);
  }
};

} // namespace

std::unique_ptr<OptionsPageSet> makeLinkPages(OptionsDialogModel &model) { return std::make_unique<Pages>(model); }

} // namespace optionsdialog
