#pragma once
// MarkupRun: the run state of the markup checker (scanner and token dispatch, tags and their placement, end and
// implied tags, attributes and their values, declarations, spelling). An engine owns one through its area slot; it is
// made at the first need of a run, so it starts as a new run starts.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/int_store.h"
#include "base/location.h"
#include "base/pointer_array.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/string_array.h"
#include "engine/core/val_engine.h"
#include "engine/core/word_statistics.h"
#include "engine/markup/scanner_state.h"
#include "engine/markup/token_record.h"

namespace spell {
class Dictionary;
}

class KZNodeClass;
class KZProgramStore;
class TagStore;
class VarStore;

// The configuration's event programs that the markup checks run (the function table's names in markupEventNames).
enum class MarkupEvent : uint8_t {
  textHtml,
  cdataHtml,
  attributeIgnoreColon,
  attributeQuotedMessage,
  startTagCantUseHere,
  startTagImpliedFromStartTag,
  startTagImpliedFromEndTag,
  endTagImpliedFromStartTag,
  endTagImpliedFromEndTag,
  endTagUnknownCustomElement,
  unknownAttributeData,
  unknownAttributeHx,
  unknownAttributeSse,
  unknownAttributeWs,
  unknownAttributeSb,
  unknownAttributeMessage,
  inactiveAttributeMessage,
  invalidAttValueMessage,
  commentHtml,
  commentHtmlBrd,
  commentHtmlQnb,
  xmlPi,
  count
};
inline constexpr size_t markupEventCount = static_cast<size_t>(MarkupEvent::count);
inline constexpr const char16_t *markupEventNames[markupEventCount] = {
    u"onTextHTML",
    u"onCDATA_HTML",
    u"onAttributeIgnore_Colon",
    u"onAttributeQuotedMessage",
    u"onStartTagCantUseHere",
    u"onStartTagImpliedFromStartTag",
    u"onStartTagImpliedFromEndTag",
    u"onEndTagImpliedFromStartTag",
    u"onEndTagImpliedFromEndTag",
    u"onEndTagUnknownCustomElement",
    u"onUnknownAttribute_data",
    u"onUnknownAttribute_hx",
    u"onUnknownAttribute_sse",
    u"onUnknownAttribute_ws",
    u"onUnknownAttribute_SB",
    u"onUnknownAttributeMessage",
    u"onInactiveAttributeMessage",
    u"onInvalidAttValueMessage",
    u"onCommentHTML",
    u"onCommentHTML_BRD",
    u"onCommentHTML_QNB",
    u"onXMLPI_HTML",
};
constexpr const char16_t *markupEventName(MarkupEvent event) { return markupEventNames[static_cast<size_t>(event)]; }

// Where each event program stands in the function table of the run's configuration: looked up once, when a run
// binds its configuration (bind); -1 when the configuration has no such program (or before binding).
struct MarkupEventTable {
  int64_t index[markupEventCount];
  MarkupEventTable() { clear(); }
  void clear() {
    for (int64_t &entry : index) entry = -1;
  }
  // Looks every event up in functions (null: none is defined).
  void bind(const KZProgramStore *functions);
  int64_t operator[](MarkupEvent event) const { return index[static_cast<size_t>(event)]; }
  bool defines(MarkupEvent event) const { return (*this)[event] >= 0; }
};

// Where the document's tree stands for the markup checks: the body, the root's end, the kind of document.
struct MarkupTreeState {
  uint8_t htmlEndSeen = 0;                  // the "</html>" end tag was dispatched
  uint8_t bodyOpen = 0;                     // a body element is open (started or implied)
  uint8_t bodyStarted = 0;                  // a body element was started or implied
  uint8_t foreignDocument = 0;              // the document is an SVG (1) or MathML (2) document
  // Body flags: 0x2 a body start tag was implied or seen and not yet ended, 0x4 a body was started at some time,
  // 0x8 inside math, 0x10 MathML text mode.
  uint32_t bodyFlags = 0;
  KZNodeClass *lastClosedElement = nullptr; // the element the last end tag closed (not owned)
};

// The tokens beside the current one: those that stand in for it while an implied tag is handled (the current token
// behaves as a stack), kept from one implied tag to the next so that their blocks are reused, depth of them in use;
// and a start tag read again from the document (appendSourceElementIdentifiers, markup.h), made on first use.
struct MarkupTokenStack {
  std::vector<std::unique_ptr<TokenRecord>> implied;
  int32_t depth = 0;
  std::unique_ptr<TokenRecord> reread;
};

