#pragma once
// Deleting the temporary files that jobs and results own.
#include "base/str_store.h"

// Deletes the file at path when there is one (deleteFileWithRetries: five tries, 250 ms apart); a file that is not
// there needs no deleting and costs no wait. Nothing for an empty path. Returns whether no file is left there.
bool deleteTempFile(const StrStore &path);
