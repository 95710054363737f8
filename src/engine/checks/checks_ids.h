#pragma once
// The error and message ids of the built-in checks and the string checks.
#include <cstdint>

namespace checks_ids {

// --- errors left in the interpreter's error holder ---
inline constexpr int32_t errBadFlagset = 99090901;           // "bad flagset for setFlag()"
inline constexpr int32_t errBadFlag = 99090902;              // "bad flag for flagset for setFlag()"
inline constexpr int32_t errSettingFlag = 99090903;          // "error setting/clearing flag for setFlag()"
inline constexpr int32_t errNoCheckInput = 2006051203;       // nothing to check: checkStringExRP without text and list,
                                                             // checkArrayRP with a value that is not an array
inline constexpr int32_t errNoConfiguration = 2026121800;    // runProgram(256/257/258) without a configuration

// --- messages ---
inline constexpr int32_t msgCssUnitsInAttribute = 2003120400;
inline constexpr int32_t msgScriptEventFor = 2003121903;
inline constexpr int32_t msgTableDatapagesize = 2003121904;
inline constexpr int32_t msgModeErrorsOnly = 2002071602;
inline constexpr int32_t msgModeErrorsWarnings = 2002071603;
inline constexpr int32_t msgModeAccessibility = 2002082800;
inline constexpr int32_t msgModeDeprecation = 2002091800;
inline constexpr int32_t msgModeSearchEngine = 2002091801;
inline constexpr int32_t msgModeStandards = 2002072900;
inline constexpr int32_t msgModeTidy = 2005051901;
inline constexpr int32_t msgModeNsgmls = 2006070500;
inline constexpr int32_t msgModePhp = 2011100502;
inline constexpr int32_t msgModeJavaScriptLint = 2011100501;
inline constexpr int32_t msgModeJsLint = 2011100500;
inline constexpr int32_t msgModeJsHint = 2015091500;
inline constexpr int32_t msgJobSummary = 2002071593;
// input attributes by type and input ranges
inline constexpr int32_t msgAltNotForType = 2011090203;        // plus the input type code
inline constexpr int32_t msgCheckedNotForType = 2018022703;
inline constexpr int32_t msgAcceptNotForType = 2018022704;
inline constexpr int32_t msgAutocapitalizeNotForType = 2018022701;
inline constexpr int32_t msgValueOnFileInput = 2018022702;
inline constexpr int32_t msgNumberMaxlengthSize = 2018022604;
inline constexpr int32_t msgRangeMaxBelowMin = 2013080702;
inline constexpr int32_t msgRangeValueAboveMax = 2022110100;
inline constexpr int32_t msgRangeValueBelowMin = 2022110101;
// accesskey and tabindex
inline constexpr int32_t msgAccesskeysUsed = 2008060900;       // with accessibility checking: 2008060901
inline constexpr int32_t msgAccesskeysUsedAcc = 2008060901;
inline constexpr int32_t msgAccesskeyTokenTooLong = 2012012500;
inline constexpr int32_t msgAccesskeyDuplicateTokens = 2021061001;
inline constexpr int32_t msgAccesskeyDuplicateTokensAcc = 2021061002;
inline constexpr int32_t msgAccesskeyLeadingSpace = 2011091602;
inline constexpr int32_t msgAccesskeyOnlySpace = 2012012501;
inline constexpr int32_t msgAccesskeyMultipleHtml5 = 2011091600;
inline constexpr int32_t msgAccesskeyMultiplePreHtml5 = 2011091601;
inline constexpr int32_t msgAccesskeyMultipleStandards = 2021061000;
inline constexpr int32_t msgAccesskeyRepeated = 2003020301;
inline constexpr int32_t msgAccesskeyRepeatedAcc = 2003020300;
inline constexpr int32_t msgTabindexZeroInteractive = 2022022402;
inline constexpr int32_t msgTabindexPositive = 2021052405;
inline constexpr int32_t msgTabindexNegative = 2021061100;
inline constexpr int32_t msgTabindexOutOfOrderWcag20 = 2012030705;
inline constexpr int32_t msgTabindexOutOfOrder = 2012030706;
inline constexpr int32_t msgTabindexRepeated = 2004071200;
// table structure and header references
inline constexpr int32_t msgTableRowspanPastGroup = 2019100405;
inline constexpr int32_t msgTableRowWithoutCells = 2019100306;
inline constexpr int32_t msgTableRowWidthDiffers = 2019100305;
inline constexpr int32_t msgTableColumnBeyondRows = 2023082300;
inline constexpr int32_t msgTableColumnWithoutCells = 2023082504;
inline constexpr int32_t msgTableRowNarrowerThanMarkup = 2023082202;
inline constexpr int32_t msgTableRowWiderThanMarkup = 2023082301;
inline constexpr int32_t msgTableUnevenRows = 2005011200;
inline constexpr int32_t msgTableHeaderIdUnknown = 2003013004;
// description lists and figures
inline constexpr int32_t msgDlText = 2019061704;
inline constexpr int32_t msgDlDtAfterDd = 2019061709;
inline constexpr int32_t msgDlDtInDivUnlikeOthers = 2019061703;
inline constexpr int32_t msgDlDtOutsideDivUnlikeOthers = 2019061702;
inline constexpr int32_t msgDlRepeatedName = 2019061706;
inline constexpr int32_t msgDlDdWithoutDt = 2019061707;
inline constexpr int32_t msgDlGroupWithoutDd = 2019061705;
inline constexpr int32_t msgDlDivWithoutDt = 2019061708;
// text placement and block and inline nesting
inline constexpr int32_t msgTextInMenu = 2020022101;
inline constexpr int32_t msgTextInDir = 2020022100;
inline constexpr int32_t msgStrictTextPlacement = 2002072201;
inline constexpr int32_t msgBlockInsideClosed = 2002071612;
inline constexpr int32_t msgNotInlineContent = 2004070206;
inline constexpr int32_t msgNotInlineInAddress = 2004070200;
inline constexpr int32_t msgNotInlineInCaption = 2012101900;
inline constexpr int32_t msgNotBlockInMap = 2004070203;
inline constexpr int32_t msgNotBlockInNoscript = 2007090402;
inline constexpr int32_t msgNotBlockNumbered = 2019070901;   // only when global flag word 26000 has 0x2000
inline constexpr int32_t msgNoBlockInMap = 2004070204;
inline constexpr int32_t msgNoBlockInNoscript = 2004070202;
inline constexpr int32_t msgNoBlockChild = 2004070205;
inline constexpr int32_t msgBlockInFont = 2003053000;
inline constexpr int32_t msgBlockInInlineNumbered = 2019070902; // only when global flag word 26000 has 0x2000
inline constexpr int32_t msgEmptyElementEndTagXml = 2005042700;
inline constexpr int32_t msgEmptyElementEndTagHtml = 2006042500;
inline constexpr int32_t msgFigcaptionRepeated = 2011090804;
inline constexpr int32_t msgFigcaptionMisplaced = 2011090805;
inline constexpr int32_t msgFigcaptionAdvice = 2011090803;
// --- image dimensions and image link details (image_checks.cpp) ---
inline constexpr int32_t msgImageSizePercentOnlyOne = 2008121800; // one of width and height a percentage
inline constexpr int32_t msgImageWidthDiffers = 2007092600;       // width against the recorded width
inline constexpr int32_t msgImageHeightDiffers = 2007092601;      // height against the recorded height
inline constexpr int32_t msgImageSizeMissing = 2007082400;        // width or height missing
inline constexpr int32_t msgImageSizeMissingWithClass = 2009091400; // both missing, the tag has a class
inline constexpr int32_t msgSpacerImageWcag20 = 2010042801;       // a spacer image, WCAG 2.0 level A
inline constexpr int32_t msgSpacerImage = 2010042802;             // a spacer image, accessibility
inline constexpr int32_t msgSpacerImageMobile = 2013090607;       // a spacer image, mobile messages
// image candidate lists and source size lists (srcset_checks.cpp); one id serves both a missing candidate and an
// invalid descriptor
inline constexpr int32_t msgSrcsetCandidateListFault = 2014011300;
inline constexpr int32_t msgSrcsetNoCandidates = 2016052404;
inline constexpr int32_t msgSrcsetManyDescriptors = 2014011301;
inline constexpr int32_t msgSrcsetCandidateInvalid = 2014073000;
inline constexpr int32_t msgSrcsetWidthRequired = 2014073001;
inline constexpr int32_t msgSrcsetWidthRequiredImagesizes = 2019053001;
inline constexpr int32_t msgSrcsetSizesMissing = 2019052800;
inline constexpr int32_t msgSrcsetSizesMissingImagesizes = 2019053000;
inline constexpr int32_t msgSizesNeedsValue = 2014102800;
inline constexpr int32_t msgSizesInvalid = 2014102801;
inline constexpr int32_t msgHeightsNeedsValue = 2016083105;
inline constexpr int32_t msgHeightsInvalid = 2016083106;

// ARIA roles per element, ARIA attributes, accessible names
inline constexpr int32_t msgAriaRoleNotAllowed = 2019050701;
inline constexpr int32_t msgAriaNoRoleAllowed = 2019050700;
inline constexpr int32_t msgAriaImgEmptyAlt = 2021051103;
inline constexpr int32_t msgAriaDefaultListRole = 2021043000;
inline constexpr int32_t msgAriaDefaultRole = 2015082600;
inline constexpr int32_t msgAria11Attribute = 2017031600;
inline constexpr int32_t msgAria11RowAttributes = 2017031601;
inline constexpr int32_t msgAria11ColumnAttributes = 2017031602;
inline constexpr int32_t msgAria13Attribute = 2026032301;
inline constexpr int32_t msgAriaNotAllowedImgEmptyAlt = 2021051104;
inline constexpr int32_t msgAriaNotAllowedHiddenInput = 2021051105;
inline constexpr int32_t msgAriaNamingDowngraded = 2024050900;
inline constexpr int32_t msgAriaNativeFigure = 2026032400;
inline constexpr int32_t msgAriaNamingMenu = 2021051800;
inline constexpr int32_t msgAriaNamingToolbar = 2021051805;
inline constexpr int32_t msgAriaNamingNavigation = 2021091400;
inline constexpr int32_t msgAriaDefinitionTerm = 2021051804;
inline constexpr int32_t msgAriaTermNamed = 2021051803;
inline constexpr int32_t msgAriaNamingNone = 2021051801;
inline constexpr int32_t msgAriaNamingPresentation = 2021051802;
inline constexpr int32_t msgAriaAlertDialogDescription = 2021052100;
// text alternatives
inline constexpr int32_t msgAltWhitespaceWcag20 = 2010040601;
inline constexpr int32_t msgAltWhitespace = 2003012200;
inline constexpr int32_t msgAltEmptyTitleWcag20 = 2010040600;
inline constexpr int32_t msgAltEmptyTitle = 2010040209;
inline constexpr int32_t msgAltEmptyNoTitle = 2012030704;
inline constexpr int32_t msgAltPhraseSeo = 2020080200;
inline constexpr int32_t msgAltPhrase = 2003012300;
inline constexpr int32_t msgAltPlaceholder = 2003012201;
inline constexpr int32_t msgAltPlaceholderSeo = 2015062300;
inline constexpr int32_t msgAltImageExtension = 2006081700;
inline constexpr int32_t msgAltLongSeo = 2020080201;
inline constexpr int32_t msgAltLongWcag20 = 2012021704;
inline constexpr int32_t msgAltLong = 2003012202;
inline constexpr int32_t msgAltShort = 2006081600;
inline constexpr int32_t msgAltShortTracker = 2009111804;
inline constexpr int32_t msgAltShortSeo = 2020080202;
inline constexpr int32_t msgAltShortTrackerSeo = 2020080203;
inline constexpr int32_t msgAltSameAsTitle = 2010051700;
inline constexpr int32_t msgAltSameAsTitlePlain = 2010051701;
// scripts and event handlers
inline constexpr int32_t msgScriptsNotice = 2003012702;
inline constexpr int32_t msgScriptsWcag10 = 2003012403;
inline constexpr int32_t msgScriptsSection508 = 2003012404;
inline constexpr int32_t msgMouseHandlersWcag10 = 2003012701;
inline constexpr int32_t msgMouseHandlersWcag20 = 2012030800;
inline constexpr int32_t msgFocusHandlers = 2012060604;
inline constexpr int32_t msgJavascriptHrefWcag10 = 2003012706;
inline constexpr int32_t msgJavascriptHref = 2003012707;
// form control labels
inline constexpr int32_t msgLabelTitle = 2010040208;
inline constexpr int32_t msgLabelTitleWcag20 = 2012021703;
inline constexpr int32_t msgLabelNoIdWcag10 = 2003050701;
inline constexpr int32_t msgLabelNoIdWcag20 = 2009082600;
inline constexpr int32_t msgLabelNoIdSection508 = 2003050802;
inline constexpr int32_t msgLabelNoId = 2003050702;
inline constexpr int32_t msgLabelTitleHelp = 2010040908;
inline constexpr int32_t msgLabelIdWcag10 = 2003050800;
inline constexpr int32_t msgLabelIdWcag20 = 2009082601;
inline constexpr int32_t msgLabelIdSection508 = 2003050803;
inline constexpr int32_t msgLabelId = 2003050801;

} // namespace checks_ids

