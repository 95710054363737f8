/*
 * Holds one piece of style text as a range of a StyleSource, and switches to units of its own only
 * when decoding escapes changes the text or no source was given. Readers go through text(), which
 * prefers the own units, while places are still worked out from the source range, through runs
 * once escapes are decoded. The vendor prefix, the value types and the function checks are derived
 * from that text and kept as fields or flag bits on the token. Setting a new range clears the
 * decoded units and the token flags first, since those results hold for one text only. The source
 * is referenced by pointer and must outlive the token.
 */
#include "engine/css/style_token.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/css/css_text_cursors.h"
#include "engine/values/value_numbers.h"
#include "platform/text.h"

// Units of the token's own: decoded escapes, or a text given without a source. For decoded units, runs maps a unit
// index to the source index of that unit; a unit between two runs lies at the source index of its run plus its
// distance from the run's start (each run begins where the mapping jumps: at an escape and at the first ordinary unit
// after it).
struct StyleToken::OwnText {
  std::u16string units;
  // Entries are appended in rising order of the first number, which the binary search in
  // locationAt() relies on. Empty when the units are not decoded from a source.
  std::vector<std::pair<uint32_t, uint32_t>> runs; // (index in units, index in the source)
};

namespace {

// Only ASCII counts, so a backslash or a letter outside ASCII ends the name; an escaped name is
// recognised only after unescape().
bool isFunctionNameUnit(char16_t c) { return isAsciiLetter(c) || u16::isAsciiDigit(c) || c == u'-' || c == u'_'; }

// The vendor prefix of text and the number of units it covers (0 for none and for an unknown prefix).
int32_t prefixOf(std::u16string_view text, size_t &prefixLength) {
  prefixLength = 0;
  // A hyphen followed by a digit, as in "-5", starts a number and not a prefixed name.
  if (text.empty() || text[0] != u'-' || (text.size() > 1 && u16::isAsciiDigit(text[1]))) return values::prefixNone;
  for (int32_t id = values::prefixApple; id <= values::prefixXv; ++id) {
    const std::u16string_view prefix = values::vendorPrefixText(id);
    if (cssStartsWithNoCase(text, prefix)) {
      prefixLength = prefix.size();
      return id;
    }
  }
  // A leading hyphen that fits no known prefix ends here with prefixLength still 0, so callers go
  // on with the whole name.
  return values::prefixUnknown;
}

} // namespace

StyleToken::StyleToken() = default;

// Without a source the token has no places: location() and locationAt() return an unknown
// Location, and rawText() gives the same units as text().
StyleToken::StyleToken(std::u16string_view text) : own_(std::make_unique<OwnText>()) { own_->units.assign(text); }

// A range whose end is not after its start becomes an empty token at first. The start must not lie
// past the end of the source, because substr() throws there.
StyleToken::StyleToken(const StyleSource &source, uint32_t first, uint32_t last)
    : start_(first), rawLength_(last > first ? last - first : 0), source_(&source) {}

StyleToken::StyleToken(const StyleToken &other)
    : startIndex(other.startIndex), startChar(other.startChar), textFlags(other.textFlags),
      vendorPrefix(other.vendorPrefix), unprefixedOffset_(other.unprefixedOffset_), start_(other.start_),
      rawLength_(other.rawLength_), source_(other.source_),
      own_(other.own_ ? std::make_unique<OwnText>(*other.own_) : nullptr) {}

StyleToken::StyleToken(StyleToken &&other) noexcept = default;
StyleToken &StyleToken::operator=(StyleToken &&other) noexcept = default;
// The destructor and the moves are defined here because unique_ptr needs the complete OwnText to
// delete it.
StyleToken::~StyleToken() = default;

StyleToken &StyleToken::operator=(const StyleToken &other) {
  if (this == &other) return *this;
  source_ = other.source_;
  start_ = other.start_;
  rawLength_ = other.rawLength_;
  textFlags = other.textFlags;
  startIndex = other.startIndex;
  startChar = other.startChar;
  valueType = other.valueType;
  tokenFlags = other.tokenFlags;
  vendorPrefix = other.vendorPrefix;
  unprefixedOffset_ = other.unprefixedOffset_;
  if (other.own_) {
    // The units are copied, never shared, so decoding or clearing one token leaves the other
    // alone; an OwnText already present is reused.
    if (own_) *own_ = *other.own_;
    else own_ = std::make_unique<OwnText>(*other.own_);
  } else {
    own_.reset();
  }
  return *this;
}

