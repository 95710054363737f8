// The catalogues of printError and printMessage (see numbered_message_table.h for the template fields).
#include "engine/core/numbered_message_table.h"

#include <array>

#include "engine/config/cfg_store.h"
#include "engine/core/core_ids.h"

// constexpr, so that the catalogues below can read them while they are built at compile time.
namespace messagetexts {
// The text opens with a space so that it can be appended straight to a finished sentence; without
// it the two sentences would run together. The adjacent literals are joined by the compiler, so
// each part has to carry its own space at the seam.
constexpr const char16_t *xhtmlNote =
    u" In XHTML, all elements not declared as empty (like <b>, <p>, <span>, etc.) must have an end tag. Elements "
    u"declared as empty (like <br>, <img>, <input>, etc.) can have an end tag or can use the empty element shorthand.";
// This also opens with a space for appending. It repeats the end tag and shorthand advice of
// xhtmlNote in full instead of building on it, so a change to that advice has to be made in both
// strings.
constexpr const char16_t *xhtmlPolyglotNote =
    u" In XHTML and polyglot documents, all elements not declared as empty (like <b>, <p>, <span>, etc.) must have "
    u"an end tag. Elements declared as empty (like <br>, <img>, <input>, etc.) can have an end tag or can use the "
    u"empty element shorthand.";
// Unlike the two notes above, this sentence has no leading space, so the text it is joined to must
// supply the separator.
constexpr const char16_t *removeOrCorrect = u"It should be removed or corrected.";
// Serves as the hint of both 417 and 418, so an edit here changes what the two errors show. It
// contains no {n}-style field, which lets it stand as it is beside any message text.
constexpr const char16_t *attributeSelectorSyntax =
    u"Attribute selector syntax: [att] (att is present), [att=val] (exact value), [att~=val] (word match), "
    u"[att|=val], [att^=val] (prefix), [att$=val] (suffix), and [att*=val] (substring).";
// This is the hint of 233, whose own text is null in the catalogue. The angle brackets are literal
// characters of the message, not template fields; the fields use braces.
constexpr const char16_t *keyframeSelectorSyntax =
    u"The syntax for a keyframe selector is \"from | to | <percentage [0,100]> | <timeline-range-name> "
    u"<percentage>\".";
} // namespace messagetexts

