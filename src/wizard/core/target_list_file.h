#pragma once
// Target list files (".lst"). The current format is an XML document, version 8: a root `qnbbatchwizardtargetlist`
// holding one `options` element (the list's options) and one `target` element per target, in list order, each with
// its request settings in a `fiec` child. Two older text formats are read, never written: the "<BRD_WIZARDTARGETLIST>"
// blocks, and the oldest one of "File: ", "Dir : " and "URL : " lines.
//
// A load replaces the list and the current list options; a failed one leaves both as they were. Unknown attributes
// and children of a target element survive a load and a save, and so does an `errors` count read from the file
// (the writer never writes counts).
#include "base/str_store.h"

#include <cstdint>
#include <functional>

class BatchWizClass;
class BatchWizTargetClass;
class BatchWizTargetList;
class ErrorInfo;
class KZNodeClass;
class TargetListView;
struct BatchWizardState;

// Results of loadTargetListFile.
namespace listload {
inline constexpr int32_t ok = 0;
inline constexpr int32_t unreadable = -2;
inline constexpr int32_t noFormat = -3;
inline constexpr int32_t noEndLine = -4;
inline constexpr int32_t blockNotClosed = -5;
inline constexpr int32_t badRequestSettings = -6;
inline constexpr int32_t oldLineWithoutSeparator = -7;
inline constexpr int32_t xmlFailed = -8;
} // namespace listload

// Asks for a file name to open or to save (the window's dialogs); false when the user cancels.
using ListFileChooser = std::function<bool(bool save, StrStore &fileName)>;

// Reads fileName into list and makes its options the current list options of state. errors receives the texts of the
// XML reader. 0 or a negative code of listload.
int32_t loadTargetListFile(BatchWizardState &state, BatchWizTargetList &list, const StrStore &fileName,
                           StrStore &errors);
// The how bits of openTargetListFile and saveTargetListFile: the file dialog asks for a name.
namespace listfilehow {
inline constexpr uint32_t askWhenUnnamed = 0x1; // when fileName is empty
inline constexpr uint32_t alwaysAsk = 0x2;
} // namespace listfilehow
// 0 loaded, 1 nothing done, negative: the load error (shown in a box).
int32_t openTargetListFile(BatchWizardState &state, BatchWizTargetList &list, StrStore &fileName, uint32_t how,
                           const ListFileChooser &choose);
// 0 saved, 1 cancelled, -1 no file name, -2 write failed.
int32_t saveTargetListFile(BatchWizardState &state, BatchWizTargetList &list, StrStore &fileName, uint32_t how,
                           const ListFileChooser &choose);
// 0 or -2.
int32_t writeTargetListFile(BatchWizardState &state, BatchWizTargetList &list, const StrStore &fileName);
// Adds the target's element under listElement.
void saveToNode(const BatchWizTargetClass &target, KZNodeClass &listElement);
// 0, or -6 when the request settings do not read.
int32_t readTargetFromNode(BatchWizTargetClass &target, const KZNodeClass &element);
