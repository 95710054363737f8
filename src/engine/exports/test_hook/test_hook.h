#pragma once
// The test hook of the engine library: built only into the test variant of the library
// (qnbvalidatorV260-x64-test.so), never into the library that hosts load, so that nothing in a host can reach the
// engine's internals through it. The engine's tests load the test variant with dlopen and bind BRDTestHook by name.
#include <cstdint>

#include "engine/exports/exports.h"

// A dialog as the engine shows it.
struct BRDDialogRecord {
  int32_t kind;                 // 0 a plain message box, 1 a task dialog
  uint32_t type;                // a plain box's message-box flags (0 for a task dialog)
  const char16_t *title;
  const char16_t *mainInstruction; // empty for a plain box
  const char16_t *content;         // a plain box's whole text
  const char16_t *footer;
  const char16_t *expandedText;
  int32_t icon;                 // task dialog: 0 none, 1 error, 2 question, 3 warning, 4 information
  int32_t footerIcon;           // the same numbers
  const int32_t *buttons;       // task dialog: the answers of its buttons in the order shown
  int32_t buttonCount;
  int32_t defaultButton;        // the answer of the default button
};

// Answers a dialog. A negative answer to a task dialog means that task dialogs cannot be shown.
typedef int32_t (*BRDDialogRecorder)(void *context, const BRDDialogRecord *record);

// Operations of BRDTestHook.
enum : int32_t {
  BRDTestSetDialogRecorder = 1, // function: a BRDDialogRecorder (null: the headless default), context: its context
  BRDTestShutDown = 2,          // runs the engine shutdown
  BRDTestSwapUpperAreas = 3,    // context: an UpperAreas (engine/api/upper_areas.h); the library registers those
                                // areas and writes the areas it had into the record
  BRDTestDialogServices = 4,    // context: a DialogServices * that receives the library's own record
  BRDTestHandleObject = 5,      // context: an int64_t handle; answers the address of its object (0 for none)
  BRDTestSetTickSource = 6,     // function: a uint64_t (*)() that the library's tick count reads (null: the clock)
  BRDTestSetLocalTimeSource = 7, // function: a sysclock::LocalTime (*)() that the library's local time reads (null:
                                 // the wall clock)
  BRDTestSetSoundRecorder = 8,  // function: a BRDSoundRecorder (null: the headless default), context: its context
  BRDTestSwapDocumentCheckers = 9, // context: a DocumentCheckers (engine/core/document_checkers.h); the library
                                   // registers its non-null entries (the others stay) and writes the checkers it
                                   // had into the record
  BRDTestRegisteredAreas = 10,     // context: a BRDTestAreaList that receives the names of the registered areas
  BRDTestHostServices = 11,        // context: a HostServices * that receives the library's own record
  BRDTestSetSleeper = 12,          // function: a void (*)(uint32_t) that receives the library's pauses (null: real)
  BRDTestSetLinkFaultProbe = 13,   // function: an int32_t (*)(const char16_t *link, int32_t step) asked at each
                                   // link dispatch (step 0) and when a link-check job starts (step 1); 1 makes
                                   // that step fail (null: none)
  BRDTestSetHttpCaFile = 14,       // context: the path (a const char *, UTF-8) of the PEM file of the CA
                                   // certificates that HTTPS link checks trust (null: the system's)
  BRDTestSetDnsServer = 20,        // context: a BRDDnsServer that every later DNS lookup asks (null: the system's
                                   // servers, time-out 5000 ms)
  BRDTestSetDebugLog = 21,         // context: a const int32_t * with the debug log's flags (GlobalConfigClass)
  BRDTestOpenHelpPage = 22,        // context: a BRDHelpPage, opened as the interface's help page of its item (its
                                   // answer: 1 opened, 0 not); null: the contact page (QNBDisplayHelpW's answer)
  BRDTestSchemeTable = 23,         // context: a BRDSchemeTableState that receives the engine's parser scheme table
                                   // and scheme document (both made on this first need)
};

// The engine's parser scheme table and shared scheme document.
struct BRDSchemeTableState {
  int32_t entries;
  const char16_t *textFileKey; // the key of the entry of parser id 8 (null: none); valid while the engine lives
  int32_t syntaxSchemes;       // loaded into the scheme document
  int32_t colorSchemes;
  const char16_t *htmlSchemeFile; // the scheme file path of the HTML entry (null: none); valid while the engine lives
};

// An item of the maker's online help (ui/help_addresses.h).
struct BRDHelpPage {
  int32_t number;
  const char16_t *topic;
};

// The DNS server of the link checks' lookups.
struct BRDDnsServer {
  const char *address; // IPv4 or IPv6 address
  int32_t port;
  int32_t timeoutMs;
};

// The areas that the library registered at its start (the interfaces of upper_areas.h and document_checkers.h and
// the services that the interpreter takes from the areas above it), each named as its member or service is: those
// that an area of the library implements, and those that hold the interface's own (absent) answers. Each text lists
// names separated by single spaces and stays valid until the next such call.
struct BRDTestAreaList {
  const char16_t *built;
  const char16_t *absent;
};

// Receives a sound the engine plays (async: 1 when it would not wait); answers whether the sound started.
typedef int32_t (*BRDSoundRecorder)(void *context, const char16_t *file, int32_t async);

// Runs a test operation; 0, or -1 for an unknown operation.
BRD_EXPORT int64_t BRDTestHook(int32_t operation, void *function, void *context);
