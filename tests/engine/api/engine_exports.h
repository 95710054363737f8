#pragma once
// The library's exports as the tests call them: each member is bound by name from the loaded library and typed from
// the library's own declaration (engine/api/exports.h), so a test's signature cannot differ from the library's. Only
// the declarations are used (decltype); the definitions live in the shared library alone. A member is null when the
// library lacks that export.
#include "engine/exports/exports.h"
#include "library_host.h"

namespace apitest {

// One member bound to the export of that name, typed from its declaration.
#define APITEST_EXPORT(member, name) decltype(&::name) member = engineExport<decltype(&::name)>(#name)

struct EngineExports {
  // handles
  APITEST_EXPORT(getNewHandle, QNBGetNewHandle);
  APITEST_EXPORT(freeHandle, QNBFreeHandle);
  APITEST_EXPORT(numberOfHandles, QNBGetNumberOfHandles);
  // flags
  APITEST_EXPORT(getFlag, QNBGetFlag);
  APITEST_EXPORT(setFlag, QNBSetFlag);
  APITEST_EXPORT(getFlag2, QNBGetFlag2);
  APITEST_EXPORT(setFlag2, QNBSetFlag2);
  APITEST_EXPORT(setFlag6, QNBSetFlag6);
  // configuration, registry and dialogs
  APITEST_EXPORT(readFromRegistry, QNBReadFromRegistry);
  APITEST_EXPORT(writeToRegistry, QNBWriteToRegistry);
  APITEST_EXPORT(configuration, QNBHTMLConfiguration);
  APITEST_EXPORT(openOptions, QNBOpenZazuverivOptions);
  APITEST_EXPORT(openEditor, QNBOpenConfigurationEditor);
  // integers of handles
  APITEST_EXPORT(getInteger, QNBGetInteger);
  APITEST_EXPORT(getIntegerEZ, QNBGetIntegerEZ);
  APITEST_EXPORT(setInteger, QNBSetInteger);
  APITEST_EXPORT(getInteger2, QNBGetInteger2);
  APITEST_EXPORT(getInteger2EZ, QNBGetInteger2EZ);
  APITEST_EXPORT(setInteger2, QNBSetInteger2);
  APITEST_EXPORT(getInteger4, QNBGetInteger4W);
  APITEST_EXPORT(getInteger4EZ, QNBGetInteger4EZW);
  APITEST_EXPORT(setInteger4, QNBSetInteger4W);
  APITEST_EXPORT(getInteger7, QNBGetInteger7);
  APITEST_EXPORT(getInteger7EZ, QNBGetInteger7EZ);
  // engine-wide, link and media-type integers
  APITEST_EXPORT(getInteger3, QNBGetInteger3);
  APITEST_EXPORT(getInteger3EZ, QNBGetInteger3EZ);
  APITEST_EXPORT(setInteger3, QNBSetInteger3);
  APITEST_EXPORT(getInteger5W, QNBGetInteger5W);
  APITEST_EXPORT(getInteger5EZW, QNBGetInteger5EZW);
  APITEST_EXPORT(getInteger6, QNBGetInteger6);
  APITEST_EXPORT(setInteger6, QNBSetInteger6);
  // texts, objects, cookies and pointers
  APITEST_EXPORT(getString, QNBGetStringW);
  APITEST_EXPORT(setString, QNBSetStringW);
  APITEST_EXPORT(getString2, QNBGetString2W);
  APITEST_EXPORT(setString2, QNBSetString2W);
  APITEST_EXPORT(getString3, QNBGetString3W);
  APITEST_EXPORT(setString3, QNBSetString3W);
  APITEST_EXPORT(getString4, QNBGetString4W);
  APITEST_EXPORT(getString5, QNBGetString5W);
  APITEST_EXPORT(getString6, QNBGetString6W);
  APITEST_EXPORT(setString7, QNBSetString7W);
  APITEST_EXPORT(getString8, QNBGetString8W);
  APITEST_EXPORT(setString8, QNBSetString8W);
  APITEST_EXPORT(getString9, QNBGetString9W);
  APITEST_EXPORT(createObject, QNBCreateObject);
  APITEST_EXPORT(freeObject, QNBFreeObject);
  APITEST_EXPORT(getCookies, QNBGetCookies);
  APITEST_EXPORT(setCookie, QNBSetCookie);
  APITEST_EXPORT(setPointer, QNBSetPointer);
  APITEST_EXPORT(batchWizard, BRDGetEngineVar_BatchWizard);
  // running a job
  APITEST_EXPORT(runJob, QNBRunJob);
  // help and messages
  APITEST_EXPORT(displayHelpW, QNBDisplayHelpW);
  APITEST_EXPORT(displayHelp, QNBDisplayHelp);
  APITEST_EXPORT(displayMessage, QNBDisplayMessage);
  // spell checking
  APITEST_EXPORT(spellCheckW, QNBSpellCheckW);
  APITEST_EXPORT(spellCheck, QNBSpellCheck);
  APITEST_EXPORT(check2W, QNBSpellCheck2W);
  APITEST_EXPORT(check2, QNBSpellCheck2);
  APITEST_EXPORT(check3W, QNBSpellCheck3W);
};

#undef APITEST_EXPORT

} // namespace apitest
