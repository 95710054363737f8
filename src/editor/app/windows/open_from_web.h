#pragma once
// The Open from the Web dialog without its window: the six history lists (addresses, agents, POST data,
// accept-languages, user names, passwords) read from and written to the settings store, the agent list brought up
// to date, the fields the dialog starts with, what OK does with them and the web request they make. User names and
// passwords are stored only in protected form.
#include <cstdint>
#include <memory>
#include <string>

#include "base/string_array.h"
#include "editor/app/common/editor_flags.h"

class EditorOptions;
class RegistryAccess;
class WebRequestSettings;

namespace webopen {

// Bits of the dialog's mode.
inline constexpr uint32_t modeAddTarget = 0x1;    // add a Batch Wizard URL target
inline constexpr uint32_t modeOpenDocument = 0x2; // open a document from the web
inline constexpr uint32_t modeNoPasswords = 0x4;  // passwords are not remembered

// The editor options of the dialog and of its progress window.
inline constexpr uint32_t useCredentialsFlag = 0x80000;  // Flags40: "Use username and password" starts checked
inline constexpr uint32_t noPasswordsFlag = editorflags::forgetWebPasswords; // Flags3
inline constexpr uint32_t closeWhenDoneFlag = 0x8;       // Flags4: close the progress window when done
inline constexpr uint32_t keepOnTopFlag = 0x200000;      // Flags4: keep the progress window on top
inline constexpr uint32_t defaultHttp11Flag = 0x20000000; // Flags4: HTTP/1.1 starts checked
inline constexpr uint32_t enableCookiesFlag = 0x100000;  // Flags5: cookies enabled
inline constexpr uint32_t securityNoticeTip = 0x8000000; // TipFlags: the password notice is not shown again

inline constexpr const char16_t *notSpecified = u"(not specified)";
inline constexpr const char16_t *noPostData = u"(none)";

enum History { urls, agents, postData, languages, userNames, passwords, historyCount };

// The version stamp of an up-to-date agent list.
inline constexpr int32_t agentListVersion = 251003;

// Brings an agent list stamped below agentListVersion up to date: an empty one is first filled, then the list is
// trimmed to leave room for the groups its stamp lacks and those groups are appended.
void updateAgentList(StringArrayStore &agents);

// The texts of the dialog's fields.
struct WebDialogFields {
  std::u16string url, agent, postData, language, userName, password;
  bool useCredentials = false;
  bool http11 = true;
};

class OpenFromWebModel {
public:
  OpenFromWebModel(EditorOptions &options, RegistryAccess *registry, uint32_t mode);

  uint32_t mode() const { return mode_; }
  bool passwordsRemembered() const { return (mode_ & modeNoPasswords) == 0; }
  bool addsTarget() const { return (mode_ & modeAddTarget) != 0; }
  // "Enable Cookies" and the progress window's options are offered only when a document is opened.
  bool showsCookies() const { return !addsTarget(); }
  bool showsProgressOptions() const { return (mode_ & modeOpenDocument) && !addsTarget(); }
  std::u16string title() const;
  std::u16string okCaption() const;

  // Reads the six lists (user names and passwords opened from their protected form), fills the empty ones and
  // brings the agent list up to date (writing it back when it changed).
  void load();
  // The fields the dialog starts with: each list's first entry, the switches from the options.
  WebDialogFields initialFields() const;

  enum class Accepted { ok, urlNeeded };
  // OK: trims the address and puts "http://" in front of one that does not begin with "http" (the field takes the
  // change), then records each field at the front of its list and writes the lists. listError is set when a list
  // refused an entry.
  Accepted accept(WebDialogFields &fields, bool *listError = nullptr);
  // The request the fields describe.
  std::unique_ptr<WebRequestSettings> makeRequest(const WebDialogFields &fields) const;
  // Deletes the stored user names and passwords and reads both lists again.
  bool deleteStoredCredentials();

  // The options.
  bool option(uint32_t EditorOptions::*word, uint32_t bit) const;
  void setOption(uint32_t EditorOptions::*word, uint32_t bit, bool on);
  // The tip flags of the editor's options (the do-not-show-again bits of the notices).
  uint32_t *tipFlags();

  StringArrayStore lists[historyCount];

private:
  bool addEntry(History list, const std::u16string &text);
  bool writeList(History list);
  void readList(History list);

  EditorOptions &options_;
  RegistryAccess *registry_;
  uint32_t mode_;
};

} // namespace webopen
