#include "api_test_support.h"

#include "base/error_info.h"
#include "base/file_store.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "platform/text.h"

namespace apitest {

std::vector<FakeMessages *> g_madeMessages;
int g_destroyedMessages = 0;
int g_destroyedStructures = 0;
bool g_failNextStructureReset = false;

namespace {
FakeMessages *messagesOf(MsgStore *store) { return reinterpret_cast<FakeMessages *>(store); }
const FakeMessages *messagesOf(const MsgStore *store) { return reinterpret_cast<const FakeMessages *>(store); }
} // namespace

void installFakeRunServices() {
  g_madeMessages.clear();
  g_destroyedMessages = 0;
  g_destroyedStructures = 0;
  g_failNextStructureReset = false;
  EngineServices &services = engineServices();
  services.validation.runLinks = [](ValEngine *engine) { return &reinterpret_cast<FakeEngine *>(engine)->links; };
  services.validation.destroyEngine = [](ValEngine *engine) {
    auto *fake = reinterpret_cast<FakeEngine *>(engine);
    if (fake->destroyed) *fake->destroyed = true;
    delete fake;
  };
  services.messages.create = [](ValEngine *) {
    auto *store = new FakeMessages();
    g_madeMessages.push_back(store);
    return reinterpret_cast<MsgStore *>(store);
  };
  services.messages.destroy = [](MsgStore *store) {
    ++g_destroyedMessages;
    delete messagesOf(store);
  };
  services.messages.setRepeatTexts = [](MsgStore *store, bool on) { messagesOf(store)->repeatTexts = on; };
  services.messages.finish = [](MsgStore *store) { messagesOf(store)->finished = true; };
  services.messages.writeXml = [](MsgStore *, KZNodeClass &element) {
    element.getOrAddChildElement(u"messagelist", 0);
  };
  services.messages.writeCsv = [](MsgStore *store, FileStore &lines) {
    for (const std::u16string &line : messagesOf(store)->csv) lines.addLineText(StrStore(line), 0);
  };
  services.messages.excerptWidth = [](const MsgStore *store) { return messagesOf(store)->excerptWidth; };
  services.messages.setExcerptWidth = [](MsgStore *store, int32_t width) { messagesOf(store)->excerptWidth = width; };
  services.structure.create = [](ValEngine *) { return reinterpret_cast<StructureStore *>(new FakeStructure()); };
  services.structure.destroy = [](StructureStore *store) {
    ++g_destroyedStructures;
    delete reinterpret_cast<FakeStructure *>(store);
  };
  services.structure.reset = [](StructureStore *, ErrorInfo &errors) {
    if (!g_failNextStructureReset) return true;
    g_failNextStructureReset = false;
    errors.setError(9805305, u"type counter is not zero");
    return false;
  };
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
