#pragma once
// The message numbers and ids of the markup checker. Classic numbers (below 1000) name the texts of the numbered
// message builders; date-coded ids (YYYYMMDDnn) name the messages the checker words itself.
#include <cstdint>

namespace markupids {

// --- messages of the scanner ---
constexpr int32_t msgLessThanInTag = 52;          // a '<' while looking for the '>' of a tag
constexpr int32_t msgEndInTag = 53;               // the document ended inside a markup token
constexpr int32_t msgEndInQuotes = 92;            // the document ended inside quotes
constexpr int32_t msgQuoteInText = 94;            // a double quotation mark in text
constexpr int32_t msgCommentGreaterThan = 102;    // '>' inside a comment
constexpr int32_t msgCommentLessThan = 104;       // '<' inside a comment
constexpr int32_t msgGivenText = 110;             // a message whose text is given (the stray '>')
constexpr int32_t msgMivaMacroAtLineEnd = 441;
constexpr int32_t msgEndInCData = 446;
constexpr int32_t msgMissingQuote = 463;
constexpr int32_t msgExtraQuote = 464;
constexpr int32_t idEndInPhpBlock = 2012011300;     // the document ended inside a "<?" block
constexpr int32_t idEndInNestedPhpBlock = 2021112000;


// --- token dispatch ---
constexpr int32_t msgSpacesBeforeGreaterThan = 76;  // second builder: white space before '>'
constexpr int32_t msgEmptyTag = 304;                // "< >"
constexpr int32_t msgTextProgramError = 307;
constexpr int32_t msgSpaceAfterLessThan = 416;
constexpr int32_t msgIgnoreToEndTagProgramError = 437;
constexpr int32_t msgTextAfterHtmlEnd = 449;
constexpr int32_t msgEventProgramError = 460;
constexpr int32_t idNotNfc = 2017010300;
constexpr int32_t idTextNotValidHere = 2017022102;
constexpr int32_t idOmittedBody = 2017110800;
constexpr const char16_t *internalTextTokenError = u"2017110800"; // a text token dispatched with kind 0
constexpr const char16_t *getNextTokenPrefix = u"2011041160: ";

// --- shared helpers ---
constexpr int32_t idCssParsingNote = 2012032600;
constexpr int32_t categoryGeneral = 16;
constexpr int32_t categoryWcag = 23;
constexpr const char16_t *wcagTechniqueG134 = u"https://www.w3.org/WAI/WCAG21/Techniques/general/G134";
constexpr const char16_t *nfcArticle = u"https://www.w3.org/International/questions/qa-html-css-normalization";

// --- info notes shown before a second-builder warning ---
constexpr int32_t infoCommentCharacters = 208;
constexpr int32_t infoSpacesAroundTags = 221;

// --- tag dissection, start tags and their structure entry ---
constexpr int32_t msgTagNameInQuotes = 55;
constexpr int32_t msgUnmatchedQuote = 56;          // an opening quote without its closing quote
constexpr int32_t msgMissingSpace = 57;            // no space between two attributes
constexpr int32_t msgMissingValue = 60;
constexpr int32_t msgSpacesAroundEquals = 61;      // second builder
constexpr int32_t msgQuoteInUnquotedText = 63;
constexpr int32_t msgEqualsAsTagName = 77;
constexpr int32_t msgMissingEndTag = 88;           // a tag of nothing but "/"
constexpr int32_t msgNoAttributes = 108;           // second builder
constexpr int32_t msgNoSpaceBeforeSlash = 109;     // second builder
constexpr int32_t msgStartTagProgramError = 305;
constexpr int32_t msgAttributeProgramError = 310;
constexpr int32_t msgCheckerText = 314;            // a text given by the checker (self-closing misuse)
constexpr int32_t msgNameNotLowerCase = 315;
constexpr int32_t idSelfClosingNonVoid = 2012021400;    // +1 in an HTML5 document
constexpr int32_t idSelfClosingNonVoidXml = 2012021500; // +1 in an HTML5 document
constexpr int32_t idVoidTrailingSlash = 2024090900;
constexpr int32_t idTooManyTagParts = 2026121801;  // a tag of more parts than a tag may have: the run stops
constexpr int32_t categoryTrailingSlash = 35;
constexpr int32_t voidTrailingSlashLimit = 5;
constexpr const char16_t *validateStartTagPrefix = u"2011041129: ";
constexpr const char16_t *prepareTagPartsPrefix = u"2013042600: ";
constexpr const char16_t *readTagPartPrefix = u"2011041159: ";
constexpr const char16_t *assignmentTestPrefix = u"2011041162: ";
// (end of the tags ids)

// --- element placement, unknown and inactive elements, partial documents ---
constexpr int32_t idRootElementUsedAgain = 2017041200; // a second html element
constexpr int32_t idUnknownCustomElement = 2018050900;
constexpr int32_t idUnknownCustomTypeSelector = 2018050901;
constexpr int32_t idPartialDocument = 216;            // the note of an assumed partial document
constexpr int32_t infoFirstTagAnywhere = 222;         // an element that must come first can be allowed anywhere
constexpr int32_t categorySvg = 70;
constexpr int32_t categoryCompat = 5;                  // "General Compatibility" (also colours, reference notes)
constexpr int32_t customElementWarningLimit = 3;
// (end of the placement ids)

// --- end tags, implied tags, end-of-document element checks ---
constexpr int32_t msgUnclosedElement = 69;          // an element whose required end tag never came
constexpr int32_t msgEndTagInvalidText = 72;
constexpr int32_t msgEndTagSpaceAfterSlash = 73;
constexpr int32_t msgRawTextAtEnd = 91;             // the document ended inside a raw-text element
constexpr int32_t msgEndTagProgramError = 309;
constexpr int32_t msgNeedsShorthand = 311;          // XHTML: an element without end tag must be self-closing
constexpr int32_t msgNeedsShorthandOrEndTag = 312;
constexpr int32_t msgEndTagSelfClosing = 313;       // "</x/>"
constexpr int32_t msgEndTagCaseMismatch = 461;
constexpr int32_t idStrayEndTagP = 2011041403;      // the stray "</p>" of an element already ended
constexpr int32_t idNestingErrorForm = 2004012100;
constexpr int32_t idNestingErrorFormTd = 2004050300;
constexpr int32_t idTerminalNestingError = 2023081000;
constexpr int32_t idContainmentError = 2014081100;
constexpr int32_t idPossiblyStrayEndTag = 2022120300;
constexpr int32_t idTransparentContent = 2022082300; // the content rule of an unknown custom element
constexpr int32_t transparentContentRule = 13;       // its rule type (checkTagContents)
constexpr const char16_t *endTagErrorPrefix = u"2011041125: ";
constexpr const char16_t *impliedStartTagErrorPrefix = u"2013082602: ";
constexpr const char16_t *voidElementsPage = u"https://html.spec.whatwg.org/multipage/syntax.html#void-elements";
// (end of the end tags ids)

// --- attribute matching and reports ---
constexpr int32_t msgRequiredAttributeMissing = 79;
constexpr int32_t msgInactiveAttribute = 81;          // a part's message number: its entry's category is off
constexpr int32_t msgUncheckedAttribute = 85;         // a part's message number: nothing special
constexpr int32_t msgAttributeNeedsValue = 89;
constexpr int32_t msgDuplicateAttribute = 103;
constexpr int32_t infoEmptyElementTip = 227;
constexpr int32_t msgValueRequired = 318;
constexpr int32_t idMediaTypeProblem = 2018020612;
constexpr int32_t idUnescapedLessThan = 2010021000;
constexpr int32_t idPolyglotWhitespace = 2012070505;
constexpr int32_t idAriaLabelEmpty = 2019050702;
constexpr int32_t idAriaLabelBad = 2019050703;
constexpr int32_t idAriaModalEmpty = 2019053100;
constexpr int32_t idAriaModalBad = 2019053101;
constexpr int32_t idEmptyResource = 2021071000;
constexpr int32_t idEmptyHref = 2021071001;
constexpr int32_t idEmptyXlinkHref = 2022042900;
constexpr int32_t idVendorMozErrorMessage = 2020081800;
constexpr int32_t idVendorMoz = 2020081801;
constexpr int32_t idVendorMsAcceleratorKey = 2020081802;
constexpr int32_t idVendorMs = 2020081803;
constexpr int32_t idVendorMsFormatDetection = 2020081804;
constexpr int32_t categoryAria = 31;
constexpr int32_t categoryEmptyUrl = 46;
constexpr int32_t categoryNotStandard = 50;
constexpr int32_t emptyHrefLimit = 10;
constexpr int32_t vendorAttributeLimit = 3;
constexpr const char16_t *countDuplicatesPrefix = u"2011041143: ";
constexpr const char16_t *removeDuplicateNamesPrefix = u"2011041132: ";
constexpr const char16_t *removeExcludedCategoriesPrefix = u"2025122200: ";
// (end of the attributes ids)

// --- attribute values by kind, namespace prefixes, colours ---
// Numbered messages recorded on attribute parts (printed at the end of the tag).
constexpr int32_t msgAttributeLetterCase = 84;      // a literal value in the wrong case
constexpr int32_t msgValueNeedsQuotes = 302;
constexpr int32_t msgHexWithoutHash = 319;
constexpr int32_t msgHexLetterO = 320;
constexpr int32_t msgValueProgramError = 430;
constexpr int32_t msgValueCaseOption = 444;
constexpr int32_t msgNumberWithCssUnit = 459;
constexpr int32_t idNumberWithPlus = 2011082900;
constexpr int32_t idIntegerWithPlus = 2011090902;
constexpr int32_t idSvgPathData = 2021111400;
constexpr int32_t idValueNotNfc = 2017010301;
constexpr int32_t idIdValueNotNfc = 2017010302;
constexpr int32_t idClassValueNotNfc = 2017010303;
constexpr int32_t idInvalidQuotes = 2015090400;
constexpr int32_t idUnitlessMathMLLength = 2012090600;
constexpr int32_t categoryMathML = 38;
// Exception prefixes.
constexpr const char16_t *checkAttributeValuesPrefix = u"2011041144: ";
constexpr const char16_t *attributeValueProgramsPrefix = u"2012111201: ";
constexpr const char16_t *checkNamespacePrefixPrefix = u"2013091900: ";
// Namespace prefixes.
constexpr int32_t idXmlnsWithoutPrefix = 2013091901;
constexpr int32_t idXmlnsReservedPrefix = 2013091902;
constexpr int32_t idUndeclaredAttributePrefix = 2013091801;
constexpr int32_t idUndeclaredElementPrefix = 2013091802;
// Colour names.
constexpr int32_t idHtmlLightgray = 2008021501;
constexpr int32_t idCssLightgray = 2008021500;
constexpr int32_t idRebeccapurple = 2018061302;
constexpr int32_t idExperimentalSystemColor = 2025011600;
constexpr int32_t idLimitedSystemColor = 2025011601;
constexpr int32_t idHtmlNewSystemColor = 2022050602;
constexpr int32_t idCssNewSystemColor = 2022050603;
constexpr int32_t idDeprecatedSystemColor = 2022030800;
constexpr int32_t idDeprecatedSystemColorStrict = 2025111701;
constexpr int32_t categoryDeprecatedColors = 15;
// Colour contrast.
constexpr int32_t idLowBrightnessWcag10 = 2009081200;
constexpr int32_t idLowColorDifferenceWcag10 = 2009081201;
constexpr int32_t idLowBrightnessClf = 2009081100;
constexpr int32_t idLowColorDifferenceClf = 2009081101;
constexpr int32_t idLowScrollbarContrast = 2023010607;
constexpr int32_t idLowPairContrast = 2023010608;
constexpr int32_t idLowContrastAA = 2009082609;
constexpr int32_t idLowContrastAAWithAAA = 2009082700;
constexpr int32_t idLowContrastAAA = 2009082610;
constexpr int32_t categoryWcag10 = 2;
constexpr int32_t categoryAccessibility = 4;
constexpr int32_t categoryClf = 22;
// Help pages named by the colour notes (settings of this implementation).
constexpr const char16_t *rebeccapurpleHistory = u"https://www.w3.org/TR/css-color-4/#valdef-color-rebeccapurple";
constexpr const char16_t *experimentalSystemColorSupport = u"https://caniuse.com/mdn-css_types_color_system-color_mark";
constexpr const char16_t *accentColorSupport = u"https://caniuse.com/mdn-css_types_color_system-color_accentcolor_accentcolortext";
constexpr const char16_t *systemColorReference = u"https://www.w3.org/TR/css-color-4/#css-system-colors";
constexpr const char16_t *wcagTechniqueG145 = u"https://www.w3.org/WAI/WCAG21/Techniques/general/G145";
constexpr const char16_t *contrastChecker = u"https://webaim.org/resources/contrastchecker/";
constexpr const char16_t *contrastCheckerSecond = u"https://contrast-ratio.com/";
constexpr const char16_t *scrollbarColorAccessibility =
    u"https://developer.mozilla.org/en-US/docs/Web/CSS/scrollbar-color#accessibility";
// (end of the values ids)

// --- character references, the document's characters, style warnings ---
// numbers of the style and markup warnings
constexpr int32_t msgConflictingEndTagRules = 100;
constexpr int32_t msgUndefinedCategory = 101;          // a tag or attribute in an undefined category
constexpr int32_t msgUndefinedEntityCategory = 106;    // a character reference in an undefined category
constexpr int32_t msgMissingSuggestedAttribute = 107;
constexpr int32_t msgGivenWarning = 111;
constexpr int32_t msgReferenceInAttribute = 112;       // second builder: a reference in an attribute value
constexpr int32_t msgRepeatedPseudo = 113;
constexpr int32_t msgRepeatedClassSelector = 114;
constexpr int32_t msgClassSelectorCharacters = 115;
constexpr int32_t msgIdSelectorCharacters = 116;
constexpr int32_t msgRepeatedIdSelector = 117;
constexpr int32_t msgArielFont = 121;
constexpr int32_t msgAbsoluteUnits = 129;
constexpr int32_t msgQuotedGenericFont = 130;
constexpr int32_t msgRepeatedMediaQuery = 131;
constexpr int32_t msgPercentWithDecimal = 132;
constexpr int32_t msgPrecedingZeros = 133;
constexpr int32_t msgWindowsCodePoints = 134;          // bytes 128 to 159 in a line
constexpr int32_t msgGivenCssWarning = 135;
constexpr int32_t msgRepeatedPseudoElement = 507;
constexpr int32_t idMediaTypeSpaces = 2013071501;
constexpr int32_t idPseudoClassCharacters = 2013122500;
constexpr int32_t idPseudoElementCharacters = 2013122501;
constexpr int32_t idEscapedPropertyName = 2013122701;
constexpr int32_t idEscapedElementName = 2013122702;
constexpr int32_t idEscapedAtRuleName = 2014010200;
constexpr int32_t idMoreThanFiveDigits = 2022081900;
constexpr int32_t idMoreThanOneZero = 2022081901;
constexpr int32_t idFontSizeFormControls = 2011031704;  // F80
constexpr int32_t idFontSizeAbsolute = 2010042700;      // C12, C13, C14
constexpr int32_t idRelativeUnits = 2003042203;         // WCAG 1.0 3.4
// numbered messages of the reference checks
constexpr int32_t msgReferenceInactiveCategory = 97;
constexpr int32_t msgReferenceCaseMatch = 303;
constexpr int32_t msgUnicodeReferenceNotAllowed = 452;
constexpr int32_t infoEscapeAmpersand = 207;
// ids of the reference checks
constexpr int32_t idUnterminatedReference = 2014011400;
constexpr int32_t idC1Reference = 2002102500;
constexpr int32_t idForbiddenReference = 2013083001;
constexpr int32_t idAposReference = 2009040700;
constexpr int32_t idNewHtml5Reference = 2011101200;
constexpr int32_t idNewHtml5ReferenceError = 2011101201;
constexpr int32_t idReferenceCase = 2007120702;
constexpr int32_t idNumericMissingSemicolon = 2007120701;
constexpr int32_t idNamedMissingSemicolon = 2007120700;
constexpr int32_t idLegacyMissingSemicolon = 2019030100;
constexpr int32_t idPolyglotReference = 2012070502;
constexpr int32_t idCarriageReturnInValue = 2013120402;
constexpr int32_t idCarriageReturnInTitle = 2013120403;
constexpr int32_t idCarriageReturnInValueError = 2013120400;
constexpr int32_t idCarriageReturnInTitleError = 2013120401;
constexpr int32_t idC0Reference = 2018031301;
constexpr int32_t idNoncharacterReference = 2018031300;
constexpr int32_t idXhtmlControl = 2014052701;
constexpr int32_t idXhtmlDelete = 2014052700;
constexpr int32_t idPolyglotHref = 2012070503;
constexpr int32_t idAmpersandInHref = 2016102700;
constexpr int32_t idAmpersandInEventHandler = 2016100602;
constexpr int32_t categoryNewHtml5 = 25;
// ids of the character passes
constexpr int32_t idInvalidHtml5CodePoint = 2019070538;
constexpr int32_t idReplacementCharacter = 2017092100;
constexpr int32_t idCodePointOver127 = 2019070539;
constexpr int32_t idHighAscii = 2019070536;
// (end of the references ids)

// --- comments, declarations, xml declarations, server-side code ---
constexpr int32_t msgStrictComment = 87;            // a '<!' declaration that is no '<!--' comment
constexpr int32_t msgMisplacedXmlDeclaration = 316; // second argument 1: a repeated one
constexpr int32_t msgDoctypeProgramError = 431;
constexpr int32_t msgCommentProgramError = 435;
constexpr int32_t infoPhpCollapsed = 220;
constexpr int32_t infoMivaCollapsed = 224;
constexpr int32_t idMisplacedDoctype = 2019070540;
constexpr int32_t idExtraDoctype = 2019070505;
constexpr int32_t idIgnoreDocument = 2017071200;
constexpr int32_t idStrayIgnoreSpellingEnd = 2016062300;
constexpr int32_t idClfPageType = 2009081000;
constexpr int32_t idClfPageTypeRepeated = 2009081002;
constexpr int32_t idClfLanguage = 2009081001;
constexpr int32_t idClfLanguageRepeated = 2009081003;
constexpr int32_t idConditionalCommentInAmp = 2016072812;
constexpr int32_t categoryAmp = 55;
constexpr int32_t idStrayEndif = 2014020300;
constexpr int32_t idUnknownEncoding = 2011021500;
constexpr int32_t idEncodingConflict = 2011021501;
constexpr int32_t idPhpShortTag = 2012070600;
constexpr int32_t idPhpShortEcho = 2012102500;
// The help page on configuring a web server's charset, named at the end of the encoding-conflict warning.
constexpr const char16_t *webServerCharsetHelp = u"https://www.w3.org/International/articles/http-charset/index";
// (end of the declarations ids)

// --- spelling, repeated words, keyword density ---
inline constexpr int32_t msgMisspelledWords = 2004012800;        // the possibly misspelled words
inline constexpr int32_t msgMisspelledWordsNested = 2021120200;  // the same, of a nested document
inline constexpr int32_t msgRepeatedWords = 2010101800;          // the possibly repeated words
inline constexpr int32_t msgRepeatedWordsNested = 2021120201;    // the same, of a nested document
inline constexpr int32_t msgKeywordDensity = 2019070502;         // the keyword density
inline constexpr int32_t categorySearchEngine = 21;              // "Search Engine"
inline constexpr const char16_t *spellCheckTextPrefix = u"2011041102: ";
inline constexpr const char16_t *spellingMessagePrefix = u"2011041104 in go_SpellingMessage(): ";
inline constexpr const char16_t *repeatedWordMessagePrefix = u"2011041103 in go_RepeatedWordMessage(): ";
inline constexpr const char16_t *keywordDensityMessagePrefix = u"2011041105 in go_KeywordDensityMessage(): ";
// (end of the spelling ids)

// --- link recording, end-of-document notes, fragment, ID and map references, script bracket checker ---
inline constexpr int32_t categoryGoodStyle = 11;                 // "Good Style"
inline constexpr int32_t idLinkHostUpperCase = 2016071400;       // a link's host has upper-case letters
inline constexpr int32_t idLinkSchemeUpperCase = 2016071401;     // a link's scheme has upper-case letters
inline constexpr int32_t idBadFragmentLink = 2018062501;         // a kept fragment link names no ID
inline constexpr int32_t idBadIdReference = 2014060400;          // a reference names no ID
inline constexpr int32_t idFragmentHack = 2021052401;            // href="#!"
inline constexpr int32_t idMissingMap = 2019070535;              // a usemap value names no map
inline constexpr int32_t idNoSkipLinks = 2018083101;             // no "skip to" links
inline constexpr int32_t idSkipLinksFound = 2018083103;          // "skip to" links counted
inline constexpr int32_t idUnknownCustomElements = 2018050800;
inline constexpr int32_t idSection508WithoutWcag = 2017121800;
inline constexpr int32_t idLegacyMessagesOn = 2023072002;
inline constexpr int32_t idIeHackNames = 2010060800;
inline constexpr int32_t idIeHackValues = 2014011501;
inline constexpr int32_t idConditionalCommentAmp = 2016072811;
inline constexpr int32_t idConditionalComments = 2015082400;
inline constexpr int32_t idConditionalCommentsStandards = 2021092903;
inline constexpr int32_t idUnendedConditionalComment = 2014013103;
inline constexpr int32_t idVendorPseudoClasses = 2013120903;     // one more in a standards-compliant check
inline constexpr int32_t idVendorPseudoElements = 2012020204;
inline constexpr int32_t idVendorMediaFeatures = 2012021503;
inline constexpr int32_t categoryMsie = 9;                       // "MSIE"
inline constexpr int32_t categorySection508 = 67;
inline constexpr int32_t programLinkCheckText = 8;               // the configuration's link-check program
inline constexpr int32_t msgLinkCheckProgramFailed = 317;
// Pages the notes point to for more information.
inline constexpr const char16_t *fragmentHackAddress = u"https://stackoverflow.com/questions/4855168";
inline constexpr const char16_t *skipLinksUnderstandingAddress =
    u"https://www.w3.org/TR/UNDERSTANDING-WCAG20/navigation-mechanisms-skip.html";
// The script bracket checker (script_syntax.cpp): its message ids and category.
inline constexpr int32_t idScriptRightParenthesis = 2017111600; // "Found a mismatched right parenthesis."
inline constexpr int32_t idScriptRightBracket = 2017111601;     // "... right square bracket."
inline constexpr int32_t idScriptRightBrace = 2017111602;       // "... right curly brace."
inline constexpr int32_t idScriptUnendedString = 2017111603;    // an unterminated quoted string
inline constexpr int32_t idScriptUnendedComment = 2017111604;   // an unterminated /* */ comment
inline constexpr int32_t idScriptOpenParenthesis = 2017111605;  // a left parenthesis left open in the value
inline constexpr int32_t idScriptOpenBracket = 2017111606;      // a left square bracket left open
inline constexpr int32_t idScriptOpenBrace = 2017111607;        // a left curly brace left open
inline constexpr int32_t idScriptBadNumber = 2017111608;        // a malformed number
inline constexpr const char16_t *scriptSyntaxCategory = u"Script Syntax";
// (end of link recording)
// --- Batch Wizard variable lookup ---
// The program array variable whose members the Batch Wizard reads after a run.
constexpr const char16_t *batchWizardVariable = u"_BatchWizard";
// (end of Batch Wizard variable lookup)

} // namespace markupids
