#pragma once
// Name suggestions: the known name an author most likely meant when a property or media feature name is missing
// from the tables. A similarity of character counts, helped by the hyphen-separated parts of the candidate names
// and a bonus for the same first letter; a fallback for "min-"/"max-" media feature names; a separate guess for a
// vendor prefix written without its dashes.
//
// A candidate list keeps, per name, its parts and its character counts, made once when the list is built: a
// suggestion costs one pass over the distinct characters of each candidate, no histogram per call.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class StrStore;

class NameSuggestionList {
public:
  struct Candidate {
    std::u16string name;
    std::vector<std::pair<uint32_t, uint32_t>> parts;        // the name split at '-': (start, length) in name
    std::vector<std::pair<uint8_t, int32_t>> characterCounts; // (code, count) of the codes below 256 in the name
  };

  // Appends one candidate; a name that begins with '-' is skipped.
  void add(std::u16string_view name);
  const std::vector<Candidate> &candidates() const { return candidates_; }

private:
  std::vector<Candidate> candidates_;
};

// The closest candidate name to word, or an empty suggestion.
void suggestClosestName(StrStore &suggestion, const NameSuggestionList &list, std::u16string_view word);
// When word begins with prefix (ignoring case) and the rest, without one leading '-', is a known property name:
// suggestion "-" + prefix + "-" + rest and true; else false with the suggestion untouched.
bool suggestVendorPrefixedName(std::u16string_view prefix, StrStore &suggestion, std::u16string_view word);
// suggestVendorPrefixedName with "khtml", "moz", "ms", "o" and "webkit" in this order.
bool suggestVendorPrefixFix(StrStore &suggestion, std::u16string_view word);

// The candidates of unknown property names, built once per process.
const NameSuggestionList &propertyNameCandidates();
