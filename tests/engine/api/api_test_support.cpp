#include "api_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "base/error_info.h"
#include "base/file_store.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "engine/config/cfg_store.h"
#include "platform/text.h"

namespace apitest {

std::vector<FakeMessages *> g_madeMessages;
int g_destroyedMessages = 0;
int g_destroyedStructures = 0;
bool g_failNextStructureReset = false;

namespace {
constexpr int32_t allCategories = 0; // the built-in category "(all)", always active
FakeMessages *messagesOf(MsgStore *store) { return reinterpret_cast<FakeMessages *>(store); }
const FakeMessages *messagesOf(const MsgStore *store) { return reinterpret_cast<const FakeMessages *>(store); }
} // namespace

namespace {

struct FakeValidationArea : ValidationArea {
  EngineRunLinks *runLinks(ValEngine *engine) override { return &reinterpret_cast<FakeEngine *>(engine)->links; }
  void destroyEngine(ValEngine *engine) override {
    auto *fake = reinterpret_cast<FakeEngine *>(engine);
    if (fake->destroyed) *fake->destroyed = true;
    delete fake;
  }
};

struct FakeMessageArea : MessageArea {
  MsgStore *create(ValEngine *) override {
    auto *store = new FakeMessages();
    g_madeMessages.push_back(store);
    return reinterpret_cast<MsgStore *>(store);
  }
  void destroy(MsgStore *store) override {
    ++g_destroyedMessages;
    delete messagesOf(store);
  }
  void setRepeatTexts(MsgStore *store, bool on) override { messagesOf(store)->repeatTexts = on; }
  void finish(MsgStore *store) override { messagesOf(store)->finished = true; }
  void writeXml(MsgStore *, KZNodeClass &element) override { element.getOrAddChildElement(u"messagelist", 0); }
  void writeCsv(MsgStore *store, FileStore &lines) override {
    for (const std::u16string &line : messagesOf(store)->csv) lines.addLineText(StrStore(line), 0);
  }
  int32_t excerptWidth(const MsgStore *store) override { return messagesOf(store)->excerptWidth; }
  void setExcerptWidth(MsgStore *store, int32_t width) override { messagesOf(store)->excerptWidth = width; }
};

struct FakeStructureArea : StructureArea {
  StructureStore *create(ValEngine *) override { return reinterpret_cast<StructureStore *>(new FakeStructure()); }
  void destroy(StructureStore *store) override {
    ++g_destroyedStructures;
    delete reinterpret_cast<FakeStructure *>(store);
  }
  bool reset(StructureStore *, ErrorInfo &errors) override {
    if (!g_failNextStructureReset) return true;
    g_failNextStructureReset = false;
    errors.setError(9805305, u"type counter is not zero");
    return false;
  }
};

} // namespace

void installFakeRunAreas(AreasGuard &guard) {
  static FakeValidationArea validation;
  static FakeMessageArea messages;
  static FakeStructureArea structure;
  g_madeMessages.clear();
  g_destroyedMessages = 0;
  g_destroyedStructures = 0;
  g_failNextStructureReset = false;
  guard.use(validation);
  guard.use(messages);
  guard.use(structure);
}

void addUserTag(CfgStore &store) {
  const int64_t p = store.addEntryEx(CfgStore::tableTags, u"p", -1, CfgStore::kindOrdinary, 1, -1, allCategories);
  const int64_t everywhere = store.findFirstByName(CfgStore::tableTags, u"(everywhere)");
  ASSERT_GE(everywhere, 0);
  store.addToItemStore(CfgStore::tableTags, CfgStore::byId, p, 0,
                       store.entryAt(CfgStore::tableTags, everywhere)->id, nullptr);
}

void writeConfigurationFile(const std::string &path, bool userTag) {
  CfgStore store;
  store.newConfiguration();
  if (userTag) addUserTag(store);
  std::FILE *file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(store.save(file, StrStore(u16::fromUtf8(path))));
  std::fclose(file);
}

DialogRecorder::DialogRecorder() {
  dialog::setPresenter([this](const dialog::MessageBoxRequest &request) {
    boxes.push_back(request);
    return answer >= 0 ? answer : dialog::defaultAnswer(request.flags);
  });
  dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &out) {
    tasks.push_back(request);
    if (taskDialogsFail) return false;
    out.button = answer >= 0 ? answer : dialog::defaultTaskAnswer(request);
    out.verificationChecked = checkVerification;
    out.inputText = inputAnswer;
    return true;
  });
}

DialogRecorder::~DialogRecorder() {
  dialog::setPresenter(nullptr);
  dialog::setTaskPresenter(nullptr);
}

std::string utf8(std::u16string_view text) { return u16::toUtf8(text); }

} // namespace apitest
