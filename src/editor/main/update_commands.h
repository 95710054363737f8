#pragma once
// The main window's update checks without a window: the full check that Help > "Check for &Updates" starts (one at
// a time, with its 20-second limit and its end or failure), and the quick check of the start-up (once per start when
// its schedule allows: its request, its short answer read from the first 512 bytes, and what the answer sets).
//
// Days are counted with mainwin::calendarDayNumber (status_text.h), the one day count of the window: the status
// bar's remembered update message and the quick check's last day use it alike.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "editor/app/common/editor_flags.h"

class EditorGlobals;

namespace mainwin {

class MainWindowModel;

// The quick check's request on the update host (origin "https://host[:port]"); under Wine its f2 would carry
// 0x400000, which this system never does.
inline constexpr std::string_view quickUpdateCheckPath = "/php/quickupdatecheck.php";
inline constexpr const char *quickUpdateCheckAgent = "Brindle Update Check";
inline constexpr uint32_t quickUpdateCheckTag = 0x20000;    // "f"
inline constexpr uint32_t quickUpdateCheckFlags2 = 0x20880; // "f2"
inline constexpr size_t quickUpdateAnswerBytes = 512;
std::string quickUpdateCheckUrl(std::u16string_view origin);

// The update host of this build ("https://host[:port]"); empty: no update request is ever made.
std::u16string updateServiceOrigin();

// The first 512 bytes of an answer as UTF-8: a character that the limit would cut is left out whole.
std::u16string readQuickUpdateAnswer(std::string_view body);

// Option bits of the checks.
inline constexpr uint32_t f4QuickUpdateCheck = 1u << 19; // Flags4: the automatic quick check is on
inline constexpr uint32_t f5FreeUpdate = 1u << 1;        // Flags5: the last answer told of a free update
inline constexpr uint32_t f6OutOfDate = editorflags::newerVersionAvailable; // Flags6: this version is out of date

// The settings of the quick check (Editor\Interface), read and written by the window.
struct QuickCheckSchedule {
  int32_t days = 7;    // QuickUpdateCheckDays-x64 (negative reads as 0)
  int64_t lastDay = 0; // QuickUpdateCheckLastDate_zirV260-x64
};

// What the checks need of the window.
class UpdateCommandsHost {
public:
  virtual ~UpdateCommandsHost() = default;
  // Starts the full check's request: false when it could not start (the failure was reported).
  virtual bool startFullCheck(uint32_t flags) = 0;
  // Carries out the answer of the full check (its boxes), then renews the caption.
  virtual void finishFullCheck() = 0;
  // Abandons the full check's request (its client goes).
  virtual void dropFullCheck() = 0;
  // The 20-second limit: armed at the start of a check, stopped by a good answer.
  virtual void armUpdateTimer(uint32_t ms) = 0;
  virtual void stopUpdateTimer() = 0;
  // Opens an https address in the web browser.
  virtual void openAddress(std::u16string_view address) = 0;
  // The quick check's request (true when it was made).
  virtual bool startQuickCheck(const std::string &url) = 0;
};

class UpdateCommands {
public:
  UpdateCommands(MainWindowModel &model, UpdateCommandsHost &host);

  // Help > "Check for &Updates" and the internal commands (flags of the full check, updateflag; fromHelpMenu adds
  // updateflag::fromHelpMenu).
  void checkForUpdates(uint32_t flags, bool fromHelpMenu);
  // The full check's answer arrived with an HTTP status (0: no answer).
  void updateCheckDone(int32_t status);
  // The 20-second limit passed.
  void updateCheckTimeout();
  bool checkingForUpdates = false;

  // The quick check of the start-up: true when its request was made.
  bool goQuickUpdateCheck();
  void quickUpdateCheckDone(int32_t status, std::string_view body);
  void processQuickUpdateAnswer(std::u16string_view text);

  // The schedule and the status bar's remembered update message from the editor's options, and back into them
  // (before the shutdown writes the settings).
  void load(const EditorGlobals &globals);
  void keep(EditorGlobals &globals) const;

  QuickCheckSchedule schedule;
  std::u16string origin = updateServiceOrigin();

private:
  MainWindowModel &model_;
  UpdateCommandsHost &host_;
};

inline constexpr uint32_t fullCheckTimeoutMs = 20000;

// The quick check's GET over the project's HTTP client (certificates verified; the first 512 bytes of the body
// kept), moved by its owner's pumping.
class QuickCheckRequest {
public:
  QuickCheckRequest();
  ~QuickCheckRequest();
  bool start(const std::string &url);
  // Moves the request for up to waitMs; true once it ended.
  bool pump(uint32_t waitMs);
  bool done() const;
  // The answer's status (0: none came) and body.
  int32_t status() const;
  const std::string &body() const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

} // namespace mainwin
