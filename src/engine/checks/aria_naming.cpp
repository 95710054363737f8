// runProgram(107): the accessible name of the current element by its ARIA role (the WAI-ARIA authoring practices on
// names and descriptions): required, strongly recommended, discouraged or prohibited, the description of an alert
// dialog and the term of a definition.
#include <cstdint>
#include <string_view>

#include "base/file_store.h"
#include "base/str_store.h"
#include "engine/checks/accessibility_support.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/structure_store.h"
#include "engine/markup/aria_roles.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/scanner_state.h"
#include "engine/rules/interpreter.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

namespace checks {

namespace {

using namespace accessibility;

constexpr uint32_t namingEvaluated = 0x2000; // the current tag's mark: its naming was judged
// counted() compares with <=, so counts 1 to 3 give a message and the fourth under the same
// counter key gives none.
constexpr int64_t namingLimit = 3;
constexpr int32_t namingFlags = 0x11;

enum class Naming : uint8_t { none, required, recommended, definition, discouraged, prohibited };

// The rule of a role number.
Naming namingOf(int32_t role) {
  // Some of these numbers are tested again further down: 2 in required(), 30 and 57 in
  // recommended(), 63 in prohibited(). Moving one of them to another group here makes its special
  // text unreachable.
  switch (role) {
  case 2: case 3: case 9: case 13: case 17: case 21: case 24: case 39: case 41: case 42: case 49: case 50: case 54:
  case 55: case 59: case 60: case 64: case 66: case 78:
    return Naming::required;
  case 4: case 10: case 16: case 29: case 30: case 31: case 35: case 46: case 53: case 57: case 68: case 69:
    return Naming::recommended;
  case 12: return Naming::definition;
  case 25: case 44: case 70: case 83: return Naming::discouraged;
  case 38: case 63: case 72: case 73: case 74: case 75: case 76: case 77: case 79: case 80: case 81: case 82: case 86:
    return Naming::prohibited;
  default: return Naming::none;
  }
}

// Whether a native element carries the required name of its role itself.
bool exempt(int32_t role, std::u16string_view element) {
  auto is = [&](std::u16string_view name) { return markup::equalsNoCase(element, name); };
  // Only the tag name counts, not the type of an input: role slider on any input is exempt, on a
  // div it is not. required() is the one caller, so an entry for a role outside that group has no
  // effect.
  switch (role) {
  case aria::combobox: return is(u"input") || is(u"select");
  case aria::grid: case aria::treegrid: case aria::table: return is(u"table");
  case aria::img: return is(u"img");
  case aria::listbox: return is(u"select");
  case aria::progressbar: return is(u"progress");
  case aria::slider: case aria::spinbutton: case aria::searchbox: return is(u"input");
  case aria::textbox: return is(u"input") || is(u"textarea");
  case aria::meter: return is(u"meter");
  default: return false;
  }
}

// Whether the element whose start tag the scanner has just read begins with a title child (after white space): an
// svg element takes its accessible name from its title. Looks at most a few lines ahead.
bool titleChildFollows(const ScannerState &scanner) {
  constexpr uint64_t linesAhead = 8;
  // A missing line or a cursor outside it gives an empty view, which the loop treats like a blank
  // rest and goes on to the next line. The sign is tested before the cast, since a negative cursor
  // would turn into a huge unsigned number.
  std::u16string_view line = scanner.currentLine && scanner.cursor >= 0 &&
                                     static_cast<uint64_t>(scanner.cursor) <= scanner.lineLength
                                 ? std::u16string_view(scanner.currentLine + scanner.cursor,
                                                       scanner.lineLength - static_cast<uint64_t>(scanner.cursor))
                                 : std::u16string_view();
  // The index is copied, so looking ahead does not move the scanner.
  uint64_t next = scanner.nextLineIndex;
  for (uint64_t read = 0;; ++read) {
    // The first text that is not blank decides: a comment or another element before the title
    // gives false.
    const std::u16string_view rest = trimHtmlSpace(line);
    if (!rest.empty()) {
      constexpr std::u16string_view open = u"<title";
      // The extra unit in the size test keeps rest[open.size()] in range. That unit must end the
      // tag name: "<title>Logo" has '>' at index 6 and matches, "<titlebar>" has 'b' there and
      // does not.
      if (rest.size() < open.size() + 1 || !markup::equalsNoCase(rest.substr(0, open.size()), open)) return false;
      const char16_t after = rest[open.size()];
      return after == u'>' || isHtmlSpace(after);
    }
    // The rest of the current line is looked at with read 0, so up to eight further lines follow
    // it before the search gives up.
    if (read == linesAhead || !scanner.document || next >= scanner.document->lines.inarray) return false;
    line = scanner.document->lines[next++]->view();
  }
}

// Judges one tag and is then thrown away. run() must fill named_ first, because the rule methods
// read it both as a yes or no and as the place of their message. The rule methods build the text
// and pass it to add(), the one place where messages are delivered. The two text members are views
// and own nothing.
class NamingCheck {
public:
  // Attributes are read through the interpreter passed in, while messages and counters go to the
  // engine's own one. The members are initialised in the order of their declaration, so engine_
  // must stay declared before own_. The role must have a name, which checkAriaNaming() tests
  // beforehand.
  NamingCheck(InterpreterW &in, int32_t role)
      : in_(in), engine_(*in.engine), own_(*engine_.interpreter), role_(role), roleName_(aria::roleName(role)),
        element_(in.getTagName().view()) {}

