#pragma once
// The Target Properties dialog without its widgets (TWizardPropertiesForm): the pages a target of each kind shows,
// what the controls show of the target, the limit-to question of OK and applyToTarget, which changes the target
// (and raises the changed flag) only where a value really differs.
//
// The stored password is never handed to the view: the password edit starts empty, and only a password typed into
// it replaces the stored one.
#include "wizard/core/batch_options.h"
#include "wizard/core/batch_target.h"

#include <cstdint>
#include <functional>
#include <string>

// Bits of TWizardPropertiesForm::openAt.
namespace propertiesopen {
inline constexpr uint32_t followLinksPage = 0x1;
inline constexpr uint32_t switchFollowingOn = 0x2;
} // namespace propertiesopen

enum class PropertiesPage { general, folder, url, followLinks, limitAge };
inline constexpr size_t propertiesPageCount = 5;

struct PropertiesPageInfo {
  PropertiesPage page;
  const char16_t *sheet;
  const char16_t *caption;
  const char16_t *help;
};
const PropertiesPageInfo &propertiesPageInfo(PropertiesPage page);

inline constexpr const char16_t *propertiesDefaultList = u"(default)";
inline constexpr const char16_t *propertiesNoPostData = u"(none)";

// What the controls of the dialog hold.
struct PropertiesControls {
  std::u16string target;
  bool process = false;
  bool neverValidate = false;
  bool includeSubfolders = false;
  bool excludeUnderscore = false;
  std::u16string daysLimit;
  std::u16string agent, postData, language, userName, password;
  bool passwordTyped = false; // the password edit was typed into
  bool passwordStored = false; // the target holds a password (kept unless one is typed)
  bool useCredentials = false;
  bool followLinks = false;
  std::u16string limitTo, extensions, noFollowExtensions, mediaTypes, depth;
};

class TWizardPropertiesForm {
public:
  // options: the editor's Batch Wizard options (the defaults named in the hints). list: the list that holds the
  // targets shown (a text change keeps its order), or none.
  TWizardPropertiesForm(const BatchWizClass &options, BatchWizTargetList *list);

  BatchWizTargetClass *target = nullptr;
  bool changed = false;
  uint32_t openAt = 0;
  PropertiesControls controls;
  PropertiesPage activePage = PropertiesPage::general;
  const void *owner = nullptr; // the owner token of the boxes
  BatchWizTargetList *list = nullptr;

  // FormShow: the controls from the target and the page to open at.
  void show();
  std::u16string caption() const;
  // Whether the page's tab is shown for the target.
  bool pageShown(PropertiesPage page) const;
  // The enabled rules.
  bool followControlsEnabled() const { return controls.followLinks; }
  bool credentialControlsEnabled() const { return controls.useCredentials; }
  // The long hints of the follow-links edits.
  std::u16string limitToHint() const;
  std::u16string extensionsHint() const;
  std::u16string noFollowHint() const;
  std::u16string mediaTypesHint() const;
  // OK: true when the dialog closes (the target applied); false when the user went back to the limit-to text.
  bool ok();
  void applyToTarget();
  // "Reset the 'limit to' text to the default?": Yes puts the default for TargetEdit's text into LimitToEdit.
  void resetLimitTo();
  std::u16string helpTopic() const { return propertiesPageInfo(activePage).help; }

private:
  const BatchWizClass &options_;
  bool limitToMatches() const;
};
