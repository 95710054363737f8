#pragma once
// The name tables of the selector checks: the pseudo-class and pseudo-element tables by CSS level and by vendor,
// the obsolete element names a type selector may use, the page pseudo-classes and the timeline range names. Every
// table is a constant list; one index over all of them, built at its first use, answers in one binary search which
// tables hold a name (ignoring ASCII case), so that a selector costs one look-up per pseudo part.
#include <cstdint>
#include <span>
#include <string_view>

class StrStore;

namespace css_pseudo {

// The tables (bit positions of the mask that tablesOf answers).
enum Table : uint32_t {
  classicPseudoClasses,
  css3PseudoClasses,
  level4PseudoClasses,
  experimentalPseudoClasses,
  newerPseudoClasses,
  css21PseudoElements,
  level4PseudoElements,
  htmlPseudoClasses,
  newerPseudoElements,
  obsoletePseudoElements,
  scrollbarStatePseudoClasses,
  webkitScrollbarPseudoElements,
  webkitPseudoClasses,
  webkitPseudoElements,
  mozPseudoClasses,
  mozPseudoElements,
  msPseudoClasses,
  msPseudoElements,
  obsoleteElementNames,
  pagePseudoClasses,
  timelineRangeNames,
  tableCount
};

constexpr uint32_t bit(Table table) { return 1u << table; }

// The names of one table, in the order they are listed (lower case; functional names end with "()").
std::span<const std::u16string_view> tableNames(Table table);
// The tables that hold name, ignoring ASCII case (0: none).
uint32_t tablesOf(std::u16string_view name);
// Appends the names of a table to text, joined by ", ".
void appendTableNames(StrStore &text, Table table);
inline bool inTable(std::u16string_view name, Table table) { return (tablesOf(name) & bit(table)) != 0; }

} // namespace css_pseudo