void StyleToken::clear() {
  source_ = nullptr;
  start_ = 0;
  rawLength_ = 0;
  // This also drops escapesDecoded. If it stayed set, unescape() would return at once on the next
  // text and leave its escapes in place.
  textFlags = 0;
  own_.reset();
  // prefixUnclassified means that splitVendorPrefix() has not run, unlike prefixNone, which is a
  // result of it.
  vendorPrefix = prefixUnclassified;
  unprefixedOffset_ = 0;
  valueType = 0;
  tokenFlags = 0;
}

void StyleToken::setText(const StyleSource &source, uint32_t first, uint32_t last) {
  clear();
  source_ = &source;
  start_ = first;
  rawLength_ = last > first ? last - first : 0;
}

void StyleToken::shrinkToFit() {
  if (!own_) return;
  own_->units.shrink_to_fit();
  own_->runs.shrink_to_fit();
}

// The view points into own_ or into the source, so it must not be used after a call that replaces
// or clears own_, such as unescape() or setText().
std::u16string_view StyleToken::text() const {
  if (own_) return own_->units;
  return source_ ? source_->text().substr(start_, rawLength_) : std::u16string_view();
}

// The text as written: after decoding a\{b from a source this still gives a\{b, while text() gives
// a{b.
std::u16string_view StyleToken::rawText() const {
  if (source_) return source_->text().substr(start_, rawLength_);
  return text();
}

// True only once decoding has replaced something; a source text without a backslash never gets
// units of its own.
bool StyleToken::hasRawForm() const { return own_ != nullptr && source_ != nullptr; }

uint32_t StyleToken::getDecodedLength() const {
  const std::u16string_view units = text();
  // Once decoded, a backslash in the units is an ordinary character and must not be read as an
  // escape again. Before that each escape counts as one, so a\{b gives 3.
  if ((textFlags & escapesDecoded) != 0) return static_cast<uint32_t>(units.size());
  uint32_t count = 0;
  size_t i = 0;
  while (i < units.size()) {
    if (units[i] == u'\\') skipCssEscape(units, i);
    else ++i;
    ++count;
  }
  return count;
}

void StyleToken::unescape() {
  if ((textFlags & escapesDecoded) != 0) return;
  // Set even when there is nothing to decode. It also stops a second pass, which would take a
  // backslash produced by the first one for a new escape.
  textFlags |= escapesDecoded;
  const std::u16string_view raw = text();
  if (raw.find(u'\\') == std::u16string_view::npos) return;
  auto decoded = std::make_unique<OwnText>();
  decoded->units.reserve(raw.size());
  bool afterEscape = false;
  size_t i = 0;
  while (i < raw.size()) {
    const char16_t c = raw[i];
    // A backslash at the end of the text or in front of a line break starts no escape and is
    // copied as it is.
    const bool endsEscape = i + 1 >= raw.size() || raw[i + 1] == u'\n' || raw[i + 1] == u'\f' || raw[i + 1] == u'\r';
    if (c == u'\\' && !endsEscape) {
      // The decoded unit reports the place of its backslash.
      decoded->runs.emplace_back(static_cast<uint32_t>(decoded->units.size()), start_ + static_cast<uint32_t>(i));
      const uint32_t codePoint = readCssEscape(raw, i);
      appendCodePointUnits(decoded->units, codePoint);
      afterEscape = true;
      continue;
    }
    // With start_ 10, a\{bc decodes to a{bc with the runs (1, 11) for the escape and (2, 13) for
    // b; c needs none, as it follows b in both texts.
    if (afterEscape)
      decoded->runs.emplace_back(static_cast<uint32_t>(decoded->units.size()), start_ + static_cast<uint32_t>(i));
    afterEscape = false;
    decoded->units.push_back(c);
    ++i;
  }
  if (!source_) {
    decoded->runs.clear(); // no places to keep
  }
  // raw may view the units in own_, so they are replaced only after the loop has finished reading
  // them.
  own_ = std::move(decoded);
  unprefixedOffset_ = 0;
  // The old offset counted undecoded units, and an escape may have hidden or altered the prefix,
  // so a split made earlier is repeated on the new text.
  if (vendorPrefix != prefixUnclassified) splitVendorPrefix();
}