// The comments of the document: its conditional comments and the places string check 5 finds in the comment under
// check.
struct MarkupComments {
  int64_t conditionalCount = 0;                  // conditional comments opened in the document
  int64_t conditionalDepth = 0;                  // conditional comments open now
  std::unique_ptr<Location> conditionalLocation; // the outermost open one; made on first use
  // The run of hyphens and a nested "<!--" (unknown when not found); getLocation(7, 0) and getLocation(7, 1) give
  // them.
  Location hyphenLocation;
  Location nestedLocation;
};

// Spelling, repeated words and keyword density. The collections are the word statistics' (misspelledWords: the
// misspelled occurrences in the order met, each distinct text kept once; repeatedWords; keywordWords: the density
// words, in the order first met until the summary sorts them). pendingDictionaries is currentWordList; the saved
// spelling states are savedWordLists.
struct MarkupSpelling {
  uint8_t bufferedSpelling = 0;            // text is collected across inline elements before it is spell-checked
  int32_t ignoreSpellingDepth = 0;         // open ignore-spelling sections
  StrStore keywordIgnoreText;              // words the keyword density leaves out (comma-separated); made by
                                           // resetKeywordIgnoreText, a program may change it
  NoCaseWordSet repeatedWordIndex;         // views of the words of wordStatistics.repeatedWords
  NoCaseWordMap<CountedWord> densityIndex; // the words of wordStatistics.keywordWords
  std::unique_ptr<StringArrayStore> spellingExcludeWords; // never reported as misspelled (exact case); may be absent
  int64_t densityExcludedTotal = 0;                       // word occurrences the keyword density excluded
  StrStore keywordCloudHtml;                              // the keyword cloud of the last density summary (HTML)
  StringArrayStore activeDictionaries; // the dictionary names in force (the service's list of this run)
  uint8_t activeDictionariesSet = 0;   // activeDictionaries was filled (from the start-up's list at first need)
  std::vector<std::shared_ptr<spell::Dictionary>> spellingDictionaries; // the dictionaries the names select
  uint32_t spellingDictionariesGeneration = 1; // counts the changes of spellingDictionaries (CountedWord's answer)
  StrStore spellingScratch;                    // decoded text
};

// Element placement: the lists, names and container numbers of the placement check.
struct MarkupPlacement {
  IntStore shownOnceTagMessages; // tag entries whose "message when used" was shown in this run
  IntStore valid;                // the valid and invalid containers of a misplaced element's entries
  IntStore invalid;
  StrStoreEx name;      // the element name under check (server-side placeholders removed)
  StrStore selfNesting; // the check's self-nesting name and invalid container name
  StrStore container;
  // The numbers of the structure's count entries named as the container entries the placement asked about, by tag
  // id: -2 not asked yet; -1 none when asked, with the structure's count of names then (asked again once it has
  // more). They hold for one structure generation and one state of the configuration.
  struct ContainerName {
    int32_t number = -2;
    int64_t namesWhenAsked = 0;
  };
  struct ContainerNames {
    uint64_t generation = 0;
    uint64_t configurationStamp = 0;
    std::vector<ContainerName> byId;
  };
  ContainerNames containerNames;
};

// The per-element event programs of end tags and implied tags (names "onEndTag_" + name and the like).
struct MarkupElementEvents {
  StrStore elementProgramName; // buffer of the per-element program names ("onEndTag_" + name)
  // Whether the function table has names beginning with a per-element event prefix, by the prefix's text (each
  // caller passes one constant) and the program asked: looked up once per run.
  struct ElementEventPrefix {
    const char16_t *prefix = nullptr; // null: a free slot
    size_t length = 0;
    const void *program = nullptr;
    bool present = false;
  };
  ElementEventPrefix elementEventPrefixes[4];
  // Whether the function table endTagEventTable defines per-element end-tag events: bit 0x1 "onEndTagPre_" names,
  // 0x2 "onEndTag_" names; asked again for another table.
  const void *endTagEventTable = nullptr;
  uint8_t endTagEvents = 0;
};

// Attribute matching and reports: the entries the tag's attributes matched, in the order their programs run.
struct MarkupAttributeMatching {
  PointerArrayManagerT<TagStore> orderedAttributeEntries{false}; // the attribute programs' order (lang first)
  PointerArrayManagerT<TagStore> usedAttributeEntries{false};    // attribute entries used in this tag, each once
  // Per used entry (same order): the first part of its name when it was matched, with the state of the tag's names
  // then, so that the attribute programs need not look the part up again while the names stay as they were.
  struct UsedAttributePart {
    const TagStore *entry = nullptr;
    const TagDisArray *parts = nullptr;
    uint64_t generation = 0;
    int64_t partCount = 0;
    int64_t partNumber = 0;
  };
  std::vector<UsedAttributePart> usedAttributeParts;
  std::vector<int32_t> sameNameChain; // per part: the next part of the same name (0: none); matching and duplicates
  // The names sameNameChain was built for: its tag's parts, their name generation and the count of parts linked.
  const TagDisArray *sameNameChainParts = nullptr;
  uint64_t sameNameChainGeneration = 0;
  int64_t sameNameChainCount = -1;
  // Positions in a candidate's attribute list that the tag's parts name, each with the first part naming it: the
  // position in the high half, the part number in the low half.
  std::vector<uint64_t> matchPositions;
};