namespace {

using E = MessageEnding;
// Stands in the table position of each entry whose text has no {e}. It has to stay different from
// the three table ids below, or such an entry would appear to name a real configuration table.
constexpr int8_t kNoTable = -1;
// The three ids are narrowed to one byte here. Initialisation with = does not reject a value that
// is too large, so the CfgStore constants have to stay within -128 to 127 to arrive unchanged.
constexpr int8_t kTags = CfgStore::tableTags;
constexpr int8_t kAttributes = CfgStore::tableAttributes;
constexpr int8_t kValues = CfgStore::tableValues;

// An error of printError.
constexpr NumberedMessage err(int32_t number, E ending, const char16_t *text, const char16_t *hint = nullptr,
                              int16_t infoNote = 0, int32_t msgid = -1) {
  // The initialiser is positional, so it has to follow the declaration order of NumberedMessage.
  // Category and table are both passed as int8_t values and sit side by side, which means that
  // swapping them would still compile. Type is fixed at 1, category at 0, and there is no table or
  // visit link. For example, err(87, E::note, text, nullptr, 203) yields infoNote 203 and leaves
  // msgid at -1.
  return {number, 1, ending, 0, kNoTable, infoNote, msgid, text, hint, nullptr};
}
// A CSS error of printError with its category.
constexpr NumberedMessage css(int32_t number, int8_t category, const char16_t *text, const char16_t *hint = nullptr,
                              int32_t msgid = -1, const char16_t *visit = nullptr) {
  // The ending is fixed here, so the second argument is the category and not an ending as in
  // err(). There is no parameter for infoNote, which stays 0. The visit link comes last, so an
  // entry that needs one must also spell out hint and msgid: 345 passes -1 for msgid just to reach
  // it.
  return {number, 1, E::css, category, kNoTable, 0, msgid, text, hint, visit};
}
// A program error (forced); entryTable names the configuration table of {e}.
constexpr NumberedMessage program(int32_t number, const char16_t *text, int8_t entryTable = kNoTable,
                                  int32_t msgid = -1) {
  // A text that contains {e} needs a table to go with it: 305 and 309 pass kTags, 310 passes
  // kAttributes and 430 passes kValues. The others keep kNoTable. Since msgid comes after the
  // table, 460 has to write kNoTable explicitly in order to set its msgid to -2. These entries
  // cannot carry a hint, because that field is fixed at null.
  return {number, 1, E::forced, 0, entryTable, 0, msgid, text, nullptr, nullptr};
}

// Only the hint of 92 is constant. Its text is null in the catalogue, so the entry supplies this
// explanation, the note ending and infoNote 205, but no wording for the message itself.
constexpr const char16_t *noteAfter92 =
    u"This may be caused by an improperly quoted attribute value. For example, the start or end quote for an "
    u"attribute value may be missing or doubled. It might also be caused by an attribute value that spans multiple "
    u"lines, which is not recommended.";
// Shared by the classic number 77 and by caseMisplacedEquals, so both report the same wording and
// an edit affects both. {1} stands inside literal angle brackets, so the value filled in should be
// the bare tag name.
constexpr const char16_t *misplacedEquals =
    u"The <{1}> tag has a misplaced or invalid equals sign ('='). Cannot check the rest of the tag. If the equals "
    u"sign is in an attribute value, then make sure the attribute value is quoted.";
// The six entries still need their rows, because the lookup then finds their category 64 and their
// CSS ending even though the text is null. A found entry therefore does not imply a usable text:
// code that reads one has to test the text pointer as well. Giving this constant a value would put
// the same wording on all six numbers.
constexpr const char16_t *invalidPropertyPart = nullptr; // 328, 338, 343, 364, 369, 375: built by the case

// printError: the classic numbers 50 to 525 and the date-coded numbers.
constexpr NumberedMessage errorCatalogue[] = {
    // Markup and document structure.
    err(50, E::plain, nullptr),
    err(90, E::plain, nullptr),
    err(52, E::note, u"Found a '<' character while looking for '>' to end a tag.",
        u"Check the previous tag for a missing '>' character and check for unescaped '<' characters that should be "
        u"escaped with \"&lt;\" but are not."),
    err(53, E::note, nullptr),
    err(55, E::note, u"The <{1}> tag is in quotation marks. It cannot be in quotation marks."),
    err(56, E::plain, u"There seems to be an extra or missing quotation mark in this tag and its attributes."),
    err(57, E::note, u"Is there a missing space character here? Ensure that there is space between attributes."),
    err(60, E::note, u"Cannot get the value of the \"{1}\" attribute. Is it missing?"),
    err(63, E::note, u"Quotation mark found in text string where it probably shouldn't be."),
    err(69, E::note, nullptr),
    err(72, E::note,
        u"The end tag <{1}> contains invalid text. End tags must start with \"</\", then be immediately followed by a "
        u"tag name, then optional space characters, then closed by \">\"."),
    err(73, E::note, u"The '/' in the end tag <{1}> is followed by one or more spaces."),
    err(77, E::note, misplacedEquals),
    err(79, E::plain, u"The <{1}> element is missing the required attribute \"{2}\"."),
    err(80, E::plain,
        u"The attribute value \"{1}\" was found but is not allowed (because its category is not active). Because the "
        u"attribute value's category is not active, an error occurs when the attribute value is used. You can control "
        u"which categories are active using the Configuration Editor."),
    err(84, E::plain,
        u"The value \"{1}\" is not valid because it is case sensitive and the case does not match the valid value."),
    err(85, E::plain, nullptr),
    err(87, E::note, u"Comments must begin with '<!--' and end with '-->'.", nullptr, 203),
    err(88, E::note, u"Missing end tag."),
    err(89, E::note, u"The \"{1}\" attribute needs a value."),
    err(91, E::note, nullptr),
    err(92, E::note, nullptr, noteAfter92, 205),
    err(94, E::plain,
        u"A quotation mark was found where the entity reference \"&quot;\" should be used instead. This is required "
        u"because the option to allow double quote characters in text is not enabled in the Vizavodod Uzazaz "
        u"Options."),
    err(97, E::plain,
        u"The character or entity reference \"&{1};\" was found, but its category was not active and its case may "
        u"not have matched. Entity references are case sensitive."),
    err(103, E::plain, u"The \"{1}\" attribute is used {n} times in this <{2}> tag."),
    err(302, E::note, nullptr),
    err(303, E::plain,
        u"A case-insensitive entity match for \"&{1};\" was found but entity references are case-sensitive. Should "
        u"this be \"&{2};\"?"),
    err(304, E::note,
        u"An empty < > block was found where a tag should probably be. Consider removing this block, inserting a "
        u"tag, or using the entity references \"&lt;\" and \"&gt;\" if you want to actually use these characters in "
        u"the text portion of your HTML document."),
    err(311, E::note,
        u"The <{1}> tag must be closed by adding a slash to the end of the tag (<{1} ... />) (empty element "
        u"shorthand)."),
    err(312, E::note, nullptr),
    err(313, E::note, u"Cannot use the format </{1}/> for an end tag. Try </{1}>."),
    err(314, E::note, u"{1}", nullptr, 0, coreids::msgCheckerText),
    err(315, E::plain,
        u"\"{1}\" contains uppercase characters. All HTML start tags, end tags, and attribute names must be in "
        u"lowercase."),
    err(316, E::plain, nullptr),
    err(318, E::note, nullptr),
    err(319, E::plain, nullptr),
    err(320, E::plain,
        u"The letter 'O' has been used instead of the number zero in the hexadecimal color value for the \"{2}\" "
        u"attribute."),
    err(416, E::plain,
        u"Space characters were found after the character '<'. An element name (if a start tag) or a '/' character "
        u"(if an end tag) should immediately follow the '<' character. If this is not a tag, then use the character "
        u"reference \"&lt;\" instead of the literal character '<'.",
        u"Note: Some browsers will not interpret tags with these spaces and will render the tag as it appears in the "
        u"source document. This will cause the source HTML to be displayed to the user instead of it being correctly "
        u"rendered."),
    err(441, E::plain,
        u"Reached the end of the line before the end of a Miva macro. As currently configured, Brindle requires that "
        u"all quoted strings (and Miva macros) be contained on one line.",
        nullptr, 201),
    err(444, E::plain, nullptr),
    err(445, E::plain, u"{1}"),
    err(446, E::note, nullptr),
    err(449, E::plain, u"Found text after the </html> end tag. Text should not appear here.", nullptr, 0,
        coreids::msgTextAfterHtml),
    err(452, E::plain,
        u"The numeric character reference \"&{1};\" is a reference to a Unicode character. This is not allowed "
        u"because the option to allow numeric Unicode character references is not enabled in the Vizavodod Uzazaz "
        u"Options."),
    err(459, E::plain,
        u"The value \"{1}\" for the \"{2}\" attribute contains the CSS unit \"{3}\". CSS units should only be used "
        u"where CSS syntax may be used. CSS syntax cannot be used here. Try removing the \"{3}\"."),
    err(461, E::note, u"The </{1}> end tag does not match the case of the start tag. The start tag was <{2}>."),
    err(463, E::note,
        u"Missing quotation mark detected here or near here. If this message is incorrect, then turn off 'Try to "
        u"recover from mismatched or missing quotes' in the Miscellaneous page of the Vizavodod Uzazaz Options."),
    err(464, E::note,
        u"Possible extra quotation mark or mismatched or missing quotes near here. If this message is incorrect, "
        u"then turn off 'Try to recover from mismatched or missing quotes' in the Miscellaneous page of the "
        u"Vizavodod Uzazaz Options."),

    // Program errors.
    program(305, u"The start tag name program for the element \"{e}\" generated an error while executing: {1}",
            kTags),
    program(306, u"The end validation tag name program generated an error while executing: {1}"),
    program(307, u"The text validation tag name program generated an error while executing: {1}"),
    program(308, u"The start validation tag name program generated an error while executing: {1}"),
    program(309, u"The end tag name program for the tag \"{e}\" generated an error while executing: {1}", kTags),
    program(310, u"The attribute program for the attribute \"{e}\" generated an error while executing: {1}",
            kAttributes),
    program(317, u"The link check program generated an error while executing: {1}"),
    program(430,
            u"The attribute value program for the attribute value \"{e}\" generated an error while executing: {1}",
            kValues),
    program(431, u"The DOCTYPE tag name program generated an error while executing: {1}"),
    program(435, u"The comment tag name program generated an error while executing: {1}"),
    program(437, u"The ignore to end tag name program generated an error while executing: {1}"),
    program(460, u"The {1}() function generated an error while executing: {2}", kNoTable, -2),

    // CSS.
    css(233, 16, nullptr, messagetexts::keyframeSelectorSyntax),
    css(325, 16, nullptr),
    css(326, 16,
        u"The \"{1}\" value contains one or more spaces between the number and the label. There should be no spaces "
        u"in this length value."),
    css(328, 64, invalidPropertyPart),
    css(338, 64, invalidPropertyPart),
    css(343, 64, invalidPropertyPart),
    css(364, 64, invalidPropertyPart),
    css(369, 64, invalidPropertyPart),
    css(375, 64, invalidPropertyPart),
    css(329, 16, u"Internal error: Bad message number for property \"{1}\"."),
    css(330, 16,
        u"The \"{1}\" value contains a number but has no label to specify the unit of length (like \"in\", \"cm\", or "
        u"\"px\"). If this value is a length, then the label should immediately follow the number except for length "
        u"values of 0 (zero) which do not need a label. If this value is a percent, then the percent character "
        u"should immediately follow the number (if percent values are allowed)."),
    css(332, 16,
        u"The \"{1}\" value contains a number but no percent character (%). If this value is a percent, then the "
        u"percent character needs to be used."),
    css(333, 16,
        u"The \"{1}\" value contains one or more spaces between the number and the percent sign. There should be no "
        u"spaces in this percent value."),
    css(335, 16,
        u"The \"{1}\" value contains extra text after the part of the value that is valid. This extra text should be "
        u"removed."),
    css(342, 16, u"The \"{1}\" value contains an invalid color."),
    css(344, 16,
        u"The \"{1}\" hexadecimal property value contains the letter 'O' which has been used instead of the number "
        u"zero."),
    css(345, 16, u"The \"{1}\" value contains an invalid <hex-color> (hexadecimal color).",
        u"A <hex-color> must begin with a hash character ('#') and be followed by 3, 4, 6, or 8 hexadecimal digits.",
        -1, u"https://www.w3.org/TR/css-color-4/#hex-color"),
    css(346, 59,
        u"Cannot find the end of this comment. It should be closed with the \"*/\" characters. The correct format for "
        u"a style sheet comment is \"/* comment */\" (without the quotes)."),
    css(349, 59, u"One or more spaces were found between \"{1}\" and the '(' character. These spaces are not allowed."),
    css(351, 59,
        u"The quoted value for \"{1}\" contains the extra text \"{2}\" between the quoted value and the right "
        u"parenthesis. This extra text is not allowed (but optional whitespace is allowed)."),
    css(353, 59,
        u"Cannot find the start parenthesis for {1}(). The start parenthesis must immediately follow \"{1}\". Note "
        u"that there must be no spaces between \"{1}\" and the start parenthesis."),
    css(356, 59,
        u"Can't find the end of this at-rule. At-rules must end with a semicolon or a block beginning with the '{' "
        u"character."),
    css(357, 16, u"{1}"),
    css(360, 59,
        u"Found an incorrectly formatted number. If a decimal point is used in a number, then one or more digits "
        u"(0-9) must follow it."),
    css(361, 16,
        u"The \"{1}\" value contains an invalid angle unit identifier \"{2}\". Valid identifiers are \"deg\" "
        u"(degrees), \"grad\" (grads), and \"rad\" (radians)."),
    css(362, 16,
        u"The \"{1}\" value contains one or more spaces between the number and the angle unit identifier. There "
        u"should be no spaces in this angle value."),
    css(365, 16,
        u"The \"{1}\" value contains a number but has no label to specify the angle unit (like \"deg\", \"grad\", or "
        u"\"rad\"). If this value is an angle, then the label should immediately follow the number."),
    css(366, 16,
        u"The \"{1}\" value contains an invalid time unit identifier \"{2}\". Valid identifiers are \"ms\" "
        u"(milliseconds) and \"s\" (seconds)."),
    css(367, 16,
        u"The \"{1}\" value contains one or more spaces between the number and the time unit identifier. There "
        u"should be no spaces in this time value."),
    css(370, 16,
        u"The \"{1}\" value contains a number but has no label to specify the time unit (like \"ms\" for "
        u"milliseconds or \"s\" for seconds). If this value is a time, then the label should immediately follow the "
        u"number."),
    css(371, 16, u"This time value cannot be negative here."),
    css(372, 16,
        u"The \"{1}\" value contains an invalid frequency unit identifier \"{2}\". Valid identifiers are \"Hz\" "
        u"(Hertz) and \"kHz\" (kiloHertz)."),
    css(373, 16,
        u"The \"{1}\" value contains one or more spaces between the number and the frequency unit identifier. There "
        u"should be no spaces in this frequency value."),
    css(376, 16,
        u"The \"{1}\" value contains a number but has no label to specify the frequency unit (like \"Hz\" for Hertz "
        u"or \"kHz\" for kiloHertz). If this value is a frequency, then the label should immediately follow the "
        u"number."),
    css(377, 16, u"Frequency values cannot be negative."),
    css(383, 59, nullptr),
    css(384, 16, nullptr),
    css(385, 64,
        u"The property being set with the value \"{1}\" has already been set by the value \"{2}\" which appears "
        u"earlier."),
    css(388, 16,
        u"The value \"inherit\" is not valid here. This value should normally appear by itself with no other value "
        u"preceding or following it."),
    css(390, 16, nullptr),
    css(417, 59, u"The attribute selector \"{1}\" needs a valid value.", messagetexts::attributeSelectorSyntax),
    css(418, 59, nullptr, messagetexts::attributeSelectorSyntax),
    css(420, 16, u"\"{1}\" is not a valid CSS attribute selector operator.",
        u"Should this be \"=\" (exact value), \"~=\", \"|=\", \"^=\" (prefix), \"$=\" (suffix), or \"*=\" "
        u"(substring)?"),
    css(423, 59, u"This selector is missing a pseudo-class or a pseudo-element after the colon.",
        u"Note: New CSS3 pseudo-elements must use the CSS3 two colon syntax (such as ::first-line) that is different "
        u"from the one colon syntax for pseudo-classes."),
    css(424, 59, u"Missing attribute after the start bracket of an attribute selector."),
    css(425, 59, u"Missing class after the period of a class selector."),
    css(426, 59, u"Missing ID after the '#' character of an ID selector."),
    css(432, 16, u"It appears that the <style> element is being used in an external CSS file.",
        u"This element is only used to include CSS styles in HTML files and should not be used in external CSS "
        u"files."),
    css(440, 16,
        u"The font family name \"{1}\" should be in quotation marks (single or double) because the name contains "
        u"special characters, or a token/word of the name doesn't begin with an alphabetic character."),
    css(447, 16,
        u"The font family name \"{1}\" contains a comma. Be sure not to enclose more than one font family name in a "
        u"single pair of quotation marks.",
        u"For example, instead of font-family: \"Times New Roman, Courier New\", use font-family: \"Times New "
        u"Roman\", \"Courier New\". Note that each font family name is quoted separately.",
        coreids::msgFontFamilyComma),
    css(448, 16, u"{1}"),
    css(450, 16, nullptr),
    css(451, 59, u"Missing pseudo-class or pseudo-element."),
    css(455, 59, u"Missing comma in the media query list. Multiple media queries should be separated by commas."),
    css(457, 16, nullptr),
    css(462, 59, nullptr),
    css(465, 16, nullptr),
    css(504, 16, nullptr),
    css(505, 59, u"Missing pseudo-element after the colons.",
        u"Note: The two colon syntax is used to differentiate pseudo-elements (uses two colons) from pseudo-classes "
        u"(uses one colon)."),
    css(523, 16, u"The value \"{2}\" must be between 0 and 100, inclusive."),
    css(524, 59,
        u"The @phonetic-alphabet at-rule is not correctly formatted. A space then a string should follow "
        u"@phonetic-alphabet. For example, \"@phonetic-alphabet \"ipa\";\". Note: This at-rule may only appear once "
        u"in a style sheet and it must appear, when used, before any occurrence of the \"phonemes\" property."),
    css(525, 59,
        u"The @namespace at-rule is not correctly formatted. A space, then an optional namespace prefix, then a "
        u"quoted string/URI should follow @namespace. For example, \"@namespace lq \"http://www.example.com/lq\";\". "
        u"Note: Namespace prefixes are, like CSS counter names, case-sensitive."),

    // Date-coded numbers.
    err(coreids::caseMissingEquals, E::note, u"Missing equals sign (=) after the \"{1}\" attribute name."),
    err(coreids::caseMisplacedEquals, E::note, misplacedEquals),
    err(coreids::caseAttributeExpected, E::note, u"A valid attribute is expected here."),
    css(coreids::caseParsingStopped, 16, nullptr),
};

// printMessage.
constexpr NumberedMessage shorthand(int32_t number, int32_t msgid, const char16_t *text, int8_t type = 4) {
  // The msgid comes before the text here, the reverse of css() and error2(). Every entry made this
  // way has category 37 and the CSS ending. The type is 4 unless given: 520 passes 2 as its last
  // argument and becomes {520, 2, E::css, 37, ...}, while 122 passes nothing and gets 4.
  return {number, type, E::css, 37, kNoTable, 0, msgid, text, nullptr, nullptr};
}
// Differs from err() in that the ending is always plain and that no hint or infoNote can be set.
// Of the entries built with it, only caseAttributeNameCase passes a msgid; the others keep -1. The
// two integer value entries have a null text, so they contribute only their type and ending.
constexpr NumberedMessage error2(int32_t number, const char16_t *text, int32_t msgid = -1) {
  return {number, 1, E::plain, 0, kNoTable, 0, msgid, text, nullptr, nullptr};
}

// {1} is the name as written and {2} the spelling it should have, used twice. With {1} =
// lineargradient and {2} = linearGradient the question ends in "changed to <linearGradient>?".
// Exchanging the two values would recommend the wrong spelling. Two date-coded entries share this
// text.
constexpr const char16_t *elementNameCase =
    u"The element name <{1}> does not match (with case-sensitivity) <{2}>. Should this name be changed to <{2}>?";
// Takes its fields in the same order as elementNameCase: the name found, then the expected one,
// for example viewbox and viewBox. The two entries that share it are not identical, since only
// caseAttributeNameCase has a msgid of its own. That is why they remain separate rows.
constexpr const char16_t *attributeNameCase =
    u"The attribute name \"{1}\" does not match (with case-sensitivity) \"{2}\". Should this be changed to \"{2}\"?";

// The first two rows are written out field by field because no helper yields their mix of type,
// category and plain ending. The text of 110 is just {1}, so its whole wording comes from the
// value filled in. Classic rows may stand in any order among themselves, but a new one has to go
// before the first date-coded row, or the wellFormed check stops the build.
constexpr NumberedMessage secondCatalogue[] = {
    {108, 2, E::plain, 45, kNoTable, 0, -1,
     u"This <{1}> element has no attributes. Attributes are normally used with this element.", nullptr, nullptr},
    {110, 4, E::plain, 11, kNoTable, 0, coreids::msgGoodStyleText, u"{1}", nullptr, nullptr},
    shorthand(122, coreids::msgAfterFontShorthand,
              u"The \"{1}\" property occurs after the \"font\" shorthand property. The \"font\" shorthand property "
              u"already defines or resets the following properties: \"font-family\", \"font-size\", \"font-style\", "
              u"\"font-variant\", \"font-weight\", and \"line-height\". Therefore, the \"{1}\" property has been "
              u"defined twice. Consider using only the \"font\" shorthand property."),
    shorthand(124, coreids::msgBorderSideShorthand,
              u"The \"border-{2}\" shorthand property and the \"{1}\" property have both been used. The \"border-{2}\" "
              u"shorthand property already defines the following properties: \"border-{2}-color\", "
              u"\"border-{2}-style\", and \"border-{2}-width\". Therefore, the \"{1}\" property has been defined "
              u"twice. Consider using only the \"border-{2}\" shorthand property."),
    shorthand(125, coreids::msgBackgroundShorthand,
              u"The \"background\" shorthand property and the \"{1}\" property have both been used. The "
              u"\"background\" shorthand property already defines the following properties: "
              u"\"background-attachment\", \"background-color\", \"background-image\", \"background-origin\", "
              u"\"background-position\", \"background-repeat\", and \"background-size\". Therefore, the \"{1}\" "
              u"property has been defined twice. Consider using only the \"background\" shorthand property because "
              u"it's more widely supported and it's quicker to type."),
    shorthand(126, coreids::msgListStyleShorthand,
              u"The \"list-style\" shorthand property and the \"{1}\" property have both been used. The "
              u"\"list-style\" shorthand property already defines the following properties: \"list-style-image\", "
              u"\"list-style-position\", and \"list-style-type\". Therefore, the \"{1}\" property has been defined "
              u"twice. Consider using only the \"list-style\" shorthand property."),
    shorthand(127, coreids::msgBoxShorthand,
              u"The \"{2}\" shorthand property and the \"{1}\" property have both been used. The \"{2}\" shorthand "
              u"property already defines the following properties: \"{2}-bottom\", \"{2}-left\", \"{2}-right\", and "
              u"\"{2}-top\". Therefore, the \"{1}\" property has been defined twice. Consider using only the \"{2}\" "
              u"shorthand property."),
    shorthand(479, coreids::msgBorderRadiusShorthand,
              u"The \"border-radius\" shorthand property and the \"{1}\" property have both been used. The "
              u"\"border-radius\" shorthand property already defines the following properties: "
              u"\"border-top-right-radius\", \"border-bottom-right-radius\", \"border-bottom-left-radius\", and "
              u"\"border-top-left-radius\". Therefore, the \"{1}\" property has been defined twice. Consider using "
              u"only the \"border-radius\" shorthand property."),
    shorthand(520, coreids::msgBeforeFontShorthand,
              u"The \"{1}\" property occurs before the \"font\" shorthand property. The \"{1}\" property will likely be "
              u"ignored because the \"font\" shorthand defines or resets these properties to their initial values: "
              u"\"font-family\", \"font-size\", \"font-size-adjust\", \"font-stretch\", \"font-style\", "
              u"\"font-variant\", \"font-weight\", and \"line-height\". Consider removing the \"{1}\" property or use "
              u"it after the \"font\" property.",
              2),
    shorthand(coreids::caseBorderShorthand, coreids::msgBorderShorthand,
              u"The \"border\" shorthand property and the \"{1}\" property (with only one value) have both been used. "
              u"The \"border\" shorthand property already defines the following properties: \"border-style\", "
              u"\"border-color\", and \"border-width\". Therefore, the \"{1}\" property has been defined twice. "
              u"Consider using only the \"border\" shorthand property."),
    {coreids::caseQuoteSpansLines, 2, E::plain, 0, kNoTable, 0, -1, nullptr, nullptr, nullptr},
    error2(coreids::caseIntegerValue, nullptr),
    error2(coreids::caseIntegerValue2, nullptr),
    error2(coreids::caseElementNameCase, elementNameCase),
    error2(coreids::caseElementNameCaseForeign, elementNameCase),
    error2(coreids::caseAttributeNameCase, attributeNameCase, coreids::msgAttributeNameCase),
    error2(coreids::caseAttributeNameCaseForeign, attributeNameCase),
    error2(coreids::caseSpaceInSelfClosing, u"The '/' and '>' characters must not have whitespace between them."),
};

// The index of the classic numbers (50 to 525): the position in the catalogue + 1, 0 for none. Built when the
// program is compiled.
constexpr int32_t kFirstClassic = 50;
// Both bounds are inclusive, so the index has 525 - 50 + 1 = 476 one-byte slots. A classic number
// outside the range needs a bound moved; the index size, the lookup and the check all read these
// constants and follow along.
constexpr int32_t kLastClassic = 525;
using ClassicIndex = std::array<uint8_t, kLastClassic - kFirstClassic + 1>;

// Turns row order into a table addressed by number - 50. In errorCatalogue the first rows are 50,
// 90 and 52, so slot 0 receives 1, slot 40 receives 2 and slot 2 receives 3. Rows can therefore be
// grouped by subject and need no sorting. N is deduced from the array, so the row count never has
// to be maintained by hand.
template <size_t N>
constexpr ClassicIndex makeIndex(const NumberedMessage (&catalogue)[N]) {
  // The largest value stored is N, the position of the last row plus one. The cast to uint8_t
  // would not complain about a bigger one: the row at position 255 would store 256, which wraps to
  // 0 and reads as "no such message". This limit stops the build before that can happen.
  static_assert(N < 255, "the index holds positions in one byte");
  // The braces set every slot to 0, the mark for a number without a row. Slots that the loop never
  // writes depend on this, and so does evaluation at compile time, which may not read
  // uninitialised values.
  ClassicIndex index{};
  for (size_t i = 0; i < N; ++i) {
    const int32_t number = catalogue[i].number;
    // Date-coded rows are passed over because their number minus 50 would lie far beyond the
    // array. If a classic number occurred twice, the later row would overwrite the earlier one
    // here; wellFormed rules that out.
    if (number >= kFirstClassic && number <= kLastClassic) index[number - kFirstClassic] = static_cast<uint8_t>(i + 1);
  }
  return index;
}

// The index is recomputed with every build, so inserting or moving rows needs no other edit. It
// holds positions in errorCatalogue and has meaning only together with that array.
constexpr ClassicIndex errorIndex = makeIndex(errorCatalogue);
// Each catalogue needs an index of its own, since the same slot means different things in each.
// Slot 58, for number 108, holds 1 here because 108 is the first row of secondCatalogue, while it
// holds 0 in errorIndex because errorCatalogue has no 108.
constexpr ClassicIndex secondIndex = makeIndex(secondCatalogue);

// The position of a number in a catalogue (evaluated when the program is compiled).
template <size_t N>
constexpr size_t positionOf(const NumberedMessage (&catalogue)[N], int32_t number) {
  // A plain scan that yields the first row with the number. Its cost falls on the build and not on
  // the program, because BRD_DATE_CODED stores the result in a constexpr variable.
  for (size_t i = 0; i < N; ++i)
    if (catalogue[i].number == number) return i;
  // N is one past the last valid position and means "not found". The caller has to test for it
  // before subscripting; BRD_DATE_CODED does so with a static_assert.
  return N;
}

// The index passed in has to be the one built from this same catalogue. With the other one, a
// position would select an unrelated row or lie outside the array. The result points into a
// constant array with static lifetime, so it stays valid for the whole run and nobody has to free
// it.
template <size_t N>
const NumberedMessage *classic(const NumberedMessage (&catalogue)[N], const ClassicIndex &index, int32_t number) {
  // This test has to come before the subtraction: 49 would give -1, which turns into a huge
  // unsigned subscript. It is also where any number that is neither classic nor listed in a switch
  // below ends up, with null as the answer.
  if (number < kFirstClassic || number > kLastClassic) return nullptr;
  // The value is the row position plus one, or 0 for a gap inside the range. For 52 in
  // errorCatalogue, slot 2 holds 3.
  const uint8_t at = index[number - kFirstClassic];
  // Subtracting one undoes the offset added by makeIndex, so the 3 stored for 52 leads to row 2. A
  // number such as 51, which is within the range but has no row in errorCatalogue, reads 0 and
  // gives null; without the test the subscript would be -1.
  return at ? &catalogue[at - 1] : nullptr;
}

// Every classic number appears once, and the date-coded numbers follow the classic ones.
template <size_t N>
constexpr bool wellFormed(const NumberedMessage (&catalogue)[N]) {
  // Set by the first date-coded row and never cleared, so every later row has to be date-coded
  // too.
  bool dateCoded = false;
  for (size_t i = 0; i < N; ++i) {
    const int32_t number = catalogue[i].number;
    // The limit only separates the two groups and does not examine the date-coded value further.
    // Such rows skip the uniqueness test below. Numbers from 526 to 999999999 belong to neither
    // group and fail at the range test.
    if (number >= 1000000000) {
      dateCoded = true;
      continue;
    }
    // Rejects a classic row that stands after a date-coded one, as well as a number the index has
    // no slot for. Without the range part, makeIndex would skip such a row silently and the lookup
    // would never find it.
    if (dateCoded || number < kFirstClassic || number > kLastClassic) return false;
    // Starting at i + 1 compares each pair once, since earlier rows have already been compared
    // with this one. The work is quadratic but done by the compiler, and the row limit in
    // makeIndex keeps it to some 32000 comparisons at most.
    for (size_t j = i + 1; j < N; ++j)
      if (catalogue[j].number == number) return false;
  }
  return true;
}
// Turns a misplaced, repeated or out-of-range row into a build error. A repeated number would
// otherwise compile and simply hide the earlier of its two rows.
static_assert(wellFormed(errorCatalogue));
// The catalogues are checked separately, so a number may occur in both without failing. That is
// harmless to the lookups, because each of the two find functions reads only its own catalogue.
static_assert(wellFormed(secondCatalogue));

} // namespace

