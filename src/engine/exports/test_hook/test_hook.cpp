// The test hook of the test variant of the engine library (see test_hook.h).
#include "engine/exports/test_hook/test_hook.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/host_services.h"
#include "engine/api/upper_areas.h"
#include "engine/core/document_checkers.h"
#include "engine/links/link_check_job.h"
#include "engine/rules/builtin_checks.h"
#include "engine/rules/document_services.h"
#include "engine/rules/interpreter_engine.h"
#include "engine/exports/export_guard.h"
#include "platform/clock.h"
#include "platform/http_client.h"
#include "platform/dialog.h"
#include "platform/resolver.h"
#include "platform/sleep.h"
#include "platform/sound_player.h"
#include "ui/help_addresses.h"
#include "ui/parser_scheme_table.h"
#include "ui/scheme_files.h"

namespace {

// The dialogs of the engine go to the recorder.
void installRecorder(BRDDialogRecorder recorder, void *context) {
  // A null recorder takes back both presenters together, so plain boxes and task dialogs cannot
  // end up on different routes.
  if (!recorder) {
    dialog::setPresenter(nullptr);
    dialog::setTaskPresenter(nullptr);
    return;
  }
  // The presenter keeps copies of the recorder and context pointers, not of what context points
  // at, so the caller must keep that object alive until the recorder is replaced or removed.
  dialog::setPresenter([recorder, context](const dialog::MessageBoxRequest &request) {
    // Value-initialised, so the fields that a plain box does not fill (icon, footerIcon, buttons,
    // buttonCount) read as zero or null.
    BRDDialogRecord record{};
    record.kind = 0;
    record.type = request.flags;
    // The record borrows its texts from the request; a recorder that wants them after it returns
    // must copy them.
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
    // The record points into this vector, which therefore has to live until the recorder has
    // returned.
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
    // A negative answer leaves the dialog's answer record untouched and reports failure to the
    // caller; zero and above are taken as the chosen button.
    if (button < 0) return false;
    answer.button = button;
    // The recorder can only choose a button, so the check box and the input text come back just as
    // the request preset them, as if the user had not changed them.
    answer.verificationChecked = request.verificationChecked;
    answer.inputText = request.inputText;
    return true;
  });
}

// The names of the registered areas, built and absent: an area whose object is of the interface's own class
// answers as absent.
class AreaNames {
public:
  // typeid looks at the object behind the reference, while Interface is the type the reference was
  // declared with. The two are equal only for an object of the interface class itself; an object
  // of a derived class goes to the built list.
  template <class Interface> void add(const char16_t *name, const Interface &area) {
    std::u16string &list = typeid(area) == typeid(Interface) ? absent_ : built_;
    // The separator goes in before each name but the first, so two names give "validation
    // messages" with no space at either end.
    if (!list.empty()) list += u' ';
    list += name;
  }
  // Hands out pointers into this object's own strings, so the object must outlive their use and
  // must not be added to meanwhile.
  void write(BRDTestAreaList &out) const {
    out.built = built_.c_str();
    out.absent = absent_.c_str();
  }

private:
  std::u16string built_;
  std::u16string absent_;
};

void listRegisteredAreas(BRDTestAreaList &out) {
  // Static, because the caller reads the texts after this function has returned. Assigning a fresh
  // object empties the lists, so repeated calls do not pile up names, but the pointers of the
  // previous call become invalid.
  static AreaNames names;
  names = AreaNames();
  const UpperAreas &areas = upperAreas();
  // The members are dereferenced without a test, so each registered area has to be an object, even
  // if it is just the interface's own.
  names.add(u"validation", *areas.validation);
  names.add(u"messages", *areas.messages);
  names.add(u"structure", *areas.structure);
  names.add(u"linkChecks", *areas.linkChecks);
  names.add(u"tools", *areas.tools);
  names.add(u"css", *areas.css);
  names.add(u"dialogs", *areas.dialogs);
  const DocumentCheckers &checkers = documentCheckers();
  names.add(u"markup", *checkers.markup);
  names.add(u"styleSheets", *checkers.styleSheets);
  names.add(u"external", *checkers.external);
  names.add(u"httpHeaders", *checkers.httpHeaders);
  names.add(u"links", *checkers.links);
  names.add(u"interpreterEngine", interpreterEngine());
  names.add(u"documentServices", documentServices());
  names.add(u"builtinChecks", builtinChecks());
  names.write(out);
}

} // namespace