  void run() {
    static constexpr const char16_t *names[] = {u"aria-label", u"aria-labelledby", nullptr};
    // A result of 1 or more is used as the index of the naming attribute; anything lower counts as
    // not named.
    named_ = requireOneAttribute(in_, 0, 8, names, nullptr, 1);
    if (in_.errorInfo.hasError()) return;
    switch (namingOf(role_)) {
    case Naming::required: required(); break;
    case Naming::recommended: recommended(); break;
    case Naming::definition: definition(); break;
    case Naming::discouraged: discouraged(); break;
    case Naming::prohibited: prohibited(); break;
    case Naming::none: break;
    }
  }

private:
  bool named() const { return named_ >= 1; }
  // Named for the rules that want a name: a title is a source of the accessible name as well (its last one). The
  // rules that discourage or prohibit naming are about aria-label and aria-labelledby alone.
  bool hasName() const { return named() || hasAttribute(engine_, u"title"); }

  // The visit sentence (extended information only), the limit note where the message has a limit, and the message.
  void add(StrStore &text, int32_t id, uint32_t type, int64_t place, bool limited,
           values::HelpAddress help = values::HelpAddress::ariaPracticesNames) {
    engine_.appendVisitForMoreInfo(text, values::helpAddress(help), 0);
    if (limited) values::appendMessageLimitNote(text, namingLimit);
    // The place is an attribute index: the role attribute when a name is missing, the naming
    // attribute when there should be none.
    const Location where = attributeNamePlace(in_, place);
    program_messages::addMessage(own_, namingFlags, id, type, categoryAria, text, &where);
  }
  int64_t rolePlace() { return in_.getAttIndex(u"role"); }
  // Every call counts, whether or not a message follows, so it has to be the last condition
  // tested. The key includes element and role: three messages for a div with one role leave the
  // count of a section with that role untouched.
  bool counted(const char16_t *prefix) {
    return incrementNamedCounter(own_, prefix, element_, roleName_) <= namingLimit;
  }

  void required() {
    // The look ahead runs for svg only, thanks to the order of the two operands.
    const bool titled = markup::equalsNoCase(element_, u"svg") && titleChildFollows(markupRunOf(engine_).scanner);
    if (!hasName() && !exempt(role_, element_) && !titled) {
      StrStore text = entryText(ChecksMessage::ariaNamingRequired, {element_, roleName_});
      bool downgraded = true;
      // A hidden element still gets the message, but as a warning with its own id. aria-hidden
      // must have the value true, while hidden counts by its mere presence; with both, the
      // aria-hidden sentence is used.
      if (valueIsNoCase(findAttribute(engine_, u"aria-hidden"), u"true"))
        appendSentenceWord(text, ChecksSentence::ariaDowngradedAriaHidden);
      else if (hasAttribute(engine_, u"hidden"))
        appendSentenceWord(text, ChecksSentence::ariaDowngradedHidden);
      else
        downgraded = false;
      add(text, downgraded ? checks_ids::msgAriaNamingDowngraded : -1,
          downgraded ? program_messages::storeWarning : program_messages::storeError, rolePlace(), false);
    }
    // Stands outside the condition above, so an alert dialog that has a name is still asked for a
    // description.
    if (role_ == 2) describeAlertDialog();
  }

