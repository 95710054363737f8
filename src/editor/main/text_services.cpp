/*
 * Decides what the main window's text commands should do, while dialogs, tabs and the clipboard
 * itself are reached through callbacks and host interfaces that the caller supplies. Undo and redo
 * of major changes swap whole document states: the state that leaves the list is kept by the one
 * that replaces it, so the step can be reversed. Link, colour and clipboard-watch functions work
 * on the text they are given and hand back a result for the caller to act on. A spell check
 * command picks the views to check, and a spell session walks through words, keeping its position
 * between calls, so each replacement in the text must be reported to it.
 */
#include "editor/main/text_services.h"

#include <algorithm>

#include "base/str_store.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/main/editing_model.h"
#include "platform/text.h"
#include "ui/help_addresses.h"
#include "ui/text_at_position.h"

namespace mainwin {

// --- clipboard commands ---------------------------------------------------------------------------------------------

bool runWithClipboardRetries(const std::function<void()> &command, const std::function<void(uint32_t)> &wait) {
  // The loop has no condition of its own: it ends by success or by the attempt limit in the
  // handler. With 11 attempts there are at most 10 waits, so a command that keeps failing gives up
  // after about one second of waiting.
  for (int32_t attempt = 1;; ++attempt) {
    try {
      command();
      return true;
    } catch (...) {
      // Tested before the wait, so the last failure returns at once. Whatever was thrown is
      // swallowed, and the caller learns of it only through false.
      if (attempt >= clipboardAttempts) return false;
    }
    // An empty wait function is allowed; the attempts then follow each other without a pause.
    if (wait) wait(clipboardRetryMs);
  }
}

// The limit is inclusive: a text of exactly longLineLength units gets the test.
bool pasteNeedsLongLineTest(int64_t clipboardLength) { return clipboardLength >= longLineLength; }

std::u16string documentPathForClipboard(const fileinfoclass &document) {
  std::u16string path;
  document.getNameString(path, namestring::previewName | namestring::noUntitled | namestring::address |
                                   namestring::path);
  return path;
}

// An empty result means failure, and only then is error written; on success it keeps whatever the
// caller had in it.
std::u16string documentFolderToOpen(const fileinfoclass &document, std::u16string &error) {
  const std::u16string path = documentPathForClipboard(document);
  if (path.empty()) {
    error = u"Can't get the path. Is a full path available?";
    return {};
  }
  if (!path.starts_with(u"/")) {
    error = u"Not a local file.";
    return {};
  }
  // The path is known to begin with "/", so rfind finds one. "/home/a.html" gives "/home"; for
  // "/a.html" the slash is at 0, where substr would give an empty string and look like a failure,
  // hence the special case.
  const size_t slash = path.rfind(u'/');
  return slash == 0 ? std::u16string(u"/") : path.substr(0, slash);
}

bool canOpenDocumentLocation(const fileinfoclass &document) {
  return !document.file.path.empty() && !document.isWebDocument();
}

// --- major changes --------------------------------------------------------------------------------------------------

namespace {

// The question mark belongs to the quoted form, so the fallback text must bring its own. A change
// text of Tidy gives "Tidy"? with the quotes, and a missing state or an empty change text gives
// the fallback unchanged.
std::u16string quotedOr(const fileinfoclass *state, std::u16string_view otherwise) {
  if (state == nullptr || state->edit.majorChangeText.empty()) return std::u16string(otherwise);
  return u"\"" + state->edit.majorChangeText + u"\"?";
}

} // namespace

std::u16string undoMajorChangeQuestion(const fileinfoclass &current) {
  return u"Are you sure you want to undo " + quotedOr(current.undoState.get(), u"the last major change or tool?");
}

std::u16string redoMajorChangeQuestion(const fileinfoclass &current) {
  return u"Are you sure you want to redo " + quotedOr(current.redoState.get(), u"the major change or tool?");
}

// The name comes from the earlier state, the one that undo would bring back, not from the current
// one.
std::u16string undoMajorChangeCaption(const fileinfoclass &current) {
  const fileinfoclass *previous = current.undoState.get();
  return previous && !previous->edit.majorChangeText.empty() ? u"Undo " + previous->edit.majorChangeText
                                                             : u"Undo Major Change Or Tool";
}

std::u16string redoMajorChangeCaption(const fileinfoclass &current) {
  const fileinfoclass *next = current.redoState.get();
  return next && !next->edit.majorChangeText.empty() ? u"Redo " + next->edit.majorChangeText
                                                     : u"Redo Major Change Or Tool";
}

// Checks for an earlier state before asking, so no question appears when there is nothing to undo.
// After a Yes, undoLastMajorChange may ask a second question if the document is modified.
bool MajorChanges::offerUndo(fileinfoclass *current) {
  if (current == nullptr || !current->undoState) return false;
  if (!host_.askYesNo(undoMajorChangeQuestion(*current), u"Brindle: Undo?", u"Undo the last major change or tool?", {}))
    return false;
  return undoLastMajorChange(current);
}

bool MajorChanges::offerRedo(fileinfoclass *current) {
  if (current == nullptr || !current->redoState) return false;
  if (!host_.askYesNo(redoMajorChangeQuestion(*current), u"Brindle: Redo?", u"Redo the major change or tool?", {}))
    return false;
  return redoLastMajorChange(current);
}

// Swaps the earlier state into the document list and makes the replaced state its redo state.
// Every refusal before the move leaves current and its undo state as they were.
bool MajorChanges::undoLastMajorChange(fileinfoclass *current) {
  if (current == nullptr || !current->undoState) return false;
  if (current->isModified() &&
      !host_.askYesNo(u"You will lose your changes if you undo. Do you still want to undo?", u"Brindle: Undo?",
                      u"Undo and lose changes?", u"You will lose your changes if you undo."))
    return false;
  // Must come before undoState is moved out, so that a document that is not in the list keeps its
  // undo state.
  if (!host_.holdsDocument(*current)) {
    host_.reportFunctionCallError(u"TBRDQEForm::EditUndoLastMajorChangeClick()", u"could not get ficindex");
    return false;
  }
  // The raw pointer is taken first because the move empties undoState and the host then takes over
  // ownership. After a successful exchange, previous is the document in the list.
  fileinfoclass *previous = current->undoState.get();
  std::unique_ptr<fileinfoclass> earlier = std::move(current->undoState);
  std::unique_ptr<fileinfoclass> replaced = host_.exchangeDocumentState(*current, std::move(earlier));
  if (!replaced) return false;
  // From here current is owned by replaced, then handed on to previous. If B held A as its undo
  // state, A is now in the list and holds B as its redo state, ready for redoLastMajorChange.
  previous->setRedoState(std::move(replaced));
  previous->setSaved(false);
  host_.majorChangeShown(previous);
  return true;
}

// The mirror of undoLastMajorChange: the later state enters the list and receives the replaced one
// as its undo state. Changes to the order of steps in one belong in the other too.
bool MajorChanges::redoLastMajorChange(fileinfoclass *current) {
  if (current == nullptr || !current->redoState) return false;
  if (current->isModified() &&
      !host_.askYesNo(u"You will lose your changes if you redo. Do you still want to redo?", u"Brindle: Redo?",
                      u"Redo and lose changes?", u"You will lose your changes if you redo."))
    return false;
  if (!host_.holdsDocument(*current)) {
    host_.reportFunctionCallError(u"TBRDQEForm::EditRedoLastMajorChangeClick()", u"could not get ficindex");
    return false;
  }
  // Kept as a raw pointer for the same reason as in undo: ownership passes to the host in the
  // exchange, yet the state is still needed afterwards.
  fileinfoclass *next = current->redoState.get();
  std::unique_ptr<fileinfoclass> later = std::move(current->redoState);
  std::unique_ptr<fileinfoclass> replaced = host_.exchangeDocumentState(*current, std::move(later));
  if (!replaced) return false;
  next->setUndoState(std::move(replaced), nullptr);
  next->setSaved(false);
  host_.majorChangeShown(next);
  return true;
}

// --- link and colour ------------------------------------------------------------------------------------------------

namespace {

// Only text is lowered, so prefix must already be in lower case; a capital letter in it could not
// match.
bool beginsNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (u16::toLower(text[i]) != prefix[i]) return false;
  return true;
}

// The sign is tested first because a negative column cast to size_t would become a huge number. A
// caret behind the last character counts as outside the line.
bool inLine(std::u16string_view line, int64_t column) {
  return column >= 0 && static_cast<size_t>(column) < line.size();
}

} // namespace

