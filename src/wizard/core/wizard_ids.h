#pragma once
// Ids and fixed texts of the Batch Wizard's core: the numbers that its failures report and the captions of its
// boxes, one table for the room. Ids that begin a message text are written as they stand.
#include <cstdint>

namespace wizardid {

// --- options (batch_options.cpp) --------------------------------------------------------------------------------
inline constexpr const char16_t *optionStringMissing = u"2011092700: retval is nullptr"; // getOptionString
inline constexpr const char16_t *listStringBadSelector = u"batchwizclass2::c_str(): bad stringtoget";

// --- targets (batch_target.cpp) ---------------------------------------------------------------------------------
inline constexpr const char16_t *stringAuxBadSelector = u"2012091000";   // getStringAux what 0x1000
inline constexpr const char16_t *setStringBadSelector = u"2012091001";   // setString what 0x20
inline constexpr const char16_t *stringAuxFailed = u"2011032407 in getStringAux(): jobconfig: ";
inline constexpr int32_t targetNoteCode = 2008052802;                    // notes added by setString 0x40
inline constexpr const char16_t *saveToNodeNoNode = u"BatchWizTargetClass::saveToNode(): node is nullptr";

// --- adding targets and following links (target_adding.cpp) -----------------------------------------------------
// A failure while inserting a target is raised again behind the pointer lists' insertion id (baseid).
inline constexpr const char16_t *followCreateFailed = u"BatchWizTargetClass::addFLLinks(): Exception 2011033007";
inline constexpr const char16_t *followInsertFailed = u"addPointer() failed: Error 2003092400";
inline constexpr const char16_t *followFailed = u"BatchWizTargetClass::addFLLinks(): Exception 2011033006: ";

// --- target list files (target_list_file.cpp) -------------------------------------------------------------------
inline constexpr int32_t listRootMissing = 2004120706; // the XML reader found no list element

} // namespace wizardid
