/*
 * Tests the model behind the options dialog without a window. The fixture makes the editor's state
 * from a fresh settings store, loads the model from it and hands the model a host double that logs
 * its requests. A test finds a control by name, changes it, calls apply or cancel, and then looks
 * at the globals, the store or the host. restart() saves, frees and loads again, so what is
 * compared after it has been through the store. A test that changes the globals behind the model
 * calls load() again.
 */
#include "editor/app/windows/editor_options_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/registry_access.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_setting_fields.h"
#include "editor/app/state/editor_settings.h"
#include "editor_app_doubles.h"
#include "editor_test_support.h"
#include "platform/dialog.h"
#include "platform/registry_store.h"
#include "platform/text.h"
#include "ui/parser_scheme_table.h"

using editortest::BoxRecorder;
using editortest::FreshSettingsStore;
using namespace edopt;

namespace {

// Stands in for the machine's fonts while it lives, so the tests do not depend on what is
// installed. It knows two families: the default, and DejaVu Serif for a choice that differs from
// it.
class FontsDouble : public EditorFontService {
 public:
  FontsDouble() { setEditorFontService(this); }
  ~FontsDouble() override { setEditorFontService(nullptr); }
  std::u16string defaultMonospaceFamily() const override { return u"DejaVu Sans Mono"; }
  bool hasFamily(std::u16string_view name) const override {
    return name == u"DejaVu Sans Mono" || name == u"DejaVu Serif";
  }
};

// The main window and the engine as the dialog sees them, recording what it asks.
class HostDouble : public EditorOptionsHost {
 public:
  bool liveSpelling() const override { return live; }
  void setLiveSpelling(bool on) override { live = on; }
  void openEngineOptions(int32_t pageFlags) override {
    enginePages.push_back(pageFlags);
    if (engineTurnsLiveSpellingOff) live = false;
  }
  void openSpellingOptions() override { ++spellingDialogs; }
  bool displayHelp(int32_t contextId, const std::u16string &topic) override {
    help.push_back({contextId, topic});
    return true;
  }
  void setEngineColourScheme(uint32_t scheme) override { engineScheme = static_cast<int32_t>(scheme); }
  void showTip(const std::u16string &text, uint32_t *, uint32_t bit) override {
    tips.push_back(text);
    tipBits.push_back(bit);
  }
  // The dialog's OK: the entry as the user changed it (null: Cancel).
  bool editParserEntry(const ui::ParserSchemeEntry &entry) override {
    // Logged before the answer is chosen, so a cancelled edit appears in the list too.
    edited.emplace_back(entry.key.view());
    if (!change) return false;
    // The cast lets the double change the caller's entry in place, which is how the model sees an
    // accepted edit. This is defined behaviour just while the entry itself was not made const.
    change(const_cast<ui::ParserSchemeEntry &>(entry));
    return true;
  }

  bool live = true;
  bool engineTurnsLiveSpellingOff = false;
  std::vector<int32_t> enginePages;
  int32_t spellingDialogs = 0;
  std::vector<std::pair<int32_t, std::u16string>> help;
  int32_t engineScheme = -1;
  std::vector<std::u16string> tips;
  std::vector<uint32_t> tipBits;
  std::vector<std::u16string> edited;
  std::function<void(ui::ParserSchemeEntry &)> change;
};

// Reads through a Store of its own, so the answer comes from what was saved and not from the
// model. The key is passed on without its first character. A failed read is reported with EXPECT,
// since ASSERT cannot be used in a function that returns a value.
uint32_t storedUnsigned(const char16_t *key, const char16_t *name) {
  registry::Store store;
  registry::Value value;
  EXPECT_EQ(store.readValue(registry::Root::currentUser, std::u16string(key + 1), name, value), registry::Status::ok);
  return static_cast<uint32_t>(value.number);
}

// The members are declared in the order they depend on each other. store_ comes first, so the
// settings folder is switched before anything is read and switched back after the rest is gone;
// the model, which is given the host and the file type table, comes last and is destroyed first.
class EditorOptionsModelTest : public testing::Test {
 protected:
  // A start of the editor: the application state made, its settings read.
  void start() {
    globals_ = std::make_unique<EditorGlobals>();
    ASSERT_TRUE(loadEditorSettings(*editorGlobals()));
    fileTypes_ = std::make_unique<ui::ParserSchemeTable>(u"");
    // The table reads the registry kept in the globals, so it is filled after the settings are
    // loaded and before the model that shares it is made.
    fileTypes_->fill(*globals_->config.registry);
    // The table is passed as a bare pointer and stays owned by the fixture. The last argument says
    // that there is no browser.
    model_ = std::make_unique<EditorOptionsModel>(*globals_, host_, fileTypes_.get(), false);
    model_->load();
  }
  // The end of the run: the settings written, the state freed.
  void restart() {
    // Saving comes first, while the state still exists. The model and the table are dropped before
    // the globals, since both were made from them.
    ASSERT_TRUE(saveEditorSettings(*editorGlobals()));
    model_.reset();
    fileTypes_.reset();
    freeEditorGlobals(std::move(globals_));
    start();
  }
  void TearDown() override {
    model_.reset();
    if (globals_) freeEditorGlobals(std::move(globals_));
  }
  int32_t control(const char *name) {
    const int32_t index = controlIndex(name);
    EXPECT_GE(index, 0) << name;
    return index;
  }