// Grows a run of link characters both ways from the column, then accepts it only if the run itself
// starts with "//", "http:" or "https:". An address that begins in the middle of a longer run is
// therefore not found.
std::u16string linkAtColumn(std::u16string_view line, int64_t column, uint32_t flags) {
  if (!inLine(line, column) || !ui::isLinkCharacter(line[static_cast<size_t>(column)])) return {};
  size_t start = static_cast<size_t>(column), end = start;
  while (start > 0 && ui::isLinkCharacter(line[start - 1])) --start;
  while (end < line.size() && ui::isLinkCharacter(line[end])) ++end;
  // A quote right behind the run marks the address as a delimited value, so its final punctuation
  // is taken as part of it.
  const bool quoted = end < line.size() && (line[end] == u'"' || line[end] == u'\'');
  std::u16string link(line.substr(start, end - start));
  if (link.starts_with(u"//")) link.insert(0, u"https:");
  else if (!beginsNoCase(link, u"http:") && !beginsNoCase(link, u"https:")) return {};
  if (!quoted) {
    // At most one of each is removed, and in this order: a run ending in "page)." becomes "page",
    // as after a sentence with a closing bracket.
    if (!link.empty() && link.back() == u'.') link.pop_back();
    if (!link.empty() && link.back() == u')') link.pop_back();
  }
  // Decoding comes last, so the scheme test and the trimming above see the characters as they
  // stand in the line.
  if (!(flags & linkKeepReferences)) {
    StrStore decoded(link);
    decoded.decodeEntities(0);
    link.assign(decoded.view());
  }
  return link;
}

