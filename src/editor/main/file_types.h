#pragma once
// The editor's file-type table (editor/app/common/file_types.h), by the names the main window's code uses.
#include "editor/app/common/file_types.h"

namespace mainwin {

using ::fileExtensionOf;
using ::fileTypeAddress;
using ::getFileTypeFromName;

} // namespace mainwin
