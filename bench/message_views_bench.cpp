// Filling and sorting a document's message lists at two sizes (1,000 and 10,000 messages): the Main list filled, then
// sorted by Type and by Message; placing the messages' bookmarks (a fifth of them beyond the text's end); and the
// Line list's lookup of one line's messages after the lines moved. The cost per message must not grow with the count:
// no step scans every message for each message or line. The text is the editor's own edit document (a QTextDocument,
// offscreen).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextDocument>

#include <memory>
#include <string>

#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/common/message_views.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"
#include "ui/qt/text_controls.h"

namespace {

// A validated document of count messages on 4 / 5 of count lines of text; the rest lie beyond the text's end.
std::unique_ptr<fileinfoclass> validatedDocument(int64_t count) {
  static QTextDocument editText;
  editText.clear();
  auto document = std::make_unique<fileinfoclass>(nullptr, std::make_unique<ui::TextDocumentControl>(&editText));
  std::u16string text;
  const int64_t lines = count * 4 / 5;
  for (int64_t i = 0; i < lines; ++i) text += u"<p>some text of the page on its line</p>\n";
  document->editDocument->setText(text);
  static const char16_t *const types[] = {u"Error", u"Warning", u"Message", u"Comment"};
  for (int64_t i = 0; i < count; ++i) {
    auto message = std::make_unique<EditorMessage>();
    message->number = static_cast<int32_t>(i + 1);
    message->type = static_cast<int32_t>(i % 4) + 1;
    message->image = static_cast<int32_t>(i % 4);
    message->typeName = types[i % 4];
    message->line = (i * 7919) % (count + count / 4) + 1;
    message->character = static_cast<int32_t>(i % 30) + 1;
    message->updateLineText();
    message->text = u16::fromUtf8("Message number " + std::to_string((i * 104729) % count) + " about an element");
    message->inMainList = 1;
    message->owner = document.get();
    document->results.messages.items.push_back(std::move(message));
  }
  document->results.messages.summary[summaryentry::messages] = static_cast<int32_t>(count);
  document->results.messages.loaded = 1;
  document->results.handle = 1; // no engine: the messages are already imported
  return document;
}

void release(std::unique_ptr<fileinfoclass> &document) {
  document->results.handle = -1;
  document.reset();
}

void BM_FillAndSortMainList(benchmark::State &state) {
  auto document = validatedDocument(state.range(0));
  MessageListView view;
  for (auto _ : state) {
    document->documentOptions.viewSetting1 = listcolumn::type;
    document->documentOptions.viewSetting2 = sortflag::ascending | sortflag::byUser;
    document->fillMessageList(&view, fillflag::force);
    document->sortMessageList(&view, listcolumn::message, 1);
    benchmark::DoNotOptimize(view.rows.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  release(document);
}
BENCHMARK(BM_FillAndSortMainList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PlaceBookmarksAndFindLines(benchmark::State &state) {
  auto document = validatedDocument(state.range(0));
  for (auto _ : state) {
    document->placeMessageBookmarks(0);
    document->editDocument->select(0, 0);
    document->editDocument->insertAtCursor(u"\n");
    document->results.messageBookmarks.contentsChange(0, 0, 1);
    document->updateMessageLinesFromBookmarks();
    int64_t found = 0;
    for (int64_t line = 1; line <= state.range(0); line += 10) found += static_cast<int64_t>(document->messagesOfLine(line).size());
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  release(document);
}
BENCHMARK(BM_PlaceBookmarksAndFindLines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