// Relies on ui::isUrlAt and not on linkAtColumn, so the two answers follow separate rules; a
// change to what counts as a link has to consider both.
bool hasLinkAtColumn(std::u16string_view line, int64_t column) {
  const StrStore text{std::u16string(line)};
  return ui::isUrlAt(column, text);
}

// Tries a hexadecimal colour first and a name second. The output is written only when the result
// is true.
bool colourAtColumn(std::u16string_view line, int64_t column, const std::function<bool(std::u16string_view)> &knownName,
                    std::u16string &colour) {
  if (!inLine(line, column)) return false;
  const StrStore text{std::u16string(line)};
  StrStore hex;
  if (ui::scanHexColorAt(column, text, &hex)) {
    std::u16string value(hex.view());
    // A "#" with three digits is widened by doubling each digit: "#1aF" becomes "#11aaFF", and the
    // loop below makes it "#11aaff". The list is built from the old characters before the
    // assignment replaces them.
    if (value.size() == 4) value = {u'#', value[1], value[1], value[2], value[2], value[3], value[3]};
    for (char16_t &unit : value) unit = u16::toLower(unit);
    colour = value;
    return true;
  }
  const auto letter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
  size_t start = static_cast<size_t>(column), end = start;
  if (!letter(line[start])) return false;
  while (start > 0 && letter(line[start - 1])) --start;
  while (end < line.size() && letter(line[end])) ++end;
  // The whole run of letters is asked for, wherever the caret is in it: with the caret on "red" in
  // "darkred" the name is "darkred". The name keeps the case it has in the line.
  const std::u16string_view name = line.substr(start, end - start);
  if (!knownName || !knownName(name)) return false;
  colour.assign(name);
  return true;
}

