// checkTagContents: reading its arguments, and the content model check of rule type 1 (content_models.h).
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/kz_node.h"
#include "base/list_join.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/api/settings_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/call_frame.h"
#include "engine/document/content_models.h"
#include "engine/document/document_ids.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/placement_checks.h"
#include "engine/rules/interpreter.h"
#include "engine/values/email_address.h"
#include "engine/values/message_notes.h"

namespace content_models {

namespace {

using markup::equalsNoCase;

// Message number 10 is the last one shown and carries the limit note; from number 11 on, reject()
// returns before it builds a text.
constexpr int64_t rejectLimit = 10;

// Where the check of one element stands: the counters of steps it has taken over its children, and (whole-tree form)
// how many of its children are walked and closed. The whole-tree form keeps it for the open elements only.
struct ScanState {
  // With the inOrder flag this is also the position reached in the list: the next child must be
  // name(allowed + 1).
  int64_t allowed = 0;   // allowed children found
  // Children skipped as ignored regions, cf names or prefixed XML names are not counted, nor are
  // those accepted as phrasing content. The first-child alternative is counted here but not in
  // allowed.
  int64_t examined = 0;  // element children examined
  // Kept between walks, so that an element still open is continued at its new children and the
  // earlier ones are not reported twice.
  uint64_t next = 0;     // the next child to examine
  uint64_t descended = 0; // children walked that are closed (whole-tree form)
  bool ended = false;    // first-match mode found its child
  // Set when step 9 has run, so that a later walk over the same open element does not repeat its
  // messages.
  bool summaryGiven = false;
};

// Progress of one request. The map is keyed by node address and holds entries for open elements;
// result carries the answer from one walk to the next.
struct RequestProgress {
  std::unordered_map<const KZNodeClass *, ScanState> nodes;
  int32_t result = 0;
};

} // namespace

// Requests are told apart by requestKey(), so two calls that differ in a flag, a message number or
// a name each walk the tree with progress of their own.
struct ContentModelProgress {
  std::unordered_map<std::u16string, RequestProgress> byRequest;
};

namespace {

// The text of the script-supporting and phrasing entries of describeAllowedChildren.
constexpr const char16_t *scriptSupportingWords = u"script-supporting elements (like <script>)";
// Like the script-supporting entry, this one contains a blank, which an element name does not;
// both are joined under joinBareWithSpace.
constexpr const char16_t *phrasingWords = u"phrasing content";

// Checks elements for one request. examine() passes each child to examineChild(), which accepts,
// skips or rejects it; reject() and then summarize() build messages that deliver() sends. The
// answer is written to the request itself. The object keeps references, so the interpreter and the
// request must outlive it, and prepare() has to run first because it fills in the element name and
// the implied flags.
class ModelCheck {
public:
  ModelCheck(InterpreterW &in, TagContentsRequest &request) : in_(in), r_(request) {
    const ValEngine *engine = in.engine;
    cfml_ = engine && engine->settingsFlag(settings::validatorFlags, settings::cfmlDocument);
    xml_ = engine && engine->isXMLTypeDoc();
    customOption_ = engine && engine->settingsFlag(settings::validatorFlags2, settings::enableCustomElements);
    // The count includes index 0, the checked element; allowed children start at index 1. The
    // names ul and li give 2, which means one allowed child name. The list must not change after
    // this point.
    nameCount_ = static_cast<int64_t>(r_.names.count());
  }

  bool isCheckedName(const KZNodeClass &node) const {
    return node.isElement && equalsNoCase(node.elementNameView(), r_.elementName.view());
  }

