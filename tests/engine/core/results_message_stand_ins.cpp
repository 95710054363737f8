// Stand-ins for the message record and message list operations that the results writers call, for as long as this
// test program is built without their implementation (msg_record.cpp, msg_store.cpp, msg_output.cpp). They do only
// what the results tests need, and they are weak: a real definition always wins. Once the implementation is in the
// tree the preprocessor drops them altogether; this file can then be deleted.
#if !__has_include("engine/core/msg_record.cpp") && !__has_include("engine/core/msg_store.cpp") && \
    !__has_include("engine/core/msg_output.cpp")

#include "base/file_store.h"
#include "engine/core/msg_store.h"
#include "engine/rules/var_store.h"
#include "platform/text.h"

#define STAND_IN __attribute__((weak))

STAND_IN MsgRecord::MsgRecord(MsgStore *store) : owner(store) {}
STAND_IN MsgRecord::~MsgRecord() = default;

STAND_IN std::u16string_view MsgRecord::strippedText() const { return text.view(); }

STAND_IN const char16_t *messageTypeName(int32_t type, MessageTypeNames) {
  static const char16_t *const names[] = {u"UNKNOWN", u"ERROR", u"WARNING", u"COMMENT", u"MESSAGE"};
  return names[type >= 1 && type <= 4 ? type : 0];
}

STAND_IN int32_t MsgRecord::writeOutputLines(FileStore *target, int32_t mode, int32_t, bool, bool) {
  if (mode == 3) return 1;
  if (!target || (mode != 1 && mode != 2)) return 0;
  StrStore heading(mode == 2 ? u"MESSAGETYPE=" : u"[BRD] Message:");
  if (mode == 2) heading.appendText(messageTypeName(type, MessageTypeNames::upper));
  target->addLineText(heading, 0);
  StrStore line(mode == 2 ? u"MESSAGE=" : u"");
  line.appendStore(text);
  target->addLineText(line, 0);
  return 1;
}

STAND_IN void MsgRecord::expandTemplate(StrStore &output, const char16_t *format, uint32_t) {
  output.clear();
  if (!format) return;
  std::u16string expanded(format);
  const std::u16string name = u"%msgtext%";
  for (size_t at = expanded.find(name); at != std::u16string::npos; at = expanded.find(name, at + text.length))
    expanded.replace(at, name.size(), text.view());
  output.setString(expanded.c_str());
}

STAND_IN MsgStore::MsgStore(ValEngine *boundEngine) : engine(boundEngine) {}
STAND_IN MsgStore::~MsgStore() = default;

STAND_IN int64_t MsgStore::maxTextLength() const {
  int64_t longest = 0;
  for (uint64_t i = 0; i < messages.inarray; ++i)
    if (messages[i] && messages[i]->text.length > longest) longest = messages[i]->text.length;
  return longest;
}

#endif
