/*
 * Checks the option and view-setting objects one by one, mostly without a full start of the
 * editor. Constructing EditorOptions on a registry accessor already reads and writes the file
 * filter list, so its tests make a fresh store first, then the accessor, then the options. Sound,
 * time and engine are replaced by doubles; the sound and clock hooks are put back at the end of
 * their test. The validation mode test goes through EditorGlobals, which holds both the options
 * and the configuration handle.
 */
#include "editor/app/state/editor_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/registry_access.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor_app_doubles.h"
#include "platform/clock.h"
#include "platform/sound_player.h"
#include "ui/file_dialog_setup.h"

using editortest::FakeEngine;
using editortest::FreshSettingsStore;

namespace {

// Position 0 of the result is filter index 1: filterIndex counts from one, so callers subtract 1
// before they look up a text.
std::vector<std::u16string> filterTexts(const EditorOptions &options) {
  std::vector<std::u16string> texts;
  options.fileFilters.toStringArray(texts);
  return texts;
}

TEST(EditorOptionsTest, WithoutStoredFiltersTheBuiltInOnesAreStoredAndIndexed) {
  FreshSettingsStore store;
  RegistryAccess registry(true);
  EditorOptions options(registry);
  const std::vector<std::u16string> texts = filterTexts(options);
  ASSERT_EQ(texts.size(), 15u);
  EXPECT_EQ(texts.front(), u"All Files (*.*)");
  EXPECT_EQ(texts.back(), u"XML Files (*.xml,*.xsd)");
  EXPECT_EQ(options.filterIndex(EditorOptions::webFilter), 14);
  EXPECT_EQ(options.filterIndex(EditorOptions::xmlFilter), 15);
  EXPECT_EQ(options.filterIndex(EditorOptions::cssFilter), 3);
  EXPECT_EQ(options.filterIndex(EditorOptions::htmlFilter), 6);
  EXPECT_EQ(texts[static_cast<size_t>(options.filterIndex(EditorOptions::jsonFilter) - 1)],
            u"JSON Files (*.json;*.jsonl;*.ndjson)");
  // The list was written back: the next start reads the same list.
  EditorOptions next(registry);
  EXPECT_EQ(filterTexts(next), texts);
  // A file dialog offers them in that order.
  ui::FileDialogSetup dialog;
  options.fillFileDialogFilters(&dialog);
  ASSERT_EQ(dialog.types.size(), 15u);
  // The dialog's types count from zero, so the CSS filter with index 3 sits at position 2.
  EXPECT_EQ(dialog.types[2].mask, u"*.css");
}

TEST(EditorOptionsTest, AFilterTheUserShortenedKeepsItsPatternsAndTheBuiltInOneDoesNotComeBack) {
  FreshSettingsStore store;
  RegistryAccess registry(true);
  {
    // Both entries must be stored before the options are constructed, because the constructor
    // reads the list.
    StringArrayStore stored;
    stored.add(u"HTML Files (*.html)", StringArrayStore::atEnd);
    stored.add(u"Markdown Files (*.md)", StringArrayStore::atEnd);
    ASSERT_TRUE(stored.writeRegistry(&registry, RegistryRoot::currentUser, editorkeys::fileFilters,
                                     StringArrayStore::allEntries, 0));
  }
  EditorOptions options(registry);
  const std::vector<std::u16string> texts = filterTexts(options);
  // 15 built-in filters plus 2 stored ones, less the HTML filter they share, makes 16.
  ASSERT_EQ(texts.size(), 16u);
  int htmlEntries = 0;
  for (const std::u16string &text : texts)
    if (text.rfind(u"HTML Files", 0) == 0) ++htmlEntries;
  EXPECT_EQ(htmlEntries, 1);
  EXPECT_EQ(texts[static_cast<size_t>(options.filterIndex(EditorOptions::htmlFilter) - 1)], u"HTML Files (*.html)");
  EXPECT_EQ(texts.back(), u"Markdown Files (*.md)");
}

TEST(EditorOptionsTest, TheDocumentKindAndNameChooseThePreselectedFilter) {
  FreshSettingsStore store;
  RegistryAccess registry(true);
  EditorOptions options(registry);
  struct Row {
    int32_t kind;
    std::u16string name;
    EditorOptions::FilterKind filter;
  };
  // The extension is compared without regard to case. Where the name has no extension the kind
  // decides: kind 5 gives the PHP filter for form.PHP but the web filter for readme.
  const Row rows[] = {
      {43, u"events.ndjson", EditorOptions::jsonFilter},
      {38, u"", EditorOptions::jsonFilter},
      {1, u"index.php", EditorOptions::webFilter}, // kind 1 looks only at html and htm
      {1, u"Page.HTM", EditorOptions::htmlFilter},
      {8, u"notes.TXT", EditorOptions::textFilter},
      {11, u"site.css", EditorOptions::cssFilter},
      {13, u"app.js", EditorOptions::javaScriptFilter},
      {22, u"feed.xml", EditorOptions::xmlFilter},
      {40, u"", EditorOptions::csvFilter},
      {5, u"form.PHP", EditorOptions::phpFilter},
      {5, u"readme", EditorOptions::webFilter},
  };
  for (const Row &row : rows)
    EXPECT_EQ(options.defaultFilterIndex(row.kind, row.name), options.filterIndex(row.filter))
        << row.kind << " " << std::string(row.name.begin(), row.name.end());
}

// Milliseconds, moved by hand so that the test needs no waiting.
uint64_t fakeTick = 0;
uint64_t fakeTickSource() { return fakeTick; }

TEST(EditorOptionsTest, TwoKeySoundsWithin500MsPlayOnce) {
  FreshSettingsStore store;
  RegistryAccess registry(true);
  EditorOptions options(registry);
  // Static, so the lambda can use it without a capture; cleared first because it outlives a
  // repeated run of the test.
  static std::vector<std::u16string> played;
  played.clear();
  soundplayer::setPlayer([](std::u16string_view file, bool async) {
    EXPECT_TRUE(async);
    played.emplace_back(file);
    return true;
  });
  sysclock::setTickSource(fakeTickSource);
  options.insertTextSound.setString(u"/usr/share/sounds/key.oga");
  fakeTick = 10000;
  playKeySound(options);
  // 10499 is 499 ms after the first sound, so this call is dropped. 10500 is 500 ms after it and
  // plays, which shows that the dropped call did not restart the interval.
  fakeTick = 10499;
  playKeySound(options);
  EXPECT_EQ(played.size(), 1u);
  fakeTick = 10500;
  playKeySound(options);
  EXPECT_EQ(played.size(), 2u);
  // Switched off, or without a file, nothing plays.
  fakeTick = 20000;
  // 20000 is 9500 ms after the last sound, so the interval cannot be what keeps the next two calls
  // silent.
  options.flags5 &= ~editorflags::keyPressSound;
  playKeySound(options);
  options.flags5 |= editorflags::keyPressSound;
  options.insertTextSound.setString(nullptr);
  playKeySound(options);
  EXPECT_EQ(played.size(), 2u);
  sysclock::setTickSource(nullptr);
  soundplayer::setPlayer({});
}

TEST(EditorOptionsTest, ResultsRowHeightsAndFontNames) {
  FreshSettingsStore store;
  RegistryAccess registry(true);
  EditorOptions options(registry);
  EXPECT_EQ(options.getResultsRowHeight(96), 21);
  EXPECT_EQ(options.getResultsRowHeight(192), 19);
  EXPECT_EQ(options.getResultsFontName(0), u"Segoe UI");
  EXPECT_EQ(options.getResultsFontName(1), u"");
  // The default font's name is matched without regard to case and gives an empty name, just as no
  // stored name does.
  options.resultsWindowFontName.setString(u"segoe ui");
  EXPECT_EQ(options.getResultsFontName(1), u"");
  options.resultsWindowFontName.setString(u"DejaVu Sans");
  EXPECT_EQ(options.getResultsFontName(1), u"DejaVu Sans");
  // The height depends on the font as well as the flag: 21 with the default font, 20 with this
  // one, and 18 once the flag is cleared.
  EXPECT_EQ(options.getResultsRowHeight(96), 20);
  options.flags4 &= ~editorflags::largerResultsFont;
  EXPECT_EQ(options.getResultsRowHeight(96), 18);
  EXPECT_EQ(options.getResultsFontSize(), 9);
}

TEST(EditorOptionsTest, TheDefaultValidationModeIsTheEnginesNumberOfItsName) {
  FreshSettingsStore store;
  FakeEngine engine;
  auto globals = std::make_unique<EditorGlobals>();
  globals->vol.configHandle = 17;
  EditorOptions &options = *globals->options;
  // The two maps serve opposite directions: reading turns the stored name into a number through
  // keyedIntegers, setting turns a number into a name through indexedStrings.
  engine.keyedIntegers[u"Errors only"] = 2;
  engine.indexedStrings[3] = u"Errors and warnings";
  EXPECT_EQ(options.getDefaultValidationMode(editorEngine(), editorConfigHandle()), 2);
  EXPECT_EQ(engine.last("QNBGetInteger4EZW")->handle, 17);
  EXPECT_EQ(engine.last("QNBGetInteger4EZW")->id, 21011);
  // A name the configuration does not know gives the engine's answer.
  options.defaultValidationMode.setString(u"Spelling only");
  EXPECT_EQ(options.getDefaultValidationMode(editorEngine(), editorConfigHandle()), -5);
  options.setDefaultValidationMode(editorEngine(), editorConfigHandle(), 3);
  EXPECT_EQ(options.defaultValidationMode.view(), u"Errors and warnings");
  // After mode 0 the getter answers -1, which differs from the -5 for an unknown name.
  options.setDefaultValidationMode(editorEngine(), editorConfigHandle(), 0);
  EXPECT_EQ(options.getDefaultValidationMode(editorEngine(), editorConfigHandle()), -1);
  globals->vol.configHandle = -1;
  freeEditorGlobals(std::move(globals));
}

TEST(EditorViewSettingsTest, CopiesDropTheParsedTagsWhenTheTagTextChanged) {
  EditorViewSettings settings;
  // This first question makes the settings parse their tag text, so that the assignment below has
  // an outdated result to drop.
  EXPECT_TRUE(settings.isClipboardWatchTag(u"BODY"));
  EXPECT_FALSE(settings.isClipboardWatchTag(u"div"));
  EditorViewSettings other;
  other.clipboardWatchTags.setString(u"div, \"p\" ,span");
  other.position = 7;
  settings = other;
  // Assignment leaves the position out: the source holds 7.
  EXPECT_EQ(settings.position, -1);
  EXPECT_TRUE(settings.isClipboardWatchTag(u"div"));
  EXPECT_TRUE(settings.isClipboardWatchTag(u"p"));
  EXPECT_FALSE(settings.isClipboardWatchTag(u"body"));
}

TEST(EditorViewSettingsTest, FontsGoBothWays) {
  EditorViewSettings settings;
  EditorFont font;
  font.name.setString(u"DejaVu Sans Mono");
  font.style = EditorFont::bold;
  font.size = 14;
  // With 0 as second argument the size stays at 11; with 1 the font's 14 is taken.
  settings.takeFont(font, 0);
  EXPECT_EQ(settings.editorFontSize, 11);
  settings.takeFont(font, 1);
  EXPECT_EQ(settings.editorFontSize, 14);
  EditorFont applied;
  settings.applyFont(applied, 1);
  EXPECT_EQ(applied.name.view(), u"DejaVu Sans Mono");
  EXPECT_EQ(applied.style, EditorFont::bold);
  EXPECT_EQ(applied.size, 14);
  EXPECT_EQ(applied.color, 0x800000u);
}

} // namespace
