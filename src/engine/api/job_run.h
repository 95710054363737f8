#pragma once
// Running a job: the operation behind QNBRunJob, through which every validation, document tool and link check
// starts, and the start of a link check on its own thread.
#include <cstdint>

class ConfigClass;

// QNBRunJob: runs the job of jobHandle with the configuration of configurationHandle. ownerWindow is an opaque
// owner-window token of the host (0 for none); flags bit 1 makes a link check wait until it ends. The new result
// handle (the host frees it), or a negative code (see exports.h); on a negative code from the taking of the job
// lock on, the result handle is freed again. Runs of every job type but 12, and runs of jobs that are not nested
// documents, are serialised by the engine state's job mutex; a nested run happens inside the run that holds it.
int64_t runJob(int64_t ownerWindow, int64_t configurationHandle, int64_t jobHandle, int32_t flags);

// Starts a link check for the configuration and the job of jobHandle on its own thread: 0 started (the engine now
// owns the job handle: the run context frees it when released); 1 when a link check is already running or starts
// meanwhile, -1 when an argument is missing (the job handle is freed in both cases); 0 or -1 without starting
// anything when the link-cache lock cannot be had within 250 ms (the job handle stays with the host). Flags bit 1
// waits until the running link checks end. Raises Exception when a run context is already there or the link-check
// thread cannot be made.
int32_t runJobCheckLinks(ConfigClass *configuration, int64_t jobHandle, int32_t flags);
