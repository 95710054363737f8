#pragma once
// Small pieces shared by the value exports (integers, texts, the job runner).
#include <cstdint>

class JobClass;
class StrStore;
class ZazuverivBaseClass;

// The reasons of QNBError (engine/api/dll_error.h).
enum QNBErrorReason : int32_t {
  reasonBadHandle = 1,
  reasonSetPointer = 2,
  reasonBadIdentifier = 3,
  reasonBadFlag = 4,
  reasonNullPointer = 5,
  reasonNoMemory = 6,
};

// Starts the engine when needed and gives the object of a valid handle; null for a handle that names nothing and
// after the shutdown.
ZazuverivBaseClass *lookupHandleObject(int64_t handle);

// The job's code page becomes codePage (job integer 5008), with the Unicode bit of flag word 2000 set for the
// Unicode code pages and cleared for the others.
void setJobCodePage(JobClass &job, int32_t codePage);
// Job integer 5013: clears bits 1, 2 and 4 of flag word 2003, then sets the lowest of them that value holds, else
// bit 8 when value holds it.
void setJobBomKind(JobClass &job, int32_t value);
// out becomes the job's error text: the error holder's text form and the entries of the error list, joined by "; ".
void getJobErrorText(const JobClass &job, StrStore &out);