  FreshSettingsStore store_;
  FontsDouble fonts_;
  HostDouble host_;
  std::unique_ptr<EditorGlobals> globals_;
  std::unique_ptr<ui::ParserSchemeTable> fileTypes_;
  std::unique_ptr<EditorOptionsModel> model_;
};

// Works on the static tables alone, so start() is not called. A control without a value must
// belong to no record; one with a value must have a row, and for a check box that row may not be a
// text.
TEST_F(EditorOptionsModelTest, EveryControlThatStoresAValueNamesARowOfTheSettingsTables) {
  for (const ControlSpec &spec : controls()) {
    SCOPED_TRACE(spec.name);
    if (spec.value == nullptr) {
      EXPECT_EQ(spec.record, Record::none);
      continue;
    }
    const SettingDescriptor *row = settingRow(spec);
    ASSERT_NE(row, nullptr);
    if (spec.kind == Kind::check) {
      EXPECT_NE(row->type, SettingType::text);
    }
  }
  // Sixteen pages and two group nodes; every page has its sheet and its help topic.
  EXPECT_EQ(pages().size(), 18u);
  // Two pages with the same caption would fail here, because one caption leads back to one id.
  for (const PageSpec &page : pages()) EXPECT_EQ(pageByCaption(page.caption), page.id);
}

// The captions serve as the expected values: the words (default: checked) mean ticked. The boxes
// in listed override this, and a caption that names no default fails unless its box is listed.
TEST_F(EditorOptionsModelTest, WithNoStoredValuesEveryBoxShowsTheDefaultItsCaptionNames) {
  start();
  // The boxes whose captions name no default, and the one shown unticked whatever its bit.
  struct Listed {
    const char *name;
    bool shown;
  };
  const Listed listed[] = {{"ClipboardLimitToBrdclip", false}, {"AutoUpdateCheckBox", false}};
  for (size_t i = 0; i < controls().size(); ++i) {
    const ControlSpec &spec = controls()[i];
    if (spec.kind != Kind::check) continue;
    SCOPED_TRACE(spec.name);
    const std::u16string caption = spec.caption;
    const bool on = caption.find(u"(default: checked)") != std::u16string::npos;
    const bool off = caption.find(u"(default: unchecked)") != std::u16string::npos;
    bool expected = on;
    bool isListed = false;
    for (const Listed &entry : listed) {
      if (spec.name != std::string_view(entry.name)) continue;
      expected = entry.shown;
      isListed = true;
    }
    EXPECT_TRUE(on || off || isListed) << "a caption without its default";
    EXPECT_EQ(model_->checked(static_cast<int32_t>(i)), expected);
  }
  // The automatic update's bit stays set although the box is unticked.
  EXPECT_NE(globals_->options->flags5 & 0x400000u, 0u);
  // The numbers and texts show their defaults too.
  EXPECT_EQ(model_->text(control("MaxDocsBeforeSingleLineTabsEdit")), u"100");
  EXPECT_EQ(model_->text(control("RightMarginEdit")), u"80");
  EXPECT_EQ(model_->text(control("TabWidthEdit")), u"4");
  EXPECT_EQ(model_->text(control("IndentWidthEdit")), u"1");
  EXPECT_EQ(model_->text(control("MaxLineLengthEdit")), u"2000");
  EXPECT_EQ(model_->text(control("FocusTimeEdit")), u"500");
  EXPECT_EQ(model_->text(control("ClipboardWatchTags")), u"body,head,html");
  EXPECT_EQ(model_->text(control("DefaultExtEdit")), u"html");
  EXPECT_EQ(model_->text(control("ResultsFontComboBox")), u"Segoe UI");
  EXPECT_EQ(model_->choice(control("DocumentChangesRadioGroup")), 0);
  EXPECT_EQ(model_->choice(control("NoExtensionFileTypeComboBox")), 0);
  EXPECT_EQ(model_->choice(control("StyleThemeComboBox")), 0);
  EXPECT_EQ(model_->colour(control("ChangeColorBtn")), 0x800000u);
  EXPECT_EQ(model_->font().size, 11);
}

TEST_F(EditorOptionsModelTest, EveryValueComesBackAfterOkAndAFreshStart) {
  start();
  // Every control given a value other than its default.
  std::vector<std::pair<int32_t, bool>> boxes;
  for (size_t i = 0; i < controls().size(); ++i) {
    const ControlSpec &spec = controls()[i];
    const int32_t index = static_cast<int32_t>(i);
    if (spec.value == nullptr) continue;
    switch (spec.kind) {
    case Kind::check:
      model_->setChecked(index, !model_->checked(index));
      break;
    case Kind::number: model_->setText(index, u16::fromUtf8(std::to_string(spec.limit + 300))); break;
    // The control's own name is in the text, so values that land in each other's place show up.
    case Kind::text: model_->setText(index, u"x" + u16::fromUtf8(spec.name)); break;
    case Kind::fontChoice: model_->setText(index, u"DejaVu Serif"); break;
    case Kind::fileTypeChoice:
      ASSERT_GT(model_->noExtensionChoices().size(), 2u);
      model_->setChoice(index, 2);
      break;
    case Kind::radio:
    // The 3 given to the choices is what the checks on engineScheme, appStyle and
    // editorColorScheme expect at the end.
    case Kind::choice: model_->setChoice(index, spec.kind == Kind::radio ? 2 : 3); break;
    case Kind::colour: model_->setColour(index, 0x123456 + static_cast<uint32_t>(i)); break;
    default: break;
    }
  }
  // Read after the loop, because ChangeColorBtn also sets the font's colour; a copy taken earlier
  // would bring the old colour back through setFont.
  EditorFont font = model_->font();
  font.name.setString(u"DejaVu Serif");
  font.size = 15;
  font.style = EditorFont::bold;
  model_->setFont(font);
  // What the controls show, to compare after the restart.
  auto snapshot = [this] {
    std::vector<std::u16string> shown;
    for (size_t i = 0; i < controls().size(); ++i) {
      const int32_t index = static_cast<int32_t>(i);
      const ControlSpec &spec = controls()[i];
      if (spec.kind == Kind::fileTypeChoice) model_->noExtensionChoices();
      std::u16string text = model_->text(index);
      if (spec.kind == Kind::check) text = model_->checked(index) ? u"on" : u"off";
      if (spec.kind == Kind::radio || spec.kind == Kind::choice || spec.kind == Kind::fileTypeChoice)
        text = u16::fromUtf8(std::to_string(model_->choice(index)));
      if (spec.kind == Kind::colour) text = u16::fromUtf8(std::to_string(model_->colour(index)));
      shown.push_back(text);
    }
    // Two entries for the font follow those of the controls; the last one is the style, which
    // before.back() compares below.
    shown.push_back(model_->fontLabel());
    shown.push_back(u16::fromUtf8(std::to_string(model_->font().style)));
    return shown;
  };
  // Applied before the first snapshot, so both snapshots show values as apply() leaves them and
  // not as they were typed.
  model_->apply();
  const std::vector<std::u16string> before = snapshot();
  EXPECT_EQ(host_.engineScheme, 3);
  restart();
  const std::vector<std::u16string> after = snapshot();
  ASSERT_EQ(before.size(), after.size());
  for (size_t i = 0; i < controls().size(); ++i) {
    // The automatic update is offered unticked at every show.
    if (controls()[i].name == std::string_view("AutoUpdateCheckBox")) continue;
    EXPECT_EQ(before[i], after[i]) << controls()[i].name;
  }
  EXPECT_EQ(before.back(), after.back());
  EXPECT_EQ(model_->fontLabel(), u"Font: DejaVu Serif, 15pt");
  EXPECT_EQ(globals_->appStyle, 3);
  EXPECT_EQ(globals_->editorColorScheme, 3u);
}

TEST_F(EditorOptionsModelTest, UseTabCharacterSetsItsOneBitOfTheInterfaceWord) {
  start();
  const uint32_t before = globals_->options->flags40;
  EXPECT_EQ(before, 0x0DC2058Fu);
  // Bit 0x20000000 is clear in 0x0DC2058F, so the saved word becomes 0x2DC2058F.
  model_->setChecked(control("UseTabCharacterCheckBox"), true);
  model_->apply();
  ASSERT_TRUE(saveEditorSettings(*editorGlobals()));
  EXPECT_EQ(storedUnsigned(editorkeys::interface, u"Flags40"), before | 0x20000000u);
  // Another value of the same name lives under the options key and has to keep its own word.
  EXPECT_EQ(storedUnsigned(editorkeys::options, u"Flags40"), 0x3FF003FDu);
}

// Small numbers follow two rules. The document limit and the line length are raised to their
// minimum, so 3 becomes 5 and 100 becomes 256. The margin and the tab width fall back to the
// default instead, so a margin of 1 becomes 80 while 2 is kept. Text that is no whole number also
// gives the default: many becomes 100 and 1.5 becomes 500. A limit of -1 is stored as 0xFFFFFFFF,
// which means no limit.
TEST_F(EditorOptionsModelTest, NumbersAreTakenByTheirRules) {
  struct Case {
    const char *control;
    const char16_t *typed;
    int64_t stored;
  };
  const Case cases[] = {
      {"MaxDocsBeforeSingleLineTabsEdit", u"3", 5},
      {"MaxDocsBeforeSingleLineTabsEdit", u"0", 5},
      {"MaxDocsBeforeSingleLineTabsEdit", u"100", 100},
      {"MaxDocsBeforeSingleLineTabsEdit", u"-1", 0xFFFFFFFF},
      {"MaxDocsBeforeSingleLineTabsEdit", u"many", 100},
      {"MaxLineLengthEdit", u"100", 256},
      {"MaxLineLengthEdit", u"5000", 5000},
      {"RightMarginEdit", u"1", 80},
      {"RightMarginEdit", u"2", 2},
      {"TabWidthEdit", u"0", 4},
      {"TabWidthEdit", u"3", 3},
      {"FocusTimeEdit", u"1.5", 500},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + u16::toUtf8(c.typed));
    // A nested store for this round, so the case starts from the defaults and not from the last
    // one's saved values.
    FreshSettingsStore fresh;
    start();
    model_->setText(control(c.control), c.typed);
    model_->apply();
    int64_t stored = 0;
    const std::string_view name = c.control;
    if (name == "MaxDocsBeforeSingleLineTabsEdit") stored = globals_->options->maxDocsWithMultilineTabs;
    if (name == "MaxLineLengthEdit") stored = globals_->options->editorMaxLineLengthToParse;
    if (name == "RightMarginEdit") stored = globals_->viewSettings->rightMargin;
    if (name == "TabWidthEdit") stored = globals_->viewSettings->tabWidth;
    if (name == "FocusTimeEdit") stored = globals_->viewSettings->editorFocusTime;
    EXPECT_EQ(stored, c.stored);
    // Read back at the next start as stored.
    const std::u16string shown = model_->text(control(c.control));
    restart();
    EXPECT_EQ(model_->text(control(c.control)), shown);
    model_.reset();
    freeEditorGlobals(std::move(globals_));
  }
  // No limit: 200 documents keep their multi-line tabs; a limit of 100 does not.
  EXPECT_TRUE(keepsMultiLineTabs(0xFFFFFFFFu, 200));
  EXPECT_FALSE(keepsMultiLineTabs(100, 200));
  EXPECT_TRUE(keepsMultiLineTabs(100, 100));
}