// Expands to a complete case that returns, so nothing falls through to the next one. The braces
// give each case its own constant at; without them the repeated declarations would clash. The id
// has to be a compile-time constant, both as a case label and for positionOf. If the catalogue has
// no row for it, at equals the array size and the static_assert stops the build. At run time only
// the return of a fixed address remains.
#define BRD_DATE_CODED(catalogue, id)                                                                               \
  case id: {                                                                                                           \
    constexpr size_t at = positionOf(catalogue, id);                                                                   \
    static_assert(at < std::size(catalogue));                                                                          \
    return &catalogue[at];                                                                                             \
  }

// Returns the printError entry for a number, or null if there is none. For 52 the switch goes to
// default, slot 2 of errorIndex holds 3 and the result is row 2. For 100, slot 50 holds 0 and the
// result is null. Entries such as 50 and 53 are found but have a null text, so a caller has two
// separate conditions to check.
const NumberedMessage *findNumberedMessage(int32_t number) {
  // Date-coded numbers are too large for the index and need a case each. A new date-coded row in
  // the catalogue has to be listed here as well: the assertions prove that each case has a row,
  // but not that each row has a case. A row left out would compile and then be answered with null
  // by the default branch.
  switch (number) {
    // The order of these cases has no effect on the result. Two ids with the same value would be
    // rejected by the compiler as duplicate case labels, which covers the repeats that wellFormed
    // does not look for among date-coded rows.
    BRD_DATE_CODED(errorCatalogue, coreids::caseMissingEquals)
    BRD_DATE_CODED(errorCatalogue, coreids::caseMisplacedEquals)
    BRD_DATE_CODED(errorCatalogue, coreids::caseAttributeExpected)
    BRD_DATE_CODED(errorCatalogue, coreids::caseParsingStopped)
  default: return classic(errorCatalogue, errorIndex, number);
  }
}