// The attribute value check of one part: the value entries tried and matched, and the value under test.
struct MarkupValueCheck {
  IntStore pendingValueMessageIds; // ids recorded while one value entry is tried (merged into the part's)
  PointerArrayManagerT<TagStore> matchedValueEntries{false}; // value entries whose programs run after the value check
  StrStoreEx valueWork;                                      // the trimmed located value handed to the CSS value tests
};

// The ID and usemap references of the document, resolved at its end.
struct MarkupReferences {
  PointerArrayManagerT<IdReference> idReferences;  // owning; ID references resolved at the end of the document
  PointerArrayManagerT<IdReference> mapReferences; // owning; usemap values resolved at the end of the document
};

// The tag names the link-check program runs for (the runLinkCheckProgramForTags() builtin); absent: every start
// tag. The index holds views of the list's names.
struct MarkupLinkCheckTags {
  std::unique_ptr<StringArrayStore> linkCheckTags;
  NoCaseWordSet linkCheckTagIndex;
  // What a validation's run of the link-check program can do for a tag, read from its tokens once per program
  // (link_recording.cpp): when namedLinksOnly, its one effect (once the tag list is set and while every guard
  // variable is defined) is addLink() of the attributes linkNames names, so that a tag none of whose attributes of
  // those names holds a link its checks left out is passed over without running it.
  struct LinkName {
    std::u16string name;
    bool insecureCheck = false; // a call sends the link to the insecure-content test, which a recorded link gets too
  };
  const KZProgramStore *shapeOf = nullptr; // the program the fields below describe; null before the first
  bool namedLinksOnly = false;
  std::vector<LinkName> linkNames;        // the attribute names of its addLink() calls, each once
  uint64_t linkNameLengths = 0;           // bit n: a name of n units (n < 64; a longer one sets no bit)
  std::vector<std::u16string> guardNames; // the variables whose test `isDefined(NAME) == 0` keeps a block out
};

struct MarkupBatchWizard {
  // The Batch Wizard's program array "_BatchWizard" (batch_wizard_variable.cpp): looked up on the first query (bit
  // batchWizardLookedUp) and remembered; null when the run has no such array. Not owned.
  static constexpr uint8_t batchWizardLookedUp = 0x1;
  uint8_t batchWizardLookup = 0;
  VarStore *batchWizardArray = nullptr;
};

// Server-side code in the document: whether it stays in tokens and what became of it.
struct MarkupServerCode {
  uint8_t keepServerCode = 0;         // server-side code stays in tokens (not collapsed into placeholders)
  uint8_t serverSideMarkersOn = 1;    // server-side include placeholders are made and looked for in values
  int64_t serverPlaceholderCount = 0; // collapsed server-side placeholders made in the document (only whether there
                                      // are any is asked)
};

struct MarkupRun {
  MarkupEventTable events;                // the configuration's event programs, bound when a run is prepared
  std::unique_ptr<TokenRecord> currentToken = std::make_unique<TokenRecord>(); // the current markup token
  ScannerState scanner;                   // the markup scanner between two tokens
  MarkupTokenStack tokens;                // the implied and the reread tokens
  MarkupTreeState tree;                   // the body, the root's end and the kind of document
  MarkupComments comments;                // conditional comments and the places of the comment under check
  MarkupSpelling spelling;                // spelling, repeated words and keyword density
  MarkupServerCode serverCode;            // server-side code kept or collapsed into placeholders

  // --- Markup token dispatch (src/engine/markup: markup_checker.cpp, token_dispatch.cpp) -------------------------
  uint8_t markupStarted = 0;              // the scanner has been started on the job's document
  int32_t tokenKindCopy = 0;              // the current token's kind, taken at dispatch
  int32_t strayGreaterThanFlag = -1;      // program flag number of the stray-'>' message (-1 not set)
  StrStore slashSpaceAdvice;              // setValueString(1): given instead of the advice on a space before "/>"
  Location firstCDataLocation;            // the first CDATA section outside math and svg
  Location firstUnmarkedCDataLocation;    // the first such section without a script or style comment marker
  const KZProgramStore *textProgram = nullptr; // the configuration's tokenized text program (its program 7), taken
                                               // when a run is prepared; run for every text token

  // --- Markup checks: Tag dissection, start tags and their structure entry (src/engine/markup) ---
  uint8_t firstStartTag = 1;              // onStartTagFirst has not run yet in this run
  int32_t xhtmlEndTagFlagNumber = -1;     // program flag number of the self-closing message in XML (-1 none)
  // (end of the tags members)

