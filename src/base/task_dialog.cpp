#include "base/task_dialog.h"

#include <memory>
#include <string>

#include "platform/dialog.h"
#include "platform/text.h"

namespace {

std::u16string textOf(const char16_t *text) { return text ? std::u16string(text) : std::u16string(); }
std::u16string textOf(const StrStore *text) { return text ? std::u16string(text->view()) : std::u16string(); }

void replaceText(std::unique_ptr<StrStore> &slot, const char16_t *text) {
  if (!slot) slot = std::make_unique<StrStore>();
  slot->setString(text);
}

// The icon of the message-box icon bits; none for other values.
dialog::TaskIcon iconOfType(uint32_t type) {
  switch (type & 0xF0) {
  case dialog::MB_ICONERROR:
    return dialog::TaskIcon::error;
  case dialog::MB_ICONQUESTION:
    return dialog::TaskIcon::question;
  case dialog::MB_ICONWARNING:
    return dialog::TaskIcon::warning;
  case dialog::MB_ICONINFORMATION:
    return dialog::TaskIcon::information;
  default:
    return dialog::TaskIcon::none;
  }
}

// The common buttons of the message-box button bits.
unsigned commonButtonsOfType(uint32_t type) {
  switch (type & 0xF) {
  case dialog::MB_OK:
    return dialog::TDB_OK;
  case dialog::MB_OKCANCEL:
    return dialog::TDB_OK | dialog::TDB_CANCEL;
  case dialog::MB_ABORTRETRYIGNORE:
  case dialog::MB_RETRYCANCEL:
  case dialog::MB_CANCELTRYCONTINUE:
    return dialog::TDB_RETRY | dialog::TDB_CANCEL;
  case dialog::MB_YESNOCANCEL:
    return dialog::TDB_YES | dialog::TDB_NO | dialog::TDB_CANCEL;
  case dialog::MB_YESNO:
    return dialog::TDB_YES | dialog::TDB_NO;
  default:
    return 0;
  }
}

} // namespace

// --- TaskDialogParams --------------------------------------------------------------------------------------------

void TaskDialogParams::setFooter(const char16_t *text, uint32_t setFlags) {
  replaceText(footer, text);
  if (setFlags & 1) flags |= freeFooter;
  if (setFlags & 2) flags |= liveLinks;
  if (setFlags & 4)
    footerIconKind = footerInformation;
  else if (setFlags & 8)
    footerIconKind = footerWarning;
}

void TaskDialogParams::setExpandedText(const char16_t *text, uint32_t setFlags) {
  replaceText(expandedText, text);
  if (setFlags & 1) flags |= freeExpandedText;
  if (setFlags & 2) flags |= liveLinks;
}

void TaskDialogParams::addCustomButton(const char16_t *caption) {
  if (!customButtons) customButtons = std::make_unique<PointerArrayManagerT<StrStore>>();
  auto button = std::make_unique<StrStore>(caption);
  customButtons->add(button.get());
  button.release(); // the list owns it
}

void TaskDialogParams::setUnsavedChangesFooter(int kind) {
  if (kind != 1) return;
  replaceText(footer, u"Changes will be lost if not saved.");
  footerIconKind = footerWarning;
}

void destroyTaskDialogParams(TaskDialogParams &params) {
  params.mainInstruction.clear();
  params.collapseText.reset();
  params.expandText.reset();
  params.expandedText.reset();
  params.footer.reset();
  params.inputText.reset();
  params.verificationText.reset();
  params.spareText.reset();
  params.customButtons.reset();
}

int footerIconOfKind(uint32_t kind) {
  switch (kind) {
  case TaskDialogParams::footerInformation:
    return static_cast<int>(dialog::TaskIcon::information);
  case TaskDialogParams::footerWarning:
    return static_cast<int>(dialog::TaskIcon::warning);
  case TaskDialogParams::footerError:
    return static_cast<int>(dialog::TaskIcon::error);
  default:
    return static_cast<int>(dialog::TaskIcon::none);
  }
}

// --- the dialog --------------------------------------------------------------------------------------------------