namespace checks_ids {

// --- the ids an exception passing through a builtin body gets in front of its text ---
inline constexpr const char16_t *wrapGetValueInt = u"2011041246: ";
inline constexpr const char16_t *wrapSetFlag = u"2011041278: ";
inline constexpr const char16_t *wrapCheckStringEx = u"2011041225: ";
// --- exception texts of the string checks ---
inline constexpr const char16_t *emailCheckWithoutText = u"2012100500: string is nullptr"; // check 39 on a null text
inline constexpr const char16_t *wrapCheckArray = u"2013070501: ";
inline constexpr const char16_t *wrapCheckArrayKeys = u"2016091208: ";
} // namespace checks_ids

namespace checks_ids {

// --- the string checks' messages and the message ids they leave for the calling program ---
inline constexpr int32_t msgAriaRole11Compat = 2017031401;      // a WAI-ARIA 1.1 role, not 1.0 compatible
inline constexpr int32_t msgAriaRole12Compat = 2021051202;      // a WAI-ARIA 1.2 role, not 1.1 compatible
inline constexpr int32_t msgAriaRole13Compat = 2026032300;      // a WAI-ARIA 1.3 role, limited support
inline constexpr int32_t msgFontsUnrecognised = 2008122900;     // font list with unrecognised typefaces
inline constexpr int32_t msgFontsMixedFamilies = 2006051900;    // font list mixing generic families
inline constexpr int32_t msgClfFontsDefaultFirst = 2009081004;  // fonts beyond the CLF ones, a CLF default first
inline constexpr int32_t msgClfFonts = 2009080501;              // fonts beyond the CLF ones
inline constexpr int32_t categoryWaiAriaGeneralCompat = 62;     // WAIARIAGENCOMPATCAT
// ID values and the collected values
inline constexpr int32_t errSetValueStringKind = 2026122000;    // setValueString() with a kind outside 1 to 24
inline constexpr int32_t msgIdHtml401Rules = 2006082302;        // with a leading "__asp" or "_asp": 2006082300
inline constexpr int32_t msgIdHtml401RulesAsp = 2006082300;
inline constexpr int32_t msgIdUnderscoreStart = 2006082301;
inline constexpr int32_t msgIdPeriodsColons = 2012012601;
inline constexpr int32_t msgIdNotAlphabeticStart = 2012012700;

// empty text elements and headings
inline constexpr int32_t msgEmptyParagraph = 2006050401;
inline constexpr int32_t msgHeadingNoText = 2006050402;
inline constexpr int32_t msgHeadingNoTextLevelA = 2011020901;
inline constexpr int32_t msgEmptySpanIdentified = 2009050400;
inline constexpr int32_t msgEmptySpan = 2016042900;
inline constexpr int32_t msgMeterNoText = 2011090502;
inline constexpr int32_t msgProgressNoText = 2011090501;
inline constexpr int32_t msgLabelNoTextWcag20 = 2011031702;
inline constexpr int32_t msgLabelNoText = 2011031703;
inline constexpr int32_t msgElementNoText = 2006050400;

} // namespace checks_ids

