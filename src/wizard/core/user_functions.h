#pragma once
// A run's user functions: the functions file loaded into the run's interpreter at set-up (with onFunctionsLoad),
// the interpreter that the editor's build of the rule language gives each job, and the script elements of the report
// pages.
#include <memory>

#include "base/str_store.h"
#include "wizard/core/batch_job.h"

// Makes the hooks (the interpreter) of a job whose functions file is to be loaded; the editor installs its own
// (src/editor/script), tests theirs. None: a job without hooks of its own loads no functions.
using WizardHooksFactory = std::unique_ptr<WizardHooks> (*)(BatchWizardJobClass &job);
void setWizardHooksFactory(WizardHooksFactory factory);

// The functions file of the run's target list, when user functions are active (a name given, not a run of open
// documents): read and loaded into the job's hooks (made by the factory when the job has none), then onFunctionsLoad
// runs with its progress line. A file that cannot be read or loaded writes "Cannot properly initialize the user
// functions file(s) ..." and "ERROR: " with the error, and stops the run without a report.
void loadFunctionsFile(BatchWizardJobClass &job);

// The script elements of the report pages, made once per run: report.jscripts of $_JOB when a function set it, else
// the options' default report scripts in a run of open documents and the list's htmlreportscripts otherwise;
// "(default)" the options' default scripts (none in a run of open documents). Each name between ';' becomes
// "<script src=\"name\"></script>" and a line break, HTML-escaped.
const StrStore &reportScriptTags(BatchWizardJobClass &job);
