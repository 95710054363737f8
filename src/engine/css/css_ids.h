/*
 * Gives the CSS checker's messages, notes and internal errors fixed int32_t numbers behind
 * readable names; nothing in it runs. Three shapes of number occur: short classic ones such as
 * 465, long undated ones such as 1020715166, and dated ones such as 2019070547. Variants of one
 * message, for a strict mode or an accessibility level, are separate constants, and the distance
 * between them differs from pair to pair, so code has to choose by name and not by arithmetic.
 * Groups follow the reporting file, but runs of neighbouring numbers are spread over many groups.
 * A new number must therefore be checked against the whole table.
 */
#pragma once
// The CSS checker's id table: the message ids it reports (one number, one name: tools/check-id-tables.py), its
// classic message numbers and categories, and the texts of its internal exceptions.
#include <cstdint>

#include "engine/markup/markup_ids.h"

namespace css_ids {

// The program flag (its number) that lets the legacy support notes of the CSS3 colour functions through.
inline constexpr int32_t programFlagColourSupportNotes = 610;

// --- the value-check machinery, the declaration and rule checks -----------------------------------------------------
// The check runner.
inline constexpr int32_t msgWideKeywordNotAllowed = 2019070547;
// The run that starts with 2019070547 goes on in distant groups: 2019070549 is
// msgCSS3AbovePseudoElementsMust, 2019070551 is msgOneColonSyntax and 2019070552 is
// msgOneCharacterString. A number that looks free next to this line may be taken further down.
inline constexpr int32_t msgQuotedWideKeyword = 2019070548;
// Part of an unbroken run from 2026012901 to 2026012952 that is scattered over the table:
// 2026012901 is msgObsoleteErrorWhenStandardsCompliant, 2026012911 is msgListElementExpected and
// 2026012952 is idTextAfterImportant. There is no gap in it to take a new id from.
inline constexpr int32_t msgCheckerFailed = 2026012903;
// The per-property dispatch: a check step whose property has no value checker (an internal error, never accepted).
inline constexpr const char16_t *noValueChecker = u"2026123004: a check step without a value checker";
inline constexpr int32_t msgHexColourHint = 2010052000;
// The list matcher.
inline constexpr int32_t msgListElementExpected = 2026012911;
// The typed matcher.
inline constexpr int32_t msgOneCharacterString = 2019070552;
inline constexpr int32_t msgCharacterReferences = 2024061400;
inline constexpr int32_t msgIntegerOnly = 2026012913;
// The property-neutral id for a number outside 0 to 1. The typed matcher's later group has further
// ids for the same range whose names carry a property, such as msgCssOpacityValuenot0to1, so a
// change to the range rule concerns both places.
inline constexpr int32_t msgOutsideZeroToOne = 2019070600;
// Substitution functions and custom properties.
inline constexpr int32_t msgVarUsed = 2016052004;
// Easily mixed up with msgCssEnvFuncused, which is one lower at 2022042400. The var() pair has the
// same trap with msgVarUsed and msgCssVarFuncused, whose numbers are 2016052004 and 2017053100.
// The names alone do not show which file reports which; the group headings do.
inline constexpr int32_t msgEnvUsed = 2022042401;
inline constexpr int32_t msgCustomProperty = 2016052003;
// CSS-wide keyword notes.
inline constexpr int32_t msgUnsetKeyword = 2014091601;
inline constexpr int32_t msgInitialKeyword = 2014091600;
inline constexpr int32_t msgRevertKeyword = 2016101807;
// Its neighbours by number have nothing to do with CSS-wide keywords: 2022042100 is
// msgCssOverflowWrapAnywhere and 2022042102 is msgCssColumnFillBalanceAll. Closeness of two
// numbers says nothing about a shared subject.
inline constexpr int32_t msgRevertLayerKeyword = 2022042101;
// Declarations.
inline constexpr int32_t msgProprietaryValue = 2013020511;
inline constexpr int32_t msgEmojiNote = 2023032803;
inline constexpr int32_t msgFontVariantEmojiCompat = 2023032802;
// Proprietary and unknown vendor-prefixed names (normal / standards-compliant mode).
inline constexpr int32_t msgAppleProperty = 2017102203, msgAppleStrict = 2017102202;
// For the Apple, Opera, Wap and Xv pairs the strict id is one below the normal id, here 2017102224
// and 2017102225. That pattern ends with the Khtml pair below, so a strict id must not be computed
// from the normal one.
inline constexpr int32_t msgOperaProperty = 2017102225, msgOperaStrict = 2017102224;
inline constexpr int32_t msgWapProperty = 2017102201, msgWapStrict = 2017102200;
inline constexpr int32_t msgXvProperty = 2017102223, msgXvStrict = 2017102222;
// From here on the strict ids come from a run of their own, 2013020505 to 2013020510 with
// 2013020507 left out. The same run begins at 2013020500 with the family ids of css_property_notes
// and ends at 2013020511 with msgProprietaryValue.
inline constexpr int32_t msgKhtmlProperty = 2010021802, msgKhtmlStrict = 2013020505;
inline constexpr int32_t msgMozProperty = 2009111100, msgMozStrict = 2013020506;
inline constexpr int32_t msgMsProperty = 2012012305, msgMsStrict = 2013020509;
inline constexpr int32_t msgWebkitProperty = 2009111105, msgWebkitStrict = 2013020508;
inline constexpr int32_t msgUnknownVendorProperty = 2002080401, msgUnknownVendorStrict = 2013020510;
// Rule checks.
inline constexpr int32_t msgInvalidSelectorInList = 2010010500;
inline constexpr int32_t msgNestingUnderIdList = 2024021600;
// One of the long numbers without a date form. At 1020715166 it lies below firstDatedMessageId
// (1997000000), so a test against the dated range leaves it out, together with 1020715163,
// 1020715164, 1020715167, 1020715168 and 1020715176 elsewhere in the table.
inline constexpr int32_t msgBackgroundNoColor = 1020715166;
// Here the Wcag id is one below the Acc id, and the foreground pair a few lines on does the same,
// filling 2011032204 to 2011032207. Other accessibility pairs run the other way: idThinWeight is
// 2019031600 and idThinWeightWcag is 2019031601.
inline constexpr int32_t msgBackgroundNoColorAcc = 2011032207, msgBackgroundNoColorWcag = 2011032206;
inline constexpr int32_t msgBackgroundImageNoColor = 2009110202;
inline constexpr int32_t msgColorNoBackground = 1020715167;
inline constexpr int32_t msgColorNoBackgroundAcc = 2011032205, msgColorNoBackgroundWcag = 2011032204;
inline constexpr int32_t msgTransitionShorthand = 2016101301;

// Classic numbered messages.
inline constexpr int32_t numNegative = 465;
inline constexpr int32_t numZero = 504;
// Falls between the classic length errors 328 (errorLengthTextAfter) and 330 (errorLengthNoUnit)
// of the pending errors further down, but is named here. Whoever handles those errors as a numeric
// span would take this one in as well.
inline constexpr int32_t numBadPendingNumber = 329;
// In CSS a shorthand resets the longhands it covers, so the order of the declarations decides what
// remains in force. The font property has two numbers for this, 122 for the one order and 520
// (numFontBeforeShorthand) for the other; the remaining shorthands listed here have one each.
inline constexpr int32_t numFontAfterShorthand = 122;
inline constexpr int32_t numBorderSideShorthand = 124;
inline constexpr int32_t numBackgroundShorthand = 125;
inline constexpr int32_t numListStyleShorthand = 126;
inline constexpr int32_t numBoxShorthand = 127;
inline constexpr int32_t numBorderRadiusShorthand = 479;
inline constexpr int32_t numFontBeforeShorthand = 520;

// --- the text level: comments, strings, escapes, numbers and the value text check -----------------------------------
// Comments.
constexpr int32_t nestedComment = 2004060300;
// The constants of this text-level group are declared constexpr without inline. At namespace scope
// that gives them internal linkage, so every source that includes the header has its own copy.
// Used as plain values they behave like the others; an address taken in one source would differ
// from that in another.
constexpr int32_t doubleSlashComment = 2026012945; // only while message ids are given
constexpr int32_t unclosedCommentNumber = 346;     // classic
// Strings, escapes and numbers.
constexpr int32_t unclosedString = 2014102000;
constexpr int32_t badEscape = 2014010201;
// CSS wants at least one digit after a decimal point, so "1." is the case meant here while "1.0"
// and ".5" are complete numbers. It is a classic number and lies outside the dated range.
constexpr int32_t decimalPointWithoutDigits = 360; // classic
constexpr int32_t tooManyDigits = 2022122100;
constexpr int32_t tooManyDigitsAfterPoint = 2022122700;
// The value text check.
constexpr int32_t spaceBeforeParenNumber = 349;    // classic
constexpr int32_t textAfterQuotedNumber = 351;     // classic
constexpr int32_t missingParenNumber = 353;        // classic
constexpr int32_t misplacedQuotation = 2019070605; // only while message ids are given
// Not the same as missingParenNumber just above. That one is the classic 353, while this id
// applies only while message ids are given. A caller that works in both situations has to keep the
// two apart.
constexpr int32_t missingRightParen = 2019070606;  // only while message ids are given
constexpr int32_t unescapedUrlChar = 2015052701;
// The url() faults are split by cause, so one url() can fit more than one id: an address in curly
// quotes is also one without the straight quotes CSS knows. Merging ids would lose the more exact
// advice.
constexpr int32_t curlyQuotedUrl = 2023080200;
constexpr int32_t unquotedDataUri = 2014010801;
constexpr int32_t emptyUrl = 2022061100;
constexpr int32_t unquotedUrl = 2016053100;
constexpr int32_t badDataUri = 2017011200;
constexpr int32_t dataUriUtf8 = 2026021202;

// --- the value checks ----------------------------------------------------------------------------------------------

// --- classic value errors left in a value's pending errors --------------------------------------------------------
inline constexpr int32_t errorLengthUnknownUnit = 325; // letters that are no (accepted) unit
// The length errors depend on where the text after the number breaks off: "12zz" gives 325 for the
// unknown unit, "12 px" gives 326 for the space, and "12px5" style leftovers behind a unit belong
// to 328.
inline constexpr int32_t errorLengthSpacedUnit = 326;  // white space between the number and its unit
inline constexpr int32_t errorLengthTextAfter = 328;   // text after the unit
// Concerns non-zero numbers only, as CSS lets a length of zero go without a unit: "0" is complete,
// "12" is not. A check that reports this must look at the number's value first and not just at the
// missing letters.
inline constexpr int32_t errorLengthNoUnit = 330;      // a non-zero number without a unit
inline constexpr int32_t errorPercentNoSign = 332;     // a number without a percent sign
// The percentage errors mirror the length errors: "50" is 332, "50 %" is 333, and text behind
// "50%" is 335. A bare number can thus earn 330 or 332, depending on whether a length or a
// percentage was being tried when it failed.
inline constexpr int32_t errorPercentSpacedSign = 333; // white space before the percent sign
inline constexpr int32_t errorPercentTextAfter = 335;  // text after the percentage
inline constexpr int32_t errorNumberTextAfter = 338;   // text after the number
inline constexpr int32_t errorNoNumber = 384;          // no number where one was expected
// Placed among the pending errors but it is an accessibility note. A length in an absolute unit
// such as px is valid CSS, so code that treats the numbers of this group as failures has to leave
// 129 out.
inline constexpr int32_t absoluteUnitNote = 129;       // the accessibility note on absolute units

// --- expectations ---------------------------------------------------------------------------------------------------
inline constexpr int32_t colonAroundHere = 2025092605;
// Two wordings exist for each missing character, "around" and "after". For the colon and the
// semicolon the after id is one lower than the around id (2025092604 and 2025092605), but for the
// right parenthesis the two are 2024032902 and 2024040101, and for the comma 2023042800 and
// 2024040200. The wording therefore has to be picked by name.
inline constexpr int32_t colonAfterHere = 2025092604;
inline constexpr int32_t rightParenAroundHere = 2024032902;
inline constexpr int32_t rightParenAfterHere = 2024040101;
inline constexpr int32_t semicolonAroundHere = 2025092603;
inline constexpr int32_t semicolonAfterHere = 2025092602;
inline constexpr int32_t commaAroundHere = 2023042800;
inline constexpr int32_t commaAfterHere = 2024040200;
inline constexpr int32_t extraCharacter = 2019070619;
inline constexpr int32_t spaceBetween = 2026012909;
inline constexpr int32_t repeatedValue = 2026012910;
// Covers a comma in a list whose elements are separated by white space, the opposite of the comma
// ids above, which report one that is missing. In "1px, 2px", read as a space list, the comma is
// what is wrong and both lengths are fine.
inline constexpr int32_t commaInSpaceList = 2026012912;

// --- length units -----------------------------------------------------------------------------------------------
inline constexpr int32_t svgUnitCase = 2021111100;
// The unit notes do not make the value an error by themselves; the error for letters that are no
// accepted unit is the classic 325. A length can be accepted and still lead to one of these ids.
inline constexpr int32_t viewportVariantsUnit = 2022041505;
inline constexpr int32_t qUnit = 2016101808;
inline constexpr int32_t containerUnit = 2022120703;
inline constexpr int32_t newLengthUnit = 2018092000;
inline constexpr int32_t viewportUnitInPage = 2014092901;
inline constexpr int32_t mozmmUnit = 2018091300;
// The Standards form of a unit message has an id of its own. For mozmm the two lie far apart,
// 2018091300 and 2021090505, whereas vmUnit and vmUnitStandards are neighbours at 2021091304 and
// 2021091305.
inline constexpr int32_t mozmmUnitStandards = 2021090505;
inline constexpr int32_t vmUnit = 2021091304;
inline constexpr int32_t vmUnitStandards = 2021091305;

// A text and not an id: a constant pointer to a string literal, which lives for the whole run, so
// nobody has to own or free it. noValueChecker near the top is the other one. Its number,
// 2026123004, is written inside the text and will not turn up in a search of the integer
// constants.
inline constexpr const char16_t *lengthWithoutToken = u"StyleChecker::isStyleLength(): so is nullptr";

// --- css_at_rules -------------------------------------------------------------------------------------------------
// Message ids.
inline constexpr int32_t idSpaceAfterAt = 2013052901;
inline constexpr int32_t idUnknownAtRule = 2014010304;
// One lower than idUnknownAtRule, and the next number up, 2014010305, already belongs to
// msgCssFullscreenPseudoclassUsed. The at-rule ids cannot be extended by counting on from here.
inline constexpr int32_t idProprietaryAtRule = 2014010303;
inline constexpr int32_t idTailwindApply = 2024021901;
inline constexpr int32_t idTailwind = 2024021900;
inline constexpr int32_t idScssAtRule = 2026021300;
inline constexpr int32_t idAmpAtRule = 2016072807;
inline constexpr int32_t idViewTransition = 2025020305;
inline constexpr int32_t idPageMargin = 2014100101;
inline constexpr int32_t idCharsetPlace = 2026012951; // when flagged
inline constexpr int32_t idCharsetLiteral = 2010010800;
// CSS fixes the order at the top of a sheet: @charset first, then @import, then @namespace, then
// the other rules. An @import behind a @namespace has this id of its own, separate from
// idImportPlace, so the message can name the rule that is in the way.
inline constexpr int32_t idImportAfterNamespace = 2010010801;
inline constexpr int32_t idImportPlace = 2022071500;
inline constexpr int32_t idNamespacePlace = 2010010802;

// --- css_boolean --------------------------------------------------------------------------------------------------
inline constexpr int32_t idAndInsteadOfOr = 2025093001;
// Declared after idAndInsteadOfOr although its number is the lower one, 2025093000 against
// 2025093001. The two names differ only in word order, which makes them easy to swap; such a slip
// would compile and show as the opposite advice.
inline constexpr int32_t idOrInsteadOfAnd = 2025093000;
inline constexpr int32_t idSvgFont = 2019031400;

// --- css_calc -----------------------------------------------------------------------------------------------------
inline constexpr int32_t idSumOperand = 2017050503;
// The calc ids are listed against their numbers: idRightParenHere is 2017050500, idRightParenAfter
// 2017050501, idGroupSum 2017050502 and the two operand ids follow at 2017050503 and 2017050504.
// The declared order says nothing about the order in which the checks take place.
inline constexpr int32_t idProductOperand = 2017050504;
inline constexpr int32_t idDivisionByZero = 2017050506;
inline constexpr int32_t idGroupSum = 2017050502;
inline constexpr int32_t idRightParenAfter = 2017050501;
inline constexpr int32_t idRightParenHere = 2017050500;
inline constexpr int32_t idOperandTypes = 2025061000;
inline constexpr int32_t idUnitMixing = 2025060901;
inline constexpr int32_t idNaNCase = 2024051403;
// Not a variant of idDivisionByZero (2017050506), which is the error for a zero divisor. The two
// must stay separate because a division can be worth a note while its divisor is perfectly usable.
inline constexpr int32_t idDivisionNote = 2025100302;

// --- css_conditions -----------------------------------------------------------------------------------------------
inline constexpr int32_t idContainerSupport = 2022120606;
inline constexpr int32_t idSupportsSupport = 2014102200;
// This and the invalid form below it are used when flagged, while idSupportsSupport above carries
// no such mark. The first two concern the condition as written, the last one the rule itself, so a
// correct @supports condition can still bring a support note.
inline constexpr int32_t idSupportsMissing = 2019070607; // when flagged
inline constexpr int32_t idSupportsInvalid = 2019070608; // when flagged
inline constexpr int32_t idScopeSupport = 2023121808;
inline constexpr int32_t idStartingStyleSupport = 2023121806;
inline constexpr int32_t idDocumentObsolete = 2021073000;
inline constexpr int32_t idDocumentFunction = 2014101606;
inline constexpr int32_t idDocumentMissing = 2014101605;
// Supports conditions.
inline constexpr int32_t idNotWithout = 2019022000;
inline constexpr int32_t idNotBadPractice = 2022042200;
inline constexpr int32_t idOperatorWithout = 2019022003; // when flagged
inline constexpr int32_t idSupportsMixed = 2019022001;   // when flagged
inline constexpr int32_t idSupportsParen = 2019022101;
inline constexpr int32_t idSemicolon = 2026012943; // when flagged
inline constexpr int32_t idSupportsFunction = 2024031207;
// Container conditions.
inline constexpr int32_t idContainerInvalid = 2022120600; // when flagged
// The container, style and anchored conditions repeat the same set of errors: not, and/or mixing,
// and parentheses. The numbering does not repeat: for containers the parenthesis id comes after
// the mixed ones (2022120604), for style and anchored conditions before them (2023073102,
// 2025121701). Adding a fixed offset to get from one kind to another would give a wrong message.
inline constexpr int32_t idContainerNot = 2022120601;
inline constexpr int32_t idContainerMixedAnd = 2022120602, idContainerMixedOr = 2022120603;
inline constexpr int32_t idContainerParen = 2022120604;
inline constexpr int32_t idStyleNot = 2023073101;
// CSS does not let "and" and "or" stand side by side at one level without parentheses. Two ids are
// kept for it, one for each operator, so that the message can fit the operator that was met.
inline constexpr int32_t idStyleMixedAnd = 2023073103, idStyleMixedOr = 2023073104;
inline constexpr int32_t idStyleParen = 2023073102;
inline constexpr int32_t idAnchoredNot = 2025121700;
inline constexpr int32_t idAnchoredParen = 2025121701;
inline constexpr int32_t idAnchoredMixedAnd = 2025121702, idAnchoredMixedOr = 2025121703;

// --- css_content_values -------------------------------------------------------------------------------------------
inline constexpr int32_t idAltTextSupport = 2020072401;
// One below idAltTextSupport. A missing alternative text and the support for writing one are
// independent matters, so both ids can concern the same content value.
inline constexpr int32_t idAltTextMissing = 2020072400;
inline constexpr int32_t idStringHere = 2026012942;  // when flagged
inline constexpr int32_t idStringAfter = 2026012941; // when flagged
inline constexpr int32_t idNestedImageSet = 2022061000;

// --- css_descriptor_at_rules --------------------------------------------------------------------------------------
inline constexpr int32_t idFontFaceMobile = 2013090412;
inline constexpr int32_t idFontFaceSupport = 2007100900;
inline constexpr int32_t idFeatureValuesSupport = 2011101804;
inline constexpr int32_t idFeatureValuesFamily = 2011101805;
inline constexpr int32_t idPaletteValuesSupport = 2022071800;
inline constexpr int32_t idCounterStyleSupport = 2014102003;
// Has a partner at the far end of the table, idCounterStyleNameMissing, which is one higher at
// 2021080401. A change to the way a @counter-style name is checked should take both into account.
inline constexpr int32_t idCounterStyleName = 2021080400;
inline constexpr int32_t idPropertySupport = 2021073008;
inline constexpr int32_t idPropertyName = 2026012950; // when flagged
inline constexpr int32_t idFunctionSupport = 2025051402;
inline constexpr int32_t idViewportSupport = 2021073004;
inline constexpr int32_t idColorProfileSupport = 2021073007;
inline constexpr int32_t idKeyframesName = 2013032201;
inline constexpr int32_t idPositionTrySupport = 2024060400;
inline constexpr int32_t idScrollTimeline = 2022071507;

// --- css_descriptor_checks ----------------------------------------------------------------------------------------
inline constexpr int32_t idLanguageTag = 2020070807;
// Two ids for one finding, the second for the form with the Wcag suffix. idItalic and idCondensed
// in the font groups are paired in the same way, the suffixed id being one higher in all three
// pairs.
inline constexpr int32_t idThinWeight = 2019031600;
inline constexpr int32_t idThinWeightWcag = 2019031601;
inline constexpr int32_t idFeatureValuesDeclaration = 2022100400;
inline constexpr int32_t idFeatureValueName = 2014100802;

// --- css_expected_values ------------------------------------------------------------------------------------------
inline constexpr int32_t idExpression = 2008021100;
inline constexpr int32_t idExpressionStrict = 2021090701;

// --- css_font_shorthand -------------------------------------------------------------------------------------------
inline constexpr int32_t idLineHeightAfterSlash = 2026012926; // when flagged
// A font shorthand needs a size and a family, in that order: "font: 12px serif" is complete,
// "font: 12px" has just the size. The four flagged ids of this group, 2026012925 to 2026012928,
// tell apart which piece is absent and whether a slash was left without its line height.
inline constexpr int32_t idOnlyFontSize = 2026012927;         // when flagged
inline constexpr int32_t idMissingFamily = 2026012928;        // when flagged
inline constexpr int32_t idMissingSize = 2026012925;          // when flagged
inline constexpr int32_t idXxxLarge = 2021090803;
inline constexpr int32_t idBig = 2021090900, idBigger = 2021090901;
inline constexpr int32_t idNormalAmbiguity = 2014011001;
inline constexpr int32_t idViewportFontSize = 2023120501;
inline constexpr int32_t idCondensed = 2022110500, idCondensedWcag = 2022110501;
// Two ids on one line, with the lower number second: the generic form is 2021090902 and the family
// form 2021090903. A repeated "serif" and a repeated named family are thus told apart.
inline constexpr int32_t idDuplicateFamily = 2021090903, idDuplicateGeneric = 2021090902;
inline constexpr int32_t idQuotedGeneric = 2021090805;
inline constexpr int32_t idFamilySpaces = 2011101806, idFamilyDigits = 2021090806;
inline constexpr int32_t idFixedFamily = 2017021600;

// --- css_font_values ----------------------------------------------------------------------------------------------
inline constexpr int32_t idWeightRange = 2020070301;
inline constexpr int32_t idLicenceTip = 2009120300;
inline constexpr int32_t idRangeOrder = 2020070605;
// CSS gives ranges a start and an end, and idRangeOrder above is the id for a pair in the wrong
// order, such as "700 400". Counter ranges have a separate, flagged id for that,
// idCounterRangeOrder, so the two must not be exchanged.
inline constexpr int32_t idItalic = 2021091002, idItalicWcag = 2021091003;
inline constexpr int32_t idRatioPositive = 2026012940; // when flagged
inline constexpr int32_t idRatioSingle = 2021090700;
inline constexpr int32_t idCounterRangeOrder = 2026012914;  // when flagged
inline constexpr int32_t idIntegerFoundNumber = 2026012920; // when flagged
// OpenType tags in CSS are quoted strings of four ASCII characters. The first three ids follow
// those conditions: kern without quotes, "ker" with three characters, and a tag with a letter
// outside ASCII are different mistakes with different numbers.
inline constexpr int32_t idTagUnquoted = 2023040600, idTagLength = 2020070608, idTagAscii = 2020070609;
inline constexpr int32_t idTagReplaced = 2023072405, idTagUnknown = 2018090402;
inline constexpr int32_t idNegativeInteger = 2026012924; // when flagged
inline constexpr int32_t idAxisUnquoted = 2023032900, idAxisLength = 2020070601, idAxisAscii = 2020070602;
// A variation axis must be followed by a number, whereas the value after a feature tag may be left
// out. That is why the axis group has an id for a missing number and the feature tag group above
// has none.
inline constexpr int32_t idAxisNoNumber = 2020070603, idAxisBadNumber = 2020070604;
inline constexpr int32_t idFeatureSettingsNote = 2018090401;
inline constexpr int32_t idVariationSettingsNote = 2018090502, idVariationOverrideNote = 2018090503;
inline constexpr int32_t idPrefixedFeatureSettingsMs = 2018090400, idPrefixedFeatureSettings = 2024050800;
inline constexpr int32_t idVariationSettingsSupport = 2022050400;
inline constexpr int32_t idSupportsFontFunctions = 2024031310;
inline constexpr int32_t idTrigFunctions = 2023042603;
// The names with Supports have numbers of their own here, 2024032002 and 2024032001, against
// 2024052903 and 2024052902 for the plain forms. This differs from the dated ids whose @supports
// form is made by adding an offset, as told near the end of the table.
inline constexpr int32_t idTechStringSupports = 2024032002, idTechString = 2024052903;
inline constexpr int32_t idTechUnknownSupports = 2024032001, idTechUnknown = 2024052902;

// --- css_function_arguments ---------------------------------------------------------------------------------------
inline constexpr int32_t idRectCommas = 2024040303;

// --- css_function_runner ------------------------------------------------------------------------------------------
inline constexpr int32_t idNestingTooDeep = 2026121901;

// --- css_function_tokens ------------------------------------------------------------------------------------------
inline constexpr int32_t idSpaceBeforeParen = 2026012929;
// Neighbour of idSpaceBeforeParen by number but a different kind of error: white space between a
// function's name and its parenthesis makes CSS read no function at all, while a type mismatch
// supposes that the function was recognized.
inline constexpr int32_t idTypeMismatch = 2026012930;

// --- css_functions ------------------------------------------------------------------------------------------------
inline constexpr int32_t idCustomFunction = 2025051406;
inline constexpr int32_t idThemeFunction = 2024021903;
inline constexpr int32_t idConicNote = 2018041901;
inline constexpr int32_t idRepeatingConicNote = 2018041902;

// --- css_grid_values ----------------------------------------------------------------------------------------------
inline constexpr int32_t idPositiveInteger = 2018091700;
// The two integer errors match the split in matchGridLine: after "span" the count must be
// positive, so "span -1" and "span 0" are wrong; without "span" a negative line number is allowed
// and just zero is wrong.
inline constexpr int32_t idNonZeroInteger = 2018091701;

// --- css_media_features -------------------------------------------------------------------------------------------
// Message ids of the features.
inline constexpr int32_t idValueAfterColon = 2010020207;
inline constexpr int32_t idValueAfterOperator = 2019022602;
// In a double range such as (400px <= width <= 700px) a value can be missing after the first or
// after the second operator, and the feature name can be missing between them. Separate ids let
// the message point to the right gap.
inline constexpr int32_t idValueAfterSecond = 2019022801;
inline constexpr int32_t idEmptyParens = 2017071000;
inline constexpr int32_t idNameAfterOperator = 2019022800;
// Both operators of a double range have to point the same way. (400px <= width <= 700px) does so;
// (400px <= width >= 700px) has two correct operators that do not fit together, which a check of
// one side at a time would not notice.
inline constexpr int32_t idRangeDirections = 2019022802;
// A feature name with min- or max- needs a value, so (width) alone is a fair question and
// (min-width) alone is not. idRangeMinMax is the counterpart for such a prefix used with a
// comparison operator, where the limit would be given twice.
inline constexpr int32_t idMinMaxBoolean = 2010020303;
inline constexpr int32_t idMustHaveValue = 2024022004; // when flagged
inline constexpr int32_t idCss3Note = 2010020205;
inline constexpr int32_t idBadMax = 2013121901, idBadMin = 2013121902;
inline constexpr int32_t idUnknownMedia = 2010020202, idUnknownSize = 2022120701;
inline constexpr int32_t idRangeMinMax = 2019022700;
inline constexpr int32_t idRangeSyntax = 2019022603;
inline constexpr int32_t idLevel4Base = 2014102803, idLevel5Base = 2018060701, idOtherNewBase = 2017021050;
inline constexpr int32_t idForcedColors = 2022031000;
inline constexpr int32_t idOrientationAccess = 2019042500;

// --- css_media_queries --------------------------------------------------------------------------------------------
inline constexpr int32_t idInvalidList = 2019070604; // when flagged
inline constexpr int32_t idNotKeyword = 2010020301;
inline constexpr int32_t idOnlyKeyword = 2010020302;
// The media query grammar errors sit at 2019022501 to 2019022504: missing type, missing condition,
// missing parentheses and mixed combinators. idMissingAnd stands among them in the list but is a
// flagged id with the number 2026012900.
inline constexpr int32_t idMissingType = 2019022501;
inline constexpr int32_t idMissingAnd = 2026012900; // when flagged
inline constexpr int32_t idMissingCondition = 2019022502;
inline constexpr int32_t idMixedCombinators = 2019022504;
inline constexpr int32_t idMissingInParens = 2019022503;
inline constexpr int32_t idDeprecatedType = 2018060700;
// The strict form of idDeprecatedType, with an unrelated number. A deprecated type is still known,
// so it does not fall under idUnknownType, which comes next.
inline constexpr int32_t idDeprecatedTypeStrict = 2022102901;
inline constexpr int32_t idUnknownType = 2019022601;
inline constexpr int32_t idContainerFunction = 2026012939; // when flagged

// --- css_preludes -------------------------------------------------------------------------------------------------
inline constexpr int32_t idDeclarationValue = 2026012923; // when flagged
// For wrong arguments of var() as a whole. The ids for a bad custom property name,
// msgVarWithoutDashes (2016052303) and msgVarOnlyDashes (2016052305), are kept with the function
// checkers far below.
inline constexpr int32_t idVarArguments = 2016052302;
inline constexpr int32_t idImportAnd = 2026012915; // when flagged
inline constexpr int32_t idMisplacedLayer = 2022121202;
inline constexpr int32_t idBadLayerPart = 2026012933;         // when flagged
inline constexpr int32_t idScopeEnd = 2024032900;             // when flagged
inline constexpr int32_t idOneComplexSelector = 2026012918;   // when flagged
inline constexpr int32_t idSyntaxTypeName = 2024030802;       // when flagged
inline constexpr int32_t idSyntaxMissingBracket = 2024030803; // when flagged

// --- css_rule_descriptors -----------------------------------------------------------------------------------------
inline constexpr int32_t idDuplicateProperty = 1020715168;
// A repeated descriptor is reported apart from a repeated property, whose id is the undated
// 1020715168. This one is dated and the property one is not, so a test against the dated range
// treats the two differently.
inline constexpr int32_t idDuplicateDescriptor = 2021030200;
inline constexpr int32_t idDuplicateBackground = 2011122803;
inline constexpr int32_t idFontFaceNoFamily = 2009120200;
// CSS makes font-family and src compulsory in @font-face: without either the rule defines no font.
// font-display has a default, so its id just below concerns a choice left open and not an unusable
// rule.
inline constexpr int32_t idFontFaceNoSrc = 2009120201;
inline constexpr int32_t idFontFaceNoDisplay = 2021030100;
inline constexpr int32_t idPropertyNoSyntax = 2024030704;
inline constexpr int32_t idPropertyNoInherits = 2024080200;
// In @property, syntax and inherits are compulsory, but initial-value may be left out when the
// syntax is "*". This id therefore depends on the syntax value, unlike the two above it.
inline constexpr int32_t idPropertyNoInitialValue = 2024080201;
inline constexpr int32_t idFunctionNoResult = 2025051401;
inline constexpr int32_t idFontFaceWithoutAt = 2015080400;

// --- css_selector_checks ------------------------------------------------------------------------------------------
// Message ids of this file.
inline constexpr int32_t idTwoPseudoElements = 2010012001;
inline constexpr int32_t idPseudoElementInHas = 2023100600;
inline constexpr int32_t idUnknownElement = 2017011707;
inline constexpr int32_t idLangAttribute = 2019012300;
// CSS compares names code point by code point and does not normalize them. An accented letter
// stored as one code point and the same letter stored as a base letter with a combining mark look
// alike, yet a selector with one does not match a class written with the other.
inline constexpr int32_t idClassNotNfc = 2017010304;
inline constexpr int32_t idIdNotNfc = 2017010305;
inline constexpr int32_t idKeyframeRange = 2013032506;
inline constexpr int32_t idRangeWithoutPercentage = 2025020401; // when flagged
inline constexpr int32_t idNesting = 2024020700;

// --- css_source_sizes ---------------------------------------------------------------------------------------------
inline constexpr int32_t idAutoMustStart = 2025013000;
// The HTML rules for sizes let auto stand just at the start of the list and tie it to lazily
// loaded images. The three auto ids cover the wrong place, the missing lazy loading and a use that
// is not valid, so one sizes value can break more than one.
inline constexpr int32_t idAutoNeedsLazy = 2025013002;
inline constexpr int32_t idAutoNotValid = 2025013003;
// The last entry of a sizes list is the one without a media condition, which applies when none of
// the conditions matches. "(width < 600px) 100vw" leaves that case open, while "(width < 600px)
// 100vw, 50vw" closes it.
inline constexpr int32_t idMissingFallback = 2023013100;

// --- css_statement_at_rules ---------------------------------------------------------------------------------------
inline constexpr int32_t idCharsetUnknown = 2026012947; // when flagged
inline constexpr int32_t idCharsetHeader = 2011021703;
inline constexpr int32_t idCharsetCodePage = 2022121300;
inline constexpr int32_t idCharsetNotUtf8 = 2022121400;
inline constexpr int32_t idCharsetSyntax = 2026012948; // when flagged
inline constexpr int32_t idImportSyntax = 2026012949;  // when flagged
inline constexpr int32_t idLayerSupport = 2022071200;
inline constexpr int32_t idLayerNoName = 2022071401; // when flagged
// The name ids of @layer are flagged, its support note is not. A statement may list several names,
// a block at most one, which is why one id is about having no name and this one about having
// names.
inline constexpr int32_t idLayerNames = 2022071402;  // when flagged
inline constexpr int32_t idCustomMedia = 2026013001;
inline constexpr int32_t idPhoneticObsolete = 2021073002;
inline constexpr int32_t idPhoneticTwice = 2009120915;

// --- css_typed_tests ----------------------------------------------------------------------------------------------
inline constexpr int32_t idSvgAngleUnit = 2026012946;
inline constexpr int32_t idTurnNote = 2014092609;
inline constexpr int32_t idNewAngleUnitNote = 2010050402;
inline constexpr int32_t idResolutionPositive = 2022061200;

// --- css_unused_names ---------------------------------------------------------------------------------------------
inline constexpr int32_t unusedTypeSelectorsId = 2017121900;
// The three unused-name ids are split by selector kind. The ones for classes and ids are
// consecutive, 2017120500 and 2017120501, but type selectors are at 2017121900, so the kind cannot
// serve as an offset.
inline constexpr int32_t unusedClassesId = 2017120500;
inline constexpr int32_t unusedIdsId = 2017120501;

// --- style_declarations -------------------------------------------------------------------------------------------
inline constexpr int32_t idImportantAmp = 2016072805;
// Inside @keyframes a declaration marked !important is ignored by CSS, so the mark makes the
// declaration lose its effect and not win. This explains an id apart from idImportantUsed, which
// concerns the mark in places where it works.
inline constexpr int32_t idImportantKeyframe = 2024080100;
inline constexpr int32_t idImportantUsed = 2016072804;
inline constexpr int32_t idTextAfterImportant = 2026012952; // when flagged
inline constexpr int32_t idFeatureValueBlock = 2014100708;
inline constexpr int32_t idEqualsForColon = 2015052100;
// Concerns a mark in the wrong position. Text behind a correctly placed !important has its own
// flagged id, idTextAfterImportant, so the two cases must be decided by where the mark stands and
// not by its presence.
inline constexpr int32_t idMisplacedImportant = 2018061100;
inline constexpr int32_t idMissingColon = 2022100401;
inline constexpr int32_t idClassAttributeHint = 2022100402;
inline constexpr int32_t idNestedAtRule = 2013032605;
inline constexpr int32_t idInternalDeclaration = 2024020801; // when flagged

// --- style_selectors ----------------------------------------------------------------------------------------------
inline constexpr int32_t idCombinatorInCompound = 2020051302; // when flagged
inline constexpr int32_t idMisplacedCombinator = 2024031100;  // when flagged
inline constexpr int32_t idColumnCombinator = 2020051303;
inline constexpr int32_t idTextAfterSelector = 2017041200;
// An empty place in a selector list can be on either side of the comma: ", a" has nothing before
// it and "a," has nothing after it. The ids are 2021081700 and 2021081701, and a list such as "a,,
// b" shows why both sides have to be looked at.
inline constexpr int32_t idCommaWithoutBefore = 2021081700; // when flagged
inline constexpr int32_t idOnlyOneSelector = 2024061300;    // when flagged
inline constexpr int32_t idCommaWithoutAfter = 2021081701;  // when flagged
inline constexpr int32_t idExpectedPart = 2019070617;       // when flagged
// Belongs to the letter i at the end of an attribute selector, as in [type="a" i]; the next id
// belongs to the letter s. The numbers are far apart, so the two must be chosen by the letter
// found.
inline constexpr int32_t idCaseInsensitive = 2018092102;
inline constexpr int32_t idCaseSensitive = 2021081003;

// --- style_sheet --------------------------------------------------------------------------------------------------
// Message ids (the ones marked "when flagged" go through messageId).
inline constexpr int32_t idExtraLeftBraceOpen = 2024021301; // when flagged
// The ids 2019070609 to 2019070616 are all in this group but in another order: 2019070609 is
// idExpectedBlockEnd, 2019070612 idExpectedRightBrace and 2019070613 idMissingRightBrace. The last
// two have nearly the same name and must not be swapped.
inline constexpr int32_t idExpectedBlockChar = 2019070610;  // when flagged
inline constexpr int32_t idExpectedBlockEnd = 2019070609;   // when flagged
inline constexpr int32_t idExpectedRightBrace = 2019070612; // when flagged
inline constexpr int32_t idMissingPageBlock = 2019070611;   // when flagged
inline constexpr int32_t idStrayRightBrace = 2019070616;    // when flagged
inline constexpr int32_t idStraySemicolon = 2019070615;     // when flagged
// Not flagged, unlike its neighbours in the list, so it does not go through messageId. The same
// holds for idNoSelectors and idEmptyRuleBlock below.
inline constexpr int32_t idPropertyAsSelector = 2010020304;
inline constexpr int32_t idMissingLeftBrace = 2024040102;  // when flagged
inline constexpr int32_t idMissingBlock = 2019070614;      // when flagged
inline constexpr int32_t idMissingRightBrace = 2019070613; // when flagged
inline constexpr int32_t idNoSelectors = 2014100211;
inline constexpr int32_t idEmptyRuleBlock = 2014102701;
inline constexpr int32_t idInternalRecord = 2024021300; // when flagged
inline constexpr int32_t idInternalBody = 2019080501;   // when flagged

// --- style_trailing_text ------------------------------------------------------------------------------------------

// --- the notes and checks that word their own messages, by the file that reports them ---------------------------
// css_accessibility_notes
inline constexpr int32_t msgCssLineHeightTooSmallAccWcag = 2019031801;
// Plain form of the line height note; the Wcag form above is one higher. In the next pair the Wcag
// form is the lower one, 2019043001 against 2019043002, so a helper that adds or subtracts one
// would be right for just some of the pairs.
inline constexpr int32_t msgCssLineHeightTooSmallAcc = 2019031800;
inline constexpr int32_t msgFocusoutlinenonewithaccesscheckingWcag = 2019043001;
inline constexpr int32_t msgFocusoutlinenonewithaccesschecking = 2019043002;
inline constexpr int32_t msgCssOutlineNoneWithAccessCheckingWcag = 2014022001;
inline constexpr int32_t msgCssOutlineNoneWithAccessChecking = 2014022002;
// The third member of a set of three: 2014022000 is for the case without accessibility checking,
// 2014022001 and 2014022002 are for the case with it. A caller has to settle whether that checking
// is on before it picks between the last two.
inline constexpr int32_t msgCssOutlineNoneNoAccessChecking = 2014022000;
inline constexpr int32_t msgNumcsspositionabsoluteusedacc = 2012030702;
inline constexpr int32_t msgNumcsspositionabsorfixedusedaccAaa = 2018042501;
inline constexpr int32_t msgNumcsspositionabsorfixedusedacc = 2018042500;
inline constexpr int32_t msgCssPositionPropStickyFixedUsedacc = 2024050201;
inline constexpr int32_t msgCssTextJustifiedAccWcag = 2018042503;
inline constexpr int32_t msgCssTextJustifiedAcc = 2018042502;
inline constexpr int32_t msgNumcsstldnounderlinefora = 2012030804;
inline constexpr int32_t msgNumcssabsunitsforblock = 2012031600;
inline constexpr int32_t msgCssCalcFuncWCAG20144 = 2020111104;
inline constexpr int32_t msgCssScaleFuncWCAG21233 = 2020111103;
// css_animation_values
inline constexpr int32_t msgStringValueKeyframesNameString = 2023041402;
inline constexpr int32_t msgKeyframesNameCustomIdentName = 2022081800;
// css_calc
inline constexpr int32_t msgCssCalcKeywordECompat = 2023042608;
// The four calc keywords have separate ids, 2023042608 to 2023042611 for e, pi, NaN and infinity.
// idNaNCase (2024051403) is another matter: it concerns how the NaN keyword is written, and both
// may apply to the same word.
inline constexpr int32_t msgCssCalcKeywordPiCompat = 2023042609;
inline constexpr int32_t msgCssCalcKeywordNaNCompat = 2023042610;
inline constexpr int32_t msgCssCalcKeywordInfinityCompat = 2023042611;
// css_checkers_alignment
inline constexpr int32_t msgCssaligncontentLastbaselineUsed = 2022051800;
// The first and last baseline ids are crossed between properties. For align-content last is
// 2022051800 and first 2022051801; for align-items first is 2023072000 and last 2023072001.
// Copying one property's pair to the other without looking would exchange the messages.
inline constexpr int32_t msgCssaligncontentFirstbaselineUsed = 2022051801;
inline constexpr int32_t msgCssaligncontentBaselineUsed = 2019021406;
inline constexpr int32_t msgCssaligncontentSpaceevenlyUsed = 2019021400;
inline constexpr int32_t msgCssaligncontentSafeunsafeUsed = 2019021402;
inline constexpr int32_t msgCssaligncontentStartendUsed = 2019021403;
inline constexpr int32_t msgCssalignitemsLastBaselineUsed = 2023072001;
inline constexpr int32_t msgCssalignitemsFirstBaselineUsed = 2023072000;
inline constexpr int32_t msgCssalignitemsStartendUsed = 2019021501;
inline constexpr int32_t msgCssalignitemsSafeunsafeUsed = 2019021503;
inline constexpr int32_t msgCssalignselfSafeunsafeUsed = 2019021504;
inline constexpr int32_t msgAlignmentBaselineValues = 2023021502;
inline constexpr int32_t msgCssAlignmentBaselineDepUsed = 2023021503;
inline constexpr int32_t msgCssAppearanceAutoValue = 2020072300;
inline constexpr int32_t msgAppearanceBaseSelect = 2026032604;
inline constexpr int32_t msgCssAppearanceFf6364removedValue = 2020072302;
inline constexpr int32_t msgCssAppearanceOtherjunkValue = 2020072301;
inline constexpr int32_t msgCssAppearanceMeterbarValue = 2020072303;
inline constexpr int32_t msgCssAppearanceProgressbarValue = 2020072304;
inline constexpr int32_t msgCssAppearanceTextfieldmultilineValue = 2020072305;
inline constexpr int32_t msgFlexboxCSScompat = 2014091212;
inline constexpr int32_t msgFlexboxCSSgrowshrinkuseflex = 2015070600;
inline constexpr int32_t msgNumcssallpropused = 2014091603;
// css_checkers_animation
inline constexpr int32_t msgAccessAnimSeizureWCAG23 = 2013032200;
// css_checkers_background
inline constexpr int32_t msgPrefixedBackgroundClip = 2018101100;
inline constexpr int32_t msgCssBaselineShiftCompat = 2023030806;
inline constexpr int32_t msgCssbackgroundimagemobile = 2013090609;
// This and the next id differ by the Wcag suffix, with the suffixed one lower by one.
// msgContentCssPropAccessWcag and msgContentCssPropAccess in the box group are laid out the same
// way.
inline constexpr int32_t msgCssbackgroundimageAccessibilityWcag = 2018112104;
inline constexpr int32_t msgCssbackgroundimageAccessibility = 2018112105;
inline constexpr int32_t msgShouldPropertyBackgroundInsteadBackground = 2026020200;
inline constexpr int32_t msgNumcssbackgroundrepeatxOrY = 2018111205;
// css_checkers_border
inline constexpr int32_t msgCssBorderResetBorderImage = 2009111106;
inline constexpr int32_t msgCssBorderBlockStartBorderTopStyleOmitted = 2024042003;
inline constexpr int32_t msgExpectedValidBorderImageOutset = 2023031212;
inline constexpr int32_t msgExpectedValidBorderImageWidth = 2023031213;
// css_checkers_box
inline constexpr int32_t msgCssOrderPropNavAccess = 2023041300;
inline constexpr int32_t msgCssCaptionSideTopBottomOutsideNonstandard = 2020091805;
inline constexpr int32_t msgCssCaptionSideInlineValuesCompat = 2020091804;
inline constexpr int32_t msgCssCaptionSideBlockValuesCompat = 2024040900;
inline constexpr int32_t msgCssClearInlineValuesCompat = 2020091802;
inline constexpr int32_t msgContentcsspropusedwithoutbeforeorafter = 2014102001;
inline constexpr int32_t msgContentCssPropAccessWcag = 2020111100;
inline constexpr int32_t msgContentCssPropAccess = 2020111101;
// Names the comma between the two hotspot coordinates, which CSS separates by white space:
// "url(a.cur) 4 8, auto" is right, with a comma only before the fallback. msgCursorHotspotY, for
// the second coordinate, is in a later group.
inline constexpr int32_t msgExpectedValidHotspotCoordinatesComma = 2026012921;
inline constexpr int32_t msgCursorKeywordRequired = 2026012922; // when flagged
inline constexpr int32_t msgMsieGencursorused = 2002072403;
inline constexpr int32_t msgCssDirectionPropertyWarn = 2024042300;
inline constexpr int32_t msgCssColumnFillBalanceAll = 2022042102;
inline constexpr int32_t msgContainerTypeAnchored = 2025121600;
inline constexpr int32_t msgSizeInlineSize = 2026012919;
inline constexpr int32_t msgCssContentVisibilityAutoAccess = 2023030809;
inline constexpr int32_t msgCssFillOpacityPercentValueCompat = 2021052703;
inline constexpr int32_t msgCssFilterForIEUsedStrict = 2021092902;
// A pair for normal and strict mode in which the strict id is declared first and has the higher
// number, 2021092902 against 2014070801. Whether the higher number is the strict one changes from
// pair to pair: for Opera names it is the lower.
inline constexpr int32_t msgCssFilterForIEUsed = 2014070801;
inline constexpr int32_t msgCssFlexDirPropNavAccess = 2024042301;
inline constexpr int32_t msgCssWidth100vh = 2021030602;
inline constexpr int32_t msgFloatSourceOrder = 2012030701;
// css_checkers_font
inline constexpr int32_t msgCssFontFamilyNoGenericFontName = 2021091000;
inline constexpr int32_t msgCssFontSizeAdjustTwoValueSyntaxCompat = 2023073100;
inline constexpr int32_t msgCssFontStyleObliqueAngleUsed = 2021090801;
inline constexpr int32_t msgCssFontVariantCapsAllsmallallpetiteAccessWcag21 = 2020070800;
inline constexpr int32_t msgCssFontVariantCapsAllsmallallpetiteAccess = 2020070801;
// css_checkers_grid
inline constexpr int32_t msgGridRowStartGridRow = 2021031801;
// Rows and columns change places in the run: 2021031801 is the row id and 2021031802 the column
// id, but msgGridColumnSameLines is 2021031803 and msgGridRowSameLines 2021031804. No offset of
// two leads from one pair to the matching id of the other.
inline constexpr int32_t msgGridColumnStartGridColumn = 2021031802;
inline constexpr int32_t msgCssGridSubgridUsed = 2019061100;
inline constexpr int32_t msgCssGridMasonryUsed = 2021082101;
inline constexpr int32_t msgExpectedValidGridTemplateColumns = 2018091402;
// An explicit track list is narrower than a general one: in css_grid_values.cpp its elements are
// line names and a track size, with no branch for repeat(). A value with repeat() can fit
// grid-template-columns and still fail where this id applies.
inline constexpr int32_t msgExpectedValidExplicitTrackList = 2018091401;
// css_checkers_hyphens_justify
inline constexpr int32_t msgCssImageRenderingSmoothHqUsed = 2020090301;
inline constexpr int32_t msgCssImageRenderingOptqualOptspeedUsed = 2020090302;
inline constexpr int32_t msgExpectedNumberU221EValueAfter = 2026012934;
// The initial-letter ids 2026012934 to 2026012937 pair two parts of the value, a number and an
// integer, with two situations each: something else was found, or the value was out of its range.
// The integer pair is listed in the other order from the number pair.
inline constexpr int32_t msgNumberValueInitialLetterMust = 2026012935;
inline constexpr int32_t msgIntegerValueInitialLetterMust = 2026012936;
inline constexpr int32_t msgExpectedIntegerU221EValueHere = 2026012937;
inline constexpr int32_t msgCssJustifycontentFirstorlastbaselineUsed = 2019021407;
inline constexpr int32_t msgCssJustifycontentBaselineUsed = 2019021408;
inline constexpr int32_t msgCssJustifycontentSpaceevenlyUsed = 2018122100;
inline constexpr int32_t msgCssJustifycontentStretchUsed = 2018122101;
inline constexpr int32_t msgCssJustifycontentSafeunsafeUsed = 2018122102;
inline constexpr int32_t msgCssJustifycontentStartendUsed = 2018122103;
inline constexpr int32_t msgCssJustifycontentLeftrightUsed = 2018122104;
inline constexpr int32_t msgPropertyMustValidValueBoth = 2019021303;
// css_descriptor_checks
inline constexpr int32_t msgLineGapOverride = 2021031607;
inline constexpr int32_t msgFontLanguageOverrideSupport = 2020070808;
inline constexpr int32_t msgFontWidthSupport = 2025051500;
// css_flow_checkers
inline constexpr int32_t msgCssletterspacingacc148WithWcag = 2018061303;
inline constexpr int32_t msgCssletterspacingacc148 = 2018061304;
inline constexpr int32_t msgWebkitLineClampNone = 2024042601;
inline constexpr int32_t msgCssLineHeightUseNumberValue = 2016100302;
inline constexpr int32_t msgListStyleTypeValueSupport = 2021090301;
inline constexpr int32_t msgCssListStyleTypeStringValueUsed = 2014091900;
inline constexpr int32_t msgBackgroundBlendModePlusCompat = 2022050203;
inline constexpr int32_t msgCssMaxHeightAccess = 2023041401;
inline constexpr int32_t msgCssMaxWidthAccess = 2023041400;
inline constexpr int32_t msgNumcssmaxwidth100pnoheighttip = 2018041100;
// css_gradient_values
inline constexpr int32_t msgExpectedKeywordHueAfter = 2026012931;
inline constexpr int32_t msgExpectedOneFollowingKeywordsHere = 2026012932;
inline constexpr int32_t msgCssLinearGradientColorHintCompat = 2020040900;
inline constexpr int32_t msgKeywordMissingBeforeSideCorner = 2021051806;
inline constexpr int32_t msgLinearColorStopColorLength = 2020090600;
inline constexpr int32_t msgInterpolationMethodSupport = 2023080700;
// css_image_function_checkers
inline constexpr int32_t msgCssContrastColorFunctionAccess = 2025093006;
// contrast-color() and color-contrast() are two functions with the same words in reverse, and
// their ids are mixed here: 2025093002 and 2025093006 carry the first name, 2025093003 the second.
// A search for one spelling misses the other.
inline constexpr int32_t msgCssColorContrastFunctionCompat = 2025093003;
inline constexpr int32_t msgCssColorMixFunctionCompat = 2022041591;
inline constexpr int32_t msgCssContrastColorFunctionCompat = 2025093002;
inline constexpr int32_t msgCssDeviceCmykFunctionCompat = 2016100500;
inline constexpr int32_t msgCssColorLightDarkFuncCompat = 2024040203;
inline constexpr int32_t msgCssCrossFadeOldFunctionCompat = 2020092202;
// cross-fade() has an old form and a form from the specification, each with its own id. The
// function's name is the same in both, so the choice has to come from the shape of the arguments.
inline constexpr int32_t msgCssCrossFadeSpecFunctionCompat = 2020092203;
inline constexpr int32_t msgCssElementFuncCompat = 2018112103;
inline constexpr int32_t msgCssImageFuncCompat = 2018112101;
inline constexpr int32_t msgCssImageSetFunctionCompat = 2021091001;
inline constexpr int32_t msgCssDynamicRangeLimitMaxFunctionCompat = 2026032003;
// css_mask_values
inline constexpr int32_t msgCssMaskClipNonStandardValueUsed = 2024040205;
inline constexpr int32_t msgCssImageRenderingNoneSecurityMsgUsed = 2023102601;
// css_math_function_checkers
inline constexpr int32_t msgCssAbsFunctionUsedCompat = 2023042701;
inline constexpr int32_t msgCalcFunctionNumbersBasedDoes = 2025060900;
inline constexpr int32_t msgCssCalcSizeFunctionCompat = 2025020202;
inline constexpr int32_t msgCannotUseSizeKeywordHere = 2025020300;
inline constexpr int32_t msgCannotUseSizeKeywordCalc = 2025020301;
inline constexpr int32_t msgCssClampFunctionCompat = 2020081302;
inline constexpr int32_t msgCssExpFunctionUsedCompat = 2023042715;
inline constexpr int32_t msgCssHypotFunctionUsedCompat = 2023042711;
inline constexpr int32_t msgCssLogFunctionUsedCompat = 2023042713;
inline constexpr int32_t msgCssMaxMinFunctionCompat = 2020081307;
inline constexpr int32_t msgCssModFunctionUsedCompat = 2023042709;
inline constexpr int32_t msgCssPowFunctionUsedCompat = 2023042716;
inline constexpr int32_t msgCssProgressExpUsed = 2025092505;
inline constexpr int32_t msgCssRandomFuncUsed = 2026032101;
// A missing value inside random(), numbered one above msgCssRandomFuncUsed (2026032101). The
// latter merely notes the function's use and says nothing about correct arguments, so the two can
// go together.
inline constexpr int32_t msgExpectedCalcSumValueAfter = 2026032102;
inline constexpr int32_t msgCssRemFunctionUsedCompat = 2023042706;
inline constexpr int32_t msgCssRoundFunctionUsedCompat = 2023042704;
inline constexpr int32_t msgCssSignFunctionUsedCompat = 2023042702;
inline constexpr int32_t msgCssSqrtFunctionUsedCompat = 2023042719;
// css_media_features
inline constexpr int32_t msgCssmediaqueryWebkittransform2dUsed = 2020072203;
inline constexpr int32_t msgUseAspectRatioMediaFeature = 2016101000;
inline constexpr int32_t msgUseHeightMediaFeatureInstead = 2016101001;
inline constexpr int32_t msgWidelySupportedAlternativeStandardResolutionStrict = 2022121008;
// The plain form, one below its strict partner 2022121008. The -webkit- transform and transition
// features use the strict numbers 2022121003 to 2022121005 from the same run, though they are
// named in a later group.
inline constexpr int32_t msgWidelySupportedAlternativeStandardResolution = 2022121007;
inline constexpr int32_t msgUseResolutionMediaFeatureDppx = 2016101202;
inline constexpr int32_t msgMozMediaFeatureStrict = 2024022001;
inline constexpr int32_t msgImagesMenusImagesInMenus = 2016101201;
inline constexpr int32_t msgImagesMenusAnimation = 2024022000;
inline constexpr int32_t msgExpectedValueWindowsXpWindows = 2013121904;
inline constexpr int32_t msgExpectedValueAeroLunaBlue = 2013121903;
inline constexpr int32_t msgExpectedValueActiveBlackWhite = 2013121000;
// css_other_function_checkers
inline constexpr int32_t msgCssNthOfSelectorSyntaxCompat = 2024031200;
inline constexpr int32_t msgMissingSelectorListAfter = 2024031206;
inline constexpr int32_t msgCssTypeFuncCompat = 2021090305;
inline constexpr int32_t msgCssReversedFuncExpUsed = 2022051101;
inline constexpr int32_t msgCssSymbolsFuncCompat = 2021090209;
inline constexpr int32_t msgCssTargetCounterCompat = 2021090205;
inline constexpr int32_t msgCssTargetCountersCompat = 2021090206;
inline constexpr int32_t msgCssTargetTextCompat = 2021090207;
inline constexpr int32_t msgCssLeaderFuncCompat = 2024062700;
inline constexpr int32_t msgExpectedNonEmptyFontFamily = 2023041006;
inline constexpr int32_t msgCssPaintFuncCompat = 2021090303;
inline constexpr int32_t msgCssPaletteMixFunctionCompat = 2024012401;
inline constexpr int32_t msgCssLangPseudoMoreThan1Compat = 2024080600;
inline constexpr int32_t msgCssSelectorFuncUsedCompat = 2019022002;
inline constexpr int32_t msgUnknownFontFormat = 2024032000;
inline constexpr int32_t msgImageMediaType = 2021090400;
inline constexpr int32_t msgFormatUnquote = 2024082001;
inline constexpr int32_t msgCssFormatFuncKeywordQuotesCompat = 2023041003;
inline constexpr int32_t msgCssFormatFuncStringNotRec = 2024052900;
inline constexpr int32_t msgCssFontFaceTechFuncCompat = 2023041005;
// css_outline_checkers
inline constexpr int32_t msgCssOverflowWrapAnywhere = 2022042100;
inline constexpr int32_t msgCssoverflowvaluemozscrollbarsnone = 2014092204;
inline constexpr int32_t msgCssoverflowvaluemozhorzvert = 2014092205;
inline constexpr int32_t msgCssOverlayPropUsed = 2024042501;
inline constexpr int32_t msgCssOutlinestyleAutoValue = 2021030902;
inline constexpr int32_t msgCssoverflowxyClipvalueUsed = 2020041304;
inline constexpr int32_t msgMozOutlineRadius = 2023030903;
// Separate from msgMozOutlineRadius, which is one lower. The two names share their main words and
// differ by Css and Obsolete, so a completion list in an editor offers them side by side.
inline constexpr int32_t msgCssMozOutlineRadiusObsolete = 2023030904;
// css_position_checkers
inline constexpr int32_t msgSvgPaintorderused = 2016051209;
inline constexpr int32_t msgCssPositionStickyValueCompat = 2014092206;
inline constexpr int32_t msgCssQuotesAutoUsed = 2022102902;
inline constexpr int32_t msgCssresizenoneTextareaAcc = 2020021100;
inline constexpr int32_t msgCssResizeBlockInlineUsed = 2023032402;
inline constexpr int32_t msgCssRubyPositionInterCharacterUsed = 2023022704;
inline constexpr int32_t msgCssRubyPositionAlternateUsed = 2023022705;
inline constexpr int32_t msgNumcsspointereventspropused = 2017010600;
// css_property_dispatch
inline constexpr int32_t msgMsofficemsoproprietary = 2003070700;
inline constexpr int32_t msgNoteIfViewportMetaTagViewport = 2016040403;
// Same note as the one above with a shorter name that lacks the closing Viewport. The numbers are
// 2013091200 and 2016040403, so the longer name has the higher one.
inline constexpr int32_t msgNoteIfViewportMetaTag = 2013091200;
// css_property_notes
inline constexpr int32_t msgObsoleteErrorWhenStandardsCompliant = 2026012901;
inline constexpr int32_t msgCssAnchorNameAndStuffCompat = 2024053115;
inline constexpr int32_t msgCss17CornerPropsCompat = 2025091700;
inline constexpr int32_t msgCssBorderblockstylewidthstuff = 2020012105;
inline constexpr int32_t msgCssSpeechCuePropsGencompat = 2023041002;
inline constexpr int32_t msgCssSpeechPausePropsGencompat = 2023041000;
inline constexpr int32_t msgCssSpeechRestPropsGencompat = 2023041001;
inline constexpr int32_t msgCss3voicedashstar = 2017101800;
inline constexpr int32_t msgBleedSupport = 2017101809;
inline constexpr int32_t msgMarksSupport = 2017101810;
inline constexpr int32_t msgPageSizeSupport = 2017101811;
inline constexpr int32_t msgPageOrientationSupport = 2022102001;
inline constexpr int32_t msgCssFontSmoothingCompat = 2016020302;
inline constexpr int32_t msgRubySpanPropertyHasBeen = 2017013105;
inline constexpr int32_t msgIncompatibilitiesAmongImplementationsTheseProperties = 2017013106;
inline constexpr int32_t msgLegacyWordWrapPropertyWas = 2023031011;
inline constexpr int32_t msgTextSizeAdjust = 2013091202;
// css_pseudo_classes
inline constexpr int32_t msgShouldMozFullScreenSel = 2021081102;
// The names ending in Sel are independent ids and not offsets of the plain ones: 2021081102 goes
// with 2013120902 here, 2021081309 with 2021081310 in the next pair. The second pair is
// consecutive and the first is not.
inline constexpr int32_t msgShouldMozFullScreen = 2013120902;
inline constexpr int32_t msgShouldWebkitFullScreenSel = 2021081309;
inline constexpr int32_t msgShouldWebkitFullScreen = 2021081310;
inline constexpr int32_t msgRecognizedMicrosoftPseudoClassesSel = 2021081101;
inline constexpr int32_t msgRecognizedMicrosoftPseudoClasses = 2013120901;
inline constexpr int32_t msgCssLangPseudoclassUsed = 2005101300;
inline constexpr int32_t msgCssAutofillPseudoclassUsed = 2021081308;
inline constexpr int32_t msgCssBlankPseudoclassUsed = 2020052100;
inline constexpr int32_t msgCssDefinedPseudoclassUsed = 2020052200;
inline constexpr int32_t msgCssFullscreenPseudoclassUsed = 2014010305;
inline constexpr int32_t msgCssHasSlottedPseudoclassUsed = 2025020503;
inline constexpr int32_t msgCssLinkPseudoclassTip = 2024053000;
inline constexpr int32_t msgCssMatchesPseudoclassUsed = 2019022104;
inline constexpr int32_t msgCssPictureInPicturePseudoclassUsed = 2021081706;
inline constexpr int32_t msgCssTargetPseudoclassUsed = 2009060200;
inline constexpr int32_t msgCssPseudoElementBeforeAfterGenacc = 2024053001;
inline constexpr int32_t msgComplexSelectorListArgument = 2021081104;
inline constexpr int32_t msgAllowedCSSSelectorsLevel = 2022101700;
inline constexpr int32_t msgCssNotPseudoclassUsedSel = 2021081107;
inline constexpr int32_t msgHasPseudoClassMustNested = 2026012904;
inline constexpr int32_t msgShouldLangParenthesisLanguageCode = 2026012905;
inline constexpr int32_t msgCssDirPseudoclassUsed = 2020051805;
inline constexpr int32_t msgCssHostPseudoclassUsed = 2020051804;
inline constexpr int32_t msgCssHostfuncPseudoclassUsed = 2020051803;
inline constexpr int32_t msgCssHostcontextPseudoclassUsed = 2020051801;
inline constexpr int32_t msgCssPopoverOpenPseudoclassUsed = 2023121807;
inline constexpr int32_t msgCssStatePseudoclassUsed = 2021081800;
inline constexpr int32_t msgCssTargetBeforeAfterPseudoclassUsed = 2025100800;
inline constexpr int32_t msgCssTargetCurrentPseudoclassUsed = 2025062603;
inline constexpr int32_t msgCssWherePseudoclassUsed = 2020052203;
inline constexpr int32_t msgNotSelectorList = 2021081604;
inline constexpr int32_t msgHoverMobile = 2014101307, msgHoverAccess = 2014101308;
inline constexpr int32_t msgCssFullscreenPseudoclassMobileCompat = 2024061101;
inline constexpr int32_t msgCSS3AbovePseudoElementsMustSel = 2021081103;
// Partner of the Sel form above it, but with a number from the run at 2019070547, whose other
// members are in the check runner and typed matcher groups. Changing this wording means looking at
// the Sel form too.
inline constexpr int32_t msgCSS3AbovePseudoElementsMust = 2019070549;
// css_pseudo_elements
inline constexpr int32_t msgCssCueNoArgPseudoelementUsed = 2020051401;
inline constexpr int32_t msgCssCueWithArgPseudoelementUsed = 2020051402;
inline constexpr int32_t msgCssCueregionPseudoelementUsed = 2020052301;
inline constexpr int32_t msgCssCueregionFuncPseudoelementUsed = 2020052300;
inline constexpr int32_t msgCssHighlightPseudoelementUsed = 2023100200;
inline constexpr int32_t msgCssPartPseudoelementUsed = 2022041800;
inline constexpr int32_t msgCssPickerPseudoelementUsed = 2025062704;
inline constexpr int32_t msgCssScrollButtonPseudoelementUsed = 2025062700;
inline constexpr int32_t msgCssSlottedPseudoelementUsed = 2020051300;
inline constexpr int32_t msgCssViewTransitionPseudoelementUsed = 2023100601;
inline constexpr int32_t msgCss2PseudoelementUsedTwoColon = 2009112500;
inline constexpr int32_t msgCssLevel4DetailsContentPseudoelement = 2025020303;
inline constexpr int32_t msgCssLevel4FileSelectorButtonPseudoelement = 2021081802;
inline constexpr int32_t msgCssLevel4GrammarErrorPseudoelement = 2018092103;
inline constexpr int32_t msgCssMarkerPseudoelementUsed = 2020051400;
inline constexpr int32_t msgCssPlaceholderPseudoelementUsed = 2020052205;
inline constexpr int32_t msgCssSelectionPseudoelementUsed = 2021081900;
inline constexpr int32_t msgCssSelectionPseudoElementGenacc = 2020110501;
inline constexpr int32_t msgCssLevel4SpellingErrorPseudoelement = 2018092104;
inline constexpr int32_t msgCssLevel4TargetTextPseudoelement = 2021081901;
inline constexpr int32_t msgCssLevel4NewPseudoelementUsed = 2012020203;
inline constexpr int32_t msgCssBackdropPseudoelementUsed = 2014102002;
inline constexpr int32_t msgCssCheckmarkPseudoelementUsed = 2025062708;
inline constexpr int32_t msgCssPickerIconPseudoelementUsed = 2025062707;
inline constexpr int32_t msgCssScrollMarkerPseudoelementUsed = 2025062602;
inline constexpr int32_t msgPseudoelementObsolete = 2026021203;
// css_pseudo_notes
inline constexpr int32_t msgPseudoElementContainedPseudoClass = 2026012907;
// Each id of this set names two states that exclude each other, such as :valid and :invalid. An
// element cannot be in both, so a compound selector with the two matches nothing, although each
// half is correct by itself. The first five are 2014101301 to 2014101305; the :user-valid pair is
// at 2021082000.
inline constexpr int32_t msgExclusiveValidInvalid = 2014101301;
inline constexpr int32_t msgExclusiveInOutOfRange = 2014101302;
inline constexpr int32_t msgExclusiveRequiredOptional = 2014101303;
inline constexpr int32_t msgExclusiveReadOnlyReadWrite = 2014101304;
inline constexpr int32_t msgExclusiveLinkVisited = 2014101305;
inline constexpr int32_t msgExclusiveUserValidInvalid = 2021082000;
inline constexpr int32_t msgCss3DisabledEnabledPseudoclassUsed = 2014100301;
inline constexpr int32_t msgCss3EmptyPseudoclassUsed = 2014100300;
inline constexpr int32_t msgCss3DefaultNewpseudoclassUsed = 2014102100;
inline constexpr int32_t msgCss3newfirstandlastandonlyOfTypepseudoclassUsed = 2014100302;
inline constexpr int32_t msgCss3newonlyChildpseudoclassUsed = 2014100901;
inline constexpr int32_t msgCss3newoptionalrequiredpseudoclassUsed = 2014100303;
inline constexpr int32_t msgCss3newoutinOfRangepseudoclassUsed = 2014100902;
inline constexpr int32_t msgCss3IndeterminatePseudoclassUsed = 2020051800;
inline constexpr int32_t msgCss3newinvalidvalidpseudoclassUsed = 2014100304;
inline constexpr int32_t msgCss3LastchildNewpseudoclassUsed = 2014101300;
inline constexpr int32_t msgCss3newrootpseudoclassUsed = 2014101406;
inline constexpr int32_t msgCss3newnthpseudoClassused = 2010011805;
inline constexpr int32_t msgCss3newnotpseudoClassused = 2014102104;
inline constexpr int32_t msgCss3NewPseudoclassUsed = 2009112001;
inline constexpr int32_t msgCssOptionalRequiredPseudoclassAccess = 2024061200;
inline constexpr int32_t msgCssoutinOfRangeappliestowarning = 2014100903;
inline constexpr int32_t msgCssLevel4AnylinkNewpseudoclassUsed = 2020051807;
inline constexpr int32_t msgCssLevel4NewBufferingStalledPseudoclassUsed = 2021081704;
inline constexpr int32_t msgCssLevel4NewCurrentPseudoclassUsed = 2024052904;
inline constexpr int32_t msgCssLevel4FocuswithinNewpseudoclassUsed = 2019061000;
inline constexpr int32_t msgCssLevel4FocusvisiblePseudoclassUsed = 2019122703;
inline constexpr int32_t msgCssLevel4NewPastFuturePseudoclassUsed = 2021081304;
inline constexpr int32_t msgCssLevel4NewHasPseudoclassUsed = 2021081602;
inline constexpr int32_t msgCssLevel4NewIsPseudoclassUsed = 2019022103;
inline constexpr int32_t msgCssLevel5NewLocalLinkPseudoclassUsed = 2021081303;
inline constexpr int32_t msgCssLevel4MutedVolumeLockedPseudoclassUsed = 2021081705;
inline constexpr int32_t msgCssLevel4NewNthColPseudoclassUsed = 2021081301;
inline constexpr int32_t msgCssLevel4NewOpenPseudoclassUsed = 2025020501;
inline constexpr int32_t msgCssLevel4PlaceholdershownPseudoclassUsed = 2020052000;
inline constexpr int32_t msgCssLevel4PlayingPausedSeekingPseudoclassUsed = 2021081703;
inline constexpr int32_t msgCssLevel4ReadonlywriteNewpseudoclassUsed = 2020051808;
inline constexpr int32_t msgCssLevel4ScopeNewpseudoclassUsed = 2014101405;
inline constexpr int32_t msgCssLevel4NewTargetWithinPseudoclassUsed = 2021081603;
inline constexpr int32_t msgCssLevel4NewUserInvalidPseudoclassUsed = 2024060900;
inline constexpr int32_t msgCssLevel4NewUserValidPseudoclassUsed = 2024060901;
inline constexpr int32_t msgCssLevel4NewpseudoclassUsed = 2014101404;
inline constexpr int32_t msgCssFocusvisiblePseudoclassUsed = 2020052201;
inline constexpr int32_t msgFocusIndicatorVisible = 2012030703;
inline constexpr int32_t msgFocusIndicatorContrast = 2019122704;
inline constexpr int32_t msgCsspseudoclassValidInvalidAcc = 2020110200;
inline constexpr int32_t msgCssInterestSourceTargetPseudoclassUsed = 2026031701;
inline constexpr int32_t msgCssHeadingPseudoclassUsed = 2025111200;
// css_pseudo_subsets
inline constexpr int32_t msgCssCueNoArgPseudoelementBadpropused = 2020051500;
// CSS lets certain pseudo-elements take just a limited set of properties, and this group has one
// id for each such set. The property may be valid in general; the message is about the selector it
// was used with, so a check needs both.
inline constexpr int32_t msgCssCueWithArgPseudoelementBadpropused = 2023100300;
inline constexpr int32_t msgCssFirstLetterPseudoelementBadPropUsed = 2014100602;
inline constexpr int32_t msgCssFirstlinePseudoelementBadpropused = 2014100601;
inline constexpr int32_t msgCssHighlightPseudoelementBadpropused = 2023100202;
inline constexpr int32_t msgCssMarkerPseudoelementBadpropused = 2020052001;
inline constexpr int32_t msgCssSelectionPseudoelementbadpropused = 2014101408;
// For :visited browsers allow little more than colours, so that a page cannot find out which links
// were followed. The other ids of this group are about pseudo-elements, this one about a
// pseudo-class.
inline constexpr int32_t msgCssVisitedPseudoclassbadpropused = 2014101306;
// css_scroll_checkers
inline constexpr int32_t msgCssScrollbarColorOldValue = 2022101900;
inline constexpr int32_t msgCssScrollbarWidthAccess = 2023022802;
inline constexpr int32_t msgExpectedXYBlockInline = 2023030100;
inline constexpr int32_t msgScrollbarColorChange = 2004072300;
// css_selector_checks
inline constexpr int32_t msgCSSCommentsShouldBeginEnd = 2017011701;
inline constexpr int32_t msgSelectorAppearsContainMissingClass = 2017011704;
inline constexpr int32_t msgSelectorAppearsContainClassName = 2017011705;
inline constexpr int32_t msgExpectedValidCSSIdentifierPseudo = 2014100209;
inline constexpr int32_t msgDoesAppearValidCSSIdentifier = 2014100208;
// The page selector ids fill 2014100202 to 2014100209 together with the two identifier ids above.
// An @page prelude has room for a page name and page pseudo-classes, so the attribute, class and
// ID forms are rejected here although they are fine in a style rule.
inline constexpr int32_t msgAttributeSelectorsValidPageSelectors = 2014100205;
inline constexpr int32_t msgClassSelectorsValidPageSelectors = 2014100206;
inline constexpr int32_t msgIDSelectorsValidPageSelectors = 2014100207;
inline constexpr int32_t msgPagePseudoClassUnknown = 2014100203;
// Page pseudo-classes take one colon. "::first" looks like a pseudo-element, which has an id of
// its own in this group, so this one is for a name that would be right with a single colon.
inline constexpr int32_t msgPagePseudoClassTwoColons = 2014100204;
inline constexpr int32_t msgPseudoElementsValidPageSelectors = 2014100202;
// css_shadow_paint_values
inline constexpr int32_t msgExpectedShadowValueStartsHere = 2023030700;
inline constexpr int32_t msgPercentageValueMustBetweenInclusive = 2020092300;
// css_shape_commands
inline constexpr int32_t msgExpectedArcCommandEndPoint = 2025100206;
inline constexpr int32_t msgExpectedCurvePositionControlPoint = 2025100202;
inline constexpr int32_t msgExpectedHlineLengthPercentageLeft = 2025100203;
inline constexpr int32_t msgExpectedLineCommandEndPoint = 2025100200;
inline constexpr int32_t msgExpectedMoveCommandEndPoint = 2025100201;
inline constexpr int32_t msgExpectedSmoothPositionControlPoint = 2025100205;
inline constexpr int32_t msgExpectedVlineLengthPercentageTop = 2025100204;
// css_shape_function_checkers
inline constexpr int32_t msgPolygonSpecifiesLessThanVertices = 2019092005;
inline constexpr int32_t msgCssLinearFuncCompat = 2023021602;
// Twelve ids, 2022051601 to 2022051612, one for each sizing property in which fit-content() can
// stand. The property name picks the id, so a new sizing property needs a new constant and does
// not fall under an existing one.
inline constexpr int32_t msgFitContentInHeight = 2022051601;
inline constexpr int32_t msgFitContentInMinHeight = 2022051602;
inline constexpr int32_t msgFitContentInMaxHeight = 2022051603;
inline constexpr int32_t msgFitContentInWidth = 2022051604;
inline constexpr int32_t msgFitContentInMinWidth = 2022051605;
inline constexpr int32_t msgFitContentInMaxWidth = 2022051606;
inline constexpr int32_t msgFitContentInBlockSize = 2022051607;
// The order turns around at this point. For height and width the min id comes before the max id
// (2022051602, 2022051603), for the block and inline sizes max comes first (2022051608,
// 2022051609). A formula that works for height gives the wrong property here.
inline constexpr int32_t msgFitContentInMaxBlockSize = 2022051608;
inline constexpr int32_t msgFitContentInMinBlockSize = 2022051609;
inline constexpr int32_t msgFitContentInInlineSize = 2022051610;
inline constexpr int32_t msgFitContentInMaxInlineSize = 2022051611;
inline constexpr int32_t msgFitContentInMinInlineSize = 2022051612;
inline constexpr int32_t msgCssRectFunctionUsedCompat = 2024040302;
inline constexpr int32_t msgCssXywhFunctionUsedCompat = 2024040301;
inline constexpr int32_t msgCssShapeFunctionCompat = 2025100102;
inline constexpr int32_t msgCssRayFuncUsed = 2022101801;
inline constexpr int32_t msgValuesBasicShapePath = 2024070200;
// css_status_notes
inline constexpr int32_t msgCssNonstandardLayoutGridProps = 2020110402;
inline constexpr int32_t msgBlockSizeInlineSize = 2016050310;
inline constexpr int32_t msgBorderBlockBorderInline = 2016050307;
inline constexpr int32_t msgClipPathClipRule = 2016051912;
inline constexpr int32_t msgGridGridAreaGridTemplate = 2016101900;
inline constexpr int32_t msgPaddingBlockPaddingInline = 2016050305;
// css_substitution_function_checkers
inline constexpr int32_t msgCssAttrStringForRawStringCompat = 2025062000;
inline constexpr int32_t msgAttrNameUnknown = 2014120901;
// A note on support for the fallback argument of attr(), apart from msgCssAttrCompat (2021011902)
// for the function as such. An attr() without a fallback concerns just the latter.
inline constexpr int32_t msgCssAttrFallbackCompat = 2021011900;
inline constexpr int32_t msgCssAnchorFunctionCompat = 2024060301;
inline constexpr int32_t msgCssAnchorSizeFunctionCompat = 2024060307;
inline constexpr int32_t msgCssAttrCompat = 2021011902;
inline constexpr int32_t msgErrorFoundEnvFunctionCustom = 2019052203;
inline constexpr int32_t msgNoteUserAgentDefinedProperty = 2019052204;
inline constexpr int32_t msgErrorFoundEnvFunctionExpected = 2019052206;
inline constexpr int32_t msgCssIfFuncCompat = 2025092601;
inline constexpr int32_t msgCssIdentFuncCompat = 2025092801;
inline constexpr int32_t msgCssIEExpressionFunctionObsolete = 2026021201;
// css_text_checkers
inline constexpr int32_t msgCssTextAlignMatchparentUsed = 2022101902;
// The second id for match-parent in text-align, with a much lower number than the one above
// (2012111400 against 2022101902). The suffix Centre is the whole difference between the two
// names.
inline constexpr int32_t msgCssTextAlignMatchparentUsedCentre = 2012111400;
inline constexpr int32_t msgCssTextcombineuprightDigits = 2020072903;
inline constexpr int32_t msgCssTextdecorationlineNewcss4val1 = 2021031704;
inline constexpr int32_t msgCsstextdecorlineBlinkDep = 2013121305;
inline constexpr int32_t msgCssTextdecorationthicknessPercentage = 2021031701;
// One of several ids about the thickness of a text decoration: percentages have 2021031701 above,
// and msgTextDecorationThicknessNonStandard is kept with the property checkers' notes near the
// end.
inline constexpr int32_t msgCssTextdecorationThicknessCompat = 2020051503;
inline constexpr int32_t msgCssTextdecorationskipinkAll = 2021031703;
inline constexpr int32_t msgCssTextEmphasisStyleStringOneCharWarning = 2023031319;
inline constexpr int32_t msgCssTextemphasisposRightleftMissing = 2021031705;
inline constexpr int32_t msgCssTextindentHangingOrEachline = 2014092407;
inline constexpr int32_t msgCssTextorientationSidewaysRight = 2023091800;
inline constexpr int32_t msgCssTextorientationSideways = 2020072905;
inline constexpr int32_t msgCssTextoverflow2valuesCompat = 2014092410;
inline constexpr int32_t msgTextTransformMathValue = 2026012944;
inline constexpr int32_t msgCssTextTransformUppercaseAccessWcag = 2022110405;
inline constexpr int32_t msgCssTextTransformUppercaseAccess = 2022110406;
inline constexpr int32_t msgCssTextTransformFullSizeKanaValue = 2022110404;
inline constexpr int32_t msgCssTextTransformFullWidthValue = 2014092500;
inline constexpr int32_t msgCssTextUnderlineOffsetPercentage = 2021031609;
inline constexpr int32_t msgCssTextUnderlinePosFromFont = 2021031700;
inline constexpr int32_t msgCssTextUnderlinePosLeftRightCompat = 2024041501;
inline constexpr int32_t msgTextWrapPretty = 2025121500;
inline constexpr int32_t msgShapesmoduleCSScompat = 2017013107;
// css_text_values
inline constexpr int32_t msgCssTextoverflowStringValueCompat = 2014092409;
inline constexpr int32_t msgCssTouchactionnosafarisupport = 2016101801;
inline constexpr int32_t msgCsstouchactionPanvaluescompat = 2018112201;
// css_timeline_values
inline constexpr int32_t msgScrollButtonNext = 2025062702;
inline constexpr int32_t msgScrollButton = 2025062703;
// css_typed_matcher
inline constexpr int32_t msgCssOpacityValuenot0to1 = 2014092200;
// The per-property ids for a value outside 0 to 1. Stroke, fill, stop and flood opacity take
// 2014101400 to 2014101403 in the order listed; opacity and the shape image threshold are outside
// that run.
inline constexpr int32_t msgCssShapeImageThresholdValuenot0to1 = 2014092303;
inline constexpr int32_t msgCssStrokeOpacityValuenot0to1 = 2014101400;
inline constexpr int32_t msgCssFillOpacityValuenot0to1 = 2014101401;
inline constexpr int32_t msgCssStopOpacityValuenot0to1 = 2014101402;
inline constexpr int32_t msgCssFloodOpacityValuenot0to1 = 2014101403;
// css_value_hints
inline constexpr int32_t msgShouldValueTable = 2022110402;
inline constexpr int32_t msgShouldValueNormal = 2026020202;
inline constexpr int32_t msgShouldValueNever = 2026020201;
// css_view_checkers
inline constexpr int32_t msgCssTouchActionNoneAccess = 2022102800;
inline constexpr int32_t msgTransitionWhenThereMoreThan = 2014092502;
inline constexpr int32_t msgCssUnicodebidiIsolateused = 2020072901;
inline constexpr int32_t msgCssUnicodebidiIsooverOrPlaintextused = 2020072902;
inline constexpr int32_t msgCsspropwillchangetip = 2017101914;
inline constexpr int32_t msgCssWordBreakBreakWordValueDep = 2019122700;
inline constexpr int32_t msgWordBreakManual = 2024100401;
inline constexpr int32_t msgCssWordspacingPercantageValueCompat = 2014092608;
inline constexpr int32_t msgCssWordSpacingAccessWcag21 = 2024081900;
inline constexpr int32_t msgCssWordSpacingAccess = 2024081901;
inline constexpr int32_t msgCsswritingmodeLrLrtbRlObsvalue = 2018061800;
inline constexpr int32_t msgCsswritingmodeTbTbrlObsvalue = 2020073000;
inline constexpr int32_t msgCssWritingModeSidewaysCompat = 2018061803;
inline constexpr int32_t msgCssZoomPropResetValueCompat = 2025012800;
inline constexpr int32_t msgCssZoomPropNormalValueCompat = 2025012802;
inline constexpr int32_t msgDisplaynonevisibilityhiddenmobile = 2013090414;
// Three ids look at hidden content from different sides: mobile use, search engines and
// accessibility. They do not exclude one another, so a single "display: none" can be a case for
// more than one.
inline constexpr int32_t msgDisplaynonevisibilityhiddenseo = 2010052500;
inline constexpr int32_t msgDisplayCsspropNoneAccess = 2021011205;
// style_alignment_values
inline constexpr int32_t msgBaselineHereBaselineKeywordMissing = 2023030703;
inline constexpr int32_t msgCssBaselineBeforeFirstLastCompat = 2023021500;
// The left and right ids count down through the properties: align-content 2022121102, align-items
// 2022121101, align-self 2022121100. In CSS left and right belong to the justify properties, since
// the align properties work on the other axis.
inline constexpr int32_t msgAlignContentLeftRight = 2022121102;
inline constexpr int32_t msgJustifyContentBaseline = 2022121103;
inline constexpr int32_t msgAlignItemsLeftRight = 2022121101;
inline constexpr int32_t msgAlignSelfLeftRight = 2022121100;
inline constexpr int32_t msgCssAnchorCenterValueCompat = 2024060300;
inline constexpr int32_t msgWasFoundButRequiredSelf = 2023030702;
inline constexpr int32_t msgComesAfterInsteadBefore = 2023030701;
// style_background_values
inline constexpr int32_t msgCssBackgroundAttachmentLocalSafariCompat = 2023041101;
inline constexpr int32_t msgExpectedValidBgSizeValue = 2023031301;
inline constexpr int32_t msgCssBackgroundPosXyTwoValueCompat = 2020093002;
// Within one background layer each component may appear once, so "no-repeat" and "repeat-x" in the
// same layer collide. The ids 2023031303 to 2023031306 and 2023031308 are for such repeats, and
// the comma that begins a new layer also begins a new count.
inline constexpr int32_t msgRepeatStyleValueHasAlready = 2023031303;
inline constexpr int32_t msgBgImageValueHasAlready = 2023031304;
inline constexpr int32_t msgAttachmentValueHasAlreadyBeen = 2023031305;
inline constexpr int32_t msgBackgroundColorValueHasAlready = 2023031306;
// Unlike the other components, box values may appear twice in a layer: the first gives the origin
// and the second the clip area, and a single one sets both. The limit here is thus two and not
// one.
inline constexpr int32_t msgMaximumNumberVisualBoxValues = 2023031307;
inline constexpr int32_t msgBgPositionValueHasAlready = 2023031308;
// In a layer a size is written behind the position and a slash, as in "center / cover". A size
// found elsewhere may be a correct size, which is why the message is about its place.
inline constexpr int32_t msgAppearsBgSizeValueWrong = 2023031309;
// Just the last layer may hold a background colour, as one colour lies beneath all the layers.
// "red, url(a.png)" breaks this and "url(a.png), red" does not, so the check cannot be made until
// it is known whether another layer follows.
inline constexpr int32_t msgFinalBgLayerHasBackground = 2019070601;
inline constexpr int32_t msgCssBackgroundClipTextValueAccessWcag = 2023021703;
inline constexpr int32_t msgCssBackgroundClipTextValueAccess = 2023021704;
inline constexpr int32_t msgCssBackgroundclipboxValue = 2018101102;
// style_colour_args
inline constexpr int32_t msgFromColourExpected = 2024070300;
// One relative-syntax note per colour function, for the form that begins with "from". rgb, hsl,
// lab, lch, hwb and color have an id of this kind; no name in the set mentions oklab or oklch, so
// those two have no constant to pick here.
inline constexpr int32_t msgCssFromColorRgbRelativeSyntaxCompat = 2024070301;
inline constexpr int32_t msgCssFromColorHslRelativeSyntaxCompat = 2024070401;
inline constexpr int32_t msgCssFromColorLabRelativeSyntaxCompat = 2024070500;
inline constexpr int32_t msgCssFromColorLchRelativeSyntaxCompat = 2024070501;
inline constexpr int32_t msgCssFromColorHwbRelativeSyntaxCompat = 2024070506;
inline constexpr int32_t msgCssFromColorColorRelativeSyntaxCompat = 2024070509;
inline constexpr int32_t msgErrorTryingParseExpectedValue = 2023041800;
inline constexpr int32_t msgCssLevel4Hslhuehasunit = 2019091601;
inline constexpr int32_t msgErrorValueMissingValueSeparation = 2023041802;
inline constexpr int32_t msgExpectedThenAlphaValueHere = 2019091300;
inline constexpr int32_t msgMissingInvalidAlphaValueAfter = 2019091301;
// The keyword none is part of the modern syntax, with spaces between the components. In the older
// syntax with commas it is not allowed, so the separator has to be known before none can be
// judged.
inline constexpr int32_t msgKeywordNoneAllowedSyntax = 2023041803;
inline constexpr int32_t msgCssColorLegacyFuncHasNoneValueCompat = 2023041806;
inline constexpr int32_t msgCssColorHasNoneValueCompat = 2023041805;
// style_colour_modern
inline constexpr int32_t msgCssColorHwbUsedcompat = 2020041705;
inline constexpr int32_t msgCssLabColorUsedCompat = 2020041711;
inline constexpr int32_t msgCssLevel4LchUsedcompat = 2020041706;
inline constexpr int32_t msgCssOklabFunctionCompat = 2022101803;
inline constexpr int32_t msgCssOklchFunctionCompat = 2022101804;
inline constexpr int32_t msgCssColorFunctionCompat = 2020041714;
// style_colour_rgb_hsl
inline constexpr int32_t msgCss3hslausedwithalphavalue1 = 2016053102;
// The hsl and rgb ids are mixed and their order varies: for an alpha of 1 the rgba id is one below
// the hsla id, while for a percentage alpha the hsl id is the lower one (2019091008 against
// 2019091009).
inline constexpr int32_t msgCss3rgbausedwithalphavalue1 = 2016053101;
inline constexpr int32_t msgCss3hslwithalphaparamused = 2019091003;
inline constexpr int32_t msgCss3rgbwithalphaparamused = 2019090900;
inline constexpr int32_t msgCss3hslausedwithnoalphavalue = 2019091004;
inline constexpr int32_t msgCss3rgbausedwithnoalphavalue = 2019091007;
inline constexpr int32_t msgCss3hslwithpercentalphaparamused = 2019091008;
inline constexpr int32_t msgCss3rgbwithpercentalphaparamused = 2019091009;
inline constexpr int32_t msgCssHslRgbAusedWithSpaceseps = 2019091201;
inline constexpr int32_t msgExpectedPercentageValueRangeInclusive = 2019091011;
// The numbers 2019091010 and 2019091011 stand for the same component written in two ways. In rgb()
// 255 and 100% are the same upper limit, so the range to test depends on whether a percent sign
// was read.
inline constexpr int32_t msgExpectedNumberRangeInclusiveHere = 2019091010;
inline constexpr int32_t msgCssRgbDecimalValuewarning = 2019091012;
inline constexpr int32_t msgCss3rgbausedcompat = 2009100101;
inline constexpr int32_t msgSyntaxBothRgbRgbaRgb = 2019091600;
inline constexpr int32_t msgLegacySyntaxRgbRgbFollowed = 2019070618;
// Legacy rgb() takes three values and legacy rgba() four, each with commas. The ids for both,
// 2019070618 and 2019090901, describe the expected form of the function by the name actually
// written.
inline constexpr int32_t msgLegacySyntaxRgbaRgbaFollowed = 2019090901;
inline constexpr int32_t msgAlphaValueNone = 2024070400;
inline constexpr int32_t msgCssHslaUseHslLegacy = 2025050902;
inline constexpr int32_t msgCss3hslorhslausedcompat = 2009102900;
inline constexpr int32_t msgSyntaxBothHslHslaHsl = 2019091602;
inline constexpr int32_t msgLegacySyntaxHslHslFollowed = 2019091000;
inline constexpr int32_t msgLegacySyntaxHslaHslaFollowed = 2019091001;
inline constexpr int32_t msgModernSyntaxHslHslaHsl = 2024070404;
// style_colour_test
inline constexpr int32_t msgCsscolorrgbaorrrggbbaaused = 2016060100;
inline constexpr int32_t msgCsscolormozusetextcolorused = 2014011500;
inline constexpr int32_t msgCssColorCurrentcolorUsedTransparent = 2009100102;
inline constexpr int32_t msgCssColorCurrentcolorUsed = 2009102901;
// style_display_values
inline constexpr int32_t msgCssDisplayDepMozStuffValueUsedStrict = 2021011202;
// Here the strict form is the lower of two neighbours, 2021011202 against 2021011203. The
// msgCssDisplay ids around it are mostly support notes, for values that CSS accepts.
inline constexpr int32_t msgCssDisplayDepMozStuffValueUsed = 2021011203;
inline constexpr int32_t msgCssDisplayOldMsflexboxValueUsed = 2016110400;
inline constexpr int32_t msgCssDisplayRunInValueCompat = 2021011204;
inline constexpr int32_t msgCssdisplayrubyvalueaccess = 2014091701;
inline constexpr int32_t msgCssDisplayRubyStuff = 2022050300;
inline constexpr int32_t msgCssDisplayMultikeywordValuesCompat = 2021011201;
inline constexpr int32_t msgCssDisplayBoxContentsAccess = 2024061100;
// style_selectors
inline constexpr int32_t msgUnexpectedSelectorText = 2021081702;
// style_sizing_values
inline constexpr int32_t msgCsswidthintrinsicvalues = 2014092600;
inline constexpr int32_t msgCssheightintrinsicvalues = 2014092602;
// Width and height each have two ids, one for the intrinsic sizes and one for the fill-available
// forms: 2014092600 and 2014092601 for width, 2014092602 and 2014092603 for height. The list has
// them grouped by kind of value instead, so neighbouring lines belong to different properties.
inline constexpr int32_t msgCsswidthfillavailablevalues = 2014092601;
inline constexpr int32_t msgCssheightfillavailablevalues = 2014092603;
inline constexpr int32_t msgCssheightwidthStretchValueusedWidthLike = 2021030900;
inline constexpr int32_t msgCssheightwidthStretchValueused = 2021030901;
inline constexpr int32_t msgCssFloatInlineValuesCompat = 2020091800;
// style_small_values
inline constexpr int32_t msgCssAlphaValueNum0to1 = 2022111102;
// An alpha can be a number from 0 to 1 or a percentage from 0% to 100%: 0.5 and 50% are equal. The
// range ids 2022111102 and 2022111103 follow that split, and this one is a support note for the
// percentage form.
inline constexpr int32_t msgCssAlphaValuePercentCompat = 2022111101;
inline constexpr int32_t msgCssAlphaValuePercent0to100 = 2022111103;
inline constexpr int32_t msgCssLangPseudoQuotedLangCodeCompat = 2024080601;
inline constexpr int32_t msgCssLangPseudoWildcardLangCodeCompatSupports = 2021081105;
// style_value_links
inline constexpr int32_t msgInsecurecontentonsecurepagecss = 2014091000;
inline constexpr int32_t msgNOTESyntacticallyInvalidMisplacedNamespace = 2010010803;
inline constexpr int32_t msgCss3selectorverticalbarnamespace = 2010011101;
inline constexpr int32_t msgCss3atrulenamespaceused = 2010011100;
inline constexpr int32_t msgCssEnvFuncused = 2022042400;
inline constexpr int32_t msgCssVarFuncused = 2017053100;
// style_value_numbers
inline constexpr int32_t msgLengthUnitRcapGainingSupport = 2024070204;
// The units relative to the root element have separate ids from their plain forms: cap is
// 2021090500 and rcap 2024070204. The leading r is part of the unit, so a unit name has to be
// compared whole.
inline constexpr int32_t msgLengthUnitCapGainingSupport = 2021090500;
inline constexpr int32_t msgLengthUnitIcGainingSupport = 2021090503;
inline constexpr int32_t msgLengthUnitLhGainingSupport = 2021090504;
inline constexpr int32_t msgLengthUnitRchGainingSupport = 2024070201;
inline constexpr int32_t msgLengthUnitRexGainingSupport = 2024070202;
inline constexpr int32_t msgLengthUnitRicGainingSupport = 2024070203;
inline constexpr int32_t msgLengthUnitRlhGainingSupport = 2021090501;
inline constexpr int32_t msgLengthUnitsVbViGaining = 2023080300;

// --- ids named with the message table's later rows ---
// css_property_notes
inline constexpr int32_t msgWebkitObsoleteStrict = 2026012902;
inline constexpr int32_t msgPropertyNotStandard = 2019070541;
// css_media_features
inline constexpr int32_t msgWebkit3dStrict = 2022121005;
// The strict ids of the -webkit- media features are consecutive, 2022121003 for transition,
// 2022121004 for 2d and 2022121005 for 3d, but the plain ones are not. The 3d feature has a strict
// id here and no plain one with a matching name.
inline constexpr int32_t msgWebkit2d = 2020072202;
inline constexpr int32_t msgWebkit2dStrict = 2022121004;
inline constexpr int32_t msgWebkitTransition = 2020072200;
inline constexpr int32_t msgWebkitTransitionStrict = 2022121003;
// css_pseudo_classes
inline constexpr int32_t msgNotArgumentList = 2010011900;
// css_pseudo_elements
inline constexpr int32_t msgMozPseudoElementUnknown = 2013120906;
inline constexpr int32_t msgMozPseudoElementUnknownSel = 2021081201;
inline constexpr int32_t msgMsPseudoElementUnknown = 2013120905;
inline constexpr int32_t msgMsPseudoElementUnknownSel = 2021081200;
inline constexpr int32_t msgOneColonSyntax = 2019070551;
// Again a Sel form with an unrelated number, 2021081202 against 2019070551. It follows directly on
// msgMozPseudoElementUnknownSel (2021081201), which concerns an unknown name and not the number of
// colons.
inline constexpr int32_t msgOneColonSyntaxSel = 2021081202;
// css_pseudo_notes
inline constexpr int32_t msgPseudoElementInIs = 2026012906;
// Goes with msgPseudoElementInIs, two numbers lower. :is() and :where() accept no pseudo-elements
// in their arguments; the two differ just in specificity, which makes the rule the same for both.
inline constexpr int32_t msgPseudoElementInWhere = 2026012908;
// css_at_rules
inline constexpr int32_t idAmpImport = 2016072808;
// css_descriptor_at_rules
inline constexpr int32_t idCounterStyleNameMissing = 2021080401;
// style_colour_modern
inline constexpr int32_t msgLabARange = 2023042401;
// The two lab axes have ids of their own, and so has lch chroma, one below them at 2023042400.
// Lightness has range ids for oklab and oklch and none named for lab or lch.
inline constexpr int32_t msgLabBRange = 2023042402;
inline constexpr int32_t msgLchChromaRange = 2023042400;
inline constexpr int32_t msgOklabLightnessRange = 2023041600;
// oklab uses a much smaller scale than lab: in CSS 100% on the a axis stands for 0.4 in oklab and
// for 125 in lab. A limit copied from the lab check would let nearly everything through.
inline constexpr int32_t msgOklabARange = 2023041601;
inline constexpr int32_t msgOklabBRange = 2023041602;
inline constexpr int32_t msgOklchLightnessRange = 2023041603;
inline constexpr int32_t msgOklchChromaRange = 2023041604;
// style_sizing_values, style_small_values
inline constexpr int32_t msgCursorImageSupport = 2023080201;
inline constexpr int32_t msgCursorHotspotY = 2019070545;
inline constexpr int32_t msgLangWildcardSupport = 2024080602;
inline constexpr int32_t msgLangCodeInvalid = 2020052202;
// css_checkers_hyphens_justify
inline constexpr int32_t msgImageOrientationFlip = 2020090300;
inline constexpr int32_t msgImageOrientationFlipStrict = 2023102600;
// style_alignment_values
inline constexpr int32_t msgKeywordExpected = 2026012938;

// --- ids named with the message table's rows for the notes (css_property_notes and others) ---
// css_property_notes
inline constexpr int32_t msgKhtmlFamily = 2010021803, msgKhtmlFamilyStrict = 2013020500;
// Family ids of the vendor prefixes, apart from the per-property ids such as msgMozProperty. The
// strict ones are 2013020500, 2013020501, 2013020503 and 2013020504 and share their run with the
// strict property ids near the top.
inline constexpr int32_t msgMozFamily = 2009111101, msgMozFamilyStrict = 2013020501;
inline constexpr int32_t msgMsFamily = 2012012306, msgMsFamilyStrict = 2013020504;
inline constexpr int32_t msgWebkitFamily = 2009111104, msgWebkitFamilyStrict = 2013020503;
inline constexpr int32_t msgFontVariationSettingsSupport = 2018090501;
inline constexpr int32_t msgFontSmoothingStrict = 2023041100;
inline constexpr int32_t msgAuralObsolete = 2014101309, msgAuralObsoleteStrict = 2020110401;
inline constexpr int32_t msgMarqueeObsolete = 2017013102, msgMarqueeObsoleteStrict = 2023022600;

// css_media_features
inline constexpr int32_t msgDeviceWidthDeprecated = 2016101002;
inline constexpr int32_t msgDevicePostureGaining = 2026020101, msgHorizontalSegmentsGaining = 2026020100;
inline constexpr int32_t msgDynamicRangePoor = 2020072101, msgEnvironmentBlendingPoor = 2020072102;
inline constexpr int32_t msgForcedColorsPoor = 2020072100, msgInvertedColorsPoor = 2019012403;
inline constexpr int32_t msgNavControlsPoor = 2024022012, msgOverflowBlockGaining = 2024022007;
inline constexpr int32_t msgOverflowInlineGaining = 2024022008, msgReducedDataPoor = 2020072108;
inline constexpr int32_t msgReducedTransparencyGaining = 2024021904, msgScanPoor = 2019012407;
inline constexpr int32_t msgScriptingGaining = 2024022005, msgUpdateGaining = 2024022006;
inline constexpr int32_t msgVerticalSegmentsPoor = 2024022011, msgVideoColorGamutPoor = 2020072106;
inline constexpr int32_t msgVideoDynamicRangePoor = 2020072103;
// Two ids for vendor features, one for the -webkit- prefix and one for vendors in general. The
// narrower test has to come first, or the general id would cover the -webkit- names as well.
inline constexpr int32_t msgWebkitFeatureNonStandard = 2024022002, msgVendorFeatureNonStandard = 2024022009;
inline constexpr int32_t msgReducedDataValue = 2020072107, msgReducedMotionValue = 2017021000;

// css_pseudo_elements
inline constexpr int32_t msgWebkitPseudoElementUnknown = 2025050901, msgWebkitPseudoElementUnknownSel = 2025050900;

// css_status_notes
inline constexpr int32_t msgExperimentalTextSizeAdjustMobile = 2013091203;

// css_selector_checks
inline constexpr int32_t msgInvalidTypeSelector = 2024020900, msgNestingTypeSelector = 2024020901;
// The ids of this group describe what was wrongly found where an element name belongs. They
// separate causes that would otherwise all end in "invalid type selector", with
// msgInvalidTypeSelector as the general one.
inline constexpr int32_t msgMarkupTypeSelector = 2024022200, msgDotTypeSelector = 2017011706;
inline constexpr int32_t msgParenthesisTypeSelector = 2024032903, msgFunctionTypeSelector = 2019080600;
inline constexpr int32_t msgTagInSelector = 2017011703;

// css_property_dispatch
inline constexpr int32_t msgTabStopsProperty = 2003070701;
inline constexpr int32_t msgVarPrefix = 2016052400, msgVarPrefixVendor = 2016052401, msgVarPrefixStrict = 2016052402;
// css_checkers_border
inline constexpr int32_t msgBorderStyleRepeated = 2023062700;
// Nine ids for repeats in border shorthands: style, width and colour for border (2023062700 to
// 2023062702), for one side (2023062703 to 2023062705) and for the logical forms (2024042000 to
// 2024042002). The order is the same in each set, but the third set is not contiguous with the
// others.
inline constexpr int32_t msgBorderWidthRepeated = 2023062701;
inline constexpr int32_t msgBorderColourRepeated = 2023062702;
inline constexpr int32_t msgSideStyleRepeated = 2023062703;
inline constexpr int32_t msgSideWidthRepeated = 2023062704;
inline constexpr int32_t msgSideColourRepeated = 2023062705;
inline constexpr int32_t msgLogicalStyleRepeated = 2024042000;
inline constexpr int32_t msgLogicalWidthRepeated = 2024042001;
inline constexpr int32_t msgLogicalColourRepeated = 2024042002;
// An omitted line style leaves the border at its initial style, none, so nothing is drawn even
// with a width and a colour: "border: 2px red" shows no border. The logical form has another id,
// 2024042003, and this one is undated.
inline constexpr int32_t msgBorderLineStyleOmitted = 1020715164;

// css_text_checkers
inline constexpr int32_t msgDigitsRange = 2020072904;

// css_flow_checkers
inline constexpr int32_t msgMixBlendModePlusCompat = 2022050204;

// css_checkers_grid
inline constexpr int32_t msgGridAreaLineExpected = 2018091709;
inline constexpr int32_t msgGridLineExpected = 2018091711;
// For a column whose start and end name the same line, as in "2 / 2". Such a placement is valid by
// the grammar and matchGridLine accepts each half, so the comparison needs both lines after they
// were matched.
inline constexpr int32_t msgGridColumnSameLines = 2021031803;
inline constexpr int32_t msgGridRowSameLines = 2021031804;

// css_scroll_checkers
inline constexpr int32_t msgTouchTargetSize = 2024041101;
inline constexpr int32_t msgIeScrollbarProperty = 1020715176;

// css_outline_checkers
inline constexpr int32_t msgMsOverflowAxisStrict = 2022121009;
// The plain form comes second and has the lower number, 2017101904 against 2022121009 for the
// strict one. The -ms- axis properties are the subject of both.
inline constexpr int32_t msgMsOverflowAxis = 2017101904;

// css_gradient_values
inline constexpr int32_t msgDoublePositionStops = 2022050700;
inline constexpr int32_t msgHueMethodRectangular = 2026012916;
inline constexpr int32_t msgColourSpaceAfterIn = 2026012917;

// style_value_links
inline constexpr int32_t msgUnitCaseMilliseconds = 2021091302;
inline constexpr int32_t msgUnitCaseSeconds = 2021091303;

// the function checkers
inline constexpr int32_t msgClampNoneCompat = 2025051600;
// The trigonometric functions take a number or an angle, the inverse ones a number and give back
// an angle. Hence two ids, and sqrt() and exp() have their own at 2025061003 and 2025061004.
// idOperandTypes of the calc group is one below this.
inline constexpr int32_t msgTrigonometricArgumentType = 2025061001;
inline constexpr int32_t msgInverseTrigonometricArgumentType = 2025061002;
inline constexpr int32_t msgSqrtArgumentType = 2025061003;
inline constexpr int32_t msgExpArgumentType = 2025061004;
inline constexpr int32_t msgVarWithoutDashes = 2016052303;
// A custom property name starts with two dashes and needs something behind them. "var(color)"
// lacks the dashes, and "var(--)" has nothing else; the test for the first must not be taken as
// proof of the second.
inline constexpr int32_t msgVarOnlyDashes = 2016052305;
inline constexpr int32_t msgConicPositionAfterAt = 2020090700;
inline constexpr int32_t msgConicAngleAfterFrom = 2020090701;
inline constexpr int32_t msgRadialPositionAfterAt = 2020090802;
inline constexpr int32_t msgTitlebarAreaHeightEnv = 2022042402;
// The ten environment names take the numbers 2022042402 to 2022042411 without a gap. Title bar
// names go height, width, x, y, while keyboard names go top, right, bottom, left, width, height,
// so the position of width differs between the two sets.
inline constexpr int32_t msgTitlebarAreaWidthEnv = 2022042403;
inline constexpr int32_t msgTitlebarAreaXEnv = 2022042404;
inline constexpr int32_t msgTitlebarAreaYEnv = 2022042405;
inline constexpr int32_t msgKeyboardInsetTopEnv = 2022042406;
inline constexpr int32_t msgKeyboardInsetRightEnv = 2022042407;
inline constexpr int32_t msgKeyboardInsetBottomEnv = 2022042408;
inline constexpr int32_t msgKeyboardInsetLeftEnv = 2022042409;
inline constexpr int32_t msgKeyboardInsetWidthEnv = 2022042410;
inline constexpr int32_t msgKeyboardInsetHeightEnv = 2022042411;
inline constexpr int32_t msgTitlebarEnvCompat = 2024070800;
inline constexpr int32_t msgCirclePositionAfterAt = 2020090800;
inline constexpr int32_t msgEllipsePositionAfterAt = 2020090801;
inline constexpr int32_t msgRayPositionAfterAt = 2024040304;
inline constexpr int32_t msgTransitionBehaviorCompat = 2024010402;
inline constexpr int32_t msgTimeUnitMissing = 2014102400;
// the range of the dated message ids that have a form inside @supports (the id plus an offset)
inline constexpr int32_t firstDatedMessageId = 1997000000;
// Both ends belong to the range. msgWideKeywordNotAllowed (2019070547) is inside it, while the
// classic 465 and the undated 1020715166 are below it and so have no offset form. The upper end
// leaves 47483648 up to the largest int32_t, which bounds the offset that can be added.
inline constexpr int32_t lastDatedMessageId = 2099999999;
// an invalid polygon(): the id of its few-vertices note too (msgPolygonSpecifiesLessThanVertices)
inline constexpr int32_t msgPolygonInvalid = 2019092005;
// the colour functions' errors (style_colour_args, style_colour_modern)
inline constexpr int32_t msgCommaNotSpaceSeparated = 2020041710;
// Modern colour syntax puts spaces between the components and a slash before the alpha, legacy
// syntax uses commas. The ids here deal with one separator where the other was due, and
// msgCommaMixedWithSpaces with both in one function.
inline constexpr int32_t msgModernSpaceMissing = 2023041804;
inline constexpr int32_t msgCommaMixedWithSpaces = 2019091200;
inline constexpr int32_t msgMixedSpaceMissing = 2023041801;
inline constexpr int32_t msgHwbModernSyntax = 2024070507;
inline constexpr int32_t msgLabModernSyntax = 2024070502;
// The ModernSyntax ids alternate between the ok and plain forms: lab 2024070502, oklab 2024070503,
// lch 2024070504, oklch 2024070505. The list keeps each family together, so line order and number
// order differ.
inline constexpr int32_t msgLchModernSyntax = 2024070504;
inline constexpr int32_t msgOklabModernSyntax = 2024070503;
inline constexpr int32_t msgOklchModernSyntax = 2024070505;
inline constexpr int32_t msgColorModernSyntax = 2024070508;
inline constexpr int32_t msgHwbSyntax = 2020041703;
// One id per function for a value that does not fit its syntax, separate from the ModernSyntax ids
// above, which concern the modern form. The hwb, lab and lch ids are from one run and the rest
// from another.
inline constexpr int32_t msgLabSyntax = 2020041712;
inline constexpr int32_t msgLchSyntax = 2020041707;
inline constexpr int32_t msgOklabSyntax = 2023041501;
inline constexpr int32_t msgOklchSyntax = 2023041606;
inline constexpr int32_t msgColorSyntax = 2023041701;
inline constexpr int32_t msgColorSpaceExpected = 2023041702;

// the property checkers' notes (css_*_checkers, css_*_values, style_*_values)
inline constexpr int32_t msgUserSelectContainSupport = 2024041503;
inline constexpr int32_t msgWordBreakAutoPhraseExperimental = 2024050301;
inline constexpr int32_t msgWritingModeTbLrObsolete = 2020073001;
inline constexpr int32_t msgBackgroundClipBorderAreaSupport = 2025111500;
inline constexpr int32_t msgBackgroundClipTextNonStandard = 2023021702;
inline constexpr int32_t msgOutlineColorInvertSupport = 2023031009;
inline constexpr int32_t msgSizeContainSupport = 2025092502;
inline constexpr int32_t msgSizeStretchFitSupport = 2025092500;
inline constexpr int32_t msgTextDecorationMozNoneNonStandard = 2024032300;
inline constexpr int32_t msgTextDecorationMozNoneSupport = 2024032301;
inline constexpr int32_t msgTextDecorationThicknessNonStandard = 2023022002;
inline constexpr int32_t msgTextTransformMathAutoExperimental = 2024041500;
inline constexpr int32_t msgOldFlexbox2009Strict = 2016110414;
// Strict form for the 2012 flexbox; its plain form comes next and is one higher. The 2009 form has
// a strict id and no plain one of that name, so the two generations cannot be handled by the same
// pair of lookups.
inline constexpr int32_t msgOldFlexbox2012Strict = 2017102337;
inline constexpr int32_t msgOldFlexbox2012 = 2017102338;
inline constexpr int32_t msgMatchParentSupport = 2024041100;
inline constexpr int32_t msgRubyAlignNonStandard = 2023040500;
inline constexpr int32_t msgMaskClipNonStandard = 2024040204;
inline constexpr int32_t msgSvgPathDataError = 2022050600;
inline constexpr int32_t msgAnimationDurationAutoSupport = 2023072300;
inline constexpr int32_t msgAppearanceBaseSupport = 2026032605;
inline constexpr int32_t msgFilterVendorAlternatives = 2018061102;
inline constexpr int32_t msgJustifyItemsAutoLegacy = 2019021800;
// the selector, pseudo-class and pseudo-element, sheet, at-rule and property name files
inline constexpr int32_t msgAscentOverrideSupport = 2021031605;
inline constexpr int32_t msgDescentOverrideSupport = 2021031606;
inline constexpr int32_t msgSizeAdjustSupport = 2021082001;
// A classic number, 118, among dated ids. It is outside the range set by firstDatedMessageId, so
// it cannot be treated like its neighbours where that range is tested.
inline constexpr int32_t idUnknownAttribute = 118;
// Empty blocks have an id for each kind of rule. The general idEmptyRuleBlock (2014102701) is in
// the style_sheet group; a nested rule has 2014100709 instead of this one, so the nesting has to
// be known before the id is chosen.
inline constexpr int32_t idEmptyStyleRuleBlock = 2014100711;
inline constexpr int32_t idEmptyNestedRuleBlock = 2014100709;
inline constexpr int32_t idEmptyContainerBlock = 2021072300;
inline constexpr int32_t idEmptyCounterStyleBlock = 2014102005;
inline constexpr int32_t idEmptyDocumentBlock = 2014101700;
inline constexpr int32_t idEmptyFontFeatureValuesBlock = 2014100701;
// The blocks inside @font-feature-values have ids of their own, from annotation at 2014100702 to
// swash at 2014100707, right behind the id of the rule itself. The next number up is not an
// empty-block id but idFeatureValueBlock.
inline constexpr int32_t idEmptyAnnotationBlock = 2014100702;
inline constexpr int32_t idEmptyCharacterVariantBlock = 2014100703;
inline constexpr int32_t idEmptyOrnamentsBlock = 2014100704;
inline constexpr int32_t idEmptyStylesetBlock = 2014100705;
inline constexpr int32_t idEmptyStylisticBlock = 2014100706;
inline constexpr int32_t idEmptySwashBlock = 2014100707;
inline constexpr int32_t idEmptyFontFaceBlock = 2021030300;
inline constexpr int32_t idEmptyFontPaletteValuesBlock = 2022071503;
inline constexpr int32_t idEmptyFunctionBlock = 2025051405;
inline constexpr int32_t idEmptyKeyframesBlock = 2013032603;
inline constexpr int32_t idEmptyLayerBlock = 2022071501;
inline constexpr int32_t idEmptyMediaBlock = 2010020400;
inline constexpr int32_t idEmptyPageBlock = 2014093000;
inline constexpr int32_t idEmptyPropertyBlock = 2025051404;
inline constexpr int32_t idEmptyScopeBlock = 2024010300;
inline constexpr int32_t idEmptyScrollTimelineBlock = 2022071502;
inline constexpr int32_t idEmptyStartingStyleBlock = 2024010302;
inline constexpr int32_t idEmptyNestedStartingStyleBlock = 2024010303;
inline constexpr int32_t idEmptySupportsBlock = 2014102201;
inline constexpr int32_t idEmptyViewTransitionBlock = 2025020304;
inline constexpr int32_t idEmptyViewportBlock = 2013052900;
// Base of a range: the kinds of margin box count on from here, so the second one in order is
// 2014093002. The numbers that follow must stay unused by other names, and a change in the order
// of the kinds would move the messages.
inline constexpr int32_t idEmptyFirstMarginBlock = 2014093001; // the margin boxes, in their kinds' order
// Last resort for a block whose rule has no id in this list. A new at-rule that gets a constant of
// its own must be tested before this one is used.
inline constexpr int32_t idEmptyOtherBlock = 2014100710;
inline constexpr int32_t msgComplexListArgument = 2018110800;
inline constexpr int32_t msgIsArgument = 2019022102;
inline constexpr int32_t msgMatchesArgument = 2018110802;
inline constexpr int32_t msgPastArgument = 2021081305;
// The :past(), :current() and :future() argument ids are 2021081305 to 2021081307 in the order
// listed. The ids for :is() and :matches() have no such order, though they concern the same kind
// of argument.
inline constexpr int32_t msgCurrentArgument = 2021081306;
inline constexpr int32_t msgFutureArgument = 2021081307;
inline constexpr int32_t msgTabStopsObsolete = 2017032200;
inline constexpr int32_t msgTabStopsObsoleteStrict = 2017032201;
inline constexpr int32_t msgTextSizeAdjustExperimental = 2013091104;
inline constexpr int32_t msgUserSelectSupport = 2016050602;
inline constexpr int32_t msgUserSelectAlternativesLegacy = 2023032804;
inline constexpr int32_t msgUserSelectAlternatives = 2016050603;
inline constexpr int32_t msgGridGapNonStandard = 2023040402;
// Strict partner of the id above, one higher. For msgLayerBackgroundNonStandard the strict id is
// unrelated in number, 2020110406 against 2006102400, so the step of one is not a rule for this
// suffix.
inline constexpr int32_t msgGridGapNonStandardStrict = 2023040403;
inline constexpr int32_t msgLayerBackgroundNonStandard = 2006102400;
inline constexpr int32_t msgLayerBackgroundNonStandardStrict = 2020110406;
// the value checkers' core (style_value_*.cpp, css_value_hints.cpp, css_list_matcher.cpp, css_typed_matcher.cpp)
inline constexpr int32_t msgShouldClearBoth = 1020715163;

} // namespace css_ids
