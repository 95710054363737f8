// The test hook of the test variant of the engine library (see test_hook.h).
#include "engine/exports/test_hook/test_hook.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/host_services.h"
#include "engine/api/upper_areas.h"
#include "engine/core/document_checkers.h"
#include "engine/exports/export_guard.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/sound_player.h"

namespace {

// The dialogs of the engine go to the recorder.
void installRecorder(BRDDialogRecorder recorder, void *context) {
  if (!recorder) {
    dialog::setPresenter(nullptr);
    dialog::setTaskPresenter(nullptr);
    return;
  }
  dialog::setPresenter([recorder, context](const dialog::MessageBoxRequest &request) {
    BRDDialogRecord record{};
    record.kind = 0;
    record.type = request.flags;
    record.title = request.caption.c_str();
    record.mainInstruction = u"";
    record.content = request.text.c_str();
    record.footer = u"";
    record.expandedText = u"";
    record.defaultButton = dialog::defaultAnswer(request.flags);
    return static_cast<int>(recorder(context, &record));
  });
  dialog::setTaskPresenter([recorder, context](const dialog::TaskDialogRequest &request,
                                               dialog::TaskDialogAnswer &answer) {
    std::vector<int32_t> buttons;
    for (int button : dialog::taskButtons(request)) buttons.push_back(button);
    BRDDialogRecord record{};
    record.kind = 1;
    record.title = request.title.c_str();
    record.mainInstruction = request.mainInstruction.c_str();
    record.content = request.content.c_str();
    record.footer = request.footer.c_str();
    record.expandedText = request.expandedText.c_str();
    record.icon = static_cast<int32_t>(request.icon);
    record.footerIcon = static_cast<int32_t>(request.footerIcon);
    record.buttons = buttons.data();
    record.buttonCount = static_cast<int32_t>(buttons.size());
    record.defaultButton = dialog::defaultTaskAnswer(request);
    int32_t button = recorder(context, &record);
    if (button < 0) return false;
    answer.button = button;
    answer.verificationChecked = request.verificationChecked;
    answer.inputText = request.inputText;
    return true;
  });
}

} // namespace

BRD_EXPORT int64_t BRDTestHook(int32_t operation, void *function, void *context) {
  return runExport(u"BRDTestHook", -1, [&]() -> int64_t {
    switch (operation) {
    case BRDTestSetDialogRecorder:
      installRecorder(reinterpret_cast<BRDDialogRecorder>(function), context);
      return 0;
    case BRDTestShutDown:
      engineShutdown();
      return 0;
    case BRDTestSwapUpperAreas: {
      if (!context) return -1;
      auto &areas = *static_cast<UpperAreas *>(context);
      const UpperAreas previous = upperAreas();
      registerUpperAreas(areas);
      areas = previous;
      return 0;
    }
    case BRDTestSwapDocumentCheckers: {
      if (!context) return -1;
      auto &given = *static_cast<DocumentCheckers *>(context);
      const DocumentCheckers previous = documentCheckers();
      DocumentCheckers merged = previous;
      if (given.markup) merged.markup = given.markup;
      if (given.styleSheets) merged.styleSheets = given.styleSheets;
      if (given.external) merged.external = given.external;
      if (given.httpHeaders) merged.httpHeaders = given.httpHeaders;
      if (given.links) merged.links = given.links;
      registerDocumentCheckers(merged);
      given = previous;
      return 0;
    }
    case BRDTestDialogServices:
      if (!context) return -1;
      *static_cast<DialogServices **>(context) = &dialogServices();
      return 0;
    case BRDTestHandleObject: {
      if (!context) return -1;
      HandleTable *table = engineHandleTable();
      return table ? reinterpret_cast<intptr_t>(table->lookup(*static_cast<const int64_t *>(context))) : 0;
    }
    case BRDTestSetTickSource:
      sysclock::setTickSource(reinterpret_cast<sysclock::TickSource>(function));
      return 0;
    case BRDTestSetLocalTimeSource:
      sysclock::setLocalTimeSource(reinterpret_cast<sysclock::LocalTimeSource>(function));
      return 0;
    case BRDTestSetSoundRecorder: {
      auto recorder = reinterpret_cast<BRDSoundRecorder>(function);
      if (!recorder) {
        soundplayer::setPlayer(nullptr);
        return 0;
      }
      soundplayer::setPlayer([recorder, context](std::u16string_view file, bool async) {
        const std::u16string name(file);
        return recorder(context, name.c_str(), async ? 1 : 0) != 0;
      });
      return 0;
    }
    default:
      return -1;
    }
  });
}
