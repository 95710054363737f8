#include "engine/api/temp_files.h"

#include "base/file_utils.h"
#include "platform/fs.h"

bool deleteTempFile(const StrStore &path) {
  if (path.isEmpty()) return false;
  if (!fs::exists(path.view())) return true;
  return deleteFileWithRetries(path.c_str());
}
