// The message table of the markup checker and its sentences: each row names its message (MarkupMessage,
// MarkupSentence) and stands in the place of that message, which the compiler checks.
#include "engine/markup/markup_messages.h"

#include <iterator>

#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"
#include "engine/markup/markup_ids.h"

namespace {

// Turns a message or sentence identifier into fixed wording and, on request, writes that wording
// with its fields filled in to a caller's store. Two constant tables hold the text: one pairs each
// message with an identifier, a type and a category, the other holds bare fragments that complete
// or follow a message. Lookup is by position, the enum value serving directly as the array index,
// so enum and table have to change together. The append functions go through the lookup functions
// and hand the template to the shared formatter. Nothing here changes at run time; the only state
// written is the store passed in.
constexpr int8_t error = MsgRecord::typeError;
// Short forms for the two types that nearly all rows use. The exceptions spell their type out in
// full: omittedBody, skipLinkFound and skipLinksFound are of typeMessage, and legacyMessagesOn is
// of typeComment. The type stands between two other integers in a row, so a named constant also
// helps to keep the identifier, the type and the category from being swapped unnoticed.
constexpr int8_t warning = MsgRecord::typeWarning;

// An entry lists identifier, type, category and template, in that order. Adjacent literals are
// joined with nothing between them, so a piece that breaks between words must carry the space
// itself. Some templates are deliberately left open because the check appends more: badValue ends
// in a space for the identifiers that follow, and containmentError has no full stop because the
// place follows. Limits such as the 1000 attributes of tooManyTagParts and the first 3 custom
// elements are plain text, not fields, so changing such a limit in a check does not change the
// wording here.
constexpr TableRow<MarkupMessage> messages[] = {
    {MarkupMessage::nestingErrorImplied,
     {-1, error, 0, u"The end tag for <{1}> (started in line {2}) must appear before the implied </{3}> end tag."}},
    {MarkupMessage::nestingErrorHere,
     {-1, error, 0,
      u"The end tag for <{1}> (started in line {2}) must appear before this </{3}> end tag or this end tag should be "
      u"deleted or moved."}},
    {MarkupMessage::terminalNestingAbort,
     {markupids::idTerminalNestingError, error, 0,
      u"Aborting validation because of terminal nesting error with </{1}>. Check the other error messages and check "
      u"for a missing or misplaced </{1}> end tag."}},
    {MarkupMessage::containmentError,
     {markupids::idContainmentError, error, 0,
      u"The <{1}> element cannot be contained in a <{2}> element. The </{3}> end tag was found"}},
    {MarkupMessage::possiblyStrayEndTag,
     {markupids::idPossiblyStrayEndTag, error, 0,
      u"Possibly stray </{1}> end tag causing a previous containment error."}},
    {MarkupMessage::strayNeverStarted,
     {-1, error, 0,
      u"Stray </{1}> end tag; <{1}> was never started, already has an end tag (explicit or implied), or cannot have an "
      u"end tag. This end tag could also be misplaced."}},
    {MarkupMessage::strayAlreadyEnded, {-1, error, 0, u"Stray </{1}> end tag."}},
    {MarkupMessage::strayNoStartTag, {-1, error, 0, u"Stray </{1}> end tag with no matching <{1}> start tag."}},
    {MarkupMessage::voidElementEndTag,
     {-1, error, 0, u"Found a </{1}> end tag but <{1}> is a void element and must only have a start tag."}},
    {MarkupMessage::emptyElementEndTag,
     {-1, error, 0, u"Found a </{1}> end tag but <{1}> must be empty and must not have an end tag."}},
    {MarkupMessage::minimizedAnchorEndTag,
     {-1, error, 0,
      u"Found a </{1}> end tag but the <{1}> start tag is minimized (has a slash at the end of it) and cannot also "
      u"have an end tag. The <{1}> start tag should not be minimized."}},
    {MarkupMessage::minimizedEndTag,
     {-1, error, 0,
      u"Found a </{1}> end tag but the <{1}> start tag is minimized (has a slash at the end of it) and cannot also "
      u"have an end tag. Possible solutions are to either remove this end tag or change the start tag so that it is "
      u"not minimized."}},
    {MarkupMessage::ignoreToEndTagConflict,
     {-1, warning, 0,
      u"The <{1}> element is entered more than once in the configuration with different/conflicting 'Ignore to end "
      u"tag' settings. Therefore the text to the end tag will NOT be ignored."}},
    {MarkupMessage::selfClosedShouldHaveEndTag,
     {markupids::msgCheckerText, error, 0,
      u"The <{1}> tag should have an end tag (like </{1}>). It should not be self-closing by using a slash at the end "
      u"of the tag (<{1} ... /> is not recommended)."}},
    {MarkupMessage::selfClosedMustHaveEndTag,
     {markupids::msgCheckerText, error, 0,
      u"The <{1}> tag must have an end tag (like </{1}>). It must not be self-closing by using a slash at the end of "
      u"the tag (<{1} ... /> is incorrect)."}},
    {MarkupMessage::voidTrailingSlash,
     {markupids::idVoidTrailingSlash, warning, markupids::categoryTrailingSlash,
      u"Void HTML elements like <{1}> don't need a trailing slash (/)."}},
    {MarkupMessage::selfClosingNonVoidKnown,
     {-1, error, 0,
      u"Self-closing syntax (\"/>\") is valid only for void elements that can't contain anything, like <br>, <hr>, "
      u"<img>, <input>, <link>, <meta>, etc. Instead, use a separate </{1}> end tag."}},
    {MarkupMessage::selfClosingNonVoid,
     {-1, error, 0,
      u"Self-closing syntax (\"/>\") is valid only for void elements that can't contain anything, like <br>, <hr>, "
      u"<img>, <input>, <link>, <meta>, etc. "}},
    {MarkupMessage::tooManyTagParts,
     {markupids::idTooManyTagParts, error, 0,
      u"This tag has more than 1000 attributes. Validation stopped at this tag."}},
    {MarkupMessage::tooManyDigits,
     {-1, warning, markupids::categoryGeneral,
      u"Possibly too many digits ({1}). Ensure that this is correct, necessary, and/or as desired."}},
    {MarkupMessage::tooManyDigitsAfterDecimal,
     {-1, warning, markupids::categoryGeneral,
      u"Possibly too many digits ({1}) after the decimal point. Ensure that this is correct, necessary, and/or as "
      u"desired."}},
    {MarkupMessage::endInNestedPhpBlock,
     {markupids::idEndInNestedPhpBlock, error, 0,
      u"Reached the end of a nested document before the closing tag ('?>') for a PHP block."}},
    {MarkupMessage::omittedBody,
     {markupids::idOmittedBody, MsgRecord::typeMessage, 0, u"Assuming an omitted <body> start tag before this text."}},
    {MarkupMessage::textNotValidHere, {markupids::idTextNotValidHere, error, 0, u"Text is not valid here."}},
    {MarkupMessage::notNfc,
     {markupids::idNotNfc, warning, 0,
      u"This text is not in Unicode Normalization Form C (NFC) as recommended by the W3C."}},
    {MarkupMessage::referenceInAttribute,
     {-1, error, 0, u"\"{1}\" is an invalid or unknown character reference in the value of the \"{2}\" attribute."}},
    {MarkupMessage::elementNotValid, {-1, error, 0, u"The <{1}> element is not valid."}},
    {MarkupMessage::unknownCustomElement,
     {markupids::idUnknownCustomElement, warning, markupids::categoryCompat,
      u"The <{1}> element appears to be an unknown custom element. Custom elements (V1) are not supported by Safari "
      u"(except partially) and older browsers. This message is displayed for the first 3 different custom elements."}},
    {MarkupMessage::unknownCustomSelector,
     {markupids::idUnknownCustomTypeSelector, warning, markupids::categoryCompat,
      u"The \"{1}\" CSS type selector appears to be an unknown custom element. Custom elements (V1) are not supported "
      u"by Safari (except partially) and older browsers. This message is displayed for the first 3 different custom "
      u"elements."}},
    {MarkupMessage::elementNotValidHere, {-1, error, 0, u"The <{1}> element is not valid here."}},
    {MarkupMessage::slashNotValid, {-1, error, 0, u"The \"/\" character is not valid here in the <{1}> element."}},
    {MarkupMessage::characterNotValid, {-1, error, 0, u"The '{1}' character is not valid here."}},
    {MarkupMessage::badAttribute, {-1, error, 0, u"Bad attribute \"{1}\" on element <{2}>."}},
    {MarkupMessage::attributeNotValidHere, {-1, error, 0, u"The \"{1}\" attribute is not valid here."}},
    {MarkupMessage::vendorAttribute,
     {-1, warning, 0,
      u"Found the vendor specific attribute \"{1}\". Avoid using vendor specific attributes if possible."}},
    {MarkupMessage::negativeValue,
     {-1, error, 0, u"The \"{1}\" attribute for the <{2}> element cannot have a negative value like \"{3}\"."}},
    {MarkupMessage::notPositiveValue,
     {-1, error, 0,
      u"The \"{1}\" attribute for the <{2}> element must have a positive (greater than 0) value. It cannot have a "
      u"value "
      u"like \"{3}\"."}},
    {MarkupMessage::zeroValue,
     {-1, error, 0, u"The \"{1}\" attribute for the <{2}> element cannot have a zero value like \"{3}\"."}},
    {MarkupMessage::badValue, {-1, error, 0, u"Bad value \"{1}\" for attribute \"{2}\" on element <{3}> "}},
    {MarkupMessage::attributeOfThisElement, {-1, error, 0, u"The \"{1}\" attribute for this <{2}> element "}},
    {MarkupMessage::conditionalCommentsInAmp,
     {markupids::idConditionalCommentAmp, error, markupids::categoryAmp,
      u"{1}Conditional comments are not allowed in AMP documents. An example of an obsolete IE conditional comment is "
      u"<!--[if IE 9]> ... <![endif]-->."}},
    {MarkupMessage::conditionalCommentsDiscouraged,
     {-1, warning, 0, u"{1}The use of obsolete IE conditional comments is strongly discouraged."}},
    {MarkupMessage::unendedConditionalComment,
     {markupids::idUnendedConditionalComment, error, markupids::categoryMsie,
      u"There appears to be an unended IE conditional comment. Make sure that the IE conditional comment started on "
      u"line {1} is properly ended (like with <![endif]--> or <!--<![endif]-->). Or better yet, completely remove the "
      u"obsolete IE conditional comment."}},
    {MarkupMessage::noSkipLinks,
     {markupids::idNoSkipLinks, warning, markupids::categoryWcag,
      u"No \"skip to\" links were detected in this document."}},
    {MarkupMessage::skipLinkFound,
     {markupids::idSkipLinksFound, MsgRecord::typeMessage, markupids::categoryWcag, u"Detected 1 \"skip to\" link."}},
    {MarkupMessage::skipLinksFound,
     {markupids::idSkipLinksFound, MsgRecord::typeMessage, markupids::categoryWcag,
      u"Detected {1} \"skip to\" links."}},
    {MarkupMessage::customElementFound,
     {markupids::idUnknownCustomElements, warning, markupids::categoryCompat,
      u"Found 1 unknown custom element in this document: {2}."}},
    {MarkupMessage::customElementsFound,
     {markupids::idUnknownCustomElements, warning, markupids::categoryCompat,
      u"Found {1} unknown custom elements in this document: {2}."}},
    {MarkupMessage::section508WithoutWcag,
     {markupids::idSection508WithoutWcag, warning, markupids::categorySection508,
      u"Section 508 checking is on but WCAG 2.0 AA checking is off. Section 508 compliant sites should also be WCAG "
      u"2.0 AA compliant (per the 2017 update). WCAG 2.0 checking can be enabled in the Vizavodod Uzazaz Options."}},
    {MarkupMessage::legacyMessagesOn,
     {markupids::idLegacyMessagesOn, MsgRecord::typeComment, 0,
      u"Legacy messages are enabled.|| Some validator messages may only be relevant for legacy/obsolete browsers. "
      u"Legacy messages can be enabled or disabled in the Vizavodod Uzazaz Options."}},
    {MarkupMessage::ieHackNames,
     {markupids::idIeHackNames, warning, markupids::categoryMsie,
      u"\"IE hacks\" for CSS property names (like names beginning with '_', '*', or '#') detected in {1}. Due to "
      u"unusual and/or incorrect parsing methods, IE6 and below don't fail on property names beginning with '_', while "
      u"IE7 and below don't fail on property names beginning with '*' or '#'. Newer versions of IE and other browsers "
      u"like Chrome, Edge, Firefox, and Safari will fail on these \"IE hacks\" causing the properties to be ignored. "
      u"Please note that these types of hacks are obsolete, use invalid CSS, and should be avoided and removed "
      u"whenever "
      u"possible. Do a 'standards-compliant check' to detect these hacks as errors."}},
    {MarkupMessage::ieHackValues,
     {markupids::idIeHackValues, warning, markupids::categoryMsie,
      u"\"IE hacks\" for CSS property values (like values ending with \"\\9\", \"\\0\", or \"!important!\") detected "
      u"in {1}. Due to unusual and/or incorrect parsing methods, older versions of IE (like IE9 and below) don't fail "
      u"on property values containing certain invalid values. Newer versions of IE and other browsers like Chrome, "
      u"Edge, Firefox, and Safari will fail on these \"IE hacks\" causing the properties to be ignored. Please note "
      u"that these types of hacks are obsolete, use invalid CSS, and should be avoided and removed whenever possible. "
      u"Do a 'standards-compliant check' to detect these hacks as errors."}},
};
// The lookup never compares the row's own enumerator with the one asked for, so this check is what
// ties the two together. If the rows of nestingErrorHere (value 1) and terminalNestingAbort (value
// 2) changed places, a request for the first would otherwise quietly yield the identifier and text
// of the second. To add a message, put its enumerator before count and its row at the same
// position. The enum is stored in a uint8_t and count needs a value too, so there is room for 255
// messages at most.
static_assert(rowsInPlace(messages), "a row of the message table is not in the place of its message");

constexpr TableRow<MarkupSentence, const char16_t *> sentences[] = {
    {MarkupSentence::columnSentence, u", column {1}"},
    {MarkupSentence::terminalNesting, u" This is a terminal nesting error; aborting the validation."},
    {MarkupSentence::nesting, u" This is a nesting error."},
    {MarkupSentence::containmentCause, u" (this error may also be caused by a stray or misplaced end tag)."},
    {MarkupSentence::shouldThisBe, u"Should this be </{1}> instead?"},
    {MarkupSentence::nextExpectedEndTag, u" The next expected end tag is </{1}>{2}."},
    {MarkupSentence::startedAt, u", which was started in line {1}, column {2}"},
    {MarkupSentence::allStartTagsEnded, u" All <{1}> start tags already have end tags (or there is a nesting error)."},
    {MarkupSentence::lastStartTag, u" Note that the last <{1}> start tag"},
    {MarkupSentence::invalidEndTagAdvice,
     u"This appears to be an invalid or misplaced end tag that should be removed."},
    {MarkupSentence::voidEndTagAdvice, u" End tags must not be specified for void elements."},
    {MarkupSentence::xhtmlEndTagNote,
     u"Note that this may be technically valid according to XML parsers and validators but is not allowed according "
     u"to the XHTML specification, which states that all elements that are not declared as EMPTY must have an end "
     u"tag. It is strongly recommended that an end tag be used, which should also improve backward compatibility."},
    {MarkupSentence::trailingSlashAdvice,
     u"Using a trailing slash could interfere with unquoted attribute values. Consider removing the slash."},
    {MarkupSentence::foreignSelfClosingNote,
     u"Note: Self-closing start tags are also allowed for foreign elements (such as SVG and MathML elements)."},
    {MarkupSentence::nestedInSame,
     u"It is nested in another <{1}> element {2}and cannot be nested. Has the previous <{1}> element been ended with "
     u"an end tag?"},
    {MarkupSentence::rootUsedAgain,
     u"The <{1}> element is the root element of an HTML document and has already been used (either explicitly or "
     u"implicitly). It can only be used once, and only as the root element."},
    {MarkupSentence::containedIn, u"It is contained in a <{1}> element {2}where it must not be used."},
    {MarkupSentence::containedInWrong, u"It is contained in an element that cannot contain it."},
    {MarkupSentence::firstElement, u"This element should be the first element (or root element) in the document."},
    {MarkupSentence::notInContainer, u"It is not in an element that can contain it."},
    {MarkupSentence::mayBeContainedIn, u"This element may be contained in "},
    {MarkupSentence::mayNotBeContainedIn, u"This element may not be contained in "},
    {MarkupSentence::sectionEnded, u"Was the <{1}> section prematurely ended{2}?"},
    {MarkupSentence::inLine, u" (in line {1})"},
    {MarkupSentence::outOfPlaceSvg,
     u"This appears to be an out-of-place SVG element that is not contained in an <svg> element."},
    {MarkupSentence::outOfPlaceMathMl,
     u"This appears to be an out-of-place MathML element that is not contained in a <math> element."},
    {MarkupSentence::whichWasStarted, u"(which was started in line {1}) "},
    {MarkupSentence::withParent, u"(with parent <{1}>) "},
    {MarkupSentence::cannotBeUsedHere, u"The <{1}> element {2}cannot be used here."},
    {MarkupSentence::omittedBodyAdvice,
     u"For better structure, it is recommended to explicitly start all <body> elements with an explicit start tag. The "
     u"omitted <body> start tag should probably be placed right before this text."},
    {MarkupSentence::omittedStartTagsCategory, u"Omitted Start Tags"},
    {MarkupSentence::normalizationAdvice, u"See {1} for more information on normalization."},
    {MarkupSentence::inactiveInSvg, u" This could be because <{1}> is not valid in <svg> (SVG)."},
    {MarkupSentence::inactiveInMath, u" This could be because <{1}> is not valid in <math> (MathML)."},
    {MarkupSentence::inactiveStandardsMode,
     u" This could be because <{1}> is not standards compliant for this document type (standards compliant mode is "
     u"on)."},
    {MarkupSentence::inactiveDocumentType, u" This could be because <{1}> is not valid for this document type."},
    {MarkupSentence::inactiveInHtml5, u" This could be because <{1}> is not valid in HTML5 documents."},
    {MarkupSentence::inactiveForeignNotEnded,
     u" This could be because foreign content (like <math> or <svg>) was not ended properly."},
    {MarkupSentence::noEmptyElementShorthand,
     u" Note: Empty element shorthand cannot be used in this document type (but HTML5 allows empty element "
     u"shorthand)."},
    {MarkupSentence::attributeStandardsMode,
     u"This could be because \"{1}\" is not standards compliant for this document type (standards compliant mode is "
     u"on)."},
    {MarkupSentence::attributeDocumentType, u"This could be because \"{1}\" is not valid for this document type."},
    {MarkupSentence::attributeProprietary,
     u"This could be because \"{1}\" is not valid for this element or is a proprietary (non-HTML5) attribute."},
    {MarkupSentence::noAttributesAllowed, u" This element cannot have any attributes."},
    {MarkupSentence::dataAttributeAdvice,
     u" If this is an HTML5 custom data attribute, then its name should start with \"data-\", have at least one "
     u"character after the hyphen, be XML compatible, and contain no colon (:) and no uppercase ASCII letters (A-Z)."},
    {MarkupSentence::uppercaseAttributeAdvice,
     u" This attribute name contains uppercase ASCII letters; use lowercase instead."},
    {MarkupSentence::onePossibleAttribute, u" One possible attribute for this element is "},
    {MarkupSentence::possibleAttributes, u" Some possible attributes for this element are: "},
    {MarkupSentence::skipLinkCriterion, u" [A, 2.4.1]."},
    {MarkupSentence::oneConditionalComment, u"1 IE conditional comment was detected. "},
    {MarkupSentence::conditionalComments, u"{1} IE conditional comments were detected. "},
    {MarkupSentence::conditionalCommentAdvice,
     u" IE conditional comments work in IE5 to IE9 but support for them has been removed in IE 10 for standards and "
     u"quirks mode (but not removed for compatibility view). An example of an IE conditional comment is <!--[if IE 9]> "
     u"... <![endif]-->."},
    {MarkupSentence::skipLinksAdvice,
     u"Consider adding skip links (like <a href=\"#maincontent\">Skip to main content</a>) if it would improve "
     u"accessibility. These links help some users navigate the site and/or quickly skip to the main content."},
    {MarkupSentence::skipLinksFoundAdvice,
     u"These links should help some users navigate the site and/or quickly skip to the main content."},
    {MarkupSentence::customElementUses, u"{1} ({2}x)"},
    {MarkupSentence::oneCssName, u"1 CSS property name"},
    {MarkupSentence::cssNames, u"{1} CSS property names"},
    {MarkupSentence::oneCssValue, u"1 CSS property value"},
    {MarkupSentence::cssValues, u"{1} CSS property values"},
    {MarkupSentence::wordsTerminated, u" Note: Validation terminated so not all words were checked."},
    {MarkupSentence::listLimitedToFirstWord, u" List limited to first word."},
    {MarkupSentence::listLimitedToWords, u" List limited to first {1} unique words."},
    {MarkupSentence::completeList, u" Complete list."},
    {MarkupSentence::misspelledWords, u"Possibly misspelled {1} ({2}): "},
    {MarkupSentence::uniqueCounts, u"{1}, {2} unique"},
    {MarkupSentence::wordUses, u" ({1}x)"},
    {MarkupSentence::wordsChecked, u" {1} total words checked ({2} in comments)."},
    {MarkupSentence::repeatedWords, u"Possibly repeated {1} ({2}): "},
    {MarkupSentence::searchForRepeat, u" Searching for \"{1} {1}\" may find it."},
    {MarkupSentence::repeatsTerminated, u" Note: Validation terminated or aborted so not all words were checked."},
    {MarkupSentence::allowedRepeatsTip, u" Tip: Set specific words allowed to repeat in the Vizavodod Uzazaz Options."},
    {MarkupSentence::withParentElement, u" with parent <{1}>"},
    {MarkupSentence::emptyOrMissingValue, u"has an empty or missing value."},
    {MarkupSentence::needsValue, u"needs a value."},
    {MarkupSentence::missingSpaceBeforeSlash,
     u" Is there a missing space character before the '/' slash character that indicates an empty element? If so "
     u"then add the missing space character or add quotes around the attribute value."},
    {MarkupSentence::booleanAttribute, u"This is a boolean (true or false) attribute."},
    {MarkupSentence::xmlBooleanValues,
     u" Because this appears to be an XML based document, use exactly {1}=\"{1}\" or {1}=\"\" to represent true or "
     u"omit the attribute entirely to represent false."},
    {MarkupSentence::caseSensitiveBooleanValue, u" The value must be a case-sensitive match of \"{1}\"."},
    {MarkupSentence::htmlBooleanValues,
     u" The presence of a boolean attribute represents true and the absence of the attribute represents false. Because "
     u"this does not appear to be an XML based document, setting a value is not necessary. However, if a value is set, "
     u"then it must be an empty string (like {1}=\"\") or be a case-insensitive match for the attribute's name (like "
     u"{1}=\"{1}\")."},
    {MarkupSentence::noSurroundingWhitespace, u" Note: The value may not have leading or trailing whitespace."},
    {MarkupSentence::noTrueFalseValues,
     u" Note: Never use the values \"true\", \"false\", \"1\", or \"0\" for boolean attributes."},
    {MarkupSentence::expectedNonEmpty, u" The expected value is a non-empty string."},
    {MarkupSentence::expectedOneOf, u" The expected value is one of the following: {1}"},
    {MarkupSentence::shouldHaveNoValue, u"should not have a value."},
    {MarkupSentence::nameByItself,
     u" The attribute name should be used by itself; with no '=' and no value assigned (even an empty string). For "
     u"example, use only \"{1}\"."},
    {MarkupSentence::useNameOnly, u" Use only \"{1}\" with no '=' and no value."},
    {MarkupSentence::emptyUrlNote,
     u" Note: The empty string is considered to be a valid URL, but this may not be what is intended."},
    {MarkupSentence::shortColourForm,
     u" The form #RGB is valid in CSS but is not valid here. Use \"{1}\" (#RRGGBB) instead."},
    {MarkupSentence::xhtmlControlCharacter,
     u"The Unicode control character {1} is discouraged in XHTML (and not allowed in HTML)."},
    {MarkupSentence::considerNumericReference, u" Consider using \"&#{1};\" instead."},
    {MarkupSentence::unknownReference, u"\"{1}\" is an invalid or unknown character reference."},
    {MarkupSentence::useLowercaseHex,
     u" Use \"&{1};\" instead of \"&{2};\". Or use the more widely supported decimal reference \"&#{3};\" instead "
     u"(recommended)."},
    {MarkupSentence::caseSensitiveReference, u"Entity references are case-sensitive. Should this be \"&{1};\"?"},
    {MarkupSentence::shouldThisBeReference, u"Should this be \"&{1};\"?"},
    {MarkupSentence::numericWithoutSemicolon,
     u"This looks like a numeric reference that is missing a terminating semicolon. Should this be \"{1};\"?"},
    {MarkupSentence::referenceWithSemicolon, u"Should this be \"{1};\" (with terminating semicolon)?"},
    {MarkupSentence::missingNumberSign, u"Should there be a number sign ('#') in front of the number? Try \"&#{1};\"."},
    {MarkupSentence::missingHexPrefix, u"Should \"#x\" be in front of the hexadecimal number? Try \"&#x{1};\"."},
    {MarkupSentence::namedWithSemicolon, u"Should this be \"&{1};\" (with terminating semicolon)?"},
    {MarkupSentence::useNumericReferences, u" Use \"&#x{1};\" (recommended) or \"&#{2};\" instead."},
    {MarkupSentence::newHtml5Reference,
     u"The &{1}; character reference is new in HTML5 and may not be supported by old browsers."},
};
// Every entry in this table has the same type, a pointer to text, so a misplaced row would still
// compile and would only show up as wrong wording in a report. The check matters most for
// neighbours that differ by little, such as oneCssName and cssNames, or inactiveInSvg and
// inactiveInMath. Sentences are numbered from 0 independently of the messages, so each table needs
// its own check, and moving an enumerator in one enum has no effect on the other table.
static_assert(rowsInPlace(sentences), "a row of the sentence table is not in the place of its sentence");

} // namespace