std::u16string colourPageAddress(std::u16string_view pageTemplate, std::u16string_view value) {
  std::u16string address = pageTemplate.empty() ? u"https://" + ui::makerSiteHost() + u"/color.php?c=%color_hex%"
                                                : std::u16string(pageTemplate);
  constexpr std::u16string_view placeholder = u"%color_hex%";
  // The search goes on behind the inserted value, not at its start. Otherwise a value that
  // contains the placeholder would be replaced again without end.
  for (size_t at = address.find(placeholder); at != std::u16string::npos;
       at = address.find(placeholder, at + value.size()))
    address.replace(at, placeholder.size(), value);
  return address;
}

// --- the clipboard watch ----------------------------------------------------------------------------------------

std::vector<std::u16string> clipboardWatchTags(std::u16string_view setting) {
  std::vector<std::u16string> tags;
  size_t from = 0;
  // When no comma is left, comma becomes the size and from then becomes size + 1, which ends the
  // loop. from may equal the size, after a final comma or for an empty setting; substr then gives
  // an empty piece, which is dropped. " Table, ,DIV" gives "table" and "div".
  while (from <= setting.size()) {
    size_t comma = setting.find(u',', from);
    if (comma == std::u16string_view::npos) comma = setting.size();
    std::u16string_view name = setting.substr(from, comma - from);
    while (!name.empty() && u16::isSpace(name.front())) name.remove_prefix(1);
    while (!name.empty() && u16::isSpace(name.back())) name.remove_suffix(1);
    if (!name.empty()) tags.push_back(u16::lowered(name));
    from = comma + 1;
  }
  return tags;
}

namespace {

constexpr std::u16string_view notDetectedText =
    u"Detected clipboard change but checkable document not detected in clipboard text.";

// Lowers the searched text itself to meet the condition of beginsNoCase, so callers may pass it in
// any case.
bool findNoCase(std::u16string_view text, std::u16string_view what) {
  if (what.size() > text.size()) return false;
  for (size_t at = 0; at + what.size() <= text.size(); ++at)
    if (beginsNoCase(text.substr(at), u16::lowered(what))) return true;
  return false;
}

// The attributes of the tag at text's start ("<name ..."): url gets the last "url" value that is an http or https
// address; the length up to and including the closing ">", or 0 when the tag is not closed properly.
size_t readOwnTag(std::u16string_view text, std::u16string &url) {
  // Starts behind the "<", which the caller must have found at position 0.
  size_t at = 1;
  while (at < text.size() && !u16::isHtmlSpace(text[at]) && text[at] != u'>') ++at; // the name
  for (;;) {
    while (at < text.size() && u16::isHtmlSpace(text[at])) ++at;
    if (at >= text.size()) return 0;
    // The position becomes a length by adding one: in <brdclip url="x"> the ">" is at 16, so 17 is
    // returned and the content starts there. As a real tag is longer than 0, 0 is free to mean an
    // error.
    if (text[at] == u'>') return at + 1;
    const size_t nameStart = at;
    while (at < text.size() && !u16::isHtmlSpace(text[at]) && text[at] != u'=' && text[at] != u'>') ++at;
    const std::u16string_view name = text.substr(nameStart, at - nameStart);
    while (at < text.size() && u16::isHtmlSpace(text[at])) ++at;
    // The position already stands on the next name or on ">", so nothing needs skipping. A "/"
    // before the ">" passes through here as a name without a value.
    if (at >= text.size() || text[at] != u'=') continue; // a name without a value
    ++at;
    while (at < text.size() && u16::isHtmlSpace(text[at])) ++at;
    if (at >= text.size() || (text[at] != u'"' && text[at] != u'\'')) return 0; // a value without quotes
    const char16_t quote = text[at++];
    // Looks only for the matching quote, so a ">" or the other kind of quote inside the value does
    // not end it.
    const size_t valueEnd = text.find(quote, at);
    if (valueEnd == std::u16string_view::npos) return 0;
    const std::u16string_view value = text.substr(at, valueEnd - at);
    // The name is compared in exact case. A value with another scheme leaves an address found
    // earlier in place.
    if (name == u"url" && (beginsNoCase(value, u"http:") || beginsNoCase(value, u"https:"))) url.assign(value);
    at = valueEnd + 1;
  }
}

} // namespace