void StyleToken::splitVendorPrefix() {
  size_t prefixLength = 0;
  const std::u16string_view units = text();
  vendorPrefix = static_cast<uint8_t>(prefixOf(units, prefixLength));
  // A token that is nothing but a prefix keeps offset 0: vendorPrefix names it, yet
  // unprefixedName() is empty.
  unprefixedOffset_ = prefixLength > 0 && prefixLength < units.size() ? static_cast<uint8_t>(prefixLength) : 0;
}

std::u16string_view StyleToken::unprefixedName() const {
  // Empty also stands for "no prefix" and "not split yet", so a caller wanting a name in those
  // cases has to take text().
  if (unprefixedOffset_ == 0) return {};
  return text().substr(unprefixedOffset_);
}

// --- places ----------------------------------------------------------------------------------------------------

Location StyleToken::location() const {
  if (!source_) return Location();
  Location out = source_->locate(start_, rawLength_);
  // The range of a quoted token excludes its quotes, so the place is widened to cover them: abc in
  // quotes with its a at column 6 is reported at column 5 with length 5. An unknown place is left
  // untouched.
  if (isQuoted() && out.line > 0) {
    if (out.column > 1) out.column -= 1;
    out.length = static_cast<int64_t>(rawLength_) + 2;
  }
  return out;
}

Location StyleToken::locationAt(uint32_t index, int64_t length) const {
  if (!source_) return Location();
  uint32_t sourceIndex = start_ + index;
  if (own_ && !own_->runs.empty()) {
    const auto &runs = own_->runs;
    // Finds the first run that begins after index; the one before it governs. For a{bc above,
    // index 3 falls to the run (2, 13) and gives 13 + 1 = 14, while index 0 precedes all runs and
    // stays at start_ + 0.
    auto next = std::upper_bound(runs.begin(), runs.end(), index,
                                 [](uint32_t value, const std::pair<uint32_t, uint32_t> &run) { return value < run.first; });
    if (next != runs.begin()) {
      const auto &run = *(next - 1);
      sourceIndex = run.second + (index - run.first);
    }
  }
  // An index past the text is held at the place just after the token's last raw unit.
  sourceIndex = std::min(sourceIndex, start_ + rawLength_);
  return source_->locate(sourceIndex, length);
}

// --- value types -----------------------------------------------------------------------------------------------

const char16_t *valueTypeName(int32_t code) {
  switch (code) {
  case styleTypeNotSet: return u"(not set)";
  case styleTypeColor: return u"<color>";
  case styleTypeImage: return u"<image>";
  case styleTypeKeyword: return u"<keyword>";
  case styleTypePercentage: return u"<percentage>";
  case styleTypeString: return u"<string>";
  case styleTypeUrl: return u"<url>";
  case styleTypeCustomIdent: return u"<custom-ident>";
  case styleTypeNumber: return u"<number>";
  case styleTypeAngle: return u"<angle>";
  case styleTypeFlex: return u"<flex>";
  case styleTypeFrequency: return u"<frequency>";
  case styleTypeLength: return u"<length>";
  case styleTypeResolution: return u"<resolution>";
  case styleTypeTime: return u"<time>";
  case styleTypeLengthPercentage: return u"<length-percentage>";
  default: return u"(not available)";
  }
}

namespace {

// The combination of two value types: none set takes the new one; percentage with length gives length-percentage;
// 0 for a conflict.
int32_t combineValueTypes(int32_t current, int32_t type) {
  if (current == styleTypeNotSet) return type;
  if ((current == styleTypePercentage && type == styleTypeLength) ||
      (current == styleTypeLength && type == styleTypePercentage))
    return styleTypeLengthPercentage;
  return styleTypeNotSet;
}

} // namespace

void setTokenValueType(StyleToken &token, int32_t type) {
  const int32_t combined = combineValueTypes(token.valueType, type);
  // On a conflict the type recorded first stays and only the flag tells of the clash.
  if (combined == styleTypeNotSet) token.tokenFlags |= StyleToken::valueTypeConflict;
  else token.valueType = combined;
}