  // Steps 4 to 9 for node (an element of the name), continuing where state stands.
  void examine(const KZNodeClass &node, ScanState &state) {
    // On a later call for the same element the loop starts at state.next, so only children added
    // since then are looked at. Once ended is set, no further child of this element is examined.
    const uint64_t count = node.childCount();
    for (; state.next < count && !state.ended; ++state.next) {
      const KZNodeClass *child = node.childAt(state.next);
      if (child) examineChild(node, *child, state);
    }
    if (!state.summaryGiven) {
      state.summaryGiven = true;
      summarize(node, state);
    }
  }

private:
  int32_t flags() const { return r_.flags; }
  std::u16string_view name(int64_t index) const { return r_.names.textAt(static_cast<uint64_t>(index)).view(); }

  // The order of the tests matters: phrasing content, then text, then the skipped kinds, then the
  // alternative, and last the name list. A skipped child leaves both counters alone, so it does
  // not use up the place of the first child.
  void examineChild(const KZNodeClass &parent, const KZNodeClass &child, ScanState &state) {
    const bool firstMatchMode = flags() & firstMatch;
    // First-match mode leaves this out, since it needs the index of a listed name and not just a
    // yes. An accepted child raises allowed but not examined.
    if (!firstMatchMode && (flags() & phrasing) && isPhrasingContent(child, in_.engine)) {
      const bool excluded =
          child.isElement &&
          (((flags() & noDatalistObject) &&
            (isElementNamed(&child, u"datalist") || isElementNamed(&child, u"object"))) ||
           ((flags() & noInteractive) && isInteractiveContent(child, 0, nullptr)));
      // An excluded element is not rejected at once. It goes on to the tests below and can still
      // be accepted because its name is listed.
      if (!excluded) {
        ++state.allowed;
        return;
      }
    }
    // A node that is neither an element nor text with content passes without effect. Text with
    // content is rejected unless the phrasing test above has accepted it.
    if (!child.isElement) {
      if (isTextNode(child) && child.hasTextContent(0)) reject(parent, child, state);
      return;
    }
    const std::u16string_view childName = child.elementNameView();
    if (isIgnoredRegion(child)) return;
    if (cfml_ && markup::beginsNoCase(childName, u"cf")) return;
    if (xml_ && childName.find(u':') != std::u16string_view::npos) return;
    // The alternative is accepted only while no other element child has been examined. It does not
    // raise allowed, so it does not satisfy atLeastOne.
    if ((flags() & firstChildAlternative) && state.examined == 0 && !r_.alternative.isEmpty() &&
        equalsNoCase(childName, r_.alternative.view())) {
      ++state.examined;
      return;
    }
    ++state.examined;
    bool allowed = false;
    if (flags() & inOrder) {
      // With the names table, thead, tbody the count is 3: the first accepted child must be thead,
      // the second tbody, and a third fails the bound before name() could read past the list. A
      // wrong child leaves allowed as it is, so the same name is still expected next.
      allowed = state.allowed < nameCount_ - 1 && equalsNoCase(childName, name(state.allowed + 1));
    } else {
      for (int64_t i = 1; i < nameCount_; ++i) {
        if (!equalsNoCase(childName, name(i))) continue;
        allowed = true;
        if (firstMatchMode) {
          // The result is the position in the name list: with the names ul, li, div a first
          // matching div gives 2. ended stops only this element, so in a whole-tree walk a match
          // in a later element replaces this result.
          r_.result = static_cast<int32_t>(i);
          state.ended = true;
        }
        break;
      }
      // In first-match mode an element that is not listed is passed over without a rejection, and
      // the search goes on with the next child.
      if (!allowed && firstMatchMode) return;
      if (!allowed && (flags() & scriptSupporting))
        allowed = equalsNoCase(childName, u"script") || equalsNoCase(childName, u"template");
      // Custom element names need both the flag of this request and the option in the validator
      // settings.
      if (!allowed && (flags() & customElements) && customOption_)
        allowed = values::isValidCustomElementName(childName);
    }
    if (allowed) {
      ++state.allowed;
      return;
    }
    reject(parent, child, state);
  }