int32_t KZTaskDialogMBW(const void *owner, const char16_t *content, const char16_t *caption, uint32_t type,
                        const char16_t *mainInstruction, TaskDialogParams *params) {
  dialog::TaskDialogRequest request;
  request.owner = params && params->useOwnerWindow ? params->ownerWindow : owner;
  request.title = textOf(caption);
  request.content = textOf(content);
  request.icon = iconOfType(type);
  request.topmost = (type & dialog::MB_TOPMOST) != 0;
  request.foreground = (type & dialog::MB_SETFOREGROUND) != 0;

  uint32_t flags = params ? params->flags : 0;
  if (params) {
    params->expandedState = static_cast<uint8_t>((params->expandedState & ~1u) | ((flags & 0x100) ? 1u : 0u));
    if (params->inputType != TaskDialogParams::noInput) {
      request.hasInput = true;
      request.inputType = params->inputType;
      request.inputText = textOf(params->inputText.get());
    }
    if (flags & TaskDialogParams::saveButtons) {
      request.customButtons = {u"&Save", u"Do&n't Save"};
      request.defaultButton = 0;
      flags |= TaskDialogParams::removeOk;
      if (!(flags & TaskDialogParams::noAutoCancel)) flags |= TaskDialogParams::addCancel;
    }
    if (flags & TaskDialogParams::reloadButtons) {
      request.customButtons.push_back(u"&Reload");
      request.customButtons.push_back(u"Do&n't Reload");
      if (flags & TaskDialogParams::reloadAllButton) request.customButtons.push_back(u"Reload &All");
      request.defaultButton = dialog::firstCustomButton;
      flags |= TaskDialogParams::removeOk;
      if (!(flags & TaskDialogParams::noAutoCancel)) flags |= TaskDialogParams::addCancel;
    }
    if (params->customButtons) {
      for (uint64_t i = 0; i < params->customButtons->inarray; ++i)
        request.customButtons.push_back(textOf((*params->customButtons)[i]));
    }
    if (params->defaultButton >= 0) request.defaultButton = params->defaultButton;
    if (params->footer && !params->footer->isEmpty()) {
      request.footer = textOf(params->footer.get());
      request.footerIcon = static_cast<dialog::TaskIcon>(footerIconOfKind(params->footerIconKind));
    }
    if (params->expandedText && !params->expandedText->isEmpty()) {
      request.expandedText = textOf(params->expandedText.get());
      request.collapsedCaption = params->collapseText ? textOf(params->collapseText.get()) : u"More...";
      request.expandedCaption = params->expandText ? textOf(params->expandText.get()) : u"Less...";
    }
    if (params->verificationText) {
      request.verificationText = textOf(params->verificationText.get());
      request.verificationChecked = (flags & TaskDialogParams::verificationChecked) != 0;
    }
  }

  request.commonButtons = commonButtonsOfType(type);
  if (flags & TaskDialogParams::addCancel) request.commonButtons |= dialog::TDB_CANCEL;
  if (flags & TaskDialogParams::removeOk) request.commonButtons &= ~unsigned{dialog::TDB_OK};
  request.hyperlinks = (flags & TaskDialogParams::liveLinks) != 0;
  request.progressMarquee = (flags & TaskDialogParams::progressMarquee) != 0;
  request.commandLinks = (flags & TaskDialogParams::commandLinks) != 0;
  const unsigned buttons = request.commonButtons;
  request.cancellable = (buttons & dialog::TDB_CANCEL) || buttons == dialog::TDB_OK ||
                        buttons == (dialog::TDB_YES | dialog::TDB_NO);

  if (params && !params->mainInstruction.isEmpty())
    request.mainInstruction = textOf(&params->mainInstruction);
  else if (mainInstruction && mainInstruction[0])
    request.mainInstruction = mainInstruction;
  else
    request.mainInstruction = request.title;

  dialog::TaskDialogAnswer answer;
  if (!dialog::taskDialog(request, answer)) {
    dialog::messageBox(nullptr, u"Failed to create TAdvTaskDialog object.", u"Brindle: Error",
                       dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND);
    return messageBoxFallback(request.owner, content, caption, type, mainInstruction, params);
  }

  if (params) {
    if (flags & TaskDialogParams::clearMainInstruction) params->mainInstruction.clear();
    if (flags & TaskDialogParams::freeFooter) params->footer.reset();
    if (flags & TaskDialogParams::freeExpandedText) params->expandedText.reset();
    if (params->verificationText) {
      if (answer.verificationChecked)
        params->flags |= TaskDialogParams::verificationChecked;
      else
        params->flags &= ~uint32_t{TaskDialogParams::verificationChecked};
      params->verificationResult = answer.verificationChecked ? 1 : 0;
    }
    if (request.hasInput) replaceText(params->inputText, answer.inputText.c_str());
  }
  return answer.button;
}

int32_t messageBoxFallback(const void *ownerWindow, const char16_t *content, const char16_t *caption, uint32_t type,
                           const char16_t *mainInstruction, const TaskDialogParams *params) {
  std::u16string text = params && !params->mainInstruction.isEmpty() ? textOf(&params->mainInstruction)
                                                                     : textOf(mainInstruction);
  std::u16string body = textOf(content);
  if (!text.empty() && !body.empty() && !u16::isSpace(text.back()) && !u16::isSpace(body.front())) text += u' ';
  text += body;
  if (params && params->footer && !params->footer->isEmpty()) {
    text += u"\n\n";
    if (params->footerIconKind == TaskDialogParams::footerError)
      text += u"ERROR! ";
    else if (params->footerIconKind == TaskDialogParams::footerWarning)
      text += u"WARNING! ";
    text += params->footer->view();
  }
  return dialog::messageBox(ownerWindow, std::move(text), textOf(caption), type);
}
