// The start-up tips.
#include "editor/app/common/startup_tips.h"

namespace {

// None is empty: an empty text would end the series where it stands.
constexpr const char16_t *tipTexts[] = {
    u"Press F6 to validate the current document. Double-click a message in the Results window to go to its place "
    u"in the text, and use Alt+Down and Alt+Up to move to the next and the previous message.",
    u"Validate > Validate All Open Documents (Alt+F6) checks every open document at once. File > Close Complete "
    u"(Alt+W) then closes the validated documents that have no errors or warnings.",
    u"Press F4 (Tags > Repeat Last) to repeat the last text insertion, text selection, or text sort command.",
    u"View > Inserters shows tool bars of ready-made HTML, CSS, JavaScript and PHP, and one for your own entries. "
    u"An entry with a start and an end tag, chosen while text is selected, puts the tags around the selection.",
    u"Hold Shift while choosing a character reference from an inserter to insert the character itself instead of "
    u"its reference.",
    u"Turn on View > Menus > Dynamic Help to see on the menu bar the name of the tag, attribute, CSS property or "
    u"function near the cursor. Press F1 to open its reference page.",
    u"The Tools menu changes the current document in one step: Quick Lowercase Tags (Ctrl+F6), Quick Quote "
    u"Attribute Values (Ctrl+F10), Quick Remove Tags/Extract Text (Ctrl+F8) and Pretty Print/Fix (Ctrl+F12). "
    u"Edit > Undo brings the text back.",
    u"Press Ctrl+M to go to the tag that matches the one at the cursor, and Ctrl+. to insert the end tag of the "
    u"element that is still open.",
    u"Press Ctrl+G to go to a line and character, and Ctrl+D to duplicate the current line.",
    u"Press F2 to open the Batch Wizard, which validates many documents at once and writes a report of the results.",
    u"Turn on Options > Logging > Enable Logging (Alt+F5) to keep a record of every validation in a log file. "
    u"Options > Logging > View Log opens it in a tab.",
    u"Press Ctrl+F3 to open the Editor Options, where you choose the editor's font and colours, the document tabs, "
    u"automatic end tags and more.",
};

} // namespace

// Gives every caller the same list, in the order of tipTexts. The reference stays good until the
// program's static objects are destroyed, so callers needn't copy the list. A position in it is a
// tip's only identity: placing a new tip before others shifts the index of those behind it, and a
// remembered index then names a different tip.
const std::vector<std::u16string> &startupTips() {
  // Built on the first call and kept; the language makes this initialization happen once even when
  // threads call together. Each table entry becomes one string, read up to its terminating zero.
  // Neighbouring literals without a comma between them form one entry, so the comma after a tip's
  // last literal is what separates it from the next.
  static const std::vector<std::u16string> tips(std::begin(tipTexts), std::end(tipTexts));
  return tips;
}
