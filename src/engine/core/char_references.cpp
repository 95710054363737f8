// The engine's character-reference decoders: one walk over a text that turns its references into their characters,
// written into a located text, a plain text or the text itself; and the two tests the walk rests on, plain
// ampersands (HTML5) and the entity names the checker knows.
//
// Cost: a text without "&" costs one search for "&" and the copy into the destination. The engine's rules are read
// once per text that holds an "&". A reference is decoded by StrStore::decodeEntity (named references through the
// sorted table of base/char_tables.h); an unknown name is looked up in the configuration's name index. The search
// for the ";" behind an undecodable reference is remembered, so a text of many such references is read once.
#include "base/char_refs.h"
#include "base/pointer_array.h"
#include "base/ref_advice.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/val_engine.h"

#include <memory>
#include <optional>
#include <string_view>

namespace {

constexpr int64_t counterXmlDeclarations = 17; // result counter: XML declarations seen
constexpr size_t npos = std::u16string_view::npos;
// A configuration name holds at most this many units, so a longer name is known to no table.
constexpr size_t longestEntityName = EntryParams::nameCapacity - 1;

// The options of StrStore::decodeEntity that the decoder flags give.
uint32_t entityOptions(uint32_t flags) {
  return (flags & (ValEngine::decodeNbspAsSpace | ValEngine::decodeRefuseDisallowed |
                   ValEngine::decodeLowercaseHexOnly)) |
         ((flags & ValEngine::decodeXmlNamesOnly) ? 1u : 0u);
}

struct WalkCounts {
  int64_t decoded = 0;
  int64_t unknown = 0;
};

int64_t resultOf(uint32_t flags, const WalkCounts &counts) {
  if (flags & ValEngine::decodeCountUnknown) return counts.unknown;
  if (flags & ValEngine::decodeCountDecoded) return counts.decoded;
  return 0;
}

// The result for a text without reference candidates.
int64_t resultWithoutCandidates(uint32_t flags) {
  return (flags & (ValEngine::decodeCountUnknown | ValEngine::decodeCountDecoded)) ? 0 : 1;
}

// The engine's rules for one text.
class ReferenceRules {
public:
  explicit ReferenceRules(const ValEngine &engine)
      : engine_(engine), plainAllowed_(engine.plainAmpersandsAllowed()) {}

  // The index of the first "&" at or after from that starts a reference candidate, or npos.
  size_t nextCandidate(std::u16string_view text, size_t from) const {
    for (size_t i = text.find(u'&', from); i != npos; i = text.find(u'&', i + 1))
      if (!plainAllowed_ || !isBareAmpersand(text.data() + i, nullptr)) return i;
    return npos;
  }
  bool isKnownName(std::u16string_view name) const { return engine_.isKnownEntityName(name); }

private:
  const ValEngine &engine_;
  bool plainAllowed_;
};

// Where the walk writes: the located destination, or a plain one.
struct LocatedOutput {
  const StrStoreEx &source;
  StrStoreEx &out;
  bool located;

  void begin() { out.clear(); }
  // Appends the source units first .. end - 1.
  void appendRun(uint64_t first, uint64_t end) {
    if (end <= first) return;
    if (located) out.appendRange(source, first, end - 1, 0);
    else out.appendChars(source.string + first, static_cast<size_t>(end - first));
  }
  // Decodes the reference whose "&" is at amp; the characters get the location of the "&" with the length taken.
  bool decode(uint64_t amp, uint64_t &taken, uint32_t options, bool &disallowed) {
    const uint64_t at = out.length;
    if (!out.decodeEntity(source.string + amp + 1, &taken, options, &disallowed)) return false;
    if (located && out.length > at) {
      Location where;
      source.getLocation(where, amp, StrStoreEx::locationOfRun);
      where.length = static_cast<int64_t>(taken);
      out.setLocationAt(at, where);
    }
    return true;
  }
  void copyWhole() { out = source; }
};

struct PlainOutput {
  const StrStore &source;
  StrStore &out;

  void begin() { out.clear(); }
  void appendRun(uint64_t first, uint64_t end) {
    if (end > first) out.appendChars(source.string + first, static_cast<size_t>(end - first));
  }
  bool decode(uint64_t amp, uint64_t &taken, uint32_t options, bool &disallowed) {
    return out.decodeEntity(source.string + amp + 1, &taken, options, &disallowed);
  }
  void copyWhole() { out.setStringAndStringLength(source.c_str(), static_cast<int64_t>(source.length)); }
};

// The plain output of the in-place decoder: a text in which nothing was decoded is left as it is.
struct InPlaceOutput : PlainOutput {
  void copyWhole() {}
};

// The output of a walk that only finds the unknown references: each decodable reference is decoded into a scratch
// text, nothing is kept.
struct DiscardOutput {
  const StrStore &source;
  StrStore scratch;

