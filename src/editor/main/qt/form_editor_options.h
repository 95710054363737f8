#pragma once
// The main window's side of the Editor Options dialog: the one dialog it keeps, the services the dialog asks of the
// window and the engine (live spelling, the engine's options and spelling windows, help, the colour scheme, tips),
// and what OK applies to the window (TBRDQEForm::showEditorOptions, form_editor_options.cpp).
#include <cstdint>
#include <memory>

#include "editor/app/windows/editor_options_model.h"

class TBRDQEForm;
class TEditorOptionsForm;

namespace mainwin {

class DocumentOpener;
struct WindowOptions;

// The tab rows' options: multi-line tabs by the window's Flags5, up to the stored document limit (-1: no limit);
// the stored fallback code page of files their own encoding cannot decode.
void takeDocumentTabOptions(DocumentOpener &opener, const WindowOptions &options, const EditorOptions *stored);

class FormEditorOptions : public edopt::EditorOptionsHost {
 public:
  explicit FormEditorOptions(TBRDQEForm &form);
  ~FormEditorOptions() override;

  // The dialog, made on first use.
  TEditorOptionsForm &dialog();
  bool hasDialog() const { return dialog_ != nullptr; }

  bool liveSpelling() const override { return liveSpelling_; }
  void setLiveSpelling(bool on) override { liveSpelling_ = on; }
  void openEngineOptions(int32_t pageFlags) override;
  void openSpellingOptions() override;
  bool displayHelp(int32_t contextId, const std::u16string &topic) override;
  void setEngineColourScheme(uint32_t scheme) override;
  void showTip(const std::u16string &text, uint32_t *flagWord, uint32_t bit) override;
  bool editParserEntry(const ui::ParserSchemeEntry &entry) override;
  const void *owner() const override;

 private:
  TBRDQEForm &form_;
  std::unique_ptr<TEditorOptionsForm> dialog_;
  // The window's live spelling (the spell checker's option bit 0x1), from the stored option at start.
  bool liveSpelling_ = true;
};

} // namespace mainwin
