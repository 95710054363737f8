/*
 * Removes the file associations once and, on request, reports the outcome in one of two boxes that
 * differ only in wording. The outcome goes back to the caller unchanged whether or not a box was
 * shown, so a silent call can still tell complete from partial removal.
 */
#include "editor/app/lifecycle/association_removal.h"

#include "base/file_associations.h"
#include "base/task_dialog.h"
#include "platform/dialog.h"

bool removeEditorFileAssociations(const void *owner, bool showResult) {
  const bool removed = assoc::removeFileAssociations(owner);
  if (!showResult) return removed;
  constexpr uint32_t type = dialog::MB_OK | dialog::MB_ICONINFORMATION | dialog::MB_SETFOREGROUND;
  if (removed) {
    KZTaskDialogMBW(owner, u"The Brindle file associations were successfully removed from the registry.",
                    u"Brindle: Success", type, u"Success!", nullptr);
  } else {
    KZTaskDialogMBW(owner,
                    u"Not all Brindle file associations were successfully removed from the registry.\n\nSome or all "
                    u"file associations may have already been removed or this program may need to have higher "
                    u"privileges or be run with administrator privileges so that the registry changes can be made.",
                    u"Brindle: Status", type, u"Not all associations removed.", nullptr);
  }
  return removed;
}