// Works like findNumberedMessage but on the printMessage catalogue, and the two never fall back on
// each other. For 124, slot 74 of secondIndex holds 4 and the result is row 3, the border side
// shorthand. For 52 the result is null here, although printError has an entry with that number.
// The caller must therefore know which catalogue a number belongs to.
const NumberedMessage *findSecondMessage(int32_t number) {
  // All nine date-coded rows of secondCatalogue are listed, and a tenth would need its own line
  // here too. Ids that share a text, such as the two for element name case, still have a case
  // each, so the entry returned always carries the number that was asked for.
  switch (number) {
    BRD_DATE_CODED(secondCatalogue, coreids::caseBorderShorthand)
    BRD_DATE_CODED(secondCatalogue, coreids::caseQuoteSpansLines)
    BRD_DATE_CODED(secondCatalogue, coreids::caseIntegerValue)
    BRD_DATE_CODED(secondCatalogue, coreids::caseIntegerValue2)
    BRD_DATE_CODED(secondCatalogue, coreids::caseElementNameCase)
    BRD_DATE_CODED(secondCatalogue, coreids::caseElementNameCaseForeign)
    BRD_DATE_CODED(secondCatalogue, coreids::caseAttributeNameCase)
    BRD_DATE_CODED(secondCatalogue, coreids::caseAttributeNameCaseForeign)
    BRD_DATE_CODED(secondCatalogue, coreids::caseSpaceInSelfClosing)
  default: return classic(secondCatalogue, secondIndex, number);
  }
}

#undef BRD_DATE_CODED