TEST_F(EditorOptionsModelTest, CancelGivesLiveSpellingBackItsStateOfTheShow) {
  start();
  const int32_t box = control("LiveSpellingCheckBox");
  ASSERT_TRUE(model_->checked(box));
  // Reaches the host before OK, which is why cancel() has something to undo.
  model_->setChecked(box, false);
  EXPECT_FALSE(host_.live); // at once
  model_->cancel();
  EXPECT_TRUE(host_.live);
  // The engine's dialogs hand the state over both ways.
  model_->load();
  host_.engineTurnsLiveSpellingOff = true;
  // The model asks the host again when the engine's dialog closes: the box loses its tick and bit
  // 0x80 of flags3 is cleared without apply().
  model_->runAction(Action::engineOptions);
  EXPECT_EQ(host_.enginePages, std::vector<int32_t>{enginePagesGeneral});
  EXPECT_FALSE(model_->checked(box));
  EXPECT_EQ(globals_->options->flags3 & 0x80u, 0u);
  model_->runAction(Action::linkCheckingOptions);
  model_->runAction(Action::engineSpellingOptions);
  EXPECT_EQ(host_.enginePages, (std::vector<int32_t>{4, 32, 1024}));
}

TEST_F(EditorOptionsModelTest, AFontColourUnderTheDarkStyleIsStoredButNotPreviewed) {
  start();
  globals_->appStyle = 1;
  model_->load();
  // The result tells whether the preview changed: false under style 1, and true further down after
  // the return to style 0. The refusal concerns the preview alone, as the colour itself is kept.
  EXPECT_FALSE(model_->setColour(control("ChangeColorBtn"), 0x0000FF));
  EXPECT_EQ(model_->colour(control("ChangeColorBtn")), 0x0000FFu);
  EXPECT_EQ(model_->font().color, 0x0000FFu);
  // The note on the font colour, unless turned off.
  ASSERT_EQ(host_.tips.size(), 1u);
  EXPECT_EQ(host_.tipBits.front(), 0x80000u);
  model_->apply();
  EXPECT_EQ(globals_->viewSettings->editorFontColor, 0x0000FFu);
  globals_->appStyle = 0;
  model_->load();
  EXPECT_TRUE(model_->setColour(control("BackgroundColorBtn"), 0xEEEEEE));
}