  void begin() {}
  void appendRun(uint64_t, uint64_t) {}
  bool decode(uint64_t amp, uint64_t &taken, uint32_t options, bool &disallowed) {
    scratch.clear();
    return scratch.decodeEntity(source.string + amp + 1, &taken, options, &disallowed);
  }
  void copyWhole() {}
};

// The units of the unknown reference whose "&" is at amp of source: from the "&" to the end of the reference name
// (measured with scanFlags).
uint64_t unknownReferenceLength(const StrStoreEx &source, uint64_t amp, int scanFlags) {
  uint64_t end = amp;
  scanReferenceName(source.view(), amp, &end, nullptr, scanFlags);
  if (end >= source.length) end = source.length - 1;
  return end - amp + 1;
}

// Where unknown references are recorded: a located source and the list (null: counted only).
struct UnknownRecorder {
  const StrStoreEx *source = nullptr;
  ValEngine::UnknownReferenceList *list = nullptr;
  int scanFlags = 0;

  void record(uint64_t amp) const {
    if (!list) return;
    auto entry = std::make_unique<UnknownReference>();
    const uint64_t length = unknownReferenceLength(*source, amp, scanFlags);
    entry->text.setStringAndStringLength(source->string + amp, static_cast<int64_t>(length));
    entry->location = ValEngine::unknownReferenceLocation(*source, amp, length);
    list->add(entry.get());
    entry.release();
  }
};

// The recorder of visitUnknownReferences: hands each unknown reference to the visitor as it is found.
struct UnknownVisitor {
  const StrStoreEx &source;
  ValEngine::UnknownReferenceVisitor visit;
  void *context;

  void record(uint64_t amp) const { visit(context, amp, unknownReferenceLength(source, amp, scanDigitStarts)); }
};

// The decoder walk from the first candidate on (first < source length).
template <class Output, class Recorder>
WalkCounts walkReferences(const StrStore &source, size_t first, const ReferenceRules &rules, Output &output,
                          const Recorder &recorder, uint32_t flags) {
  const std::u16string_view text = source.view();
  const uint32_t options = entityOptions(flags);
  WalkCounts counts;
  uint64_t pending = 0;  // start of the run not yet written
  size_t semicolon = npos; // the first ";" behind the last undecodable reference (npos: none)
  bool searched = false;   // whether semicolon was searched for
  output.begin();
  for (size_t amp = first; amp != npos; amp = rules.nextCandidate(text, amp + 1)) {
    output.appendRun(pending, amp);
    uint64_t taken = 0;
    bool disallowed = false;
    if (output.decode(amp, taken, options, disallowed)) {
      ++counts.decoded;
      pending = amp + 1 + taken;
      amp = pending - 1; // the walk goes on behind the reference
      continue;
    }
    pending = amp; // the reference stays as written
    // A ";" found for an earlier reference that lies behind this one is its first ";" too; none then is none now.
    if (!searched || (semicolon != npos && semicolon < amp)) {
      semicolon = text.find(u';', amp + 1);
      searched = true;
    }
    if (!disallowed && semicolon != npos) {
      const std::u16string_view name = text.substr(amp + 1, semicolon - amp - 1);
      if (name.size() <= longestEntityName && rules.isKnownName(name)) continue;
    }
    ++counts.unknown;
    recorder.record(amp);
  }
  if (counts.decoded == 0) output.copyWhole();
  else output.appendRun(pending, source.length);
  return counts;
}

// The index of the first reference candidate of text, or npos; rules are made when the text holds an "&".
size_t firstCandidate(const ValEngine &engine, std::u16string_view text, std::optional<ReferenceRules> &rules) {
  const size_t ampersand = text.find(u'&');
  if (ampersand == npos) return npos;
  rules.emplace(engine);
  return rules->nextCandidate(text, ampersand);
}

} // namespace

int32_t ValEngine::xmlDeclarationCount() const {
  return run.result ? run.result->counters[counterXmlDeclarations] : 0;
}

bool ValEngine::plainAmpersandsAllowed() const {
  return html5Document && !xmlDocument && xmlDeclarationCount() == 0 &&
         !settingsFlag(settings::entityFlags, settings::strictAmpersandEncoding);
}

bool ValEngine::isPlainAmpersand(const char16_t *amp, const char16_t **end) const {
  return amp && plainAmpersandsAllowed() && isBareAmpersand(amp, end);
}