  // Step 8. A child of one name (or text) in a parent of one name is reported up to rejectLimit times: a page that
  // makes the same mistake in each of its entries gets the message a few times, the last of them with the note
  // that says so.
  void reject(const KZNodeClass &parent, const KZNodeClass &child, const ScanState &) {
    // The result is cleared even when no message is wanted. In first-match mode it holds a name
    // index, which a rejected text child must not overwrite.
    if (!(flags() & firstMatch)) r_.result = 0;
    if (!(flags() & report)) return;
    // For a div in a ul the counter is contentmodelreject_ul_div_msgcount; for text the child part
    // stays empty. It is an interpreter variable, so requests with the same pair of names share
    // one limit even if their message numbers differ.
    StrStore counter(u"contentmodelreject_");
    counter.appendStore(r_.elementName).appendChar(u'_');
    if (child.isElement) counter.appendUnicodeString(child.elementNameView());
    counter.appendText(u"_msgcount");
    const int64_t count = in_.variables.findOrAdd(counter)->increment(1);
    if (count > rejectLimit) return;
    StrStore text;
    text.appendStore(r_.prefix);
    const std::u16string_view elementName = r_.elementName.view();
    if (!child.isElement) {
      text.appendText(u"Text is not valid here.");
      // The alternative gets here when another element child was examined before it and its name
      // is not in the list. Its message names the real mistake, the position, so the list of
      // allowed children is left out.
      explain(text, parent);
    } else if ((flags() & firstChildAlternative) && !r_.alternative.isEmpty() &&
               equalsNoCase(child.elementNameView(), r_.alternative.view())) {
      text.appendText(u"The <").appendUnicodeString(child.elementNameView());
      text.appendText(u"> element must be the first child of the <").appendUnicodeString(elementName);
      text.appendText(u"> element but it is not.");
    } else {
      text.appendText(u"The <").appendUnicodeString(child.elementNameView());
      text.appendText(u"> element is not valid here (as a child of the <").appendUnicodeString(elementName);
      text.appendText(u"> element).");
      explain(text, parent);
    }
    if (count == rejectLimit) values::appendMessageLimitNote(text, rejectLimit); // the last one shown says so
    const int32_t msgid = (flags() & noNumberOnRejects) ? -1 : r_.value;
    deliver(text, child, msgid);
  }

  // The location comes from the node passed in: the child for a rejection, the checked element for
  // a summary. A null category pointer stands for a request without a category.
  void deliver(const StrStore &text, const KZNodeClass &at, int32_t msgid) {
    Location where;
    at.getLocation(where);
    program_messages::addMessageWithCategoryValue(in_, program_messages::deliver, msgid, program_messages::storeError,
                                                  r_.hasCategory ? &r_.category : nullptr, text, &where);
  }

  // " The <E> element" + the parent context.
  void appendSubject(StrStore &out, const KZNodeClass &element) const {
    // The text starts with a blank because it usually follows a first sentence; withPrefix() takes
    // the blank off where it begins the message.
    out.appendText(u" The <").appendStore(r_.elementName).appendText(u"> element");
    if (flags() & inThisContext) out.appendText(u" in this context");
    if ((flags() & nameParent) && element.parent) {
      out.appendText(u", when a child of <").appendUnicodeString(element.parent->elementNameView());
      out.appendText(u">,");
    }
  }

  // Serves the forms of explain() that do not go through describeAllowedChildren(), which adds the
  // script and phrasing entries to its own list.
  void appendExtras(StrStore &out) const {
    if (flags() & scriptSupporting) out.appendText(u" and script-supporting child elements (like <script>)");
    if (flags() & phrasing) out.appendText(u" and phrasing content");
    if (flags() & (noInteractive | noDatalistObject)) out.appendText(u" (with some exclusions)");
  }

