// runProgram(22), (94) and (95): a comma-separated list of crawler directives (the content of a robots meta element
// or an X-Robots-Tag header value) from "contentvalue". No message is added: the problems, joined with ", ", go to
// "runprogram" + N + "result" for the calling program to report.
#include <cstdint>
#include <string_view>

#include "base/list_join.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/page_tables.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store.h"
#include "engine/values/value_text.h"
#include "platform/text.h"

namespace checks {

namespace {

using View = std::u16string_view;

// The result is a view into the caller's characters, so it lives no longer than they do. The
// second loop stops at start, so text made only of white space gives an empty view.
View trimmed(View text) {
  size_t start = 0;
  size_t end = text.size();
  while (start < end && u16::isSpace(text[start])) ++start;
  while (end > start && u16::isSpace(text[end - 1])) --end;
  return text.substr(start, end - start);
}

// Empty text is refused, which is what makes a lone "-" or a point without digits on one side fail
// in isNumberParameter. Only the digits 0 to 9 count, not those of other scripts.
bool allDigits(View text) {
  if (text.empty()) return false;
  for (char16_t c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// An integer with optional white space around it and an optional leading minus sign; with fraction, a decimal
// fraction (a point and digits) may follow.
bool isNumberParameter(View parameter, bool fraction) {
  View number = trimmed(parameter);
  if (!number.empty() && number.front() == u'-') number.remove_prefix(1);
  // Without fraction the point is not looked for, so "1.5" goes whole to allDigits and fails
  // there.
  const size_t point = fraction ? number.find(u'.') : View::npos;
  if (point == View::npos) return allDigits(number);
  // Both sides of the first point need a digit: "2.5" passes, "2." and ".5" fail, and "1.2.3"
  // fails because "2.3" still holds a point.
  return allDigits(number.substr(0, point)) && allDigits(number.substr(point + 1));
}

enum class Parameter : uint8_t { setting, number, fraction, dateTime };

// A directive written as a name, a colon and a parameter. It is matched by its prefix and then
// remembered under a name that leaves the parameter's value out.
struct ParameterDirective {
  View prefix;
  Parameter kind;
  const char16_t *form;    // appended to the name as written
  // May be null only for a kind that parameterValid never rejects, because the message is built
  // from this pointer without a test.
  const char16_t *problem; // when the parameter is bad
};

// The prefixes include the colon, so a bare "max-snippet" matches no row and is reported as not
// recognized unless the page table knows it.
constexpr ParameterDirective parameterDirectives[] = {
    {u"max-image-preview:", Parameter::setting, u":[setting]",
     u"\"max-image-preview\" appears to specify an invalid setting (expected \"none\", \"standard\", or \"large\")"},
    {u"max-snippet:", Parameter::number, u":[number]", u"\"max-snippet\" appears to specify an invalid number"},
    {u"max-video-preview:", Parameter::fraction, u":[number]",
     u"\"max-video-preview\" appears to specify an invalid number"},
    {u"unavailable_after:", Parameter::dateTime, u":[date/time]", nullptr},
};

// White space around the parameter is ignored for settings and numbers, and settings match in any
// letter case. A minus sign is accepted, so "max-snippet:-1" is valid.
bool parameterValid(Parameter kind, View parameter) {
  switch (kind) {
  case Parameter::setting: {
    const View setting = trimmed(parameter);
    return values::equalsNoCase(setting, u"none") || values::equalsNoCase(setting, u"standard") ||
           values::equalsNoCase(setting, u"large");
  }
  case Parameter::number: return isNumberParameter(parameter, false);
  case Parameter::fraction: return isNumberParameter(parameter, true);
  // The date text is not examined; even an empty one is accepted.
  case Parameter::dateTime: return true;
  }
  return true;
}

bool seenNoCase(const StringArrayStore &list, const char16_t *name) { return list.find(name, 0) != 0; }

// A rule over the names collected from the whole list, tested once the list has been read, so the
// order of the directives does not matter.
struct Conflict {
  const char16_t *first;
  const char16_t *second; // null: the first alone
  bool secondAbsent;      // the condition is "first without second"
  const char16_t *problem;
};

// Rows are tested independently and reported in table order, so one list can match several: "all,
// none, noindex" gives the two "all" conflicts with "noindex" and "none", then the "none" with
// "noindex" row.
constexpr Conflict conflicts[] = {
    {u"follow", u"nofollow", false, u"\"follow\" and \"nofollow\" were both used (these are conflicting directives)"},
    {u"index", u"noindex", false, u"\"index\" and \"noindex\" were both used (these are conflicting directives)"},
    {u"archive", u"noarchive", false,
     u"\"archive\" and \"noarchive\" were both used (these are conflicting directives)"},
    {u"indexifembedded", u"noindex", true,
     u"\"indexifembedded\" only has an effect if it's accompanied by \"noindex\""},
    {u"nocache", nullptr, false,
     u"\"noarchive\" is recommended instead of \"nocache\" (\"nocache\" is only supported by Bing/bingbot)"},
    {u"noodp", nullptr, false, u"\"noodp\" is obsolete (the Open Directory Project/DMOZ was shut down in 2017)"},
    {u"noydir", nullptr, false, u"\"noydir\" is obsolete (the Yahoo Directory was shut down in 2014)"},
    {u"all", u"nofollow", false, u"\"all\" was used but it conflicts with \"nofollow\""},
    {u"all", u"noindex", false, u"\"all\" was used but it conflicts with \"noindex\""},
    {u"all", u"none", false, u"\"all\" was used but it conflicts with \"none\""},
    {u"none", u"nofollow", false, u"\"none\" was used so \"nofollow\" is unnecessary"},
    {u"none", u"noindex", false, u"\"none\" was used so \"noindex\" is unnecessary"},
};

void addProblem(StringArrayStore &problems, const StrStore &text) {
  problems.add(text, StringArrayStore::atEnd | StringArrayStore::noTrim | StringArrayStore::caseSensitive);
}

} // namespace

// Walks the list piece by piece, collecting problems and the names seen, then applies the conflict
// table and stores the joined problems. An empty result variable is also what missing or empty
// content gives.
void checkRobotsDirectives(InterpreterW &in, int32_t number) {
  StrStore resultName(u"runprogram");
  resultName.appendInt64(number).appendText(u"result");
  StrStore content;
  if (ValueClass *value = in.variables.find(View(u"contentvalue"))) content.appendStore(static_cast<VarStore &>(*value).toStrStore());
  if (content.view().empty()) {
    setTextVariable(in, resultName.view(), View());
    return;
  }
  bool google = number == 94;
  View text = content.view();
  // For 95 the text may start with a crawler name, as in "googlebot: noindex". A space or comma
  // before the first colon means there is no such name: in "noindex, max-snippet:5" the colon
  // belongs to a directive and the text stays whole.
  if (number == 95) {
    const size_t colon = text.find(u':');
    if (colon != View::npos && colon >= 1) {
      const View crawler = text.substr(0, colon);
      if (crawler.find(u' ') == View::npos && crawler.find(u',') == View::npos) {
        const StrStore name(crawler.size() + 1, crawler);
        if (checkStringExRP(in, 1, 64, &name, nullptr) != 0) google = true;
        // The name is cut off whatever the check above answered, so the loop sees directives only.
        text.remove_prefix(colon + 1);
      }
    }
  }
  const View suffix = google ? View(u" for googlebot") : View();
  StringArrayStore problems;
  StringArrayStore seen;
  // Names whose repetition has been reported already; a third use of a name adds no further
  // problem.
  StringArrayStore repeated;
  size_t commas = 0;
  size_t start = 0;
  // Runs once per comma and once more for the text after the last one, so "a,,b" gives three
  // pieces with an empty one in the middle, and empty text still gets one pass.
  for (;;) {
    const size_t comma = text.find(u',', start);
    const bool last = comma == View::npos;
    const View directive = trimmed(text.substr(start, (last ? text.size() : comma) - start));
    StrStore name(directive.size() + 16, directive);
    const bool known = page_tables::isRobotsDirective(directive, google);
    if (!known) {
      const ParameterDirective *withParameter = nullptr;
      for (const ParameterDirective &entry : parameterDirectives)
        if (values::startsWithNoCase(directive, entry.prefix)) withParameter = &entry;
      if (withParameter) {
        const size_t colon = directive.find(u':');
        if (!parameterValid(withParameter->kind, directive.substr(colon + 1)))
          addProblem(problems, StrStore(withParameter->problem));
        // The name now ends in the form instead of the value, so "max-snippet:20" and
        // "max-snippet:50" both become "max-snippet:[number]" and the second counts as a
        // repetition.
        name.setStringAndStringLength_NoTerminatingNull(directive.data(), colon);
        name.appendText(withParameter->form);
      } else {
        StrStore problem;
        // An empty piece is described by its position: "noindex," lacks one after the last comma,
        // ",noindex" before the first, "a,,b" after a comma, and blank text has no directives at
        // all.
        if (!directive.empty()) {
          problem.appendText(u"\"").appendUnicodeString(directive).appendText(u"\" is not a recognized directive");
        } else if (last) {
          problem.appendText(commas > 0 ? u"missing directive after last comma" : u"no directives found");
        } else {
          problem.appendText(commas == 0 ? u"missing directive before first comma" : u"missing directive after a comma");
        }
        problem.appendUnicodeString(suffix);
        addProblem(problems, problem);
      }
    }
    // Empty pieces are kept out, otherwise two of them would also be reported as a repeated
    // directive. Names that were not recognized are recorded like the others.
    if (!name.view().empty()) {
      if (!seenNoCase(seen, name.c_str())) {
        seen.add(name, StringArrayStore::atEnd | StringArrayStore::noTrim);
      } else if (!seenNoCase(repeated, name.c_str())) {
        StrStore problem(u"the \"");
        problem.appendStore(name).appendText(u"\" directive is specified more than once");
        addProblem(problems, problem);
        repeated.add(name, StringArrayStore::atEnd | StringArrayStore::noTrim);
      }
    }
    if (last) break;
    ++commas;
    start = comma + 1;
  }
  for (const Conflict &rule : conflicts) {
    if (!seenNoCase(seen, rule.first)) continue;
    // Skips the rule when the second name's presence is the opposite of what it needs. For
    // "indexifembedded" secondAbsent is true, so a "noindex" in the list ends the rule; for
    // "follow" it is false, so a missing "nofollow" does.
    if (rule.second && seenNoCase(seen, rule.second) == rule.secondAbsent) continue;
    addProblem(problems, StrStore(rule.problem));
  }
  StrStore result;
  joinList(problems, result, joinNoQuotes);
  setTextVariable(in, resultName.view(), result.view());
}

} // namespace checks
