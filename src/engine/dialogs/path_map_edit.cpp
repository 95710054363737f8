// The path mapping dialog's model: the mapping's texts in and out of its element, the slash tip and the folder
// picker.
#include "engine/dialogs/path_map_edit.h"

#include <string>
#include <string_view>

#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/task_dialog.h"
#include "platform/dialog.h"
#include "platform/fs_entries.h"
#include "ui/tip_model.h"

namespace dialogs {

namespace {

// Carries one path mapping between its element and the dialog's two texts. formShow() copies the
// attributes into the texts, the view edits them, and applyEdits() trims them and writes back only
// what differs. The steps share the mode word: the caller sets the add or edit bit before
// formShow(), which clears the changed bit, and applyEdits() settles that bit last.
std::u16string attributeText(const KZNodeClass &element, const char16_t *name) {
  const char16_t *value = element.getAttributeValue(name, 0);
  return value ? std::u16string(value) : std::u16string();
}

bool endsInSlash(std::u16string_view text) { return !text.empty() && (text.back() == u'/' || text.back() == u'\\'); }

// Puts the trimmed text into the attribute when it is missing or differs (exact comparison); whether it did. The
// trimmed text is left in text.
bool storeAttribute(KZNodeClass &element, const char16_t *name, std::u16string &text) {
  StrStore trimmed(text.c_str());
  trimmed.trim();
  text.assign(trimmed.view());
  const NodeAttribute *present = element.findAttributeByName(name, 0);
  const char16_t *value = present ? element.getAttributeValue(name, 0) : nullptr;
  // A present attribute without a value compares as empty text, so an empty field leaves it alone.
  // A missing attribute is added even when the text is empty.
  if (present && std::u16string_view(value ? value : u"") == std::u16string_view(text)) return false;
  element.setAttribute(name, text.c_str(), 1);
  return true;
}

} // namespace

// Only the first character decides: "/srv/site" is local, "docs/site" and an empty text are not.
bool pathMapTargetIsLocalFolder(std::u16string_view text) { return !text.empty() && text.front() == u'/'; }

void PathMapEditModel::formShow() {
  EditPathMapMode &= ~uint32_t{editPathMapChanged};
  // The add bit is tested first, so it wins when both mode bits are set.
  if (EditPathMapMode & editPathMapAdd) {
    caption = addPathMapCaption;
    mapFrom.clear();
    mapTo.clear();
  } else if (EditPathMapMode & editPathMapEdit) {
    caption = editPathMapCaption;
    mapFrom = element ? attributeText(*element, pathMapFromAttribute) : std::u16string();
    mapTo = element ? attributeText(*element, pathMapToAttribute) : std::u16string();
  }
}

void PathMapEditModel::applyEdits(const PathMapTipPresenter &showTip) {
  if (!element) return;
  bool changedAny = storeAttribute(*element, pathMapFromAttribute, mapFrom);
  // The call stands left of || so that Map To is stored even when Map From has already changed.
  changedAny = storeAttribute(*element, pathMapToAttribute, mapTo) || changedAny;
  // storeAttribute() has trimmed both texts by now, so "/site/ " with a trailing space counts as
  // ending in a slash.
  if (endsInSlash(mapFrom) != endsInSlash(mapTo) && ui::tipShouldShow(tipFlags_, pathMapSlashTipBit, 0) && showTip)
    showTip(pathMapSlashTipText, tipFlags_, pathMapSlashTipBit);
  // The attributes are already stored here, so the box only informs and cannot undo the mapping.
  if (pathMapTargetIsLocalFolder(mapTo) && !fs::isFolder(mapTo)) {
    const std::u16string text = u"The folder \"" + mapTo +
                                u"\" does not exist. The mapping is kept; links mapped to it are not found until the "
                                u"folder exists.";
    KZTaskDialogMBW(nullptr, text.c_str(), u"Brindle: Folder Not Found", dialog::MB_ICONWARNING,
                    u"The folder to map to does not exist.", nullptr);
  }
  if (changedAny)
    EditPathMapMode |= editPathMapChanged;
  else
    EditPathMapMode &= ~uint32_t{editPathMapChanged};
}

ui::FileDialogSetup PathMapEditModel::browseSetup() const {
  ui::FileDialogSetup setup;
  setup.kind = ui::FileDialogKind::folder;
  setup.title = u"Select Folder to Map From";
  setup.acceptLabel = u"Select";
  if (!mapFrom.empty()) {
    setup.folder = mapFrom;
    setup.fileName = mapFrom;
  }
  return setup;
}

void PathMapEditModel::takeBrowsedFolder(const std::u16string &folder) {
  // An empty answer keeps the text already typed.
  if (!folder.empty()) mapFrom = folder;
}

} // namespace dialogs