  void describeAllowedChildren(StrStore &out) const {
    if (!(flags() & (scriptSupporting | phrasing))) {
      joinList(r_.names, out, joinAngleQuotes | joinSkipFirst | joinAppend);
      return;
    }
    // The copy leaves out index 0, the checked element, so this join does not need joinSkipFirst.
    // The request's own list stays untouched, since later elements are checked against it.
    StringArrayStore copy;
    for (int64_t i = 1; i < nameCount_; ++i) copy.add(r_.names.textAt(static_cast<uint64_t>(i)), StringArrayStore::atEnd);
    if (flags() & scriptSupporting) copy.add(scriptSupportingWords, StringArrayStore::atEnd);
    if (flags() & phrasing) copy.add(phrasingWords, StringArrayStore::atEnd);
    joinList(copy, out, joinAngleQuotes | joinAnd | joinBareWithSpace | joinAppend);
  }

  // The explanation after the first sentence of a rejected child.
  void explain(StrStore &out, const KZNodeClass &element) const {
    appendSubject(out, element);
    // Two names mean exactly one allowed child name, which is worded as a sentence without a list.
    // The in-order form says "only one" because a second such child would be rejected as well.
    if (nameCount_ == 2) {
      const std::u16string_view only = name(1);
      out.appendText((flags() & inOrder) ? u" must contain only one <" : u" must contain only <");
      out.appendUnicodeString(only);
      out.appendText((flags() & inOrder) ? u"> child element" : u"> child elements");
      appendExtras(out);
      out.appendChar(u'.');
      if (!(flags() & inOrder) && equalsNoCase(only, u"tr"))
        out.appendText(u" Is there a missing or misplaced <tr> element?");
      return;
    }
    if (flags() & inOrder) {
      out.appendText(u" must contain, in order, one of each of these child elements: ");
      joinList(r_.names, out, joinSkipFirst | joinAnd | joinAppend);
      appendExtras(out);
      out.appendChar(u'.');
      return;
    }
    out.appendText(u" must contain only the following child elements: ");
    describeAllowedChildren(out);
    // Only the exclusions are added here; appendExtras() would repeat the script and phrasing
    // entries that the list already holds.
    if (flags() & (noInteractive | noDatalistObject)) out.appendText(u" (with some exclusions)");
    out.appendChar(u'.');
    if (flags() & firstChildAlternative) {
      out.appendText(u" In addition, the first child element can be <").appendStore(r_.alternative);
      out.appendText(u">.");
    }
  }

  // Step 9.
  void summarize(const KZNodeClass &element, const ScanState &state) {
    if (!(flags() & report)) return;
    // With value 40, rejections are numbered 40 and summaries 41. With noNumberOnRejects,
    // rejections get -1 and summaries take 40 itself. A value of -1 stays -1 and is not raised to
    // 0.
    const int32_t msgid = (r_.value == -1 || (flags() & noNumberOnRejects)) ? r_.value : r_.value + 1;
    // allowed also counts children accepted as phrasing content, script-supporting or custom
    // elements, so any of these prevents the message.
    if ((flags() & atLeastOne) && state.allowed == 0) {
      StrStore text;
      appendSubject(text, element);
      if (nameCount_ == 2) {
        text.appendText(u" must contain at least one <").appendUnicodeString(name(1)).appendText(u"> child element.");
      } else {
        text.appendText(u" must contain at least one of the following child elements: ");
        describeAllowedChildren(text);
        text.appendChar(u'.');
      }
      deliver(withPrefix(text), element, msgid);
    }
    // This compares the number of examined children, not of accepted ones. With the names table,
    // thead, tbody one child gives 1 < 2 and a message; two children, even if one was rejected,
    // give none, as the rejection has its own message.
    if ((flags() & inOrder) && state.examined < nameCount_ - 1) {
      StrStore text;
      appendSubject(text, element);
      text.appendText(u" must contain, in order, one of each of these child elements: ");
      joinList(r_.names, text, joinSkipFirst | joinAppend);
      text.appendChar(u'.');
      deliver(withPrefix(text), element, msgid);
    }
  }

