#include "editor/main/qt/form_editor_options.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QStyle>

#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_flags.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/state/editor_settings.h"
#include "editor/app/state/interface_rules.h"
#include "editor/app/common/main_window_services.h"
#include "editor/app/qt/edit_view_styling_qt.h"
#include "editor/app/qt/editor_options_form.h"
#include "editor/app/qt/editor_utilities_qt.h"
#include "editor/app/qt/parser_options_form.h"
#include "editor/main/main_window_ids.h"
#include "editor/main/qt/form_document_commands.h"
#include "editor/main/qt/form_documents.h"
#include "editor/main/qt/main_form.h"
#include "editor/main/qt/results_window.h"

namespace mainwin {

namespace {
constexpr uint32_t liveSpellingOption = editorflags::liveSpelling;
constexpr int32_t engineSpellingOptions = 31000;
// The results' views refreshed after OK.
constexpr uint32_t resultsRefreshFlags = 0x27;
} // namespace

void takeDocumentTabOptions(DocumentOpener &opener, const WindowOptions &options, const EditorOptions *stored) {
  opener.multiLineTabs = (options.flags5 & f5MultiLineTabs) != 0;
  if (stored != nullptr) {
    opener.singleRowLimit = stored->maxDocsWithMultilineTabs;
    opener.fallbackCodePage = stored->fallbackCodePage;
  }
}

FormEditorOptions::FormEditorOptions(TBRDQEForm &form) : form_(form) {
  if (const EditorGlobals *globals = form.appState(); globals && globals->options)
    liveSpelling_ = (globals->options->flags3 & liveSpellingOption) != 0;
}

FormEditorOptions::~FormEditorOptions() = default;

TEditorOptionsForm &FormEditorOptions::dialog() {
  if (!dialog_)
    dialog_ = std::make_unique<TEditorOptionsForm>(&form_, *form_.appState(), *this, &form_.documents().fileTypes());
  return *dialog_;
}

void FormEditorOptions::openEngineOptions(int32_t pageFlags) { openZazuverivOptions(form_.windowToken(), pageFlags); }

void FormEditorOptions::openSpellingOptions() {
  const EngineApi &api = form_.engine();
  if (api.QNBSpellCheckW) api.QNBSpellCheckW(engineSpellingOptions);
  else showNotBuiltBox(u"the spelling options (the engine library is not loaded)");
}

// The topic goes the editor's help road (the page, the local help page in its place, or a box that says why).
bool FormEditorOptions::displayHelp(int32_t, const std::u16string &topic) {
  openEditorHelpTopic(topic);
  return true;
}

void FormEditorOptions::setEngineColourScheme(uint32_t scheme) {
  const EngineApi &api = form_.engine();
  if (api.QNBSetInteger3) api.QNBSetInteger3(editor::colourScheme, scheme);
}

void FormEditorOptions::showTip(const std::u16string &text, uint32_t *flagWord, uint32_t bit) {
  form_.showTip(text, flagWord, bit);
}

bool FormEditorOptions::editParserEntry(const ui::ParserSchemeEntry &entry) {
  // The entry is one of the window's own table; on OK its changes are stored with the table's overrides.
  ui::ParserSchemeTable &table = form_.documents().fileTypes();
  const EditorGlobals *globals = form_.appState();
  RegistryAccess *registry = globals != nullptr ? globals->config.registry.get() : nullptr;
  for (size_t i = 0; i < table.size(); ++i)
    if (&table.at(i) == &entry) return runParserOptions(dialog_.get(), table, i, registry);
  return false;
}

const void *FormEditorOptions::owner() const { return &form_; }

} // namespace mainwin

void TBRDQEForm::showEditorOptions(uint32_t flags) {
  EditorGlobals *globals = appState_;
  if (!model_->ready || globals == nullptr || !globals->options || !globals->viewSettings) return;
  if (!editorOptions_) editorOptions_ = std::make_unique<mainwin::FormEditorOptions>(*this);
  TEditorOptionsForm &dialog = editorOptions_->dialog();
  // The window's option words (View > Line Numbers and the others) are the records' before the dialog copies them.
  mainwin::keepWindowOptions(model_->options(), *globals);
  if (dialog.showOptions(flags) != QDialog::Accepted) return;
  // The window takes the words back, with what the dialog changed.
  model_->options() = mainwin::windowOptionsOf(*globals);
  docCommands_->takeOptions(model_->options(), globals->viewSettings.get());
  saveEditorSettings(*globals);
  // A new style is stored now and applied at once.
  if (dialog.model().styleChanged()) {
    globals->appStyle = dialog.model().chosenStyle();
    globals->nextAppStyle = -1;
    if (globals->appStyle == 0) QApplication::setPalette(QApplication::style()->standardPalette());
    applyVisualStyle();
    applyStyle(globals->appStyle);
    docs_->rehighlightShown();
  }
  // Fonts, colours and tab widths of the edit views; the tabs' rows; the layout.
  for (QPlainTextEdit *view : {edit1_, edit2_}) configureEditView(view, editview::documentView);
  results_->applyResultsFont();
  mainwin::DocumentOpener &opener = docs_->opener();
  mainwin::takeDocumentTabOptions(opener, model_->options(), globals->options.get());
  action(mainwin::cmd::viewMultiLineTabs)->setChecked(opener.multiLineTabs);
  opener.checkManyOpenDocuments();
  model_->updateLayout(mainwin::layoutDockPanels);
  // The message lines by the options as they are now.
  results_->validation().messageLinesShown = mainwin::messageLinesActive(model_->options(), model_->shuttingDown);
  results_->updateAllDocumentViews(2);
  // The results of the current document by the options that choose what its lists show.
  results_->refreshResults(nullptr, mainwin::resultsRefreshFlags, 0);
  focusEditorControl(currentEditView_);
}
