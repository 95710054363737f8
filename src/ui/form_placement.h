#pragma once
// Where a resizable window was and how large it was, kept as a text between runs and applied again when the window
// is next shown, also after the monitor's density changed in between.
//
// A saved placement is an integer list in the list text form of StrStore ("1," then the count, then each integer
// followed by a comma): left, top, width, height, placement flags, pixels per inch. Left and top are screen pixels
// (of the restore rectangle when the form was maximized); width and height are in 96-pixels-per-inch units; -1
// stands for a value not stored. An 800 by 600 form at 120, 80 on a 144-ppi monitor reads "1,6,120,80,533,400,2,144,".
// An empty text, or one that is not such a list, is no saved placement.
//
// The operations work on a PlacementForm: the Qt layer implements it over a widget (ui/qt/form_geometry.h), the
// tests over a record. Every rectangle there is in screen pixels.
#include <cstdint>
#include <optional>

#include "base/str_store.h"

namespace ui {

struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const Rect &) const = default;
};

enum class FormState { normal, minimized, maximized };

// What placement needs of a form and of the desktop it stands on.
class PlacementForm {
public:
  virtual ~PlacementForm() = default;
  // The form's current pixels per inch.
  virtual int32_t ppi() const = 0;
  virtual FormState state() const = 0;
  // The form's rectangle now.
  virtual Rect bounds() const = 0;
  // The rectangle of the form's normal state (that of a maximized form is where it goes when it is restored).
  virtual Rect restoreRect() const = 0;
  // Sets all four bounds at once.
  virtual void setBounds(const Rect &bounds) = 0;
  // Sets width and height only.
  virtual void setSize(int32_t width, int32_t height) = 0;
  // Makes restore the form's restore rectangle, without showing it, and then makes the form maximized.
  virtual void setMaximized(const Rect &restore) = 0;
  // Opens the form centred on its owner (on the main form when it has no owner).
  virtual void centreOnOwner() = 0;
  // Opens the form on the primary monitor, centred.
  virtual void centreOnPrimaryMonitor() = 0;
  // The rectangle of the whole virtual desktop.
  virtual Rect virtualDesktop() const = 0;
  // The work area of the primary monitor; none when no monitor is flagged as primary.
  virtual std::optional<Rect> primaryWorkArea() const = 0;
};

using FormPlacementText = StrStore;

// Flags of saveFormPlacement.
enum : uint32_t {
  saveWithoutPosition = 0x1, // left and top are written as -1
  saveSizeOnly = 0x4,        // the placement restores the size only
};

// The placement flags stored in the text.
enum : uint32_t {
  placementMaximized = 0x1,
  placementDesignUnits = 0x2, // width and height are in 96-pixels-per-inch units (the writer always sets it)
  placementSizeOnly = 0x4,
};

// Flags of placeForm.
enum : uint32_t {
  placeOnOwner = 0x1,          // centred on the owner
  placeOnPrimaryMonitor = 0x2, // centred on the primary monitor (when not placeOnOwner)
  placeWorkAreaSize = 0x4,     // 90 percent of the primary monitor's work area
};

// Flags of setFormBounds.
enum : uint32_t {
  boundsFromDesignUnits = 0x2, // width and height are scaled from 96 pixels per inch to the form's density
  boundsSizeOnly = 0x4,        // only width and height are set
};

// Writes the form's placement into text. Returns true.
bool saveFormPlacement(FormPlacementText &text, const PlacementForm &form, uint32_t flags);

// Applies a saved placement; true when the text held at least four integers. A failure of the form raises an
// Exception with "2018031902: " in front of the caught message.
bool restoreFormPlacement(const FormPlacementText &text, PlacementForm &form);

// Before a form is first shown: the saved placement, or else the placement of the flags. A failure raises an
// Exception with "2018031901: " in front of the caught message.
void placeForm(const FormPlacementText &text, PlacementForm &form, uint32_t flags);

// When the text is empty, opens the form centred on its owner.
void centerFormOnOwner(const FormPlacementText &text, PlacementForm &form);

// Sets the form's bounds; an absent value keeps the form's own, and so does a negative width or height.
void setFormBounds(PlacementForm &form, std::optional<int32_t> left, std::optional<int32_t> top,
                   std::optional<int32_t> width, std::optional<int32_t> height, uint32_t flags);

// Moves left and top so that a rectangle of that size stays on the desktop: a top above the desktop's becomes the
// desktop's, a top not less than 50 pixels above its bottom becomes its bottom minus the height, and left likewise
// against the left and right edges. True when either changed.
bool keepRectOnDesktop(const Rect &desktop, int32_t &left, int32_t &top, int32_t width, int32_t height);

// keepRectOnDesktop for the form's bounds, moving the form when needed; true when it moved.
bool keepFormOnDesktop(PlacementForm &form);

// The sizes and place of a dockable panel: its client size while floating and while docked, and its left and top.
struct FloatingPanelBounds {
  int32_t floatingWidth = 0, floatingHeight = 0;
  int32_t dockedWidth = 0, dockedHeight = 0;
  int32_t left = 0, top = 0;
};
// Keeps a panel on the desktop: a floating or docked size larger than the desktop becomes 90 percent of it, a
// floating size below 100 becomes 200, and a left or top edge outside the desktop moves to the desktop's edge.
void fitFloatingPanelToScreen(FloatingPanelBounds &panel, const Rect &desktop);

} // namespace ui
