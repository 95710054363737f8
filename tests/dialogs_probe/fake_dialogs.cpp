// A test build of the dialogs library: its attach entry checks the link's version as the real one does (against
// FAKE_LINK_VERSION when given, so that a variant refuses), says on standard output that it attached, and gives the
// engine an options window that says it was shown and closes without a choice.
#include <cstdio>

#include "engine/api/dialogs_link.h"

#ifndef FAKE_LINK_VERSION
#define FAKE_LINK_VERSION dialogsLinkVersion
#endif

namespace {

bool showOptions(optionsdialog::OptionsWindow &, const void *) {
  std::printf("options shown\n");
  std::fflush(stdout);
  return true;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int32_t BRDAttachDialogs(DialogsLink *link) {
  if (link->version != FAKE_LINK_VERSION) {
    const char16_t reason[] = u"the link's version is not this library's";
    for (size_t i = 0; i < sizeof reason / sizeof reason[0]; ++i) link->reason[i] = reason[i];
    return -1;
  }
  std::printf("attached\n");
  std::fflush(stdout);
  link->services->showOptionsDialog = &showOptions;
  // Boxes are answered here, with a first answer of their own (no headless box on standard error).
  link->setPresenter([](const dialog::MessageBoxRequest &) {
    std::printf("box shown\n");
    std::fflush(stdout);
    return 7;
  });
  link->setTaskPresenter([](const dialog::TaskDialogRequest &, dialog::TaskDialogAnswer &answer) {
    std::printf("box shown\n");
    std::fflush(stdout);
    answer.button = 7;
    return true;
  });
  return 0;
}