  // --- Markup checks: Element placement, unknown and inactive elements, partial documents (src/engine/markup) ---
  MarkupPlacement placement; // the placement check's lists, names and container numbers
  MarkupElementEvents elementEvents;  // the per-element event programs of end and implied tags
  MarkupAttributeMatching attributes; // the attribute entries the tag matched
  MarkupValueCheck values;            // the value check of the part under test
  MarkupReferences references;        // the ID and usemap references of the document
  MarkupLinkCheckTags linkCheck;      // the tags the link-check program runs for
  MarkupBatchWizard batchWizard;      // the Batch Wizard's program array
  // (end of the placement members)

  // --- Markup checks: End tags, implied tags, end-of-document element checks (src/engine/markup) ---
  // (end of the end tags members)

  // --- Markup checks: Attribute matching and reports (src/engine/markup) ---
  // The name of the attribute the attribute programs and builtins read (tagPosition); set by a CurrentAttributeScope
  // only, empty outside one. It views currentAttributeCopy, or the name of a configuration entry, which outlives the
  // scope.
  struct AttributeName {
    std::u16string_view text;
    bool isEmpty() const { return text.empty(); }
    std::u16string_view view() const { return text; }
  };
  AttributeName currentAttributeName;
  StrStore currentAttributeCopy; // the copied name currentAttributeName views (a part's name may change)
  // (end of the attributes members)

  // --- Markup checks: Attribute values by kind, namespace prefixes, colours (src/engine/markup) ---
  const StrStoreEx *currentAttributeValue = nullptr; // the value of the part whose value programs run (not owned;
                                                     // set by a CurrentAttributeScope, null outside one)
  uint8_t batchListSet = 0;               // the job carries a non-empty attached list (set at the start of a run)
  // (end of the values members)

  // --- Markup checks: Character references, the document's characters, style warnings (src/engine/markup) ---
  // (end of the references members)

  // --- Markup checks: Comments, declarations, XML declarations, server-side code (src/engine/markup) ---
  std::unique_ptr<Location> firstProcessingInstruction; // made at the first processing instruction
  // (end of the declarations members)

  // The two category-number lists of the suggestions for an undefined attribute (runProgram 28 appends to them;
  // emptied when a run is prepared): an attribute whose category differs from its tag entry's is not suggested when
  // the tag entry's category is in the first list and the attribute's is in the second.
  IntStore suggestionTagCategories;
  IntStore suggestionAttributeCategories;
};

// While it lives, the attribute that the programs run for it (and the builtins they call) read is the one set: its
// name as the programs see it (the run's currentAttributeName), its part index (the engine's tagPosition) and, for
// the value programs, its value. The attribute before it (none outside a program run for one) is put back at the
// end, also when an exception passes, so that no later program reads an attribute of a tag that is gone.
class CurrentAttributeScope {
public:
  CurrentAttributeScope(MarkupRun &run, ValEngine &engine);
  CurrentAttributeScope(MarkupRun &run, ValEngine &engine, std::u16string_view name, int64_t partIndex,
                        const StrStoreEx *value = nullptr)
      : CurrentAttributeScope(run, engine) {
    set(name, partIndex, value);
  }
  ~CurrentAttributeScope();
  CurrentAttributeScope(const CurrentAttributeScope &) = delete;
  CurrentAttributeScope &operator=(const CurrentAttributeScope &) = delete;
  // Makes the attribute the current one (a loop over the tag's attributes sets one after the other); the name is
  // copied.
  void set(std::u16string_view name, int64_t partIndex, const StrStoreEx *value = nullptr);
  // The same for the name of a configuration entry: it outlives the scope, so it is not copied.
  void setEntryName(std::u16string_view name, int64_t partIndex) {
    run_.currentAttributeName.text = name;
    engine_.tagPosition = partIndex;
    run_.currentAttributeValue = nullptr;
  }

private:
  MarkupRun &run_;
  ValEngine &engine_;
  std::u16string_view savedView_; // the outer attribute's name (empty when there is no outer one)
  StrStore savedName_; // a copy of it when it viewed the copied name, which an inner set overwrites; else empty
  int64_t savedPosition_;
  const StrStoreEx *savedValue_;
};

// Makes the markup run state of engine (markupRunOf at the first need).
MarkupRun &makeMarkupRun(ValEngine &engine);
// The markup run state of engine, made at the first need.
inline MarkupRun &markupRunOf(ValEngine &engine) {
  return engine.markupRun ? *engine.markupRun : makeMarkupRun(engine);
}
// The same for a reader of a const engine: before the first need, the state a run starts with.
const MarkupRun &markupRunOf(const ValEngine &engine);
