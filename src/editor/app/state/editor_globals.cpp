#include "editor/app/state/editor_globals.h"

namespace {

// Set and cleared on the main thread only (the start and the end of the program).
EditorGlobals *&globalsPointer() {
  static EditorGlobals *pointer = nullptr;
  return pointer;
}

} // namespace

EditorGlobals *editorGlobals() { return globalsPointer(); }

EditorGlobals::EditorGlobals() {
  config.debugLogTag = DebugLogTag::editor;
  // The members exist: initialize may already reach them through the pointer.
  globalsPointer() = this;
  config.initialize();
  vol.initialize(config);
  resetSettings(editorGlobalSettings(), *this);
  resetSettings(editorStateSettings(), vol);
  toolSettings = std::make_unique<EditorToolSettings>();
  resetSettings(editorToolSettings(), *toolSettings);
  viewSettings = std::make_unique<EditorViewSettings>();
  if (config.registry) options = std::make_unique<EditorOptions>(*config.registry);
  batchWizardSettings = std::make_unique<BatchWizClass>();
}

EditorGlobals::~EditorGlobals() {
  options.reset();
  viewSettings.reset();
  toolSettings.reset();
  batchWizardSettings.reset();
  savedBatchWizardSettings.reset();
  encodingNames.clear();
  if (globalsPointer() == this) globalsPointer() = nullptr;
}

void EditorGlobals::releaseParts() {
  batchWizardSettings.reset();
  vol.releaseCollections();
  options.reset();
  viewSettings.reset();
}

const StrStore *InserterConfigFiles::fileOf(std::u16string_view menuName) const {
  const std::pair<std::u16string_view, const StrStore *> files[] = {
      {u"TagInserter", &tagInserter},         {u"CSSInserter", &cssInserter}, {u"UserInserter", &userInserter},
      {u"JavaScriptInserter", &javaScriptInserter}, {u"PHPInserter", &phpInserter},
  };
  for (const auto &[name, file] : files)
    if (name == menuName) return file;
  return nullptr;
}

uint32_t EditorGlobals::styleColor(uint32_t colour) const {
  // No visual style is ever active on this platform: with or without a style number the colour is the system's.
  return colour;
}

void EditorGlobals::setBatchWizardSettings(std::unique_ptr<BatchWizClass> settings) {
  if (!settings) return;
  if (!savedBatchWizardSettings) savedBatchWizardSettings = std::move(batchWizardSettings);
  batchWizardSettings = std::move(settings);
}

void EditorGlobals::restoreBatchWizardSettings() {
  if (!savedBatchWizardSettings) return;
  batchWizardSettings = std::move(savedBatchWizardSettings);
}

void freeEditorGlobals(std::unique_ptr<EditorGlobals> globals) {
  if (!globals) return;
  globals->releaseParts();
  globals.reset();
}