// Both pointers arrive untyped and are cast to what the operation expects; nothing can check that,
// so caller and operation must agree on the types listed with the operation numbers.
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
      // Copied before the new areas are registered, then written into the caller's record. A
      // second call with the same record therefore puts the old areas back.
      const UpperAreas previous = upperAreas();
      registerUpperAreas(areas);
      areas = previous;
      return 0;
    }
    case BRDTestSwapDocumentCheckers: {
      if (!context) return -1;
      auto &given = *static_cast<DocumentCheckers *>(context);
      const DocumentCheckers previous = documentCheckers();
      // Starts from the current set, so a null entry in the given record means "keep this
      // checker". For example, a record with only links set replaces links and leaves the other
      // four.
      DocumentCheckers merged = previous;
      if (given.markup) merged.markup = given.markup;
      if (given.styleSheets) merged.styleSheets = given.styleSheets;
      if (given.external) merged.external = given.external;
      if (given.httpHeaders) merged.httpHeaders = given.httpHeaders;
      if (given.links) merged.links = given.links;
      registerDocumentCheckers(merged);
      // The record receives the whole earlier set, also the entries that were null on the way in,
      // so passing it again undoes the swap.
      given = previous;
      return 0;
    }
    case BRDTestRegisteredAreas:
      if (!context) return -1;
      listRegisteredAreas(*static_cast<BRDTestAreaList *>(context));
      return 0;
    case BRDTestDialogServices:
      if (!context) return -1;
      *static_cast<DialogServices **>(context) = &dialogServices();
      return 0;
    case BRDTestHandleObject: {
      if (!context) return -1;
      HandleTable *table = engineHandleTable();
      // 0 stands both for a missing handle table and for a handle without an object; -1 is kept
      // for a missing context.
      return table ? reinterpret_cast<intptr_t>(table->lookup(*static_cast<const int64_t *>(context))) : 0;
    }
    case BRDTestHostServices:
      if (!context) return -1;
      *static_cast<HostServices **>(context) = &hostServices();
      return 0;
    case BRDTestSetDebugLog:
      // The engine's globals are used right after this test, so a failed initialisation has to end
      // the operation here.
      if (!context || !engineLazyInit()) return -1;
      engineGlobals()->debugLogFlags = *static_cast<const int32_t *>(context);
      return 0;
    case BRDTestOpenHelpPage:
      if (const auto *page = static_cast<const BRDHelpPage *>(context))
        return ui::openMessageHelpPage(page->number, page->topic) ? 1 : 0;
      return ui::openAskQuestionPage();
    case BRDTestSchemeTable: {
      if (!context || !engineLazyInit()) return -1;
      auto &state = *static_cast<BRDSchemeTableState *>(context);
      const ui::ParserSchemeTable &table = engineGlobals()->getParserSchemeTable();
      state.entries = static_cast<int32_t>(table.size());
      const ui::ParserSchemeEntry *textFile = table.find(2, ui::ParserSchemeEntry::textFileParserId, nullptr);
      // This text and htmlSchemeFile below are borrowed from the table's entries and must not be
      // freed by the caller.
      state.textFileKey = textFile ? textFile->key.c_str() : nullptr;
      const ui::ParserSchemeEntry *html = table.find(1, 0, u"HTML");
      state.htmlSchemeFile = html ? html->schemeFilePath.c_str() : nullptr;
      const ui::SchemeDocument &document = engineGlobals()->getSchemeDocument();
      state.syntaxSchemes = static_cast<int32_t>(document.syntaxSchemeCount());
      state.colorSchemes = static_cast<int32_t>(document.colorSchemeCount());
      return 0;
    }
    case BRDTestSetSleeper:
      timing::setSleeper(reinterpret_cast<timing::Sleeper>(function));
      return 0;
    case BRDTestSetLinkFaultProbe:
      linkCheckFaultProbe.store(reinterpret_cast<LinkCheckFaultProbe>(function));
      return 0;
    case BRDTestSetHttpCaFile:
      http::setCaFile(context ? static_cast<const char *>(context) : "");
      return 0;
    case BRDTestSetDnsServer: {
      // A null context passes on these untouched defaults, which drops a server set by an earlier
      // call.
      resolver::Settings settings;
      if (const auto *server = static_cast<const BRDDnsServer *>(context)) {
        settings.server = server->address ? server->address : "";
        // The port is narrowed to 16 bits and the time-out is turned into an unsigned number, so
        // callers must give a port of 0 to 65535 and a time-out that is not negative.
        settings.port = static_cast<uint16_t>(server->port);
        settings.timeoutMs = static_cast<uint32_t>(server->timeoutMs);
      }
      resolver::setSettings(settings);
      return 0;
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
        // A string view need not end in a zero, but the recorder takes a zero-terminated text,
        // hence the copy. It lives only for the duration of the call.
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