TEST_F(EditorOptionsModelTest, TheCallersFlagsChooseThePageToOpen) {
  start();
  EXPECT_EQ(model_->takePageToOpen(), -1);
  model_->setPageToOpen(openFileTypes);
  EXPECT_EQ(pages()[static_cast<size_t>(model_->takePageToOpen())].caption, std::u16string(u"File Types"));
  // Taking the page also clears it, so a second call gives -1 until another is set.
  EXPECT_EQ(model_->takePageToOpen(), -1);
  model_->setPageToOpen(openResultsWindow);
  EXPECT_EQ(pages()[static_cast<size_t>(model_->takePageToOpen())].caption, std::u16string(u"Results Window"));
}

TEST_F(EditorOptionsModelTest, AColourChosenWhileItsHighlightingIsOffOffersToEnableIt) {
  struct Case {
    const char *button, *box;
    const char16_t *title, *text;
  };
  const Case cases[] = {
      {"HighlightColorBtn", "HighlightCurrentLineCheckBox", u"Brindle: Enable Current Line Highlighting?",
       u"For highlighting to work, the 'highlight current line' option must be enabled. This option is currently "
       u"disabled.\n\nDo you want to enable this option now?"},
      {"FocusColorBtn", "HighlightFocusLineCheckBox", u"Brindle: Enable Focus Line Highlighting?",
       u"For focus highlighting to work, the 'highlight focus line' option must be enabled. This option is currently "
       u"disabled.\n\nDo you want to enable this option now?"},
  };
  start();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.button);
    BoxRecorder boxes;
    // On: no question.
    model_->setColour(control(c.button), 0x00FF00);
    EXPECT_TRUE(boxes.shown.empty());
    model_->setChecked(control(c.box), false);
    // The answers are used in order. After No the box stays off, so the second choice of a colour
    // asks again; Yes then ticks the box. That makes two questions for three calls of setColour.
    boxes.answers = {dialog::IDNO, dialog::IDYES};
    model_->setColour(control(c.button), 0x00FF00);
    EXPECT_FALSE(model_->checked(control(c.box)));
    model_->setColour(control(c.button), 0x00FF00);
    EXPECT_TRUE(model_->checked(control(c.box)));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].title, c.title);
    EXPECT_EQ(boxes.shown[0].content, c.text);
  }
}