  void recommended() {
    if (hasName()) return;
    if (role_ == aria::figure) {
      if (markup::equalsNoCase(element_, u"figure")) return;
      const StructureStore *structure = engine_.structure();
      const bool html5 = (engine_.docTypeFlags & doctype::html5Mask) && !markupRunOf(engine_).tree.foreignDocument;
      // Without a structure store the element counts as having no listed ancestor, so the native
      // figure element is suggested.
      if (html5 && !(structure && structure->isInListedAncestor())) {
        // When this count is used up, control falls through to the general test below. That one
        // uses the same key and fails too, so no second kind of message appears.
        if (counted(u"wai_aria_naming_encouraged_warn_msgcount_")) {
          StrStore text = entryText(ChecksMessage::ariaNativeFigure, {});
          add(text, checks_ids::msgAriaNativeFigure, program_messages::storeWarning, rolePlace(), true);
          return;
        }
      }
    }
    if (!counted(u"wai_aria_naming_encouraged_warn_msgcount_")) return;
    const bool menu = role_ == 30;
    StrStore text =
        entryText(menu ? ChecksMessage::ariaNamingRecommendedMenu : ChecksMessage::ariaNamingRecommended,
                  {element_, roleName_});
    int32_t id = menu ? checks_ids::msgAriaNamingMenu : -1;
    if (role_ == 57) {
      appendSentenceWord(text, ChecksSentence::ariaToolbarNote);
      id = checks_ids::msgAriaNamingToolbar;
    } else if (role_ == aria::navigation) {
      id = checks_ids::msgAriaNamingNavigation;
      if (extendedInfo(engine_)) appendSentenceWord(text, ChecksSentence::ariaNavigationExample);
    }
    add(text, id, program_messages::storeWarning, rolePlace(), true);
  }

  void definition() {
    // Only aria-labelledby satisfies this rule; an aria-label or a title does not. The counter
    // prefix is shared with recommended(), but the role name in the key keeps the counts apart.
    if (hasAttribute(engine_, u"aria-labelledby")) return;
    if (!counted(u"wai_aria_naming_encouraged_warn_msgcount_")) return;
    StrStore text = entryText(ChecksMessage::ariaDefinitionTerm, {element_, roleName_});
    add(text, checks_ids::msgAriaDefinitionTerm, program_messages::storeWarning, rolePlace(), true);
  }

  void discouraged() {
    // Being named is tested first, so unnamed elements do not use up the count.
    if (!named() || !counted(u"wai_aria_naming_discouraged_warn_msgcount_")) return;
    const bool term = role_ == aria::term;
    StrStore text = term ? entryText(ChecksMessage::ariaTermNamed, {})
                         : entryText(ChecksMessage::ariaNamingDiscouraged, {element_, roleName_});
    add(text, term ? checks_ids::msgAriaTermNamed : -1, program_messages::storeWarning, named_, true);
  }

  void prohibited() {
    if (!named()) return;
    StrStore text = entryText(ChecksMessage::ariaNamingProhibited, {element_, roleName_});
    int32_t id = -1;
    if (role_ == 63) {
      appendSentenceWord(text, ChecksSentence::ariaNoneNotInTree);
      id = checks_ids::msgAriaNamingNone;
    } else if (role_ == aria::presentation) {
      appendSentenceWord(text, ChecksSentence::ariaPresentationNotInTree);
      id = checks_ids::msgAriaNamingPresentation;
    }
    if (extendedInfo(engine_))
      appendSentenceWord(text, ChecksSentence::ariaDoNotNameRole, {roleName_});
    else
      appendSentenceWord(text, ChecksSentence::ariaDoNotName);
    add(text, id, program_messages::storeError, named_, false);
  }

  void describeAlertDialog() {
    if (hasAttribute(engine_, u"aria-describedby")) return;
    // A prefix of its own keeps these messages from using up the count of the naming messages.
    if (!counted(u"wai_aria_desc_encouraged_warn_msgcount_")) return;
    StrStore text = entryText(ChecksMessage::ariaAlertDialogDescription, {element_, roleName_});
    add(text, checks_ids::msgAriaAlertDialogDescription, program_messages::storeWarning, rolePlace(), true,
        values::HelpAddress::ariaPracticesAlertDialog);
  }

  InterpreterW &in_;
  ValEngine &engine_;
  InterpreterW &own_;
  int32_t role_;
  std::u16string_view roleName_;
  std::u16string_view element_;
  int64_t named_ = -1;
};

} // namespace

void checkAriaNaming(InterpreterW &in) {
  if (!(in.programTypeMask & (programStartTag | programAttribute))) return;
  TagDisArray &tag = currentTag(*in.engine);
  // The mark is set before the role is looked at, so later runs for other attributes of the same
  // tag end here, even when the tag has no usable role.
  if (tag.flags & namingEvaluated) return;
  tag.flags |= namingEvaluated;
  const int32_t role = markupRunOf(*in.engine).currentToken->getAriaRole();
  // The name must exist because NamingCheck makes a string view of it.
  if (role < 1 || !aria::roleName(role)) return;
  NamingCheck(in, role).run();
}

} // namespace checks
