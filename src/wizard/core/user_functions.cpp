// The functions file of a run and the report pages' script elements.
#include "wizard/core/user_functions.h"

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>

#include "base/error_info.h"
#include "base/file_store.h"
#include "base/str_store_ex.h"
#include "wizard/core/job_run.h"
#include "wizard/core/option_numbers.h"
#include "wizard/core/wizard_ids.h"

namespace {

std::atomic<WizardHooksFactory> g_factory{nullptr};

StrStore quotedName(const StrStore &name) {
  StrStore out(u"\"");
  return out.appendStore(name).appendChar(u'"');
}

// The functions file's text (as UTF-8 unless it says otherwise); false with the reason in error.
bool readFunctionsText(const StrStore &name, StrStore &text, ErrorInfo &error) {
  FileStore file;
  CodePageRequest request;
  request.codePage = 65001;
  if (file.loadFile(name.c_str(), "rb", &request, 0) < 0) {
    if (file.errors && file.errors->hasError())
      error = *file.errors;
    else
      error.setError(wizardid::functionsFileUnreadable, u"the file could not be read");
    return false;
  }
  StrStoreEx all;
  file.getAllText(all, 0);
  text = all;
  return true;
}

} // namespace

void setWizardHooksFactory(WizardHooksFactory factory) { g_factory.store(factory); }

void loadFunctionsFile(BatchWizardJobClass &job) {
  const StrStore &name = job.listOptions.functionsfilename;
  if (name.isEmpty() || (job.runFlags & batchrun::openDocuments)) return;
  job.functionsLoaded = false;
  if (!job.hooks) {
    if (const WizardHooksFactory factory = g_factory.load()) {
      job.ownHooks = factory(job);
      job.hooks = job.ownHooks.get();
    }
  }
  StrStore text;
  ErrorInfo error;
  bool loaded = readFunctionsText(name, text, error);
  if (loaded) {
    if (job.hooks)
      loaded = job.hooks->loadFunctions(text, error);
    else {
      loaded = false;
      error.setError(wizardid::functionsFileUnreadable, u"this program has no interpreter for user functions");
    }
  }
  if (!loaded) {
    StrStore line(u"Cannot properly initialize the user functions file(s) ");
    job.progress_AddLine(line.appendStore(quotedName(name)).appendText(u". Aborting..."), 1, progressflag::error);
    line.setString(u"ERROR: ");
    appendErrorInfo(line, &error);
    job.progress_AddLine(line, 1, progressflag::error);
    job.runControlFlags->fetch_or(jobrun::stop | jobrun::noReport);
    return;
  }
  job.functionsLoaded = true;
  if (job.options.flags & bwflags::verbosityMaximum) {
    StrStore line(u"Successfully loaded the functions file ");
    job.progress_AddLine(line.appendStore(quotedName(name)).appendChar(u'.'), 3, progressflag::plain);
  }
  runPlainHook(job, u"onFunctionsLoad", nullptr, hookflag::announce);
}

const StrStore &reportScriptTags(BatchWizardJobClass &job) {
  std::lock_guard<std::mutex> hold(job.scriptTagsLock);
  if (job.scriptTagsMade) return job.scriptTags;
  job.scriptTagsMade = true;
  const bool openDocuments = (job.runFlags & batchrun::openDocuments) != 0;
  StrStore value;
  const HookValue scripts = jobValue(job, u"report.jscripts");
  switch (scripts.kind) {
  case HookValue::Kind::text: value.appendUnicodeString(scripts.text); break;
  case HookValue::Kind::integer: value.appendInt64(scripts.integer); break;
  case HookValue::Kind::real: value = optionnumber::formatDouble(scripts.real); break;
  default: value = openDocuments ? job.options.getDefaultScripts() : job.listOptions.htmlreportscripts; break;
  }
  if (value.view() == u"(default)") {
    if (openDocuments) value.clear();
    else value = job.options.getDefaultScripts();
  }
  for (const StrStore &entry : splitPatterns(value)) {
    StrStore escaped;
    escaped.htmlEscape(entry, nullptr, 0);
    job.scriptTags.appendText(u"<script src=\"").appendStore(escaped).appendText(u"\"></script>\n");
  }
  return job.scriptTags;
}