TEST_F(EditorOptionsModelTest, EditWithNoRowSelectedAsksForARow) {
  start();
  BoxRecorder boxes;
  model_->editRow(-1);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Select Row");
  EXPECT_EQ(boxes.shown[0].content, u"Please select a row to edit.");
  EXPECT_TRUE(host_.edited.empty());
  // A row: its entry's parser options.
  const std::vector<FileTypeRow> &rows = model_->fileTypeRows();
  ASSERT_FALSE(rows.empty());
  for (const FileTypeRow &row : rows) {
    EXPECT_FALSE(row.entry->isColorScheme());
    EXPECT_TRUE(row.highlighting == u"On" || row.highlighting == u"Off");
  }
  // Cancel leaves the row as it was.
  const FileTypeRow before = rows[0];
  EXPECT_FALSE(model_->editRow(0));
  ASSERT_EQ(host_.edited.size(), 1u);
  EXPECT_EQ(host_.edited[0], std::u16string(rows[0].entry->key.view()));
  EXPECT_EQ(rows[0].extensions, before.extensions);
  // OK: the row is written again from the changed entry (highlighting and extensions).
  host_.change = [](ui::ParserSchemeEntry &entry) {
    entry.fileExtensions = StrStore(u"abc;def");
    // Toggled and not set, so the row's On or Off differs from before whichever it was.
    entry.parserFlags ^= ui::ParserSchemeEntry::highlighting;
  };
  EXPECT_TRUE(model_->editRow(0));
  EXPECT_EQ(rows[0].extensions, u"abc;def");
  EXPECT_EQ(rows[0].description, before.description);
  EXPECT_NE(rows[0].highlighting, before.highlighting);
  EXPECT_EQ(model_->noExtensionChoices().front(), u"Unrecognized");
}