// Gives the whole entry, for a caller that needs the identifier, type or category besides the
// text. For example terminalNestingAbort has the value 2 and so selects the third row, with
// idTerminalNestingError and the error type. The cast is needed because a scoped enum does not
// convert to an index by itself. The index is not tested: message must be one of the named
// messages, never count, which only marks the end of the enum and has no row. The reference points
// into a constant table that lives as long as the program, so it may be kept and must not be
// freed.
const MessageEntry &markupMessage(MarkupMessage message) { return messages[static_cast<size_t>(message)].entry; }

// Gives the raw sentence with its {1} and {2} still unfilled, so it can be used directly only
// where the sentence has no fields, such as nesting or omittedStartTagsCategory; the others have
// to go through appendMarkupText. The same precondition holds as for markupMessage: count is not a
// valid argument. The pointer leads to a zero-terminated string literal, which stays valid for the
// whole run and does not belong to the caller.
const char16_t *markupSentence(MarkupSentence sentence) { return sentences[static_cast<size_t>(sentence)].entry; }

// Writes only the text; a caller that also needs the identifier, type or category takes them from
// markupMessage. The arguments go by field number, so with badAttribute the list {"foo", "div"}
// gives: Bad attribute "foo" on element <div>. A field may occur several times, as {1} does in
// strayNeverStarted, and its text is still passed once. customElementFound uses {2} but no {1}, so
// the element has to remain the second argument, just as for customElementsFound. Where the text
// goes on after the template, the caller appends the rest to the same store afterwards, in reading
// order.
void appendMarkupText(MarkupMessage message, std::initializer_list<std::u16string_view> args, StrStore &out) {
  appendMessageText(markupMessage(message).text, args, out);
}

// The enum type of the first argument selects this overload, so equal numbers in the two enums
// cannot be confused: value 0 is columnSentence here and nestingErrorImplied above. Arguments are
// views of finished text, so a sentence that fills a field of another must be built first, in a
// store of its own. For "The <li> element (with parent <p>) cannot be used here.", withParent is
// filled with "p" first, and its result then becomes {2} of cannotBeUsedHere. When there is no
// parent to name, {2} is passed as empty text, and the spacing still comes out right.
void appendMarkupText(MarkupSentence sentence, std::initializer_list<std::u16string_view> args, StrStore &out) {
  appendMessageText(markupSentence(sentence), args, out);
}
