#pragma once
// What the checks by scheme share: the set of the job they run in, the link option words of its configuration, and
// the one way they write a link's result (under the set's exclusive linkLock, always marking the link checked).
#include <cstdint>
#include <string_view>

class LinkCheckRunContext;
class LinkClass;
class LinksArrayControlClass;

// The set the context's job runs on (the engine's set when the context names none).
LinksArrayControlClass &linkSetOf(const LinkCheckRunContext &context);

// Bits of link option word 1033 that the checks read.
enum : uint32_t {
  linkCaseCheck = 0x2,         // local names compared with their stored spelling
  linkEmailSyntaxOff = 0x8000, // e-mail address syntax is not checked
};
// The configuration's link option word 1033 (0 without a configuration).
uint32_t linkOptionWord(const LinkCheckRunContext &context);
// The configuration's validator flag word 1021 (0 without a configuration).
uint32_t validatorFlagWord2(const LinkCheckRunContext &context);

// Sets the status (a kind of 0 keeps the kind, a null text keeps the text) and marks the link checked.
void setLinkStatus(LinksArrayControlClass &set, LinkClass &link, int32_t kind, const char16_t *text);
// The same, and the comment becomes comment.
void setLinkResult(LinksArrayControlClass &set, LinkClass &link, int32_t kind, const char16_t *text,
                   std::u16string_view comment);
// Only the comment becomes comment, and the link is marked checked.
void setLinkComment(LinksArrayControlClass &set, LinkClass &link, std::u16string_view comment);
