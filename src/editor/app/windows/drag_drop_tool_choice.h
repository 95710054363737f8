#pragma once
// The default-tool dialog without its window: the tools offered for dropped files, in the order of the radio
// items, with the job type each stores, over a copy of the tool settings that OK copies back. The window is
// TDragDropToolForm (qt/drag_drop_forms.h).
#include <cstdint>
#include <span>

#include "editor/app/state/editor_globals.h"

struct DropToolItem {
  const char16_t *caption;
  int32_t jobType;
};

// The tools offered, in order.
std::span<const DropToolItem> dropToolItems();

class DragDropToolChoice {
 public:
  // Takes a copy of the settings.
  explicit DragDropToolChoice(const EditorToolSettings &settings);

  // The item of the stored default tool; -1 when the stored job type is not offered.
  int32_t selectedItem() const { return selected_; }
  void selectItem(int32_t item);
  // "S&how this when files are dropped for tool processing": bit toolFlagAskDropTool of the copy, set at once.
  bool askOnDrop() const;
  void setAskOnDrop(bool on);
  // OK: the selected item's job type (-1 with none) into the copy, and the whole copy into target.
  void accept(EditorToolSettings &target);
  const EditorToolSettings &settings() const { return copy_; }

 private:
  EditorToolSettings copy_;
  int32_t selected_ = -1;
};
