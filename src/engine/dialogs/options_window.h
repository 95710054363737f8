#pragma once
// OptionsWindow: the engine options window's model as its view (TValOptionsForm in the dialogs library) holds it.
// The dialogs library cannot call the engine's functions by name, so the view reaches the model only through this
// interface's virtual functions, and the interface has no out-of-line member (its type information is made where
// it is used). A page set whose view needs calls of its own offers them the same way: an interface of pure virtual
// functions that its page set class implements, reached through pageSet(name) and a static_cast.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogs/options_controls.h"
#include "engine/dialogs/options_pages.h"

namespace optionsdialog {

// What opening a node gives the view: the page, its header text and look, and the node to select (the root when a
// refusal sent the selection there).
struct PageShown {
  PageId page = PageId::blank;
  int32_t node = 0;
  std::u16string header;
  bool deprecated = false; // maroon with white text, " (Deprecated)" appended
  bool asGiven = false;    // the header is the given text alone (the blank page)
  bool refused = false;    // the node was disabled: the refusal box was shown; page and header stay, node is the one
                           // to select again
};

// A rectangle of the screen (the owner window's).
struct PlacementRect {
  int32_t left = 0, top = 0, width = 0, height = 0;
};

inline constexpr const char16_t *windowCaption = u"Vizavodod Uzazaz Options - Brindle 2026";
inline constexpr const char16_t *headerDesignText = u"Vizavodod Uzazaz Options";

class OptionsWindow {
public:
  virtual ~OptionsWindow() = default;

  // The window's caption.
  virtual std::u16string caption() const = 0;
  // The rows of every page set, for the view to build its pages (page set order, then table order).
  virtual std::vector<const ControlRow *> controlRows() const = 0;
  // The page set of that name, or null.
  virtual OptionsPageSet *pageSet(std::u16string_view name) const = 0;
  // The accessibility note with the text the window appends to it.
  virtual std::u16string accessibilityNote() const = 0;
  // Showing: fills the working copy, loads the controls, disables the link checking nodes during a link check and
  // opens the requested page (refusing the link checking requests during a link check). The page opened.
  virtual PageShown show(OptionsControls &controls) = 0;
  // Opens the page of a node (pageTree index); a disabled node only shows the refusal box.
  virtual PageShown selectNode(int32_t node, OptionsControls &controls) = 0;
  // A control changed: its row's generic work (a check box's bit, a radio group's field), then the page sets.
  virtual void controlChanged(std::u16string_view name, OptionsControls &controls) = 0;
  // OK applies and the window closes with result OK; Save Now applies and writes the registry (with its box), the
  // window stays; Cancel (or the close box) closes with nothing applied.
  virtual void ok(OptionsControls &controls) = 0;
  virtual void saveNow(OptionsControls &controls) = 0;
  virtual void cancel() = 0;
  // Help for the open page (its help topic, through QNBDisplayHelpW 35002).
  virtual void help(const void *owner) = 0;
  // The placement text to apply when the window is first shown (ui/form_placement.h). Without a saved one the
  // window is centred on the owner's rectangle (null: no owner) with its design size, and that text is stored as the
  // saved placement first.
  virtual std::u16string initialPlacement(const PlacementRect *owner, int32_t windowWidth, int32_t windowHeight) = 0;
  // The window's placement when it closes, kept as the configuration's saved placement.
  virtual void savePlacement(std::u16string_view placementText) = 0;
};

} // namespace optionsdialog
