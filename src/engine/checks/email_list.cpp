// The e-mail address list: one address or several separated by commas, optionally a mailto: URL with a query part.
// The answer is 1 or 0; a list that fails leaves its findings in the "checkstring512..." variables.
#include <cstdint>
#include <string_view>

#include "base/error_info.h"
#include "base/list_join.h"
#include "base/str_store.h"
#include "base/url_record.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store.h"
#include "engine/values/email_address.h"

namespace checks {

namespace {

using View = std::u16string_view;

bool isTrimSpace(char16_t unit) { return unit == u' ' || (unit >= u'\t' && unit <= u'\r'); }

View trimmed(View text) {
  while (!text.empty() && isTrimSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isTrimSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Appends text to the details value (a string after this), with ", " after an earlier finding.
void appendDetail(VarStore &details, const StrStore &text) {
  if (!details.isString()) details.setString(u"");
  StrStore &target = details.toStrStore();
  if (!target.isEmpty()) target.appendText(u", ");
  target.appendStore(text);
}

// The first place at or after a position where a unit stands in a text, for positions that never go back: a search
// is kept while the next position asked for does not pass what it found, so that the searches of a whole list read
// each unit once.
class NextUnit {
public:
  NextUnit(View text, char16_t unit) : text_(text), unit_(unit) {}
  size_t from(size_t position) {
    if (!searched_ || position < searchedFrom_ || (found_ != View::npos && found_ < position)) {
      found_ = text_.find(unit_, position);
      searchedFrom_ = position;
      searched_ = true;
    }
    return found_;
  }

private:
  View text_;
  char16_t unit_;
  bool searched_ = false;
  size_t searchedFrom_ = 0;
  size_t found_ = View::npos;
};

} // namespace

int64_t checkEmailList(InterpreterW &in, int64_t flags, const StrStore &text) {
  if (configurationFlag(in, settings::linkCheckingFlags, settings::emailSyntaxCheckingOff)) return 1;
  const View whole = trimmed(text.view());
  View remaining = whole;
  bool mailto = false;
  if ((flags & emailListStripMailto) && remaining.size() >= 7) {
    const StrStore head(8, remaining.substr(0, 7));
    if (head.beginsWithNoCase(u"mailto:")) {
      remaining.remove_prefix(7);
      mailto = true;
    }
  }
  int64_t addressOptions = values::emailDisplayName | values::emailCutQuery;
  if (configurationFlag(in, settings::validatorFlags2, settings::imageRootPlaceholder))
    addressOptions |= values::emailTemplatePlaceholder;

  VarStore details;
  bool warningsOnly = true;
  bool commaSeen = false;
  int64_t examined = 0;
  int64_t described = 0; // the addresses with a finding; the first listedItems of them are listed
  int64_t faults = 0;
  int64_t queryIndex = -1;
  // The list is read from its start on: positions in remaining are those in list less what was read.
  const View list = remaining;
  NextUnit nextAt(list, u'@'), nextQuery(list, u'?');
  for (bool last = false; !last;) {
    const size_t read = list.size() - remaining.size();
    const size_t atInList = nextAt.from(read);
    const size_t at = atInList == View::npos ? View::npos : atInList - read;
    const size_t comma = remaining.find(u',');
    const size_t queryInList = nextQuery.from(read + (at == View::npos || at == 0 ? 0 : at));
    const size_t query = queryInList == View::npos ? View::npos : queryInList - read;
    queryIndex = query == View::npos ? -1 : static_cast<int64_t>(query);
    if (comma == 0) {
      // An empty entry: the comma only separates it from the next address.
      remaining.remove_prefix(1);
      commaSeen = true;
      continue;
    }
    View part;
    if (comma == View::npos) {
      part = remaining.substr(0, query);
      last = true;
    } else if (query == View::npos || query > comma) {
      part = remaining.substr(0, comma);
      remaining.remove_prefix(comma + 1);
      commaSeen = true;
    } else {
      part = remaining.substr(0, query);
      last = true;
    }
    part = trimmed(part);
    // An empty part is not examined (nor described); only the last one ends the list.
    if (part.empty()) {
      if (last) break;
      continue;
    }
    StrStore address(part.size() + 1, part);
    bool urlFailed = false;
    if (flags & emailListUrl) {
      if (mailto && !commaSeen) {
        const StrStore url(whole.size() + 1, whole);
        UrlRecord record;
        if (!record.parse(url.c_str(), nullptr) || record.errors) {
          StrStore reason;
          if (record.errors) record.errors->getText(reason);
          if (!reason.isEmpty()) appendDetail(details, reason);
          urlFailed = true;
        }
      }
      address.urlDecode(1);
    }
    const int32_t code = values::checkEmailAddress(address.c_str(), addressOptions, nullptr);
    ++examined;
    if (code < 0 || urlFailed) ++faults;
    int isError = 0;
    if (values::describeEmailAddressResult(details, address, code, &isError, described < listedItems)) ++described;
    if (isError) warningsOnly = false;
  }
  if (described > listedItems && details.isString() && details.text) appendNotListed(*details.text, described - listedItems);
  if (faults == 0 && examined > 0) return 1;
  // Nothing examined (an empty list) is an error too.
  if (examined == 0) warningsOnly = false;
  // Without a finding the details are the empty text (a program that reads them gets no error for it).
  if (!details.isString()) details.setString(u"");
  in.variables.findOrAdd(std::u16string_view(u"checkstring512details"))->move(details);
  setIntegerVariable(in, u"checkstring512detailsnumchecked", examined);
  setIntegerVariable(in, u"checkstring512detailsqmarkindex", queryIndex);
  setIntegerVariable(in, u"checkstring512msgtype", warningsOnly ? 8 : 16);
  return 0;
}

} // namespace checks
