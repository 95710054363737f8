// The save question before the outside editor and the system's viewer get a document's file.
#include "editor/main/outside_use.h"

#include <string>

#include "base/str_store.h"
#include "editor/main/document_commands.h"
#include "editor/main/main_window_ids.h"
#include "platform/dialog.h"

namespace mainwin {

namespace {

// Looks at the path of the document's file, not at its display name.
bool hasExtension(const fileinfoclass &document) {
  StrStore extension;
  extension.getFileExtension(StrStore(document.file.path.c_str()), 2);
  return !extension.isEmpty();
}

// "&Save" must stay the first button: answeredSave recognises it by firstCustomButton, which is
// also the default here.
dialog::TaskDialogRequest saveQuestion(std::u16string content) {
  dialog::TaskDialogRequest request;
  request.title = u"Brindle: Save Document Now?";
  request.mainInstruction = u"Save document now?";
  request.content = std::move(content);
  request.icon = dialog::TaskIcon::question;
  request.customButtons = {u"&Save", u"Do&n't Save"};
  request.defaultButton = dialog::firstCustomButton;
  return request;
}

// The question's answer: whether "&Save" was chosen (a presenter that cannot ask counts as "Do&n't Save").
bool answeredSave(const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
  return dialog::taskDialog(request, answer) && answer.button == dialog::firstCustomButton;
}

} // namespace

// A document without a file name is never current, even when it is unmodified.
bool fileIsCurrent(const fileinfoclass &document) { return hasFileName(document) && !document.isModified(); }

bool askSaveBeforeUse(fileinfoclass &document, std::u16string_view reason, uint32_t optionsFlags40,
                      const SaveDocument &save) {
  if (fileIsCurrent(document)) return true;
  // The options word is a copy here, so this question can merely point to the setting in its
  // footer; prepareExternalView is the one that can switch it on.
  if ((optionsFlags40 & opt40AutoSaveBeforeUse) == 0) {
    dialog::TaskDialogRequest request = saveQuestion(displayName(document) + u" must be saved" + std::u16string(reason) +
                                                     u".\n\nDo you want to save this document now?");
    request.footer = u"Automatic saving can be enabled in the Editor Options so that this question is not asked.";
    dialog::TaskDialogAnswer answer;
    if (!answeredSave(request, answer)) return false;
  }
  save(document);
  // Saving returns no result, so success is read from the document: if it still has no file or is
  // still modified after the save, the answer is false.
  return fileIsCurrent(document);
}

// With automatic saving off, a modified file without an extension passes through unasked and ends
// as needsExtension; with it on, the same file is saved first and ends the same way.
ExternalView prepareExternalView(fileinfoclass &document, uint32_t &optionsFlags40, const SaveDocument &save) {
  if (!fileIsCurrent(document)) {
    if ((optionsFlags40 & opt40AutoSaveBeforeUse) != 0) {
      save(document);
      // Still no file name after the save means there is nothing to view. A named file whose save
      // did not succeed is caught by the last line instead.
      if (!hasFileName(document)) return ExternalView::stop;
    } else if (!hasFileName(document) || hasExtension(document)) {
      dialog::TaskDialogRequest request = saveQuestion(
          displayName(document) + u" must be saved before viewing.\n\nDo you want to save this document now?");
      request.verificationText = u"Enable automatic saving and don't ask again";
      dialog::TaskDialogAnswer answer;
      const bool saving = answeredSave(request, answer);
      // The check box is taken over before the early return, otherwise ticking it together with
      // "Do&n't Save" would be lost.
      if (answer.verificationChecked) optionsFlags40 |= opt40AutoSaveBeforeUse;
      if (!saving) return ExternalView::stop;
      save(document);
      if (!hasFileName(document)) return ExternalView::stop;
    }
  }
  // The document has a file name by now, as the paths without one have returned. The extension is
  // tested before the modified state, so a missing extension is reported even when changes are
  // unsaved.
  if (!hasExtension(document)) return ExternalView::needsExtension;
  return document.isModified() ? ExternalView::stop : ExternalView::open;
}

} // namespace mainwin
