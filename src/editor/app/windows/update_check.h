#pragma once
// The online update check: the request to the maker's service, and the answer's keyed instructions carried out
// (boxes, a question that decides whether the next instruction runs, a page to open, the up-to-date verdict and
// the settings of the boxes that follow). The answer is outside input: it is read only up to a limit, its lines are
// cut, and it opens only https pages of the maker's site and makes links live only when they all lead there.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TaskDialogParams;
class EditorOptions;

namespace http {
struct Request;
}

// Request flag bits.
namespace updateflag {
inline constexpr uint32_t force = 0x1;          // sent as "&force=1"
inline constexpr uint32_t fromHelpMenu = 0x4;
inline constexpr uint32_t fromAboutBox = 0x8;
inline constexpr uint32_t always = 0x80 | 0x800 | 0x20000; // added by runUpdateCheck
inline constexpr uint32_t noStatusTexts = 0x8000;
inline constexpr uint32_t automatic = 0x200000; // quiet when the service says the version is current
inline constexpr uint32_t notWindows = 0x400000; // this build's platform, always added
} // namespace updateflag

struct UpdateCheckState {
  std::u16string configVersion; // the configuration version (engine configuration string 7001)
  uint32_t flags = 0;
  // The service's origin ("https://host[:port]"); empty: the maker's site.
  std::u16string serviceOrigin;
};

// The service's path on the maker's host, the version asked about and the agent.
inline constexpr const char *updateCheckPath = "/php/updatecheck.php3";
inline constexpr const char16_t *updateCheckVersion = u"26.0200";
inline constexpr const char *updateCheckAgent = "Brindle Update Check";
// The most bytes of the answer read and the most characters of one of its lines.
inline constexpr uint64_t updateCheckAnswerLimit = 64 * 1024;
inline constexpr size_t updateCheckLineLimit = 4096;

// The flags of the main window's quick check.
uint32_t quickUpdateCheckFlags();
// The request address: the service, then version, configversion, flags and force, every value percent-encoded as
// UTF-8.
std::string updateCheckRequestUrl(const UpdateCheckState &state);
// Extends the state's flags and sets up the request (GET of the address, the agent, the answer limit).
void runUpdateCheck(UpdateCheckState &state, http::Request &request);

// Whether an address is an https address of the maker's site (nothing else is opened or made a live link).
bool isMakerSiteHttpsAddress(std::u16string_view address);

// What carrying out the answer needs of the main window.
class UpdateCheckHost {
public:
  virtual ~UpdateCheckHost() = default;
  // A box (the message-box type, KZTaskDialogMBW): the pressed button.
  virtual int32_t showBox(std::u16string_view text, std::u16string_view title, uint32_t type,
                          std::u16string_view mainInstruction, TaskDialogParams &params) = 0;
  // Opens a page (always an https address of the maker's site).
  virtual void openPage(std::u16string_view address) = 0;
  // Notes whether a newer version is available (Flags6 newerVersionAvailable).
  virtual void setNewerVersionAvailable(bool available) = 0;
};

// The answer's text: its bytes (at most updateCheckAnswerLimit of them) as UTF-8, split at CR, LF, CR LF or LF CR,
// each line cut to updateCheckLineLimit.
std::vector<std::u16string> readUpdateCheckResponse(std::string_view bytes);
// Carries out the answer's lines.
void parseUpdateCheckResponse(UpdateCheckState &state, UpdateCheckHost &host, const std::vector<std::u16string> &lines);

// One check over the project's HTTP client (certificates verified): the request is made by runUpdateCheck and
// started by start; the main window pumps the client (and owns the time limit) until done, then calls finish.
class UpdateCheckRun {
public:
  UpdateCheckRun();
  ~UpdateCheckRun();
  // Starts the request; false when it cannot start (after the failure box).
  bool start(UpdateCheckState &state, UpdateCheckHost &host);
  // Moves the request for up to waitMs; true once it ended.
  bool pump(uint32_t waitMs);
  bool done() const;
  // The answer's HTTP status; 0 while none came or when the transfer failed.
  int32_t status() const;
  // Carries out the answer of a 2xx response (an answer over the limit is cut there); a transfer failure, such as a
  // certificate that fails verification, shows the failure box; any other status shows nothing.
  void finish(UpdateCheckState &state, UpdateCheckHost &host);

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The main window's part: boxes owned by the main window, pages through the help display, the mark in the editor
// options it is handed (null: no mark kept).
class EditorUpdateCheckHost : public UpdateCheckHost {
public:
  explicit EditorUpdateCheckHost(EditorOptions *options) : options_(options) {}
  int32_t showBox(std::u16string_view text, std::u16string_view title, uint32_t type,
                  std::u16string_view mainInstruction, TaskDialogParams &params) override;
  void openPage(std::u16string_view address) override;
  void setNewerVersionAvailable(bool available) override;

private:
  EditorOptions *options_;
};

// The failure box: "Failed: " with the status and reason, title "Brindle: Update Check Failed".
void showUpdateCheckFailure(UpdateCheckHost &host, int32_t status, std::string_view reason);
