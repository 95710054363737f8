#pragma once
// What the views of the link checking pages and the Message Filters page call on their page sets (reached through
// OptionsWindow::pageSet and a static_cast): pure virtual functions only, since the dialogs library cannot call the
// engine's functions by name. The lists are custom widgets of the view; the rest of the pages are rows
// (options_pages_links.cpp, options_pages_filters.cpp).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/dialogs/options_controls.h"
#include "engine/dialogs/path_map_edit.h"

namespace optionsdialog {

using dialogs::PathMapDialogRunner;

inline constexpr const char16_t *linkPagesName = u"links";
inline constexpr const char16_t *messageFilterPagesName = u"message_filters";

// The object names of the custom widgets.
inline constexpr const char16_t *pathMapListName = u"PathMappingListView";
inline constexpr const char16_t *messageFilterListName = u"MessageIDListView";
inline constexpr const char16_t *excludeFilterButtonName = u"LinkCheckExcludeFilterButton";
inline constexpr const char16_t *alwaysBadFilterButtonName = u"LinkCheckAlwaysBadFilterButton";
inline constexpr const char16_t *alwaysGoodFilterButtonName = u"LinkCheckAlwaysGoodFilterButton";

// One row of a list as the view shows it: its columns' texts.
using ListRowTexts = std::vector<std::u16string>;

// The view's side of a list: it shows the rows again (refresh) after the model changed them.
using ListRefresh = std::function<void()>;

class LinkPagesCalls : public OptionsPageSet {
public:
  using OptionsPageSet::OptionsPageSet;
  // The rows of the path map list ("Map From", "Map To") and the selected one (-1 none).
  virtual std::vector<ListRowTexts> pathMapRows() const = 0;
  virtual int32_t pathMapSelected() const = 0;
  // The view's selection changed (-1: none): the memo follows.
  virtual void selectPathMapRow(int32_t row, OptionsControls &controls) = 0;
  // The view hands its path map dialog and the list's refresh (when it builds the list).
  virtual void setPathMapView(PathMapDialogRunner run, ListRefresh refresh) = 0;
};

class MessageFilterCalls : public OptionsPageSet {
public:
  using OptionsPageSet::OptionsPageSet;
  // The rows of the filter list ("Message ID", "Disable", "Msg Type", "Example Message (if available)") and the
  // selected one.
  virtual std::vector<ListRowTexts> filterRows() const = 0;
  virtual int32_t filterSelected() const = 0;
  // The view's selection changed (-1: none): the Disable box and the memo follow.
  virtual void selectFilterRow(int32_t row, OptionsControls &controls) = 0;
  virtual void setFilterView(ListRefresh refresh) = 0;
  // The reset shared by the page's button and the Options menu item (fromMenu: with the result box).
  virtual void resetMessageFilters(bool fromMenu, OptionsControls &controls) = 0;
};

} // namespace optionsdialog