void StyleToken::setExpectedValueType(int32_t type) {
  // Needed because combineValueTypes() answers a repeated type, such as length after length, as a
  // conflict.
  if (expectedValueType == type) return;
  const int32_t combined = combineValueTypes(expectedValueType, type);
  if (combined == styleTypeNotSet) tokenFlags |= expectedTypeConflict;
  else expectedValueType = combined;
}

// --- function tokens -------------------------------------------------------------------------------------------

namespace {

bool classifyAsFunction(const StyleToken &token) {
  if (token.isQuoted()) return false;
  const std::u16string_view units = token.text();
  if (units.empty() || u16::isAsciiDigit(units[0])) return false;
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t c = units[i];
    if (isFunctionNameUnit(c)) continue;
    // The first unit that is not part of a name decides: rgb(1,2) passes, while "a b(c)" fails at
    // the blank. What lies between this parenthesis and the last unit is not examined.
    return c == u'(' && units.back() == u')';
  }
  return false;
}

} // namespace

bool StyleToken::isFunction() {
  // Both bits are dropped and the text is classified afresh, whereas functionByCache() keeps to an
  // earlier answer. At most one of the two bits may be set.
  tokenFlags &= ~(functionCall | notFunctionCall);
  const bool call = classifyAsFunction(*this);
  tokenFlags |= call ? functionCall : notFunctionCall;
  return call;
}

namespace {

// The cached classification: true for a function call.
bool functionByCache(StyleToken &token) {
  if ((token.tokenFlags & StyleToken::notFunctionCall) != 0) return false;
  if ((token.tokenFlags & StyleToken::functionCall) != 0) return true;
  const bool call = classifyAsFunction(token);
  token.tokenFlags |= call ? StyleToken::functionCall : StyleToken::notFunctionCall;
  return call;
}

} // namespace

bool StyleToken::isFunctionNamed(std::u16string_view name, FunctionNameOptions *options) {
  return isFunctionNamed(text(), name, options);
}

bool StyleToken::isFunctionNamed(std::u16string_view units, std::u16string_view name, FunctionNameOptions *options) {
  // The classification is that of the token's own text, even when units is a different text.
  if (!functionByCache(*this) || name.empty() || isQuoted()) return false;
  std::u16string_view rest = units;
  if (options) {
    // rest is filled in before the name is compared, so it is set even when the answer is then
    // false. prefixId is written only if prefix handling is asked for and units begins with a
    // hyphen.
    options->rest = units;
    if ((options->flags & 0x1) != 0 && !units.empty() && units[0] == u'-') {
      size_t prefixLength = 0;
      options->prefixId = static_cast<uint8_t>(prefixOf(units, prefixLength));
      rest = units.substr(prefixLength);
      options->rest = rest;
    }
  }
  // The size test keeps rest[name.size()] in range, and the parenthesis makes the match cover the
  // whole name: rgba(0) is not taken for rgb.
  if (rest.size() <= name.size() || !cssEqualsNoCase(rest.substr(0, name.size()), name) ||
      rest[name.size()] != u'(')
    return false;
  if (options && (options->flags & 0x2) != 0) return true;
  const std::u16string_view own = text();
  return !own.empty() && own.back() == u')';
}

bool StyleToken::isFunctionNamedOneOf(const char16_t *const *names) {
  if (!names) return false;
  // The list ends at a null pointer or at an empty string. No options are passed, so a
  // vendor-prefixed name matches only if it is listed with its prefix.
  for (; *names && **names; ++names)
    if (isFunctionNamed(std::u16string_view(*names), nullptr)) return true;
  return false;
}

bool StyleToken::isDashedFunction() {
  if ((tokenFlags & notFunctionCall) != 0) {
    tokenFlags |= notDashedFunction;
    return false;
  }
  if ((tokenFlags & functionCall) == 0 && !functionByCache(*this)) {
    tokenFlags |= notDashedFunction;
    return false;
  }
  const std::u16string_view units = text();
  // "--my-fn(1)" qualifies and "--2x(1)" does not. The answer is also left in tokenFlags for later
  // readers.
  if (units.size() > 2 && units[0] == u'-' && units[1] == u'-' && !u16::isAsciiDigit(units[2])) {
    tokenFlags |= dashedFunction;
    return true;
  }
  tokenFlags |= notDashedFunction;
  return false;
}
