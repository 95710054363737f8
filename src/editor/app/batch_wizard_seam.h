#pragma once
// What the editor's application layer uses of the Batch Wizard: its settings record and whether its window is busy.
// Until the Batch Wizard's windows exist, the seam installed by default has no window and is never busy.
#include <cstdint>

#include "base/str_store.h"

// The Batch Wizard settings in force (the editor keeps the current and a saved copy).
class BatchWizClass {
 public:
  // Bit of stateWord: the settings were loaded.
  static constexpr uint32_t settingsLoaded = 2;
  int32_t toolNumber = 0;
  uint32_t stateWord = 0;
  // The options stored under "Editor\BatchWizard", with the names and defaults of the Batch Wizard's own options
  // record (src/wizard/core/batch_options.h), which takes this record's place.
  int32_t tool = 1;
  uint32_t flags = 0x3DFD801F;
  uint32_t flags2 = 0x0000FFFE;
  uint32_t stateFlags = 0;
  int32_t reportsperpage = 10;
  int32_t maxconcurrentrequests = 10;
  int64_t maxtargets = 2000;
  int64_t maxtargetsLimit = 30000;
  int32_t urltimeout = 60;
  int32_t urlwaittimems = 0;
  int32_t reportnavspread = 3;
  int32_t sourcespread = 150;
  StrStore jobsubtype{u"Errors only"};
  StrStore defaultCIStrings;
  StrStore htmlreportfilename;
  StrStore externalcssfilename;
  StrStore externalhtmlfooterfilename;
  StrStore defaultScripts;
  StrStore lastReportFile;
  StrStore entxslstylesheet;
  StrStore lastOpenListFile;
  StrStore lastOpenDirectory;
  StrStore lastAddFilesDirectory;
  StrStore lastAddDirectory;
  StrStore defaulttargetext{u"htm,html,shtm,shtml,asa,asp,aspx,cfm,cfml,css,js,jsp,php,wml"};
  StrStore defaultNoFollowExt{u"au,avi,bmp,exe,gif,jpeg,jpg,mid,mp3,pdf,png,scr,ttf,txt,wav,zip"};
  StrStore defaultMediaTypes{u"text/html,text/css,text/javascript,application/javascript,application/x-javascript,"
                             u"application/xhtml+xml,text/cache-manifest,application/json,text/json"};
};

class BatchWizardSeam {
 public:
  virtual ~BatchWizardSeam() = default;
  // Whether the Batch Wizard's window exists.
  virtual bool windowExists() const { return false; }
  // The window's token as the owner of engine dialogs; 0 while it does not exist.
  virtual int64_t windowToken() const { return 0; }
  // Whether the window runs a job, has its processing flag set or holds commands in its own queue.
  virtual bool isBusy() const { return false; }
  // Shows the window (when it exists).
  virtual void showWindow() {}
  // Asks to save the target list: 1 when the user cancelled.
  virtual int32_t askSaveTargetList() { return 0; }
  // Closes the window (its Exit command).
  virtual void exitWindow() {}
  // The window saves its recent target lists and state, and is freed.
  virtual void saveAndFree() {}
};

// The installed seam (never null: the default one when nothing else is installed).
BatchWizardSeam &batchWizard();
// Installs a seam; null puts the default back.
void setBatchWizard(BatchWizardSeam *seam);

// Whether the Batch Wizard's window exists and is busy.
bool isBatchWizardBusy();
