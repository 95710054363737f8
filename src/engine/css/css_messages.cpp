// The message table of the CSS checker and its sentences: each row names its message (CssMessage, CssSentence) and
// stands in the place of that message, which the compiler checks.
#include "engine/css/css_messages.h"

#include <iterator>

#include "engine/core/message_report.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"
#include "engine/css/css_ids.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_notes.h"

namespace {

constexpr int8_t error = MsgRecord::typeError;
constexpr int8_t warning = MsgRecord::typeWarning;
constexpr int8_t messageType = MsgRecord::typeMessage;

constexpr int8_t accessibility = 4;
constexpr int8_t compatibility = 5;
constexpr int8_t style = 11; // also the low-level features' notes
constexpr int8_t cssCompatibility = 12;
constexpr int8_t general = 16;
constexpr int8_t css21 = 17;
constexpr int8_t amp = 55;
constexpr int8_t mobile = 43;
constexpr int8_t security = 44;
constexpr int8_t obsolete = 52;
constexpr int8_t parsing = 59;
constexpr int8_t wcag = 23;
constexpr int8_t accessibilityOrWcag = 29; // WCAG 2 while its checks are on, else general accessibility
constexpr int8_t tips = 30;
constexpr int8_t badValue = 64;
constexpr int8_t svg = 70;
// the categories of the later rows
constexpr int8_t notStandards = 50;
constexpr int8_t mozilla = 49;
constexpr int8_t msie = 9;
constexpr int8_t deprecated = 15;
constexpr int8_t searchEngine = 21;
constexpr int8_t assumedDefaults = 33;
constexpr int8_t mayNotBeIntended = 46;
constexpr int8_t multipleDefinitions = 37;

constexpr const char16_t *hoverTouch =
    u"Many mobile devices use touch screens making \":hover\" problematic, cumbersome, or impossible to use.";

constexpr const char16_t *lineHeightText =
    u"Use a minimum value of 1.5 for \"line-height\" for main paragraph content. Lower values may cause content to be "
    u"difficult to read for people with cognitive concerns such as dyslexia.";
constexpr const char16_t *focusOutlineText =
    u"Removing the outline here (where :focus is used) may remove and make invisible the default focus indicator thus "
    u"reducing accessibility. Ensure that the focus indicator is sufficiently visible.";
constexpr const char16_t *outlineRemovalText =
    u"Removing the browser's default focus style may be harmful for accessibility. ||The default focus style can by "
    u"removed by using \"outline-style: none\", \"outline-width: 0\", or the \"outline\" shorthand without specifying "
    u"an outline-style (because the default outline-style is \"none\"). ||If the outline must be removed, then be "
    u"sure to provide alternative focus styling (like a background color, a custom outline, etc) to restore any loss "
    u"of accessibility.";
constexpr const char16_t *obscureText =
    u"Ensure that elements positioned with \"absolute\" or \"fixed\" do not obsure other content when the page is "
    u"zoomed to increase text size.";
constexpr const char16_t *justifiedTextText =
    u"Avoid justified text because the inconsistent spacing between words can make reading more difficult for people "
    u"with cognitive concerns such as dyslexia.";
// the accessibility notes of the value checkers
constexpr const char16_t *uppercaseText =
    u"Avoid large sections of text set with a text-transform value of \"uppercase\", which may be difficult for "
    u"people with cognitive concerns such as dyslexia to read.";
constexpr const char16_t *wordSpacingText =
    u"Avoid large positive or negative values for \"word-spacing\", which can make text unreadable.";
constexpr const char16_t *generatedContentText =
    u"CSS generated content is not included in the DOM so it will not be represented in the accessibility tree.";
constexpr const char16_t *backgroundImageText =
    u"Assistive technology cannot parse background images. If a background image contains information or colors "
    u"that are critical to understanding the page's overall purpose then it is better to provide the information "
    u"semantically in the document";

// the texts of the pseudo-class notes that several rows share (css_pseudo_notes.cpp)
constexpr const char16_t *css3PseudoClassText =
    u"The \":{1}\" pseudo-class {2}is a new CSS3 pseudo-class. Some browsers may not support (or fully support) this "
    u"pseudo-class.";
constexpr const char16_t *pseudoClassWidelyText = u"The \":{1}\" pseudo-class may not yet be widely supported.";
constexpr const char16_t *pseudoClassLimitedText = u"The \":{1}\" pseudo-class has limited or no support.";
constexpr const char16_t *pseudoClassExperimentalText =
    u"The \":{1}\" experimental pseudo-class has limited or no support.";
constexpr const char16_t *exclusivePairText =
    u"The \":{1}\" and \":{2}\" pseudo-classes are mutually exclusive. When used together these pseudo-classes "
    u"should never match any element.";
// the texts of the family notes (css_property_notes.cpp)
constexpr const char16_t *khtmlFamilyText =
    u"Found the proprietary Konqueror browser property \"{1}\". {2}There may be other proprietary Konqueror browser "
    u"properties.";
constexpr const char16_t *mozFamilyText =
    u"Found the proprietary Mozilla/Firefox property \"{1}\". {2}There may be other proprietary Mozilla/Firefox "
    u"properties.";
constexpr const char16_t *msFamilyText =
    u"Found the proprietary Microsoft property \"{1}\". {2}There may be other proprietary Microsoft properties.";
constexpr const char16_t *webkitFamilyText =
    u"Found the proprietary Chrome/Safari/WebKit property \"{1}\". {2}There may be other proprietary WebKit "
    u"properties.";
// the texts of the media feature status notes (css_media_features.cpp)
constexpr const char16_t *featureNonStandardText = u"The \"{1}\" {2} is non-standard.";
constexpr const char16_t *featureDeprecatedLevel4Text =
    u"The \"{1}\" {2} is deprecated in Media Queries Level 4 and should not be used.";
constexpr const char16_t *featureDeprecatedText = u"The \"{1}\" {2} is deprecated and should not be used.";
constexpr const char16_t *featureObsoleteText = u"The \"{1}\" {2} is obsolete and should not be used.";
constexpr const char16_t *featurePoorText = u"The \"{1}\" {2} has limited or no support.";
constexpr const char16_t *featureExperimentalPoorText = u"The experimental \"{1}\" {2} has limited or no support.";
constexpr const char16_t *featureGainingText =
    u"The \"{1}\" {2} is gaining support but may not yet be widely supported.";
constexpr const char16_t *featureExperimentalGainingText =
    u"The experimental \"{1}\" {2} is gaining support but may not yet be widely supported.";
// the texts of the unknown vendor pseudo-classes (css_pseudo_classes.cpp)
constexpr const char16_t *mozPseudoClassText =
    u"The proprietary Mozilla pseudo-class \":{1}\" is not recognized as a valid Mozilla extension.";
constexpr const char16_t *msPseudoClassText =
    u"The proprietary Microsoft pseudo-class \":{1}\" is not recognized as a valid Microsoft extension. ";
// the text of the pseudo-element notes that several rows share (css_pseudo_elements.cpp)
constexpr const char16_t *pseudoElementGainingText =
    u"The \"::{1}\" pseudo-element is gaining support but may not yet be widely supported.";
// the texts of the proprietary and unknown vendor-prefixed property names (css_property_names_check.cpp)
constexpr const char16_t *appleText =
    u"Found an Apple proprietary property \"{1}\". {2}There may be other -apple- properties.";
constexpr const char16_t *operaText = u"The \"{1}\" vendor prefixed property is now considered obsolete and/or "
                                      u"useless. {2}There may be other -o- properties.";
constexpr const char16_t *wapText = u"Found an obsolete Wireless CSS (also WCSS or WAP CSS) proprietary property "
                                    u"\"{1}\". {2}There may be other WCSS properties.";
constexpr const char16_t *xvText =
    u"Found an obsolete proprietary property \"{1}\". {2}There may be other -xv- properties.";
constexpr const char16_t *unknownVendorText = u"Found the unknown proprietary property \"{1}\". ";
constexpr const char16_t *khtmlUnknownText = u"Found the unknown proprietary Konqueror browser property \"{1}\". "
                                             u"{2}{3}There may be other proprietary Konqueror browser properties.";
constexpr const char16_t *mozUnknownText = u"Found the unknown proprietary Mozilla/Firefox property \"{1}\". "
                                           u"{2}{3}There may be other proprietary Mozilla/Firefox properties.";
constexpr const char16_t *msUnknownText = u"Found the unknown proprietary Microsoft property \"{1}\". {2}{3}There may "
                                          u"be other proprietary Microsoft properties.";
constexpr const char16_t *webkitUnknownText =
    u"Found the unknown proprietary WebKit property \"{1}\". {2}{3}There may be other proprietary WebKit properties.";
// the text of an invalid type selector (css_selector_checks.cpp)
constexpr const char16_t *invalidTypeSelectorText = u"This type selector (element name) is invalid.";
// the texts of the var- prefix and of expression() (css_property_dispatch.cpp, css_expected_values.cpp)
constexpr const char16_t *varPrefixText =
    u"The \"{1}\" property is not a recognized style property. Is this a custom property or variable name? If so then "
    u"use the prefix \"--\" instead of the obsolete prefix \"var-\".";
constexpr const char16_t *expressionText =
    u"The CSS expression() value is Internet Explorer 5+ specific and is a non-standard CSS entity/value. Because it "
    u"is IE specific, obsolete, and creates other problems (such as frequent evaluation of the expression in IE), it "
    u"is strongly recommended that expression() be avoided.";
// the texts of the later rows that two rows share
constexpr const char16_t *webkit3dText =
    u"While the \"{1}\" media feature is currently supported by most browsers, it is still recommended to use an "
    u"@supports feature query instead.";
constexpr const char16_t *webkitFeatureText =
    u"The \"{1}\" media feature is non-standard and has limited browser support. Use the @supports ({2}) feature "
    u"query instead.";
constexpr const char16_t *notArgumentText =
    u"The \":not()\" pseudo-class should specify a valid comma-separated list of complex selectors (a "
    u"<complex-selector-list>) as an argument.";
constexpr const char16_t *twoColonSyntaxText = u"The \":{1}\" pseudo-element must use the two colon syntax \"::{1}\".";
constexpr const char16_t *mozPseudoElementText =
    u"The proprietary Mozilla pseudo-element \"{1}\" is not recognized as a valid Mozilla pseudo-element extension.";
constexpr const char16_t *msPseudoElementText =
    u"The proprietary Microsoft pseudo-element \"{1}\" is not recognized as a valid Microsoft pseudo-element "
    u"extension. ";
constexpr const char16_t *oneColonSyntaxText =
    u"The \":{1}\" pseudo-class must use the one colon syntax (:{1}). The two colon syntax is only for "
    u"pseudo-elements. ";
constexpr const char16_t *strayRightBraceText = u"Found an extra or misplaced right curly brace.";
constexpr const char16_t *backgroundNoColorText =
    u"When a background color is defined, a foreground color should also be defined (by using the \"color\" "
    u"property).";
constexpr const char16_t *colorNoBackgroundText =
    u"When a foreground color is defined, a background color should also be defined (by using the \"background\" or "
    u"\"background-color\" property).";
constexpr const char16_t *deprecatedMediaTypeText =
    u"The \"{1}\" media type has been deprecated in Media Queries 4 and should not be used.";
constexpr const char16_t *valueAfterText = u"Expected a valid value after '{1}' for \"{2}\".";
constexpr const char16_t *ampAtRuleText =
    u"The \"@{1}\" at-rule is not allowed in AMP documents. Currently allowed at-rules are: @font-face, @keyframes, "
    u"@media, @page, and @supports.";
constexpr const char16_t *counterStyleText =
    u"Expected a valid counter style name here for the @counter-style at-rule.";
constexpr const char16_t *missingColonText =
    u"Bad CSS declaration; cannot find the colon separating the property name from its value.";

// the rgb() and hsl() notes' texts that two rows share
constexpr const char16_t *opaqueAlphaText =
    u"The {1}() color value has an alpha channel value of 1 (fully opaque). When the alpha value is 1 and "
    u"transparency is not needed, it is recommended that {2} be used instead for improved backward compatibility, "
    u"smaller file size, and better readability.";
constexpr const char16_t *alphaWithFunctionText =
    u"The {1}() (instead of {2}()) function was used with an alpha value. Using an alpha value with {1}() is "
    u"supported by modern web browsers but is not supported by some older and obsolete web browsers.";
constexpr const char16_t *missingAlphaText =
    u"The {1}() color value has no alpha channel value. When there is no alpha value, it is recommended that {2} be "
    u"used instead for improved backward compatibility, smaller file size, and better readability.";
constexpr const char16_t *percentAlphaText =
    u"The {1}() color value has an alpha value that is a percentage. Using an alpha value that is a percentage is "
    u"supported by modern web browsers but is not supported by some older and obsolete web browsers.";
constexpr int8_t legacyCategory = 42;
constexpr const char16_t *intrinsicText =
    u"The \"intrinsic\" value is an obsolete non-standard Safari/WebKit value. The standard value is \"max-content\".";
constexpr const char16_t *fillAvailableText =
    u"The \"fill-available\" value is an obsolete non-standard Safari/WebKit value. This value may have limited or no "
    u"browser support. There's an experimental CSS value \"stretch\" but current browsers may require "
    u"\"-webkit-fill-available\" or \"-moz-available\".";
constexpr const char16_t *stretchText =
    u"The \"stretch\" value is gaining support but may not yet be widely supported. Current browsers may require "
    u"\"-webkit-fill-available\" or \"-moz-available\".";
constexpr const char16_t *langCodeText =
    u"The \":lang()\" pseudo-class appears to specify an invalid or unrecognized language code \"{1}\".";
constexpr const char16_t *orientationFlipText =
    u"The \"flip\" and <angle> values for the \"{1}\" property are deprecated and optional for browsers to implement. "
    u"Furthermore, these values are not currently supported by any major browser.";
constexpr const char16_t *leftRightText = u"The \"{1}\" property does not take \"left\" and \"right\" values.";
constexpr const char16_t *dataUriFormatText = u"This data URI does not appear to be in the proper format "
                                              u"(data:[<mediatype>][;charset=<charset>][;base64],<data>).";
constexpr const char16_t *ieFilterText =
    u"This \"filter\" CSS property looks like it uses the obsolete Internet Explorer syntax that is only supported by "
    u"Internet Explorer 5.5 through IE9 (it was removed in IE10). This obsolete IE syntax should no longer be used (if "
    u"it must be used, then consider using -ms-filter instead, but note that the syntax is slightly different). Note: "
    u"Modern browsers now support the new \"filter\" syntax which is different than the obsolete IE syntax.";
constexpr const char16_t *repeatedComponentText = u"The {1} value has already been specified earlier in the value.";
constexpr const char16_t *featureTagText =
    u"Expected an <opentype-tag> string value here that is a case-sensitive OpenType feature tag consisting of "
    u"exactly four (4) ASCII characters.";
constexpr const char16_t *axisTagText =
    u"Expected an <opentype-tag> string value here that is a case-sensitive OpenType or TrueType variation axis name "
    u"consisting of exactly four (4) ASCII characters.";
constexpr const char16_t *italicText =
    u"Avoid large sections of italic (or oblique) text, which may be difficult for people with cognitive concerns "
    u"such as dyslexia to read.";
constexpr const char16_t *techStringText = u"Expected a keyword here, not a <string>.";
constexpr const char16_t *techUnknownText = u"Invalid or unknown font technology \"{1}\".";
constexpr const char16_t *letterSpacingText =
    u"When specifying letter-spacing values, be sure to avoid large positive or large negative values that make the "
    u"text too difficult to read (because there is too much or too little space between letters).";
constexpr const char16_t *maxSizeZoomText =
    u"Ensure that elements set with a {1} are not truncated and/or do not obscure other content when the page is "
    u"zoomed to increase text size. [AA, 1.4.4].";
constexpr const char16_t *blendModePlusText =
    u"The \"{1}\" value for the \"{2}\" property may not yet be widely supported.";
constexpr const char16_t *gridLineExpectedText =
    u"Expected a valid <grid-line> value after '/', where <grid-line> = \"auto | <custom-ident> | [ [ <integer "
    u"[-\u221e,-1]> | <integer [1,\u221e]> ] && <custom-ident>? ] | [ span && [ <integer [1,\u221e]> || <custom-ident> "
    u"] ]\".";
constexpr const char16_t *sameGridLinesText =
    u"The value for the \"{1}\" property appears to specify the same value for {2}. If the start line is equal to "
    u"the end line then the end line is removed.";
constexpr const char16_t *condensedText =
    u"Avoid fonts that are too condensed, especially if the font has a low contrast color ratio. This may cause "
    u"reading difficulty for people with cognitive concerns such as dyslexia.";
constexpr const char16_t *msOverflowAxisText =
    u"IE8 introduced the \"-ms-overflow-x\" and \"-ms-overflow-y\" properties as synonyms for \"overflow-x\" and "
    u"\"overflow-y\". It is recommended that the \"-ms-\" prefixed synonyms not be used.";
constexpr const char16_t *unitCaseText = u"Capital letters are valid here but not recommended. Use \"{1}\" instead.";
constexpr const char16_t *unquotedFamilyText = u"The font family name \"{1}\" contains {2} but is not quoted.";
// the space-syntax colour functions' channel ranges that two rows share
constexpr const char16_t *labAxisRangeText =
    u"Expected a <number> or <percentage> representing -160 to 160 here (where -100% = -125 and 100% = 125). This "
    u"value may be clamped to an allowable or usable range.";
constexpr const char16_t *oklabAxisRangeText =
    u"Expected a <number> between -0.4 and 0.4 or a <percentage> between -100% and 100% here. This value may be "
    u"clamped to an allowable or usable range.";
constexpr int8_t tailwind = 76;
constexpr int8_t useless = 35;
constexpr const char16_t *atRuleIgnoredText = u"The {1} at-rule will be ignored.";
constexpr const char16_t *mixedAndText = u"Expected \"and\" instead of \"{1}\" here.";
constexpr const char16_t *mixedOrText = u"Expected \"or\" instead of \"{1}\" here.";
constexpr const char16_t *complexListArgumentText =
    u"The \"{1}\" pseudo-class should specify a valid comma-separated list of complex selectors (a "
    u"<complex-selector-list>) as an argument.";
constexpr const char16_t *thinWeightText =
    u"Some people may have difficulty reading text with a low font-weight like 100 (thin/hairline), 200 (extra "
    u"light/ultra light), or any weight below 300, especially if the font has a low contrast color ratio.";
constexpr const char16_t *unitLightnessRangeText =
    u"Expected a <number> between 0 and 1 or a <percentage> between 0% and 100% here. This value may be clamped to "
    u"an allowable or usable range.";

// the colour functions' errors: the category of an error in a style attribute, and the texts two rows share
constexpr int8_t inAttribute = 0;
constexpr const char16_t *fromColourText = u"Expected a valid <color> value after \"from\".";
constexpr const char16_t *colourParseText = u"An error trying to parse an expected value occurred around here.";
constexpr const char16_t *commaNotSpaceText =
    u"Found a comma where space-separated values are expected. Comma-separated values are not valid here.";
constexpr const char16_t *spaceSeparationText = u"Error in value or missing space separation.";
constexpr const char16_t *commaMixedText =
    u"Found a comma where space-separated values are expected. Do not mix comma-separated and space-separated values.";
constexpr const char16_t *valueSeparationText = u"Error in value or missing value separation.";
constexpr const char16_t *alphaSlashText =
    u"Expected a '/' then alpha value here. This text should be removed or corrected.";
constexpr const char16_t *alphaAfterSlashText =
    u"Missing or invalid alpha value after the '/' character. The '/' character should be removed or a valid alpha "
    u"value should follow it.";
constexpr const char16_t *noneInCommaSyntaxText = u"The keyword \"none\" is not allowed in this syntax.";
constexpr const char16_t *rgbPercentText = u"Expected a percentage value in the range of 0% to 100% (inclusive) here.";
constexpr const char16_t *rgbIntegerText =
    u"Expected a number in the range of 0 to 255 (inclusive) here but found out-of-range number {1}.";
constexpr const char16_t *rgbBothText =
    u"The syntax for both rgb() and rgba() is \"rgb(\" or \"rgba(\" followed by a comma-separated (or space-separated) "
    u"list of three integer values or three percentage values followed by an optional alpha value. End the color "
    u"with a closing ')'. If using space-separated values then a '/' must preceed the alpha value if specified.";
constexpr const char16_t *rgbLegacyText = u"The legacy syntax for rgb() is \"rgb(\" followed by a comma-separated list "
                                          u"of three integers or three percentages followed by ')'.";
constexpr const char16_t *rgbaLegacyText =
    u"The legacy syntax for rgba() is \"rgba(\" followed by a comma-separated list of three integer values or three "
    u"percent values followed by an alpha value followed by ')'.";
constexpr const char16_t *rgbModernText = u"The modern syntax for rgb() and rgba() is rgb( [from <color>]? [<number> | "
                                          u"<percentage> | none]{3} [ / [<alpha-value> | none] ]? ).";
constexpr const char16_t *hslBothText =
    u"The syntax for both hsl() and hsla() is \"hsl(\" or \"hsla(\" followed by a comma-separated (or space-separated) "
    u"list of the following values (in order): a hue value (an <angle>), a saturation percentage, a lightness "
    u"percentage, and an optional alpha value. End the color with a closing ')'. If using space-separated values then "
    u"a '/' must preceed the alpha value if specified.";
constexpr const char16_t *hslLegacyText = u"The legacy syntax for hsl() is \"hsl(\" followed by a hue value, then a "
                                          u"comma, then a saturation percentage, then another comma, then a lightness "
                                          u"percentage, then a ')'.";
constexpr const char16_t *hslaLegacyText =
    u"The legacy syntax for hsla() is \"hsla(\" followed by a hue integer value, then a comma, then a saturation "
    u"percentage, then another comma, then a lightness percentage, then another comma, then an alpha value, then a "
    u"')'.";
constexpr const char16_t *hslModernText =
    u"The modern syntax for hsl() and hsla() is hsl( [from <color>]? [<hue> | none] [<percentage> | <number> | none] "
    u"[<percentage> | <number> | none] [ / [<alpha-value> | none] ]? ).";
constexpr const char16_t *modernSyntaxText = u"The modern syntax for {1}() is {1}{2}.";
constexpr const char16_t *hwbSyntaxText =
    u"The syntax for hwb() is \"hwb(H W B [/ A])\", or \"hwb(\" followed by a space-separated list of the following "
    u"values (in order): a hue value (an <angle>), a white value (0% to 100%), a black value (0% to 100%), and an "
    u"optional alpha value. End the color with a closing ')'. A '/' character must preceed the alpha value if "
    u"specified.";
constexpr const char16_t *labSyntaxText =
    u"The syntax for lab() is \"lab(L a b [/ A])\", or \"lab(\" followed by a space-separated list of the following "
    u"values (in order): a CIE Lightness (a <percentage> not less than 0%), a distance along the \"a\" axis in the Lab "
    u"colorspace (a <number>), a distance along the \"b\" axis in the Lab colorspace (a <number>), and an optional "
    u"alpha value. End the color with a closing ')'. A '/' character must preceed the alpha value if specified.";
constexpr const char16_t *lchSyntaxText =
    u"The syntax for lch() is \"lch(L C H [/ A])\", or \"lch(\" followed by a space-separated list of the following "
    u"values (in order): a CIE Lightness (a <percentage>), a chroma value (a <number>), a <hue> value, and an optional "
    u"alpha value. End the color with a closing ')'. A '/' character must preceed the alpha value if specified.";
constexpr const char16_t *oklabSyntaxText =
    u"The syntax for oklab() is \"oklab(L a b [/ A]), or oklab( [ <percentage> | <number> | none ] [ <percentage> | "
    u"<number> | none ] [ <percentage> | <number> | none ] [ / [ <alpha-value> | none ] ]? )\".";
constexpr const char16_t *oklchSyntaxText =
    u"The syntax for oklch() is \"oklch(L C H [/ A]), or oklch( [ <percentage> | <number> | none ] [ <percentage> | "
    u"<number> | none ] [ <hue> | none ] [ / [ <alpha-value> | none ] ]? )\".";
constexpr const char16_t *colorSyntaxText =
    u"The syntax for color() is \"color( <colorspace-params> [ / [ <alpha-value> | none ] ]? )\".";
constexpr const char16_t *colorSpaceText =
    u"Expected a valid <predefined-rgb> or <xyz-space> value here, where <predefined-rgb> = \"srgb | srgb-linear | "
    u"display-p3 | a98-rgb | prophoto-rgb | rec2020\", and <xyz-space> = \"xyz | xyz-d50 | xyz-d65\".";

// the property checkers' texts that two rows share
constexpr const char16_t *backgroundClipTextText =
    u"When using \"{1}: text\", ensure that the contrast ratio between the background color and the text color is "
    u"high enough to keep text readable{2}.";
constexpr const char16_t *mozillaDisplayText =
    u"The \"{1}\" value for the \"{2}\" property is a deprecated non-standard Mozilla value.";
constexpr const char16_t *oldFlexbox2009Text =
    u"The \"{1}\" value for the \"{2}\" property is from an obsolete 2009 flexbox syntax.|| While some browsers may "
    u"still (somewhat) support the old syntax, any support could be removed in the future. If possible, use (or "
    u"update to) the new syntax. Visit {3} for more information.||";
constexpr const char16_t *oldFlexbox2012Text =
    u"The \"{1}\" value for the \"{2}\" property is from an obsolete 2012 flexbox syntax supported only by IE10.|| "
    u"Note that IE11 supports the new flexbox syntax (although it's buggy) and does not require the -ms- prefix. If "
    u"possible, use (or update to) the new syntax. Use this old syntax only if IE10 flexbox support is required.||";
constexpr const char16_t *alignmentBaselineText =
    u"The \"{1}\" value for the \"{2}\" property is deprecated and/or non-standard.";
constexpr const char16_t *fontVariantAllCapsText =
    u"Avoid large sections of text set with a font-variant value of \"all-small-caps\" or \"all-petite-caps\", which "
    u"may be difficult for people with cognitive concerns such as dyslexia to read.";
// the texts of the length unit notes that several rows share (style_value_numbers.cpp)
constexpr const char16_t *lengthUnitGainingText =
    u"The length unit \"{1}\" is gaining support but may not yet be widely supported.";
constexpr const char16_t *mozmmUnitText =
    u"The \"{1}\" unit is a non-standard, proprietary, and experimental Mozilla unit. This unit is only supported by "
    u"Firefox 4 to 58 (it was removed in Firefox 59).";
constexpr const char16_t *clampedText =
    u"The \"{1}\" property has a value outside the range of 0.0 to 1.0. While this is technically valid, the number "
    u"will be clamped to the range of 0.0 to 1.0.";
constexpr const char16_t *listElementExpectedText = u"Expected {1} here.";
constexpr const char16_t *listCommaInsteadText =
    u"Expected {1} here but instead found an unexpected comma. Is this an extra or misplaced comma?";
constexpr const char16_t *commaInSpaceListText = u"Use space characters to separate values here, not commas.";
constexpr const char16_t *vmUnitText =
    u"The viewport length unit (\"{1}\") is non-standard and only supported by some versions of the obsolete Internet "
    u"Explorer browser. Avoid if possible. The standard unit is \"vmin\".";

// A row of the table: the message it is for (the row's place in the table is its number, checked below) and its
// entry.
struct CssRow {
  CssMessage message;
  MessageEntry entry;
};

constexpr CssRow messages[] = {
    // the conditional group at-rules and their conditions
    {CssMessage::containerSupport,
     {css_ids::idContainerSupport, warning, compatibility,
      u"The @container at-rule is gaining support but may not yet be widely supported."}},
    {CssMessage::containerInvalid,
     {css_ids::idContainerInvalid, error, parsing, u"Invalid <container-condition> / <container-query>."}},
    {CssMessage::supportsSupport,
     {css_ids::idSupportsSupport, warning, compatibility,
      u"Older browsers may not support the @supports at-rule. For example, @supports is not supported by Internet "
      u"Explorer (including IE11) and Safari 8.4-, but is supported by Chrome 28+, Edge 12+, Firefox 22+, Opera 12.1+, "
      u"and Safari 9+."}},
    {CssMessage::supportsMissing,
     {css_ids::idSupportsMissing, error, parsing, u"Expected a supports condition here. Is it missing or misplaced?"}},
    {CssMessage::supportsInvalid,
     {css_ids::idSupportsInvalid, error, parsing,
      u"Invalid <supports-condition>. Expected \"not <supports-in-parens> | <supports-in-parens> [ and "
      u"<supports-in-parens> ]* | <supports-in-parens> [ or <supports-in-parens> ]*\"."}},
    {CssMessage::scopeSupport,
     {css_ids::idScopeSupport, warning, compatibility,
      u"The @scope at-rule is gaining support but may not yet be widely supported."}},
    {CssMessage::startingStyleSupport,
     {css_ids::idStartingStyleSupport, warning, compatibility,
      u"The @starting-style at-rule is gaining support but may not yet be widely supported."}},
    {CssMessage::documentObsolete,
     {css_ids::idDocumentObsolete, warning, obsolete,
      u"The @document at-rule is now considered deprecated/obsolete.|| It has limited or no support, and has been "
      u"removed from the relevant web standards. Avoid using @document.||"}},
    {CssMessage::documentMissing,
     {css_ids::idDocumentMissing, error, parsing,
      u"Cannot get an @document matching function. Expected one of the following matching functions here: url(), "
      u"url-prefix(), domain(), media-document(), or regexp(). Separate multiple matching functions with commas."}},
    {CssMessage::documentFunction,
     {css_ids::idDocumentFunction, error, general,
      u"Expected one of the following @document matching functions here: url(), url-prefix(), domain(), "
      u"media-document(), or regexp()."}},
    {CssMessage::notWithout,
     {css_ids::idNotWithout, error, parsing, u"Missing valid <supports-in-parens> after \"not\"."}},
    {CssMessage::notBadPractice,
     {css_ids::idNotBadPractice, warning, compatibility,
      u"Some developers consider using the \"not\" operator to be bad practice because browser support for @supports "
      u"itself must be considered. If you don't need support for IE 11 and Safari/iOS 8 and older (which don't "
      u"support @supports) then this shouldn't be an issue."}},
    {CssMessage::operatorWithout,
     {css_ids::idOperatorWithout, error, parsing, u"Missing valid <supports-in-parens> after \"{1}\"."}},
    {CssMessage::andInsteadOfOr,
     {css_ids::idSupportsMixed, error, parsing, u"Expected \"and\" instead of \"or\" here."}},
    {CssMessage::orInsteadOfAnd,
     {css_ids::idSupportsMixed, error, parsing, u"Expected \"or\" instead of \"and\" here."}},
    {CssMessage::semicolonBeforeParenthesis,
     {css_ids::idSemicolon, error, general,
      u"Unexpected semicolon (';') after <declaration> and before right parenthesis."}},
    {CssMessage::supportsFunction,
     {css_ids::idSupportsFunction, warning, general, u"Invalid or unknown @supports function {1}()."}},
    {CssMessage::rightParenthesisHere, {-1, error, parsing, u"Expected right parenthesis here."}},
    // the placement of the statement at-rules and the block at-rules' support notes
    {CssMessage::viewTransitionSupport,
     {css_ids::idViewTransition, warning, compatibility,
      u"The @view-transition at-rule is gaining support but may not yet be widely supported."}},
    {CssMessage::pageMarginSupport,
     {css_ids::idPageMargin, warning, compatibility,
      u"Margin at-rules (e.g. @bottom-left-corner, @bottom-right, @right-top, @top-left, etc.) have limited or no "
      u"support."}},
    {CssMessage::charsetPlace, {css_ids::idCharsetPlace, error, general, u"The location of this @charset is invalid."}},
    {CssMessage::charsetLiteral,
     {css_ids::idCharsetLiteral, error, general,
      u"The @charset rule must be written literally, i.e., the 10 characters '@charset \"' (in lowercase with the "
      u"double quote and without backslash escapes), followed by the encoding name, followed by '\";'."}},
    {CssMessage::importAfterNamespace,
     {css_ids::idImportAfterNamespace, error, general,
      u"The location of this @import is invalid. A @namespace at-rule appears before this @import at-rule."}},
    {CssMessage::importPlace, {css_ids::idImportPlace, error, general, u"The location of this @import is invalid."}},
    {CssMessage::namespacePlace,
     {css_ids::idNamespacePlace, error, general,
      u"The location of this @namespace is invalid. A @namespace at-rule must follow all @charset and @import "
      u"at-rules, and must precede all other at-rules and style declarations in a style sheet."}},
    // the statement at-rules
    {CssMessage::charsetUnknown,
     {css_ids::idCharsetUnknown, error, general,
      u"@charset appears to specify an invalid or unknown charset named \"{1}\"."}},
    {CssMessage::charsetHeader,
     {css_ids::idCharsetHeader, warning, 0,
      u"@charset specifies a \"{1}\" charset which is different than the \"{2}\" charset specified in the HTTP header "
      u"from the web server. Note: The HTTP header typically has precedence."}},
    {CssMessage::charsetCodePage,
     {css_ids::idCharsetCodePage, error, 0,
      u"@charset appears to specify an incorrect charset \"{1}\". Ensure the correct charset is specified. More: The "
      u"code page specified here is {2}, but the actual code page of the source appears to be {3}."}},
    {CssMessage::charsetNotUtf8,
     {css_ids::idCharsetNotUtf8, warning, 0,
      u"@charset specifies the non-UTF-8 encoding \"{1}\". It is strongly recommended that UTF-8 be used instead."}},
    {CssMessage::charsetSyntax, {css_ids::idCharsetSyntax, error, parsing, u"This @charset syntax is invalid."}},
    {CssMessage::importSyntax, {css_ids::idImportSyntax, error, parsing, u"The @import at-rule has invalid syntax."}},
    {CssMessage::layerSupport,
     {css_ids::idLayerSupport, warning, compatibility,
      u"The @layer at-rule is gaining support but may not yet be widely supported."}},
    {CssMessage::layerNoName,
     {css_ids::idLayerNoName, error, parsing,
      u"Expected a rule block here. When no layer names are specified, a rule block is required."}},
    {CssMessage::layerNames,
     {css_ids::idLayerNames, error, parsing, u"Expected 0 or 1 layer names but {1} were provided."}},
    {CssMessage::customMediaSupport,
     {css_ids::idCustomMedia, warning, compatibility,
      u"The @custom-media at-rule is experimental and has limited or no support."}},
    {CssMessage::phoneticObsolete,
     {css_ids::idPhoneticObsolete, warning, obsolete,
      u"The @phonetic-alphabet at-rule is obsolete and is not known to be supported by any modern browser."}},
    {CssMessage::phoneticTwice,
     {css_ids::idPhoneticTwice, error, general,
      u"The @phonetic-alphabet at-rule may only appear once in a style sheet."}},
    // the media features
    {CssMessage::minMaxBoolean,
     {css_ids::idMinMaxBoolean, error, general,
      u"Media features that are prefixed with min/max must have a value or the media query is considered malformed."}},
    {CssMessage::featureMustHaveValue,
     {css_ids::idMustHaveValue, error, general,
      u"The \"{1}\" media feature must have a value or the media query is considered malformed."}},
    {CssMessage::css3MediaQuery,
     {css_ids::idCss3Note, warning, compatibility,
      u"A CSS3 media query was used. Some browsers may not support media queries and, if not supported, may cause "
      u"at-rules or the \"attached\" CSS to be completely ignored. For example, Internet Explorer 8 and below do not "
      u"support media queries, but IE9+ and current versions of all major browsers do."}},
    {CssMessage::forcedColorsTweaks,
     {css_ids::idForcedColors, warning, accessibility,
      u"Ensure that the \"{1}\" media feature is not used to create a separate design for users with this feature "
      u"enabled. Instead, it should be used to make small tweaks to improve accessibility only when needed."}},
    {CssMessage::badMaxPixelRatio,
     {css_ids::idBadMax, error, general,
      u"The \"{1}\" {2} is known to be bad. Do not use it. This should probably be \"max--moz-device-pixel-ratio\". "
      u"Strange but true. Also, consider replacing this with or also using (if not already) \"max-resolution\" with a "
      u"unit of dppx. This is the newer, standard way."}},
    {CssMessage::badMinPixelRatio,
     {css_ids::idBadMin, error, general,
      u"The \"{1}\" {2} is known to be bad. Do not use it. This should probably be \"min--moz-device-pixel-ratio\". "
      u"Strange but true. Also, consider replacing this with or also using (if not already) \"min-resolution\" with a "
      u"unit of dppx. This is the newer, standard way."}},
    {CssMessage::rangeMinMax,
     {css_ids::idRangeMinMax, error, general,
      u"Don't use \"min-\" and \"max-\" {1}s when using \"range\" syntax ('>', '<', '=', '>=', '<='). For example, use "
      u"\"width\" instead of \"min-width\"."}},
    {CssMessage::rangeSyntax,
     {css_ids::idRangeSyntax, warning, compatibility,
      u"The \"range\" syntax from Media Queries Level 4 was used for this \"{1}\" {2} ('>', '<', '=', '>=', '<='). "
      u"This "
      u"syntax is gaining support but may not yet be widely supported and may cause at-rules or the \"attached\" CSS "
      u"to be completely ignored."}},
    // the pseudo-classes
    {CssMessage::fullscreenPrefixes,
     {css_ids::msgCssFullscreenPseudoclassUsed, warning, compatibility,
      u"The \":fullscreen\" pseudo-class may require vendor prefixes (like \":-webkit-full-screen\") to be effective "
      u"in "
      u"some older browsers."}},
    {CssMessage::beforeAfterContent,
     {css_ids::msgCssPseudoElementBeforeAfterGenacc, warning, accessibility,
      u"Avoid using the \"::before\" and \"::after\" pseudo-elements to add important content because such content is "
      u"not reliably accessible to screen readers."}},
    {CssMessage::notNested,
     {css_ids::msgAllowedCSSSelectorsLevel, warning, general,
      u"The \":not()\" pseudo-class is nested in another \":not()\" pseudo-class. Nesting negations is not allowed in "
      u"CSS Selectors Level 3 (\":not(:not(...))\" is invalid). However, it is allowed in CSS Selectors Level 4."}},
    {CssMessage::notSelectorList,
     {css_ids::msgNotSelectorList, warning, compatibility,
      u"A comma-separated list of complex selectors (a selector list) is not supported by :not() in some older "
      u"browsers that may still be in use."}},
    {CssMessage::hasNested,
     {css_ids::msgHasPseudoClassMustNested, error, general,
      u"The \":has()\" pseudo-class must not be nested in another \":has()\" pseudo-class."}},
    {CssMessage::langArgument,
     {css_ids::msgShouldLangParenthesisLanguageCode, error, general,
      u"Should this be \":lang()\" (with parenthesis and a language code) instead?"}},
    {CssMessage::targetBeforeAfter,
     {css_ids::msgCssTargetBeforeAfterPseudoclassUsed, warning, compatibility,
      u"The \":target-before\" and \":target-after\" experimental pseudo-classes have limited or no support."}},
    {CssMessage::whereSupport,
     {css_ids::msgCssWherePseudoclassUsed, warning, compatibility,
      u"The \":where()\" pseudo-class is now widely supported but there may still be some compatibility issues."}},
    {CssMessage::hoverMobile, {css_ids::msgHoverMobile, warning, mobile, hoverTouch}},
    {CssMessage::hoverAccess, {css_ids::msgHoverAccess, warning, accessibility, hoverTouch}},
    // the selectors
    {CssMessage::onePseudoElement,
     {css_ids::idTwoPseudoElements, error, general,
      u"Only one pseudo-element can be used in a selector. This selector appears to have {1} pseudo-elements."}},
    {CssMessage::pseudoElementInHas,
     {css_ids::idPseudoElementInHas, error, general, u"Pseudo-elements are not valid selectors within \":has()\"."}},
    {CssMessage::commentElement,
     {css_ids::idUnknownElement, error, general,
      u"The <--> element is not a known element name in this selector. If part of a comment, then CSS comments should "
      u"begin with \"/*\" and end with \"*/\"."}},
    {CssMessage::unknownElement,
     {css_ids::idUnknownElement, warning, general, u"The <{1}> element is not a known element name in this selector."}},
    {CssMessage::langAttribute,
     {css_ids::idLangAttribute, messageType, style,
      u"Consider using the \":lang()\" pseudo-class over the \"lang\" attribute selector for language-specific "
      u"styles."}},
    {CssMessage::keyframeRange,
     {css_ids::idKeyframeRange, warning, general,
      u"Keyframes are ignored if their selector is less than 0% or more than 100%."}},
    {CssMessage::rangeWithoutPercentage,
     {css_ids::idRangeWithoutPercentage, error, general,
      u"Expected a <percentage> value after <timeline-range-name>."}},
    {CssMessage::pageNameMissing,
     {css_ids::msgExpectedValidCSSIdentifierPseudo, error, general,
      u"Expected a valid CSS identifier and/or pseudo-page (like :blank, :first, :left, :right) here. Is it missing?"}},
    {CssMessage::pageNameInvalid,
     {css_ids::msgDoesAppearValidCSSIdentifier, error, general,
      u"The page selector name \"{1}\" does not appear to be a valid CSS identifier."}},
    {CssMessage::pageAttribute,
     {css_ids::msgAttributeSelectorsValidPageSelectors, error, general,
      u"Attribute selectors are not valid for page selectors."}},
    {CssMessage::pageClass,
     {css_ids::msgClassSelectorsValidPageSelectors, error, general,
      u"Class selectors are not valid for page selectors."}},
    {CssMessage::pageId,
     {css_ids::msgIDSelectorsValidPageSelectors, error, general, u"ID selectors are not valid for page selectors."}},
    {CssMessage::pagePseudoClass,
     {css_ids::msgPagePseudoClassUnknown, error, general,
      u"The \":{1}\" pseudo-class in this page selector is not recognized. Valid pseudo-classes include: \":left\", "
      u"\":right\", \":first\", and \":blank\"."}},
    {CssMessage::pageTwoColons,
     {css_ids::msgPagePseudoClassTwoColons, error, general,
      u"Use \":{1}\" (with one colon) instead of \"::{1}\" (with two colons)."}},
    {CssMessage::pagePseudoElement,
     {css_ids::msgPseudoElementsValidPageSelectors, error, general,
      u"Pseudo-elements are not valid for page selectors."}},
    {CssMessage::nestingSupport,
     {css_ids::idNesting, warning, compatibility,
      u"CSS nesting (and the nesting selector (&)) are gaining support but may not yet be widely supported."}},
    // the font values and descriptors
    {CssMessage::weightRange,
     {css_ids::idWeightRange, error, badValue,
      u"Expected a <number> value here that is greater than or equal to 1 and less than or equal to 1000."}},
    {CssMessage::fontLicence,
     {css_ids::idLicenceTip, messageType, tips,
      u"When using downloadable fonts, be sure that font usage complies with the font's licensing terms. Many "
      u"commercial fonts do not allow web downloading."}},
    {CssMessage::codepointOrder,
     {css_ids::idRangeOrder, error, badValue,
      u"The end codepoint must be greater than or equal to the start codepoint."}},
    {CssMessage::boundsOrder,
     {css_ids::idCounterRangeOrder, error, badValue,
      u"The lower bound ({1}) must not be higher than the upper bound ({2}). If it is then the entire \"range\" "
      u"descriptor is invalid and will be ignored."}},
    {CssMessage::integerNotNumber,
     {css_ids::idIntegerFoundNumber, error, general, u"Expected an <integer> here but found a <number>."}},
    {CssMessage::featureTagReplaced,
     {css_ids::idTagReplaced, warning, general,
      u"The feature tag \"{1}\" should not be used here. Use a higher-level replacement property instead."}},
    {CssMessage::featureTagUnknown,
     {css_ids::idTagUnknown, warning, general,
      u"The OpenType feature tag \"{1}\" is not a recognized feature tag. Ensure that this feature tag is correct."}},
    {CssMessage::negativeInteger,
     {css_ids::idNegativeInteger, error, badValue, u"This <integer> value must not be negative."}},
    {CssMessage::fontFunctionsSupport,
     {css_ids::idSupportsFontFunctions, warning, compatibility,
      u"The @supports font-format() and font-tech() functions are gaining support but may not yet be widely "
      u"supported."}},
    {CssMessage::trigSupport,
     {css_ids::idTrigFunctions, warning, compatibility,
      u"Trigonometric function like sin(), cos(), tan(), asin(), acos(), atan(), and atan2() are gaining support but "
      u"may not yet be widely supported."}},
    {CssMessage::featureSettingsLowLevel,
     {css_ids::idFeatureSettingsNote, messageType, style,
      u"The \"{1}\" property is a low-level feature that should only be used when there is no other way to use an "
      u"OpenType font feature."}},
    {CssMessage::variationSettingsLowLevel,
     {css_ids::idVariationSettingsNote, messageType, style,
      u"The \"{1}\" property is a low-level feature that should only be used when there is no other way to access or "
      u"use the feature(s)."}},
    {CssMessage::variationSettingsOverride,
     {css_ids::idVariationOverrideNote, messageType, general,
      u"Font settings made using the \"{1}\" property will always override those set using the corresponding basic "
      u"font properties (like \"font-weight\" and \"font-style\") no matter where they appear in the cascade."}},
    {CssMessage::fontVariantEmojiCompat,
     {css_ids::msgFontVariantEmojiCompat, warning, compatibility,
      u"Setting \"font-variant-emoji\" (which was done by using the keyword \"{1}\") has very limited support and may "
      u"invalidate the entire declaration in browsers that don't support it."}},
    // the font shorthand, sizes and families
    {CssMessage::fontSizeMissing,
     {css_ids::idMissingSize, error, parsing,
      u"This value appears to be missing a required <'font-size'> value, which must appear before the required "
      u"<'font-family'> value."}},
    {CssMessage::lineHeightAfterSlash,
     {css_ids::idLineHeightAfterSlash, error, badValue, u"Expected a valid <'line-height'> value after '/'."}},
    {CssMessage::onlyFontSize,
     {css_ids::idOnlyFontSize, error, general,
      u"This value appears to contain only a <'font-size'> value. Should this property be \"font-size\" instead of "
      u"\"font\"? If not then add the required <'font-family'> value, which must appear last."}},
    {CssMessage::fontFamilyMissing,
     {css_ids::idMissingFamily, error, general,
      u"This value appears to be missing a required valid <'font-family'> value, which must appear last."}},
    {CssMessage::xxxLargeSupport,
     {css_ids::idXxxLarge, warning, compatibility, u"The \"xxx-large\" font-size is not yet widely supported."}},
    {CssMessage::bigSize, {css_ids::idBig, error, general, u"Should this be \"large\" instead of \"big\"?"}},
    {CssMessage::biggerSize, {css_ids::idBigger, error, general, u"Should this be \"larger\" instead of \"bigger\"?"}},
    {CssMessage::normalAmbiguity,
     {css_ids::idNormalAmbiguity, warning, general,
      u"The \"{1}\" keyword (assumed to be for '{2}' here) is not recommended here due to ambiguity reasons and it "
      u"being unnecessary (because it's the default/initial value). Consider removing this ambiguous and unnecessary "
      u"keyword."}},
    {CssMessage::viewportFontSize,
     {css_ids::idViewportFontSize, warning, wcag,
      u"Ensure that font sizes specified using viewport units can scale effectively (in many cases up to 200%) because "
      u"browsers do not scale viewport-based units when zooming the page. [AA, 1.4.4]."}},
    {CssMessage::quotedGeneric,
     {css_ids::idQuotedGeneric, warning, general,
      u"The font family name \"{1}\" appears to be a generic name but the name is quoted. Generic family names are "
      u"keywords and must not be quoted."}},
    {CssMessage::fixedFamily,
     {css_ids::idFixedFamily, warning, general, u"Should \"fixed\" be \"monospace\" (without the quotes)?"}},
    {CssMessage::duplicateFamily,
     {css_ids::idDuplicateFamily, warning, general, u"The font family name \"{1}\" was specified more than once."}},
    {CssMessage::duplicateGeneric,
     {css_ids::idDuplicateGeneric, warning, general,
      u"The generic font family name \"{1}\" was specified more than once."}},
    // the accessibility notes
    {CssMessage::lineHeightSmall,
     {css_ids::msgCssLineHeightTooSmallAcc, messageType, accessibilityOrWcag, lineHeightText}},
    {CssMessage::lineHeightSmallWcag,
     {css_ids::msgCssLineHeightTooSmallAccWcag, warning, accessibilityOrWcag, lineHeightText}},
    {CssMessage::focusOutline,
     {css_ids::msgFocusoutlinenonewithaccesschecking, warning, accessibilityOrWcag, focusOutlineText}},
    {CssMessage::focusOutlineWcag,
     {css_ids::msgFocusoutlinenonewithaccesscheckingWcag, warning, accessibilityOrWcag, focusOutlineText}},
    {CssMessage::outlineNone, {css_ids::msgCssOutlineNoneNoAccessChecking, messageType, style, outlineRemovalText}},
    {CssMessage::outlineNoneAccess,
     {css_ids::msgCssOutlineNoneWithAccessChecking, warning, accessibilityOrWcag, outlineRemovalText}},
    {CssMessage::outlineNoneAccessWcag,
     {css_ids::msgCssOutlineNoneWithAccessCheckingWcag, warning, accessibilityOrWcag, outlineRemovalText}},
    {CssMessage::absoluteOrder,
     {css_ids::msgNumcsspositionabsoluteusedacc, messageType, wcag,
      u"Ensure that the absolute positioning of elements does not cause the page's visual presentation order to differ "
      u"from its source code order [A, 1.3.2; C27] [A, 2.4.3; C27]. The visual order should match the source order."}},
    {CssMessage::positionedObscure,
     {css_ids::msgNumcsspositionabsorfixedusedacc, messageType, accessibilityOrWcag, obscureText}},
    {CssMessage::positionedObscureAaa,
     {css_ids::msgNumcsspositionabsorfixedusedaccAaa, messageType, accessibilityOrWcag, obscureText}},
    {CssMessage::stickyRepainting,
     {css_ids::msgCssPositionPropStickyFixedUsedacc, messageType, accessibility,
      u"Scrolling elements containing fixed or sticky content can cause performance and accessibility issues due to "
      u"frequent repainting."}},
    {CssMessage::justifiedText, {css_ids::msgCssTextJustifiedAcc, messageType, accessibilityOrWcag, justifiedTextText}},
    {CssMessage::justifiedTextWcag,
     {css_ids::msgCssTextJustifiedAccWcag, warning, accessibilityOrWcag, justifiedTextText}},
    {CssMessage::linkUnderline,
     {css_ids::msgNumcsstldnounderlinefora, warning, wcag,
      u"Removing the underline from link text may make it more difficult for some users to see the links, such as "
      u"color-blind users [A, 1.4.1; F73]. Ensure that link text is evident based on non-color attributes."}},
    {CssMessage::absoluteUnitsText,
     {css_ids::msgNumcssabsunitsforblock, messageType, wcag,
      u"Ensure that the use of absolute units with elements containing text does not cause information to be hidden "
      u"when the page or font is resized. Use \"em\" units to specify the width and/or height of containers that "
      u"contain text or that accept text input. [AA, 1.4.4; C28, G146] [AAA, 1.4.8; G146]."}},
    {CssMessage::calcTextSize,
     {css_ids::msgCssCalcFuncWCAG20144, warning, wcag,
      u"Ensure that when calc() is used for controlling text size that one of the values includes a relative length "
      u"unit. This lets the text size scale if the page is zoomed. [AA, 1.4.4]."}},
    {CssMessage::scalingAnimation,
     {css_ids::msgCssScaleFuncWCAG21233, messageType, wcag,
      u"Scaling/zooming animations are problematic for accessibility and may trigger certain types of migraine "
      u"headaches. If such animations are used then provide a control to allow users to turn them off. [AAA, 2.3.3]."}},
    // the descriptors and names of the block at-rules
    {CssMessage::fontFaceMobile,
     {css_ids::idFontFaceMobile, messageType, mobile,
      u"The @font-face at-rule may not be supported on some mobile browsers (like Opera Mini). If downloadable fonts "
      u"are supported, then any font downloaded will require additional time and data transfer to download. Avoid "
      u"this extra overhead and data transfer if unnecessary."}},
    {CssMessage::fontFaceSupport,
     {css_ids::idFontFaceSupport, messageType, css21,
      u"The behavior of (and support for) \"@font-face\" may differ among browsers, although most modern browsers "
      u"should support it well. However, because of potential issues, ensure that \"@font-face\" support is not "
      u"necessary for proper page rendering."}},
    {CssMessage::featureValuesFamily,
     {css_ids::idFeatureValuesFamily, error, parsing,
      u"Expected a font family name here for the @font-feature-values at-rule. The font family name(s) should "
      u"immediately follow @font-feature-values and be specified before the left curly brace ('{'). They can be "
      u"quoted or unquoted. Multiple family names should be separated by commas."}},
    {CssMessage::propertyName,
     {css_ids::idPropertyName, error, general, u"Missing or invalid <custom-property-name> after @property."}},
    {CssMessage::keyframesName,
     {css_ids::idKeyframesName, error, general, u"A valid <keyframes-name> is missing in the @keyframes at-rule."}},
    {CssMessage::scrollTimeline,
     {css_ids::idScrollTimeline, warning, compatibility,
      u"The @scroll-timeline at-rule has been replaced and has no support."}},
    {CssMessage::fontFaceNoFamily,
     {css_ids::idFontFaceNoFamily, error, general,
      u"The @font-face at-rule is missing the required \"font-family\" descriptor."}},
    {CssMessage::fontFaceNoSrc,
     {css_ids::idFontFaceNoSrc, error, general,
      u"The @font-face at-rule is missing the required \"src\" descriptor. The \"src\" descriptor is required whether "
      u"the font is downloadable or locally installed."}},
    {CssMessage::fontFaceNoDisplay,
     {css_ids::idFontFaceNoDisplay, warning, mobile,
      u"The @font-face at-rule is missing a \"font-display\" descriptor. ||It is recommended that this descriptor be "
      u"used to optimize the performance of custom fonts, especially on mobile devices. ||Visit "
      u"https://www.w3.org/TR/css-fonts-4/#font-display-desc for more information."}},
    {CssMessage::functionNoResult,
     {css_ids::idFunctionNoResult, warning, general, u"The @function at-rule is missing the \"result\" descriptor."}},
    {CssMessage::fontFaceWithoutAt,
     {css_ids::idFontFaceWithoutAt, error, general, u"Should this be @font-face? Is there a missing '@' character?"}},
    // the declarations
    {CssMessage::importantAmp,
     {css_ids::idImportantAmp, error, amp,
      u"The \"!important\" qualifier is not allowed in AMP HTML documents. This is a necessary requirement to enable "
      u"AMP to enforce its element sizing rules."}},
    {CssMessage::importantKeyframe,
     {css_ids::idImportantKeyframe, warning, general, u"Declarations with \"!important\" in a keyframe are ignored."}},
    {CssMessage::importantUsed,
     {css_ids::idImportantUsed, messageType, style,
      u"The use of \"!important\" is considered bad practice and should be avoided if possible."}},
    {CssMessage::textAfterImportant,
     {css_ids::idTextAfterImportant, error, general,
      u"\"!important\" may only be used at the end of the style declaration, immediately before the semicolon (or "
      u"right curly brace) that ends the declaration. The extra text \"{1}\" is after \"!important\"."}},
    {CssMessage::featureValueBlock,
     {css_ids::idFeatureValueBlock, error, parsing,
      u"Expected a feature value block here, like @annotation, @character-variant, @historical-forms, @ornaments, "
      u"@styleset, @stylistic, or @swash."}},
    {CssMessage::nestedAtRule, {css_ids::idNestedAtRule, error, parsing, u"This nested at-rule is not valid here."}},
    // the gradients
    {CssMessage::interpolationMethod,
     {css_ids::msgInterpolationMethodSupport, warning, compatibility,
      u"The <color-interpolation-method> value, which starts with \"in\", is gaining support but may not yet be "
      u"widely supported."}},
    {CssMessage::gradientHintSupport,
     {css_ids::msgCssLinearGradientColorHintCompat, warning, compatibility,
      u"Interpolation hints/gradient midpoints/<linear-color-hint> values for linear and radial gradients are not "
      u"supported by pre-Chromium versions of Edge, Internet Explorer, and some (mostly older) mobile browsers. They "
      u"are supported by recent versions of all modern browsers."}},
    {CssMessage::toKeywordMissing,
     {css_ids::msgKeywordMissingBeforeSideCorner, error, general,
      u"Is the \"to\" keyword missing before this <side-or-corner> value?"}},
    {CssMessage::colorStopList,
     {css_ids::msgLinearColorStopColorLength, error, general,
      u"Expected a valid <color-stop-list> starting here. Check that all colors, lengths, and percentages in the "
      u"<color-stop-list> are valid."}},
    // the pseudo-elements
    {CssMessage::css21TwoColons,
     {css_ids::msgCss2PseudoelementUsedTwoColon, messageType, cssCompatibility,
      u"The \"::{1}\" pseudo-element is a CSS 2.1 pseudo-element. For better backward compatibility with older "
      u"browsers "
      u"like IE8 and below, use the one colon syntax \":{1}\" with CSS 2.1 pseudo-elements. The one colon syntax is "
      u"also valid in CSS3 for CSS 2.1 pseudo-elements (but is not valid for new CSS3+ pseudo-elements). This message "
      u"for CSS 2.1 pseudo-elements is displayed up to 3 times."}},
    {CssMessage::selectionIos,
     {css_ids::msgCssSelectionPseudoelementUsed, warning, compatibility,
      u"The \"::selection\" pseudo-element is not supported by iOS Safari and may not be supported on other iOS "
      u"browsers."}},
    {CssMessage::selectionStyles,
     {css_ids::msgCssSelectionPseudoElementGenacc, warning, accessibility,
      u"Ensure that selected text styles are not overridden for only aesthetic reasons. Unexpected changes to "
      u"selection styles may cause confusion. If overriding then ensure that the contrast ratio between text and "
      u"background is high enough"}},
    {CssMessage::newPseudoElement,
     {css_ids::msgCssLevel4NewPseudoelementUsed, messageType, compatibility,
      u"The \"::{1}\" pseudo-element is a relatively new pseudo-element. Some browsers may not support (or fully "
      u"support) this pseudo-element. This message for new level 4 pseudo-elements is displayed up to 3 times."}},
    // the descriptors' values
    {CssMessage::languageTag,
     {css_ids::idLanguageTag, error, badValue,
      u"Expected a <string> value here that is a three or four letter case-sensitive OpenType language system tag. "
      u"This <string> does not appear to meet the requirements."}},
    {CssMessage::featureValuesBlock,
     {css_ids::idFeatureValuesDeclaration, error, parsing,
      u"Expected a feature value block (like @annotation, @character-variant, @historical-forms, @ornaments, "
      u"@styleset, @stylistic, or @swash), or a 'font-display' descriptor here in this @font-feature-values at-rule."}},
    {CssMessage::featureValuesBlockBrief,
     {css_ids::idFeatureValuesDeclaration, error, parsing,
      u"Expected a feature value block or a 'font-display' descriptor here."}},
    {CssMessage::featureValueName,
     {css_ids::idFeatureValueName, error, general,
      u"The feature value name \"{1}\" does not appear to be a valid CSS identifier when it must be."}},
    // var(), env() and custom properties
    {CssMessage::envInFunction,
     {css_ids::msgEnvUsed, warning, compatibility,
      u"This function uses the env() function. The env() CSS function now has good support but is not supported in "
      u"some older browsers. Also, note that validation is limited when using env() due to technical constraints."}},
    {CssMessage::envInValue,
     {css_ids::msgEnvUsed, warning, compatibility,
      u"This property value uses the env() function. The env() CSS function now has good support but is not "
      u"supported in some older browsers. Also, note that validation is limited when using env() due to technical "
      u"constraints."}},
    {CssMessage::customProperty,
     {css_ids::msgCustomProperty, warning, compatibility,
      u"Found the CSS custom property (or variable name) \"{1}\". "}},
    // sizes
    {CssMessage::autoFirst,
     {css_ids::idAutoMustStart, error, 0,
      u"Value must start with exactly \"auto,\" (ASCII case-insensitive). Remove any extra whitespace."}},
    {CssMessage::autoNeedsLazy,
     {css_ids::idAutoNeedsLazy, error, 0, u"Use of \"auto\" allowed here only if loading=\"lazy\"."}},
    {CssMessage::autoNotValid, {css_ids::idAutoNotValid, error, 0, u"Use of \"auto\" not valid here."}},
    {CssMessage::sizesFallback,
     {css_ids::idMissingFallback, warning, general,
      u"This value appears to be missing a fallback <source-size-value> which is required by the latest HTML5 "
      u"specification (although this requirement is in question and it may be optional)."}},
    // typed values
    {CssMessage::svgAngleUnit,
     {css_ids::idSvgAngleUnit, error, svg, u"Angle units are not allowed in this SVG context."}},
    {CssMessage::resolutionPositive,
     {css_ids::idResolutionPositive, error, general, u"A <resolution> number must be strictly positive."}},
    // function arguments
    {CssMessage::nthOfSupport,
     {css_ids::msgCssNthOfSelectorSyntaxCompat, warning, compatibility,
      u"The \"of\" selector syntax is gaining support but may not yet be widely supported."}},
    {CssMessage::imageMediaType,
     {css_ids::msgImageMediaType, warning, general,
      u"The media type (MIME type) \"{1}\" is not a recognized image type."}},
    {CssMessage::fontFormatUnknown,
     {css_ids::msgUnknownFontFormat, warning, general, u"Invalid or unknown font format \"{1}\"."}},
    {CssMessage::formatUnquote,
     {css_ids::msgFormatUnquote, warning, general,
      u"Remove the quotes so that \"{1}\" is a keyword and not a string."}},
    {CssMessage::attrString,
     {css_ids::msgCssAttrStringForRawStringCompat, warning, compatibility,
      u"The \"string\" keyword may be temporarily supported for backwards compatibility. Consider using \"raw-string\" "
      u"instead."}},
    {CssMessage::attrNameUnknown,
     {css_ids::msgAttrNameUnknown, warning, general,
      u"The attribute name \"{1}\" in this attr() function is not recognized. Ensure that this attribute name is "
      u"correct."}},
    // the pseudo-class notes
    {CssMessage::requiredInputs,
     {css_ids::msgCssOptionalRequiredPseudoclassAccess, warning, accessibilityOrWcag,
      u"Ensure that mandatory (required) HTML input elements use the \"required\" attribute. Do not rely solely on "
      u"color (or CSS) to differentiate between required and optional inputs. [A, 3.3.2]."}},
    {CssMessage::rangeElements,
     {css_ids::msgCssoutinOfRangeappliestowarning, warning, general,
      u"The \":in-range\" and \":out-of-range\" pseudo-classes typically apply only to elements like \"input\" that "
      u"may have range limitations. Elements that do not have range limitations can neither be 'in' nor 'out' of "
      u"range. Ensure this pseudo-class applies to the correct element(s)."}},
    {CssMessage::focusVisibleSupport,
     {css_ids::msgCssFocusvisiblePseudoclassUsed, warning, compatibility,
      u"The \":focus-visible\" pseudo-class may require vendor prefixes or non-standard names, and may have limited or "
      u"no support in some browsers."}},
    {CssMessage::focusIndicatorVisible,
     {css_ids::msgFocusIndicatorVisible, messageType, wcag,
      u"Ensure that the focus indicator is visible (especially to people with low vision) and that the user can "
      u"visually identify it by relying on user agent support [AA, 2.4.7; G149]."}},
    {CssMessage::focusIndicatorContrast,
     {css_ids::msgFocusIndicatorContrast, messageType, wcag,
      u"Ensure that the visual focus indicator contrast is at least 3 to 1 against adjacent colors [AA, 1.4.11]."}},
    {CssMessage::interestSupport,
     {css_ids::msgCssInterestSourceTargetPseudoclassUsed, warning, compatibility,
      u"The \":interest-source\" and \":interest-target\" pseudo-classes have limited or no support."}},
    {CssMessage::headingSupport,
     {css_ids::msgCssHeadingPseudoclassUsed, warning, compatibility,
      u"The \":heading\" and \":heading()\" experimental pseudo-classes have limited or no support."}},
    // content and image-set() values
    {CssMessage::altTextSupport,
     {css_ids::idAltTextSupport, warning, compatibility,
      u"Alternative text after '/' is gaining support but may not yet be widely supported."}},
    {CssMessage::altTextMissing,
     {css_ids::idAltTextMissing, error, parsing,
      u"Expected alt text after the '/' in the following syntax: \"[ <string> | <counter> | <attr()> ]+\"."}},
    {CssMessage::stringHere, {css_ids::idStringHere, error, general, u"Expected a <string> value here."}},
    {CssMessage::stringAfter, {css_ids::idStringAfter, error, general, u"Expected a <string> value after here."}},
    {CssMessage::nestedImageSet,
     {css_ids::idNestedImageSet, error, general, u"Cannot nest image-set() inside another image-set()."}},
    {CssMessage::imageSetResolution,
     {-1, error, general,
      u"Every image within an image-set() must have a unique resolution but \"{1}\" is not unique (this resolution "
      u"has already been used)."}},
    // links, namespaces, env() and var()
    {CssMessage::insecureContent,
     {css_ids::msgInsecurecontentonsecurepagecss, warning, security,
      u"The content link \"{1}\" is not secure but this document was (or is presumed to be) securely requested with "
      u"HTTPS. This may cause some browsers and user agents to display a security warning question about only viewing "
      u"content that was delivered securely with HTTPS. Some browsers may not even load this content at all. Consider "
      u"delivering this content using HTTPS. "}},
    {CssMessage::namespacePrefix,
     {css_ids::msgNOTESyntacticallyInvalidMisplacedNamespace, error, general,
      u"The \"{1}\" namespace prefix is invalid. Use the @namespace at-rule to declare a namespace prefix. Note: "
      u"Namespace prefixes are, like CSS counter names, case-sensitive. A selector containing a namespace prefix that "
      u"has not been previously declared for namespaced selectors is an invalid selector. NOTE: A syntactically "
      u"invalid or misplaced @namespace at-rule is ignored and invalidates the style sheet."}},
    {CssMessage::envFunction,
     {css_ids::msgCssEnvFuncused, warning, compatibility,
      u"Found an env() CSS function. The env() CSS function now has good support but is not supported in some older "
      u"browsers. Also, note that validation is limited when using env() due to technical constraints."}},
    {CssMessage::varFunction,
     {css_ids::msgCssVarFuncused, warning, compatibility,
      u"Found a CSS var() function. CSS custom properties (variables) and the var() function are not supported by old "
      u"and obsolete browsers. Also, note that validation is limited when using CSS variables due to technical "
      u"constraints."}},
    // display values
    {CssMessage::runInSupport,
     {css_ids::msgCssDisplayRunInValueCompat, warning, compatibility,
      u"The \"run-in\" value for the \"{1}\" property has limited or no support."}},
    {CssMessage::rubyMarkup,
     {css_ids::msgCssdisplayrubyvalueaccess, warning, accessibility,
      u"When using a language like HTML that supports dedicated ruby markup, use that markup instead of styling "
      u"arbitrary elements with ruby display values. Use correct markup to ensure that screen readers and non-CSS "
      u"renderers can interpret the ruby structures."}},
    {CssMessage::rubySupport,
     {css_ids::msgCssDisplayRubyStuff, warning, compatibility,
      u"The \"ruby\" values for the \"{1}\" property have limited support."}},
    // cursors, containers and floats
    {CssMessage::cursorHotspot,
     {css_ids::msgExpectedValidHotspotCoordinatesComma, error, parsing,
      u"Expected valid hotspot coordinates or a comma after here, followed by a valid cursor keyword value."}},
    {CssMessage::cursorKeyword,
     {css_ids::msgCursorKeywordRequired, error, general,
      u"Expected a required valid cursor keyword value here (like auto, crosshair, help, move, pointer, text, "
      u"*-resize, etc.)."}},
    {CssMessage::containerTypeAfterSlash,
     {css_ids::msgSizeInlineSize, error, badValue,
      u"Expected a valid <'container-type'> value after '/', where <'container-type'> = \"normal | size | "
      u"inline-size\"."}},
    {CssMessage::floatOrder,
     {css_ids::msgFloatSourceOrder, messageType, wcag,
      u"Ensure that floating elements do not cause the page's visual presentation order to differ from its source "
      u"code order [A, 1.3.2; C27] [A, 2.4.3; C27]. The visual order should match the source order."}},
    // strings
    {CssMessage::oneCharacter,
     {css_ids::msgOneCharacterString, error, general, u"This string value must be one and only one character."}},
    {CssMessage::characterReferences,
     {css_ids::msgCharacterReferences, warning, general,
      u"Note that HTML character references will not work in a CSS <string>. This string appears to contain one or "
      u"more of them."}},
    // the vendor-prefixed and non-standard property notes
    {CssMessage::khtmlObsoleteStrict,
     {css_ids::msgObsoleteErrorWhenStandardsCompliant, error, obsolete,
      u"The proprietary Konqueror property \"{1}\" is obsolete (this is an error when in standards-compliant mode)."}},
    {CssMessage::khtmlObsolete,
     {-1, warning, obsolete,
      u"All proprietary \"-khtml-\" Konqueror properties (like \"{1}\") are considered obsolete and should "
      u"probably be removed."}},
    {CssMessage::webkitObsoleteStrict,
     {css_ids::msgWebkitObsoleteStrict, error, obsolete,
      u"The \"{1}\" proprietary vendor prefixed property is now considered obsolete (this is an error when in "
      u"standards-compliant mode)."}},
    {CssMessage::webkitObsolete,
     {-1, warning, obsolete, u"The \"{1}\" vendor prefixed property is now considered obsolete and/or useless."}},
    {CssMessage::propertyNotStandard,
     {css_ids::msgPropertyNotStandard, error, notStandards, u"The \"{1}\" property is not standards-compliant."}},
    // the WebKit media features, the orientation note and comparisons
    {CssMessage::webkit3d, {css_ids::msgCssmediaqueryWebkittransform2dUsed, warning, compatibility, webkit3dText}},
    {CssMessage::webkit3dStrict, {css_ids::msgWebkit3dStrict, warning, compatibility, webkit3dText}},
    {CssMessage::webkit2d, {css_ids::msgWebkit2d, warning, compatibility, webkitFeatureText}},
    {CssMessage::webkit2dStrict, {css_ids::msgWebkit2dStrict, warning, compatibility, webkitFeatureText}},
    {CssMessage::webkitTransition, {css_ids::msgWebkitTransition, warning, compatibility, webkitFeatureText}},
    {CssMessage::webkitTransitionStrict,
     {css_ids::msgWebkitTransitionStrict, warning, compatibility, webkitFeatureText}},
    {CssMessage::orientationLock,
     {css_ids::idOrientationAccess, warning, wcag,
      u"The \"orientation\" media feature is sometimes used to lock the display orientation. Avoid locking the "
      u"display orientation and ensure that content is operable in either orientation. [AA, 1.3.4]."}},
    {CssMessage::comparisonSpace,
     {css_ids::spaceBetween, error, parsing, u"No whitespace is allowed between \"{1}\" and \"=\"."}},
    // the pseudo-class arguments and syntax
    {CssMessage::notArgument, {css_ids::msgNotArgumentList, error, general, notArgumentText}},
    {CssMessage::notArgumentSel, {css_ids::msgCssNotPseudoclassUsedSel, warning, general, notArgumentText}},
    {CssMessage::twoColonSyntax, {css_ids::msgCSS3AbovePseudoElementsMust, error, compatibility, twoColonSyntaxText}},
    {CssMessage::twoColonSyntaxSel,
     {css_ids::msgCSS3AbovePseudoElementsMustSel, warning, compatibility, twoColonSyntaxText}},
    // the vendor and obsolete pseudo-elements
    {CssMessage::mozPseudoElement, {css_ids::msgMozPseudoElementUnknown, error, mozilla, mozPseudoElementText}},
    {CssMessage::mozPseudoElementSel, {css_ids::msgMozPseudoElementUnknownSel, warning, mozilla, mozPseudoElementText}},
    {CssMessage::msPseudoElement, {css_ids::msgMsPseudoElementUnknown, error, msie, msPseudoElementText}},
    {CssMessage::msPseudoElementSel, {css_ids::msgMsPseudoElementUnknownSel, warning, msie, msPseudoElementText}},
    {CssMessage::oneColonSyntax, {css_ids::msgOneColonSyntax, error, general, oneColonSyntaxText}},
    {CssMessage::oneColonSyntaxSel, {css_ids::msgOneColonSyntaxSel, warning, general, oneColonSyntaxText}},
    {CssMessage::pseudoElementObsolete,
     {css_ids::msgPseudoelementObsolete, warning, obsolete,
      u"The \"::{1}\" pseudo-element is obsolete and is unlikely to work in modern browsers."}},
    // pseudo-elements inside :not(), :is() and :where()
    {CssMessage::pseudoElementInNot,
     {css_ids::msgPseudoElementContainedPseudoClass, error, general,
      u"The \"::{1}\" pseudo-element is contained in a \":not()\" pseudo-class. Pseudo-elements are not valid in "
      u"\":not()\"."}},
    {CssMessage::pseudoElementInIs,
     {css_ids::msgPseudoElementInIs, error, general,
      u"Pseudo-elements like \"::{1}\" are not valid within \":is()\"."}},
    {CssMessage::pseudoElementInWhere,
     {css_ids::msgPseudoElementInWhere, error, general,
      u"Pseudo-elements like \"::{1}\" are not valid within \":where()\"."}},
    // the sheet parser: blocks, braces and stray characters
    {CssMessage::pageBlockMissing,
     {css_ids::idMissingPageBlock, error, parsing,
      u"Expected a declaration block{1}here. Is it missing or misplaced?"}},
    {CssMessage::extraLeftBrace,
     {css_ids::idExtraLeftBraceOpen, error, parsing, u"Extra or misplaced left curly brace ('{') found."}},
    {CssMessage::blockStartHere,
     {css_ids::idExpectedBlockChar, error, parsing, u"Expected a left curly brace ('{') to start a block{1}here. "}},
    {CssMessage::blockStartMissing,
     {css_ids::idExpectedBlockEnd, error, parsing,
      u"Expected a left curly brace ('{') to start a block{1}here. Is the block missing or misplaced?"}},
    {CssMessage::noSelectors,
     {css_ids::idNoSelectors, error, parsing, u"Cannot find any selectors for this CSS declaration block."}},
    {CssMessage::strayRightBrace, {css_ids::idStrayRightBrace, error, parsing, strayRightBraceText}},
    {CssMessage::straySemicolon,
     {css_ids::idStraySemicolon, error, parsing, u"Found an extra or misplaced semicolon."}},
    {CssMessage::propertyAsSelector,
     {css_ids::idPropertyAsSelector, error, parsing, u"Is this the CSS property \"{1}\" where a selector should be?"}},
    {CssMessage::missingBlock,
     {css_ids::idMissingBlock, error, parsing, u"Cannot find the declaration block for this selector or at-rule."}},
    {CssMessage::rightBraceUnmatched,
     {css_ids::idMissingRightBrace, error, parsing,
      u"Cannot find the matching right (end) curly brace ('}') for this block."}},
    {CssMessage::rightBraceMissing,
     {css_ids::idMissingRightBrace, error, parsing,
      u"Cannot find a right (end) curly brace ('}') for this style rule."}},
    {CssMessage::blockEndExpected,
     {css_ids::idExpectedRightBrace, error, parsing, u"Expected a right curly brace ('}') to end a block{1}here."}},
    {CssMessage::leftBraceStray, {css_ids::idMissingLeftBrace, error, parsing, strayRightBraceText}},
    {CssMessage::leftBraceCustomProperty,
     {css_ids::idMissingLeftBrace, error, parsing,
      u"This looks like a misplaced CSS custom property (variable) declaration."}},
    {CssMessage::leftBraceMissing,
     {css_ids::idMissingLeftBrace, error, parsing,
      u"Cannot find a left curly brace for this style rule. Is it missing or misplaced? Style declarations must be "
      u"within declaration blocks that begin with a left curly brace ({), like in \"h1 {color: red;}\"."}},
    {CssMessage::nestingTooDeep,
     {css_ids::idNestingTooDeep, error, parsing,
      u"The style rules are nested too deeply to be checked (more than 32 levels). The rest of this text is not "
      u"checked."}},
    // the rule checks: selector lists, nesting and colours
    {CssMessage::invalidSelectorInList,
     {css_ids::msgInvalidSelectorInList, warning, parsing,
      u"At least one of the selectors in this selector list is invalid. This invalidates the entire style rule "
      u"which results in the entire style rule being dropped (and therefore ignored)."}},
    {CssMessage::nestingUnderIdList,
     {css_ids::msgNestingUnderIdList, warning, general,
      u"Note that nesting with parent IDs and selector lists can lead to very high specificity selectors due to "
      u"the use of browser :is() wrapping."}},
    {CssMessage::backgroundNoColor,
     {css_ids::msgBackgroundNoColor, messageType, style,
      u"When a background color is defined, consider also defining a foreground color (by using the \"color\" "
      u"property)."}},
    {CssMessage::colorNoBackground,
     {css_ids::msgColorNoBackground, messageType, style,
      u"When a foreground color is defined, consider also defining a background color (by using the \"background\" "
      u"or \"background-color\" property)."}},
    {CssMessage::backgroundNoColorAcc,
     {css_ids::msgBackgroundNoColorAcc, warning, accessibilityOrWcag, backgroundNoColorText}},
    {CssMessage::backgroundNoColorWcag,
     {css_ids::msgBackgroundNoColorWcag, warning, accessibilityOrWcag, backgroundNoColorText}},
    {CssMessage::colorNoBackgroundAcc,
     {css_ids::msgColorNoBackgroundAcc, warning, accessibilityOrWcag, colorNoBackgroundText}},
    {CssMessage::colorNoBackgroundWcag,
     {css_ids::msgColorNoBackgroundWcag, warning, accessibilityOrWcag, colorNoBackgroundText}},
    {CssMessage::backgroundImageNoColor,
     {css_ids::msgBackgroundImageNoColor, messageType, style,
      u"When a background image is defined, consider also defining a background color (by using the "
      u"\"background-color\" property).|| The color should preserve contrast with the text when the background "
      u"image is not available.||"}},
    // the media queries
    {CssMessage::conditionsTooDeep,
     {css_ids::idNestingTooDeep, error, parsing,
      u"The conditions of this rule are nested too deeply to be checked (more than 32 levels). The conditions "
      u"inside them are not checked."}},
    {CssMessage::mediaQueryListInvalid,
     {css_ids::idInvalidList, error, parsing,
      u"Invalid <media-query-list>. Expected a valid comma-separated list of <media-query>'s."}},
    {CssMessage::notKeyword,
     {css_ids::idNotKeyword, messageType, compatibility,
      u"The keyword \"not\" at the beginning of a media query negates the result. Browsers that only support media "
      u"types (as described in HTML4) will not recognize the \"not\" keyword and the associated style sheet is "
      u"therefore not applied."}},
    {CssMessage::onlyKeyword,
     {css_ids::idOnlyKeyword, messageType, compatibility,
      u"The keyword \"only\" applies a style only if an entire query matches. It can be used to prevent older "
      u"browsers from applying selected styles. This keyword should have no effect on modern browsers."}},
    {CssMessage::mediaTypeMissing, {css_ids::idMissingType, error, parsing, u"Missing <media-type> after \"{1}\"."}},
    {CssMessage::mediaConditionMissing,
     {css_ids::idMissingCondition, error, parsing, u"Missing or invalid <media-condition-without-or> after \"{1}\"."}},
    {CssMessage::mediaAndMissing, {css_ids::idMissingAnd, error, parsing, u"Missing \"and\" after \"{1}\"."}},
    {CssMessage::mediaOrNotAnd,
     {css_ids::idMixedCombinators, error, parsing, u"Expected \"or\" instead of \"and\" here."}},
    {CssMessage::mediaAndNotOr,
     {css_ids::idMixedCombinators, error, parsing, u"Expected \"and\" instead of \"or\" here."}},
    {CssMessage::mediaInParensMissing,
     {css_ids::idMissingInParens, error, parsing,
      u"Missing valid <media-in-parens> after \"{1}\", where <media-in-parens> = \"( <media-condition> ) | ( "
      u"<media-feature> ) | <general-enclosed>\"."}},
    {CssMessage::mediaTypeDeprecated, {css_ids::idDeprecatedType, warning, deprecated, deprecatedMediaTypeText}},
    {CssMessage::mediaTypeDeprecatedStrict,
     {css_ids::idDeprecatedTypeStrict, warning, deprecated, deprecatedMediaTypeText}},
    {CssMessage::mediaTypeUnknown,
     {css_ids::idUnknownType, error, general,
      u"Bad or unknown media type \"{1}\". Some valid (and not deprecated) media types are: \"all\", \"print\", "
      u"and \"screen\"."}},
    {CssMessage::containerFunctionUnknown,
     {css_ids::idContainerFunction, error, 0, u"Invalid or unknown CSS function {1}() for @container."}},
    // the media feature syntax
    {CssMessage::valueAfterOperator, {css_ids::idValueAfterOperator, error, parsing, valueAfterText}},
    {CssMessage::valueAfterSecond, {css_ids::idValueAfterSecond, error, parsing, valueAfterText}},
    {CssMessage::extraColon, {css_ids::extraCharacter, error, parsing, u"Found an extra or misplaced ':' character."}},
    {CssMessage::valueAfterColon,
     {css_ids::idValueAfterColon, error, parsing, u"Expected a valid value after the colon for \"{1}\"."}},
    {CssMessage::featureMissing, {css_ids::idEmptyParens, error, parsing, u"Missing media feature before here."}},
    {CssMessage::featureNameAfter,
     {css_ids::idNameAfterOperator, error, parsing, u"Expected a valid media feature name after '{1}'."}},
    {CssMessage::rangeDirection,
     {css_ids::idRangeDirections, error, parsing, u"Expected a '{1}' character here for a valid range comparison."}},
    // the at-rule preludes: declaration values, @import, layers, @scope, selector arguments, syntax
    {CssMessage::declarationValueError,
     {css_ids::idDeclarationValue, error, parsing, u"Error found in <declaration-value>: {1}."}},
    {CssMessage::varArgumentsError, {css_ids::idVarArguments, error, parsing, u"Error found in var() function: {1}."}},
    {CssMessage::importAnd,
     {css_ids::idImportAnd, error, general,
      u"The keyword \"and\" is not valid here (a <media-query-list> cannot start with \"and\")."}},
    {CssMessage::misplacedLayer,
     {css_ids::idMisplacedLayer, error, general,
      u"Extra or misplaced layer() function found. This function must come before support() and "
      u"<import-conditions>."}},
    {CssMessage::badLayerPart, {css_ids::idBadLayerPart, error, general, u"Bad CSS identifier (<ident>)."}},
    {CssMessage::scopeEndMissing, {css_ids::idScopeEnd, error, general, u"Expected \"( <scope-end> )\" after \"to\"."}},
    {CssMessage::oneComplexSelector,
     {css_ids::idOneComplexSelector, error, general, u"Expected only one <complex-selector> here but found {1}."}},
    {CssMessage::syntaxTypeName,
     {css_ids::idSyntaxTypeName, error, general, u"Invalid or unrecognized data type name \"{1}\" in syntax."}},
    {CssMessage::syntaxMissingBracket,
     {css_ids::idSyntaxMissingBracket, error, general,
      u"Possible syntax error here or around here. Is there a missing or misplaced '>'?"}},
    // the value runner: CSS-wide keywords and quoted colours
    {CssMessage::wideKeywordNotAllowed,
     {css_ids::msgWideKeywordNotAllowed, error, badValue, u"The value of this {1} must not be \"{2}\". "}},
    {CssMessage::quotedWideKeyword,
     {css_ids::msgQuotedWideKeyword, error, general, u"Should this value be \"{1}\" without the quotes?"}},
    {CssMessage::hexColourHint,
     {css_ids::msgHexColourHint, error, badValue, u"Should this value be \"#{1}\" (with '#' and without the quotes)?"}},
    // the at-rule names: escapes, a space after "@", AMP
    {CssMessage::escapedAtRuleName,
     {markupids::idEscapedAtRuleName, warning, general,
      u"It is recommended that at-rule names not contain escaped characters."}},
    {CssMessage::spaceAfterAt, {css_ids::idSpaceAfterAt, error, parsing, u"These space characters must be removed."}},
    {CssMessage::ampAtRule, {css_ids::idAmpAtRule, error, amp, ampAtRuleText}},
    {CssMessage::ampImport, {css_ids::idAmpImport, error, amp, ampAtRuleText}},
    // the @counter-style name
    {CssMessage::counterStyleInvalid, {css_ids::idCounterStyleName, error, general, counterStyleText}},
    {CssMessage::counterStyleMissing, {css_ids::idCounterStyleNameMissing, error, parsing, counterStyleText}},
    // the @property descriptors and a declaration without a colon
    {CssMessage::propertyNoSyntax,
     {css_ids::idPropertyNoSyntax, error, general,
      u"The @property at-rule is missing the required \"syntax\" descriptor."}},
    {CssMessage::propertyNoInherits,
     {css_ids::idPropertyNoInherits, error, general,
      u"The @property at-rule is missing the required \"inherits\" descriptor."}},
    {CssMessage::propertyNoInitialValue,
     {css_ids::idPropertyNoInitialValue, error, general,
      u"The @property at-rule is missing the required \"initial-value\" descriptor, which is required unless the "
      u"syntax is \"*\"."}},
    {CssMessage::missingColon, {css_ids::idMissingColon, error, parsing, missingColonText}},
    {CssMessage::missingColonEquals, {css_ids::idEqualsForColon, error, parsing, missingColonText}},
    {CssMessage::missingColonImportant, {css_ids::idMisplacedImportant, error, parsing, missingColonText}},
    {CssMessage::missingColonClass, {css_ids::idClassAttributeHint, error, parsing, missingColonText}},
    // the selector parser: combinators, commas, parts, attribute modifiers
    {CssMessage::unexpectedSelectorText,
     {css_ids::msgUnexpectedSelectorText, error, parsing,
      u"Unexpected or invalid text \"{1}\". This text should be removed or corrected."}},
    {CssMessage::combinatorInCompound,
     {css_ids::idCombinatorInCompound, error, parsing,
      u"Combinators are not valid here (because a <compound-selector> is expected, which does not allow for "
      u"combinators)."}},
    {CssMessage::misplacedCombinator,
     {css_ids::idMisplacedCombinator, error, parsing,
      u"Misplaced or invalid use of combinator here. Is there a missing simple selector?"}},
    {CssMessage::textAfterSelector,
     {css_ids::idTextAfterSelector, error, parsing,
      u"Unexpected text after selector. This text should be removed or corrected."}},
    {CssMessage::commaWithoutBefore,
     {css_ids::idCommaWithoutBefore, error, parsing,
      u"Expected a selector before this comma. A selector should precede this comma or the comma should be removed."}},
    {CssMessage::onlyOneSelector,
     {css_ids::idOnlyOneSelector, error, general, u"Expected only one selector. Remove the extra selectors."}},
    {CssMessage::commaWithoutAfter,
     {css_ids::idCommaWithoutAfter, error, parsing,
      u"Expected a selector after this comma. A selector should follow this comma or the comma should be removed."}},
    {CssMessage::expectedPart,
     {css_ids::idExpectedPart, error, parsing,
      u"Expected a valid attribute selector ([att=value]), class selector (.class), ID selector (#id), or "
      u"pseudo-class (:class) here."}},
    {CssMessage::columnCombinator,
     {css_ids::idColumnCombinator, warning, compatibility,
      u"The \"||\" (column combinator) is an experimental combinator and has limited or no support."}},
    {CssMessage::caseInsensitiveModifier,
     {css_ids::idCaseInsensitive, warning, compatibility,
      u"The case-insensitive modifier is supported by most modern browsers but not by Edge (including Edge 16) and "
      u"Internet Explorer (including IE11)."}},
    {CssMessage::caseSensitiveModifier,
     {css_ids::idCaseSensitive, warning, compatibility,
      u"The case-sensitive modifier is experimental and is not widely supported."}},
    // the value checkers' notes (css_calc.cpp)
    {CssMessage::divisionNote,
     {css_ids::idDivisionNote, warning, compatibility,
      u"Some browsers (especially older ones like pre-Chrome 140 browsers) may only support dividing by a unitless "
      u"number."}},
    // the value checkers' notes (css_checkers_alignment.cpp)
    {CssMessage::flexboxCSSgrowshrinkuseflex,
     {css_ids::msgFlexboxCSSgrowshrinkuseflex, messageType, style,
      u"Consider using the \"flex\" shorthand property instead of the individual \"flex-basis\", \"flex-grow\" and "
      u"\"flex-shrink\" properties. The \"flex\" shorthand property correctly resets any unspecified components to "
      u"accommodate common uses."}},
    {CssMessage::numcssallpropused,
     {css_ids::msgNumcssallpropused, warning, compatibility,
      u"The \"{1}\" property is a CSS3 property but is not supported by some major browsers. For example, IE "
      u"(including "
      u"IE11) and Edge (including Edge 16) do not support this property. However, it is supported by Chrome 37+, "
      u"Firefox 27+, Opera 24+, and Safari 9.1+."}},
    // the value checkers' notes (css_checkers_animation.cpp)
    {CssMessage::accessAnimSeizureWCAG23,
     {css_ids::msgAccessAnimSeizureWCAG23, messageType, wcag,
      u"Ensure that the animation or transition does not cause dynamically changing content that can trigger seizures "
      u"or physical reactions in some users. [A, 2.3]."}},
    // the value checkers' notes (css_checkers_background.cpp)
    {CssMessage::baselineShiftCompat,
     {css_ids::msgCssBaselineShiftCompat, warning, compatibility,
      u"The \"vertical-align\" property (which has existed since CSS1) is recommended instead of the "
      u"\"baseline-shift\" "
      u"longhand property (except in SVG content, where conversely \"baseline-shift\" is more widely-supported in "
      u"legacy user agents)."}},
    {CssMessage::backgroundimagemobile,
     {css_ids::msgCssbackgroundimagemobile, messageType, mobile,
      u"[Tip] Keep any downloaded background images to a minimum because they decrease performance and increase data "
      u"transfer. "}},
    {CssMessage::shouldPropertyBackgroundInsteadBackground,
     {css_ids::msgShouldPropertyBackgroundInsteadBackground, error, general,
      u"Should this property be \"background\" instead of \"background-color\"?"}},
    {CssMessage::numcssbackgroundrepeatxOrY,
     {css_ids::msgNumcssbackgroundrepeatxOrY, warning, compatibility,
      u"The \"background-repeat-x\" and \"background-repeat-y\" properties are non-standard and not widely supported. "
      u"For example, these properties are currently only known to be supported by Chrome. Use the standard "
      u"\"background-repeat\" property instead."}},
    // the value checkers' notes (css_checkers_border.cpp)
    {CssMessage::borderResetBorderImage,
     {css_ids::msgCssBorderResetBorderImage, messageType, general,
      u"Note that the \"border\" shorthand property resets all border properties, including \"border-image\", to its "
      u"initial value. Therefore, use the \"border\" shorthand, rather than other shorthands or the individual "
      u"properties, to override any border settings earlier in the cascade. This will ensure that \"border-image\" has "
      u"also been reset to allow the new styles to take effect."}},
    {CssMessage::borderBlockStartBorderTopStyleOmitted,
     {css_ids::msgCssBorderBlockStartBorderTopStyleOmitted, messageType, general,
      u"The <'border-top-style'> value for the \"{1}\" property was omitted. This will result in no border being "
      u"applied because the default <'border-top-style'> is \"none\"."}},
    // the value checkers' notes (css_checkers_box.cpp)
    {CssMessage::orderPropNavAccess,
     {css_ids::msgCssOrderPropNavAccess, warning, wcag,
      u"Using the \"order\" property may create a disconnect between the visual presentation of content and the DOM "
      u"order, which could adversely affect navigation [A, 1.3.2; C27] [A, 2.4.3; C27]. Ensure that the order of "
      u"content in the source code matches the visual presentation order."}},
    {CssMessage::contentcsspropusedwithoutbeforeorafter,
     {css_ids::msgContentcsspropusedwithoutbeforeorafter, warning, general,
      u"The \"{1}\" CSS property is normally used with the \"::before\" and \"::after\" pseudo-elements but these "
      u"pseudo-elements were not used here."}},
    {CssMessage::msieGencursorused,
     {css_ids::msgMsieGencursorused, warning, msie,
      u"The \"hand\" generic cursor value is non-standard and is Internet Explorer 4.0+ specific. Use the standard "
      u"\"pointer\" value instead."}},
    {CssMessage::directionPropertyWarn,
     {css_ids::msgCssDirectionPropertyWarn, warning, general,
      u"The \"direction\" property should not be used in HTML documents.|| HTML authors should use the HTML \"dir\" "
      u"attribute and <bdo> element to ensure correct bidirectional layout in the absence of a style sheet.||"}},
    {CssMessage::columnFillBalanceAll,
     {css_ids::msgCssColumnFillBalanceAll, warning, compatibility,
      u"The \"balance-all\" value for the \"{1}\" property has limited or no support."}},
    {CssMessage::contentVisibilityAutoAccess,
     {css_ids::msgCssContentVisibilityAutoAccess, warning, accessibility,
      u"Elements with \"content-visible: auto\" may remain in the accessibility tree even when intentionally hidden "
      u"with the \"display\" or \"visibility\" property. If this is not wanted then use the aria-hidden=\"true\" "
      u"attribute."}},
    {CssMessage::fillOpacityPercentValueCompat,
     {css_ids::msgCssFillOpacityPercentValueCompat, warning, compatibility,
      u"The \"{1}\" property has a <percentage> value. Percentage values were introduced in SVG2 and are not widely "
      u"supported yet. Consider using a value in the range [0-1] instead."}},
    {CssMessage::flexDirPropNavAccess,
     {css_ids::msgCssFlexDirPropNavAccess, warning, wcag,
      u"Using the \"row-reverse\" or \"column-reverse\" value will create a disconnect between the visual presentation "
      u"of content and DOM order, which could adversely affect navigation [A, 1.3.2; C27] [A, 2.4.3; C27]. Ensure that "
      u"the order of content in the source code matches the visual presentation order."}},
    {CssMessage::width100vh,
     {css_ids::msgCssWidth100vh, warning, tips,
      u"CSS width values of 100vw can cause a useless horizontal scrollbar if a classic vertical scrollbar is "
      u"present."}},
    // the value checkers' notes (css_checkers_font.cpp)
    {CssMessage::fontFamilyNoGenericFontName,
     {css_ids::msgCssFontFamilyNoGenericFontName, warning, style,
      u"A generic font family name should usually be specified as the last font family name but no generic font family "
      u"was specified."}},
    {CssMessage::fontSizeAdjustTwoValueSyntaxCompat,
     {css_ids::msgCssFontSizeAdjustTwoValueSyntaxCompat, warning, compatibility,
      u"The relatively new two-value syntax for the \"font-size-adjust\" property has very limited support."}},
    {CssMessage::fontStyleObliqueAngleUsed,
     {css_ids::msgCssFontStyleObliqueAngleUsed, warning, compatibility,
      u"The optional oblique <angle> value has limited support."}},
    // the value checkers' notes (css_checkers_grid.cpp)
    {CssMessage::gridSubgridUsed,
     {css_ids::msgCssGridSubgridUsed, warning, compatibility,
      u"The \"subgrid\" value is gaining support but may not yet be widely supported."}},
    {CssMessage::gridMasonryUsed,
     {css_ids::msgCssGridMasonryUsed, warning, compatibility,
      u"The experimental \"masonry\" value for the \"{1}\" property has limited or no support."}},
    // the value checkers' notes (css_outline_checkers.cpp)
    {CssMessage::mozOutlineRadius,
     {css_ids::msgMozOutlineRadius, warning, obsolete,
      u"The \"-moz-outline-radius\" and \"-moz-outline-radius-*\" properties are obsolete, have virtually no support, "
      u"and should not be used."}},
    // the value checkers' notes (css_shape_function_checkers.cpp)
    {CssMessage::polygonSpecifiesLessThanVertices,
     {css_ids::msgPolygonSpecifiesLessThanVertices, warning, mayNotBeIntended,
      u"This polygon specifies less than 3 vertices. At least 3 vertices are required to define a polygon with an "
      u"area. "
      u"Ensure that this is what is intended."}},
    {CssMessage::valuesBasicShapePath,
     {css_ids::msgValuesBasicShapePath, error, general, u"Invalid use of <fill-rule> here."}},
    // the value checkers' notes (css_substitution_function_checkers.cpp)
    {CssMessage::attrFallbackCompat,
     {css_ids::msgCssAttrFallbackCompat, warning, compatibility,
      u"The <fallback>/<declaration-value> value for the attr() function is gaining support but may not yet be widely "
      u"supported."}},
    {CssMessage::noteUserAgentDefinedProperty,
     {css_ids::msgNoteUserAgentDefinedProperty, warning, general,
      u"Possible error found in env() function: unknown <custom-ident> \""}},
    // the value checkers' notes (css_text_checkers.cpp)
    {CssMessage::textAlignMatchparentUsed,
     {css_ids::msgCssTextAlignMatchparentUsed, warning, compatibility,
      u"The \"match-parent\" value for the \"{1}\" property is gaining support but may not yet be widely supported."}},
    {CssMessage::textcombineuprightDigits,
     {css_ids::msgCssTextcombineuprightDigits, warning, compatibility,
      u"The \"digits\" value for the \"{1}\" property has limited or no support."}},
    {CssMessage::textdecorationlineNewcss4val1,
     {css_ids::msgCssTextdecorationlineNewcss4val1, warning, compatibility,
      u"The \"spelling-error\" and \"grammar-error\" values for the \"{1}\" property are relatively new values and "
      u"have "
      u"limited support."}},
    {CssMessage::textdecorlineBlinkDep,
     {css_ids::msgCsstextdecorlineBlinkDep, warning, deprecated,
      u"The \"blink\" value is deprecated/obsolete in favor of CSS animations and should not be used. Furthermore, "
      u"\"blink\" may not have any effect in some browsers."}},
    {CssMessage::textdecorationthicknessPercentage,
     {css_ids::msgCssTextdecorationthicknessPercentage, warning, compatibility,
      u"The <percentage> value for thickness for the \"{1}\" property is gaining support but may not yet be widely "
      u"supported."}},
    {CssMessage::textdecorationThicknessCompat,
     {css_ids::msgCssTextdecorationThicknessCompat, warning, compatibility,
      u"A <'text-decoration-thickness'> value was used but a thickness value here is non-standard and not yet widely "
      u"supported."}},
    {CssMessage::textdecorationskipinkAll,
     {css_ids::msgCssTextdecorationskipinkAll, warning, compatibility,
      u"The \"all\" value for the \"{1}\" property has limited support."}},
    {CssMessage::textEmphasisStyleStringOneCharWarning,
     {css_ids::msgCssTextEmphasisStyleStringOneCharWarning, warning, general,
      u"This string contains more than one character when it should not. User agents may truncate or ignore strings "
      u"consisting of more than one grapheme cluster."}},
    {CssMessage::textemphasisposRightleftMissing,
     {css_ids::msgCssTextemphasisposRightleftMissing, messageType, assumedDefaults,
      u"The \"[ right | left ]?\" part of the value for the \"{1}\" property was omitted. When omitted it defaults to "
      u"'right'."}},
    {CssMessage::textindentHangingOrEachline,
     {css_ids::msgCssTextindentHangingOrEachline, warning, compatibility,
      u"The value for the \"{1}\" property contains the \"hanging\" and/or \"each-line\" keyword. These are "
      u"standards-compliant values but they currently have limited support, and using them may invalidate the entire "
      u"declaration."}},
    {CssMessage::textorientationSidewaysRight,
     {css_ids::msgCssTextorientationSidewaysRight, warning, compatibility,
      u"Use \"sideways\" instead of \"sideways-right\" unless \"sideways-right\" (a legacy alias for \"sideways\") is "
      u"needed for backward compatibility."}},
    {CssMessage::textorientationSideways,
     {css_ids::msgCssTextorientationSideways, warning, compatibility,
      u"The \"sideways\" value (and its alias \"sideways-right\") for the \"{1}\" property is not supported by some "
      u"major browsers but is supported by Firefox 44+ and Safari 7+."}},
    {CssMessage::textoverflow2valuesCompat,
     {css_ids::msgCssTextoverflow2valuesCompat, warning, compatibility,
      u"The two-value syntax for the \"{1}\" property is non-standard and has limited support. Only Firefox 9+ "
      u"currently supports the two-value syntax. Chrome, Edge, Opera, and Safari do not support the two-value "
      u"syntax."}},
    {CssMessage::textUnderlineOffsetPercentage,
     {css_ids::msgCssTextUnderlineOffsetPercentage, warning, compatibility,
      u"The <percentage> value for the \"{1}\" property is gaining support but may not yet be widely supported."}},
    {CssMessage::textUnderlinePosFromFont,
     {css_ids::msgCssTextUnderlinePosFromFont, warning, compatibility,
      u"The \"from-font\" value for the \"{1}\" property has limited support in older browsers."}},
    {CssMessage::textUnderlinePosLeftRightCompat,
     {css_ids::msgCssTextUnderlinePosLeftRightCompat, warning, compatibility,
      u"The \"left\" and \"right\" values for the \"{1}\" property have limited support."}},
    {CssMessage::shapesmoduleCSScompat,
     {css_ids::msgShapesmoduleCSScompat, warning, compatibility,
      u"The shape-* properties (like shape-outside, shape-margin, and shape-image-threshold) are not yet supported by "
      u"all major browsers. For example, 'shape-outside' is supported by Chrome 37+, Edge 79+, Firefox 62+, Opera 24+, "
      u"and Safari 8+ (with the -webkit prefix unless 10.3+) but not by Edge 18- nor Internet Explorer."}},
    // the value checkers' notes (css_typed_tests.cpp)
    {CssMessage::newAngleUnitNote,
     {css_ids::idNewAngleUnitNote, warning, compatibility,
      u"A new CSS3 angle unit (\"{1}\") was used. Some browsers may not support new CSS3 angle units. Consider using "
      u"the "
      u"more widely supported \"deg\", \"rad\", or \"grad\" unit instead."}},
    // the value checkers' notes (css_view_checkers.cpp)
    {CssMessage::touchActionNoneAccess,
     {css_ids::msgCssTouchActionNoneAccess, warning, wcag,
      u"A value of \"none\" for the \"touch-action\" CSS property may inhibit a browser's zooming capability. This may "
      u"prevent people with low vision conditions from being able to read and understand page content."}},
    {CssMessage::unicodebidiIsolateused,
     {css_ids::msgCssUnicodebidiIsolateused, warning, compatibility,
      u"The \"isolate\" value for the \"unicode-bidi\" property is not supported by Edge 18-, Internet Explorer and "
      u"Safari (unless -webkit-isolate is used but this value can lock up older browsers)."}},
    {CssMessage::unicodebidiIsooverOrPlaintextused,
     {css_ids::msgCssUnicodebidiIsooverOrPlaintextused, warning, compatibility,
      u"The \"isolate-override\" and \"plaintext\" values for the \"unicode-bidi\" property are not supported by Edge "
      u"18-, Internet Explorer and Safari 10.3-."}},
    {CssMessage::propwillchangetip,
     {css_ids::msgCsspropwillchangetip, messageType, tips,
      u"Don't use the \"will-change\" property unless necessary. This property is intended to be used as a last resort "
      u"to try to improve performance. When used it should be used sparingly."}},
    {CssMessage::wordBreakBreakWordValueDep,
     {css_ids::msgCssWordBreakBreakWordValueDep, warning, deprecated,
      u"The \"break-word\" value for the \"word-break\" property is deprecated and should not be used (but will "
      u"probably still work)."}},
    {CssMessage::wordspacingPercantageValueCompat,
     {css_ids::msgCssWordspacingPercantageValueCompat, warning, compatibility,
      u"The <percentage> value for the \"{1}\" property is not supported by Chrome, Edge, and Opera but is supported "
      u"by "
      u"Firefox 45+ and Safari 7+."}},
    {CssMessage::writingmodeLrLrtbRlObsvalue,
     {css_ids::msgCsswritingmodeLrLrtbRlObsvalue, warning, obsolete,
      u"The \"lr\", \"lr-tb\", \"rl\", and \"rl-tb\" values for the \"{1}\" property are obsolete (except for SVG1 "
      u"documents). For CSS, use the \"horizontal-tb\" value instead of \"lr\", \"lr-tb\", \"rl\", and \"rl-tb\"."}},
    {CssMessage::writingmodeTbTbrlObsvalue,
     {css_ids::msgCsswritingmodeTbTbrlObsvalue, warning, obsolete,
      u"The \"tb\" and \"tb-rl\" values for the \"{1}\" property are obsolete (except for SVG1 documents). For CSS, "
      u"use "
      u"the \"vertical-rl\" value instead of \"tb\" and \"tb-rl\"."}},
    {CssMessage::writingModeSidewaysCompat,
     {css_ids::msgCssWritingModeSidewaysCompat, warning, compatibility,
      u"The \"sideways-lr\" and \"sideways-rl\" values for the \"{1}\" property have limited support."}},
    {CssMessage::displaynonevisibilityhiddenmobile,
     {css_ids::msgDisplaynonevisibilityhiddenmobile, messageType, mobile,
      u"Using \"display: none\" or \"visibility: hidden\" to hide content still causes the downloading of any "
      u"resources "
      u"in that content (like images) even though the resources may never be used or displayed (unless it is in an "
      u"inactive media query).|| Keep this in mind, and, if possible, use alternate methods (like media queries) that "
      u"are more efficient and that won't download resources that will not be used or displayed.||"}},
    {CssMessage::displaynonevisibilityhiddenseo,
     {css_ids::msgDisplaynonevisibilityhiddenseo, messageType, searchEngine,
      u"Using \"display: none\" or \"visibility: hidden\" to hide text may be considered spamming and \"black hat "
      u"SEO\".|| Do not purposely use this technique to hide text and content for search engine purposes.||"}},
    {CssMessage::displayCsspropNoneAccess,
     {css_ids::msgDisplayCsspropNoneAccess, messageType, accessibility,
      u"Using \"display: none\" removes elements from the accessibility tree."}},
    // the value checkers' notes (style_background_values.cpp)
    {CssMessage::backgroundclipboxValue,
     {css_ids::msgCssBackgroundclipboxValue, warning, compatibility,
      u"The \"text\" value is non-standard and may have bugs and limitations. Older browsers only support this value "
      u"with -webkit-background-clip property so consider adding \"-webkit-background-clip: text\"."}},
    // the value checkers' notes (style_colour_test.cpp)
    {CssMessage::colorrgbaorrrggbbaaused,
     {css_ids::msgCsscolorrgbaorrrggbbaaused, messageType, compatibility,
      u"The #RGBA and #RRGGBBAA color notations are now widely supported."}},
    // the value checkers' notes (style_display_values.cpp)
    {CssMessage::displayBoxContentsAccess,
     {css_ids::msgCssDisplayBoxContentsAccess, warning, accessibility,
      u"Due to incorrect behavior, some browsers will remove any element with a display value of \"contents\" from the "
      u"accessibility tree."}},
    // the box-alignment and appearance notes (css_checkers_alignment.cpp)
    {CssMessage::aligncontentLastbaselineUsed,
     {css_ids::msgCssaligncontentLastbaselineUsed, warning, compatibility,
      u"The \"last baseline\" value for the \"{1}\" property has limited support."}},
    {CssMessage::aligncontentFirstbaselineUsed,
     {css_ids::msgCssaligncontentFirstbaselineUsed, messageType, compatibility,
      u"The \"first baseline\" value for the \"{1}\" property has good support but some older browsers may not support "
      u"it."}},
    {CssMessage::aligncontentBaselineUsed,
     {css_ids::msgCssaligncontentBaselineUsed, messageType, compatibility,
      u"The \"baseline\" value for the \"{1}\" property is not supported by Edge 18- and Internet Explorer but is "
      u"supported by current versions of modern browsers."}},
    {CssMessage::aligncontentSpaceevenlyUsed,
     {css_ids::msgCssaligncontentSpaceevenlyUsed, messageType, compatibility,
      u"The \"space-evenly\" value for the \"{1}\" property is not supported by Edge 18- and Internet Explorer but is "
      u"supported by current versions of modern browsers."}},
    {CssMessage::aligncontentSafeunsafeUsed,
     {css_ids::msgCssaligncontentSafeunsafeUsed, warning, compatibility,
      u"The \"safe\" and \"unsafe\" values for the \"{1}\" property have limited support."}},
    {CssMessage::aligncontentStartendUsed,
     {css_ids::msgCssaligncontentStartendUsed, warning, compatibility,
      u"The \"start\" and \"end\" values for the \"{1}\" property are gaining support but may not yet be widely "
      u"supported."}},
    {CssMessage::alignitemsLastBaselineUsed,
     {css_ids::msgCssalignitemsLastBaselineUsed, warning, compatibility,
      u"The \"last baseline\" value for the \"{1}\" property is gaining support but may not yet be widely supported."}},
    {CssMessage::alignitemsFirstBaselineUsed,
     {css_ids::msgCssalignitemsFirstBaselineUsed, warning, compatibility,
      u"The \"first baseline\" value for the \"{1}\" property is not supported by Edge 18- and Internet Explorer but "
      u"is "
      u"supported by current versions of modern browsers."}},
    {CssMessage::alignitemsStartendUsed,
     {css_ids::msgCssalignitemsStartendUsed, warning, compatibility,
      u"The \"start\" and \"end\" values for the \"{1}\" property are not supported by Safari 15.3- (in flex layout). "
      u"In grid layout, these values are well supported in recent versions of modern browsers."}},
    {CssMessage::alignitemsSafeunsafeUsed,
     {css_ids::msgCssalignitemsSafeunsafeUsed, warning, compatibility,
      u"The \"safe\" and \"unsafe\" values for the \"{1}\" property have limited support."}},
    {CssMessage::alignselfSafeunsafeUsed,
     {css_ids::msgCssalignselfSafeunsafeUsed, warning, compatibility,
      u"The \"safe\" and \"unsafe\" values for the \"{1}\" property are gaining support but may not yet be widely "
      u"supported."}},
    {CssMessage::appearanceAutoValue,
     {css_ids::msgCssAppearanceAutoValue, warning, compatibility,
      u"The \"{1}\" value for the \"appearance\" property is gaining support but may not yet be widely supported."}},
    {CssMessage::appearanceFf6364removedValue,
     {css_ids::msgCssAppearanceFf6364removedValue, warning, compatibility,
      u"The \"{1}\" value for the \"appearance\" property is non-standard and has been removed from Firefox 63/64."}},
    {CssMessage::appearanceOtherjunkValue,
     {css_ids::msgCssAppearanceOtherjunkValue, warning, compatibility,
      u"The \"{1}\" value for the \"appearance\" property is non-standard and may have poor or inconsistent support."}},
    {CssMessage::appearanceMeterbarValue,
     {css_ids::msgCssAppearanceMeterbarValue, warning, compatibility,
      u"The \"{1}\" value for the \"appearance\" property is non-standard. Use \"meter\" instead."}},
    {CssMessage::appearanceProgressbarValue,
     {css_ids::msgCssAppearanceProgressbarValue, warning, compatibility,
      u"The \"{1}\" value for the \"appearance\" property is non-standard. Use \"progress-bar\" instead."}},
    {CssMessage::appearanceTextfieldmultilineValue,
     {css_ids::msgCssAppearanceTextfieldmultilineValue, warning, compatibility,
      u"The \"{1}\" value for the \"appearance\" property is non-standard. Use \"textarea\" instead."}},
    // the accessibility notes of the value checkers
    {CssMessage::textTransformUppercaseAccess,
     {css_ids::msgCssTextTransformUppercaseAccess, messageType, accessibilityOrWcag, uppercaseText}},
    {CssMessage::textTransformUppercaseAccessWcag,
     {css_ids::msgCssTextTransformUppercaseAccessWcag, warning, accessibilityOrWcag, uppercaseText}},
    {CssMessage::wordSpacingAccess,
     {css_ids::msgCssWordSpacingAccess, messageType, accessibilityOrWcag, wordSpacingText}},
    {CssMessage::wordSpacingAccessWcag21,
     {css_ids::msgCssWordSpacingAccessWcag21, warning, accessibilityOrWcag, wordSpacingText}},
    {CssMessage::contentCssPropAccess,
     {css_ids::msgContentCssPropAccess, warning, accessibility, generatedContentText}},
    {CssMessage::contentCssPropAccessWcag, {css_ids::msgContentCssPropAccessWcag, warning, wcag, generatedContentText}},
    {CssMessage::backgroundimageAccessibility,
     {css_ids::msgCssbackgroundimageAccessibility, messageType, accessibility, backgroundImageText}},
    {CssMessage::backgroundimageAccessibilityWcag,
     {css_ids::msgCssbackgroundimageAccessibilityWcag, messageType, wcag, backgroundImageText}},
    // the keyword notes of the box checkers (css_checkers_box.cpp)
    {CssMessage::captionSideTopBottomOutsideNonstandard,
     {css_ids::msgCssCaptionSideTopBottomOutsideNonstandard, warning, notStandards,
      u"The \"left\", \"right\", \"top-outside\" and \"bottom-outside\" values for the \"{1}\" property are "
      u"non-standard. These values have limited or no support."}},
    {CssMessage::captionSideInlineValuesCompat,
     {css_ids::msgCssCaptionSideInlineValuesCompat, warning, compatibility,
      u"The \"inline-start\" and \"inline-end\" values for the \"{1}\" property have limited or no support."}},
    {CssMessage::captionSideBlockValuesCompat,
     {css_ids::msgCssCaptionSideBlockValuesCompat, warning, compatibility,
      u"The \"block-start\" and \"block-end\" values for the \"{1}\" property have limited or no support."}},
    {CssMessage::clearInlineValuesCompat,
     {css_ids::msgCssClearInlineValuesCompat, warning, compatibility,
      u"The \"inline-start\" and \"inline-end\" values for the \"{1}\" property are gaining support but may not yet be "
      u"widely supported."}},
    // the support notes of the math functions (css_math_function_checkers.cpp)
    {CssMessage::expFunctionUsedCompat,
     {css_ids::msgCssExpFunctionUsedCompat, warning, compatibility,
      u"The exp() function is gaining support but may not yet be widely supported."}},
    {CssMessage::hypotFunctionUsedCompat,
     {css_ids::msgCssHypotFunctionUsedCompat, warning, compatibility,
      u"The hypot() function is gaining support but may not yet be widely supported."}},
    {CssMessage::logFunctionUsedCompat,
     {css_ids::msgCssLogFunctionUsedCompat, warning, compatibility,
      u"The log() function is gaining support but may not yet be widely supported."}},
    {CssMessage::powFunctionUsedCompat,
     {css_ids::msgCssPowFunctionUsedCompat, warning, compatibility,
      u"The pow() function is gaining support but may not yet be widely supported."}},
    {CssMessage::sqrtFunctionUsedCompat,
     {css_ids::msgCssSqrtFunctionUsedCompat, warning, compatibility,
      u"The sqrt() function is gaining support but may not yet be widely supported."}},
    // the rgb() and hsl() notes
    {CssMessage::opaqueAlphaRgba,
     {css_ids::msgCss3rgbausedwithalphavalue1, messageType, compatibility, opaqueAlphaText}},
    {CssMessage::opaqueAlphaHsla,
     {css_ids::msgCss3hslausedwithalphavalue1, messageType, compatibility, opaqueAlphaText}},
    {CssMessage::alphaWithRgb, {css_ids::msgCss3rgbwithalphaparamused, warning, compatibility, alphaWithFunctionText}},
    {CssMessage::alphaWithHsl, {css_ids::msgCss3hslwithalphaparamused, warning, compatibility, alphaWithFunctionText}},
    {CssMessage::missingAlphaRgba,
     {css_ids::msgCss3rgbausedwithnoalphavalue, warning, compatibility, missingAlphaText}},
    {CssMessage::missingAlphaHsla,
     {css_ids::msgCss3hslausedwithnoalphavalue, warning, compatibility, missingAlphaText}},
    {CssMessage::percentAlphaRgb,
     {css_ids::msgCss3rgbwithpercentalphaparamused, warning, compatibility, percentAlphaText}},
    {CssMessage::percentAlphaHsl,
     {css_ids::msgCss3hslwithpercentalphaparamused, warning, compatibility, percentAlphaText}},
    {CssMessage::spaceSeparatedChannels,
     {css_ids::msgCssHslRgbAusedWithSpaceseps, warning, compatibility,
      u"Space-separated values are supported in rgb() and hsl() color functions by modern web browsers but are not "
      u"supported by some older and obsolete web browsers."}},
    {CssMessage::decimalRgbChannel,
     {css_ids::msgCssRgbDecimalValuewarning, warning, compatibility,
      u"Expected an integer value in the range of 0 to 255 (inclusive) here but found decimal number {1}. Decimal "
      u"numbers shouldn't be a problem for modern browsers but a decimal number may not be what is intended."}},
    {CssMessage::rgbaCss3Support,
     {css_ids::msgCss3rgbausedcompat, warning, compatibility,
      u"[610] The rgba() color value is a standard CSS3 color value and is supported by the current versions of all "
      u"major browsers including Chrome 1+, Edge, Firefox 3.0+, IE9+, Opera 10+, and Safari 3.1+. However, IE8 and "
      u"below do not support rgba()."}},
    {CssMessage::hslaLegacyAlias,
     {css_ids::msgCssHslaUseHslLegacy, warning, legacyCategory, u"Use hsl() instead of the legacy alias hsla()."}},
    {CssMessage::hslCss3Support,
     {css_ids::msgCss3hslorhslausedcompat, warning, compatibility,
      u"[610] The hsl() and hsla() color values are standard CSS3 color values and are supported by current versions "
      u"of all major browsers including Chrome 1+, Edge, Firefox 3.0+, IE9+, Opera 10+, and Safari 3.1+. However, IE8 "
      u"and below do not support hsl() and hsla(). "}},
    // the space-syntax colour functions' notes
    {CssMessage::hwbSupport,
     {css_ids::msgCssColorHwbUsedcompat, warning, compatibility,
      u"The hwb() color function is gaining support but may not yet be widely supported."}},
    {CssMessage::labSupport,
     {css_ids::msgCssLabColorUsedCompat, warning, compatibility,
      u"The lab() color function is gaining support but may not yet be widely supported."}},
    {CssMessage::lchSupport,
     {css_ids::msgCssLevel4LchUsedcompat, warning, compatibility,
      u"The lch() color function is gaining support but may not yet be widely supported."}},
    {CssMessage::oklabSupport,
     {css_ids::msgCssOklabFunctionCompat, warning, compatibility,
      u"The oklab() color function is gaining support but may not yet be widely supported."}},
    {CssMessage::oklchSupport,
     {css_ids::msgCssOklchFunctionCompat, warning, compatibility,
      u"The oklch() color function is gaining support but may not yet be widely supported."}},
    {CssMessage::colorFunctionSupport,
     {css_ids::msgCssColorFunctionCompat, warning, compatibility,
      u"The color() function is gaining support but may not yet be widely supported."}},
    {CssMessage::labARange, {css_ids::msgLabARange, warning, general, labAxisRangeText}},
    {CssMessage::labBRange, {css_ids::msgLabBRange, warning, general, labAxisRangeText}},
    {CssMessage::lchChromaRange,
     {css_ids::msgLchChromaRange, warning, general,
      u"Expected a <number> or <percentage> representing 0 to 230 here (where 0% = 0 and 100% = 150). This value may "
      u"be clamped to an allowable or usable range."}},
    {CssMessage::oklabLightnessRange, {css_ids::msgOklabLightnessRange, warning, general, unitLightnessRangeText}},
    {CssMessage::oklabARange, {css_ids::msgOklabARange, warning, general, oklabAxisRangeText}},
    {CssMessage::oklabBRange, {css_ids::msgOklabBRange, warning, general, oklabAxisRangeText}},
    {CssMessage::oklchLightnessRange, {css_ids::msgOklchLightnessRange, warning, general, unitLightnessRangeText}},
    {CssMessage::oklchChromaRange,
     {css_ids::msgOklchChromaRange, warning, general,
      u"Expected a <number> between 0 and 0.5 or a <percentage> between 0% and 100% here. This value may be clamped "
      u"to an allowable or usable range."}},
    // the colour functions' arguments
    {CssMessage::relativeRgbSupport,
     {css_ids::msgCssFromColorRgbRelativeSyntaxCompat, warning, compatibility,
      u"Relative RGB colors (using the \"from <color>\" syntax) is gaining support but may not yet be widely "
      u"supported."}},
    {CssMessage::relativeHslSupport,
     {css_ids::msgCssFromColorHslRelativeSyntaxCompat, warning, compatibility,
      u"Relative HSL colors (using the \"from <color>\" syntax) may not yet be widely and correctly supported."}},
    {CssMessage::relativeLabSupport,
     {css_ids::msgCssFromColorLabRelativeSyntaxCompat, warning, compatibility,
      u"Relative Lab/Oklab colors (using the \"from <color>\" syntax) may not yet be widely and correctly supported."}},
    {CssMessage::relativeLchSupport,
     {css_ids::msgCssFromColorLchRelativeSyntaxCompat, warning, compatibility,
      u"Relative LCH/OKLCH colors (using the \"from <color>\" syntax) may not yet be widely and correctly supported."}},
    {CssMessage::relativeHwbSupport,
     {css_ids::msgCssFromColorHwbRelativeSyntaxCompat, warning, compatibility,
      u"Relative HWB colors (using the \"from <color>\" syntax) may not yet be widely and correctly supported."}},
    {CssMessage::relativeColorSupport,
     {css_ids::msgCssFromColorColorRelativeSyntaxCompat, warning, compatibility,
      u"Relative color() syntax (using the \"from <color>\" syntax) may not yet be widely, correctly, and fully "
      u"supported."}},
    {CssMessage::hueUnit,
     {css_ids::msgCssLevel4Hslhuehasunit, warning, compatibility,
      u"The hue value uses the \"{1}\" unit. Using a unit with the hue value is supported by modern web browsers but "
      u"is not supported by some older and obsolete web browsers. It is recommended that a unitless number (which is "
      u"in degrees) be used instead for improved backward compatibility and smaller file size."}},
    {CssMessage::noneInLegacyFunction,
     {css_ids::msgCssColorLegacyFuncHasNoneValueCompat, warning, compatibility,
      u"Although color functions like rgb() and hsl() have been around a long time, the \"none\" value is relatively "
      u"new and may not yet be widely supported."}},
    {CssMessage::noneValueSupport,
     {css_ids::msgCssColorHasNoneValueCompat, warning, compatibility,
      u"The \"none\" value is relatively new and may not yet be widely supported."}},
    // quotation marks and url()
    {CssMessage::misplacedQuotation,
     {css_ids::misplacedQuotation, error, parsing,
      u"The value for \"{1}\" contains a misplaced quotation character. If this character is actually part of a "
      u"valid value, then the entire value should be enclosed in double or single quotes."}},
    {CssMessage::unescapedUrlChar,
     {css_ids::unescapedUrlChar, error, general,
      u"Using the legacy <url> syntax (with the URL not in quotation marks) means that parenthesis, whitespace "
      u"characters, single quotes, and double quotes in a URL must be escaped with a backslash. This message is "
      u"displayed for the first character in an unquoted URL that must be escaped but isn't."}},
    {CssMessage::curlyQuotedUrl,
     {css_ids::curlyQuotedUrl, error, parsing,
      u"Quote URLs with straight single quotation marks (') instead of left (U+2018) and right (U+2019) single "
      u"quotation marks."}},
    {CssMessage::unquotedDataUri,
     {css_ids::unquotedDataUri, warning, legacyCategory,
      u"It is recommended that URLs be enclosed in single or double quotes (especially data URIs)."}},
    {CssMessage::emptyUrl, {css_ids::emptyUrl, error, general, u"Missing URL in url()."}},
    {CssMessage::unquotedUrl,
     {css_ids::unquotedUrl, messageType, legacyCategory,
      u"It is recommended that URLs be enclosed in single or double quotes."}},
    {CssMessage::dataUriUtf8, {css_ids::dataUriUtf8, warning, general, dataUriFormatText}},
    {CssMessage::badDataUri, {css_ids::badDataUri, error, general, dataUriFormatText}},
    // the sizing keywords, float and cursor
    {CssMessage::widthIntrinsic, {css_ids::msgCsswidthintrinsicvalues, warning, notStandards, intrinsicText}},
    {CssMessage::heightIntrinsic, {css_ids::msgCssheightintrinsicvalues, warning, notStandards, intrinsicText}},
    {CssMessage::widthFillAvailable,
     {css_ids::msgCsswidthfillavailablevalues, warning, notStandards, fillAvailableText}},
    {CssMessage::heightFillAvailable,
     {css_ids::msgCssheightfillavailablevalues, warning, notStandards, fillAvailableText}},
    {CssMessage::stretchWidthLike,
     {css_ids::msgCssheightwidthStretchValueusedWidthLike, warning, compatibility, stretchText}},
    {CssMessage::stretchSize, {css_ids::msgCssheightwidthStretchValueused, warning, compatibility, stretchText}},
    {CssMessage::floatInlineValues,
     {css_ids::msgCssFloatInlineValuesCompat, warning, compatibility,
      u"The \"inline-start\" and \"inline-end\" values for the \"{1}\" property are gaining support but may not yet "
      u"be widely supported."}},
    {CssMessage::cursorImageSupport,
     {css_ids::msgCursorImageSupport, warning, compatibility,
      u"Some browsers may not support an <image> value here (but all recent browsers should support \"<url> | "
      u"<url-set>\" here)."}},
    {CssMessage::cursorHotspotY,
     {css_ids::msgCursorHotspotY, error, general,
      u"The \"{1}\" property has a missing or invalid <y> hotspot coordinate after the <x> coordinate."}},
    // :lang() codes
    {CssMessage::quotedLangCode,
     {css_ids::msgCssLangPseudoQuotedLangCodeCompat, warning, compatibility,
      u"Quoted language codes (as <string> values) have limited support."}},
    {CssMessage::wildcardLangCode,
     {css_ids::msgLangWildcardSupport, warning, compatibility,
      u"Wildcard language codes like \"{1}\" have limited support."}},
    {CssMessage::langCodeInSupports,
     {css_ids::msgCssLangPseudoWildcardLangCodeCompatSupports, warning, general, langCodeText}},
    {CssMessage::langCodeInvalid, {css_ids::msgLangCodeInvalid, error, general, langCodeText}},
    // image-rendering, image-orientation, justify-content, place-content
    {CssMessage::imageRenderingSmooth,
     {css_ids::msgCssImageRenderingSmoothHqUsed, messageType, compatibility,
      u"The \"smooth\" and \"high-quality\" values for the \"{1}\" property are experimental and may not be supported "
      u"by some browsers."}},
    {CssMessage::imageRenderingOptimize,
     {css_ids::msgCssImageRenderingOptqualOptspeedUsed, warning, deprecated,
      u"The \"optimizeSpeed\" and \"optimizeQuality\" values for the \"{1}\" property are deprecated and should not "
      u"be used. Instead, use \"pixelated\" for \"optimizeSpeed\", and \"smooth\" for \"optimizeQuality\"."}},
    {CssMessage::orientationFlip, {css_ids::msgImageOrientationFlip, warning, deprecated, orientationFlipText}},
    {CssMessage::orientationFlipStrict,
     {css_ids::msgImageOrientationFlipStrict, warning, deprecated, orientationFlipText}},
    {CssMessage::justifyFirstLastBaseline,
     {css_ids::msgCssJustifycontentFirstorlastbaselineUsed, error, compatibility,
      u"The \"first baseline\" and \"last baseline\" values for the \"{1}\" property is not currently supported by "
      u"any major browser."}},
    {CssMessage::justifyBaseline,
     {css_ids::msgCssJustifycontentBaselineUsed, warning, compatibility,
      u"The \"baseline\" value for the \"{1}\" property is currently only supported by Chrome 57+, Edge 79+, and "
      u"Opera 44+."}},
    {CssMessage::justifySpaceEvenly,
     {css_ids::msgCssJustifycontentSpaceevenlyUsed, messageType, compatibility,
      u"The \"space-evenly\" value for the \"{1}\" property has good support but some older browsers may not support "
      u"this value."}},
    {CssMessage::justifyStretch,
     {css_ids::msgCssJustifycontentStretchUsed, messageType, compatibility,
      u"The \"stretch\" value for the \"{1}\" property has good support but some older browsers may not support this "
      u"value."}},
    {CssMessage::justifySafeUnsafe,
     {css_ids::msgCssJustifycontentSafeunsafeUsed, warning, compatibility,
      u"The \"safe\" and \"unsafe\" values for the \"{1}\" property have limited support."}},
    {CssMessage::justifyStartEnd,
     {css_ids::msgCssJustifycontentStartendUsed, messageType, compatibility,
      u"The \"start\" and \"end\" values for the \"{1}\" property have good support now but some older browsers may "
      u"not support these values.."}},
    {CssMessage::justifyLeftRight,
     {css_ids::msgCssJustifycontentLeftrightUsed, messageType, compatibility,
      u"The \"left\" and \"right\" values for the \"{1}\" property have good support now but some older browsers may "
      u"not support these values."}},
    {CssMessage::placeContentOneValue,
     {css_ids::msgPropertyMustValidValueBoth, error, general,
      u"When only one value is provided for the \"{1}\" property, it must be a valid value for both "
      u"\"align-content\" and \"justify-content\"."}},
    // the background layers
    {CssMessage::repeatStyleRepeated,
     {css_ids::msgRepeatStyleValueHasAlready, error, badValue,
      u"The <repeat-style> value has already been specified in this background layer."}},
    {CssMessage::bgImageRepeated,
     {css_ids::msgBgImageValueHasAlready, error, badValue,
      u"The <bg-image> value has already been specified in this background layer."}},
    {CssMessage::attachmentRepeated,
     {css_ids::msgAttachmentValueHasAlreadyBeen, error, badValue,
      u"The <attachment> value has already been specified in this background layer."}},
    {CssMessage::backgroundColorRepeated,
     {css_ids::msgBackgroundColorValueHasAlready, error, badValue,
      u"The <'background-color'> value has already been specified in this background layer."}},
    {CssMessage::visualBoxRepeated,
     {css_ids::msgMaximumNumberVisualBoxValues, error, badValue,
      u"The maximum number of <visual-box> values (2) has already been specified in this background layer."}},
    {CssMessage::bgPositionRepeated,
     {css_ids::msgBgPositionValueHasAlready, error, badValue,
      u"The <bg-position> value has already been specified in this background layer."}},
    {CssMessage::bgSizeMisplaced,
     {css_ids::msgAppearsBgSizeValueWrong, error, badValue,
      u"This appears to be a <bg-size> value that is in the wrong place in this background layer. <bg-size> values "
      u"must "
      u"only be specified after a <bg-position> value and a '/'. The syntax is \"<bg-position> [ / <bg-size> ]?\"."}},
    {CssMessage::attachmentLocalSafari,
     {css_ids::msgCssBackgroundAttachmentLocalSafariCompat, warning, compatibility,
      u"The \"local\" keyword has no effect in Safari 13-15.3 due to a bug."}},
    {CssMessage::bgSizeExpected,
     {css_ids::msgExpectedValidBgSizeValue, error, badValue,
      u"Expected a valid <bg-size> value after '/'. <bg-size> = \"[ <length-percentage [0,\u221E]> | auto ]{1,2} | "
      u"cover "
      u"| contain\"."}},
    {CssMessage::positionXyTwoValues,
     {css_ids::msgCssBackgroundPosXyTwoValueCompat, warning, compatibility,
      u"The two-value side-relative syntax for the \"background-position-x\" and \"background-position-y\" properties "
      u"that supports offsets from any edge has limited support."}},
    {CssMessage::layerAfterFinal,
     {css_ids::msgFinalBgLayerHasBackground, error, badValue,
      u"Additional background layers (which start at this comma) must not be specified after the <final-bg-layer> "
      u"layer (the only layer that may contain a <'background-color'> value)."}},
    // the box alignment values
    {CssMessage::alignContentLeftRight, {css_ids::msgAlignContentLeftRight, error, badValue, leftRightText}},
    {CssMessage::justifyContentBaseline,
     {css_ids::msgJustifyContentBaseline, error, badValue, u"The \"{1}\" property does not take \"baseline\" values."}},
    {CssMessage::alignItemsLeftRight, {css_ids::msgAlignItemsLeftRight, error, badValue, leftRightText}},
    {CssMessage::alignSelfLeftRight, {css_ids::msgAlignSelfLeftRight, error, badValue, leftRightText}},
    {CssMessage::baselineMissing,
     {css_ids::msgBaselineHereBaselineKeywordMissing, error, badValue,
      u"Expected \"{1} baseline\" here (the \"baseline\" keyword is missing)."}},
    {CssMessage::baselineBeforeFirstLast,
     {css_ids::msgCssBaselineBeforeFirstLastCompat, warning, compatibility,
      u"For better backward compatibility, specify the \"baseline\" keyword after (not before) the \"first\" or "
      u"\"last\" keyword."}},
    {CssMessage::anchorCenterSupport,
     {css_ids::msgCssAnchorCenterValueCompat, warning, compatibility,
      u"The \"anchor-center\" value (and other anchor positioning properties and features) are not yet widely "
      u"supported."}},
    {CssMessage::selfPositionMissing,
     {css_ids::msgWasFoundButRequiredSelf, error, badValue,
      u"The optional <overflow-position> value (\"{1}\") was found but the required \"[ <self-position> | left | right "
      u"]\" value did not follow it."}},
    {CssMessage::overflowPositionLate,
     {css_ids::msgComesAfterInsteadBefore, error, badValue,
      u"The optional <overflow-position> value (\"{1}\") must come before \"[ <self-position> | left | right ]\", but "
      u"\"{1}\" comes after it instead of before."}},
    {CssMessage::keywordExpected, {css_ids::msgKeywordExpected, error, general, u"Expected '{1}' here."}},
    // var(), touch-action, display keywords and the turn unit
    {CssMessage::varInFunction,
     {css_ids::msgVarUsed, messageType, compatibility, u"This function uses the var() function."}},
    {CssMessage::varInValue,
     {css_ids::msgVarUsed, messageType, compatibility, u"This property value uses the var() function."}},
    {CssMessage::touchActionIos,
     {css_ids::msgCssTouchactionnosafarisupport, messageType, compatibility,
      u"Safari and Chrome for iOS 9.3 - 12.4 have only partial support for this property and support only the "
      u"\"auto\" and \"manipulation\" values (thus this value is not supported)."}},
    {CssMessage::touchActionPan,
     {css_ids::msgCsstouchactionPanvaluescompat, warning, compatibility,
      u"The \"pan-up\", \"pan-down\", \"pan-left\", and \"pan-right\" values are not supported by Firefox nor "
      u"Safari, but are supported by Chrome 55+, Edge 79+, and Opera 42+."}},
    {CssMessage::displayMultiKeyword,
     {css_ids::msgCssDisplayMultikeywordValuesCompat, warning, compatibility,
      u"Multiple keyword values for the \"{1}\" property is gaining support but may not yet be widely supported."}},
    {CssMessage::turnUnit,
     {css_ids::idTurnNote, messageType, compatibility,
      u"The CSS3 \"{1}\" angle unit was used. Some browsers may not support \"{1}\" units. For example, Internet "
      u"Explorer 8- does not support \"turn\" units. However, this unit is supported by current versions of Chrome, "
      u"Firefox 13+, IE9+, Opera, and Safari. Consider using the more widely supported \"deg\", \"rad\", or \"grad\" "
      u"unit instead. For example, use {2}deg or {3}grad instead."}},
    // the CSS3 and level 4 pseudo-class notes, the exclusive state pairs, the validity note (css_pseudo_notes.cpp)
    {CssMessage::css3PseudoClassNew,
     {css_ids::msgCss3NewPseudoclassUsed, messageType, compatibility, css3PseudoClassText}},
    {CssMessage::css3EnabledDisabled,
     {css_ids::msgCss3DisabledEnabledPseudoclassUsed, messageType, compatibility, css3PseudoClassText}},
    {CssMessage::css3Empty, {css_ids::msgCss3EmptyPseudoclassUsed, messageType, compatibility, css3PseudoClassText}},
    {CssMessage::css3Default,
     {css_ids::msgCss3DefaultNewpseudoclassUsed, messageType, compatibility, css3PseudoClassText}},
    {CssMessage::css3OfType,
     {css_ids::msgCss3newfirstandlastandonlyOfTypepseudoclassUsed, messageType, compatibility, css3PseudoClassText}},
    {CssMessage::css3OnlyChild,
     {css_ids::msgCss3newonlyChildpseudoclassUsed, messageType, compatibility, css3PseudoClassText}},
    {CssMessage::css3OptionalRequired,
     {css_ids::msgCss3newoptionalrequiredpseudoclassUsed, messageType, compatibility, css3PseudoClassText}},
    {CssMessage::css3InOutOfRange,
     {css_ids::msgCss3newoutinOfRangepseudoclassUsed, messageType, compatibility, css3PseudoClassText}},
    {CssMessage::css3Indeterminate,
     {css_ids::msgCss3IndeterminatePseudoclassUsed, messageType, compatibility, css3PseudoClassText}},
    {CssMessage::css3InvalidValid,
     {css_ids::msgCss3newinvalidvalidpseudoclassUsed, messageType, compatibility, css3PseudoClassText}},
    {CssMessage::css3LastChild,
     {css_ids::msgCss3LastchildNewpseudoclassUsed, messageType, compatibility, css3PseudoClassText}},
    {CssMessage::css3Root, {css_ids::msgCss3newrootpseudoclassUsed, messageType, compatibility, css3PseudoClassText}},
    {CssMessage::css3Nth, {css_ids::msgCss3newnthpseudoClassused, messageType, compatibility, css3PseudoClassText}},
    {CssMessage::css3Not, {css_ids::msgCss3newnotpseudoClassused, messageType, compatibility, css3PseudoClassText}},
    {CssMessage::level4PseudoClassNew,
     {css_ids::msgCssLevel4NewpseudoclassUsed, messageType, compatibility, pseudoClassWidelyText}},
    {CssMessage::level4AnyLink,
     {css_ids::msgCssLevel4AnylinkNewpseudoclassUsed, messageType, compatibility, pseudoClassWidelyText}},
    {CssMessage::level4BufferingStalled,
     {css_ids::msgCssLevel4NewBufferingStalledPseudoclassUsed, warning, compatibility, pseudoClassLimitedText}},
    {CssMessage::level4Current,
     {css_ids::msgCssLevel4NewCurrentPseudoclassUsed, warning, compatibility, pseudoClassLimitedText}},
    {CssMessage::level4FocusWithin,
     {css_ids::msgCssLevel4FocuswithinNewpseudoclassUsed, messageType, compatibility, pseudoClassWidelyText}},
    {CssMessage::level4FocusVisible,
     {css_ids::msgCssLevel4FocusvisiblePseudoclassUsed, warning, compatibility, pseudoClassWidelyText}},
    {CssMessage::level4PastFuture,
     {css_ids::msgCssLevel4NewPastFuturePseudoclassUsed, warning, compatibility, pseudoClassWidelyText}},
    {CssMessage::level4Has,
     {css_ids::msgCssLevel4NewHasPseudoclassUsed, warning, compatibility, pseudoClassWidelyText}},
    {CssMessage::level4Is, {css_ids::msgCssLevel4NewIsPseudoclassUsed, warning, compatibility, pseudoClassWidelyText}},
    {CssMessage::level5LocalLink,
     {css_ids::msgCssLevel5NewLocalLinkPseudoclassUsed, warning, compatibility, pseudoClassLimitedText}},
    {CssMessage::level4MutedVolumeLocked,
     {css_ids::msgCssLevel4MutedVolumeLockedPseudoclassUsed, warning, compatibility, pseudoClassLimitedText}},
    {CssMessage::level4NthCol,
     {css_ids::msgCssLevel4NewNthColPseudoclassUsed, warning, compatibility, pseudoClassExperimentalText}},
    {CssMessage::level4Open,
     {css_ids::msgCssLevel4NewOpenPseudoclassUsed, warning, compatibility, pseudoClassWidelyText}},
    {CssMessage::level4PlaceholderShown,
     {css_ids::msgCssLevel4PlaceholdershownPseudoclassUsed, messageType, compatibility, pseudoClassWidelyText}},
    {CssMessage::level4PlayingPausedSeeking,
     {css_ids::msgCssLevel4PlayingPausedSeekingPseudoclassUsed, warning, compatibility, pseudoClassLimitedText}},
    {CssMessage::level4ReadOnlyWrite,
     {css_ids::msgCssLevel4ReadonlywriteNewpseudoclassUsed, messageType, compatibility, pseudoClassWidelyText}},
    {CssMessage::level4Scope,
     {css_ids::msgCssLevel4ScopeNewpseudoclassUsed, messageType, compatibility, pseudoClassWidelyText}},
    {CssMessage::level4TargetWithin,
     {css_ids::msgCssLevel4NewTargetWithinPseudoclassUsed, warning, compatibility, pseudoClassExperimentalText}},
    {CssMessage::level4UserInvalid,
     {css_ids::msgCssLevel4NewUserInvalidPseudoclassUsed, warning, compatibility, pseudoClassWidelyText}},
    {CssMessage::level4UserValid,
     {css_ids::msgCssLevel4NewUserValidPseudoclassUsed, warning, compatibility, pseudoClassWidelyText}},
    {CssMessage::exclusiveValidInvalid, {css_ids::msgExclusiveValidInvalid, error, general, exclusivePairText}},
    {CssMessage::exclusiveInOutOfRange, {css_ids::msgExclusiveInOutOfRange, error, general, exclusivePairText}},
    {CssMessage::exclusiveRequiredOptional, {css_ids::msgExclusiveRequiredOptional, error, general, exclusivePairText}},
    {CssMessage::exclusiveReadOnlyReadWrite,
     {css_ids::msgExclusiveReadOnlyReadWrite, error, general, exclusivePairText}},
    {CssMessage::exclusiveLinkVisited, {css_ids::msgExclusiveLinkVisited, error, general, exclusivePairText}},
    {CssMessage::exclusiveUserValidInvalid, {css_ids::msgExclusiveUserValidInvalid, error, general, exclusivePairText}},
    {CssMessage::validityColourAlone,
     {css_ids::msgCsspseudoclassValidInvalidAcc, messageType, wcag,
      u"Ensure that the input control's state is not indicated by color alone {1}so that people who have color "
      u"blindness can determine the state."}},
    // the family notes of the vendor-prefixed names (css_property_notes.cpp)
    {CssMessage::khtmlFamilyStrict, {css_ids::msgKhtmlFamilyStrict, error, notStandards, khtmlFamilyText}},
    {CssMessage::khtmlFamily, {css_ids::msgKhtmlFamily, messageType, notStandards, khtmlFamilyText}},
    {CssMessage::mozFamilyStrict, {css_ids::msgMozFamilyStrict, error, notStandards, mozFamilyText}},
    {CssMessage::mozFamily, {css_ids::msgMozFamily, messageType, notStandards, mozFamilyText}},
    {CssMessage::msFamilyStrict, {css_ids::msgMsFamilyStrict, error, notStandards, msFamilyText}},
    {CssMessage::msFamily, {css_ids::msgMsFamily, messageType, notStandards, msFamilyText}},
    {CssMessage::webkitFamilyStrict, {css_ids::msgWebkitFamilyStrict, error, notStandards, webkitFamilyText}},
    {CssMessage::webkitFamily, {css_ids::msgWebkitFamily, messageType, notStandards, webkitFamilyText}},
    // the status notes of the media features (css_media_features.cpp)
    {CssMessage::deviceAspectRatioDeprecated,
     {css_ids::msgUseAspectRatioMediaFeature, warning, deprecated, featureDeprecatedLevel4Text}},
    {CssMessage::deviceHeightDeprecated,
     {css_ids::msgUseHeightMediaFeatureInstead, warning, deprecated, featureDeprecatedLevel4Text}},
    {CssMessage::deviceWidthDeprecated,
     {css_ids::msgDeviceWidthDeprecated, warning, deprecated, featureDeprecatedLevel4Text}},
    {CssMessage::devicePostureGaining,
     {css_ids::msgDevicePostureGaining, warning, compatibility, featureExperimentalGainingText}},
    {CssMessage::dynamicRangePoor, {css_ids::msgDynamicRangePoor, warning, compatibility, featurePoorText}},
    {CssMessage::environmentBlendingPoor,
     {css_ids::msgEnvironmentBlendingPoor, warning, compatibility, featurePoorText}},
    {CssMessage::forcedColorsPoor, {css_ids::msgForcedColorsPoor, warning, compatibility, featurePoorText}},
    {CssMessage::horizontalSegmentsGaining,
     {css_ids::msgHorizontalSegmentsGaining, warning, compatibility, featureGainingText}},
    {CssMessage::invertedColorsPoor, {css_ids::msgInvertedColorsPoor, warning, compatibility, featurePoorText}},
    {CssMessage::navControlsPoor, {css_ids::msgNavControlsPoor, warning, compatibility, featurePoorText}},
    {CssMessage::overflowBlockGaining, {css_ids::msgOverflowBlockGaining, warning, compatibility, featureGainingText}},
    {CssMessage::overflowInlineGaining,
     {css_ids::msgOverflowInlineGaining, warning, compatibility, featureGainingText}},
    {CssMessage::reducedDataPoor, {css_ids::msgReducedDataPoor, warning, compatibility, featureExperimentalPoorText}},
    {CssMessage::reducedTransparencyGaining,
     {css_ids::msgReducedTransparencyGaining, warning, compatibility, featureExperimentalGainingText}},
    {CssMessage::scanPoor, {css_ids::msgScanPoor, warning, compatibility, featurePoorText}},
    {CssMessage::scriptingGaining, {css_ids::msgScriptingGaining, warning, compatibility, featureGainingText}},
    {CssMessage::updateGaining, {css_ids::msgUpdateGaining, warning, compatibility, featureGainingText}},
    {CssMessage::verticalSegmentsPoor, {css_ids::msgVerticalSegmentsPoor, warning, compatibility, featurePoorText}},
    {CssMessage::videoColorGamutPoor, {css_ids::msgVideoColorGamutPoor, warning, compatibility, featurePoorText}},
    {CssMessage::videoDynamicRangePoor,
     {css_ids::msgVideoDynamicRangePoor, warning, compatibility, featureExperimentalPoorText}},
    {CssMessage::webkitPixelRatioStrict,
     {css_ids::msgWidelySupportedAlternativeStandardResolutionStrict, warning, notStandards, featureNonStandardText}},
    {CssMessage::webkitPixelRatio,
     {css_ids::msgWidelySupportedAlternativeStandardResolution, warning, notStandards, featureNonStandardText}},
    {CssMessage::pixelRatioDeprecated,
     {css_ids::msgUseResolutionMediaFeatureDppx, warning, deprecated, featureDeprecatedText}},
    {CssMessage::mozFeatureNonStandard,
     {css_ids::msgMozMediaFeatureStrict, warning, notStandards, featureNonStandardText}},
    {CssMessage::imagesInMenusObsolete, {css_ids::msgImagesMenusImagesInMenus, warning, obsolete, featureObsoleteText}},
    {CssMessage::webkitFeatureNonStandard,
     {css_ids::msgWebkitFeatureNonStandard, warning, notStandards, featureNonStandardText}},
    {CssMessage::webkitAnimationDeprecated,
     {css_ids::msgImagesMenusAnimation, warning, deprecated, featureDeprecatedText}},
    {CssMessage::vendorFeatureNonStandard,
     {css_ids::msgVendorFeatureNonStandard, warning, notStandards, featureNonStandardText}},
    // the pseudo-class notes and the unknown vendor pseudo-classes (css_pseudo_classes.cpp)
    {CssMessage::langSupport,
     {css_ids::msgCssLangPseudoclassUsed, messageType, compatibility,
      u"The \":lang()\" pseudo-class is a standard CSS 2.1 and CSS3 (but not CSS1) pseudo-class but may not be "
      u"supported by some browsers. Firefox 1.0+, IE8+, and Opera 8.5+ do support \":lang()\" but other browsers like "
      u"IE7- and Safari 2 do not. This pseudo-class is used to write selectors that match an element based on its "
      u"language."}},
    {CssMessage::autofillSupport,
     {css_ids::msgCssAutofillPseudoclassUsed, warning, compatibility,
      u"The \":autofill\" pseudo-class is widely supported if the prefixed \":-webkit-autofill\" is also used (but not "
      u"in the same rule)."}},
    {CssMessage::blankSupport,
     {css_ids::msgCssBlankPseudoclassUsed, warning, compatibility,
      u"The \":blank\" pseudo-class is an experimental pseudo-class that currently has limited or no support."}},
    {CssMessage::definedSupport,
     {css_ids::msgCssDefinedPseudoclassUsed, warning, compatibility,
      u"The \":defined\" pseudo-class is not supported by Edge 18- and Internet Explorer but is supported by Chrome "
      u"54+, Edge 79+, Firefox 63+, Opera 41+, and Safari 10+."}},
    {CssMessage::hasSlottedSupport,
     {css_ids::msgCssHasSlottedPseudoclassUsed, warning, compatibility,
      u"The \":has-slotted\" pseudo-class is experimental and has limited or no support."}},
    {CssMessage::linkTip,
     {css_ids::msgCssLinkPseudoclassTip, messageType, tips,
      u"Use \":any-link\" to select an element independent of whether it has been visited or not. \":link\" selects an "
      u"element that has not yet been visited."}},
    {CssMessage::matchesRenamed,
     {css_ids::msgCssMatchesPseudoclassUsed, warning, compatibility,
      u"The \":matches()\" pseudo-class has been renamed to \":is()\". Use \":is()\" instead unless you are sure you "
      u"need to use \":matches()\" for backward compatibility with old/obsolete browsers."}},
    {CssMessage::pictureInPictureSupport,
     {css_ids::msgCssPictureInPicturePseudoclassUsed, warning, compatibility,
      u"The \":picture-in-picture\" pseudo-class is gaining support but may not yet be widely supported."}},
    {CssMessage::targetSupport,
     {css_ids::msgCssTargetPseudoclassUsed, messageType, compatibility,
      u"The \":target\" pseudo-class is a standard CSS3 (but not CSS1 or CSS 2.1) pseudo-class and is supported by "
      u"current versions of all major browsers. However, Internet Explorer 8 (and below) does not support \":target\". "
      u"This pseudo-class is used when an internal link (anchor or fragment identifier) is followed and the anchor "
      u"(following a '#') is in the URI."}},
    {CssMessage::dirSupport,
     {css_ids::msgCssDirPseudoclassUsed, warning, compatibility,
      u"The \":dir()\" pseudo-class is gaining support but may not yet be widely supported."}},
    {CssMessage::popoverOpenSupport,
     {css_ids::msgCssPopoverOpenPseudoclassUsed, warning, compatibility,
      u"The \":popover-open\" pseudo-class is gaining support but may not yet be widely supported."}},
    {CssMessage::stateSupport,
     {css_ids::msgCssStatePseudoclassUsed, warning, compatibility,
      u"The \":state()\" pseudo-class is gaining support but may not yet be widely supported."}},
    {CssMessage::targetCurrentSupport,
     {css_ids::msgCssTargetCurrentPseudoclassUsed, warning, compatibility,
      u"The \":target-current\" experimental pseudo-class has limited support."}},
    {CssMessage::fullscreenMobile,
     {css_ids::msgCssFullscreenPseudoclassMobileCompat, warning, mobile,
      u"The \":fullscreen\" (including \":-webkit-full-screen\") pseudo-class is not available on Safari on iOS (i.e. "
      u"it's not available with Safari on iPhone but is on iPad)."}},
    {CssMessage::hostSupport,
     {css_ids::msgCssHostPseudoclassUsed, warning, compatibility,
      u"The \":host\" pseudo-class from CSS Scoping is not supported by Edge 18- and Internet Explorer but is "
      u"supported "
      u"by Chrome 54+, Edge 79+, Firefox 63+, Opera 41+, and Safari 10+."}},
    {CssMessage::hostFunctionSupport,
     {css_ids::msgCssHostfuncPseudoclassUsed, warning, compatibility,
      u"The \":host()\" pseudo-class from CSS Scoping is not supported by Edge 18- and Internet Explorer but is "
      u"supported by Chrome 54+, Edge 79+, Firefox 63+, Opera 41+, and Safari 10+ (w/issues/bugs)."}},
    {CssMessage::hostContextSupport,
     {css_ids::msgCssHostcontextPseudoclassUsed, warning, compatibility,
      u"The \":host-context()\" pseudo-class from CSS Scoping is not supported by Edge 18-, Firefox, Internet "
      u"Explorer, "
      u"and Safari but is supported by Chrome 54+, Edge 79+, and Opera 41+."}},
    {CssMessage::mozPseudoClassUnknown, {css_ids::msgShouldMozFullScreen, error, mozilla, mozPseudoClassText}},
    {CssMessage::mozPseudoClassUnknownSel, {css_ids::msgShouldMozFullScreenSel, warning, mozilla, mozPseudoClassText}},
    {CssMessage::msPseudoClassUnknown, {css_ids::msgRecognizedMicrosoftPseudoClasses, error, msie, msPseudoClassText}},
    {CssMessage::msPseudoClassUnknownSel,
     {css_ids::msgRecognizedMicrosoftPseudoClassesSel, warning, msie, msPseudoClassText}},
    // the pseudo-element support notes (css_pseudo_elements.cpp)
    {CssMessage::cueSupport,
     {css_ids::msgCssCueNoArgPseudoelementUsed, warning, compatibility,
      u"The \"::cue\" pseudo-element from WebVTT is not supported by Edge 18- and Internet Explorer but is supported "
      u"by "
      u"current versions of most modern browsers (but only allowed properties apply to \"cue::\" in Firefox)."}},
    {CssMessage::cueArgumentSupport,
     {css_ids::msgCssCueWithArgPseudoelementUsed, warning, compatibility,
      u"The \"::cue()\" pseudo-element (with argument) from WebVTT is gaining support but may not yet be widely "
      u"supported."}},
    {CssMessage::cueRegionSupport,
     {css_ids::msgCssCueregionPseudoelementUsed, warning, compatibility,
      u"The \"::cue-region\" pseudo-element from WebVTT has limited or no support."}},
    {CssMessage::cueRegionFunctionSupport,
     {css_ids::msgCssCueregionFuncPseudoelementUsed, warning, compatibility,
      u"The \"::cue-region()\" pseudo-element from WebVTT has limited or no support."}},
    {CssMessage::highlightSupport,
     {css_ids::msgCssHighlightPseudoelementUsed, warning, compatibility,
      u"The \"::highlight()\" pseudo-element is experimental and has limited or no support in some browsers."}},
    {CssMessage::partSupport,
     {css_ids::msgCssPartPseudoelementUsed, warning, compatibility,
      u"The \"::part()\" pseudo-element from CSS Shadow Parts is not supported by Edge 18-, Internet Explorer, and "
      u"Safari 13.0- but is supported by Chrome 73+, Edge 79+, Firefox 72+, Opera 60+, and Safari 13.1+."}},
    {CssMessage::pickerSupport,
     {css_ids::msgCssPickerPseudoelementUsed, warning, compatibility,
      u"The \"::picker()\" experimental pseudo-element has limited support."}},
    {CssMessage::scrollButtonSupport,
     {css_ids::msgCssScrollButtonPseudoelementUsed, warning, compatibility,
      u"The \"::scroll-button()\" experimental pseudo-element has limited support."}},
    {CssMessage::slottedSupport,
     {css_ids::msgCssSlottedPseudoelementUsed, warning, compatibility,
      u"The \"::slotted()\" pseudo-element from CSS Scoping is not supported by Edge 18-, Internet Explorer, and "
      u"Safari "
      u"9.1- but is supported by recent versions of most major browsers."}},
    {CssMessage::viewTransitionPseudoSupport,
     {css_ids::msgCssViewTransitionPseudoelementUsed, warning, compatibility,
      u"The \"::view-transition\" and \"::view-transition-*()\" pseudo-elements are gaining support but may not yet be "
      u"widely supported."}},
    {CssMessage::detailsContentSupport,
     {css_ids::msgCssLevel4DetailsContentPseudoelement, warning, compatibility, pseudoElementGainingText}},
    {CssMessage::fileSelectorButtonSupport,
     {css_ids::msgCssLevel4FileSelectorButtonPseudoelement, warning, compatibility,
      u"The \"::{1}\" pseudo-element is widely supported but requires the use of a non-standard name (like "
      u"::-ms-browse "
      u"or ::-webkit-file-upload-button) in some browsers."}},
    {CssMessage::grammarErrorSupport,
     {css_ids::msgCssLevel4GrammarErrorPseudoelement, warning, compatibility, pseudoElementGainingText}},
    {CssMessage::markerSupport,
     {css_ids::msgCssMarkerPseudoelementUsed, warning, compatibility,
      u"The \"::marker\" pseudo-element may not be supported in older browsers."}},
    {CssMessage::placeholderSupport,
     {css_ids::msgCssPlaceholderPseudoelementUsed, messageType, compatibility,
      u"The \"::placeholder\" pseudo-element is not supported by Edge 18- (without the -ms- prefix) and Internet "
      u"Explorer but is supported by Chrome 57+, Edge 79+, Firefox 51+, Opera 44+, and Safari 10.1+."}},
    {CssMessage::spellingErrorSupport,
     {css_ids::msgCssLevel4SpellingErrorPseudoelement, warning, compatibility, pseudoElementGainingText}},
    {CssMessage::targetTextSupport,
     {css_ids::msgCssLevel4TargetTextPseudoelement, warning, compatibility, pseudoElementGainingText}},
    {CssMessage::backdropSupport,
     {css_ids::msgCssBackdropPseudoelementUsed, warning, compatibility,
      u"The \"::backdrop\" pseudo-element is gaining support but may still have significant support limitations "
      u"(Safari "
      u"support only began in Safari 15.4)."}},
    {CssMessage::checkmarkSupport,
     {css_ids::msgCssCheckmarkPseudoelementUsed, warning, compatibility,
      u"The \"::checkmark\" experimental pseudo-element has limited support."}},
    {CssMessage::pickerIconSupport,
     {css_ids::msgCssPickerIconPseudoelementUsed, warning, compatibility,
      u"The \"::picker-icon\" experimental pseudo-element has limited support."}},
    {CssMessage::scrollMarkerSupport,
     {css_ids::msgCssScrollMarkerPseudoelementUsed, warning, compatibility,
      u"The \"::scroll-marker\" and \"::scroll-marker-group\" experimental pseudo-elements have limited support."}},
    // the proprietary and unknown vendor-prefixed property names (css_property_names_check.cpp)
    {CssMessage::appleStrict, {css_ids::msgAppleStrict, warning, notStandards, appleText}},
    {CssMessage::appleProperty, {css_ids::msgAppleProperty, warning, notStandards, appleText}},
    {CssMessage::operaStrict, {css_ids::msgOperaStrict, warning, obsolete, operaText}},
    {CssMessage::operaProperty, {css_ids::msgOperaProperty, warning, obsolete, operaText}},
    {CssMessage::wapStrict, {css_ids::msgWapStrict, warning, notStandards, wapText}},
    {CssMessage::wapProperty, {css_ids::msgWapProperty, warning, notStandards, wapText}},
    {CssMessage::xvStrict, {css_ids::msgXvStrict, warning, notStandards, xvText}},
    {CssMessage::xvProperty, {css_ids::msgXvProperty, warning, notStandards, xvText}},
    {CssMessage::unknownVendorStrict, {css_ids::msgUnknownVendorStrict, error, notStandards, unknownVendorText}},
    {CssMessage::unknownVendor, {css_ids::msgUnknownVendorProperty, warning, notStandards, unknownVendorText}},
    {CssMessage::khtmlUnknownStrict, {css_ids::msgKhtmlStrict, error, notStandards, khtmlUnknownText}},
    {CssMessage::khtmlUnknown, {css_ids::msgKhtmlProperty, messageType, notStandards, khtmlUnknownText}},
    {CssMessage::mozUnknownStrict, {css_ids::msgMozStrict, error, notStandards, mozUnknownText}},
    {CssMessage::mozUnknown, {css_ids::msgMozProperty, messageType, notStandards, mozUnknownText}},
    {CssMessage::msUnknownStrict, {css_ids::msgMsStrict, error, notStandards, msUnknownText}},
    {CssMessage::msUnknown, {css_ids::msgMsProperty, messageType, notStandards, msUnknownText}},
    {CssMessage::webkitUnknownStrict, {css_ids::msgWebkitStrict, error, notStandards, webkitUnknownText}},
    {CssMessage::webkitUnknown, {css_ids::msgWebkitProperty, messageType, notStandards, webkitUnknownText}},
    // the property subsets of pseudo-elements and :visited (css_pseudo_subsets.cpp)
    {CssMessage::cueBadProperty,
     {css_ids::msgCssCueNoArgPseudoelementBadpropused, warning, general,
      u"The \"{1}\" property was used inside a declaration block of a CSS ruleset that contains a selector with the "
      u"\"::cue\" pseudo-element."}},
    {CssMessage::cueFunctionBadProperty,
     {css_ids::msgCssCueWithArgPseudoelementBadpropused, warning, general,
      u"The \"{1}\" property was used inside a declaration block of a CSS ruleset that contains a selector with the "
      u"\"::cue()\" pseudo-element."}},
    {CssMessage::firstLetterBadProperty,
     {css_ids::msgCssFirstLetterPseudoelementBadPropUsed, warning, general,
      u"The \"{1}\" property was used inside a declaration block of a CSS ruleset that contains a selector with the "
      u"\"::first-letter\" pseudo-element. It is recommended that only the allowed subset of CSS properties be used "
      u"here, and this subset does not include \"{1}\". Some of the allowed properties include font, background, "
      u"margin, padding, and border properties, as well as \"color\" and some text-* properties."}},
    {CssMessage::firstLineBadProperty,
     {css_ids::msgCssFirstlinePseudoelementBadpropused, warning, general,
      u"The \"{1}\" property was used inside a declaration block of a CSS ruleset that contains a selector with the "
      u"\"::first-line\" pseudo-element."}},
    {CssMessage::highlightBadProperty,
     {css_ids::msgCssHighlightPseudoelementBadpropused, warning, general,
      u"The \"{1}\" property was used inside a declaration block of a CSS ruleset that contains a selector with the "
      u"\"::highlight()\" pseudo-element. Browsers only allow certain properties to be used with \"::highlight()\". "
      u"For "
      u"example, the \"{1}\" property may have no effect."}},
    {CssMessage::markerBadProperty,
     {css_ids::msgCssMarkerPseudoelementBadpropused, warning, general,
      u"The \"{1}\" property was used inside a declaration block of a CSS ruleset that contains a selector with the "
      u"\"::marker\" pseudo-element. Browsers limit the properties that can be used on elements selected by "
      u"\"::marker\". For example, the \"{1}\" property may have no effect."}},
    {CssMessage::selectionBadProperty,
     {css_ids::msgCssSelectionPseudoelementbadpropused, warning, general,
      u"The \"{1}\" property was used inside a declaration block of a CSS ruleset that contains a selector with the "
      u"\"::selection\" pseudo-element. Browsers limit the properties that can be used on elements selected by "
      u"\"::selection\". For example, the \"{1}\" property may have no effect."}},
    {CssMessage::visitedBadProperty,
     {css_ids::msgCssVisitedPseudoclassbadpropused, warning, general,
      u"The \"{1}\" property was used inside a declaration block of a CSS ruleset that contains a selector with the "
      u"\":visited\" pseudo-class. For privacy reasons, browsers limit the properties that can be used on elements "
      u"selected by \":visited\". "}},
    // an invalid type selector (css_selector_checks.cpp)
    {CssMessage::invalidTypeSelector, {css_ids::msgInvalidTypeSelector, error, general, invalidTypeSelectorText}},
    {CssMessage::nestingTypeSelector, {css_ids::msgNestingTypeSelector, error, general, invalidTypeSelectorText}},
    {CssMessage::markupTypeSelector, {css_ids::msgMarkupTypeSelector, error, general, invalidTypeSelectorText}},
    {CssMessage::dotTypeSelector,
     {css_ids::msgDotTypeSelector, error, general,
      u"Expected a type selector (element name) here. This '.' character is invalid or misplaced."}},
    {CssMessage::parenthesisTypeSelector,
     {css_ids::msgParenthesisTypeSelector, error, general,
      u"Expected a type selector (element name) here. This '(' character is invalid or misplaced."}},
    {CssMessage::functionTypeSelector,
     {css_ids::msgFunctionTypeSelector, error, general,
      u"Expected a type selector (element name) here but found \"{1}\" instead."}},
    {CssMessage::markupCommentSelector,
     {css_ids::msgCSSCommentsShouldBeginEnd, error, general,
      u"CSS comments should begin with \"/*\" and end with \"*/\"."}},
    {CssMessage::tagInSelector,
     {css_ids::msgTagInSelector, error, general, u"The <{1}> element is not a known element name in this selector."}},
    {CssMessage::commentEndSelector,
     {css_ids::msgInvalidTypeSelector, error, general,
      u"CSS comments should begin with \"/*\" and end with \"*/\". Is the \"/*\" comment start marker missing or "
      u"incorrect?"}},
    {CssMessage::missingClassName,
     {css_ids::msgSelectorAppearsContainMissingClass, error, general,
      u"This selector appears to contain a missing class name after the '.' character."}},
    {CssMessage::invalidClassStart,
     {css_ids::msgSelectorAppearsContainClassName, error, general,
      u"This selector appears to contain a class name that starts with an invalid character."}},
    // the CSS-wide keywords' support notes and a failed value check (css_check_runner.cpp)
    {CssMessage::unsetSupport,
     {css_ids::msgUnsetKeyword, messageType, compatibility,
      u"The \"unset\" keyword is not supported by Internet Explorer (including IE11). It is supported by current "
      u"versions of most major browsers including Edge 13+, Firefox 27+, Chrome 41+, Safari 9.1+, and Opera 28+."}},
    {CssMessage::initialSupport,
     {css_ids::msgInitialKeyword, messageType, compatibility,
      u"The \"initial\" keyword is a valid CSS3 keyword but is not supported by Internet Explorer (including IE11). It "
      u"is supported by current versions of most major browsers including Edge 12+, Firefox 19+, Chrome, Safari 3.2+, "
      u"and Opera 15+."}},
    {CssMessage::revertSupport,
     {css_ids::msgRevertKeyword, warning, compatibility,
      u"The \"revert\" keyword is not supported by Chrome 83-, Edge 83-, Internet Explorer (all versions), and Safari "
      u"9-."}},
    {CssMessage::revertLayerSupport,
     {css_ids::msgRevertLayerKeyword, warning, compatibility,
      u"The \"revert-layer\" keyword may not yet be widely supported."}},
    {CssMessage::checkerFailed,
     {css_ids::msgCheckerFailed, error, 0,
      u"2023021400: Exception: looks like check_func() failed for \"{1}\". If you believe you have found a bug or need "
      u"assistance, please contact support and include the CSS that caused this message."}},
    // a longhand beside the "transition" shorthand (css_rule_checks.cpp)
    {CssMessage::transitionShorthand,
     {css_ids::msgTransitionShorthand, messageType, multipleDefinitions,
      u"The \"transition\" shorthand property and the \"{1}\" property have both been used. ||The \"transition\" "
      u"shorthand property already defines the following properties: \"transition-delay\", \"transition-duration\", "
      u"\"transition-property\", and \"transition-timing-function\". Therefore, the \"{1}\" property has been defined "
      u"twice. ||Consider using only the \"transition\" shorthand property."}},
    // the properties with steps of their own (css_property_dispatch.cpp) and expression() (css_expected_values.cpp)
    {CssMessage::msoProperty,
     {css_ids::msgMsofficemsoproprietary, messageType, general,
      u"Found the Microsoft Office property \"{1}\". Brindle ignores these proprietary properties that begin with "
      u"\"mso-\". There may be other proprietary properties."}},
    {CssMessage::tabStopsProperty,
     {css_ids::msgTabStopsProperty, messageType, general,
      u"Found the property \"{1}\". This is likely a Microsoft proprietary CSS property. Brindle ignores this "
      u"property. "
      u"There may be other \"tab-stops\" proprietary properties."}},
    {CssMessage::varPrefix, {css_ids::msgVarPrefix, error, general, varPrefixText}},
    {CssMessage::varPrefixVendor, {css_ids::msgVarPrefixVendor, warning, general, varPrefixText}},
    {CssMessage::varPrefixStrict, {css_ids::msgVarPrefixStrict, error, general, varPrefixText}},
    {CssMessage::expressionValueStrict, {css_ids::idExpressionStrict, warning, notStandards, expressionText}},
    {CssMessage::expressionValue, {css_ids::idExpression, warning, msie, expressionText}},
    // the obsolete IE filter syntax
    {CssMessage::ieFilterStrict, {css_ids::msgCssFilterForIEUsedStrict, warning, notStandards, ieFilterText}},
    {CssMessage::ieFilter, {css_ids::msgCssFilterForIEUsed, warning, msie, ieFilterText}},
    // the border shorthands and border-image
    {CssMessage::borderStyleRepeated, {css_ids::msgBorderStyleRepeated, error, badValue, repeatedComponentText}},
    {CssMessage::borderWidthRepeated, {css_ids::msgBorderWidthRepeated, error, badValue, repeatedComponentText}},
    {CssMessage::borderColourRepeated, {css_ids::msgBorderColourRepeated, error, badValue, repeatedComponentText}},
    {CssMessage::sideStyleRepeated, {css_ids::msgSideStyleRepeated, error, badValue, repeatedComponentText}},
    {CssMessage::sideWidthRepeated, {css_ids::msgSideWidthRepeated, error, badValue, repeatedComponentText}},
    {CssMessage::sideColourRepeated, {css_ids::msgSideColourRepeated, error, badValue, repeatedComponentText}},
    {CssMessage::logicalStyleRepeated, {css_ids::msgLogicalStyleRepeated, error, badValue, repeatedComponentText}},
    {CssMessage::logicalWidthRepeated, {css_ids::msgLogicalWidthRepeated, error, badValue, repeatedComponentText}},
    {CssMessage::logicalColourRepeated, {css_ids::msgLogicalColourRepeated, error, badValue, repeatedComponentText}},
    {CssMessage::borderLineStyleOmitted,
     {css_ids::msgBorderLineStyleOmitted, messageType, general,
      u"The <line-style> value for the \"{1}\" property was omitted. This will result in no border being applied "
      u"because the default <line-style> is \"none\"."}},
    {CssMessage::borderImageOutsetAfterSlash,
     {css_ids::msgExpectedValidBorderImageOutset, error, badValue,
      u"Expected a valid <'border-image-outset'> value after this '/' character, where <'border-image-outset'> = \"[ "
      u"<length [0,\u221e]> | <number [0,\u221e]> ]{1,4}\""}},
    {CssMessage::borderImageWidthAfterSlash,
     {css_ids::msgExpectedValidBorderImageWidth, error, badValue,
      u"Expected a valid <'border-image-width'> value (or \"/ <'border-image-outset'>\") after this '/' character, "
      u"where <'border-image-width'> = \"[ <length-percentage [0,\u221e]> | <number [0,\u221e]> | auto ]{1,4}\"."}},
    // the OpenType tags, font-style's accessibility note, <ratio> and font technologies
    {CssMessage::featureTagUnquoted, {css_ids::idTagUnquoted, error, badValue, featureTagText}},
    {CssMessage::featureTagLength, {css_ids::idTagLength, error, badValue, featureTagText}},
    {CssMessage::featureTagAscii, {css_ids::idTagAscii, error, badValue, featureTagText}},
    {CssMessage::axisTagUnquoted, {css_ids::idAxisUnquoted, error, badValue, axisTagText}},
    {CssMessage::axisTagLength, {css_ids::idAxisLength, error, badValue, axisTagText}},
    {CssMessage::axisTagAscii, {css_ids::idAxisAscii, error, badValue, axisTagText}},
    {CssMessage::axisNoNumber,
     {css_ids::idAxisNoNumber, error, badValue, u"Expected a <number> value after this <opentype-tag> value."}},
    {CssMessage::axisBadNumber, {css_ids::idAxisBadNumber, error, badValue, u"Expected a valid <number> value here."}},
    {CssMessage::italicSections, {css_ids::idItalic, messageType, accessibilityOrWcag, italicText}},
    {CssMessage::italicSectionsWcag, {css_ids::idItalicWcag, warning, accessibilityOrWcag, italicText}},
    {CssMessage::ratioPositive,
     {css_ids::idRatioPositive, error, general, u"Expected a positive number here for a valid <ratio>."}},
    {CssMessage::ratioSingle,
     {css_ids::idRatioSingle, warning, compatibility,
      u"A <ratio> value with a single <number> is valid but currently has limited support. Consider using the "
      u"\"<number> / <number>\" syntax instead."}},
    {CssMessage::techStringInSupports, {css_ids::idTechStringSupports, warning, general, techStringText}},
    {CssMessage::techString, {css_ids::idTechString, error, general, techStringText}},
    {CssMessage::techUnknownInSupports, {css_ids::idTechUnknownSupports, warning, general, techUnknownText}},
    {CssMessage::techUnknown, {css_ids::idTechUnknown, error, general, techUnknownText}},
    // font-family names
    {CssMessage::familyNameSpaces,
     {css_ids::idFamilySpaces, warning, general,
      u"The font family name \"{1}\" contains one or more space characters. It's recommended that font family names "
      u"that contain space characters be enclosed in quotation marks."}},
    // initial-letter
    {CssMessage::initialLetterNumberAfter,
     {css_ids::msgExpectedNumberU221EValueAfter, error, badValue,
      u"Expected a <number [1,\u221E]> value after \"{1}\"."}},
    {CssMessage::initialLetterNumber,
     {css_ids::msgNumberValueInitialLetterMust, error, badValue,
      u"This <number> value for \"initial-letter\" must be 1 or greater."}},
    {CssMessage::initialLetterInteger,
     {css_ids::msgIntegerValueInitialLetterMust, error, badValue,
      u"This <integer> value for \"initial-letter\" must be 1 or greater."}},
    {CssMessage::initialLetterIntegerHere,
     {css_ids::msgExpectedIntegerU221EValueHere, error, badValue,
      u"Expected an <integer [1,\u221E]> value here, or \"drop | raise\"."}},
    // transition
    {CssMessage::transitionNoneInList,
     {css_ids::msgTransitionWhenThereMoreThan, error, badValue,
      u"The value for the \"{1}\" property contains more than one transition and uses \"none\". Using \"none\" for "
      u"any transition when there is more than one transition invalidates the entire declaration."}},
    // font-variant-numeric digits and text-transform math values
    {CssMessage::digitsRange,
     {css_ids::msgDigitsRange, error, badValue,
      u"Expected an integer >=2 and <=4 (greater than or equal to 2 and less than or equal to 4) after \"digits\"."}},
    {CssMessage::mathValueUnknown,
     {css_ids::msgTextTransformMathValue, error, general,
      u"The \"{1}\" value for the \"{2}\" property is not a recognized math-* value."}},
    // letter-spacing, line-height, list-style-type and the maximum sizes
    {CssMessage::letterSpacingAccess,
     {css_ids::msgCssletterspacingacc148, messageType, accessibilityOrWcag, letterSpacingText}},
    {CssMessage::letterSpacingAccessWcag,
     {css_ids::msgCssletterspacingacc148WithWcag, messageType, accessibilityOrWcag, letterSpacingText}},
    {CssMessage::lineHeightUnitless,
     {css_ids::msgCssLineHeightUseNumberValue, warning, style,
      u"Consider using a unitless <number> value instead of a length or percentage. "}},
    {CssMessage::listStyleValueSupport,
     {css_ids::msgListStyleTypeValueSupport, warning, compatibility,
      u"The \"{1}\" value for \"list-style-type\" may not yet be widely supported."}},
    {CssMessage::listStyleString,
     {css_ids::msgCssListStyleTypeStringValueUsed, warning, compatibility,
      u"Support for <string> values for \"list-style-type\" is improving but may have no support in some older "
      u"browsers still in use."}},
    {CssMessage::maxHeightZoom, {css_ids::msgCssMaxHeightAccess, warning, wcag, maxSizeZoomText}},
    {CssMessage::maxWidthZoom, {css_ids::msgCssMaxWidthAccess, warning, wcag, maxSizeZoomText}},
    {CssMessage::blendModePlusBackground,
     {css_ids::msgBackgroundBlendModePlusCompat, warning, compatibility, blendModePlusText}},
    {CssMessage::blendModePlus, {css_ids::msgMixBlendModePlusCompat, warning, compatibility, blendModePlusText}},
    // the grid lines and templates
    {CssMessage::gridAreaLineExpected, {css_ids::msgGridAreaLineExpected, error, badValue, gridLineExpectedText}},
    {CssMessage::gridLineExpected, {css_ids::msgGridLineExpected, error, badValue, gridLineExpectedText}},
    {CssMessage::gridAreaSameRows, {css_ids::msgGridRowStartGridRow, warning, badValue, sameGridLinesText}},
    {CssMessage::gridAreaSameColumns, {css_ids::msgGridColumnStartGridColumn, warning, badValue, sameGridLinesText}},
    {CssMessage::gridColumnSameLines, {css_ids::msgGridColumnSameLines, warning, badValue, sameGridLinesText}},
    {CssMessage::gridRowSameLines, {css_ids::msgGridRowSameLines, warning, badValue, sameGridLinesText}},
    {CssMessage::gridTemplateColumnsAfterSlash,
     {css_ids::msgExpectedValidGridTemplateColumns, error, badValue,
      u"Expected a valid <'grid-template-columns'> value after '/'. <'grid-template-columns'> = \"none | "
      u"<track-list> | <auto-track-list> | subgrid <line-name-list>?\"."}},
    {CssMessage::explicitTrackListAfterSlash,
     {css_ids::msgExpectedValidExplicitTrackList, error, badValue,
      u"Expected a valid <explicit-track-list> value after '/'."}},
    // the scrollbars and scroll snapping
    {CssMessage::scrollbarWidthAccess,
     {css_ids::msgCssScrollbarWidthAccess, warning, accessibility,
      u"Use caution when setting \"scrollbar-width\" to \"thin\" or \"none\", which can make content difficult or "
      u"impossible to scroll if there is not an alternate scrolling mechanism."}},
    {CssMessage::touchTargetSize,
     {css_ids::msgTouchTargetSize, warning, accessibilityOrWcag,
      u"Ensure that touch targets (including scrollbars) modified by the author are at least 44px in width and height "
      u"[AAA, 2.5.5]."}},
    {CssMessage::snapAxisBefore,
     {css_ids::msgExpectedXYBlockInline, error, badValue,
      u"Expected a \"x | y | block | inline | both\" value before \"{1}\"."}},
    {CssMessage::scrollbarColourChange,
     {css_ids::msgScrollbarColorChange, warning, style,
      u"Changing scrollbar colors is not recommended. Scrollbars are part of the browser's interface, not the web "
      u"page.|| Visitors may dislike or be annoyed at their browser's scrollbars being changed. Ensure there's a good "
      u"reason to change scrollbar colors if you decide to do so."}},
    {CssMessage::ieScrollbarProperty,
     {css_ids::msgIeScrollbarProperty, warning, msie,
      u"This \"{1}\" CSS property is non-standard and is only supported by Internet Explorer 5.5+. This message is "
      u"displayed only for the first 3 proprietary IE scrollbar properties."}},
    // font-stretch
    {CssMessage::condensedFont, {css_ids::idCondensed, messageType, accessibilityOrWcag, condensedText}},
    {CssMessage::condensedFontWcag, {css_ids::idCondensedWcag, warning, accessibilityOrWcag, condensedText}},
    // overlay, outline-style and the -ms- overflow axes
    {CssMessage::overlayProperty,
     {css_ids::msgCssOverlayPropUsed, warning, general,
      u"Note that the \"overlay\" property can only be set by the browser; author styles cannot change the overlay "
      u"value of any element."}},
    {CssMessage::outlineStyleAuto,
     {css_ids::msgCssOutlinestyleAutoValue, messageType, compatibility,
      u"The \"{1}\" property contains the value \"{2}\". This value is not supported by Edge 18- and Internet "
      u"Explorer but is supported by recent versions of all major web browsers."}},
    {CssMessage::msOverflowAxisStrict, {css_ids::msgMsOverflowAxisStrict, warning, msie, msOverflowAxisText}},
    {CssMessage::msOverflowAxis, {css_ids::msgMsOverflowAxis, warning, msie, msOverflowAxisText}},
    // paint-order, position: sticky, resize and pointer-events
    {CssMessage::paintOrderSupport,
     {css_ids::msgSvgPaintorderused, messageType, compatibility,
      u"The \"{1}\" property is an SVG 2 property that is supported by current versions of Chrome, Edge, Firefox, "
      u"Opera, and Safari but is not supported by Edge 16- and Internet Explorer."}},
    {CssMessage::positionSticky,
     {css_ids::msgCssPositionStickyValueCompat, messageType, compatibility,
      u"The \"{1}\" value for the \"{2}\" property is not supported by Internet Explorer and Safari 12.4- (without the "
      u"-webkit- prefix) but is supported (at least partially) by Chrome 56+, Edge 16+, Firefox 32+, Opera 43+, and "
      u"Safari 13+."}},
    {CssMessage::resizeNoneTextarea,
     {css_ids::msgCssresizenoneTextareaAcc, warning, accessibility,
      u"Disabling resizing for <textarea> elements may reduce accessibility and make it more difficult for users to "
      u"enter data. Consider limiting sizes by using the \"min-width\", \"min-height\", \"max-width\", and/or "
      u"\"max-height\" properties instead."}},
    {CssMessage::resizeFlowRelative,
     {css_ids::msgCssResizeBlockInlineUsed, warning, compatibility,
      u"The flow-relative \"block\" and \"inline\" values for the \"{1}\" property are gaining support but may not "
      u"yet be widely supported."}},
    {CssMessage::pointerEventsSupport,
     {css_ids::msgNumcsspointereventspropused, messageType, compatibility,
      u"The \"{1}\" property is supported by current versions of all major browsers, including IE11. However, IE10 "
      u"and Opera Mini do not support this property."}},
    // the gradients' colour stops and interpolation methods
    {CssMessage::doublePositionStops,
     {css_ids::msgDoublePositionStops, warning, compatibility,
      u"Double-position color stops for linear and radial gradients are gaining support but may not yet be widely "
      u"supported."}},
    {CssMessage::doublePositionConicStops,
     {css_ids::msgDoublePositionStops, warning, compatibility,
      u"Double-position color stops for conic gradients are gaining support but may not yet be widely supported."}},
    {CssMessage::hueKeywordAfter,
     {css_ids::msgExpectedKeywordHueAfter, error, general, u"Expected the keyword \"hue\" after \"{1}\"."}},
    {CssMessage::hueKeywordsHere,
     {css_ids::msgExpectedOneFollowingKeywordsHere, error, general,
      u"Expected one of the following keywords here: \"shorter\", \"longer\", \"increasing\", or \"decreasing\"."}},
    {CssMessage::hueMethodRectangular,
     {css_ids::msgHueMethodRectangular, error, badValue,
      u"Found a <hue-interpolation-method> value. A <hue-interpolation-method> value must only be used with a "
      u"<polar-color-space> value (like \"hsl\", \"hwb\", \"lch\", or \"oklch\"), but a <rectangular-color-space> "
      u"value (\"{1}\") was used instead."}},
    {CssMessage::colourSpaceAfterIn,
     {css_ids::msgColourSpaceAfterIn, error, badValue,
      u"Expected a valid \"[ <rectangular-color-space> | <polar-color-space> <hue-interpolation-method>? ]\" value "
      u"after \"in\"."}},
    // the namespace notes and the capital-letter units
    {CssMessage::namespaceVerticalBar,
     {css_ids::msgCss3selectorverticalbarnamespace, messageType, compatibility,
      u"A vertical bar was used for CSS3 namespace functionality. Some browsers may not support namespaces and, if not "
      u"supported, this selector and rule may be ignored, as well as any other selectors and rules using the vertical "
      u"bar character and namespaces."}},
    {CssMessage::namespaceAtRule,
     {css_ids::msgCss3atrulenamespaceused, messageType, compatibility,
      u"The @namespace at-rule is a CSS3 at-rule but not a CSS1 or CSS 2.1 at-rule. Some browsers may not support (or "
      u"fully support) this at-rule. For example, Internet Explorer 8 and below do not support @namespace (but IE9+ "
      u"and current versions of all major browsers do)."}},
    {CssMessage::millisecondsCase, {css_ids::msgUnitCaseMilliseconds, warning, style, unitCaseText}},
    {CssMessage::secondsCase, {css_ids::msgUnitCaseSeconds, warning, style, unitCaseText}},
    // the punctuation and repetition reports
    {CssMessage::repeatedValueWith,
     {css_ids::repeatedValue, error, badValue, u"The {1} value was specified earlier in the value with \"{2}\"."}},
    {CssMessage::repeatedValue,
     {css_ids::repeatedValue, error, badValue, u"The {1} value was already specified earlier in the value."}},
    // unquoted font family names
    {CssMessage::familySpacesUnquoted, {css_ids::idFamilySpaces, warning, style, unquotedFamilyText}},
    {CssMessage::familyDigitsUnquoted, {css_ids::idFamilyDigits, warning, style, unquotedFamilyText}},
    // the function checkers
    {CssMessage::absFunctionCompat,
     {css_ids::msgCssAbsFunctionUsedCompat, warning, compatibility, u"The {1}abs() function has limited support."}},
    {CssMessage::trigonometricArgumentType,
     {css_ids::msgTrigonometricArgumentType, error, general,
      u"The {1}() function requires a <number> or <angle> but a {2} was provided."}},
    {CssMessage::inverseTrigonometricArgumentType,
     {css_ids::msgInverseTrigonometricArgumentType, error, general,
      u"The {1}() function requires a <number> but a {2} was provided."}},
    {CssMessage::expArgumentType,
     {css_ids::msgExpArgumentType, error, general, u"The {1}() function requires a <number> but a {2} was provided."}},
    {CssMessage::sqrtArgumentType,
     {css_ids::msgSqrtArgumentType, error, general, u"The {1}() function requires a <number> but a {2} was provided."}},
    {CssMessage::randomTypesDiffer,
     {-1, error, general,
      u"The type of the first <calc-sum> ({1}) does not match the type of the {2} <calc-sum> ({3})."}},
    {CssMessage::calcOnStrings,
     {css_ids::msgCalcFunctionNumbersBasedDoes, error, 0,
      u"The calc() function is numbers-based and does not operate on strings."}},
    {CssMessage::calcSizeCompat,
     {css_ids::msgCssCalcSizeFunctionCompat, warning, compatibility,
      u"The {1}\"calc-size()\" function has limited support."}},
    {CssMessage::sizeAfterAnyBasis,
     {css_ids::msgCannotUseSizeKeywordHere, error, general,
      u"Cannot use the \"size\" keyword here because \"any\" was used for <calc-size-basis> in the first calc-size() "
      u"argument."}},
    {CssMessage::sizeInBasisSum,
     {css_ids::msgCannotUseSizeKeywordCalc, error, general,
      u"Cannot use the \"size\" keyword in a <calc-sum> here (when <calc-sum> is the first calc-size() argument)."}},
    {CssMessage::clampCompat,
     {css_ids::msgCssClampFunctionCompat, warning, compatibility,
      u"The clamp() function is gaining support but may not yet be widely supported."}},
    {CssMessage::maxMinCompat,
     {css_ids::msgCssMaxMinFunctionCompat, warning, compatibility,
      u"The max() and min() functions are gaining support but may not yet be widely supported."}},
    {CssMessage::modCompat,
     {css_ids::msgCssModFunctionUsedCompat, warning, compatibility,
      u"The {1}mod() function is gaining support but may not yet be widely supported."}},
    {CssMessage::progressCompat,
     {css_ids::msgCssProgressExpUsed, warning, compatibility, u"The {1}\"progress()\" feature has limited support."}},
    {CssMessage::randomCompat,
     {css_ids::msgCssRandomFuncUsed, warning, compatibility, u"The {1}random() function has limited support."}},
    {CssMessage::sumAfterComma,
     {css_ids::msgExpectedCalcSumValueAfter, error, parsing, u"Expected <calc-sum> value after comma."}},
    {CssMessage::remCompat,
     {css_ids::msgCssRemFunctionUsedCompat, warning, compatibility,
      u"The {1}rem() function is gaining support but may not yet be widely supported."}},
    {CssMessage::roundCompat,
     {css_ids::msgCssRoundFunctionUsedCompat, warning, compatibility,
      u"The {1}round() function is gaining support but may not yet be widely supported."}},
    {CssMessage::signFunctionCompat,
     {css_ids::msgCssSignFunctionUsedCompat, warning, compatibility, u"The {1}sign() function has limited support."}},
    {CssMessage::selectorListAfterOf,
     {css_ids::msgMissingSelectorListAfter, error, parsing, u"Missing selector list after \"of\"."}},
    {CssMessage::varOnlyDashes,
     {css_ids::msgVarOnlyDashes, error, general,
      u"Error found in var() function: this token (<custom-property-name>) cannot be only two dashes (\"--\")."}},
    {CssMessage::varWithoutDashes,
     {css_ids::msgVarWithoutDashes, error, general,
      u"Error found in var() function: this token (<custom-property-name>) must begin with two dashes (\"--\")."}},
    {CssMessage::typeFunctionCompat,
     {css_ids::msgCssTypeFuncCompat, warning, compatibility,
      u"The type() function is not supported in older/legacy browsers."}},
    {CssMessage::reversedCompat,
     {css_ids::msgCssReversedFuncExpUsed, warning, compatibility,
      u"The {1}\"reversed()\" feature has very limited support."}},
    {CssMessage::symbolsCompat,
     {css_ids::msgCssSymbolsFuncCompat, warning, compatibility, u"The symbols() function has limited or no support."}},
    {CssMessage::targetCounterCompat,
     {css_ids::msgCssTargetCounterCompat, warning, compatibility,
      u"The target-counter() function has limited or no support."}},
    {CssMessage::targetCountersCompat,
     {css_ids::msgCssTargetCountersCompat, warning, compatibility,
      u"The target-counters() function has limited or no support."}},
    {CssMessage::targetTextCompat,
     {css_ids::msgCssTargetTextCompat, warning, compatibility,
      u"The target-text() function has limited or no support."}},
    {CssMessage::leaderCompat,
     {css_ids::msgCssLeaderFuncCompat, warning, compatibility, u"The leader() function has limited or no support."}},
    {CssMessage::emptyLocalFamily,
     {css_ids::msgExpectedNonEmptyFontFamily, error, general, u"Expected a non-empty font <family-name> here."}},
    {CssMessage::paintCompat,
     {css_ids::msgCssPaintFuncCompat, warning, compatibility, u"The paint() function is not yet widely supported."}},
    {CssMessage::paletteMixCompat,
     {css_ids::msgCssPaletteMixFunctionCompat, warning, compatibility,
      u"The {1}palette-mix() function has limited support."}},
    {CssMessage::langListCompat,
     {css_ids::msgCssLangPseudoMoreThan1Compat, warning, compatibility,
      u"Using a comma-separated list of language codes has limited support."}},
    {CssMessage::selectorFunctionCompat,
     {css_ids::msgCssSelectorFuncUsedCompat, warning, compatibility,
      u"The selector() function is gaining support but may not yet be widely supported."}},
    {CssMessage::formatKeywordQuotes,
     {css_ids::msgCssFormatFuncKeywordQuotesCompat, warning, compatibility,
      u"Although keywords are preferred here, consider putting the keyword \"{1}\" in quotes for improved backward "
      u"compatibility."}},
    {CssMessage::formatStringUnknown,
     {css_ids::msgCssFormatFuncStringNotRec, warning, general,
      u"Keywords (not strings) are preferred here but some strings are valid. However, this string is not a recognized "
      u"valid string."}},
    {CssMessage::techCompat,
     {css_ids::msgCssFontFaceTechFuncCompat, warning, compatibility,
      u"The tech() and font-tech() functions are gaining support but may not yet be widely supported."}},
    {CssMessage::contrastColorAccess,
     {css_ids::msgCssContrastColorFunctionAccess, warning, accessibility,
      u"Note that there is no guarantee that colors returned using the constrast-color() function will be "
      u"accessible."}},
    {CssMessage::colorContrastRenamed,
     {css_ids::msgCssColorContrastFunctionCompat, error, compatibility,
      u"The {1}color-contrast() function has been renamed to contrast-color()."}},
    {CssMessage::colorMixCompat,
     {css_ids::msgCssColorMixFunctionCompat, warning, compatibility,
      u"The {1}color-mix() function is gaining support but may not yet be widely supported."}},
    {CssMessage::contrastColorCompat,
     {css_ids::msgCssContrastColorFunctionCompat, warning, compatibility,
      u"The {1}contrast-color() function has limited or no support."}},
    {CssMessage::deviceCmykCompat,
     {css_ids::msgCssDeviceCmykFunctionCompat, warning, compatibility,
      u"The device-cmyk() function has limited or no support."}},
    {CssMessage::lightDarkCompat,
     {css_ids::msgCssColorLightDarkFuncCompat, warning, compatibility,
      u"The light-dark() color function is gaining support but may not yet be widely supported."}},
    {CssMessage::angleAfterFrom,
     {css_ids::msgConicAngleAfterFrom, error, parsing, u"Expected a valid <angle> after 'from'."}},
    {CssMessage::angleAfterFromHere,
     {css_ids::msgConicAngleAfterFrom, error, parsing,
      u"Expected a valid <angle> after 'from', with possible error around here or after."}},
    {CssMessage::crossFadeOldCompat,
     {css_ids::msgCssCrossFadeOldFunctionCompat, warning, compatibility,
      u"This cross-fade() function (with the older, implemented syntax) is not yet widely supported without the "
      u"-webkit- prefix."}},
    {CssMessage::crossFadeSpecCompat,
     {css_ids::msgCssCrossFadeSpecFunctionCompat, warning, compatibility,
      u"This cross-fade() function (with the newer specification syntax) has limited or no support."}},
    {CssMessage::elementCompat,
     {css_ids::msgCssElementFuncCompat, warning, compatibility,
      u"The {1}element() function has limited or no support (although Firefox supports -moz-element())."}},
    {CssMessage::imageCompat,
     {css_ids::msgCssImageFuncCompat, warning, compatibility, u"The image() function has limited or no support."}},
    {CssMessage::imageSetCompat,
     {css_ids::msgCssImageSetFunctionCompat, warning, compatibility,
      u"The image-set() function is gaining support but may not yet be widely and fully supported, and may require "
      u"vendor prefixes like -webkit- in older browsers."}},
    {CssMessage::dynamicRangeLimitMixCompat,
     {css_ids::msgCssDynamicRangeLimitMaxFunctionCompat, warning, compatibility,
      u"The {1}dynamic-range-limit-mix() function has limited support."}},
    {CssMessage::anchorCompat,
     {css_ids::msgCssAnchorFunctionCompat, warning, compatibility,
      u"The \"anchor()\" function (and other anchor positioning properties and features) are not yet widely "
      u"supported."}},
    {CssMessage::anchorSizeCompat,
     {css_ids::msgCssAnchorSizeFunctionCompat, warning, compatibility,
      u"The \"anchor-size()\" function (and other anchor positioning properties and features) are not yet widely "
      u"supported."}},
    {CssMessage::attrCompat,
     {css_ids::msgCssAttrCompat, warning, compatibility,
      u"The attr() function is experimental (and may not work) for properties other than \"content\"."}},
    {CssMessage::envNameQuoted,
     {css_ids::msgErrorFoundEnvFunctionCustom, error, general,
      u"Error found in env() function: <custom-ident> must not be quoted."}},
    {CssMessage::titlebarAreaHeightEnv,
     {css_ids::msgTitlebarAreaHeightEnv, warning, general,
      u"The \"{1}\" variable is experimental and may have limited or no support."}},
    {CssMessage::titlebarAreaWidthEnv,
     {css_ids::msgTitlebarAreaWidthEnv, warning, general,
      u"The \"{1}\" variable is experimental and may have limited or no support."}},
    {CssMessage::titlebarAreaXEnv,
     {css_ids::msgTitlebarAreaXEnv, warning, general,
      u"The \"{1}\" variable is experimental and may have limited or no support."}},
    {CssMessage::titlebarAreaYEnv,
     {css_ids::msgTitlebarAreaYEnv, warning, general,
      u"The \"{1}\" variable is experimental and may have limited or no support."}},
    {CssMessage::keyboardInsetTopEnv,
     {css_ids::msgKeyboardInsetTopEnv, warning, general,
      u"The \"{1}\" variable is experimental and may have limited or no support."}},
    {CssMessage::keyboardInsetRightEnv,
     {css_ids::msgKeyboardInsetRightEnv, warning, general,
      u"The \"{1}\" variable is experimental and may have limited or no support."}},
    {CssMessage::keyboardInsetBottomEnv,
     {css_ids::msgKeyboardInsetBottomEnv, warning, general,
      u"The \"{1}\" variable is experimental and may have limited or no support."}},
    {CssMessage::keyboardInsetLeftEnv,
     {css_ids::msgKeyboardInsetLeftEnv, warning, general,
      u"The \"{1}\" variable is experimental and may have limited or no support."}},
    {CssMessage::keyboardInsetWidthEnv,
     {css_ids::msgKeyboardInsetWidthEnv, warning, general,
      u"The \"{1}\" variable is experimental and may have limited or no support."}},
    {CssMessage::keyboardInsetHeightEnv,
     {css_ids::msgKeyboardInsetHeightEnv, warning, general,
      u"The \"{1}\" variable is experimental and may have limited or no support."}},
    {CssMessage::titlebarEnvCompat,
     {css_ids::msgTitlebarEnvCompat, warning, general,
      u"The \"{1}\" environment variable (and other \"titlebar-*\" variables) may not yet be widely supported."}},
    {CssMessage::envCommaExpected,
     {css_ids::msgErrorFoundEnvFunctionExpected, error, general,
      u"Error found in env() function: ',' or ')' expected here."}},
    {CssMessage::ifCompat,
     {css_ids::msgCssIfFuncCompat, warning, compatibility, u"The if() function has limited support."}},
    {CssMessage::identCompat,
     {css_ids::msgCssIdentFuncCompat, warning, compatibility, u"The ident() function has limited or no support."}},
    {CssMessage::expressionObsolete,
     {css_ids::msgCssIEExpressionFunctionObsolete, error, msie,
      u"The expression() function is an obsolete non-standard IE5-IE7 hack that should no longer be used. It is not "
      u"supported by any modern browser."}},
    {CssMessage::linearCompat,
     {css_ids::msgCssLinearFuncCompat, warning, compatibility,
      u"The linear() function is gaining support but may not yet be widely supported."}},
    {CssMessage::fitContentInHeight,
     {css_ids::msgFitContentInHeight, warning, compatibility,
      u"The fit-content() function for the \"{1}\" property has limited or no support."}},
    {CssMessage::fitContentInMinHeight,
     {css_ids::msgFitContentInMinHeight, warning, compatibility,
      u"The fit-content() function for the \"{1}\" property has limited or no support."}},
    {CssMessage::fitContentInMaxHeight,
     {css_ids::msgFitContentInMaxHeight, warning, compatibility,
      u"The fit-content() function for the \"{1}\" property has limited or no support."}},
    {CssMessage::fitContentInWidth,
     {css_ids::msgFitContentInWidth, warning, compatibility,
      u"The fit-content() function for the \"{1}\" property has limited or no support."}},
    {CssMessage::fitContentInMinWidth,
     {css_ids::msgFitContentInMinWidth, warning, compatibility,
      u"The fit-content() function for the \"{1}\" property has limited or no support."}},
    {CssMessage::fitContentInMaxWidth,
     {css_ids::msgFitContentInMaxWidth, warning, compatibility,
      u"The fit-content() function for the \"{1}\" property has limited or no support."}},
    {CssMessage::fitContentInBlockSize,
     {css_ids::msgFitContentInBlockSize, warning, compatibility,
      u"The fit-content() function for the \"{1}\" property has limited or no support."}},
    {CssMessage::fitContentInMaxBlockSize,
     {css_ids::msgFitContentInMaxBlockSize, warning, compatibility,
      u"The fit-content() function for the \"{1}\" property has limited or no support."}},
    {CssMessage::fitContentInMinBlockSize,
     {css_ids::msgFitContentInMinBlockSize, warning, compatibility,
      u"The fit-content() function for the \"{1}\" property has limited or no support."}},
    {CssMessage::fitContentInInlineSize,
     {css_ids::msgFitContentInInlineSize, warning, compatibility,
      u"The fit-content() function for the \"{1}\" property has limited or no support."}},
    {CssMessage::fitContentInMaxInlineSize,
     {css_ids::msgFitContentInMaxInlineSize, warning, compatibility,
      u"The fit-content() function for the \"{1}\" property has limited or no support."}},
    {CssMessage::fitContentInMinInlineSize,
     {css_ids::msgFitContentInMinInlineSize, warning, compatibility,
      u"The fit-content() function for the \"{1}\" property has limited or no support."}},
    {CssMessage::rectCompat,
     {css_ids::msgCssRectFunctionUsedCompat, warning, compatibility,
      u"The {1}rect() function is gaining support but may not yet be widely supported."}},
    {CssMessage::xywhCompat,
     {css_ids::msgCssXywhFunctionUsedCompat, warning, compatibility,
      u"The {1}xywh() function is gaining support but may not yet be widely supported."}},
    {CssMessage::shapeCompat,
     {css_ids::msgCssShapeFunctionCompat, warning, compatibility,
      u"The {1}shape() function is gaining support but may not yet be widely supported."}},
    {CssMessage::rayCompat,
     {css_ids::msgCssRayFuncUsed, warning, compatibility,
      u"The {1}ray() function is gaining support but may not yet be widely supported."}},
    {CssMessage::calcSumOperand,
     {css_ids::idSumOperand, error, parsing,
      u"Error found in calc() function: expected a valid <calc-product> after '{1}'."}},
    {CssMessage::calcSumOperandHere,
     {css_ids::idSumOperand, error, parsing,
      u"Error found in calc() function: expected a valid <calc-product> after '{1}', with possible error around here "
      u"or after."}},
    {CssMessage::calcProductOperand,
     {css_ids::idProductOperand, error, parsing,
      u"Error found in calc() function: expected a valid <calc-value> after '{1}'."}},
    {CssMessage::calcProductOperandHere,
     {css_ids::idProductOperand, error, parsing,
      u"Error found in calc() function: expected a valid <calc-value> after '{1}', with possible error around here or "
      u"after."}},
    {CssMessage::calcKeywordE,
     {css_ids::msgCssCalcKeywordECompat, warning, compatibility,
      u"The <calc-keyword> e is gaining support but may not yet be widely supported."}},
    {CssMessage::calcKeywordPi,
     {css_ids::msgCssCalcKeywordPiCompat, warning, compatibility,
      u"The <calc-keyword> pi is gaining support but may not yet be widely supported."}},
    {CssMessage::calcKeywordNaN,
     {css_ids::msgCssCalcKeywordNaNCompat, warning, compatibility,
      u"The <calc-keyword> NaN is gaining support but may not yet be widely supported."}},
    {CssMessage::calcKeywordInfinity,
     {css_ids::msgCssCalcKeywordInfinityCompat, warning, compatibility,
      u"The <calc-keyword> infinity and -infinity are gaining support but may not yet be widely supported."}},
    {CssMessage::calcOperandTypes,
     {css_ids::idOperandTypes, error, 0, u"Incompatible operand types in calc() function: {1} and {2}"}},
    {CssMessage::calcUnitMixing,
     {css_ids::idUnitMixing, error, 0, u"Incompatible mixing of units in calc() function: {1} and {2}"}},
    {CssMessage::calcProductUnitless,
     {-1, error, parsing,
      u"Invalid <calc-product> operation ({1} {2} {3}): multiplication requires at least one unitless <number>."}},
    {CssMessage::calcProductInvalid, {-1, error, parsing, u"Invalid <calc-product> operation ({1} {2} {3})."}},
    {CssMessage::calcDivisionByZero,
     {css_ids::idDivisionByZero, error, general, u"Invalid <calc-product> operation: division by 0"}},
    {CssMessage::calcNaNCase,
     {css_ids::idNaNCase, error, general,
      u"All constants are case-insensitive except for NaN. Should this be NaN instead?"}},
    {CssMessage::calcGroupSum,
     {css_ids::idGroupSum, error, parsing, u"Expected a valid <calc-sum> after this left parenthesis."}},
    {CssMessage::calcRightParenthesisAfter,
     {css_ids::idRightParenAfter, error, parsing,
      u"Expected a right parenthesis after here (is it missing or misplaced?)."}},
    {CssMessage::calcRightParenthesisHere,
     {css_ids::idRightParenHere, error, parsing, u"Expected a right parenthesis here (is it missing or misplaced?)."}},
    {CssMessage::arcCommandExpected,
     {css_ids::msgExpectedArcCommandEndPoint, error, general,
      u"Expected \"arc <command-end-point> [ [ of <length-percentage>{1,2} ] && <arc-sweep>? && <arc-size>? && [rotate "
      u"<angle>]? ]\"."}},
    {CssMessage::curveCommandExpected,
     {css_ids::msgExpectedCurvePositionControlPoint, error, general,
      u"Expected \"curve [ [ to <position> with <control-point> [ / <control-point> ]? ] | [ by <coordinate-pair> with "
      u"<relative-control-point> [ / <relative-control-point> ]? ] ]\"."}},
    {CssMessage::hlineCommandExpected,
     {css_ids::msgExpectedHlineLengthPercentageLeft, error, general,
      u"Expected \"hline [ to [ <length-percentage> | left | center | right | x-start | x-end ] | by "
      u"<length-percentage> ]\"."}},
    {CssMessage::lineCommandExpected,
     {css_ids::msgExpectedLineCommandEndPoint, error, general,
      u"Expected \"line <command-end-point>\", where <command-end-point> = \"[ to <position> | by <coordinate-pair> "
      u"]\"."}},
    {CssMessage::moveCommandExpected,
     {css_ids::msgExpectedMoveCommandEndPoint, error, general,
      u"Expected \"move <command-end-point>\", where <command-end-point> = \"[ to <position> | by <coordinate-pair> "
      u"]\"."}},
    {CssMessage::smoothCommandExpected,
     {css_ids::msgExpectedSmoothPositionControlPoint, error, general,
      u"Expected \"smooth [ [ to <position> [ with <control-point> ]? ] | [ by <coordinate-pair> [ with "
      u"<relative-control-point> ]? ] ]\"."}},
    {CssMessage::vlineCommandExpected,
     {css_ids::msgExpectedVlineLengthPercentageTop, error, general,
      u"Expected \"vline [ to [ <length-percentage> | top | center | bottom | y-start | y-end ] | by "
      u"<length-percentage> ]\"."}},
    {CssMessage::spaceBeforeParenthesis,
     {css_ids::idSpaceBeforeParen, error, parsing,
      u"If using the {1}() function, there must not be any whitespace between the function name and the left "
      u"parenthesis."}},
    {CssMessage::functionTypeMismatch,
     {css_ids::idTypeMismatch, error, badValue, u"Should this function resolve to a {1} instead of a {2}?"}},
    {CssMessage::valueTypeMismatch,
     {css_ids::idTypeMismatch, error, badValue, u"Should this be (or resolve to) a {1} instead of a {2}?"}},
    {CssMessage::rectCommas,
     {css_ids::idRectCommas, warning, deprecated,
      u"This rect(top, right, bottom, left) syntax (with commas) is deprecated/obsolete and should be avoided."}},
    {CssMessage::functionsNestedTooDeep,
     {css_ids::idNestingTooDeep, error, parsing,
      u"The functions of this value are nested too deeply to be checked (more than 32 levels). The functions inside "
      u"them are not checked."}},
    {CssMessage::customFunction,
     {css_ids::idCustomFunction, warning, compatibility, u"Found the CSS custom function \"{1}()\"."}},
    // the colour functions' errors
    {CssMessage::fromColourExpected, {css_ids::msgFromColourExpected, error, general, fromColourText}},
    {CssMessage::fromColourExpectedInAttribute, {css_ids::msgFromColourExpected, error, inAttribute, fromColourText}},
    {CssMessage::colourParseError, {css_ids::msgErrorTryingParseExpectedValue, error, general, colourParseText}},
    {CssMessage::colourParseErrorInAttribute,
     {css_ids::msgErrorTryingParseExpectedValue, error, inAttribute, colourParseText}},
    {CssMessage::commaNotSpaceSeparated, {css_ids::msgCommaNotSpaceSeparated, error, general, commaNotSpaceText}},
    {CssMessage::commaNotSpaceSeparatedInAttribute,
     {css_ids::msgCommaNotSpaceSeparated, error, inAttribute, commaNotSpaceText}},
    {CssMessage::modernSpaceMissing, {css_ids::msgModernSpaceMissing, error, general, spaceSeparationText}},
    {CssMessage::modernSpaceMissingInAttribute,
     {css_ids::msgModernSpaceMissing, error, inAttribute, spaceSeparationText}},
    {CssMessage::commaMixedWithSpaces, {css_ids::msgCommaMixedWithSpaces, error, general, commaMixedText}},
    {CssMessage::commaMixedWithSpacesInAttribute,
     {css_ids::msgCommaMixedWithSpaces, error, inAttribute, commaMixedText}},
    {CssMessage::mixedSpaceMissing, {css_ids::msgMixedSpaceMissing, error, general, spaceSeparationText}},
    {CssMessage::mixedSpaceMissingInAttribute,
     {css_ids::msgMixedSpaceMissing, error, inAttribute, spaceSeparationText}},
    {CssMessage::channelSeparatorMissing,
     {css_ids::msgErrorValueMissingValueSeparation, error, general, valueSeparationText}},
    {CssMessage::channelSeparatorMissingInAttribute,
     {css_ids::msgErrorValueMissingValueSeparation, error, inAttribute, valueSeparationText}},
    {CssMessage::alphaSlashExpected, {css_ids::msgExpectedThenAlphaValueHere, error, general, alphaSlashText}},
    {CssMessage::alphaSlashExpectedInAttribute,
     {css_ids::msgExpectedThenAlphaValueHere, error, inAttribute, alphaSlashText}},
    {CssMessage::alphaAfterSlashMissing,
     {css_ids::msgMissingInvalidAlphaValueAfter, error, general, alphaAfterSlashText}},
    {CssMessage::alphaAfterSlashMissingInAttribute,
     {css_ids::msgMissingInvalidAlphaValueAfter, error, inAttribute, alphaAfterSlashText}},
    {CssMessage::noneNotInCommaSyntax, {css_ids::msgKeywordNoneAllowedSyntax, error, general, noneInCommaSyntaxText}},
    {CssMessage::noneNotInCommaSyntaxInAttribute,
     {css_ids::msgKeywordNoneAllowedSyntax, error, inAttribute, noneInCommaSyntaxText}},
    {CssMessage::rgbPercentRange, {css_ids::msgExpectedPercentageValueRangeInclusive, error, general, rgbPercentText}},
    {CssMessage::rgbPercentRangeInAttribute,
     {css_ids::msgExpectedPercentageValueRangeInclusive, error, inAttribute, rgbPercentText}},
    {CssMessage::rgbIntegerRange, {css_ids::msgExpectedNumberRangeInclusiveHere, error, general, rgbIntegerText}},
    {CssMessage::rgbIntegerRangeInAttribute,
     {css_ids::msgExpectedNumberRangeInclusiveHere, error, inAttribute, rgbIntegerText}},
    {CssMessage::rgbBothSyntax, {css_ids::msgSyntaxBothRgbRgbaRgb, error, general, rgbBothText}},
    {CssMessage::rgbBothSyntaxInAttribute, {css_ids::msgSyntaxBothRgbRgbaRgb, error, inAttribute, rgbBothText}},
    {CssMessage::rgbLegacySyntax, {css_ids::msgLegacySyntaxRgbRgbFollowed, error, general, rgbLegacyText}},
    {CssMessage::rgbLegacySyntaxInAttribute,
     {css_ids::msgLegacySyntaxRgbRgbFollowed, error, inAttribute, rgbLegacyText}},
    {CssMessage::rgbaLegacySyntax, {css_ids::msgLegacySyntaxRgbaRgbaFollowed, error, general, rgbaLegacyText}},
    {CssMessage::rgbaLegacySyntaxInAttribute,
     {css_ids::msgLegacySyntaxRgbaRgbaFollowed, error, inAttribute, rgbaLegacyText}},
    {CssMessage::rgbModernSyntax, {css_ids::msgAlphaValueNone, error, general, rgbModernText}},
    {CssMessage::rgbModernSyntaxInAttribute, {css_ids::msgAlphaValueNone, error, inAttribute, rgbModernText}},
    {CssMessage::hslBothSyntax, {css_ids::msgSyntaxBothHslHslaHsl, error, general, hslBothText}},
    {CssMessage::hslBothSyntaxInAttribute, {css_ids::msgSyntaxBothHslHslaHsl, error, inAttribute, hslBothText}},
    {CssMessage::hslLegacySyntax, {css_ids::msgLegacySyntaxHslHslFollowed, error, general, hslLegacyText}},
    {CssMessage::hslLegacySyntaxInAttribute,
     {css_ids::msgLegacySyntaxHslHslFollowed, error, inAttribute, hslLegacyText}},
    {CssMessage::hslaLegacySyntax, {css_ids::msgLegacySyntaxHslaHslaFollowed, error, general, hslaLegacyText}},
    {CssMessage::hslaLegacySyntaxInAttribute,
     {css_ids::msgLegacySyntaxHslaHslaFollowed, error, inAttribute, hslaLegacyText}},
    {CssMessage::hslModernSyntax, {css_ids::msgModernSyntaxHslHslaHsl, error, general, hslModernText}},
    {CssMessage::hslModernSyntaxInAttribute, {css_ids::msgModernSyntaxHslHslaHsl, error, inAttribute, hslModernText}},
    {CssMessage::hwbModernSyntax, {css_ids::msgHwbModernSyntax, error, general, modernSyntaxText}},
    {CssMessage::hwbModernSyntaxInAttribute, {css_ids::msgHwbModernSyntax, error, inAttribute, modernSyntaxText}},
    {CssMessage::labModernSyntax, {css_ids::msgLabModernSyntax, error, general, modernSyntaxText}},
    {CssMessage::labModernSyntaxInAttribute, {css_ids::msgLabModernSyntax, error, inAttribute, modernSyntaxText}},
    {CssMessage::lchModernSyntax, {css_ids::msgLchModernSyntax, error, general, modernSyntaxText}},
    {CssMessage::lchModernSyntaxInAttribute, {css_ids::msgLchModernSyntax, error, inAttribute, modernSyntaxText}},
    {CssMessage::oklabModernSyntax, {css_ids::msgOklabModernSyntax, error, general, modernSyntaxText}},
    {CssMessage::oklabModernSyntaxInAttribute, {css_ids::msgOklabModernSyntax, error, inAttribute, modernSyntaxText}},
    {CssMessage::oklchModernSyntax, {css_ids::msgOklchModernSyntax, error, general, modernSyntaxText}},
    {CssMessage::oklchModernSyntaxInAttribute, {css_ids::msgOklchModernSyntax, error, inAttribute, modernSyntaxText}},
    {CssMessage::colorModernSyntax, {css_ids::msgColorModernSyntax, error, general, modernSyntaxText}},
    {CssMessage::colorModernSyntaxInAttribute, {css_ids::msgColorModernSyntax, error, inAttribute, modernSyntaxText}},
    {CssMessage::hwbSyntax, {css_ids::msgHwbSyntax, error, general, hwbSyntaxText}},
    {CssMessage::hwbSyntaxInAttribute, {css_ids::msgHwbSyntax, error, inAttribute, hwbSyntaxText}},
    {CssMessage::labSyntax, {css_ids::msgLabSyntax, error, general, labSyntaxText}},
    {CssMessage::labSyntaxInAttribute, {css_ids::msgLabSyntax, error, inAttribute, labSyntaxText}},
    {CssMessage::lchSyntax, {css_ids::msgLchSyntax, error, general, lchSyntaxText}},
    {CssMessage::lchSyntaxInAttribute, {css_ids::msgLchSyntax, error, inAttribute, lchSyntaxText}},
    {CssMessage::oklabSyntax, {css_ids::msgOklabSyntax, error, general, oklabSyntaxText}},
    {CssMessage::oklabSyntaxInAttribute, {css_ids::msgOklabSyntax, error, inAttribute, oklabSyntaxText}},
    {CssMessage::oklchSyntax, {css_ids::msgOklchSyntax, error, general, oklchSyntaxText}},
    {CssMessage::oklchSyntaxInAttribute, {css_ids::msgOklchSyntax, error, inAttribute, oklchSyntaxText}},
    {CssMessage::colorSyntax, {css_ids::msgColorSyntax, error, general, colorSyntaxText}},
    {CssMessage::colorSyntaxInAttribute, {css_ids::msgColorSyntax, error, inAttribute, colorSyntaxText}},
    {CssMessage::colorSpaceExpected, {css_ids::msgColorSpaceExpected, error, general, colorSpaceText}},
    {CssMessage::colorSpaceExpectedInAttribute, {css_ids::msgColorSpaceExpected, error, inAttribute, colorSpaceText}},
    // the property checkers
    {CssMessage::writingModeTbLr,
     {css_ids::msgWritingModeTbLrObsolete, error, obsolete,
      u"The \"tb-lr\" value for the \"{1}\" property is obsolete. Use the \"vertical-rl\" value instead of "
      u"\"tb-lr\"."}},
    {CssMessage::zoomReset,
     {css_ids::msgCssZoomPropResetValueCompat, warning, compatibility,
      u"The \"reset\" value for the \"{1}\" property is obsolete, non-standard, and has limited or no support. Use the "
      u"value 1 or the global \"unset\" keyword instead."}},
    {CssMessage::zoomNormal,
     {css_ids::msgCssZoomPropNormalValueCompat, warning, compatibility,
      u"The \"normal\" value for the \"{1}\" property is obsolete, non-standard, and has limited or no support. Use "
      u"the "
      u"value 1 or the global \"unset\" keyword instead."}},
    {CssMessage::backgroundClipTextContrast,
     {css_ids::msgCssBackgroundClipTextValueAccess, warning, accessibilityOrWcag, backgroundClipTextText}},
    {CssMessage::backgroundClipTextContrastWcag,
     {css_ids::msgCssBackgroundClipTextValueAccessWcag, warning, accessibilityOrWcag, backgroundClipTextText}},
    {CssMessage::overflowWrapAnywhere,
     {css_ids::msgCssOverflowWrapAnywhere, warning, compatibility,
      u"The \"anywhere\" value for the \"overflow-wrap\" property (and its legacy name alias \"word-wrap\") is gaining "
      u"support but may not yet be widely supported."}},
    {CssMessage::mozScrollbarsNone,
     {css_ids::msgCssoverflowvaluemozscrollbarsnone, warning, obsolete,
      u"The \"{1}\" value is obsolete and not guaranteed to work. Use \"overflow: hidden\" instead."}},
    {CssMessage::mozScrollbarsAxis,
     {css_ids::msgCssoverflowvaluemozhorzvert, warning, deprecated,
      u"The \"-moz-scrollbars-horizontal\" and \"-moz-scrollbars-vertical\" values are deprecated. The \"overflow-x\" "
      u"and \"overflow-y\" properties are recommended instead."}},
    {CssMessage::overflowClipSupport,
     {css_ids::msgCssoverflowxyClipvalueUsed, warning, compatibility,
      u"The \"clip\" value is gaining support but may not yet be widely supported."}},
    {CssMessage::maxWidthImageHeight,
     {css_ids::msgNumcssmaxwidth100pnoheighttip, messageType, tips,
      u"Use \"height: auto\" to maintain the aspect ratio of scaled images when using \"max-width: 100%\"."}},
    {CssMessage::fullSizeKanaSupport,
     {css_ids::msgCssTextTransformFullSizeKanaValue, warning, compatibility,
      u"The \"{1}\" value for the \"{2}\" property has very limited support."}},
    {CssMessage::fullWidthSupport,
     {css_ids::msgCssTextTransformFullWidthValue, warning, compatibility,
      u"The \"{1}\" value for the \"{2}\" property has very limited support. Only Firefox 19+ currently supports this "
      u"value."}},
    {CssMessage::mozillaDisplayValue,
     {css_ids::msgCssDisplayDepMozStuffValueUsed, warning, deprecated, mozillaDisplayText}},
    {CssMessage::mozillaDisplayValueStrict,
     {css_ids::msgCssDisplayDepMozStuffValueUsedStrict, warning, deprecated, mozillaDisplayText}},
    {CssMessage::oldFlexbox2009, {css_ids::msgCssDisplayOldMsflexboxValueUsed, warning, obsolete, oldFlexbox2009Text}},
    {CssMessage::oldFlexbox2009Strict, {css_ids::msgOldFlexbox2009Strict, warning, obsolete, oldFlexbox2009Text}},
    {CssMessage::oldFlexbox2012, {css_ids::msgOldFlexbox2012, warning, obsolete, oldFlexbox2012Text}},
    {CssMessage::oldFlexbox2012Strict, {css_ids::msgOldFlexbox2012Strict, warning, obsolete, oldFlexbox2012Text}},
    {CssMessage::scrollbarColorDarkLight,
     {css_ids::msgCssScrollbarColorOldValue, warning, notStandards,
      u"The \"dark\" and \"light\" values for the \"{1}\" property were removed from the CSS standard and should not "
      u"be "
      u"used."}},
    {CssMessage::quotesAutoSupport,
     {css_ids::msgCssQuotesAutoUsed, warning, compatibility,
      u"The \"auto\" value for the \"{1}\" property is gaining support but may not yet be widely supported."}},
    {CssMessage::rubyInterCharacter,
     {css_ids::msgCssRubyPositionInterCharacterUsed, warning, compatibility,
      u"The \"inter-character\" value for the \"{1}\" property has limited or no support."}},
    {CssMessage::rubyAlternate,
     {css_ids::msgCssRubyPositionAlternateUsed, warning, compatibility,
      u"The \"alternate\" value for the \"{1}\" property has very limited support."}},
    {CssMessage::maskClipNonStandard,
     {css_ids::msgCssMaskClipNonStandardValueUsed, warning, notStandards,
      u"These values for the \"{1}\" property are non-standard and should be avoided: \"border\", \"content\", "
      u"\"padding\", and \"text\". When possible, use standard values like \"border-box\", \"content-box\", and "
      u"\"padding-box\" instead."}},
    {CssMessage::imageOrientationNone,
     {css_ids::msgCssImageRenderingNoneSecurityMsgUsed, warning, security,
      u"The \"none\" value for the \"{1}\" property does not override the orientation of non-secure-origin images as "
      u"encoded by their EXIF information due to security concerns."}},
    {CssMessage::alignmentBaselineDeprecated,
     {css_ids::msgCssAlignmentBaselineDepUsed, warning, deprecated, alignmentBaselineText}},
    {CssMessage::alignmentBaselineDeprecatedStrict,
     {css_ids::msgAlignmentBaselineValues, warning, deprecated, alignmentBaselineText}},
    {CssMessage::flexboxSupport,
     {css_ids::msgFlexboxCSScompat, messageType, compatibility,
      u"The flexible box layout (flexbox) properties and property values may not be fully supported by some browsers "
      u"that are still in widespread use. For example, IE10 requires -ms- prefixes (but not IE11) and only partially "
      u"supports the obsolete 2012 syntax, and IE9 and below do not support flexbox at all. IE11 supports the newer "
      u"syntax without using -ms- but flexbox support is buggy. Safari 6 has partial support of the old flexbox syntax "
      u"while 6.1 and later have improved and updated support (Safari 9+ does not require the -webkit- prefix but "
      u"previous versions do). Finally, some older browsers may only support old flexbox syntax. Visit {1} and {2} for "
      u"more information."}},
    {CssMessage::textOverflowString,
     {css_ids::msgCssTextoverflowStringValueCompat, warning, compatibility,
      u"The string value for the \"{1}\" property is non-standard and has limited support. Only Firefox 9+ currently "
      u"supports string values. Chrome, Edge, Opera, and Safari do not support string values."}},
    {CssMessage::shadowLengthsMissing,
     {css_ids::msgExpectedShadowValueStartsHere, error, badValue,
      u"The expected <shadow> value that starts here is missing the required 2 adjacent <length> values."}},
    {CssMessage::percentageOutOfRange,
     {css_ids::msgPercentageValueMustBetweenInclusive, error, badValue,
      u"This <percentage> value must be between 0% and 100% inclusive."}},
    {CssMessage::positiveIntegerRequired,
     {css_ids::idPositiveInteger, error, badValue,
      u"A positive integer is required here. Negative integers and 0 are invalid."}},
    {CssMessage::nonZeroIntegerRequired,
     {css_ids::idNonZeroInteger, error, badValue,
      u"A non-zero integer is required here. This integer must be negative or positive."}},
    {CssMessage::keyframesStringKeyword,
     {css_ids::msgStringValueKeyframesNameString, warning, general,
      u"Accepting \"{1}\" as a <string> value for <keyframes-name>. This string is unusual (because it matches a "
      u"keyword) and may indicate a syntax error in the value. Should this really be a quoted string "
      u"<keyframes-name>?"}},
    {CssMessage::keyframesIdentKeyword,
     {css_ids::msgKeyframesNameCustomIdentName, warning, general,
      u"Accepting \"{1}\" as a <keyframes-name>/<custom-ident>. This name/identifier is unusual (because it matches a "
      u"keyword) and may indicate a syntax error in the value. If this is an actual name/identifier then we recommend "
      u"changing it."}},
    {CssMessage::justifyItemsAuto,
     {css_ids::msgJustifyItemsAutoLegacy, error, badValue,
      u"Use \"legacy\" instead of \"auto\"; \"justify-items: auto\" has been renamed to \"justify-items: legacy\"."}},
    {CssMessage::fontVariantAllCaps,
     {css_ids::msgCssFontVariantCapsAllsmallallpetiteAccessWcag21, warning, wcag, fontVariantAllCapsText}},
    {CssMessage::fontVariantAllCapsAccess,
     {css_ids::msgCssFontVariantCapsAllsmallallpetiteAccessWcag21, warning, accessibility, fontVariantAllCapsText}},
    {CssMessage::fontVariantAllCapsNote,
     {css_ids::msgCssFontVariantCapsAllsmallallpetiteAccess, messageType, wcag, fontVariantAllCapsText}},
    {CssMessage::fontVariantAllCapsNoteAccess,
     {css_ids::msgCssFontVariantCapsAllsmallallpetiteAccess, messageType, accessibility, fontVariantAllCapsText}},
    // the selector, pseudo-class and pseudo-element, sheet, at-rule and property name files
    {CssMessage::chainAndInsteadOfOr,
     {css_ids::idAndInsteadOfOr, error, parsing, u"Expected \"and\" instead of \"or\" here."}},
    {CssMessage::chainOrInsteadOfAnd,
     {css_ids::idOrInsteadOfAnd, error, parsing, u"Expected \"or\" instead of \"and\" here."}},
    {CssMessage::svgFontDeprecated,
     {css_ids::idSvgFont, warning, deprecated,
      u"SVG fonts are deprecated and have poor browser support. Do not use them except to provide support for legacy "
      u"Safari and iOS browsers."}},
    {CssMessage::atRuleNoName,
     {css_ids::idUnknownAtRule, error, general, u"The {1} at-rule is missing a name. This at-rule will be ignored."}},
    {CssMessage::atRuleProprietary,
     {css_ids::idProprietaryAtRule, warning, general,
      u"The {1} proprietary at-rule is not a recognized at-rule. This at-rule will be ignored."}},
    {CssMessage::tailwindApplyIgnored, {css_ids::idTailwindApply, messageType, tailwind, atRuleIgnoredText}},
    {CssMessage::tailwindIgnored, {css_ids::idTailwind, messageType, tailwind, atRuleIgnoredText}},
    {CssMessage::scssAtRule,
     {css_ids::idScssAtRule, error, general,
      u"The {1} at-rule may be an SCSS at-rule. SCSS must be compiled to CSS before checking."}},
    {CssMessage::atRuleUnknown, {css_ids::idUnknownAtRule, error, general, u"Invalid or unknown CSS at-rule {1}."}},
    {CssMessage::featureValuesSupport,
     {css_ids::idFeatureValuesSupport, warning, compatibility,
      u"The @font-feature-values at-rule is not supported by older browsers."}},
    {CssMessage::paletteValuesSupport,
     {css_ids::idPaletteValuesSupport, warning, compatibility,
      u"The @font-palette-values at-rule has limited support."}},
    {CssMessage::counterStyleSupport,
     {css_ids::idCounterStyleSupport, warning, compatibility,
      u"The @counter-style at-rule is not yet widely and fully supported."}},
    {CssMessage::propertyRuleSupport,
     {css_ids::idPropertySupport, warning, compatibility,
      u"The @property at-rule is gaining support but may not yet be widely supported."}},
    {CssMessage::functionRuleSupport,
     {css_ids::idFunctionSupport, warning, compatibility, u"The @function at-rule has limited support."}},
    {CssMessage::viewportRuleSupport,
     {css_ids::idViewportSupport, warning, deprecated,
      u"The @viewport at-rule is slated to be retired and has limited or no support in modern browsers. Avoid using "
      u"@viewport."}},
    {CssMessage::colorProfileSupport,
     {css_ids::idColorProfileSupport, warning, compatibility,
      u"The @color-profile at-rule currently has limited or no support in most modern browsers."}},
    {CssMessage::positionTrySupport,
     {css_ids::idPositionTrySupport, warning, compatibility,
      u"The @position-try at-rule (and other anchor positioning properties and features) are not yet widely "
      u"supported."}},
    {CssMessage::containerNotMissing,
     {css_ids::idContainerNot, error, parsing, u"Missing <query-in-parens> after \"{1}\"."}},
    {CssMessage::containerMixedAnd, {css_ids::idContainerMixedAnd, error, parsing, mixedAndText}},
    {CssMessage::containerMixedOr, {css_ids::idContainerMixedOr, error, parsing, mixedOrText}},
    {CssMessage::styleNotMissing, {css_ids::idStyleNot, error, parsing, u"Missing <style-in-parens> after \"{1}\"."}},
    {CssMessage::styleMixedAnd, {css_ids::idStyleMixedAnd, error, parsing, mixedAndText}},
    {CssMessage::styleMixedOr, {css_ids::idStyleMixedOr, error, parsing, mixedOrText}},
    {CssMessage::anchoredMixedAnd, {css_ids::idAnchoredMixedAnd, error, parsing, mixedAndText}},
    {CssMessage::anchoredMixedOr, {css_ids::idAnchoredMixedOr, error, parsing, mixedOrText}},
    {CssMessage::anchoredNotMissing,
     {css_ids::idAnchoredNot, error, parsing, u"Missing <anchored-in-parens> after \"{1}\"."}},
    {CssMessage::thinWeight, {css_ids::idThinWeight, warning, accessibilityOrWcag, thinWeightText}},
    {CssMessage::thinWeightWcag, {css_ids::idThinWeightWcag, warning, accessibilityOrWcag, thinWeightText}},
    {CssMessage::unusedTypeSelectors,
     {css_ids::unusedTypeSelectorsId, warning, useless,
      u"The following inline CSS type selectors were declared but were not detected as being used: {1}."}},
    {CssMessage::unusedClasses,
     {css_ids::unusedClassesId, warning, useless,
      u"The following inline CSS classes were declared but were not detected as being used in any \"class\" attribute: "
      u"{1}."}},
    {CssMessage::unusedIds,
     {css_ids::unusedIdsId, warning, useless,
      u"The following inline CSS IDs were declared but were not detected as being used in any \"id\" attribute: {1}."}},
    {CssMessage::lexUnclosedString,
     {css_ids::unclosedString, error, parsing,
      u"Found a quoted string with a start quotation mark ({1}) but the matching end quotation mark was not found. Is "
      u"it "
      u"missing or misplaced?"}},
    {CssMessage::lexBadEscape,
     {css_ids::badEscape, error, parsing,
      u"Bad escaped character? An escaped character is usually represented by a backslash character ('\\') followed by "
      u"1 "
      u"to 6 hexadecimal digits followed by an optional space character."}},
    {CssMessage::lexUnclosedGroup,
     {css_ids::missingRightParen, error, parsing,
      u"Cannot find the right parenthesis for this function. Check for mismatched and missing parentheses and other "
      u"syntax errors."}},
    {CssMessage::lexUnclosedFunction,
     {css_ids::missingRightParen, error, parsing,
      u"Cannot find the right parenthesis for {1}(). Check for mismatched and missing parentheses and other syntax "
      u"errors."}},
    {CssMessage::nestedCommentStart,
     {css_ids::nestedComment, warning, parsing,
      u"Found what looks like the start of a nested comment. Nested comments are invalid and can cause problems."}},
    {CssMessage::doubleSlashComment,
     {css_ids::doubleSlashComment, error, parsing,
      u"Trying to specify a comment? In CSS, to specify a comment, use only the /* comment */ format.|| Begin the "
      u"comment "
      u"with \"/*\" and end the comment with \"*/\" (without the quotes). The comment may span multiple lines."}},
    {CssMessage::unknownAttributeSelector,
     {css_ids::idUnknownAttribute, warning, general,
      u"The \"{1}\" attribute is not a recognized attribute. Is it misspelled?"}},
    {CssMessage::classNotNfc,
     {css_ids::idClassNotNfc, warning, style,
      u"This class selector is not in Unicode Normalization Form C (NFC) as recommended by the W3C."}},
    {CssMessage::idNotNfc,
     {css_ids::idIdNotNfc, warning, style,
      u"This ID selector is not in Unicode Normalization Form C (NFC) as recommended by the W3C."}},
    {CssMessage::proprietaryValueStrict,
     {css_ids::msgProprietaryValue, error, notStandards,
      u"This value is (or contains) a proprietary value and therefore is not standards-compliant (standards-compliant "
      u"mode is on)."}},
    {CssMessage::emojiAccessibility,
     {css_ids::msgEmojiNote, messageType, accessibility, u"Consider the impact of emojis on accessibility."}},
    {CssMessage::complexListArgument, {css_ids::msgComplexListArgument, error, general, complexListArgumentText}},
    {CssMessage::complexListArgumentIs, {css_ids::msgIsArgument, error, general, complexListArgumentText}},
    {CssMessage::complexListArgumentMatches, {css_ids::msgMatchesArgument, error, general, complexListArgumentText}},
    {CssMessage::complexListArgumentPast, {css_ids::msgPastArgument, error, general, complexListArgumentText}},
    {CssMessage::complexListArgumentCurrent, {css_ids::msgCurrentArgument, error, general, complexListArgumentText}},
    {CssMessage::complexListArgumentFuture, {css_ids::msgFutureArgument, error, general, complexListArgumentText}},
    {CssMessage::complexListArgumentSel,
     {css_ids::msgComplexSelectorListArgument, warning, general, complexListArgumentText}},
    // the value checkers' core: numbers, lengths and their units
    {CssMessage::viewportVariantUnits,
     {css_ids::viewportVariantsUnit, warning, compatibility,
      u"The small, large, and dynamic viewport length units (sv*, lv*, dv* units) are gaining support but may not yet "
      u"be widely supported."}},
    {CssMessage::qUnit,
     {css_ids::qUnit, warning, compatibility,
      u"The CSS absolute length unit (\"{1}\") is not supported by Safari but is supported by current versions of "
      u"most other major browsers."}},
    {CssMessage::containerUnitsExtra,
     {css_ids::containerUnit, warning, compatibility,
      u"Container query length units (cqw, cqh, cqi, cqb, cqmin, and cqmax) are gaining support but may not yet be "
      u"widely supported."}},
    {CssMessage::containerUnits,
     {css_ids::containerUnit, warning, compatibility,
      u"Container query length units may not yet be widely supported."}},
    {CssMessage::rcapUnit, {css_ids::msgLengthUnitRcapGainingSupport, warning, compatibility, lengthUnitGainingText}},
    {CssMessage::capUnit, {css_ids::msgLengthUnitCapGainingSupport, warning, compatibility, lengthUnitGainingText}},
    {CssMessage::icUnit, {css_ids::msgLengthUnitIcGainingSupport, warning, compatibility, lengthUnitGainingText}},
    {CssMessage::lhUnit, {css_ids::msgLengthUnitLhGainingSupport, warning, compatibility, lengthUnitGainingText}},
    {CssMessage::rchUnit, {css_ids::msgLengthUnitRchGainingSupport, warning, compatibility, lengthUnitGainingText}},
    {CssMessage::rexUnit, {css_ids::msgLengthUnitRexGainingSupport, warning, compatibility, lengthUnitGainingText}},
    {CssMessage::ricUnit, {css_ids::msgLengthUnitRicGainingSupport, warning, compatibility, lengthUnitGainingText}},
    {CssMessage::rlhUnit, {css_ids::msgLengthUnitRlhGainingSupport, warning, compatibility, lengthUnitGainingText}},
    {CssMessage::vbViUnits,
     {css_ids::msgLengthUnitsVbViGaining, warning, compatibility,
      u"The length units \"vb\" and \"vi\" are gaining support but may not yet be widely supported."}},
    {CssMessage::newLengthUnit,
     {css_ids::newLengthUnit, warning, compatibility,
      u"The relatively new length unit \"{1}\" was used. Some browsers may not support this new length unit."}},
    {CssMessage::viewportUnitInPage,
     {css_ids::viewportUnitInPage, warning, compatibility,
      u"The viewport-related length unit \"{1}\" was used. Viewport-related length units (like vh, vw, vmin, vmax, "
      u"dv*, lv*, sv*) should be avoided in @page until the W3C decides how to handle them."}},
    {CssMessage::mozmmUnit, {css_ids::mozmmUnit, warning, mozilla, mozmmUnitText}},
    {CssMessage::mozmmUnitStrict, {css_ids::mozmmUnitStandards, error, notStandards, mozmmUnitText}},
    {CssMessage::vmUnit, {css_ids::vmUnit, warning, msie, vmUnitText}},
    {CssMessage::vmUnitStrict, {css_ids::vmUnitStandards, error, notStandards, vmUnitText}},
    {CssMessage::svgUnitCase,
     {css_ids::svgUnitCase, error, svg,
      u"SVG requires that unit identifiers be lowercase here. Use \"{1}\" instead of \"{2}\"."}},
    {CssMessage::valueOutOfRange, {-1, error, general, u"The value \"{1}\" is invalid."}},
    // the value checkers' core: the expected punctuation
    {CssMessage::colonAroundHere,
     {css_ids::colonAroundHere, error, parsing,
      u"Expected a colon around here. Is there a missing or misplaced colon, or some other syntax error?"}},
    {CssMessage::colonAfterHere,
     {css_ids::colonAfterHere, error, parsing, u"Expected a colon after here. Is there a missing or misplaced colon?"}},
    {CssMessage::rightParenAroundHere,
     {css_ids::rightParenAroundHere, error, parsing,
      u"Expected a right parenthesis around here. Is there a missing or misplaced right parenthesis?"}},
    {CssMessage::rightParenAfterHere,
     {css_ids::rightParenAfterHere, error, parsing,
      u"Expected a right parenthesis after here. Is there a missing or misplaced right parenthesis?"}},
    {CssMessage::semicolonAroundHere,
     {css_ids::semicolonAroundHere, error, parsing,
      u"Expected a semicolon around here. Is there a missing or misplaced semicolon?"}},
    {CssMessage::semicolonAfterHere,
     {css_ids::semicolonAfterHere, error, parsing,
      u"Expected a semicolon after here. Is there a missing or misplaced semicolon?"}},
    {CssMessage::commaAroundHere,
     {css_ids::commaAroundHere, error, parsing,
      u"Expected a comma around here. Is there an error in the value or a missing or misplaced comma?"}},
    {CssMessage::commaAfterHere,
     {css_ids::commaAfterHere, error, parsing,
      u"Expected a comma after here. Is there an error in the value or a missing or misplaced comma?"}},
    {CssMessage::extraComma, {-1, error, parsing, u"Extra or misplaced comma (',') found."}},
    {CssMessage::extraSlash, {-1, error, parsing, u"Extra or misplaced forward slash ('/') found."}},
    // the value checkers' core: the colour notes
    {CssMessage::mozUseTextColor,
     {css_ids::msgCsscolormozusetextcolorused, warning, deprecated,
      u"The \"{1}\" value is a deprecated Mozilla color that is now standardized in CSS3 as \"currentcolor\". It is "
      u"recommended that \"currentcolor\" be used instead."}},
    {CssMessage::transparentSupport,
     {css_ids::msgCssColorCurrentcolorUsedTransparent, messageType, compatibility,
      u"[610] The \"{1}\" value is a standard CSS3 color value and is supported by the current versions of all major "
      u"browsers including Chrome 1+, Edge, Firefox 3.0+, IE9+, Opera 10+, and Safari 3.1+. However, IE8 and below do "
      u"not support \"{1}\" here (IE7 and IE8 support \"{1}\" only for background and border properties)."}},
    {CssMessage::currentColorSupport,
     {css_ids::msgCssColorCurrentcolorUsed, messageType, compatibility,
      u"[610] The \"{1}\" value is a standard CSS3 color value and is supported by the current versions of all major "
      u"browsers including Chrome 1+, Edge, Firefox 1.5+, IE9+, Opera 9.5+, and Safari 4.0+. However, IE8 and below do "
      u"not support \"{1}\"."}},
    // the value checkers' core: numbers outside 0 to 1 and fractions where an integer is due
    {CssMessage::opacityClamped, {css_ids::msgCssOpacityValuenot0to1, warning, mayNotBeIntended, clampedText}},
    {CssMessage::shapeImageThresholdClamped,
     {css_ids::msgCssShapeImageThresholdValuenot0to1, warning, mayNotBeIntended, clampedText}},
    {CssMessage::strokeOpacityClamped,
     {css_ids::msgCssStrokeOpacityValuenot0to1, warning, mayNotBeIntended, clampedText}},
    {CssMessage::fillOpacityClamped, {css_ids::msgCssFillOpacityValuenot0to1, warning, mayNotBeIntended, clampedText}},
    {CssMessage::stopOpacityClamped, {css_ids::msgCssStopOpacityValuenot0to1, warning, mayNotBeIntended, clampedText}},
    {CssMessage::floodOpacityClamped,
     {css_ids::msgCssFloodOpacityValuenot0to1, warning, mayNotBeIntended, clampedText}},
    {CssMessage::outsideZeroToOneArgument,
     {css_ids::msgOutsideZeroToOne, error, mayNotBeIntended,
      u"This function value must be between 0 and 1 (inclusive) but \"{1}\" is not within this range."}},
    {CssMessage::outsideZeroToOne,
     {css_ids::msgOutsideZeroToOne, error, mayNotBeIntended,
      u"The \"{1}\" property has a value that should be between 0 and 1 (inclusive). \"{2}\" is not within this "
      u"range."}},
    {CssMessage::integerArgument,
     {css_ids::msgIntegerOnly, error, general,
      u"This \"{1}\" function value cannot be a {2} value. Should this be an integer value?"}},
    {CssMessage::integerPropertyFloatingPoint,
     {css_ids::msgIntegerOnly, error, badValue,
      u"The \"{1}\" {2} cannot have a floating point value like \"{3}\". Should this be an integer value?"}},
    {CssMessage::integerPropertyScientific,
     {css_ids::msgIntegerOnly, error, badValue,
      u"The \"{1}\" {2} cannot have a scientific notation value like \"{3}\". Should this be an integer value?"}},
    {CssMessage::integerValue,
     {css_ids::msgIntegerOnly, error, general,
      u"This \"{1}\" value cannot be a {2} value. Should this be an integer value?"}},
    // the value checkers' core: the hints after a refused value
    {CssMessage::clearBothHint, {css_ids::msgShouldClearBoth, error, general, u"Should this be \"clear: both\"?"}},
    {CssMessage::displayHiddenHint,
     {css_ids::msgHexColourHint, error, general, // the id of hexColourHint too
      u"Should this be \"display: none\" or \"visibility: hidden\"?"}},
    {CssMessage::tableDisplayHint,
     {css_ids::msgShouldValueTable, error, badValue, u"Should this value be \"table-{1}\"?"}},
    {CssMessage::fontStyleNormalHint,
     {css_ids::msgShouldValueNormal, error, badValue, u"Should this value be \"normal\"?"}},
    {CssMessage::speakNeverHint, {css_ids::msgShouldValueNever, error, badValue, u"Should this value be \"never\"?"}},
    // the value checkers' core: the list matcher
    {CssMessage::listElementExpected, {css_ids::msgListElementExpected, error, general, listElementExpectedText}},
    {CssMessage::listElementExpectedBadValue,
     {css_ids::msgListElementExpected, error, badValue, listElementExpectedText}},
    {CssMessage::listElementExpectedAttribute, {css_ids::msgListElementExpected, error, 0, listElementExpectedText}},
    {CssMessage::listElementExpectedSvg, {css_ids::msgListElementExpected, error, svg, listElementExpectedText}},
    {CssMessage::listCommaInstead, {css_ids::msgListElementExpected, error, general, listCommaInsteadText}},
    {CssMessage::listCommaInsteadBadValue, {css_ids::msgListElementExpected, error, badValue, listCommaInsteadText}},
    {CssMessage::listCommaInsteadAttribute, {css_ids::msgListElementExpected, error, 0, listCommaInsteadText}},
    {CssMessage::listCommaInsteadSvg, {css_ids::msgListElementExpected, error, svg, listCommaInsteadText}},
    {CssMessage::commaInSpaceList, {css_ids::commaInSpaceList, error, general, commaInSpaceListText}},
    {CssMessage::commaInSpaceListAttribute, {css_ids::commaInSpaceList, error, 0, commaInSpaceListText}},
    {CssMessage::commaInSpaceListSvg, {css_ids::commaInSpaceList, error, svg, commaInSpaceListText}},
    // the value checkers' core: <alpha-value> (style_small_values.cpp)
    {CssMessage::alphaNumberClamped,
     {css_ids::msgCssAlphaValueNum0to1, warning, mayNotBeIntended,
      u"While opacity/<alpha-value> numbers less than 0.0 and greater than 1.0 are valid, the opacity/<alpha-value> "
      u"will be clamped to the nearest number in the range [0.0,1.0]."}},
    {CssMessage::alphaPercentSupport,
     {css_ids::msgCssAlphaValuePercentCompat, warning, compatibility,
      u"Percentages for opacity/<alpha-value> values are not yet widely supported. Use a <number> value for better "
      u"backward compatibility."}},
    {CssMessage::alphaPercentMapped,
     {css_ids::msgCssAlphaValuePercent0to100, warning, mayNotBeIntended,
      u"While percentage values less than 0% and greater than 100% are valid, the opacity/<alpha-value> will be mapped "
      u"to the nearest number in the range [0.0,1.0]."}},
};
static_assert(std::size(messages) == static_cast<size_t>(CssMessage::count));

// The place of the first row that is not the row of its message (the table's size when every row is).
template <class Row, size_t N> constexpr size_t firstMisplacedRow(const Row (&rows)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (static_cast<size_t>(rows[i].message) != i) return i;
  return N;
}
static_assert(firstMisplacedRow(messages) == std::size(messages),
              "a row of the message table is not in the place of its message");

// Each colour function error has its ...InAttribute row right after it: same id and text, the attribute category.
constexpr bool attributeRowsFollow() {
  for (auto i = static_cast<size_t>(CssMessage::fromColourExpected);
       i <= static_cast<size_t>(CssMessage::colorSpaceExpected); i += 2) {
    const MessageEntry &sheet = messages[i].entry;
    const MessageEntry &attribute = messages[i + 1].entry;
    if (sheet.id != attribute.id || sheet.text != attribute.text || sheet.category != general ||
        attribute.category != inAttribute)
      return false;
  }
  return true;
}
static_assert(attributeRowsFollow());

struct CssSentenceRow {
  CssSentence message;
  const char16_t *text;
};

constexpr CssSentenceRow sentences[] = {
    {CssSentence::charsetInStyle,
     u"@charset cannot be used inside a \"style\" attribute or inside a <style> element where the character set of "
     u"the HTML document is used."},
    {CssSentence::charsetFirst,
     u"@charset must only appear in an external style sheet at the very start (first line) of the document and before "
     u"any other characters including spaces."},
    {CssSentence::charsetLiteralAdvice,
     u"Check that \"@charset\" is all in lowercase and that only one space character and then one double quote "
     u"character follows \"@charset\". Note that single quotes are not valid here. Example: @charset \"UTF-8\";"},
    {CssSentence::importBeforeNamespace,
     u"All @import at-rules must precede (not follow) all @namespace at-rules in a style sheet."},
    {CssSentence::namespaceInvalidates,
     u"NOTE: A syntactically invalid or misplaced @namespace at-rule is ignored and invalidates the style sheet."},
    {CssSentence::importFirst,
     u"The @import at-rule(s) must come before any other at-rule (except @charset and @layer) and any style "
     u"declarations or it will be ignored."},
    {CssSentence::shouldThisBe, u" Should this be \"{1}\" instead?"},
    {CssSentence::reSaveEncoding,
     u"NOTE: To change the encoding, the document must be properly re-saved with the new encoding. The encoding "
     u"specified by @charset must also be changed."},
    {CssSentence::reSaveInEditor,
     u"Use 'File > Save with Encoding' in the editor to re-save the document with a new encoding."},
    {CssSentence::charsetQuoted, u"Is the charset specified and enclosed in double quotes?"},
    {CssSentence::missingSemicolon, u"Is there a missing semicolon at the end?"},
    {CssSentence::charsetSyntaxAdvice,
     u"The correct syntax is: @charset \"<charset>\"; (with a semicolon at the end). Note also that @charset must only "
     u"appear in an external style sheet at the very start of the document before any other characters."},
    {CssSentence::importSemicolon,
     u"Ensure that the at-rule ends with a semicolon (it could be missing or misplaced)."},
    {CssSentence::fullscreenDash,
     u"Note that the standard name is :fullscreen with no dash character, but the vendor prefixed versions may require "
     u"the dash between \"full\" and \"screen\"."},
    {CssSentence::hoverNeverMatch,
     u" Depending on the browser, \":hover\" might never match, or it might match for brief moments, or until the user "
     u"touches another element. Ensure that content is never only accessible or only visible by hovering."},
    {CssSentence::displayedOnce, u"This message is displayed only once."},
    {CssSentence::useFontVariant,
     u"If possible, use the \"font-variant\" shorthand property instead, or a longhand property such as "
     u"\"font-variant-ligatures\", \"font-variant-caps\", \"font-variant-east-asian\", \"font-variant-alternates\", "
     u"\"font-variant-numeric\", or \"font-variant-position\"."},
    {CssSentence::useBasicFontProperties,
     u"If possible, use the basic properties like \"font-weight\" and \"font-style\" instead."},
    {CssSentence::quotedFamilyRequested,
     u"If quoted then the user agent may assume that a specific family with the name \"{1}\" is being requested "
     u"rather than a generic family."},
    {CssSentence::reducedMotion, u"Also, consider making use of the prefers-reduced-motion media feature."},
    {CssSentence::twoDashes, u"Note that <custom-property-name> must start with two dashes."},
    {CssSentence::keyframesNameFollows,
     u"An valid identifier or string that specifies the <keyframes-name> must follow the keyword \"@keyframes\"."},
    {CssSentence::functionStillValid,
     u"The function is still valid but it will always return the guaranteed-invalid value."},
    {CssSentence::importantCascade,
     u"It breaks the normal CSS cascade and use of specificity. It also makes debugging more difficult."},
    {CssSentence::onlyInPage, u" This at-rule is valid only in @page."},
    {CssSentence::onlyInFeatureValues, u" This at-rule is valid only in @font-feature-values."},
    {CssSentence::colorStopListSyntax,
     u"<color-stop-list> = \"<linear-color-stop> , [ <linear-color-hint>? , <linear-color-stop> ]#\", "
     u"<linear-color-stop> = \"<color> && <length-percentage>?\", <linear-color-hint> = \"<length-percentage>\""},
    {CssSentence::olderBrowsersSyntax, u"Some older browsers still in use may not support this syntax."},
    {CssSentence::brightlyLit,
     u"This will also benefit people using screens in brightly lit areas (like outside in the sun)."},
    {CssSentence::lastTime, u"This is the last time this message will be displayed."},
    {CssSentence::supportFallback, u"Support appropriate fallback CSS if more browser compatibility is required."},
    // the vendor-prefixed and non-standard property notes
    {CssSentence::useTextCombineUpright, u"Use \"text-combine-upright\" instead."},
    // the pseudo-class arguments and syntax
    {CssSentence::notListContents,
     u"Note that the list must not contain another negation selector or a pseudo-element."},
    {CssSentence::twoColonsDifferentiate,
     u"CSS3 (and above) pseudo-elements must use the two colon syntax to differentiate them from pseudo-classes."},
    // the vendor and obsolete pseudo-elements
    {CssSentence::oneColonInstead, u"Should this be \":{1}\" (with one colon) instead? "},
    {CssSentence::noMsPseudoElements, u"There are currently no known Microsoft pseudo-element extensions."},
    {CssSentence::msPseudoElementsAre, u"The recognized Microsoft pseudo-elements are: "},
    // the sheet parser: blocks, braces and stray characters
    {CssSentence::isItMissing, u"Is it missing or misplaced?"},
    {CssSentence::extraRightParenthesis, u"Is this an extra or misplaced right parenthesis (')')?"},
    {CssSentence::mediaBlockSyntax,
     u" The @media at-rule has the following syntax: @media <media-query-list> { <stylesheet> }."},
    {CssSentence::containerBlockSyntax,
     u" The @container at-rule has the following syntax: @container <container-condition> { <stylesheet> }."},
    {CssSentence::selectorPrecedesBlock,
     u" A selector must precede a CSS declaration block, like in \"h1 {color: red;}\". \"h1\" is the selector and "
     u"\"{color: red;}\" is the CSS declaration block."},
    {CssSentence::missingLeftBraceCause,
     u"A missing left curly brace could also cause this error (check previous error messages)."},
    {CssSentence::semicolonsTerminate,
     u"Semicolons should only be used to terminate a declaration like in \"color: red;\"."},
    {CssSentence::blockFollowsSelectorExample,
     u"A declaration block must follow a selector, like in \"h1 {color: red;}\". \"h1\" is the selector and "
     u"\"{color: red;}\" is the declaration block."},
    {CssSentence::blockFollowsSelector, u"A declaration block must follow a selector."},
    {CssSentence::declarationsInBraces,
     u"Style declarations must be enclosed in curly braces, like in \"h1 {color: red;}\"."},
    {CssSentence::rightBraceCommentedOut, u"Is the right curly brace missing, misplaced, or commented out?"},
    // the rule checks: selector lists, nesting and colours
    {CssSentence::goodStyleHint, u"This helps prevent issues with contrast, accessibility, and visual consistency."},
    {CssSentence::inheritedColours,
     u"|| This helps prevent issues with contrast, accessibility, and visual consistency. Note: Colors set by "
     u"inheritance are not considered in this test.||"},
    {CssSentence::contrastReference, u" [AA, 1.4.3; F24]."},
    // the media queries
    {CssSentence::orNotValidHere, u"The \"or\" operator is not valid here (in <media-condition-without-or>)."},
    {CssSentence::mixedNeedParentheses,
     u"Note: When using both \"and\" and \"or\" operators, parentheses must be used to define the order in which "
     u"they apply (otherwise the condition is invalid and the whole rule is ignored)."},
    {CssSentence::deprecatedTypesInsufficient,
     u"The deprecated media types have proven insufficient. Instead, use appropriate media features that better "
     u"represent the aspect of the device that is being styled against."},
    {CssSentence::deprecatedMediaTypes,
     u"Some recognized media types that are deprecated (and should not be used anymore) are: \"aural\", "
     u"\"braille\", \"embossed\", \"handheld\", \"projection\", \"speech\", \"tty\", \"tv\"."},
    {CssSentence::unknownTypesFalse,
     u"Note: Unknown media types evaluate to false. Effectively, they are treated identically to known media types "
     u"that do not match the media type of the device."},
    // the at-rule names: escapes, a space after "@", AMP
    {CssSentence::useUnescapedName, u"For example, use \"{1}\" instead of \"{2}\"."},
    {CssSentence::escapesNotRecommended,
     u"CSS allows escaped characters here, but escaped characters are not recommended due to readability and "
     u"compatibility reasons."},
    // the @counter-style name
    {CssSentence::counterStyleIdentifier,
     u" The identifier \"{1}\" is not a valid counter style name for naming a counter style rule."},
    {CssSentence::counterStyleNameFollows,
     u"Using an invalid name makes the rule invalid. A valid counter style name must immediately follow "
     u"@counter-style and be specified before the left curly brace ('{')."},
    // the @property descriptors and a declaration without a colon
    {CssSentence::propertyRuleIgnored, u"This makes the entire @property rule invalid, and it will be ignored."},
    {CssSentence::equalsForColon, u"Was the '=' character used instead of the ':' character?"},
    {CssSentence::importantInName,
     u"Is there a misplaced !important directive? This directive should be placed at the end of a property value "
     u"just before the semicolon that ends the declaration."},
    {CssSentence::colonMissing, u"Is there a missing or misplaced colon?"},
    {CssSentence::classAttributeValue, u"Should this be the value of a \"class\" attribute instead?"},
    {CssSentence::colonMissingIncomplete, u"Is there a missing or misplaced colon? Is the declaration incomplete?"},
    // the rgb() and hsl() notes
    {CssSentence::alphaFormInstead,
     u"Consider using {1}() instead of {2}() when an alpha value is used for improved backward compatibility."},
    {CssSentence::alphaNumberInstead,
     u"Instead, consider using a number between 0 and 1 for the alpha value for improved backward compatibility."},
    {CssSentence::commaSeparatedInstead,
     u"Instead, consider using comma-separated values for improved backward compatibility."},
    {CssSentence::integerChannelInstead, u"Consider using an integer value instead of a decimal value."},
    {CssSentence::considerColourInstead, u"Consider using {1} instead. "},
    // the colour functions' arguments
    {CssSentence::noneMayInvalidate,
     u"Using \"none\" may invalidate the entire declaration in browsers that don't support it."},
    // quotation marks and url()
    {CssSentence::unquotedUrlLegacy, u"Unquoted URLs are technically allowed, but only for legacy reasons."},
    {CssSentence::urlExpected, u" Expected a URL (preferably in quotes). "},
    // the cursor and :lang() codes
    {CssSentence::cursorHotspotNote,
     u"Note: These optional cursor hotspot coordinates (left/top relative) are supported by CSS3 and represent the "
     u"precise position that is being pointed to."},
    {CssSentence::oneUnquotedLangCode,
     u"For better compatibility, specify only one language code (don't use a comma-separated list) and don't quote "
     u"the language code."},
    // image-orientation
    {CssSentence::rotateInstead,
     u"Consider using the \"transform\" property and rotate() function instead (although using \"transform\" would "
     u"not be recommended for correcting an incorrect image orientation due to how the image was shot or scanned)."},
    // the background layers
    {CssSentence::finalLayerColour,
     u" The <final-bg-layer> has a <'background-color'> that has been defined as \"{1}\"."},
    // var()
    {CssSentence::varSupport,
     u"CSS custom properties (variables) and the var() function are not supported by old and obsolete browsers. "
     u"Also, note that validation is limited when using CSS variables due to technical constraints."},
    // the CSS3 and level 4 pseudo-class notes and the validity note
    {CssSentence::otherNthPseudoClasses, u"(and other nth-* pseudo-classes) "},
    {CssSentence::css3EnabledDisabledExample,
     u"For example, Internet Explorer 8 and below do not support \":enabled\" and \":disabled\" (but IE9+ and "
     u"current versions of all major browsers do)."},
    {CssSentence::css3EmptyExample,
     u"For example, Internet Explorer 8 and below do not support \":empty\" (but IE9+ and current versions of all "
     u"major browsers do)."},
    {CssSentence::css3DefaultExample,
     u"For example, Edge 18- and Internet Explorer do not support \":default\" (but current versions of all other "
     u"major browsers do)."},
    {CssSentence::css3OfTypeExample,
     u"For example, Internet Explorer 8 and below do not support \":first-of-type\", \":last-of-type\", and "
     u"\":only-of-type\" (but IE9+ and current versions of all major browsers do)."},
    {CssSentence::css3OnlyChildExample,
     u"For example, Internet Explorer 8 and below do not support \":only-child\" (but IE9+ and current versions of "
     u"all major browsers do)."},
    {CssSentence::css3OptionalRequiredExample,
     u"For example, Internet Explorer 9 and below do not support \":optional\" and \":required\" (but IE10+ and "
     u"current versions of all major browsers do)."},
    {CssSentence::css3InOutOfRangeExample,
     u"For example, \":in-range\" and \":out-of-range\" are supported by Chrome 10+, Edge 13+, Firefox 29+, Opera "
     u"11+, and Safari 5.1+ but not by Internet Explorer."},
    {CssSentence::css3IndeterminateExample,
     u"For example, Edge 18-, Internet Explorer, and Safari do not support this pseudo-class with type=\"radio\"."},
    {CssSentence::css3InvalidValidExample,
     u"For example, Internet Explorer 9 and below do not support \":invalid\" and \":valid\" (but IE10+ and current "
     u"versions of all major browsers have at least basic support)."},
    {CssSentence::css3LastChildExample,
     u"For example, Internet Explorer 8 and below do not support \":last-child\" (but IE9+ and current versions of "
     u"all major browsers do)."},
    {CssSentence::css3RootExample,
     u"For example, Internet Explorer 8 and below do not support \":root\" (but IE9+ and current versions of all "
     u"major browsers do)."},
    {CssSentence::css3NthExample,
     u"For example, Internet Explorer 8 and below do not support \":nth-*\" pseudo-classes (but IE9+ and current "
     u"versions of all major browsers do)."},
    {CssSentence::css3NotExample,
     u"For example, Internet Explorer 8 and below do not support \":not()\" (but IE9+ and current versions of all "
     u"major browsers do)."},
    {CssSentence::unknownPseudoClassInvalidates,
     u"Note that using unrecognized or unknown pseudo-classes in only one part of the rule may invalidate the entire "
     u"rule even if there are other selectors that are recognized."},
    {CssSentence::pseudoClassShownUpTo, u" This message for {1} is displayed up to {2} times."},
    {CssSentence::pseudoClassShownOnce, u" This message for {1} is displayed only once."},
    {CssSentence::level4ShownUpTo3, u" This message for level 4 pseudo-classes is displayed up to 3 times."},
    {CssSentence::level4SupportExample,
     u"For example, Edge 18- and Internet Explorer do not support this pseudo-class (but current versions of all "
     u"other major browsers do)."},
    {CssSentence::focusVisibleExample,
     u"For example, Edge 85-, Internet Explorer, and Safari 15.3- do not support \":focus-visible\"."},
    {CssSentence::placeholderShownExample,
     u"For example, Edge 18- and Internet Explorer (unless -ms-input-placeholder is used instead with IE10+) do not "
     u"support this pseudo-class (but current versions of all other major browsers do)."},
    {CssSentence::readOnlyWriteExample,
     u"For example, Edge 12- and Internet Explorer do not support this pseudo-class (but current versions of all "
     u"other major browsers do)."},
    {CssSentence::previouslyMatches, u"This pseudo-class was previously named \":matches()\"."},
    {CssSentence::validityColourExample, u"(like green for a valid state or red for an invalid state) "},
    {CssSentence::validityIndicator,
     u"Ensure that descriptive text and/or an icon are used as an indicator of the input control's state."},
    {CssSentence::validityMoreInformation,
     u"Visit https://www.w3.org/TR/UNDERSTANDING-WCAG20/visual-audio-contrast-without-color.html for more "
     u"information."},
    {CssSentence::levelAColour, u"[A, 1.4.1]."},
    // the property notes: families, support, missing alternatives, prefixed, no effect, obsolete
    {CssSentence::khtmlFamilyExtra,
     u"Proprietary Konqueror browser properties may only work in Konqueror browsers (depending on the version) and "
     u"are unlikely to work in other browsers like Chrome, Edge, Firefox, Opera, and Safari. "},
    {CssSentence::mozFamilyExtra,
     u"Proprietary Mozilla/Firefox properties may only work in Mozilla/Firefox based browsers (depending on the "
     u"version) and are unlikely to work in other browsers like Chrome, Edge, Opera, and Safari. "},
    {CssSentence::msFamilyExtra,
     u"Proprietary Microsoft properties may only work in Microsoft based browsers (depending on the version) and are "
     u"unlikely to work in other browsers like Chrome, Firefox, Opera, and Safari. "},
    {CssSentence::webkitFamilyExtra,
     u"Proprietary WebKit properties may only work in Chrome, Edge, Opera, Safari, and other WebKit-based browsers "
     u"(depending on the version), and are unlikely to work in other browsers like Firefox. "},
    {CssSentence::anchorSupport,
     u"The \"anchor-name\" and other anchor positioning properties are experimental and have limited support."},
    {CssSentence::cornerSupport, u"The \"corner-*\" properties are experimental and have limited support."},
    {CssSentence::borderBlockSupport,
     u"The \"border-block\", \"border-block-style\", and \"border-block-width\" properties now have good support but "
     u"some older browsers may not support them."},
    {CssSentence::cueSupport,
     u"No known browser supports the CSS speech module \"cue\" properties at the time of this writing."},
    {CssSentence::pauseSupport,
     u"No known browser supports the CSS speech module \"pause\" properties at the time of this writing."},
    {CssSentence::restSupport,
     u"No known browser supports the CSS speech module \"rest\" properties at the time of this writing."},
    {CssSentence::speechSupport, u"No known browser supports the CSS speech module at the time of this writing."},
    {CssSentence::fontSmoothingSupport,
     u"The font-smoothing properties (like \"font-smooth\", \"-webkit-font-smoothing\", and "
     u"\"-moz-osx-font-smoothing\") are non-standard and should not be used on production sites."},
    {CssSentence::rubySpanRemoved,
     u"The \"ruby-span\" property has been removed from the CSS standard. No browser is currently known to support "
     u"this property."},
    {CssSentence::backdropFilterSupport,
     u"The \"backdrop-filter\" property is not supported by Edge 16-, Internet Explorer, Firefox (70-102 unless "
     u"enabled), and Safari (without the -webkit- prefix), but is supported by Chrome 76+, Edge 79+, Firefox 103+, and "
     u"Opera 64+."},
    {CssSentence::textRenderingSupport,
     u"The \"text-rendering\" property on some browsers may only be supported on Windows and Linux."},
    {CssSentence::imageResolutionSupport,
     u"The \"image-resolution\" property is experimental and not currently supported by any known browser."},
    {CssSentence::unicodeBidiHtml, u"The \"unicode-bidi\" property should not be used in HTML documents."},
    {CssSentence::bleedSupport, u"The \"bleed\" property has limited or no support."},
    {CssSentence::marksSupport, u"The \"marks\" descriptor has limited or no support."},
    {CssSentence::pageSizeSupport,
     u"The \"size\" descriptor for @page is gaining support but may not yet be widely supported."},
    {CssSentence::fontSmoothingMisuse,
     u"These properties may not work for some users, and there could be significant incompatibilities among "
     u"implementations. These properties can also be misused."},
    {CssSentence::overflowWrapRenamed,
     u"The \"overflow-wrap\" property was originally a Microsoft proprietary property (implemented by most browsers) "
     u"named \"word-wrap\", but has been renamed to \"overflow-wrap\"."},
    {CssSentence::overflowWrapCompatibility,
     u"For maximum compatibility (especially with IE and Edge 17-) use \"word-wrap\" (which is now considered a "
     u"legacy alternate name for \"overflow-wrap\") instead of, or in addition to, \"overflow-wrap\"."},
    {CssSentence::wordWrapNotUsed, u"The legacy \"word-wrap\" property was not also used in this block."},
    {CssSentence::fontVariationSupport,
     u"For example, this property is supported by Chrome 62+, Edge 17+, Firefox 62+, Opera 49+, and Safari 11+ (on "
     u"macOS 10.13+) but not by any version of Internet Explorer."},
    {CssSentence::unicodeBidiDirAttribute,
     u"HTML authors should use the HTML \"dir\" attribute, <bdo> element, and appropriate distinction of text-level "
     u"vs. grouping-level HTML element types to ensure correct bidirectional layout in the absence of a style sheet."},
    {CssSentence::notWidelySupported, u"The \"{1}\" {2}{3} is not widely supported."},
    {CssSentence::limitedOrNoSupport, u"The \"{1}\" {2}{3} has limited or no support."},
    {CssSentence::mayNotYetBeSupported, u"The \"{1}\" {2} may not yet be widely supported."},
    {CssSentence::relativelyNew, u"The \"{1}\" {2} is a relatively new {2}."},
    {CssSentence::olderBrowsersMayNotSupport,
     u" Some browsers (especially older ones) may not support (or fully support) this {1}."},
    {CssSentence::supportMayBeLimited, u" Browser support may be limited."},
    {CssSentence::ifHtmlElements,
     u"If the \"{1}\" property applies to any HTML elements (as opposed to SVG elements) then"},
    {CssSentence::becauseUsed, u"Because the \"{1}\" property was used,"},
    {CssSentence::considerMissingOne,
     u" consider adding the following missing property (typically with the same value) for improved compatibility "
     u"with older browsers"},
    {CssSentence::considerMissing,
     u" consider adding the following missing properties (typically with the same value) for improved compatibility "
     u"with older browsers"},
    {CssSentence::recommendMissingOne,
     u" it is recommended that the following missing property be added (typically with the same value) for improved "
     u"compatibility"},
    {CssSentence::recommendMissing,
     u" it is recommended that the following missing properties be added (typically with the same value) for "
     u"improved compatibility"},
    {CssSentence::prefixedUseless, u"The \"{1}\" vendor prefixed property is now considered obsolete and/or useless."},
    {CssSentence::removeProperty, u"It is recommended that this property be removed."},
    {CssSentence::shouldBeForm, u"Should this \"{1}\" property be \"{2}\" instead?"},
    {CssSentence::shouldBeOneOfForms, u"Should this \"{1}\" property be one of the following instead: {2}?"},
    {CssSentence::noKnownEffect, u"The \"{1}\" property is not known to have any effect in any browser."},
    {CssSentence::shouldThisPropertyBe, u" Should this property be \"{1}\"?"},
    {CssSentence::formsWithEffect, u" Properties that are known to have an effect: {1}."},
    {CssSentence::propertiesDropped, u"The \"{1}\" properties have been dropped (removed) from the web standards."},
    {CssSentence::propertiesObsolete, u"The \"{1}\" properties are obsolete."},
    {CssSentence::propertyDropped, u"The \"{1}\" property has been dropped (removed) from the web standards."},
    {CssSentence::propertyObsolete, u"The \"{1}\" property is obsolete."},
    {CssSentence::noBrowserSupportsThese, u"No known browser that is still in current use supports these properties."},
    {CssSentence::noBrowserSupportsThis, u"No known browser that is still in current use supports this property."},
    {CssSentence::someBrowsersThese,
     u"Some browsers may not support (or fully support) these properties. Browsers that have at least partial support "
     u"may support these properties in inconsistent (differing) ways."},
    {CssSentence::someBrowsersThis,
     u"Some browsers may not support (or fully support) this property. Browsers that have at least partial support "
     u"may support this property in inconsistent (differing) ways."},
    {CssSentence::auralObsolete,
     u"The aural (speech) CSS properties were introduced in CSS2 but are now considered obsolete."},
    {CssSentence::auralUnsupported,
     u"At the time of this writing, no major browser supports these properties. Obsolete aural CSS properties "
     u"include: \"cue\", \"elevation\", \"pause\", \"pitch\", \"richness\", \"speak\", \"speech-rate\", "
     u"\"voice-family\", \"volume\", and more."},
    {CssSentence::marqueeDropped,
     u"The marquee module was dropped from the CSS3 specification and the marquee CSS properties have limited or no "
     u"support. A somewhat similar effect of moving text can be achieved with generic CSS animations."},
    {CssSentence::useTextOrientation, u"Use the \"text-orientation\" property instead."},
    {CssSentence::useForcedColorAdjust, u"Use the \"forced-color-adjust\" property instead."},
    {CssSentence::imeModeSupport,
     u"This property is supported, at least in part, by IE5+, Edge, and Firefox 3+ but not by other browsers. Note "
     u"that in general, it's not appropriate for a public website to change the IME mode."},
    {CssSentence::insetAreaRenamed, u"The \"inset-area\" property has been renamed to \"position-area\"."},
    {CssSentence::positionTryOptionsRenamed,
     u"The \"position-try-options\" property has been renamed to \"position-try-fallbacks\"."},
    {CssSentence::maskSourceTypeRenamed, u"The \"mask-source-type\" property has been renamed to \"mask-type\"."},
    {CssSentence::motionRenamed, u"The \"motion\" property has been renamed to \"offset\"."},
    {CssSentence::motionOffsetRenamed, u"The \"motion-offset\" property has been renamed to \"offset-distance\"."},
    {CssSentence::motionPathRenamed, u"The \"motion-path\" property has been renamed to \"offset-path\"."},
    {CssSentence::motionRotationRenamed, u"The \"motion-rotation\" property has been renamed to \"offset-rotate\"."},
    {CssSentence::noModernBrowser, u"No modern browser supports this property."},
    {CssSentence::noModernBrowserUnprefixed, u"No modern browser supports this property without a vendor prefix."},
    // the media features: status notes, new features and values
    {CssSentence::useAspectRatioFeature,
     u"Use the \"aspect-ratio\" media feature instead (to query the aspect-ratio of the viewport)."},
    {CssSentence::useHeightFeature, u"Use the \"height\" media feature instead (to query the height of the viewport)."},
    {CssSentence::useWidthFeature, u"Use the \"width\" media feature instead (to query the width of the viewport)."},
    {CssSentence::invertedColorsSafari, u"This media feature is currently only supported by Safari 9.1+."},
    {CssSentence::scanUnsupported, u"This media feature is not currently supported by any major browser."},
    {CssSentence::resolutionAlternative,
     u"This is a widely supported alternative to the standard \"resolution\" media feature, but if possible use the "
     u"standard \"resolution\" media feature with the \"dppx\" unit instead."},
    {CssSentence::useResolutionDppx, u"Use the \"resolution\" media feature with the \"dppx\" unit instead."},
    {CssSentence::deprecatedMayBeRemoved,
     u"Any current support for this deprecated {1} could be removed in the future."},
    {CssSentence::obsoleteLikelyRemoved,
     u"If there is any current support for this obsolete {1} then it is likely to be removed in the future."},
    {CssSentence::level4FeatureNew,
     u"The \"{1}\" media feature is a new Media Queries Level 4 media feature. Some browsers may not support (or fully "
     u"support) this media feature."},
    {CssSentence::level5FeatureNew, u"The \"{1}\" media feature is a new Media Queries Level 5 media feature."},
    {CssSentence::featureMayNotBeSupported, u"Some browsers may not support (or fully support) this media feature."},
    {CssSentence::otherFeatureNew,
     u"The \"{1}\" media feature is a relatively new media feature. Some browsers may not support (or fully support) "
     u"this media feature."},
    {CssSentence::unknownFeaturesIgnored,
     u"Note: Browsers should ignore media queries that contain one or more unknown media features."},
    {CssSentence::hoverValues, u"The expected value is \"none\" or \"hover\"."},
    {CssSentence::pointerValues, u"The expected value is \"none\", \"coarse\", or \"fine\"."},
    {CssSentence::colorGamutValues, u"The expected value is \"srgb\", \"p3\", or \"rec2020\"."},
    {CssSentence::devicePostureValues, u"The expected value is \"continuous\" or \"folded\"."},
    {CssSentence::displayModeValues,
     u"The expected value is \"fullscreen\", \"standalone\", \"minimal-ui\", or \"browser\"."},
    {CssSentence::dynamicRangeValues, u"The expected value is \"standard\" or \"high\"."},
    {CssSentence::environmentBlendingValues, u"The expected value is \"opaque\", \"additive\", or \"subtractive\"."},
    {CssSentence::forcedColorsValues, u"The expected value is \"none\" or \"active\"."},
    {CssSentence::invertedColorsValues, u"The expected value is \"none\" or \"inverted\"."},
    {CssSentence::navControlsValues, u"The expected value is \"none\" or \"back\"."},
    {CssSentence::orientationValues, u"The expected value is \"portrait\" or \"landscape\"."},
    {CssSentence::overflowBlockValues, u"The expected value is \"none\", \"scroll\", or \"paged\"."},
    {CssSentence::overflowInlineValues, u"The expected value is \"none\" or \"scroll\"."},
    {CssSentence::prefersColorSchemeValues, u"The expected value is \"light\" or \"dark\"."},
    {CssSentence::prefersContrastValues,
     u"The expected value is \"no-preference\", \"less\", \"more\", or \"custom\"."},
    {CssSentence::noPreferenceOrReduceValues,
     u"The expected value (when one is used) is \"no-preference\" or \"reduce\"."},
    {CssSentence::scanValues, u"The expected value is \"interlace\" or \"progressive\"."},
    {CssSentence::scriptingValues, u"The expected value is \"none\", \"initial-only\", or \"enabled\"."},
    {CssSentence::updateValues, u"The expected value is \"none\", \"slow\", or \"fast\"."},
    {CssSentence::mozOsVersionValues,
     u"The expected value is \"windows-xp\", \"windows-vista\", \"windows-win7\", \"windows-win8\", or "
     u"\"windows-win10\"."},
    {CssSentence::mozWindowsThemeValues,
     u"The expected value is \"aero\", \"luna-blue\", \"luna-olive\", \"luna-silver\", \"royale\", \"generic\", or "
     u"\"zune\"."},
    {CssSentence::msHighContrastValues,
     u"The expected value is \"active\", \"black-on-white\", \"white-on-black\", or \"none\"."},
    {CssSentence::ratioValueExplained,
     u"The value should be a <ratio>, which is a positive (not zero or negative) <number> followed by optional "
     u"whitespace, followed by a solidus ('/'), followed by optional whitespace, followed by a positive <number>."},
    {CssSentence::ratioValue, u"The value should be a valid <ratio>."},
    {CssSentence::nonNegativeLengthValue, u"The value may be a non-negative length (with a valid length unit)."},
    {CssSentence::resolutionNumber,
     u"The <resolution> value must be a <number> immediately followed by a unit identifier ('dpi', 'dpcm', 'dppx', "
     u"'x')."},
    {CssSentence::resolutionUnitMissing,
     u"The value is missing a valid unit identifier ('dpi', 'dpcm', 'dppx', 'x'). The <resolution> value must be a "
     u"<number> immediately followed by a unit identifier ('dpi', 'dpcm', 'dppx', 'x')."},
    {CssSentence::zeroOrOneValue, u"Valid values are 0 or 1."},
    {CssSentence::nonNegativeIntegerValue, u"The value may be a non-negative integer."},
    {CssSentence::monochromeValue,
     u"The value may be a non-negative integer. If the device isn't monochrome then the device's value is 0."},
    {CssSentence::gridValue, u"Only integers 0 and 1 are valid values."},
    {CssSentence::positiveIntegerValue, u"The expected value is a positive integer."},
    {CssSentence::pixelRatioValue, u"The value should be a pixel ratio like 0.75, 1, 1.5, 2.0, or 3.0. Higher values "
                                   u"indicate higher pixel densities."},
    {CssSentence::invalidFeatureValue, u"The \"{1}\" {2} has an invalid value \"{3}\"."},
    {CssSentence::unknownValuesIgnored,
     u"Note: Browsers should ignore media queries that contain one or more unknown media feature values."},
    // the host notes and the unknown vendor pseudo-classes
    {CssSentence::outsideShadowDom, u"Note that this pseudo-class has no effect when used outside a shadow DOM."},
    {CssSentence::mozFullScreen, u"Should this be \":-moz-full-screen\"?"},
    {CssSentence::webkitPseudoClassUnknown,
     u"The proprietary WebKit pseudo-class \":{1}\" is not recognized as a valid WebKit extension."},
    {CssSentence::webkitFullScreen, u"Should this be \":-webkit-full-screen\"?"},
    {CssSentence::msFullscreen, u"Should this be \":-ms-fullscreen\"?"},
    {CssSentence::msPseudoClassesAre, u"The recognized Microsoft pseudo-classes are: "},
    // the unknown WebKit pseudo-elements
    {CssSentence::webkitPseudoElementUnknown,
     u"The proprietary WebKit pseudo-element \"{1}\" is not recognized as a valid WebKit extension."},
    {CssSentence::pseudoClassInstead, u"Should this be a pseudo-class (using one colon) instead?"},
    // the proprietary and unknown vendor-prefixed property names
    {CssSentence::appleObsolete,
     u"Do not use obsolete -apple- prefixed properties (or, instead of -apple-, use the prefix -webkit- if "
     u"appropriate). These obsolete proprietary properties should not normally be used nowadays and are not syntax "
     u"checked. "},
    {CssSentence::operaObsolete,
     u"These obsolete -o- proprietary properties are for the old Opera Presto engine (pre-WebKit) and should not "
     u"normally be used nowadays. "},
    {CssSentence::wapObsolete,
     u"These obsolete proprietary properties should not normally be used nowadays and are not syntax checked. "},
    {CssSentence::xvObsolete,
     u"These obsolete proprietary properties are for the old Opera Presto engine (pre-WebKit), should not normally be "
     u"used nowadays, and are not syntax checked. "},
    {CssSentence::khtmlUnknownObsolete, u"Found the unknown Konqueror proprietary property \"{1}\"."},
    {CssSentence::khtmlAllObsolete,
     u" All \"-khtml-\" properties are now considered obsolete and should probably be removed."},
    {CssSentence::dashPropertiesIgnored,
     u"Unknown proprietary properties that begin with a dash are ignored and their values are not checked."},
    {CssSentence::prefixCorrect,
     u" Is the CSS vendor prefix correct? Common prefixes include \"-webkit-\", \"-moz-\", and \"-ms-\"."},
    {CssSentence::khtmlWorks,
     u" Proprietary Konqueror browser properties may only work in Konqueror browsers (depending on the version) and "
     u"will probably not work in other browsers like Chrome, Edge, Opera, and Safari. "},
    {CssSentence::mozWorks,
     u" Proprietary Mozilla/Firefox properties may only work in Mozilla/Firefox based browsers (depending on the "
     u"version) and will probably not work in other browsers like Chrome, Edge, Opera, and Safari. "},
    {CssSentence::msWorks,
     u" Proprietary Microsoft properties may only work in Microsoft based browsers (depending on the version) and "
     u"will probably not work in other browsers like Chrome, Firefox, Opera, and Safari. "},
    {CssSentence::webkitWorks,
     u" Proprietary WebKit properties may only work in WebKit-based browsers (depending on the version). "},
    // the property status notes: non-standard, experimental and deprecated
    {CssSentence::otherBrowsersUnlikely, u"Other major browsers are unlikely to support this property."},
    {CssSentence::ie50Only, u"This obsolete property is only supported by Internet Explorer 5.0+."},
    {CssSentence::ie55Only, u"This obsolete property is only supported by Internet Explorer 5.5+."},
    {CssSentence::kashidaDeprecated,
     u"Furthermore, this property is now deprecated and is not supported by IE8 and higher document compatibility "
     u"modes."},
    {CssSentence::ieOnly, u"This property is only supported by Internet Explorer."},
    {CssSentence::gridGapNonStandard,
     u"The \"grid-gap\", \"grid-column-gap\", and \"grid-row-gap\" CSS properties are non-standard properties and only "
     u"supported by obsolete browsers. Use the standard \"gap\", \"column-gap\", and \"row-gap\" properties instead "
     u"(unless you still need to support obsolete browsers)."},
    {CssSentence::layerBackgroundNonStandard,
     u"The \"layer-background-color\" and \"layer-background-image\" CSS properties are obsolete non-standard "
     u"properties and are only supported by obsolete browsers like Netscape 4.x. Use the standards-based and widely "
     u"supported CSS property \"background-color\" or \"background-image\" instead."},
    {CssSentence::layoutGridNonStandard,
     u"The \"layout-grid\" CSS properties are obsolete non-standard properties and are only supported by Internet "
     u"Explorer 5.0+."},
    {CssSentence::otherBrowsersUnlikelyThese, u"Other major browsers are unlikely to support these properties."},
    {CssSentence::snapMarginTopNonStandard,
     u"The non-standard \"scroll-snap-margin-top\" property is not supported by browsers other than Safari 11+ (other "
     u"browsers use the standard name \"scroll-margin-top\")."},
    {CssSentence::nonStandardProperty, u"The \"{1}\" property is non-standard."},
    {CssSentence::nonStandardProduction,
     u"The \"{1}\" property is non-standard and should not be used on production sites."},
    {CssSentence::nonStandardCareful,
     u"The \"{1}\" property is non-standard and should not be used without careful consideration."},
    {CssSentence::mayNotSupportProperty, u"Some browsers may not support (or fully support) this property."},
    {CssSentence::experimentalGroup,
     u"The {1} properties are considered experimental properties. Some browsers may not support (or fully support) "
     u"these properties. Browsers that have at least partial support may support these properties in inconsistent "
     u"ways which may further change in the future."},
    {CssSentence::experimentalProperty,
     u"The \"{1}\" property is considered an experimental property. Some browsers may not support (or fully support) "
     u"this property. Browsers that have at least partial support may support this property in inconsistent ways "
     u"which may further change in the future."},
    {CssSentence::deprecatedNoSupport,
     u"The \"{1}\" property is deprecated, has no known support, and should probably be removed."},
    {CssSentence::deprecatedLimitedSupport, u"The \"{1}\" property is deprecated and may have limited or no support."},
    {CssSentence::deprecatedProperty, u"The \"{1}\" property is deprecated."},
    // the property subsets of pseudo-elements and :visited
    {CssSentence::cueAllowed,
     u"Some of the allowed properties include font properties, \"color\", background properties, and some text-* "
     u"properties."},
    {CssSentence::cueFunctionAllowed,
     u"Some of the allowed properties include font properties, \"color\", background properties, transition and "
     u"animation properties, and some text-* properties."},
    {CssSentence::highlightAllowed,
     u"The allowed properties include \"color\", \"background-color\", \"text-decoration\" and its associated "
     u"properties, \"text-shadow\", and a few more."},
    {CssSentence::markerAllowed,
     u"The allowed properties include font, animation, and transition properties, as well as \"color\", \"content\", "
     u"\"direction\", and a few more."},
    {CssSentence::selectionAllowed,
     u"Some of the allowed properties include \"background-color\", \"color\", \"cursor\", \"outline\", and "
     u"\"text-shadow\"."},
    {CssSentence::allowedSubsetOnly,
     u"It is recommended that only the allowed subset of CSS properties be used here, and this subset does not "
     u"include \"{1}\"."},
    {CssSentence::propertyNotAllowedHere, u"This property is not allowed here and may have no effect."},
    {CssSentence::visitedExample,
     u"For example, the \"{1}\" property may have no effect with selectors that use the \":visited\" pseudo-class. "
     u"Some of the allowed properties include \"background-color\", \"color\", the border color properties, and some "
     u"other color properties."},
    // an invalid type selector
    {CssSentence::nestingNeedsSpace,
     u"If using the nesting selector (&) then it may need to be followed by a space character."},
    {CssSentence::parsedAsCss,
     u"Is this document being parsed as CSS when it's not CSS? Check the document's file extension and (if sent via "
     u"HTTP) content type."},
    {CssSentence::tagWhereCssShouldBe, u"Is this a tag or HTML where CSS should be?"},
    {CssSentence::onlyOtherWhitespace,
     u"The type selector appears to contain only non-common whitespace like non-breaking space, thin space, em space, "
     u"en space, etc."},
    {CssSentence::classNameDigit, u" CSS class names (and CSS identifiers) must not start with a number."},
    // generated content
    {CssSentence::generatedContentCritical,
     u"If CSS generated content conveys information that is critical to understanding the page's purpose then it is "
     u"better to include it in the main document."},
    // the OpenType tags
    {CssSentence::tagNotQuoted,
     u" This value is not an <opentype-tag> string because it is not in quotation marks. Should this value be quoted?"},
    {CssSentence::tagNotFourCharacters, u" This <opentype-tag> string is not exactly four (4) ASCII characters."},
    {CssSentence::tagOutsideAscii,
     u" This <opentype-tag> string contains characters outside the U+20\u201370E code point range."},
    // font-family names
    {CssSentence::styleAttributeQuotes,
     u"For \"style\" attributes, use single quotes when the attribute value is in double quotes and vice versa."},
    {CssSentence::genericFamilyFallback,
     u"If the preceding font family names are not available then the browser should fall back to the generic font "
     u"family name. The most suitable generic font family names to use for fallback are serif, sans-serif, cursive, "
     u"fantasy, monospace, and system-ui. Do not quote generic font family names."},
    // word-break, word-spacing and display: none
    {CssSentence::breakWordSameEffect,
     u"This value has the same effect as \"word-break: normal\" and \"overflow-wrap: anywhere\" (regardless of the "
     u"actual value of the \"overflow-wrap\" property)."},
    {CssSentence::wordSpacingReadableAll,
     u" Ensure that this value \"{1}\" (and any other \"word-spacing\" value) does not make text difficult to read "
     u"for all of the applicable font families (each font family is different)."},
    {CssSentence::wordSpacingReadable, u" Ensure that this value \"{1}\" does not make text difficult to read."},
    {CssSentence::displayNoneScreenReaders,
     u"Screen readers will not announce removed elements and their descendants. Keep this in mind whenever \"display: "
     u"none\" is used. Visit "},
    {CssSentence::visuallyHideElements,
     u" for more information, including ways to visually hide elements while keeping them available to screen "
     u"readers."},
    // text-decoration and text-transform
    {CssSentence::blinkAlternatives, u"Visit https://www.w3.org/WAI/WCAG21/Techniques/failures/F47 for alternatives."},
    {CssSentence::thicknessInvalidates,
     u"Using this value in browsers that don't support it (like Safari) will cause the entire declaration to be "
     u"invalidated."},
    {CssSentence::thicknessSeparately,
     u"Consider removing this value from \"text-decoration\" and setting the thickness separately with the "
     u"\"text-decoration-thickness\" property."},
    {CssSentence::recognizedMathValues, u" The recognized math-* values are: \"math-auto\"."},
    // line-height
    {CssSentence::unitlessLineHeightWhy,
     u"The used value is the unitless number multiplied by the element's font size. In most cases using a <number> "
     u"value is the preferred way to set line-height because length and percentage line-heights have poor "
     u"inheritance behavior."},
    {CssSentence::unitlessPreferred, u"In most cases this is preferred."},
    // position: sticky
    {CssSentence::stickyTableContainers,
     u"Note that while most browsers support this value now, some still do not support some table elements as "
     u"sticky positioning containers."},
    // background-clip and background images
    {CssSentence::unprefixedOnly,
     u"Today, it is recommended that only the non-prefixed version of this property be used (vendor prefixes are not "
     u"necessary)."},
    {CssSentence::webkitClipTextException,
     u" The exception is \"-webkit-background-clip: text\" which is unofficial but supported by most modern "
     u"browsers."},
    {CssSentence::backgroundImageAlternatives,
     u"In many cases, CSS gradients, shadows, and rounded corners can be used instead of background images. When "
     u"using them, ensure that the content will remain readable on mobile devices, when the background image is "
     u"displayed or when it's not, as well as in harsh viewing conditions where mobile devices are frequently used."},
    // unquoted font family names
    {CssSentence::missingCommas, u"If this is more than one font name then there may be one or more missing commas."},
    {CssSentence::quoteFamilyNames,
     u"It's good practice to quote font family names that contain whitespace, digits, and/or punctuation characters "
     u"(other than hyphens)."},
    // the function checkers
    {CssSentence::numberSumExpected, u"<calc-sum> value that resolves to a <number>"},
    {CssSentence::paletteMixItemExpected,
     u"\"[normal | light | dark | <palette-identifier> | <palette-mix()> ] && <percentage [0,100]>?\" value"},
    {CssSentence::olderBrowsersSelector, u"Some older browsers still in use may not support selector()."},
    {CssSentence::formatQuotedInstead, u" Consider using format(\"{1}\") or format('{1}') instead."},
    {CssSentence::recognizedFormatStrings, u" The recognized strings are: {1}."},
    {CssSentence::fontTechExpected,
     u"<font-tech> = \"[<font-features-tech> | <color-font-tech> | variations | palettes | incremental ]\" value"},
    {CssSentence::expectedFontFormats, u" Expected one of: {1}."},
    {CssSentence::colorMixItemExpected, u"\"<color> && <percentage [0,100]>?\" value starting"},
    {CssSentence::crossFadeDualImage,
     u"Many browsers support only the original dual-image with percentage implementation (with the -webkit- prefix)."},
    {CssSentence::crossFadeImageExpected, u"<cf-image> = \"[ <image> | <color> ] && <percentage [0,100]>?\" value"},
    {CssSentence::userAgentNamesCase,
     u"Note that user agent-defined property names are case-sensitive (unlike other CSS properties)."},
    {CssSentence::rotationDegreesExpected, u"<number> for degrees of rotation"},
    {CssSentence::rotationPointExpected, u"<number> for the x or y coordinate of the rotation point"},
    {CssSentence::shapeCommandExpected,
     u"valid \"<move-command> | <line-command> | close | <horizontal-line-command> | <vertical-line-command> | "
     u"<curve-command> | <smooth-command> | <arc-command>\" value"},
    {CssSentence::timeValueLike, u"Should this be a time value like {1}s?"},
    {CssSentence::timeValueLikeOrMs, u"Should this be a time value like {1}s or {1}ms?"},
    {CssSentence::timeUnitMissing, u" Is the \"s\" or \"ms\" time unit missing?"},
    {CssSentence::timeUnitRequired,
     u" The time unit is required for time values, even for the value 0. The value 0 does not represent 0s or 0ms."},
    {CssSentence::timelineAxisExpected, u"\"block | inline | x | y\" value"},
    {CssSentence::zeroSeconds, u"Use 0s for 0 seconds."},
    {CssSentence::functionSyntaxInvalid, u"The {1}() syntax is invalid."},
    {CssSentence::functionNoArguments, u"The {1}() function has no arguments."},
    {CssSentence::experimentalFunctionShort,
     u"The {1}() function is an experimental function and may have limited or no support."},
    {CssSentence::experimentalFunction, u"The {1}() function is an experimental function."},
    {CssSentence::experimentalFunctionSupport,
     u"Some browsers may not support this function, or may have only partial support for it, or may require vendor "
     u"prefixes like -webkit-{1}() or -moz-{1}() to be effective. Browsers that have at least partial support may "
     u"support this function in inconsistent ways which may further change in the future."},
    {CssSentence::customFunctionSupport,
     u"CSS custom functions have limited or no support.|| Also, note that validation is limited when using CSS custom "
     u"functions due to technical constraints.||"},
    {CssSentence::grayscaleInstead, u"Should this be grayscale()?"},
    {CssSentence::unknownFunction, u"Invalid or unknown CSS function {1}()."},
    // the colour functions' errors
    {CssSentence::rgbBothDetails,
     u"Integer values must be between 0 and 255. Percent values must be between 0% and 100%. The alpha value "
     u"specifies the opacity of a color and must be greater than or equal to 0.0 or 0% (fully transparent) and less "
     u"than or equal to 1.0 or 100% (fully opaque). Examples: \"rgba(255,100,100,.5)\" and \"rgb(100% 39% 39% / "
     u"50%)\". Optional whitespace characters are allowed around the values."},
    {CssSentence::rgbLegacyDetails,
     u"Don't mix integers and percentages. Integers must be between 0 and 255 and percentages must be between 0% and "
     u"100%. Examples: \"rgb(255,100,100)\" and \"rgb(100%,50%,50%)\". Optional whitespace characters are allowed "
     u"around the parameters."},
    {CssSentence::modernRgbAlso,
     u"Most modern browsers also accept space-separated parameters, float values, and an optional alpha parameter."},
    {CssSentence::rgbaLegacyDetails,
     u"Integer values must be between 0 and 255. Percent values must be between 0% and 100%. The alpha value "
     u"specifies the opacity of a color and must be greater than or equal to 0.0 (fully transparent) and less than or "
     u"equal to 1.0 (fully opaque). Examples: \"rgba(255,100,100,.5)\" and \"rgba(100%,50%,50%,.3)\". Optional "
     u"whitespace characters are allowed around the values."},
    {CssSentence::hslBothDetails,
     u"The hue value is an <angle> of the color circle (can be in degrees (default), radians, gradians, or turns). For "
     u"saturation, 100% is full saturation and 0% is a shade of gray. For lightness, 100% is white and 50% is "
     u"\"normal\". Examples: \"hsl(0,100%,50%)\" is red, \"hsla(120,100%,50%)\" is green, \"hsl(120 100% 25%)\" is "
     u"dark green, and \"hsl(120 75% 75% / 75%)\" is pastel green with a 75% alpha value. Optional whitespace "
     u"characters are allowed around the values."},
    {CssSentence::hslLegacyDetails,
     u"The hue value is an angle of the color circle measured in degrees. For saturation, 100% is full saturation and "
     u"0% is a shade of gray. For lightness, 100% is white and 50% is \"normal\". Examples: \"hsl(0,100%,50%)\" is "
     u"red, \"hsl(120,100%,50%)\" is green, \"hsl(120,100%,25%)\" is dark green, and \"hsl(120,75%,75%)\" is pastel "
     u"green. Optional whitespace characters are allowed around the values."},
    {CssSentence::modernHslAlso, u"Most modern browsers also accept a fourth optional alpha value."},
    {CssSentence::hslaLegacyDetails,
     u"The hue integer value is a non-negative angle of the color circle measured in degrees. For saturation, 100% is "
     u"full saturation and 0% is a shade of gray. For lightness, 100% is white and 50% is \"normal\". The alpha value "
     u"specifies the opacity of a color and must be greater than or equal to 0.0 (fully transparent) and less than or "
     u"equal to 1.0 (fully opaque). Examples: \"hsla(0,100%,50%,.5)\" is a transparent red, \"hsla(120,100%,50%,.3)\" "
     u"is a transparent green, and \"hsl(120,75%,75%,1)\" is a fully opaque pastel green. Optional whitespace "
     u"characters are allowed around the values."},
    {CssSentence::hwbGrammar,
     u"( [from <color>]? [<hue> | none] [<percentage> | <number> | none] [<percentage> | <number> | none] [ / "
     u"[<alpha-value> | none] ]? )"},
    {CssSentence::labGrammar,
     u"( [from <color>]? [<percentage> | <number> | none] [<percentage> | <number> | none] [<percentage> | <number> | "
     u"none] [ / [<alpha-value> | none] ]? )"},
    {CssSentence::lchGrammar,
     u"( [from <color>]? [<percentage> | <number> | none] [<percentage> | <number> | none] [<hue> | none] [ / "
     u"[<alpha-value> | none] ]? )"},
    {CssSentence::colorGrammar, u"( [from <color>]? <colorspace-params> [ / [ <alpha-value> | none ] ]? )"},
    {CssSentence::hwbHueNote,
     u"The hue value is an <angle> of the color circle (can be in degrees (default), radians, gradians, or turns)."},
    {CssSentence::hueAngleNote,
     u"The hue value is the hue angle. It's interpreted similarly to the <hue> argument of hsl(), but it doesn't map "
     u"hues to angles in the same way because they are evenly spaced perceptually."},
    // the property checkers
    {CssSentence::backgroundClipTextFallback,
     u"If the background image does not load, ensure that the text will still be readable (add a fallback "
     u"\"background-color\" to keep text readable)."},
    {CssSentence::displayedForValues, u" This message is displayed for these values: "},
    {CssSentence::reducedMotionFeature, u"Use the \"prefers-reduced-motion\" CSS media feature to honor user requests "
                                        u"for minimized non-essential motion."},
    {CssSentence::experimentalValue, u"The \"{1}\" {2}value is experimental and may have limited or no support."},
    {CssSentence::partOfThis, u"part of this "},
    {CssSentence::neverPrefixedMs, u"This property was never prefixed in any release version of IE or Edge."},
    {CssSentence::missingSemicolonProperty,
     u"Is the previous declaration missing the ending semicolon? This appears to be a CSS property or declaration."},
    {CssSentence::familySpaceCharacters, u"one or more space characters"},
    {CssSentence::familyDigits, u"one or more digits"},
    {CssSentence::startAndEndLine, u"the start and end line"},
    // the selector, pseudo-class and pseudo-element, sheet, at-rule and property name files
    {CssSentence::parenthesesOrder,
     u"Note: When using both \"and\" and \"or\" operators, parentheses must be used to define the order in which they "
     u"apply."},
    {CssSentence::positionAfterAt, u"Expected a valid <position> after 'at'{1}."},
    {CssSentence::errorAroundHere, u", with possible error around here or after"},
    {CssSentence::pageOnlyMarginRules, u"The @page at-rule must not contain any at-rules except for margin at-rules."},
    {CssSentence::atRuleMisspelled, u"Is it misspelled? This at-rule will be ignored."},
    {CssSentence::unallowedBang, u"found an unallowed '!' token"},
    {CssSentence::unallowedSemicolon, u"found an unallowed semicolon (';') token"},
    {CssSentence::duplicateDefinition, u"[612] The \"{1}\" {2} has already been defined in this {3}."},
    {CssSentence::definedOncePerRule,
     u"A {1} should only be defined once per rule (unless defining them multiple times in order to support backward "
     u"compatibility or cascading)."},
    {CssSentence::expectedUnicodeRange, u"<urange> value (like U+0001, U+0001-00ff, U+00?\?)"},
    {CssSentence::expectedFontWeightDescriptor, u"\"[normal | bold | <number [1,1000]>]\" value"},
    {CssSentence::unknownPseudoClass, u"\":{1}\" is not a valid or recognized CSS pseudo-class."},
    {CssSentence::suggestFirstChild, u"Should this be \":first-child\" or \":first-of-type\"?"},
    {CssSentence::suggestFocusVisible, u"Should this be \":focus-visible\"?"},
    {CssSentence::suggestFullscreen, u"Should this be \":fullscreen\" without a dash character?"},
    {CssSentence::suggestLastChild, u"Should this be \":last-child\" or \":last-of-type\"?"},
    {CssSentence::suggestNthChild,
     u"Should this be \":nth-child()\", \":nth-last-child()\", \":nth-of-type()\", or \":nth-last-of-type()\"?"},
    {CssSentence::suggestMatches, u"Should this be \":matches(...)\" with parenthesis?"},
    {CssSentence::suggestVisited, u"Should this be \":visited\"?"},
    {CssSentence::proprietaryPseudoClassStrict,
     u"\":{1}\" looks like a proprietary CSS pseudo-class or pseudo-element but this is not allowed when doing a "
     u"standards-compliant check."},
    {CssSentence::suggestPseudoElement, u"Should this be the pseudo-element \"::{1}\"?"},
    {CssSentence::notArgumentInvalidates,
     u"Note that if any selector passed to :not() is invalid or not supported then the whole rule will be invalidated. "
     u"This can be overcome using :is()."},
    {CssSentence::pseudoIndex, u"Visit {1} for an index of pseudo-classes, pseudo-elements, and more."},
    {CssSentence::unknownPseudoElement, u"\"::{1}\" is not a valid or recognized CSS pseudo-element."},
    {CssSentence::suggestPlaceholder,
     u"Should this be \"::placeholder\", \"::-webkit-input-placeholder\", or \"::-ms-input-placeholder\"?"},
    {CssSentence::proprietaryPseudoElementStrict,
     u"\"::{1}\" looks like a proprietary CSS pseudo-element but this is not allowed when doing a standards-compliant "
     u"check."},
    {CssSentence::suggestPseudoClass, u"Should this be the pseudo-class \":{1}\"?"},
    {CssSentence::doubleColonOnlyElements,
     u"Note: Only pseudo-elements and not pseudo-classes may use the CSS3 double colon syntax."},
    {CssSentence::subjectEnabledDisabled, u"the \":enabled\" and \":disabled\" pseudo-classes"},
    {CssSentence::subjectEmpty, u"the \":empty\" pseudo-class"},
    {CssSentence::subjectDefault, u"the \":default\" pseudo-class"},
    {CssSentence::subjectOfType, u"the \":first-of-type\", \":last-of-type\", and \":only-of-type\" pseudo-classes"},
    {CssSentence::subjectOnlyChild, u"the \":only-child\" pseudo-class"},
    {CssSentence::subjectOptionalRequired, u"the \":optional\" and \":required\" pseudo-classes"},
    {CssSentence::subjectInOutOfRange, u"the \":in-range\" and \":out-of-range\" pseudo-classes"},
    {CssSentence::subjectIndeterminate, u"the \":indeterminate\" pseudo-class"},
    {CssSentence::subjectInvalidValid, u"the \":invalid\" and \":valid\" pseudo-classes"},
    {CssSentence::subjectLastChild, u"the \":last-child\" pseudo-class"},
    {CssSentence::subjectRoot, u"the \":root\" pseudo-class"},
    {CssSentence::subjectNth, u"nth-* pseudo-classes"},
    {CssSentence::subjectNot, u"the \":not()\" pseudo-class"},
    {CssSentence::subjectBufferingStalled, u"the \":buffering\" and \":stalled\" pseudo-classes"},
    {CssSentence::subjectCurrent, u"the \":current\" pseudo-class"},
    {CssSentence::subjectFocusWithin, u"the \":focus-within\" pseudo-class"},
    {CssSentence::subjectFocusVisible, u"the \":focus-visible\" pseudo-class"},
    {CssSentence::subjectPastFuture, u"the \":past\" and \":future\" pseudo-classes"},
    {CssSentence::subjectHas, u"the \":has()\" pseudo-class"},
    {CssSentence::subjectIs, u"the \":is()\" pseudo-class"},
    {CssSentence::subjectMutedVolumeLocked, u"the \":muted\" and \":volume-locked\" pseudo-classes"},
    {CssSentence::subjectNthCol, u"the \":nth-col()\" and \":nth-last-col()\" pseudo-classes"},
    {CssSentence::subjectPlaceholderShown, u"the \":placeholder-shown\" pseudo-class"},
    {CssSentence::subjectPlayingPausedSeeking, u"the \":playing\", \":paused\", and \":seeking\" pseudo-classes"},
    {CssSentence::subjectReadOnlyWrite, u"the \":read-only\" and \":read-write\" pseudo-classes"},
    {CssSentence::subjectScope, u"the \":scope\" pseudo-class"},
    {CssSentence::importantInPropertyName,
     u"Is \"!important\" misplaced or is there a misplaced semicolon before \"!important\"? The \"!important\" "
     u"declaration must be placed at the end of the property value, immediately before the semicolon, or it will have "
     u"no effect (although space characters before the semicolon are allowed)."},
    {CssSentence::ieHackName,
     u"Is this an IE hack? Some IE hacks prepend '_', '*', or '#' characters to property names resulting in invalid "
     u"CSS. "
     u"Such hacks should be avoided whenever possible and should never be used in documents that must be fully "
     u"standards-compliant."},
    {CssSentence::missingColonAfter, u"Is there a missing colon after \"{1}\"?"},
    {CssSentence::customPropertyNotHere, u"Custom properties (variables) are not valid here."},
    {CssSentence::suggestAfterElement, u"Should the ::after pseudo-element be used instead?"},
    {CssSentence::suggestBeforeElement, u"Should the ::before pseudo-element be used instead?"},
    {CssSentence::suggestPropertyAsIs, u"Should this property be {1}?"},
    {CssSentence::suggestProperty, u"Should this property be \"{1}\"?"},
    {CssSentence::expectedProperty, u"Expected a style property here. Check syntax."},
    {CssSentence::propertyNotAccepted, u"The \"{1}\" property is not valid or accepted here."},
    {CssSentence::suggestTextTransform, u" Should this property be \"text-transform\"?"},
    {CssSentence::srcOnlyInFontFace, u" This property should only be used in an @font-face or @color-profile at-rule."},
    {CssSentence::suggestPropertyAtRule, u" Should this property be in an @{1} at-rule?"},
    {CssSentence::varAsName, u"The var() function cannot be used here (i.e. as a {1} name)."},
    {CssSentence::unrecognizedName, u"The \"{1}\" {2} is not a recognized {2}{3}."},
    {CssSentence::forAtRules, u" for @{1} at-rules"},
    {CssSentence::expectedDimension, u"a valid <dimension> (like a <length>, <time>, <frequency>, <resolution>, etc)"},
    {CssSentence::expectedCharacterString, u"a quoted single-character string"},
    {CssSentence::expectedQuotedString, u"a valid quoted string"},
    {CssSentence::suggestCenter, u"Should this be \"center\" instead of \"centre\"?"},
    {CssSentence::suggestItalic, u"Should this be \"italic\" instead of \"italics\"?"},
    {CssSentence::suggestFontWeight, u"Should this {1} be \"font-weight\" instead of \"font-style\"?"},
    {CssSentence::suggestValue, u"Should this be \"{1}\" instead of \"{2}\"?"},
    {CssSentence::invalidValueOf, u"The \"{1}\" {2} has an invalid value \"{3}\". "},
    {CssSentence::missingValueOf, u"The \"{1}\" {2} is missing a value. "},
    {CssSentence::quotedValueQuestion, u"This value is quoted, but should it be? "},
    {CssSentence::mustHaveValue, u"This {1} must have the following value: {2}."},
    {CssSentence::mustHaveOneOf, u"This {1} must have one of the following values: {2}."},
    {CssSentence::msViewportRemark,
     u"Visit https://developer.mozilla.org/en-us/library/ie/hh869615%28v=vs.85%29.aspx for more information about the "
     u"@-ms-viewport rule."},
    {CssSentence::viewportDropsProperties,
     u"Note: In @viewport rules, properties using the \"inherit\" keyword and properties that are not allowed will be "
     u"dropped."},
    {CssSentence::statusObsolete, u"Note that this {1} is obsolete."},
    {CssSentence::statusExperimental, u"Note that this {1} is experimental."},
    {CssSentence::refMissingValue, u"The \"{1}\" {2} is missing a value."},
    {CssSentence::missingUnitHint, u" Is there a missing unit like \"em\" or \"px\"?"},
    {CssSentence::nonNegativeIntegerList,
     u"This value must be a space-separated list of one or more non-negative integers."},
    {CssSentence::valueCanBe, u"This value can be {1}."},
    {CssSentence::functionSyntaxInvalidUnnamed, u"The function syntax is invalid."},
    {CssSentence::suggestThreeDFunction, u"Should this function be {1}() instead?"},
    {CssSentence::pseudoClassSyntax, u"The syntax for the :{1}() pseudo-class is {2}."},
    {CssSentence::pseudoElementSyntax, u"The syntax for the ::{1}() pseudo-element is {2}."},
    {CssSentence::functionSyntax, u"The syntax for {1}() is {2}."},
    {CssSentence::unusedTypeSelectorsAdvice,
     u"Check the spelling and usage of these type selectors. Consider removing them from the inline CSS if they are "
     u"never (and will never) be used. Note that type selectors are considered to be {1}"},
    {CssSentence::typeSelectorsCaseSensitive, u"case-sensitive (because this appears to be an XML type document)."},
    {CssSentence::typeSelectorsCaseInsensitive,
     u"case-insensitive (because this does not appear to be an XML type document)."},
    {CssSentence::unusedClassesAdvice,
     u"Check the spelling and usage of these classes. Consider removing them from the inline CSS if they are never "
     u"(and "
     u"will never) be used. Note that class names are considered case-sensitive for this test."},
    {CssSentence::unusedIdsAdvice, u"Check the spelling and usage of these IDs. Consider removing them from the inline "
                                   u"CSS if they are never (and will "
                                   u"never) be used. Note that IDs are considered case-sensitive for this test."},
    {CssSentence::commentClosesAtFirstEnd,
     u"The first instance of '*/' that follows an instance of '/*' closes the comment."},
    {CssSentence::emojiAccessibilityDetail,
     u" This includes how screen readers handle them, contrast with the background, and usage (i.e. don't use emojis "
     u"to "
     u"replace words). Keep in mind that the meaning of emojis may be unclear (especially for uncommon ones), and "
     u"meanings may differ among cultures and geographies."},
    {CssSentence::atRuleEmptyBlock, u"This @{1} block is empty."},
    {CssSentence::keyframesEmptyHides,
     u" While this is valid, it may hide the keyframes of preceding animation definitions with the same name."},
    {CssSentence::emptyBlock, u"This block is empty."},
    {CssSentence::suggestFeatureValueBlock, u"Should this be {1}?"},
    {CssSentence::internalErrorContact,
     u"Please contact us at {1} if you believe that you've found a bug or need assistance."},
    {CssSentence::viewportTextSizeAdjust,
     u"Note: If the viewport meta tag is present then Internet Explorer for Windows Phone ignores the value of the "
     u"-ms-text-size-adjust property."},
    {CssSentence::mediaFeatureUnknown, u"Invalid or unknown {1} \"{2}\"."},
    {CssSentence::suggestName, u"Should this be \"{1}\"?"},
    {CssSentence::unknownMediaFeaturesIgnored,
     u"Browsers should ignore media queries that contain one or more unknown media features."},
    // the value checkers' core: the bounds of a number or a percentage
    {CssSentence::percentBetween,
     u" This value must be {1} greater than or equal to {2}% and less than or equal to {3}%."},
    {CssSentence::percentAtLeast, u" This value must be {1} greater or equal to {2}%."},
    {CssSentence::percentAtMost, u" This value must be {1} less than or equal to {2}%."},
    {CssSentence::numberBetween, u" This value must be {1} between {2} and {3}."},
    {CssSentence::numberAtLeast, u" This value must be {1} greater or equal to {2}."},
    {CssSentence::numberAtMost, u" This value must be {1} less than or equal to {2}."},
    {CssSentence::aPercentage, u"a percentage"},
    {CssSentence::integerOrFloatNumber, u"an integer or floating point number"},
    {CssSentence::aNumber, u"a number"},
    // the value checkers' core: the expected punctuation
    {CssSentence::mismatchedRightParenthesis, u" Is this an extra or mismatched right parenthesis?"},
    {CssSentence::numberBeforeUnit,
     u"If this value should be a length, then a number should immediately precede \"{1}\", with no whitespace between "
     u"the number and the unit."},
    {CssSentence::hexAlphaInstead, u" However, consider using {1} instead (for even wider support)."},
    // the value checkers' core: the forms of a number that is not an integer
    {CssSentence::floatingPointForm, u"floating point"},
    {CssSentence::scientificNotationForm, u"scientific notation"},
    // the value checkers' core: the list matcher
    {CssSentence::validExpected, u"a valid {1}"},
    {CssSentence::aExpected, u"a {1}"},
    {CssSentence::anExpected, u"an {1}"},
    {CssSentence::zeroSecondsUnit, u" Use 0s or 0ms for 0 seconds (a unit is required)."},
    {CssSentence::timeUnitNeededNote, u" Note that time values require a unit like 's' or 'ms'."},
    // the value checkers' core: the support and non-standard notes of a value
    {CssSentence::valueGainingSupport,
     u"The \"{1}\" {2}value{3} is gaining support but may not yet be widely supported."},
    {CssSentence::valueLimitedSupport, u"The \"{1}\" {2}value{3} has limited support."},
    {CssSentence::valueLimitedOrNoSupport, u"The \"{1}\" {2}value{3} has limited or no support."},
    {CssSentence::valueNonStandardStrict, u"The \"{1}\" {2}value is non-standard (standards-compliant mode is on)."},
    {CssSentence::useTextDecorationLineNone, u"Use \"text-decoration-line: none\" instead."},
    // the value checkers' core: the invalid-value sentence and the suggestions
    {CssSentence::valueIsInvalid, u"The value {1}{2} is invalid."},
    {CssSentence::valueInvalidOrMisplaced, u"The value {1}{2} is invalid (or misplaced)."},
    {CssSentence::valueIsMissing, u"The value {1}{2} is missing."},
    {CssSentence::quotedValueText, u"\"{1}\" "},
    {CssSentence::valueNotQuotedString, u"The value cannot be a quoted string."},
    {CssSentence::otherPropertyInstead, u"Should the property for this value be \"{1}\" instead?"},
    {CssSentence::dataUriDetails, u" Details: {1}"},
};
static_assert(std::size(sentences) == static_cast<size_t>(CssSentence::count));
static_assert(firstMisplacedRow(sentences) == std::size(sentences),
              "a sentence of the table is not in the place of its name");

} // namespace

const MessageEntry &cssEntry(CssMessage message) { return messages[static_cast<size_t>(message)].entry; }

const char16_t *cssSentence(CssSentence sentence) { return sentences[static_cast<size_t>(sentence)].text; }

StrStore &appendCssSentence(StrStore &text, CssSentence sentence, std::initializer_list<std::u16string_view> args) {
  appendMessageText(cssSentence(sentence), args, text);
  return text;
}

const char16_t *cssTemplate(CssMessage message) { return cssEntry(message).text; }

StrStore cssMessageText(CssMessage message, std::initializer_list<std::u16string_view> args) {
  StrStore text;
  appendMessageText(cssEntry(message).text, args, text);
  return text;
}

int32_t addCssEntry(CssRunContext &checker, uint32_t flags, CssMessage message, const StrStore &text,
                    const Location &where, bool idWhenFlagged) {
  const MessageEntry &entry = cssEntry(message);
  const int32_t msgid = idWhenFlagged ? checker.messageId(entry.id) : entry.id;
  return static_cast<int32_t>(
      reportFlaggedMessage(checker.engine, flags, entry.type, msgid, entry.category, text, &where));
}

StyleNoteDescriptor cssNote(CssMessage message, uint32_t flags, uint32_t limit) {
  const MessageEntry &entry = cssEntry(message);
  StyleNoteDescriptor note;
  note.messageId = entry.id;
  note.type = program_messages::typeWordOf(entry.type);
  note.category = entry.category;
  note.flags = flags;
  note.limit = limit;
  return note;
}
