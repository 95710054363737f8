/*
 * Holds the state of the default-tool dialog as a copy of the settings plus a selected item index.
 * Changes stay in the copy until accept writes it out, so dropping the object cancels them.
 */
#include "editor/app/windows/drag_drop_tool_choice.h"

#include "editor/app/windows/drag_drop_window.h"

namespace {

constexpr DropToolItem items[] = {
    {u"Quick &Lowercase", 1},
    {u"Quick &Uppercase", 2},
    {u"Quick &Quote", 11},
    {u"Quick &Strip HTML Tags", 3},
    {u"&Template", 4},
    {u"&Convert File Format", 5},
    {u"HTML Ti&dy (with dialog)", 12},
    {u"HTML Tidy (&no dialog)", 13},
};

} // namespace

std::span<const DropToolItem> dropToolItems() { return items; }

DragDropToolChoice::DragDropToolChoice(const EditorToolSettings &settings) : copy_(settings) {
  // Turns a stored job type into an item index: job type 11 selects item 2. With no match the
  // index stays -1.
  for (size_t i = 0; i < std::size(items); ++i)
    if (items[i].jobType == copy_.defaultDragDropTool) selected_ = static_cast<int32_t>(i);
}

void DragDropToolChoice::selectItem(int32_t item) {
  selected_ = item >= 0 && static_cast<size_t>(item) < std::size(items) ? item : -1;
}

bool DragDropToolChoice::askOnDrop() const { return (copy_.toolFlags & toolFlagAskDropTool) != 0; }

void DragDropToolChoice::setAskOnDrop(bool on) {
  if (on)
    copy_.toolFlags |= toolFlagAskDropTool;
  else
    copy_.toolFlags &= ~toolFlagAskDropTool;
}

void DragDropToolChoice::accept(EditorToolSettings &target) {
  copy_.defaultDragDropTool = selected_ < 0 ? -1 : items[static_cast<size_t>(selected_)].jobType;
  // The whole structure is assigned, so changes made to the target's other settings since
  // construction are overwritten.
  target = copy_;
}
