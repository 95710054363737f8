#pragma once
// The save question before another program gets a document's file (the outside editor, the system's viewer): a
// document whose file on disk does not hold its text is saved first, without a question when automatic saving is on
// (opt40AutoSaveBeforeUse of Editor\Options Flags40), else when the user agrees in a task dialog of the dialog
// service. Saving is the window's File > Save, handed in.
#include <cstdint>
#include <functional>
#include <string_view>

#include "editor/app/documents/fileinfoclass.h"

namespace mainwin {

// File > Save on the document.
using SaveDocument = std::function<void(fileinfoclass &document)>;

// Whether the document's file holds its text: it has a file on disk and no unsaved change.
bool fileIsCurrent(const fileinfoclass &document);

// Before the outside editor: the question names the document, the reason (" before editing in UltraEdit") and where
// automatic saving is switched on. True when the file is current afterwards.
bool askSaveBeforeUse(fileinfoclass &document, std::u16string_view reason, uint32_t optionsFlags40,
                      const SaveDocument &save);

// What View with Browser/External Viewer does after its save step.
enum class ExternalView {
  open,           // hand the file to the system's viewer
  needsExtension, // the file has no extension: say so
  stop,           // not saved: nothing is viewed
};
// The save step of viewing externally. A document without a file, or with a file that has an extension, is asked
// about; the question's check box "Enable automatic saving and don't ask again" switches automatic saving on in
// optionsFlags40 whatever the answer. A file without an extension is not asked about: it cannot be viewed anyway.
ExternalView prepareExternalView(fileinfoclass &document, uint32_t &optionsFlags40, const SaveDocument &save);

} // namespace mainwin