  // The prefix followed by text without its leading blank.
  StrStore withPrefix(const StrStore &text) const {
    // At most one leading blank is dropped, the one appendSubject() writes; the prefix is taken as
    // it is.
    StrStore out;
    out.appendStore(r_.prefix);
    const std::u16string_view body = text.view();
    out.appendUnicodeString(!body.empty() && body.front() == u' ' ? body.substr(1) : body);
    return out;
  }

  InterpreterW &in_;
  TagContentsRequest &r_;
  int64_t nameCount_ = 0;
  bool cfml_ = false;
  bool xml_ = false;
  bool customOption_ = false;
};

// The key of a whole-tree request: everything that decides what the check reports.
std::u16string requestKey(const TagContentsRequest &request) {
  // The separators keep neighbouring parts apart, so the names "a", "bc" and "ab", "c" give
  // different keys. The key is built after prepare(), and so contains the flags that it adds.
  std::u16string key;
  auto number = [&key](int64_t n) {
    StrStore text(n);
    key.append(text.view()).push_back(u'\x1');
  };
  number(request.flags);
  number(request.value);
  key.append(request.prefix.view()).push_back(u'\x1');
  key.append(request.alternative.view()).push_back(u'\x1');
  if (request.hasCategory) {
    number(request.category.type);
    if (request.category.isInteger() || request.category.isString()) {
      // The conversion works on a copy, so the request's category keeps its type and value for the
      // messages.
      VarStore copy(request.category);
      key.append(copy.convertToString().view());
    }
  }
  key.push_back(u'\x2');
  for (uint64_t i = 0; i < request.names.count(); ++i) key.append(request.names.textAt(i).view()).push_back(u'\x1');
  return key;
}

// The open elements: the root and the chain from it down to the current node, by depth (the root at 0).
class OpenPath {
public:
  // The chain is collected from the current node upwards and then reversed, so that the index
  // equals the depth: with body open inside html, the root is at 0, html at 1 and body at 2. It is
  // a snapshot, valid while the current node stays the same.
  explicit OpenPath(const StructureStore &structure) : structure_(structure) {
    for (const KZNodeClass *node = structure.currentNode; node && node != &structure; node = node->parent)
      path_.push_back(node);
    path_.push_back(&structure);
    std::reverse(path_.begin(), path_.end());
  }
  bool isOpen(const KZNodeClass *node) const {
    // The depth gives the one place where the node could stand, so no search is needed. A sibling
    // of an open element has the same depth but fails the pointer comparison.
    const auto depth = static_cast<size_t>(structure_.depthOf(node));
    return depth < path_.size() && path_[depth] == node;
  }

private:
  const StructureStore &structure_;
  std::vector<const KZNodeClass *> path_;
};

// Whether node's last child is open.
bool lastChildOpen(const KZNodeClass &node, const OpenPath &open) {
  // An empty element gives false, which also keeps the count - 1 in queueNewChildren() from
  // wrapping around.
  const uint64_t count = node.childCount();
  return count > 0 && open.isOpen(node.childAt(count - 1));
}

// Queues the children of node that are not yet walked (in document order: the last pushed first) and notes them as
// walked, all but an open last child.
void queueNewChildren(const KZNodeClass &node, ScanState &state, std::vector<const KZNodeClass *> &stack,
                      const OpenPath &open) {
  const uint64_t count = node.childCount();
  for (uint64_t i = count; i > state.descended; --i)
    if (const KZNodeClass *child = node.childAt(i - 1)) stack.push_back(child);
  // An open last child is left uncounted so that the next walk visits it again. With 4 children
  // and the last one open this becomes 3; if 6 are there next time, the fourth to sixth are
  // queued.
  state.descended = lastChildOpen(node, open) ? count - 1 : count;
}

// Walks the document in document order and picks up where the previous walk for the same request
// stopped. Closed subtrees walked before are not entered again; the root and the other open
// elements are revisited for new children.
void walkTree(InterpreterW &in, StructureStore &structure, TagContentsRequest &request, ModelCheck &check) {
  ValEngine &engine = *in.engine;
  if (!engine.contentModelProgress)
    engine.contentModelProgress = makeAreaSlot<ContentModelProgress>();
  RequestProgress &progress = engine.contentModelProgress->byRequest[requestKey(request)];
  // In first-match mode an index found by an earlier walk is returned again if this walk finds no
  // newer match.
  request.result = progress.result;
  const OpenPath open(structure);
  // Pending nodes are held in a vector, so deep nesting does not use up the call stack.
  std::vector<const KZNodeClass *> stack{&structure};
  while (!stack.empty()) {
    const KZNodeClass *node = stack.back();
    stack.pop_back();
    const bool checked = check.isCheckedName(*node);
    if (node != &structure && !(request.flags & firstMatch)) request.result = 1;
    // No state is stored for a childless element of another name, even an open one; a fresh state
    // serves it equally well next time.
    if (!checked && node->childCount() == 0) continue;
    // Only open elements are kept: a closed one is walked to its end now and never again.
    const auto kept = progress.nodes.find(node);
    ScanState state = kept != progress.nodes.end() ? kept->second : ScanState{};
    // The element is examined before its children are queued, so its messages come ahead of those
    // for its descendants.
    if (checked) check.examine(*node, state);
    queueNewChildren(*node, state, stack, open);
    // The state is a copy and must be written back while the element is open. Once it is closed
    // its entry is erased, which keeps the map no larger than the chain of open elements.
    if (open.isOpen(node))
      progress.nodes[node] = state;
    else if (kept != progress.nodes.end())
      progress.nodes.erase(kept);
  }
  progress.result = request.result;
}

// Steps 1 and 2 of every check; false when nothing is to be checked.
bool prepare(TagContentsRequest &request) {
  // An empty name list ends the check before index 0 is read.
  if (request.names.count() == 0) return false;
  if (request.elementName.isEmpty()) request.elementName.appendStore(request.names.textAt(0));
  // A first-match request thereby reports, if reporting is on, an element in which no listed child
  // was found. The flag has to be set before requestKey() and ModelCheck read the flags.
  if (request.flags & firstMatch) request.flags |= atLeastOne;
  return request.ruleType == 1;
}

} // namespace

// Checks a single element from its first child on. The state is local, so a second call for the
// same node examines all its children again, with just the message counters remembering the first.
void checkContentModel(InterpreterW &in, KZNodeClass *node, TagContentsRequest &request) {
  document_frame::withId(document_ids::wrapCheckContentModel, [&] {
    if (!node || !prepare(request)) return;
    // Set before the name test, so an element of another name counts as valid. A missing node or
    // an unprepared request leaves the result as it came in.
    if (!(request.flags & firstMatch)) request.result = 1;
    ModelCheck check(in, request);
    if (!check.isCheckedName(*node)) return;
    ScanState state;
    check.examine(*node, state);
  });
}

int32_t runContentModel(InterpreterW &in, TagContentsRequest &request) {
  ValEngine *engine = in.engine;
  StructureStore *structure = engine ? engine->structure() : nullptr;
  if (!structure) return request.result;
  // This branch returns before withId() below because checkContentModel() enters the same id
  // itself.
  if (request.flags & lastChildOnly) {
    checkContentModel(in, engine->getCurrentElementNode(ValEngine::currentNodeLastChild), request);
    return request.result;
  }
  document_frame::withId(document_ids::wrapCheckContentModel, [&] {
    if (!prepare(request)) return;
    ModelCheck check(in, request);
    walkTree(in, *structure, request, check);
  });
  return request.result;
}

} // namespace content_models

