#pragma once
// Deleting the temporary files that jobs and results own.
#include "base/str_store.h"

// Deletes the file at path: up to five tries, 250 ms apart, while the file is there and cannot be deleted; a file
// that is not there counts as deleted at once. Nothing for an empty path. Returns whether the file is gone.
bool deleteTempFile(const StrStore &path);