ClipboardWatchFollowUp clipboardWatchFollowUp(uint32_t optionsFlags40, bool opened) {
  ClipboardWatchFollowUp followUp;
  // Validation needs a document, so it depends on opened, while the window may come forward
  // regardless: flags 0x6000 with opened false give bringToFront alone.
  followUp.validate = opened && (optionsFlags40 & opt40ValidateFromClipboard) != 0;
  followUp.bringToFront = (optionsFlags40 & opt40ForegroundForClipboard) != 0;
  return followUp;
}

// Tries the cases in order: a doctype anywhere, then the first tag, which is either the editor's
// own or one from tags. Outcomes with open false may still carry a status, and both empty means
// that the text is passed over silently.
ClipboardWatchOutcome watchClipboardText(std::u16string_view text, bool limitToOwnTag,
                                         const std::vector<std::u16string> &tags) {
  ClipboardWatchOutcome outcome;
  // The editor's own tag is excluded here because the content behind it may itself hold a doctype;
  // such a text must go on to the tag handling below, which strips the tag and reads its address.
  if (!limitToOwnTag && !text.starts_with(u"<qnbclip") && !text.starts_with(u"<brdclip") &&
      findNoCase(text, u"<!DOCTYPE html")) {
    // The doctype text alone has 14 characters, so matches of 14 to 17 characters in all, such as
    // a bare "<!DOCTYPE html>" with 15, are ignored without a status.
    if (text.size() < 18) return outcome;
    outcome.status = u"Found \"<!DOCTYPE html\" in clipboard text.";
    outcome.open = true;
    outcome.text = text;
    return outcome;
  }
  size_t at = 0;
  while (at < text.size() && u16::isHtmlSpace(text[at])) ++at;
  if (at >= text.size() || text[at] != u'<') {
    outcome.status = notDetectedText;
    return outcome;
  }
  size_t nameEnd = at + 1;
  while (nameEnd < text.size() && !u16::isHtmlSpace(text[nameEnd]) && text[nameEnd] != u'>') ++nameEnd;
  const std::u16string_view name = text.substr(at + 1, nameEnd - at - 1);
  // Own tags are matched in exact case, unlike the configured names.
  const bool special = name == u"qnbclip" || name == u"brdclip";
  if (!special) {
    if (limitToOwnTag) return outcome;
    // The name is lowered before the search, so tags must be in lower case, as clipboardWatchTags
    // delivers them: "<Table>" matches "table".
    if (std::find(tags.begin(), tags.end(), u16::lowered(name)) == tags.end()) {
      outcome.status = notDetectedText;
      return outcome;
    }
  }
  outcome.status = u"Found \"" + std::u16string(name) + u"\" start tag in clipboard text.";
  if (!special) {
    outcome.open = true;
    // The tab gets the entire text, including white space in front of the tag.
    outcome.text = text;
    return outcome;
  }
  std::u16string url;
  // The length counts from at, not from the start of text, so both must be added to reach the
  // content.
  const size_t tagLength = readOwnTag(text.substr(at), url);
  if (tagLength == 0) {
    outcome.status = u"Detected clipboard change but error in \"qnbclip\" or \"brdclip\" tag.";
    return outcome;
  }
  const std::u16string_view rest = text.substr(at + tagLength);
  // Content that is just this literal placeholder opens no tab, though the status about the found
  // tag stays.
  if (rest == u"%html_source%") return outcome;
  outcome.open = true;
  outcome.text = rest;
  outcome.sourceAddress = url;
  return outcome;
}

// --- spelling -----------------------------------------------------------------------------------------------------

