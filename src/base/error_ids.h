#pragma once
// Error ids of src/base: the numbers that open the messages of its exceptions. Each helper of base keeps its ids in
// a section of its own below, named after its files. A wrapping id is followed by ": " and the wrapped message.

namespace base_ids {

// --- pointer_array.cpp, string_array.cpp, path_ops.cpp ---
inline constexpr const char16_t *pointerArrayReserve = u"20120817124: ";     // a failure while growing the slots
inline constexpr const char16_t *pointerArrayCopy = u"2014052802: ";         // a failure while copying elements
inline constexpr const char16_t *pointerArrayInsertSlot = u"20120817123: ";  // a failure in a comparison (insert)
inline constexpr const char16_t *pointerArrayFindSlot = u"20120817128: ";    // a failure in a comparison (find)
inline constexpr const char16_t *pointerArraySetSlot = u"20120817129: ";     // a failure while setting a slot
inline constexpr const char16_t *pointerArrayCopySlots = u"20120817126: ";   // a failure while cloning elements
inline constexpr const char16_t *stringArrayBadType = u"2015123100";         // an element type the array cannot take
inline constexpr const char16_t *pathNoSeparatorMode = u"2012121102";        // normalizePath without flag 1 or 2
inline constexpr const char16_t *pathResolveNoMode = u"2012121100: flag 1 or 2 is required";
inline constexpr const char16_t *pathSegmentMode = u"2012121101";            // an inconsistent separator mode

} // namespace base_ids
