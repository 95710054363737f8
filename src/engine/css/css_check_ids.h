/*
 * Fixes the numbers of the CSS value, declaration and rule messages at compile time; there is no
 * text, logic or state here. Names starting with msg carry ten-digit ids, names starting with num
 * three-digit ones, and no two constants share a value. The largest, 2026012913, still fits
 * int32_t, whose limit is 2147483647. Because the constants are inline, all sources including the
 * header share one definition of each.
 */
#pragma once
// The message ids and numbers of the value-check machinery and the declaration and rule checks.
#include <cstdint>

namespace css_check_ids {
// The check runner.
inline constexpr int32_t msgWideKeywordNotAllowed = 2019070547;
// The runner tries the property's own checker on a quoted keyword first, so a property that takes
// strings can accept "inherit" in quotes without this message.
inline constexpr int32_t msgQuotedWideKeyword = 2019070548;
inline constexpr int32_t msgCheckerFailed = 2026012903;
// Concerns a value of 3, 4, 6 or 8 hexadecimal digits under a name containing "color": ff0000
// qualifies, ff000 with five digits does not.
inline constexpr int32_t msgHexColourHint = 2010052000;
// The list matcher.
inline constexpr int32_t msgListElementExpected = 2026012911;
// The typed matcher.
inline constexpr int32_t msgOneCharacterString = 2019070552;
inline constexpr int32_t msgCharacterReferences = 2024061400;
inline constexpr int32_t msgClfWidth = 2009081007;
inline constexpr int32_t msgIntegerOnly = 2026012913;
inline constexpr int32_t msgOutsideZeroToOne = 2019070600;
// Substitution functions and custom properties.
inline constexpr int32_t msgVarUsed = 2016052004;
inline constexpr int32_t msgEnvUsed = 2022042401;
inline constexpr int32_t msgCustomProperty = 2016052003;
// CSS-wide keyword notes.
inline constexpr int32_t msgUnsetKeyword = 2014091601;
inline constexpr int32_t msgInitialKeyword = 2014091600;
// The runner lets the notes on revert and revert-layer out up to three times, those on unset and
// initial once.
inline constexpr int32_t msgRevertKeyword = 2016101807;
inline constexpr int32_t msgRevertLayerKeyword = 2022042101;
// Declarations.
inline constexpr int32_t msgProprietaryValue = 2013020511;
inline constexpr int32_t msgEmojiNote = 2023032803;
// Proprietary and unknown vendor-prefixed names (normal / standards-compliant mode).
inline constexpr int32_t msgAppleProperty = 2017102203, msgAppleStrict = 2017102202;
inline constexpr int32_t msgOperaProperty = 2017102225, msgOperaStrict = 2017102224;
inline constexpr int32_t msgWapProperty = 2017102201, msgWapStrict = 2017102200;
inline constexpr int32_t msgXvProperty = 2017102223, msgXvStrict = 2017102222;
// From this pair on the strict id is no longer the normal id minus one, as it is in the four pairs
// above, so neither can be computed from the other.
inline constexpr int32_t msgKhtmlProperty = 2010021802, msgKhtmlStrict = 2013020505;
inline constexpr int32_t msgMozProperty = 2009111100, msgMozStrict = 2013020506;
inline constexpr int32_t msgMsProperty = 2012012305, msgMsStrict = 2013020509;
inline constexpr int32_t msgWebkitProperty = 2009111105, msgWebkitStrict = 2013020508;
inline constexpr int32_t msgUnknownVendorProperty = 2002080401, msgUnknownVendorStrict = 2013020510;
// Rule checks.
inline constexpr int32_t msgInvalidSelectorInList = 2010010500;
inline constexpr int32_t msgNestingUnderIdList = 2024021600;
inline constexpr int32_t msgBackgroundNoColor = 1020715166;
inline constexpr int32_t msgBackgroundNoColorAcc = 2011032207, msgBackgroundNoColorWcag = 2011032206;
inline constexpr int32_t msgBackgroundImageNoColor = 2009110202;
inline constexpr int32_t msgColorNoBackground = 1020715167;
inline constexpr int32_t msgColorNoBackgroundAcc = 2011032205, msgColorNoBackgroundWcag = 2011032204;
inline constexpr int32_t msgTransitionShorthand = 2016101301;

// Classic numbered messages.
inline constexpr int32_t numExtraText = 383;
inline constexpr int32_t numInvalidPart = 390;
inline constexpr int32_t numWideKeywordMisplaced = 388;
inline constexpr int32_t numNegative = 465;
inline constexpr int32_t numZero = 504;
inline constexpr int32_t numPercentExtraText = 335;
inline constexpr int32_t numBadPendingNumber = 329;
// An error inside an event program yields this number, yet the message that program was handling
// still goes out.
inline constexpr int32_t numProgramError = 460;
inline constexpr int32_t numFontAfterShorthand = 122;
inline constexpr int32_t numBorderSideShorthand = 124;
inline constexpr int32_t numBackgroundShorthand = 125;
inline constexpr int32_t numListStyleShorthand = 126;
inline constexpr int32_t numBoxShorthand = 127;
inline constexpr int32_t numBorderRadiusShorthand = 479;
inline constexpr int32_t numFontBeforeShorthand = 520;
} // namespace css_check_ids
