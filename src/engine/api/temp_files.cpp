#include "engine/api/temp_files.h"

#include "platform/fs.h"
#include "platform/fs_files.h"
#include "platform/sleep.h"

bool deleteTempFile(const StrStore &path) {
  if (path.isEmpty()) return false;
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (fs::removeFile(path.view())) return true;
    if (!fs::exists(path.view())) return true;
    timing::sleepMilliseconds(250);
  }
  return false;
}