TEST_F(EditorOptionsModelTest, HelpOpensEachPagesTopicThroughTheHelpContext) {
  start();
  for (int32_t page : model_->visiblePages()) ASSERT_TRUE(model_->showHelp(page));
  ASSERT_EQ(host_.help.size(), model_->visiblePages().size());
  for (const auto &[context, topic] : host_.help) EXPECT_EQ(context, 35002);
  EXPECT_EQ(host_.help.front().second, u"editor_clipboard_node.htm");
  EXPECT_EQ(host_.help[1].second, u"editor_options.htm");
  EXPECT_EQ(host_.help[2].second, u"editor_document_tabs_node.htm");
  // The log has one entry per visible page in page order, so a page id works as an index here as
  // long as no hidden page comes before it.
  EXPECT_EQ(host_.help[static_cast<size_t>(pageStyleTheme)].second, u"editor_styletheme_node.htm");
  EXPECT_EQ(panelCaption(pageStyleTheme), u"Style / Theme (BETA)");
}

TEST_F(EditorOptionsModelTest, WithoutTheBrowserThereIsNoWebBrowserNode) {
  start();
  std::vector<std::u16string> captions;
  for (int32_t page : model_->visiblePages()) captions.emplace_back(pages()[static_cast<size_t>(page)].caption);
  EXPECT_EQ(captions.size(), 17u);
  EXPECT_EQ(captions.back(), u"Updates");
  // A second model on the same globals differs in its last argument, which is what makes the page
  // visible. It has no file type table and is not loaded.
  EditorOptionsModel withBrowser(*globals_, host_, nullptr, true);
  EXPECT_TRUE(withBrowser.pageVisible(pageWebBrowser));
  // The browser's settings are kept all the same.
  model_->apply();
  EXPECT_EQ(std::u16string(globals_->viewSettings->browserPreviewExtensions.view()),
            u"htm,html,cfm,cfml,php,php3,php4,shtm,shtml,txt,xhtml");
}

