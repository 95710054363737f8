#include "engine/api/dll_error.h"

#include "base/str_store.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "base/task_dialog.h"
#include "platform/dialog.h"

int32_t reportDllError(int32_t code, const char16_t *location, const char16_t *text) {
  TaskDialogParams params;
  params.inputType = TaskDialogParams::noInput;
  params.flags = TaskDialogParams::liveLinks;
  params.defaultButton = -1;
  EngineGlobals *globals = engineGlobals();
  params.ownerWindow = globals ? reinterpret_cast<const void *>(globals->hostWindow) : nullptr;
  params.useOwnerWindow = 1;

  StrStore footer(u"Please <a href=\"");
  footer.appendText(contactPageAddress);
  footer.appendText(u"\">contact Tarnwick Works LLC</a> if you believe that you've found a bug or need assistance.");
  params.setFooter(footer.c_str(), 2 | 4);

  StrStore content(u"Brindle Professional v26.0200 DLL error in ");
  content.appendText(location);
  content.appendText(u"():\n\n");
  content.appendText(text);
  KZTaskDialogMBW(nullptr, content.c_str(), u"Brindle: Error", dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND,
                  u"A validator DLL error occurred.", &params);
  return code;
}

int32_t QNBError(int32_t code, const char16_t *location, int32_t reason) {
  static const char16_t *const reasons[] = {
      u"bad handle",
      u"setPointer() failed",
      u"bad value identifier parameter passed to function",
      u"bad flag for value identifier parameter passed to function",
      u"value pointer is nullptr",
      u"could not allocate needed memory",
  };
  if (reason < 1 || reason > 6)
    return reportDllError(code, u"QNBError", u"internal error in QNBError(); an error generated another error");
  return reportDllError(code, location, reasons[reason - 1]);
}
