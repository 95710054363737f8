#pragma once
// How the engine's exports report their failures: one error dialog per failure, then the failure code.
#include <cstdint>

// The address of the maker's contact page that the error dialog links to.
inline constexpr const char16_t *contactPageAddress = u"https://www.tarnwickworks.example/contact/";

// Shows the error dialog of an export failure and returns code: caption "Brindle: Error", main instruction "A
// validator DLL error occurred.", content "Brindle Professional v26.0200 DLL error in " + location + "():\n\n" +
// text, an information footer that links to the maker's contact page; owned by the host's window (global integer
// 16008) when the host gave one. Never fails on its own: a dialog that cannot be shown becomes a plain box.
int32_t reportDllError(int32_t code, const char16_t *location, const char16_t *text);

// reportDllError with the text of a reason: 1 "bad handle", 2 "setPointer() failed", 3 "bad value identifier
// parameter passed to function", 4 "bad flag for value identifier parameter passed to function", 5 "value pointer
// is nullptr", 6 "could not allocate needed memory". Any other reason is reported from "QNBError" as "internal error
// in QNBError(); an error generated another error". Returns code.
int32_t QNBError(int32_t code, const char16_t *location, int32_t reason);
