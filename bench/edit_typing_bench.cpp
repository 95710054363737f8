// Typing in the editor near the end of a tag-dense document of 100 KB and 5 MB: "</" (the end tag completed), ">"
// after a start tag (its end tag typed), and Ctrl+M (Find Matching Tag) in the last end tag, each undone again.
// "far" types "</" where every element before the caret is closed, so the search runs to its bound. The time per
// keystroke must not grow with the document: the scans stop a bounded distance from the caret. The text is the
// editor's edit document (a QTextDocument, offscreen).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextDocument>

#include <string>

#include "editor/main/editing_model.h"
#include "ui/editor_control_ops.h"
#include "ui/qt/text_controls.h"

namespace {

class QuietHost : public mainwin::EditingHost {
 public:
  ui::EditorControl *view = nullptr;
  ui::EditorControl *activeEditView() override { return view; }
  ui::EditorControl *currentEditView() override { return view; }
  void setStatusBarText(std::u16string_view, uint32_t) override {}
  void messageBox(std::u16string_view, std::u16string_view, uint32_t, std::u16string_view) override {}
  void showTip(std::u16string_view, uint32_t *, uint32_t) override {}
  bool runRepeatedCommand(const std::string &) override { return true; }
  bool runRepeatedInserterItem(const std::string &) override { return false; }
  int64_t endTagAnswer(std::u16string_view name) override { return name == u"br" ? 0 : 1; }
  bool chooseColour(uint32_t &) override { return false; }
  mainwin::GoToLineAnswer askGoToLine(int64_t) override { return {}; }
  bool currentDocumentHasLongLines() override { return false; }
};

struct Typing {
  QTextDocument text;
  ui::TextDocumentControl view{&text};
  QuietHost host;
  mainwin::WindowOptions options;
  mainwin::EditingModel model{host, options};

  Typing(int64_t bytes, bool openAtEnd) {
    std::u16string body = u"<html><body>\n";
    while (static_cast<int64_t>(body.size()) < bytes)
      body += u"<div class=\"c\"><p>some <b>text</b> and <a href=\"x.html\">a link</a><br></p></div>\n";
    body += openAtEnd ? u"<ul><li><em>x" : u"<p>x</p>";
    view.setText(body);
    host.view = &view;
    options.flags3 = mainwin::f3AutotypeEndTags;
    options.flags4 = mainwin::f4AutocompleteEndTags;
  }
  void caretAtEnd() { ui::gotoEditOffset(&view, view.characterCount(), ui::gotoClearSelection); }
  void type(std::u16string_view keys) {
    for (char16_t key : keys) {
      view.insertAtCursor(std::u16string(1, key));
      model.afterCommand(&view, mainwin::ViewCommand::character, key);
    }
  }
  void undoAll() {
    while (view.canUndo()) view.undo();
  }
};

void BM_TypeEndTagStart(benchmark::State &state) {
  Typing typing(state.range(0), state.range(1) != 0);
  for (auto _ : state) {
    typing.caretAtEnd();
    typing.type(u"</");
    typing.undoAll();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_TypeEndTagStart)
    ->ArgNames({"bytes", "near"})
    ->Args({100000, 1})
    ->Args({5000000, 1})
    ->Args({100000, 0})
    ->Args({5000000, 0})
    ->Unit(benchmark::kMicrosecond);

void BM_TypeStartTagEnd(benchmark::State &state) {
  Typing typing(state.range(0), true);
  for (auto _ : state) {
    typing.caretAtEnd();
    typing.type(u"<p class=\"a\">");
    typing.undoAll();
  }
  state.SetItemsProcessed(state.iterations() * 13);
}
BENCHMARK(BM_TypeStartTagEnd)->Arg(100000)->Arg(5000000)->Unit(benchmark::kMicrosecond);

void BM_FindMatchingTag(benchmark::State &state) {
  Typing typing(state.range(0), false);
  const int64_t inLastEndTag = typing.view.characterCount() - 2;
  for (auto _ : state) {
    ui::gotoEditOffset(&typing.view, inLastEndTag, ui::gotoClearSelection);
    typing.model.findMatchingTag();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindMatchingTag)->Arg(100000)->Arg(5000000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