std::u16string spellRefusal(const SpellTarget &target) {
  // The first reason that applies wins: a document that is both empty and read only is refused as
  // empty.
  if (!target.present) return u"Can't spell check this document.";
  if (target.blank) return u"Can't spell check an empty document.";
  if (target.readOnly) return u"Can't spell check a read only document.";
  return {};
}

int32_t CustomDictionaries::find(std::u16string_view text) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].fileName.find(text) != std::u16string::npos) return static_cast<int32_t>(i);
  return -1;
}

// The index is not checked, so callers must rule out the -1 of find first. Entries behind it move
// down by one, which makes indexes obtained earlier stale.
CustomDictionaries::Entry CustomDictionaries::take(int32_t index) {
  Entry entry = std::move(entries_[static_cast<size_t>(index)]);
  entries_.erase(entries_.begin() + index);
  return entry;
}

bool CustomDictionaries::knows(std::u16string_view word) const {
  // An entry that is unloaded or has no lookup function is passed over; the first list that knows
  // the word settles the answer.
  for (const Entry &entry : entries_)
    if (entry.loaded && entry.knows && entry.knows(word)) return true;
  return false;
}

// taken_ stays empty when there are no dictionaries, when auto-correct is on or when no file name
// matches, and the destructor then changes nothing.
AutoCorrectSwap::AutoCorrectSwap(CustomDictionaries *dictionaries, bool autoCorrectOn) : dictionaries_(dictionaries) {
  if (dictionaries_ == nullptr || autoCorrectOn) return;
  const int32_t index = dictionaries_->find(autoCorrectDictionaryName);
  if (index >= 0) taken_ = dictionaries_->take(index);
}

// Running in the destructor puts the dictionary back on each way out of the command, an exception
// included. The list must outlive this object. The entry returns at the end: [a, autocorrect, b]
// becomes [a, b, autocorrect].
AutoCorrectSwap::~AutoCorrectSwap() {
  if (!taken_) return;
  taken_->loaded = true;
  dictionaries_->add(std::move(*taken_));
}

void spellCheckCommand(SpellCheckHost &host, uint32_t flags) {
  using namespace spellflags;
  // Created before any view is checked and kept to the end of the function, so one swap covers all
  // tabs of a Spell Check All.
  const AutoCorrectSwap swap(host.customDictionaries(), host.autoCorrectOn());
  // This flag takes precedence: selection and notLast are not looked at in this branch.
  if (flags & all) {
    const int32_t tabs = host.tabCount();
    // i counts from 1 so that it can be compared with the tab count, while selectTab wants an
    // index from 0. The tab must be selected before target is asked, as target takes no index.
    for (int32_t i = 1; i <= tabs; ++i) {
      host.selectTab(i - 1);
      const SpellTarget target = host.target();
      const std::u16string refusal = spellRefusal(target);
      if (!refusal.empty()) {
        host.refuse(refusal);
        // A refused tab does not stop the run; the remaining ones are still checked.
        continue;
      }
      host.setStatusBarText(u"Beginning smart spell check...", 0);
      const bool completed = host.checkView(false, i == tabs);
      // After a cancel on the last tab nothing remains, so the question is left out there.
      if (!completed && i < tabs && host.askCancelRemaining()) break;
    }
    return;
  }
  const SpellTarget target = host.target();
  const std::u16string refusal = spellRefusal(target);
  if (!refusal.empty()) {
    host.refuse(refusal);
    return;
  }
  const bool selectionOnly = (flags & selection) != 0;
  host.setStatusBarText(selectionOnly ? u"Beginning spell check for selected text only..."
                                      : u"Beginning smart spell check...",
                        0);
  host.checkView(selectionOnly, (flags & notLast) == 0);
}

} // namespace mainwin