TEST_F(EditorOptionsModelTest, ChoosingTheStyleInUseWritesNothing) {
  start();
  model_->setChoice(control("StyleThemeComboBox"), 0);
  model_->apply();
  EXPECT_FALSE(model_->styleChanged());
  // -1 means that no change of style waits for the next start; a newly chosen style goes to
  // nextAppStyle.
  EXPECT_EQ(globals_->nextAppStyle, -1);
  model_->load();
  model_->setChoice(control("StyleThemeComboBox"), 1);
  model_->apply();
  EXPECT_TRUE(model_->styleChanged());
  EXPECT_EQ(globals_->nextAppStyle, 1);
}

// The tag list needs the watch on and the limit box off; the download folder is still disabled
// with both boxes ticked.
TEST_F(EditorOptionsModelTest, TheClipboardBoxesFollowTheWatch) {
  start();
  const int32_t watch = control("ClipboardWatchCheckBox");
  EXPECT_FALSE(model_->enabled(control("ClipboardAutoValidateCheckBox")));
  EXPECT_FALSE(model_->enabled(control("ClipboardWatchTags")));
  model_->setChecked(watch, true);
  EXPECT_TRUE(model_->enabled(control("ClipboardSetFocusCheckBox")));
  EXPECT_TRUE(model_->enabled(control("ClipboardWatchTags")));
  model_->setChecked(control("ClipboardLimitToBrdclip"), true);
  EXPECT_FALSE(model_->enabled(control("ClipboardWatchTags")));
  EXPECT_FALSE(model_->enabled(control("DownloadFolderEdit")));
  // Without the desktop's associations the page says so, and their buttons in a box.
  EXPECT_NE(model_->associationsText().find(u"not available"), std::u16string::npos);
  BoxRecorder boxes;
  model_->runAction(Action::unregisterAssociations);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Feature Not Available");
}

// The desktop's associations as the File Types page reaches them.
class AssociationsDouble : public FileAssociations {
 public:
  AssociationsDouble() { setFileAssociations(this); }
  ~AssociationsDouble() override { setFileAssociations(nullptr); }
  std::vector<std::u16string> extensions() const override { return {u"htm", u"html"}; }
  bool registerAssociations(const void *) override { return ++registered > 0; }
  bool unregisterAssociations(const void *) override { return ++unregistered > 0; }
  int registered = 0, unregistered = 0;
};

TEST_F(EditorOptionsModelTest, TheFileTypesPageListsAndChangesTheDesktopsAssociations) {
  start();
  // Installed after start(), so the model has to ask for the service when it is used and not when
  // it is loaded.
  AssociationsDouble associations;
  EXPECT_EQ(model_->associationsText(), u"htm, html");
  model_->runAction(Action::registerAssociations);
  model_->runAction(Action::unregisterAssociations);
  EXPECT_EQ(associations.registered, 1);
  EXPECT_EQ(associations.unregistered, 1);
}

// The kind is found whatever the case of its first letter, as warning and Warning show, and a line
// of markup matches none, so found is false.
TEST(EditorOptionsPreview, TheSampleLinesAreColouredByTheirKind) {
  EXPECT_EQ(previewLineColours(u" error line").background, 0x000080u);
  EXPECT_EQ(previewLineColours(u" Warning  line").background, 0x00FFFFu);
  EXPECT_EQ(previewLineColours(u" warning line").text, 0x000000u);
  EXPECT_EQ(previewLineColours(u" message line").background, 0x800000u);
  EXPECT_FALSE(previewLineColours(u"<p>a line</p>").found);
  // rfind from position 0 can match at the start alone, so 0 means that the document begins with
  // the doctype.
  EXPECT_EQ(std::u16string(previewDocument).rfind(u"<!DOCTYPE html>", 0), 0u);
}

} // namespace