bool ValEngine::isKnownEntityName(std::u16string_view name) const {
  if (xhtmlAsXmlSettingsChanged)
    return name == u"quot" || name == u"amp" || name == u"apos" || name == u"lt" || name == u"gt";
  if (!configuration || name.empty() || name.size() > longestEntityName) return false;
  const int64_t length = static_cast<int64_t>(name.size());
  int64_t position = configuration->findRunStart(CfgStore::tableEntities, name.data(), length);
  if (position < 0) return false;
  // The run holds the names equal ignoring case; entity names are case-sensitive.
  for (const int64_t count = configuration->count(CfgStore::tableEntities); position < count; ++position) {
    const TagStore *entry = configuration->entryAt(CfgStore::tableEntities, position);
    if (!entry || CfgStore::compareNames(entry->name.c_str(), entry->name.length, name.data(), length) != 0) break;
    if (entry->name.view() == name) return true;
  }
  return false;
}

int64_t ValEngine::decodeCharacterReferences(const StrStoreEx &source, StrStoreEx &destination,
                                             std::unique_ptr<UnknownReferenceList> *list, uint32_t flags) const {
  std::optional<ReferenceRules> rules;
  const size_t first = firstCandidate(*this, source.view(), rules);
  if (first == npos) {
    if (&destination != &source) destination = source;
    return resultWithoutCandidates(flags);
  }
  if (list && !*list && (flags & decodeCreateList)) *list = std::make_unique<UnknownReferenceList>();
  const UnknownRecorder recorder{&source, list ? list->get() : nullptr, 0};
  const bool located = source.hasLocationData();
  if (&destination == &source) {
    StrStoreEx built;
    LocatedOutput output{source, built, located};
    const WalkCounts counts = walkReferences(source, first, *rules, output, recorder, flags);
    destination = std::move(built);
    return resultOf(flags, counts);
  }
  LocatedOutput output{source, destination, located};
  return resultOf(flags, walkReferences(source, first, *rules, output, recorder, flags));
}

int64_t ValEngine::decodeCharacterReferencesToText(const StrStoreEx &source, StrStore &destination,
                                                   std::unique_ptr<UnknownReferenceList> *list, uint8_t *noCandidate,
                                                   uint32_t flags) const {
  if (noCandidate) *noCandidate = 0;
  std::optional<ReferenceRules> rules;
  const size_t first = firstCandidate(*this, source.view(), rules);
  if (first == npos) {
    if (noCandidate) *noCandidate = 1;
    if (&destination != &source)
      destination.setStringAndStringLength(source.c_str(), static_cast<int64_t>(source.length));
    return resultWithoutCandidates(flags);
  }
  if (list && !*list && (flags & decodeCreateList)) *list = std::make_unique<UnknownReferenceList>();
  const UnknownRecorder recorder{&source, list ? list->get() : nullptr, scanDigitStarts};
  if (&destination == &source) {
    StrStore built;
    PlainOutput output{source, built};
    const WalkCounts counts = walkReferences(source, first, *rules, output, recorder, flags);
    destination.setStringAndStringLength(built.c_str(), static_cast<int64_t>(built.length));
    return resultOf(flags, counts);
  }
  PlainOutput output{source, destination};
  return resultOf(flags, walkReferences(source, first, *rules, output, recorder, flags));
}

Location ValEngine::unknownReferenceLocation(const StrStoreEx &source, uint64_t start, uint64_t length) {
  Location where;
  if (source.hasLocationData()) {
    source.getLocation(where, static_cast<int64_t>(start), StrStoreEx::locationOfRun);
    where.length = static_cast<int64_t>(length);
  }
  return where;
}

void ValEngine::visitUnknownReferences(const StrStoreEx &source, uint32_t flags, UnknownReferenceVisitor visit,
                                       void *context) const {
  std::optional<ReferenceRules> rules;
  const size_t first = firstCandidate(*this, source.view(), rules);
  if (first == npos) return;
  DiscardOutput output{source, {}};
  walkReferences(source, first, *rules, output, UnknownVisitor{source, visit, context}, flags);
}

int64_t ValEngine::decodeCharacterReferencesInPlace(StrStore &text, uint32_t flags) const {
  std::optional<ReferenceRules> rules;
  const size_t first = firstCandidate(*this, text.view(), rules);
  if (first == npos) return resultWithoutCandidates(flags);
  StrStore built(0, static_cast<size_t>(text.length) + 1);
  InPlaceOutput output{{text, built}};
  const WalkCounts counts =
      walkReferences(text, first, *rules, output, UnknownRecorder{}, flags & ~uint32_t{decodeRefuseDisallowed});
  if (counts.decoded) text = std::move(built);
  return resultOf(flags, counts);
}