namespace mainwin {

namespace {

bool wordUnit(char16_t c) { return u16::isAlpha(c); }

// Needs at least three characters: "TVs" qualifies, while "HTML" does not because its third letter
// is a capital.
bool dualCapitals(std::u16string_view word) {
  return word.size() > 2 && u16::isUpper(word[0]) && u16::isUpper(word[1]) && u16::isLower(word[2]);
}

} // namespace

// Scans on from position_, which is an index into text, so the caller must pass the current text
// on every call and report its edits through replaced.
bool SpellSession::next(const std::u16string &text, int64_t &offset, int64_t &length) {
  // The limit is cut to the text's length for this call only; end_ itself stays as it is.
  const int64_t end = std::min<int64_t>(end_, static_cast<int64_t>(text.size()));
  while (position_ < end) {
    const char16_t unit = text[static_cast<size_t>(position_)];
    if (unit == u'<') { // a tag
      const size_t close = text.find(u'>', static_cast<size_t>(position_));
      // A "<" without a ">" behind it ends the scan, since the rest is taken as tag.
      position_ = close == std::u16string::npos ? end : static_cast<int64_t>(close) + 1;
      continue;
    }
    if (unit == u'&') { // a character reference
      int64_t at = position_ + 1;
      // Accepts up to 11 characters between "&" and ";". "&nbsp;" is skipped whole, but in "AT&T"
      // no ";" follows, so only the "&" is passed and the "T" is read as a word.
      while (at < end && at - position_ < 12 && (u16::isAlnum(text[static_cast<size_t>(at)]) ||
                                                 text[static_cast<size_t>(at)] == u'#'))
        ++at;
      position_ = at < end && text[static_cast<size_t>(at)] == u';' ? at + 1 : position_ + 1;
      continue;
    }
    // Digits may begin a run too, so "3rd" is read whole and dropped below instead of leaving "rd"
    // to be checked.
    if (!wordUnit(unit) && !u16::isDigit(unit)) {
      ++position_;
      continue;
    }
    int64_t stop = position_;
    bool digits = false;
    // An apostrophe, straight or curved, belongs to the word only if a letter follows: "don't"
    // stays whole, and "dogs'" ends at the "s".
    while (stop < end) {
      const char16_t c = text[static_cast<size_t>(stop)];
      if (u16::isDigit(c)) digits = true;
      else if (!wordUnit(c) && !((c == u'\'' || c == u'\u2019') && stop + 1 < end &&
                                 wordUnit(text[static_cast<size_t>(stop + 1)]) && stop > position_))
        break;
      ++stop;
    }
    const int64_t start = position_;
    // Moved on before the tests below, so each continue makes progress and the next call starts
    // behind a reported word.
    position_ = stop;
    const std::u16string_view word(text.data() + start, static_cast<size_t>(stop - start));
    if (digits) continue;
    // Counted here, the total includes ignored words and those with two capitals, but not runs
    // with digits.
    ++words_;
    if (dualCapitals(word)) continue;
    if (std::find(ignored_.begin(), ignored_.end(), word) != ignored_.end()) continue;
    // A word with a Change All correction is reported even if the check accepts it, so the caller
    // can look up the correction with changeFor. Without a check function, words that get this far
    // are all reported.
    if (changeFor(word) == nullptr && check_ && check_(word)) continue;
    offset = start;
    length = stop - start;
    return true;
  }
  return false;
}

void SpellSession::replaced(int64_t offset, int64_t oldLength, int64_t newLength) {
  const int64_t delta = newLength - oldLength;
  // After a word at 10 with length 3 is reported, position_ is 13; a replacement of length 5 moves
  // it to 15, so the new word is not checked again. A position inside the old word goes to the end
  // of the new one, and one at or before offset stays.
  if (position_ >= offset + oldLength) position_ += delta;
  else if (position_ > offset) position_ = offset + newLength;
  end_ += delta;
}

// Compares in exact case, and the first entry wins if a word was added twice. The pointer leads
// into changes_, so a later changeAll can invalidate it.
const std::u16string *SpellSession::changeFor(std::u16string_view word) const {
  for (const auto &[from, to] : changes_)
    if (from == word) return &to;
  return nullptr;
}

} // namespace mainwin
