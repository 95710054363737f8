#pragma once
// The path mapping dialog's model (the view is TEditPathMapForm in src/dialogs/path_map_edit_view.h): one mapping
// element "pathmapcfg" of the link checker's path map, its "basebeginswith" (Map From) and "mapto" (Map To) texts,
// the add and edit modes, the changed bit, the slash tip and the folder picker's set-up.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/file_dialog_setup.h"

class KZNodeClass;

namespace dialogs {

// Bits of EditPathMapMode.
enum : uint32_t {
  editPathMapAdd = 0x1,     // a new, empty mapping
  editPathMapEdit = 0x2,    // an existing mapping
  editPathMapChanged = 0x4, // set by OK when an attribute changed
};

inline constexpr const char16_t *pathMapElementName = u"pathmapcfg";
inline constexpr const char16_t *pathMapFromAttribute = u"basebeginswith";
inline constexpr const char16_t *pathMapToAttribute = u"mapto";

inline constexpr const char16_t *addPathMapCaption = u"Add New Path Mapping";
inline constexpr const char16_t *editPathMapCaption = u"Edit Path Mapping";
// The bit of the configuration's tip flag word that keeps showing the slash tip.
inline constexpr uint32_t pathMapSlashTipBit = 0x8;
inline constexpr const char16_t *pathMapSlashTipText =
    u"If the 'Map From' or the 'Map To' text ends in a slash character, then it is typical that both should end in a "
    u"slash character.\n\nYou may want to go back and change this unless you are sure that it is correct the way it "
    u"is.";

// Shows a single tip owned by the dialog (modal) with the flag word and its bit; the tip window clears the bit when
// its box is ticked.
using PathMapTipPresenter = std::function<void(const std::u16string &text, uint32_t *flagWord, uint32_t bit)>;

class PathMapEditor;

// Shows the path map dialog modally over its model (mode and element set); true when it was closed with OK.
using PathMapDialogRunner = std::function<bool(PathMapEditor &)>;

// The dialog's model as its view (TEditPathMapForm in the dialogs library, which cannot call the engine's functions
// by name) holds it: the texts, and pure virtual functions only.
class PathMapEditor {
public:
  virtual ~PathMapEditor() = default;

  // The form's texts.
  std::u16string caption = editPathMapCaption;
  std::u16string mapFrom;
  std::u16string mapTo;

  // FormShow: clears the changed bit; add: caption "Add New Path Mapping", both texts empty; edit: caption "Edit
  // Path Mapping", the element's two attributes (empty when missing); neither: caption and texts stay.
  virtual void formShow() = 0;
  // The work of OK: the trimmed texts go into the element's attributes where they differ (added when missing); the
  // slash tip when exactly one text ends in "/" or "\"; a local Map To folder that does not exist is named in a box
  // (the mapping is kept). The changed bit tells whether an attribute changed. Nothing without an element.
  virtual void applyEdits(const PathMapTipPresenter &showTip) = 0;
  // The folder picker of the Map From field: "Select Folder to Map From", button "Select", starting at the typed
  // folder when there is one.
  virtual ui::FileDialogSetup browseSetup() const = 0;
  // The picker's answer: a folder that is not empty becomes the Map From text.
  virtual void takeBrowsedFolder(const std::u16string &folder) = 0;
};

class PathMapEditModel final : public PathMapEditor {
public:
  // tipFlags: the edited configuration's tip flag word (may be null: the tip is then always shown).
  explicit PathMapEditModel(uint32_t *tipFlags) : tipFlags_(tipFlags) {}

  // The caller's protocol: set the element and the mode (editPathMapAdd with a new element, editPathMapEdit with the
  // element of the selected mapping), then show.
  KZNodeClass *element = nullptr; // not owned
  uint32_t EditPathMapMode = 0;

  void formShow() override;
  void applyEdits(const PathMapTipPresenter &showTip) override;
  ui::FileDialogSetup browseSetup() const override;
  void takeBrowsedFolder(const std::u16string &folder) override;

  bool changed() const { return (EditPathMapMode & editPathMapChanged) != 0; }

private:
  uint32_t *tipFlags_;
};

// Whether a Map To text names a local folder (written as an absolute path with "/"), not an address.
bool pathMapTargetIsLocalFolder(std::u16string_view text);

} // namespace dialogs