namespace document_builtins {

namespace {

using content_models::TagContentsRequest;
using builtin_arguments::commaFollows;
using document_frame::held;

constexpr const char16_t *suffix = u" for checkTagContents()";

// The forms of rule types 2 to 199; -1 after a missing right parenthesis.
int32_t readSpecialForm(InterpreterW &in, KZProgramStore &cursor, TagContentsRequest &request) {
  // Types 2 to 99 take no value, so the right parenthesis must follow their flags; types 100 to
  // 199 need a value first.
  if (request.ruleType >= 100) {
    if (!cursor.expectComma(suffix)) return 0;
    request.value = static_cast<int32_t>(in.evaluateInt(cursor));
    if (held(in)) return 0;
    // The extra argument is read only for type 100 with this bit set. In other cases a further
    // comma is left in place and fails the parenthesis test below.
    if (request.ruleType == 100 && (request.flags & 0x20) && commaFollows(cursor)) {
      ++cursor.cursor;
      in.evaluate(request.extra, cursor, InterpreterW::valueUsed);
      if (held(in)) return 0;
      request.hasExtra = true;
    }
  }
  if (!cursor.expectRightParenthesis(suffix)) return -1;
  return content_models::checkSpecialContent(in, request);
}

// Every other form: the value, the prefix and category of rule type 1, the names.
int32_t readModelForm(InterpreterW &in, KZProgramStore &cursor, TagContentsRequest &request) {
  // Types other than 1 still have their value and names read up to the right parenthesis, so the
  // cursor ends behind the call; the answer is then 0. Prefix and category belong to type 1 and
  // must come in this order, between the value and the names.
  const bool model = request.ruleType == 1;
  if (!cursor.expectComma(suffix)) return 0;
  request.value = static_cast<int32_t>(in.evaluateInt(cursor));
  if (held(in)) return 0;
  if (model && (request.flags & content_models::withPrefix)) {
    if (!cursor.expectComma(suffix)) return 0;
    in.evaluateString(request.prefix, cursor);
    if (held(in)) return 0;
  }
  if (model && (request.flags & content_models::withCategory)) {
    if (!cursor.expectComma(suffix)) return 0;
    in.evaluate(request.category, cursor, InterpreterW::valueUsed);
    if (held(in)) return 0;
    request.hasCategory = true;
  }
  ScratchString scratch(in); // a block kept from call to call
  StrStore &text = *scratch;
  text.clear();
  int64_t read = 0;
  while (commaFollows(cursor)) {
    ++cursor.cursor;
    in.evaluateString(text, cursor);
    if (held(in)) return 0;
    ++read;
    // With the alternative flag the strings ul, p, li make p the alternative and leave ul, li as
    // the names, so index 1 is still the first allowed child. Empty names are added too, which
    // keeps the positions of those after them.
    if (read == 2 && model && (request.flags & content_models::firstChildAlternative))
      request.alternative.setString(text.c_str());
    else
      request.names.add(text, StringArrayStore::atEnd | StringArrayStore::allowEmpty);
  }
  if (!cursor.expectRightParenthesis(suffix)) return 0;
  return model ? content_models::runContentModel(in, request) : 0;
}

} // namespace

// Reads the type and the optional flags, then leaves the remaining arguments to the reader for
// that type. The lambda's return value becomes the integer result, 0 for most early exits, while
// the function itself returns true in either case.
bool checkTagContents(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger(document_frame::withId(document_ids::wrapCheckTagContents, [&]() -> int32_t {
    if (held(in)) return 0;
    TagContentsRequest request;
    request.ruleType = static_cast<int32_t>(in.evaluateInt(cursor));
    if (held(in)) return 0;
    if (commaFollows(cursor)) {
      ++cursor.cursor;
      request.flags = static_cast<int32_t>(in.evaluateInt(cursor));
      if (held(in)) return 0;
    }
    // Type 1 lies outside this range and goes to readModelForm(), together with types below 1 and
    // above 199.
    if (request.ruleType >= 2 && request.ruleType <= 199) return readSpecialForm(in, cursor, request);
    return readModelForm(in, cursor, request);
  }));
  return true;
}

} // namespace document_builtins