namespace checks_ids {

// --- heading use and order ---
inline constexpr int32_t msgHeadingSkipped = 2003013000;        // the configuration's style message
inline constexpr int32_t msgHeadingOrderWcag10 = 2003013001;
inline constexpr int32_t msgHeadingOrderWcag20 = 2009101401;
inline constexpr int32_t msgHeadingOrderClf = 2009080500;
// --- Common Look and Feel 2.0 ---
inline constexpr int32_t msgClfLanguageMissing = 2009080709;
inline constexpr int32_t msgClfLanguage = 2009080707;
inline constexpr int32_t msgClfWcag20Off = 2011020900;
inline constexpr int32_t msgClfBaseline = 2009080401;
inline constexpr int32_t msgClfIncomplete = 2011020800;
inline constexpr int32_t msgClfImportantNotices = 2009080601;
inline constexpr int32_t msgClfTopOfPage = 2009080602;
inline constexpr int32_t msgClfProactiveDisclosure = 2009080700;
inline constexpr int32_t msgClfMenuOrder = 2009080703;
inline constexpr int32_t msgClfMenuMissing = 2009080704;
inline constexpr int32_t msgClfPageTypeTip = 2009081006;
inline constexpr int32_t msgClfServerPage = 2009080706;
inline constexpr int32_t msgClfWelcomePage = 2009080705;
inline constexpr int32_t msgClfDateModified = 2009080603;
inline constexpr int32_t msgClfPrivacyNotice = 2009081005;
inline constexpr int32_t msgClfOfficialLanguages = 2009080607;
inline constexpr int32_t msgClfHyperlinking = 2009080604;
inline constexpr int32_t msgClfCopyright = 2009080605;
inline constexpr int32_t msgClfGovernmentSymbols = 2009080606;
inline constexpr int32_t msgClfContactForm = 2009080702;
inline constexpr int32_t msgClfTitleImportantNotices = 2009080608;
inline constexpr int32_t msgClfTitleContactUs = 2009080701;
// --- link text quality and skip links ---
inline constexpr int32_t msgSkipLinkMobile = 2018083100;
inline constexpr int32_t msgPlaceholderLinkAcc = 2003012203;
inline constexpr int32_t msgPlaceholderLinkSeo = 2015062200;
inline constexpr int32_t msgClickHereAcc = 2018040203;
inline constexpr int32_t msgClickHereSeo = 2018040202;
inline constexpr int32_t msgLinkTextReusedWcag10 = 2003121801;
inline constexpr int32_t msgLinkTextReusedWcag20 = 2012031402;
inline constexpr int32_t msgLinkTextReused = 2003121800;
inline constexpr int32_t msgUrlInLinkText = 2003041000;
// --- AMP HTML (the component scripts' ids are in their table, amp_checks.cpp) ---
inline constexpr int32_t msgAmpImg = 2016072702;
inline constexpr int32_t msgAmpVideo = 2016072703;
inline constexpr int32_t msgAmpAudio = 2016072704;
inline constexpr int32_t msgAmpIframe = 2016072705;
inline constexpr int32_t msgAmpProhibitedTag = 2019070913;
inline constexpr int32_t msgAmpProhibitedAttribute = 2019070914;
inline constexpr int32_t msgAmpSnippetAssumed = 2016071904;
inline constexpr int32_t msgAmpHeadMissing = 2016072700;
inline constexpr int32_t msgAmpBodyMissing = 2016072701;
inline constexpr int32_t msgAmpKeyframesNotLast = 2019112001;
// --- same-name nesting, script and style content ---
inline constexpr int32_t msgEmbeddedScript = 2011020801;
inline constexpr int32_t msgCommentedContent = 2003021400;
inline constexpr int32_t msgCommentedStyle = 2003021401;
inline constexpr int32_t msgCommentedScript = 2003021402;
inline constexpr int32_t msgCommentedPolyglot = 2012070504;
// --- white space around element text ---
inline constexpr int32_t msgTextBeginsWithWhitespace = 2007111200;
inline constexpr int32_t msgLinkTextBeginsWithWhitespace = 2007111201;
inline constexpr int32_t msgTitleBeginsWithWhitespace = 2007111202;
inline constexpr int32_t msgTextEndsWithWhitespace = 2007111210;
inline constexpr int32_t msgLinkTextEndsWithWhitespace = 2007111211;
inline constexpr int32_t msgTitleEndsWithWhitespace = 2007111212;
// --- robots directives: no messages (the results go to program variables) ---
// --- empty, adjacent and duplicate link text ---
inline constexpr int32_t msgElementWithoutText = 2003111300;
inline constexpr int32_t msgLinkWithoutText = 2003111301;
inline constexpr int32_t msgLinkImageWithoutAlt = 2017102700;
inline constexpr int32_t msgLinkWithoutTextWcag20 = 2012031500;
inline constexpr int32_t msgAdjacentLinksWcag10 = 2004101900;
inline constexpr int32_t msgLinkWithoutTextOrAlt = 2010031202;
inline constexpr int32_t msgLinkTextSameAsAlt = 2010031201;
inline constexpr int32_t msgLinkTextSameAsNextLink = 2010031200;
// --- frame titles and new windows ---
inline constexpr int32_t msgFrameTitleWcag10 = 2003012703;
inline constexpr int32_t msgFrameTitleSection508 = 2003012704;
inline constexpr int32_t msgNewWindowInformed = 2006082500;
inline constexpr int32_t msgNewWindowWcag10 = 2006082501;
inline constexpr int32_t msgNewWindowWcag20 = 2009090103;
// --- form control names ---
inline constexpr int32_t msgFormNameConflict = 2004011606;
// --- image size, UI colour and image format programs ---
inline constexpr int32_t msgPercentSizeHtml5 = 2020101100;
inline constexpr int32_t msgPercentSize = 2002080300;
inline constexpr int32_t msgUiColourName = 2009102800;
inline constexpr int32_t msgTableWidthAbove100 = 2002092000;
inline constexpr int32_t msgImageWidthAbove100 = 2002092001;
inline constexpr int32_t msgWebpSupport = 2020081402;
inline constexpr int32_t msgJxlSupport = 2023082505;
inline constexpr int32_t msgGifAnimationWcag20 = 2011032800;
inline constexpr int32_t msgGifAnimation = 2011032801;
inline constexpr int32_t msgGifTip = 2023082600;
inline constexpr int32_t msgBmpSupport = 2002092400;
inline constexpr int32_t msgAvifSupport = 2020092100;
inline constexpr int32_t msgApngAnimationWcag20 = 2020081400;
inline constexpr int32_t msgApngAnimation = 2020081401;
inline constexpr int32_t msgApngSupport = 2020081403;

// --- ID references of form and popover attributes ---
inline constexpr int32_t msgReferenceMenu = 2013082908;
inline constexpr int32_t msgReferenceList = 2009102200;
inline constexpr int32_t msgReferenceLabel = 2009101402;
inline constexpr int32_t msgReferenceLabelAccessibility = 2011031701;
inline constexpr int32_t msgReferenceLabelWcag20 = 2011031700;
inline constexpr int32_t msgReferenceForm = 2009102100;
inline constexpr int32_t msgReferencePopover = 2024011800;
// --- image map area coordinates (2003013000 and 2003013001 are also heading messages' ids) ---
inline constexpr int32_t msgCoordsWhitespace = 2003013000;
inline constexpr int32_t msgCoordsRectangleX = 2013072504;
inline constexpr int32_t msgCoordsRectangleY = 2013072505;
inline constexpr int32_t msgCoordsNegativeRadius = 2013072503;
inline constexpr int32_t msgCoordsInvalidInteger = 2003013001;
inline constexpr int32_t msgCoordsCount = 2003013002;
// --- class names and other attribute value notes ---
inline constexpr int32_t msgClassEmpty = 2012020200;
inline constexpr int32_t msgClassLeadingPeriod = 2024022800;
inline constexpr int32_t msgClassStyleDeclarations = 2012013102;
inline constexpr int32_t msgDataAttributeName = 2014052104;
inline constexpr int32_t msgTagsInAttributeValue = 2008121500;
inline constexpr int32_t msgTagsInTitle = 2008121501;
inline constexpr int32_t msgTagsInSummary = 2008121502;
inline constexpr int32_t msgIgnoredCssProperties = 2006053000;
// --- presentation and colour contrast ---
inline constexpr int32_t msgReadableWithoutStyleWcag10 = 2003012800;
inline constexpr int32_t msgReadableWithoutStyleSection508 = 2003012801;
inline constexpr int32_t msgPresentationalSmall = 2011082000;
inline constexpr int32_t msgPresentationalI = 2011091306;
inline constexpr int32_t msgPresentationalB = 2011091307;
inline constexpr int32_t msgPresentationalU = 2011091400;
inline constexpr int32_t msgPresentationalOther = 2003012802;
inline constexpr int32_t msgBodyColoursWcag20 = 2011032202;
inline constexpr int32_t msgBodyColours = 2011032203;
inline constexpr int32_t msgBrightnessDifference = 2009081202;
inline constexpr int32_t msgColourDifference = 2009081203;
inline constexpr int32_t msgContrastAA = 2009082707;
inline constexpr int32_t msgContrastAAWithAAA = 2009082708;
inline constexpr int32_t msgContrastAAA = 2009082709;

// Obsolete elements and attributes (obsolete_checks.cpp): the ids of the fallback messages and of the WCAG 2.0 note
// on presentational markup.
inline constexpr int32_t msgObsoleteElementFallback = 2019070904;
inline constexpr int32_t msgObsoleteAttributeFallback = 2019070905;
inline constexpr int32_t msgWcag20Presentational = 2012031601;

} // namespace checks_ids
