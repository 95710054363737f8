#pragma once
// The message table of the CSS checker: the sentences its checks word themselves, as templates ({1}..{3} the texts a
// check fills in, core/message_table.h), each with its id (css_ids.h), type and category. A check makes the text of
// its entry, appends what it adds to it (references, limit notes) and reports it with addCssEntry.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/str_store.h"

class CssRunContext;
class StyleChecker;
struct Location;
struct MessageEntry;
struct StyleNoteDescriptor;

enum class CssMessage : uint16_t {
  // the conditional group at-rules and their conditions (css_conditions.cpp)
  containerSupport,
  containerInvalid,
  supportsSupport,
  supportsMissing,
  supportsInvalid,
  scopeSupport,
  startingStyleSupport,
  documentObsolete,
  documentMissing,
  documentFunction,
  notWithout,
  notBadPractice,
  operatorWithout, // {1} the operator
  andInsteadOfOr,
  orInsteadOfAnd,
  semicolonBeforeParenthesis,
  supportsFunction, // {1} the function's name
  rightParenthesisHere,
  // the placement of the statement at-rules and the block at-rules' support notes (css_at_rules.cpp)
  viewTransitionSupport,
  pageMarginSupport,
  charsetPlace,         // then charsetInStyle or charsetFirst
  charsetLiteral,       // then charsetLiteralAdvice
  importAfterNamespace, // then importBeforeNamespace and namespaceInvalidates
  importPlace,          // then importFirst
  namespacePlace,       // then namespaceInvalidates
  // the statement at-rules (css_statement_at_rules.cpp)
  charsetUnknown,  // {1} the charset; then shouldThisBe
  charsetHeader,   // {1} the charset, {2} the HTTP header's
  charsetCodePage, // {1} the charset, {2} its code page, {3} the source's
  charsetNotUtf8,  // {1} the charset; then reSaveEncoding and reSaveInEditor
  charsetSyntax,   // then charsetQuoted, missingSemicolon, charsetSyntaxAdvice
  importSyntax,    // then importSemicolon
  layerSupport,
  layerNoName,
  layerNames, // {1} the number of names
  customMediaSupport,
  phoneticObsolete,
  phoneticTwice,
  // the media features (css_media_features.cpp)
  minMaxBoolean,
  featureMustHaveValue, // {1} the feature
  css3MediaQuery,
  forcedColorsTweaks, // {1} the feature
  badMaxPixelRatio,   // {1} the feature, {2} its kind
  badMinPixelRatio,   // {1} the feature, {2} its kind
  rangeMinMax,        // {1} the kind
  rangeSyntax,        // {1} the feature, {2} its kind
  // the pseudo-classes (css_pseudo_classes.cpp)
  fullscreenPrefixes, // then fullscreenDash
  beforeAfterContent,
  notNested,
  notSelectorList,
  hasNested,
  langArgument,
  targetBeforeAfter,
  whereSupport,
  hoverMobile, // then hoverNeverMatch
  hoverAccess, // the text of hoverMobile
  // the selectors (css_selector_checks.cpp)
  onePseudoElement, // {1} the number of pseudo-elements
  pseudoElementInHas,
  commentElement,
  unknownElement, // {1} the element's name
  langAttribute,
  keyframeRange,
  rangeWithoutPercentage,
  pageNameMissing,
  pageNameInvalid, // {1} the name
  pageAttribute,
  pageClass,
  pageId,
  pagePseudoClass, // {1} the pseudo-class
  pageTwoColons,   // {1} the pseudo-class
  pagePseudoElement,
  nestingSupport,
  // the font values and descriptors (css_font_values.cpp)
  weightRange,
  fontLicence,
  codepointOrder,
  boundsOrder, // {1} the lower bound, {2} the upper bound
  integerNotNumber,
  featureTagReplaced, // {1} the tag; then displayedOnce
  featureTagUnknown,  // {1} the tag
  negativeInteger,
  fontFunctionsSupport,
  trigSupport,
  featureSettingsLowLevel,   // {1} the property; then useFontVariant
  variationSettingsLowLevel, // {1} the property; then useBasicFontProperties
  variationSettingsOverride, // {1} the property
  fontVariantEmojiCompat,    // {1} the emoji keyword
  // the font shorthand, sizes and families (css_font_shorthand.cpp)
  fontSizeMissing,
  lineHeightAfterSlash,
  onlyFontSize,
  fontFamilyMissing,
  xxxLargeSupport,
  bigSize,
  biggerSize,
  normalAmbiguity, // {1} the keyword, {2} the component it is taken for
  viewportFontSize,
  quotedGeneric, // {1} the name; then quotedFamilyRequested
  fixedFamily,
  duplicateFamily,  // {1} the name
  duplicateGeneric, // {1} the name
  // the accessibility notes (css_accessibility_notes.cpp); a ...Wcag or ...Aaa row has the text of the row before it
  lineHeightSmall,
  lineHeightSmallWcag,
  focusOutline,
  focusOutlineWcag,
  outlineNone, // without accessibility checks
  outlineNoneAccess,
  outlineNoneAccessWcag,
  absoluteOrder,
  positionedObscure,
  positionedObscureAaa,
  stickyRepainting,
  justifiedText,
  justifiedTextWcag,
  linkUnderline,
  absoluteUnitsText,
  calcTextSize,
  scalingAnimation, // then reducedMotion
  // the descriptors and names of the block at-rules (css_descriptor_at_rules.cpp, css_rule_descriptors.cpp)
  fontFaceMobile,
  fontFaceSupport,
  featureValuesFamily,
  propertyName,  // then twoDashes
  keyframesName, // then keyframesNameFollows
  scrollTimeline,
  fontFaceNoFamily,
  fontFaceNoSrc,
  fontFaceNoDisplay,
  functionNoResult, // then functionStillValid
  fontFaceWithoutAt,
  // the declarations (style_declarations.cpp)
  importantAmp,
  importantKeyframe,
  importantUsed,      // then importantCascade
  textAfterImportant, // {1} the text
  featureValueBlock,
  nestedAtRule, // then onlyInPage or onlyInFeatureValues
  // the gradients (css_gradient_values.cpp)
  interpolationMethod,
  gradientHintSupport,
  toKeywordMissing,
  colorStopList, // then colorStopListSyntax
  // the pseudo-elements (css_pseudo_elements.cpp)
  css21TwoColons, // {1} the pseudo-element
  selectionIos,
  selectionStyles,
  newPseudoElement, // {1} the pseudo-element
  // the descriptors' values (css_descriptor_checks.cpp)
  languageTag,
  featureValuesBlock,
  featureValuesBlockBrief, // with extended information
  featureValueName,        // {1} the name
  // var(), env() and custom properties (css_substitution.cpp)
  envInFunction,
  envInValue,
  customProperty, // {1} the property; then the var() call's sentence
  // sizes (css_source_sizes.cpp)
  autoFirst,
  autoNeedsLazy,
  autoNotValid,
  sizesFallback,
  // typed values (css_typed_tests.cpp)
  svgAngleUnit,
  resolutionPositive,
  // function arguments (css_other_function_checkers.cpp, css_substitution_function_checkers.cpp)
  nthOfSupport,      // then olderBrowsersSyntax
  imageMediaType,    // {1} the type
  fontFormatUnknown, // {1} the format
  formatUnquote,     // {1} the string
  attrString,
  attrNameUnknown, // {1} the name
  // the pseudo-class notes (css_pseudo_notes.cpp)
  requiredInputs,
  rangeElements,
  focusVisibleSupport,
  focusIndicatorVisible,
  focusIndicatorContrast, // then brightlyLit
  interestSupport,
  headingSupport,
  // content and image-set() values (css_content_values.cpp)
  altTextSupport,
  altTextMissing,
  stringHere,
  stringAfter,
  nestedImageSet,
  imageSetResolution, // {1} the resolution
  // links, namespaces, env() and var() (style_value_links.cpp)
  insecureContent, // {1} the link; then the limit note or lastTime
  namespacePrefix, // {1} the prefix
  envFunction,     // then supportFallback
  varFunction,
  // display values (style_display_values.cpp)
  runInSupport, // {1} the property
  rubyMarkup,
  rubySupport, // {1} the property
  // cursors, containers and floats (css_checkers_box.cpp)
  cursorHotspot,
  cursorKeyword,
  containerTypeAfterSlash,
  floatOrder,
  // strings (css_typed_matcher.cpp)
  oneCharacter,
  characterReferences,
  // the vendor-prefixed and non-standard property notes (css_property_notes.cpp)
  khtmlObsoleteStrict,  // {1} the property
  khtmlObsolete,        // {1} the property
  webkitObsoleteStrict, // {1} the property; then useTextCombineUpright
  webkitObsolete,       // {1} the property; then useTextCombineUpright
  propertyNotStandard,  // {1} the property
  // the WebKit media features, the orientation note and comparisons (css_media_features.cpp)
  webkit3d,               // {1} the feature
  webkit3dStrict,         // the text of webkit3d
  webkit2d,               // {1} the feature, {2} the property to query
  webkit2dStrict,         // the text of webkit2d
  webkitTransition,       // the text of webkit2d
  webkitTransitionStrict, // the text of webkit2d
  orientationLock,
  comparisonSpace, // {1} the comparison before "="
  // the pseudo-class arguments and syntax (css_pseudo_classes.cpp)
  notArgument,       // then notListContents
  notArgumentSel,    // in a supports selector test: the text of notArgument
  twoColonSyntax,    // {1} the pseudo-element; then twoColonsDifferentiate
  twoColonSyntaxSel, // in a supports selector test: the text of twoColonSyntax
  // the vendor and obsolete pseudo-elements (css_pseudo_elements.cpp)
  mozPseudoElement,    // {1} the pseudo-element; after oneColonInstead
  mozPseudoElementSel, // in a supports selector test: the text of mozPseudoElement
  msPseudoElement,     // {1} the pseudo-element; after oneColonInstead, then noMsPseudoElements or msPseudoElementsAre
  msPseudoElementSel,  // in a supports selector test: the text of msPseudoElement
  oneColonSyntax,      // {1} the pseudo-class
  oneColonSyntaxSel,   // in a supports selector test: the text of oneColonSyntax
  pseudoElementObsolete, // {1} the pseudo-element
  // pseudo-elements inside :not(), :is() and :where() (css_pseudo_notes.cpp)
  pseudoElementInNot,   // {1} the pseudo-element
  pseudoElementInIs,    // {1} the pseudo-element
  pseudoElementInWhere, // {1} the pseudo-element
  // the sheet parser: blocks, braces and stray characters (style_sheet.cpp)
  pageBlockMissing, // {1} the for-clause (" " or " for @NAME ")
  extraLeftBrace,
  blockStartHere,      // {1} the for-clause; then extraRightParenthesis or isItMissing
  blockStartMissing,   // {1} the for-clause; then mediaBlockSyntax or containerBlockSyntax
  noSelectors,         // then selectorPrecedesBlock
  strayRightBrace,     // then missingLeftBraceCause
  straySemicolon,      // then semicolonsTerminate
  propertyAsSelector,  // {1} the name
  missingBlock,        // then blockFollowsSelector or blockFollowsSelectorExample
  rightBraceUnmatched, // then declarationsInBraces and rightBraceCommentedOut
  rightBraceMissing,   // then declarationsInBraces and rightBraceCommentedOut
  blockEndExpected,    // {1} the for-clause; then isItMissing or the at-rule it may be
  leftBraceStray,      // the text of strayRightBrace
  leftBraceCustomProperty,
  leftBraceMissing,
  nestingTooDeep,
  // the rule checks: selector lists, nesting and colours (css_rule_checks.cpp)
  invalidSelectorInList,
  nestingUnderIdList,
  backgroundNoColor,     // then goodStyleHint
  colorNoBackground,     // then goodStyleHint
  backgroundNoColorAcc,  // then inheritedColours
  backgroundNoColorWcag, // the text of backgroundNoColorAcc; then inheritedColours and contrastReference
  colorNoBackgroundAcc,  // then inheritedColours
  colorNoBackgroundWcag, // the text of colorNoBackgroundAcc; then inheritedColours and contrastReference
  backgroundImageNoColor,
  // the media queries (css_media_queries.cpp)
  conditionsTooDeep,
  mediaQueryListInvalid, // then the at-rule reference
  notKeyword,
  onlyKeyword,
  mediaTypeMissing,          // {1} the keyword
  mediaConditionMissing,     // {1} the word before
  mediaAndMissing,           // {1} the media type
  mediaOrNotAnd,             // then orNotValidHere or mixedNeedParentheses
  mediaAndNotOr,             // then orNotValidHere or mixedNeedParentheses
  mediaInParensMissing,      // {1} the operator
  mediaTypeDeprecated,       // {1} the type; then deprecatedTypesInsufficient
  mediaTypeDeprecatedStrict, // the text of mediaTypeDeprecated
  mediaTypeUnknown,          // {1} the type; then deprecatedMediaTypes and unknownTypesFalse
  containerFunctionUnknown,  // {1} the function name
  // the media feature syntax (css_media_features.cpp)
  valueAfterOperator, // {1} the comparison, {2} the feature
  valueAfterSecond,   // the text of valueAfterOperator
  extraColon,
  valueAfterColon, // {1} the feature
  featureMissing,
  featureNameAfter, // {1} the comparison
  rangeDirection,   // {1} the first comparison's character
  // the at-rule preludes: declaration values, @import, layers, @scope, selector arguments, syntax (css_preludes.cpp)
  declarationValueError, // {1} the finding
  varArgumentsError,     // {1} the finding
  importAnd,
  misplacedLayer,
  badLayerPart,
  scopeEndMissing,
  oneComplexSelector, // {1} the number found
  syntaxTypeName,     // {1} the name
  syntaxMissingBracket,
  // the value runner: CSS-wide keywords and quoted colours (css_check_runner.cpp)
  wideKeywordNotAllowed, // {1} the kind of thing the value is of, {2} the keyword; then the value reference note
  quotedWideKeyword,     // {1} the keyword
  hexColourHint,         // {1} the digits
  // the at-rule names: escapes, a space after "@", AMP (css_at_rules.cpp)
  escapedAtRuleName, // then useUnescapedName and escapesNotRecommended
  spaceAfterAt,
  ampAtRule, // {1} the at-rule
  ampImport, // the text of ampAtRule
  // the @counter-style name (css_descriptor_at_rules.cpp)
  counterStyleInvalid, // then counterStyleIdentifier and counterStyleNameFollows
  counterStyleMissing, // the text of counterStyleInvalid; then counterStyleNameFollows
  // the @property descriptors and a declaration without a colon (css_rule_descriptors.cpp, style_declarations.cpp)
  propertyNoSyntax,       // then propertyRuleIgnored
  propertyNoInherits,     // then propertyRuleIgnored
  propertyNoInitialValue, // then propertyRuleIgnored
  missingColon,           // then colonMissing or colonMissingIncomplete
  missingColonEquals,     // the text of missingColon; then equalsForColon
  missingColonImportant,  // the text of missingColon; then importantInName
  missingColonClass,      // the text of missingColon; then classAttributeValue
  // the selector parser: combinators, commas, parts, attribute modifiers (style_selectors.cpp)
  unexpectedSelectorText, // {1} the text (shortened)
  combinatorInCompound,
  misplacedCombinator,
  textAfterSelector,
  commaWithoutBefore,
  onlyOneSelector,
  commaWithoutAfter,
  expectedPart,
  columnCombinator,
  caseInsensitiveModifier,
  caseSensitiveModifier,
  // the value checkers' notes (css_calc.cpp)
  divisionNote,
  // the value checkers' notes (css_checkers_alignment.cpp)
  flexboxCSSgrowshrinkuseflex,
  numcssallpropused, // {1} the property name
  // the value checkers' notes (css_checkers_animation.cpp)
  accessAnimSeizureWCAG23,
  // the value checkers' notes (css_checkers_background.cpp)
  baselineShiftCompat,
  backgroundimagemobile,
  shouldPropertyBackgroundInsteadBackground,
  numcssbackgroundrepeatxOrY,
  // the value checkers' notes (css_checkers_border.cpp)
  borderResetBorderImage,
  borderBlockStartBorderTopStyleOmitted, // {1} the property name
  // the value checkers' notes (css_checkers_box.cpp)
  orderPropNavAccess,
  contentcsspropusedwithoutbeforeorafter, // {1} the property name
  msieGencursorused,
  directionPropertyWarn,
  columnFillBalanceAll, // {1} the property name
  contentVisibilityAutoAccess,
  fillOpacityPercentValueCompat, // {1} the property name
  flexDirPropNavAccess,
  width100vh,
  // the value checkers' notes (css_checkers_font.cpp)
  fontFamilyNoGenericFontName,
  fontSizeAdjustTwoValueSyntaxCompat,
  fontStyleObliqueAngleUsed,
  // the value checkers' notes (css_checkers_grid.cpp)
  gridSubgridUsed,
  gridMasonryUsed, // {1} the property name
  // the value checkers' notes (css_outline_checkers.cpp)
  mozOutlineRadius,
  // the value checkers' notes (css_shape_function_checkers.cpp)
  polygonSpecifiesLessThanVertices,
  valuesBasicShapePath,
  // the value checkers' notes (css_substitution_function_checkers.cpp)
  attrFallbackCompat,
  noteUserAgentDefinedProperty,
  // the value checkers' notes (css_text_checkers.cpp)
  textAlignMatchparentUsed,      // {1} the property name
  textcombineuprightDigits,      // {1} the property name
  textdecorationlineNewcss4val1, // {1} the property name
  textdecorlineBlinkDep,
  textdecorationthicknessPercentage, // {1} the property name
  textdecorationThicknessCompat,
  textdecorationskipinkAll, // {1} the property name
  textEmphasisStyleStringOneCharWarning,
  textemphasisposRightleftMissing, // {1} the property name
  textindentHangingOrEachline,     // {1} the property name
  textorientationSidewaysRight,
  textorientationSideways,         // {1} the property
  textoverflow2valuesCompat,       // {1} the property name
  textUnderlineOffsetPercentage,   // {1} the property name
  textUnderlinePosFromFont,        // {1} the property name
  textUnderlinePosLeftRightCompat, // {1} the property name
  shapesmoduleCSScompat,
  // the value checkers' notes (css_typed_tests.cpp)
  newAngleUnitNote, // {1} the unit
  // the value checkers' notes (css_view_checkers.cpp)
  touchActionNoneAccess,
  unicodebidiIsolateused,
  unicodebidiIsooverOrPlaintextused,
  propwillchangetip,
  wordBreakBreakWordValueDep,
  wordspacingPercantageValueCompat, // {1} the property name
  writingmodeLrLrtbRlObsvalue,      // {1} the property name
  writingmodeTbTbrlObsvalue,        // {1} the property name
  writingModeSidewaysCompat,        // {1} the property name
  displaynonevisibilityhiddenmobile,
  displaynonevisibilityhiddenseo,
  displayCsspropNoneAccess,
  // the value checkers' notes (style_background_values.cpp)
  backgroundclipboxValue,
  // the value checkers' notes (style_colour_test.cpp)
  colorrgbaorrrggbbaaused,
  // the value checkers' notes (style_display_values.cpp)
  displayBoxContentsAccess,
  // the box-alignment and appearance notes (css_checkers_alignment.cpp)
  aligncontentLastbaselineUsed,      // {1} the property name
  aligncontentFirstbaselineUsed,     // {1} the property name
  aligncontentBaselineUsed,          // {1} the property name
  aligncontentSpaceevenlyUsed,       // {1} the property name
  aligncontentSafeunsafeUsed,        // {1} the property name
  aligncontentStartendUsed,          // {1} the property name
  alignitemsLastBaselineUsed,        // {1} the property name
  alignitemsFirstBaselineUsed,       // {1} the property name
  alignitemsStartendUsed,            // {1} the property name
  alignitemsSafeunsafeUsed,          // {1} the property name
  alignselfSafeunsafeUsed,           // {1} the property name
  appearanceAutoValue,               // {1} the value
  appearanceFf6364removedValue,      // {1} the value
  appearanceOtherjunkValue,          // {1} the value
  appearanceMeterbarValue,           // {1} the value
  appearanceProgressbarValue,        // {1} the value
  appearanceTextfieldmultilineValue, // {1} the value
  // the accessibility notes of the value checkers; a ...Wcag row has the text of the row before it
  textTransformUppercaseAccess, // css_text_checkers.cpp
  textTransformUppercaseAccessWcag,
  wordSpacingAccess, // css_view_checkers.cpp; then the value's sentence
  wordSpacingAccessWcag21,
  contentCssPropAccess, // css_checkers_box.cpp
  contentCssPropAccessWcag,
  backgroundimageAccessibility, // css_checkers_background.cpp
  backgroundimageAccessibilityWcag,
  // the keyword notes of the box checkers (css_checkers_box.cpp)
  captionSideTopBottomOutsideNonstandard, // {1} the property name
  captionSideInlineValuesCompat,          // {1} the property name
  captionSideBlockValuesCompat,           // {1} the property name
  clearInlineValuesCompat,                // {1} the property name
  // the support notes of the math functions (css_math_function_checkers.cpp)
  expFunctionUsedCompat,
  hypotFunctionUsedCompat,
  logFunctionUsedCompat,
  powFunctionUsedCompat,
  sqrtFunctionUsedCompat,
  // the rgb() and hsl() notes (style_colour_rgb_hsl.cpp); an ...Hsl... row has the text of the row before it
  opaqueAlphaRgba, // {1} the function, {2} the colour without alpha
  opaqueAlphaHsla,
  alphaWithRgb, // {1} the function, {2} its alpha form; then alphaFormInstead
  alphaWithHsl,
  missingAlphaRgba, // {1} the function, {2} the colour without alpha
  missingAlphaHsla,
  percentAlphaRgb, // {1} the function; then alphaNumberInstead
  percentAlphaHsl,
  spaceSeparatedChannels, // then commaSeparatedInstead
  decimalRgbChannel,      // {1} the number; then integerChannelInstead
  rgbaCss3Support,
  hslaLegacyAlias,
  hslCss3Support, // then considerColourInstead
  // the space-syntax colour functions' notes (style_colour_modern.cpp); a ...BRange row has the text of the row
  // before it
  hwbSupport, // then considerColourInstead
  labSupport,
  lchSupport,
  oklabSupport,
  oklchSupport,
  colorFunctionSupport,
  labARange,
  labBRange,
  lchChromaRange,
  oklabLightnessRange,
  oklabARange,
  oklabBRange,
  oklchLightnessRange,
  oklchChromaRange,
  // the colour functions' arguments (style_colour_args.cpp)
  relativeRgbSupport,
  relativeHslSupport,
  relativeLabSupport,
  relativeLchSupport,
  relativeHwbSupport,
  relativeColorSupport,
  hueUnit,              // {1} the unit; then useUnescapedName with the number and the value as written
  noneInLegacyFunction, // then noneMayInvalidate
  noneValueSupport,     // then noneMayInvalidate
  // quotation marks and url() (style_value_text.cpp)
  misplacedQuotation, // {1} the property
  unescapedUrlChar,
  curlyQuotedUrl,
  unquotedDataUri, // then unquotedUrlLegacy
  emptyUrl,        // then urlExpected and unquotedUrlLegacy
  unquotedUrl,     // then unquotedUrlLegacy
  dataUriUtf8,     // the text of badDataUri; then the details
  badDataUri,      // then the details
  // the sizing keywords, float and cursor (style_sizing_values.cpp)
  widthIntrinsic,
  heightIntrinsic, // the text of widthIntrinsic
  widthFillAvailable,
  heightFillAvailable, // the text of widthFillAvailable
  stretchWidthLike,
  stretchSize,       // the text of stretchWidthLike
  floatInlineValues, // {1} the property
  cursorImageSupport,
  cursorHotspotY, // {1} the property; then cursorHotspotNote
  // :lang() codes (style_small_values.cpp)
  quotedLangCode,     // then oneUnquotedLangCode
  wildcardLangCode,   // {1} the code
  langCodeInSupports, // {1} the code
  langCodeInvalid,    // the text of langCodeInSupports
  // image-rendering, image-orientation, justify-content, place-content (css_checkers_hyphens_justify.cpp); each {1}
  // the property
  imageRenderingSmooth,
  imageRenderingOptimize,
  orientationFlip, // then rotateInstead
  orientationFlipStrict,
  justifyFirstLastBaseline,
  justifyBaseline,
  justifySpaceEvenly,
  justifyStretch,
  justifySafeUnsafe,
  justifyStartEnd,
  justifyLeftRight,
  placeContentOneValue,
  // the background layers (style_background_values.cpp)
  repeatStyleRepeated,
  bgImageRepeated,
  attachmentRepeated,
  backgroundColorRepeated,
  visualBoxRepeated,
  bgPositionRepeated,
  bgSizeMisplaced,
  attachmentLocalSafari,
  bgSizeExpected,
  positionXyTwoValues,
  layerAfterFinal, // then finalLayerColour
  // the box alignment values (style_alignment_values.cpp)
  alignContentLeftRight,  // {1} the property
  justifyContentBaseline, // {1} the property
  alignItemsLeftRight,    // {1} the property
  alignSelfLeftRight,     // {1} the property
  baselineMissing,        // {1} the edge keyword
  baselineBeforeFirstLast,
  anchorCenterSupport,
  selfPositionMissing,  // {1} the overflow position
  overflowPositionLate, // {1} the overflow position
  keywordExpected,      // {1} the keyword
  // var(), touch-action, display keywords and the turn unit (css_substitution.cpp, css_text_values.cpp,
  // style_display_values.cpp, css_typed_tests.cpp)
  varInFunction, // then varSupport
  varInValue,    // then varSupport
  touchActionIos,
  touchActionPan,
  displayMultiKeyword, // {1} the property
  turnUnit,            // {1} the unit, {2} the angle in degrees, {3} in gradians
  // the CSS3 and level 4 pseudo-class notes, the exclusive state pairs, the validity note (css_pseudo_notes.cpp)
  css3PseudoClassNew,         // {1} the name, {2} otherNthPseudoClasses or nothing
  css3EnabledDisabled,        // the text of css3PseudoClassNew
  css3Empty,                  // the text of css3PseudoClassNew
  css3Default,                // the text of css3PseudoClassNew
  css3OfType,                 // the text of css3PseudoClassNew
  css3OnlyChild,              // the text of css3PseudoClassNew
  css3OptionalRequired,       // the text of css3PseudoClassNew
  css3InOutOfRange,           // the text of css3PseudoClassNew
  css3Indeterminate,          // the text of css3PseudoClassNew
  css3InvalidValid,           // the text of css3PseudoClassNew
  css3LastChild,              // the text of css3PseudoClassNew
  css3Root,                   // the text of css3PseudoClassNew
  css3Nth,                    // the text of css3PseudoClassNew
  css3Not,                    // the text of css3PseudoClassNew
  level4PseudoClassNew,       // {1} the name as shown
  level4AnyLink,              // the text of level4PseudoClassNew
  level4BufferingStalled,     // {1} the name as shown
  level4Current,              // the text of level4BufferingStalled
  level4FocusWithin,          // the text of level4PseudoClassNew
  level4FocusVisible,         // the text of level4PseudoClassNew
  level4PastFuture,           // the text of level4PseudoClassNew
  level4Has,                  // the text of level4PseudoClassNew
  level4Is,                   // the text of level4PseudoClassNew
  level5LocalLink,            // the text of level4BufferingStalled
  level4MutedVolumeLocked,    // the text of level4BufferingStalled
  level4NthCol,               // {1} the name as shown
  level4Open,                 // the text of level4PseudoClassNew
  level4PlaceholderShown,     // the text of level4PseudoClassNew
  level4PlayingPausedSeeking, // the text of level4BufferingStalled
  level4ReadOnlyWrite,        // the text of level4PseudoClassNew
  level4Scope,                // the text of level4PseudoClassNew
  level4TargetWithin,         // the text of level4NthCol
  level4UserInvalid,          // the text of level4PseudoClassNew
  level4UserValid,            // the text of level4PseudoClassNew
  exclusiveValidInvalid,      // {1} the first pseudo-class, {2} the second
  exclusiveInOutOfRange,      // the text of exclusiveValidInvalid
  exclusiveRequiredOptional,  // the text of exclusiveValidInvalid
  exclusiveReadOnlyReadWrite, // the text of exclusiveValidInvalid
  exclusiveLinkVisited,       // the text of exclusiveValidInvalid
  exclusiveUserValidInvalid,  // the text of exclusiveValidInvalid
  validityColourAlone,        // {1} validityColourExample or nothing
  // the family notes of the vendor-prefixed names (css_property_notes.cpp); a ...Strict row has the text of the row
  // after it
  khtmlFamilyStrict,
  khtmlFamily, // {1} the name, {2} khtmlFamilyExtra or nothing
  mozFamilyStrict,
  mozFamily, // {1} the name, {2} mozFamilyExtra or nothing
  msFamilyStrict,
  msFamily, // {1} the name, {2} msFamilyExtra or nothing
  webkitFamilyStrict,
  webkitFamily, // {1} the name, {2} webkitFamilyExtra or nothing
  // the status notes of the media features, a row for each status a feature is marked with; {1} the feature, {2}
  // its kind (css_media_features.cpp)
  deviceAspectRatioDeprecated,
  deviceHeightDeprecated,
  deviceWidthDeprecated,
  devicePostureGaining,
  dynamicRangePoor,
  environmentBlendingPoor,
  forcedColorsPoor,
  horizontalSegmentsGaining,
  invertedColorsPoor,
  navControlsPoor,
  overflowBlockGaining,
  overflowInlineGaining,
  reducedDataPoor,
  reducedTransparencyGaining,
  scanPoor,
  scriptingGaining,
  updateGaining,
  verticalSegmentsPoor,
  videoColorGamutPoor,
  videoDynamicRangePoor,
  webkitPixelRatioStrict,
  webkitPixelRatio,
  pixelRatioDeprecated,
  mozFeatureNonStandard,
  imagesInMenusObsolete,
  webkitFeatureNonStandard,
  webkitAnimationDeprecated,
  vendorFeatureNonStandard,
  // the pseudo-class notes and the unknown vendor pseudo-classes (css_pseudo_classes.cpp); a ...Sel row (in a
  // supports-selector test) has the text of the row before it
  langSupport,
  autofillSupport,
  blankSupport,
  definedSupport,
  hasSlottedSupport,
  linkTip,
  matchesRenamed,
  pictureInPictureSupport,
  targetSupport,
  dirSupport,
  popoverOpenSupport,
  stateSupport,
  targetCurrentSupport,
  fullscreenMobile,
  hostSupport,
  hostFunctionSupport,
  hostContextSupport,
  mozPseudoClassUnknown, // {1} the name
  mozPseudoClassUnknownSel,
  msPseudoClassUnknown, // {1} the name
  msPseudoClassUnknownSel,
  // the pseudo-element support notes (css_pseudo_elements.cpp); {1} the name where the text names it
  cueSupport,
  cueArgumentSupport,
  cueRegionSupport,
  cueRegionFunctionSupport,
  highlightSupport,
  partSupport,
  pickerSupport,
  scrollButtonSupport,
  slottedSupport,
  viewTransitionPseudoSupport,
  detailsContentSupport,
  fileSelectorButtonSupport,
  grammarErrorSupport,
  markerSupport,
  placeholderSupport,
  spellingErrorSupport,
  targetTextSupport,
  backdropSupport,
  checkmarkSupport,
  pickerIconSupport,
  scrollMarkerSupport,
  // the proprietary and unknown vendor-prefixed property names (css_property_names_check.cpp); {1} the name, {2} the
  // extended sentence or nothing; a ...Strict row has the text of the row after it
  appleStrict,
  appleProperty,
  operaStrict,
  operaProperty,
  wapStrict,
  wapProperty,
  xvStrict,
  xvProperty,
  unknownVendorStrict, // {1} the name
  unknownVendor,
  khtmlUnknownStrict, // {1} the name, {2} dashPropertiesIgnored or nothing, {3} the maker's sentence or nothing
  khtmlUnknown,
  mozUnknownStrict,
  mozUnknown,
  msUnknownStrict,
  msUnknown,
  webkitUnknownStrict,
  webkitUnknown,
  // the property subsets of pseudo-elements and :visited (css_pseudo_subsets.cpp); {1} the property
  cueBadProperty,
  cueFunctionBadProperty,
  firstLetterBadProperty,
  firstLineBadProperty,
  highlightBadProperty,
  markerBadProperty,
  selectionBadProperty,
  visitedBadProperty,
  // an invalid type selector (css_selector_checks.cpp); the ...TypeSelector rows with no text of their own have the
  // text of invalidTypeSelector
  invalidTypeSelector,
  nestingTypeSelector,
  markupTypeSelector,
  dotTypeSelector,
  parenthesisTypeSelector,
  functionTypeSelector, // {1} the name
  markupCommentSelector,
  tagInSelector, // {1} the element
  commentEndSelector,
  missingClassName,
  invalidClassStart,
  // the CSS-wide keywords' support notes and a failed value check (css_check_runner.cpp)
  unsetSupport,
  initialSupport,
  revertSupport,
  revertLayerSupport,
  checkerFailed, // {1} the property
  // a longhand beside the "transition" shorthand (css_rule_checks.cpp)
  transitionShorthand, // {1} the longhand
  // the properties with steps of their own (css_property_dispatch.cpp) and expression() (css_expected_values.cpp)
  msoProperty,      // {1} the name
  tabStopsProperty, // {1} the name
  varPrefix,        // {1} the name
  varPrefixVendor,  // the text of varPrefix
  varPrefixStrict,  // the text of varPrefix
  expressionValueStrict,
  expressionValue, // the text of expressionValueStrict
  // the obsolete IE filter syntax (css_checkers_box.cpp)
  ieFilterStrict,
  ieFilter, // the text of ieFilterStrict
  // the border shorthands and border-image (css_checkers_border.cpp)
  borderStyleRepeated, // {1} the component's name
  borderWidthRepeated, // the text of borderStyleRepeated
  borderColourRepeated,
  sideStyleRepeated,
  sideWidthRepeated,
  sideColourRepeated,
  logicalStyleRepeated,
  logicalWidthRepeated,
  logicalColourRepeated,
  borderLineStyleOmitted, // {1} the property
  borderImageOutsetAfterSlash,
  borderImageWidthAfterSlash,
  // the OpenType tags, font-style's accessibility note, <ratio> and font technologies (css_font_values.cpp)
  featureTagUnquoted, // then tagNotQuoted
  featureTagLength,   // the text of featureTagUnquoted; then tagNotFourCharacters
  featureTagAscii,    // the text of featureTagUnquoted; then tagOutsideAscii
  axisTagUnquoted,    // then tagNotQuoted
  axisTagLength,      // the text of axisTagUnquoted; then tagNotFourCharacters
  axisTagAscii,       // the text of axisTagUnquoted; then tagOutsideAscii
  axisNoNumber,
  axisBadNumber,
  italicSections,
  italicSectionsWcag, // the text of italicSections
  ratioPositive,
  ratioSingle,
  techStringInSupports,
  techString,            // the text of techStringInSupports
  techUnknownInSupports, // {1} the technology
  techUnknown,           // the text of techUnknownInSupports
  // font-family names (css_checkers_font.cpp)
  familyNameSpaces, // {1} the name; then styleAttributeQuotes
  // initial-letter (css_checkers_hyphens_justify.cpp)
  initialLetterNumberAfter, // {1} the keyword
  initialLetterNumber,
  initialLetterInteger,
  initialLetterIntegerHere,
  // transition (css_view_checkers.cpp)
  transitionNoneInList, // {1} the property
  // font-variant-numeric digits and text-transform math values (css_text_checkers.cpp)
  digitsRange,
  mathValueUnknown, // {1} the value, {2} the property; then recognizedMathValues
  // letter-spacing, line-height, list-style-type and the maximum sizes (css_flow_checkers.cpp)
  letterSpacingAccess,
  letterSpacingAccessWcag, // the text of letterSpacingAccess
  lineHeightUnitless,      // then unitlessLineHeightWhy or unitlessPreferred
  listStyleValueSupport,   // {1} the value
  listStyleString,
  maxHeightZoom,           // {1} the property
  maxWidthZoom,            // the text of maxHeightZoom
  blendModePlusBackground, // {1} the value, {2} the property
  blendModePlus,           // the text of blendModePlusBackground
  // the grid lines and templates (css_checkers_grid.cpp)
  gridAreaLineExpected,
  gridLineExpected, // the text of gridAreaLineExpected
  gridAreaSameRows, // {1} the property, {2} the lines
  gridAreaSameColumns,
  gridColumnSameLines,
  gridRowSameLines,
  gridTemplateColumnsAfterSlash,
  explicitTrackListAfterSlash,
  // the scrollbars and scroll snapping (css_scroll_checkers.cpp)
  scrollbarWidthAccess,
  touchTargetSize,
  snapAxisBefore, // {1} the strictness keyword
  scrollbarColourChange,
  ieScrollbarProperty, // {1} the property
  // font-stretch (css_font_shorthand.cpp)
  condensedFont,
  condensedFontWcag, // the text of condensedFont
  // overlay, outline-style and the -ms- overflow axes (css_outline_checkers.cpp)
  overlayProperty,
  outlineStyleAuto, // {1} the property, {2} the value
  msOverflowAxisStrict,
  msOverflowAxis, // the text of msOverflowAxisStrict
  // paint-order, position: sticky, resize and pointer-events (css_position_checkers.cpp)
  paintOrderSupport, // {1} the property
  positionSticky,    // {1} the value, {2} the property; then stickyTableContainers
  resizeNoneTextarea,
  resizeFlowRelative,   // {1} the property
  pointerEventsSupport, // {1} the property
  // the gradients' colour stops and interpolation methods (css_gradient_values.cpp)
  doublePositionStops,
  doublePositionConicStops,
  hueKeywordAfter, // {1} the keyword
  hueKeywordsHere,
  hueMethodRectangular, // {1} the colour space
  colourSpaceAfterIn,
  // the namespace notes and the capital-letter units (style_value_links.cpp)
  namespaceVerticalBar,
  namespaceAtRule,
  millisecondsCase, // {1} the unit
  secondsCase,      // the text of millisecondsCase
  // the punctuation and repetition reports (style_value_matching.cpp)
  repeatedValueWith, // {1} the type, {2} the earlier value
  repeatedValue,     // {1} the type
  // unquoted font family names (css_font_shorthand.cpp)
  familySpacesUnquoted, // {1} the name, {2} what it contains; then missingCommas
  familyDigitsUnquoted, // the text of familySpacesUnquoted
  // the function checkers (css_*function*.cpp, css_calc.cpp, css_shape_commands.cpp, css_timeline_values.cpp)
  absFunctionCompat, // {1} the shorthand note
  trigonometricArgumentType, // {1} the function, {2} the type provided
  inverseTrigonometricArgumentType, // {1} the function, {2} the type provided
  expArgumentType, // the text of inverseTrigonometricArgumentType
  sqrtArgumentType, // the text of inverseTrigonometricArgumentType
  randomTypesDiffer, // {1} the first type, {2} which sum, {3} its type
  calcOnStrings,
  calcSizeCompat, // {1} the shorthand note
  sizeAfterAnyBasis,
  sizeInBasisSum,
  clampCompat,
  maxMinCompat,
  modCompat, // {1} the shorthand note
  progressCompat, // {1} the shorthand note
  randomCompat, // {1} the shorthand note
  sumAfterComma,
  remCompat, // {1} the shorthand note
  roundCompat, // {1} the shorthand note
  signFunctionCompat, // {1} the shorthand note
  selectorListAfterOf,
  varOnlyDashes,
  varWithoutDashes,
  typeFunctionCompat,
  reversedCompat, // {1} the shorthand note
  symbolsCompat,
  targetCounterCompat,
  targetCountersCompat,
  targetTextCompat,
  leaderCompat,
  emptyLocalFamily,
  paintCompat,
  paletteMixCompat, // {1} the shorthand note
  langListCompat,
  selectorFunctionCompat, // then olderBrowsersSelector
  formatKeywordQuotes, // {1} the keyword; then formatQuotedInstead
  formatStringUnknown, // then recognizedFormatStrings
  techCompat,
  contrastColorAccess,
  colorContrastRenamed, // {1} the shorthand note
  colorMixCompat, // {1} the shorthand note
  contrastColorCompat, // {1} the shorthand note
  deviceCmykCompat,
  lightDarkCompat,
  angleAfterFrom,
  angleAfterFromHere, // with a token after it
  crossFadeOldCompat,
  crossFadeSpecCompat, // then crossFadeDualImage
  elementCompat, // {1} the shorthand note
  imageCompat,
  imageSetCompat,
  dynamicRangeLimitMixCompat, // {1} the shorthand note
  anchorCompat,
  anchorSizeCompat,
  attrCompat,
  envNameQuoted,
  titlebarAreaHeightEnv, // {1} the variable
  titlebarAreaWidthEnv, // the text of titlebarAreaHeightEnv
  titlebarAreaXEnv, // the text of titlebarAreaHeightEnv
  titlebarAreaYEnv, // the text of titlebarAreaHeightEnv
  keyboardInsetTopEnv, // the text of titlebarAreaHeightEnv
  keyboardInsetRightEnv, // the text of titlebarAreaHeightEnv
  keyboardInsetBottomEnv, // the text of titlebarAreaHeightEnv
  keyboardInsetLeftEnv, // the text of titlebarAreaHeightEnv
  keyboardInsetWidthEnv, // the text of titlebarAreaHeightEnv
  keyboardInsetHeightEnv, // the text of titlebarAreaHeightEnv
  titlebarEnvCompat, // {1} the variable
  envCommaExpected,
  ifCompat,
  identCompat,
  expressionObsolete,
  linearCompat,
  fitContentInHeight, // {1} the property as written
  fitContentInMinHeight, // the text of fitContentInHeight
  fitContentInMaxHeight, // the text of fitContentInHeight
  fitContentInWidth, // the text of fitContentInHeight
  fitContentInMinWidth, // the text of fitContentInHeight
  fitContentInMaxWidth, // the text of fitContentInHeight
  fitContentInBlockSize, // the text of fitContentInHeight
  fitContentInMaxBlockSize, // the text of fitContentInHeight
  fitContentInMinBlockSize, // the text of fitContentInHeight
  fitContentInInlineSize, // the text of fitContentInHeight
  fitContentInMaxInlineSize, // the text of fitContentInHeight
  fitContentInMinInlineSize, // the text of fitContentInHeight
  rectCompat, // {1} the shorthand note
  xywhCompat, // {1} the shorthand note
  shapeCompat, // {1} the shorthand note
  rayCompat, // {1} the shorthand note
  calcSumOperand, // {1} the operator
  calcSumOperandHere, // {1} the operator
  calcProductOperand, // {1} the operator
  calcProductOperandHere, // {1} the operator
  calcKeywordE,
  calcKeywordPi,
  calcKeywordNaN,
  calcKeywordInfinity,
  calcOperandTypes, // {1} and {2} the types
  calcUnitMixing, // {1} and {2} the types
  calcProductUnitless, // {1} and {3} the types, {2} the operator
  calcProductInvalid, // {1} and {3} the types, {2} the operator
  calcDivisionByZero,
  calcNaNCase,
  calcGroupSum,
  calcRightParenthesisAfter,
  calcRightParenthesisHere,
  arcCommandExpected, // the arguments of a shape() command
  curveCommandExpected,
  hlineCommandExpected,
  lineCommandExpected,
  moveCommandExpected,
  smoothCommandExpected,
  vlineCommandExpected,
  spaceBeforeParenthesis, // {1} the function name in lower case
  functionTypeMismatch, // {1} the type expected, {2} the type found; then zeroSeconds for a time
  valueTypeMismatch, // the same for a value that is not a function call
  rectCommas,
  functionsNestedTooDeep,
  customFunction, // {1} the function name; then customFunctionSupport
  // the colour functions' errors (style_colour_args.cpp, style_colour_rgb_hsl.cpp, style_colour_modern.cpp): a
  // ...InAttribute row has the text of the row before it and the category a style attribute's errors take
  fromColourExpected,
  fromColourExpectedInAttribute,
  colourParseError,
  colourParseErrorInAttribute,
  commaNotSpaceSeparated,
  commaNotSpaceSeparatedInAttribute,
  modernSpaceMissing, // the text of mixedSpaceMissing
  modernSpaceMissingInAttribute,
  commaMixedWithSpaces,
  commaMixedWithSpacesInAttribute,
  mixedSpaceMissing,
  mixedSpaceMissingInAttribute,
  channelSeparatorMissing,
  channelSeparatorMissingInAttribute,
  alphaSlashExpected,
  alphaSlashExpectedInAttribute,
  alphaAfterSlashMissing,
  alphaAfterSlashMissingInAttribute,
  noneNotInCommaSyntax,
  noneNotInCommaSyntaxInAttribute,
  rgbPercentRange,
  rgbPercentRangeInAttribute,
  rgbIntegerRange, // {1} the number
  rgbIntegerRangeInAttribute,
  rgbBothSyntax, // then rgbBothDetails
  rgbBothSyntaxInAttribute,
  rgbLegacySyntax, // then rgbLegacyDetails and modernRgbAlso
  rgbLegacySyntaxInAttribute,
  rgbaLegacySyntax, // then rgbaLegacyDetails
  rgbaLegacySyntaxInAttribute,
  rgbModernSyntax, // as it is: its "{3}" is the grammar's
  rgbModernSyntaxInAttribute,
  hslBothSyntax, // then hslBothDetails
  hslBothSyntaxInAttribute,
  hslLegacySyntax, // then hslLegacyDetails and modernHslAlso
  hslLegacySyntaxInAttribute,
  hslaLegacySyntax, // then hslaLegacyDetails
  hslaLegacySyntaxInAttribute,
  hslModernSyntax,
  hslModernSyntaxInAttribute,
  hwbModernSyntax, // {1} the function's name, {2} its grammar (a sentence); the text of each ...ModernSyntax below
  hwbModernSyntaxInAttribute,
  labModernSyntax,
  labModernSyntaxInAttribute,
  lchModernSyntax,
  lchModernSyntaxInAttribute,
  oklabModernSyntax,
  oklabModernSyntaxInAttribute,
  oklchModernSyntax,
  oklchModernSyntaxInAttribute,
  colorModernSyntax,
  colorModernSyntaxInAttribute,
  hwbSyntax, // then hwbHueNote
  hwbSyntaxInAttribute,
  labSyntax,
  labSyntaxInAttribute,
  lchSyntax, // then hueAngleNote
  lchSyntaxInAttribute,
  oklabSyntax,
  oklabSyntaxInAttribute,
  oklchSyntax,
  oklchSyntaxInAttribute,
  colorSyntax,
  colorSyntaxInAttribute,
  colorSpaceExpected,
  colorSpaceExpectedInAttribute,
  // the property checkers (css_*_checkers.cpp, css_*_values.cpp, style_*_values.cpp)
  writingModeTbLr,                // {1} the property
  zoomReset,                      // {1} the property
  zoomNormal,                     // {1} the property
  backgroundClipTextContrast,     // {1} the property, {2} the criterion or nothing; then backgroundClipTextFallback
  backgroundClipTextContrastWcag, // the text of backgroundClipTextContrast
  overflowWrapAnywhere,
  mozScrollbarsNone, // {1} the value
  mozScrollbarsAxis,
  overflowClipSupport,
  maxWidthImageHeight,
  fullSizeKanaSupport,               // {1} the value, {2} the property
  fullWidthSupport,                  // {1} the value, {2} the property
  mozillaDisplayValue,               // {1} the value, {2} the property; then displayedForValues and the values
  mozillaDisplayValueStrict,         // the text of mozillaDisplayValue
  oldFlexbox2009,                    // {1} the value, {2} the property, {3} the article's address
  oldFlexbox2009Strict,              // the text of oldFlexbox2009
  oldFlexbox2012,                    // {1} the value, {2} the property
  oldFlexbox2012Strict,              // the text of oldFlexbox2012
  scrollbarColorDarkLight,           // {1} the property
  quotesAutoSupport,                 // {1} the property
  rubyInterCharacter,                // {1} the property
  rubyAlternate,                     // {1} the property
  maskClipNonStandard,               // {1} the property
  imageOrientationNone,              // {1} the property
  alignmentBaselineDeprecated,       // {1} the value, {2} the property; then displayedForValues and the values
  alignmentBaselineDeprecatedStrict, // the text of alignmentBaselineDeprecated
  flexboxSupport,                    // {1} the support page, {2} the guide
  textOverflowString,                // {1} the property
  shadowLengthsMissing,
  percentageOutOfRange,
  positiveIntegerRequired,
  nonZeroIntegerRequired,
  keyframesStringKeyword, // {1} the string
  keyframesIdentKeyword,  // {1} the name
  justifyItemsAuto,
  fontVariantAllCaps,           // a WCAG 2.1 check's row (with WCAG 2 checks on); the text of each below
  fontVariantAllCapsAccess,     // a WCAG 2.1 check's row (general accessibility)
  fontVariantAllCapsNote,       // the note without WCAG 2.1 (with WCAG 2 checks on)
  fontVariantAllCapsNoteAccess, // the note without WCAG 2.1 (general accessibility)
  // the selector, pseudo-class and pseudo-element, sheet, at-rule and property name files
  chainAndInsteadOfOr, // then parenthesesOrder
  chainOrInsteadOfAnd, // then parenthesesOrder
  svgFontDeprecated,
  atRuleNoName, // {1} the at-rule
  atRuleProprietary, // {1} the at-rule
  tailwindApplyIgnored, // {1} the at-rule
  tailwindIgnored, // {1} the at-rule
  scssAtRule, // {1} the at-rule
  atRuleUnknown, // {1} the at-rule; then pageOnlyMarginRules or atRuleMisspelled
  featureValuesSupport,
  paletteValuesSupport,
  counterStyleSupport,
  propertyRuleSupport,
  functionRuleSupport,
  viewportRuleSupport,
  colorProfileSupport,
  positionTrySupport,
  containerNotMissing, // {1} the "not"
  containerMixedAnd, // {1} the operator; then mixedNeedParentheses
  containerMixedOr, // {1} the operator; then mixedNeedParentheses
  styleNotMissing, // {1} the "not"
  styleMixedAnd, // the text of containerMixedAnd
  styleMixedOr, // the text of containerMixedOr
  anchoredMixedAnd, // the text of containerMixedAnd
  anchoredMixedOr, // the text of containerMixedOr
  anchoredNotMissing, // {1} the "not"
  thinWeight,
  thinWeightWcag, // the text of thinWeight, then " [AAA, 1.4.8]."
  unusedTypeSelectors, // {1} the names; then unusedTypeSelectorsAdvice
  unusedClasses, // {1} the names; then unusedClassesAdvice
  unusedIds, // {1} the names; then unusedIdsAdvice
  lexUnclosedString, // {1} the start mark
  lexBadEscape,
  lexUnclosedGroup,
  lexUnclosedFunction, // {1} the function's name
  nestedCommentStart, // then commentClosesAtFirstEnd
  doubleSlashComment,
  unknownAttributeSelector, // {1} the attribute
  classNotNfc,
  idNotNfc,
  proprietaryValueStrict,
  emojiAccessibility, // then emojiAccessibilityDetail
  complexListArgument, // {1} the pseudo-class
  complexListArgumentIs, // the text of complexListArgument
  complexListArgumentMatches, // the text of complexListArgument
  complexListArgumentPast, // the text of complexListArgument
  complexListArgumentCurrent, // the text of complexListArgument
  complexListArgumentFuture, // the text of complexListArgument
  complexListArgumentSel, // in a supports-selector test; the text of complexListArgument
  // the value checkers' core: numbers, lengths and their units (style_value_numbers.cpp)
  viewportVariantUnits,
  qUnit, // {1} the unit
  containerUnitsExtra,
  containerUnits,
  rcapUnit, // {1} the unit
  capUnit,  // the text of rcapUnit
  icUnit,   // the text of rcapUnit
  lhUnit,   // the text of rcapUnit
  rchUnit,  // the text of rcapUnit
  rexUnit,  // the text of rcapUnit
  ricUnit,  // the text of rcapUnit
  rlhUnit,  // the text of rcapUnit
  vbViUnits,
  newLengthUnit,      // {1} the unit
  viewportUnitInPage, // {1} the unit
  mozmmUnit,          // {1} the unit
  mozmmUnitStrict,    // the text of mozmmUnit
  vmUnit,             // {1} the unit
  vmUnitStrict,       // the text of vmUnit
  svgUnitCase,        // {1} the unit in lower case, {2} as written
  valueOutOfRange,    // {1} the value; then the bounds sentence
  // the value checkers' core: the expected punctuation (style_value_matching.cpp, style_text_cursors.cpp)
  colonAroundHere,
  colonAfterHere, // then mismatchedRightParenthesis after a ')'
  rightParenAroundHere,
  rightParenAfterHere,
  semicolonAroundHere,
  semicolonAfterHere,
  commaAroundHere,
  commaAfterHere,
  extraComma,
  extraSlash,
  // the value checkers' core: the colour notes (style_colour_test.cpp)
  mozUseTextColor,     // {1} the colour
  transparentSupport,  // {1} the value
  currentColorSupport, // {1} the value
  // the value checkers' core: numbers outside 0 to 1 and fractions where an integer is due (css_typed_matcher.cpp)
  opacityClamped,             // {1} the property
  shapeImageThresholdClamped, // the text of opacityClamped
  strokeOpacityClamped,       // the text of opacityClamped
  fillOpacityClamped,         // the text of opacityClamped
  stopOpacityClamped,         // the text of opacityClamped
  floodOpacityClamped,        // the text of opacityClamped
  outsideZeroToOneArgument,   // {1} the value
  outsideZeroToOne,           // {1} the property, {2} the value
  integerArgument,            // {1} the value, {2} its form (floatingPointForm or scientificNotationForm)
  integerPropertyFloatingPoint, // {1} the property, {2} the kind of name, {3} the value
  integerPropertyScientific,    // {1} the property, {2} the kind of name, {3} the value
  integerValue,                 // {1} the value, {2} its form
  // the value checkers' core: the hints after a refused value (css_value_hints.cpp)
  clearBothHint,
  displayHiddenHint,
  tableDisplayHint, // {1} the display type without "table-"
  fontStyleNormalHint,
  speakNeverHint,
  // the value checkers' core: the list matcher (css_list_matcher.cpp); a row each for the categories of a property's
  // value, a bad value, an attribute's value (none) and an SVG attribute's, sharing one text
  listElementExpected, // {1} what was expected (validExpected, aExpected or anExpected); then a time unit sentence
  listElementExpectedBadValue,
  listElementExpectedAttribute,
  listElementExpectedSvg,
  listCommaInstead, // {1} what was expected
  listCommaInsteadBadValue,
  listCommaInsteadAttribute,
  listCommaInsteadSvg,
  commaInSpaceList,
  commaInSpaceListAttribute,
  commaInSpaceListSvg,
  // the value checkers' core: <alpha-value> (style_small_values.cpp)
  alphaNumberClamped,
  alphaPercentSupport,
  alphaPercentMapped,
  count
};

// The sentences a check adds to an entry's text (with extended information, as a rule).
enum class CssSentence : uint16_t {
  charsetInStyle,
  charsetFirst,
  charsetLiteralAdvice,
  importBeforeNamespace,
  namespaceInvalidates,
  importFirst,
  shouldThisBe, // {1} the corrected name
  reSaveEncoding,
  reSaveInEditor,
  charsetQuoted,
  missingSemicolon,
  charsetSyntaxAdvice,
  importSemicolon,
  fullscreenDash,
  hoverNeverMatch,
  displayedOnce,
  useFontVariant,
  useBasicFontProperties,
  quotedFamilyRequested, // {1} the name
  reducedMotion,
  twoDashes,
  keyframesNameFollows,
  functionStillValid,
  importantCascade,
  onlyInPage,
  onlyInFeatureValues,
  colorStopListSyntax,
  olderBrowsersSyntax,
  brightlyLit,
  lastTime,
  supportFallback,
  // the vendor-prefixed and non-standard property notes (css_property_notes.cpp)
  useTextCombineUpright,
  // the pseudo-class arguments and syntax (css_pseudo_classes.cpp)
  notListContents,
  twoColonsDifferentiate,
  // the vendor and obsolete pseudo-elements (css_pseudo_elements.cpp)
  oneColonInstead, // {1} the name
  noMsPseudoElements,
  msPseudoElementsAre, // then the names
  // the sheet parser: blocks, braces and stray characters (style_sheet.cpp)
  isItMissing,
  extraRightParenthesis,
  mediaBlockSyntax,
  containerBlockSyntax,
  selectorPrecedesBlock,
  missingLeftBraceCause,
  semicolonsTerminate,
  blockFollowsSelectorExample,
  blockFollowsSelector,
  declarationsInBraces,
  rightBraceCommentedOut,
  // the rule checks: selector lists, nesting and colours (css_rule_checks.cpp)
  goodStyleHint,
  inheritedColours,
  contrastReference,
  // the media queries (css_media_queries.cpp)
  orNotValidHere,
  mixedNeedParentheses,
  deprecatedTypesInsufficient,
  deprecatedMediaTypes,
  unknownTypesFalse,
  // the at-rule names: escapes, a space after "@", AMP (css_at_rules.cpp)
  useUnescapedName, // {1} the name, {2} as written
  escapesNotRecommended,
  // the @counter-style name (css_descriptor_at_rules.cpp)
  counterStyleIdentifier, // {1} the identifier
  counterStyleNameFollows,
  // the @property descriptors and a declaration without a colon (css_rule_descriptors.cpp, style_declarations.cpp)
  propertyRuleIgnored,
  equalsForColon,
  importantInName,
  colonMissing,
  classAttributeValue,
  colonMissingIncomplete,
  // the rgb() and hsl() notes (style_colour_rgb_hsl.cpp)
  alphaFormInstead, // {1} the alpha form, {2} the function
  alphaNumberInstead,
  commaSeparatedInstead,
  integerChannelInstead,
  considerColourInstead, // {1} the colour
  // the colour functions' arguments (style_colour_args.cpp)
  noneMayInvalidate,
  // quotation marks and url() (style_value_text.cpp)
  unquotedUrlLegacy,
  urlExpected,
  // the cursor (style_sizing_values.cpp) and :lang() codes (style_small_values.cpp)
  cursorHotspotNote,
  oneUnquotedLangCode,
  // image-orientation (css_checkers_hyphens_justify.cpp)
  rotateInstead,
  // the background layers (style_background_values.cpp)
  finalLayerColour, // {1} the colour
  // var() (css_substitution.cpp)
  varSupport,
  // the CSS3 and level 4 pseudo-class notes and the validity note (css_pseudo_notes.cpp)
  otherNthPseudoClasses,
  css3EnabledDisabledExample,
  css3EmptyExample,
  css3DefaultExample,
  css3OfTypeExample,
  css3OnlyChildExample,
  css3OptionalRequiredExample,
  css3InOutOfRangeExample,
  css3IndeterminateExample,
  css3InvalidValidExample,
  css3LastChildExample,
  css3RootExample,
  css3NthExample,
  css3NotExample,
  unknownPseudoClassInvalidates,
  pseudoClassShownUpTo, // {1} the pseudo-classes, {2} the limit
  pseudoClassShownOnce, // {1} the pseudo-classes
  level4ShownUpTo3,
  level4SupportExample,
  focusVisibleExample,
  placeholderShownExample,
  readOnlyWriteExample,
  previouslyMatches,
  validityColourExample,
  validityIndicator,
  validityMoreInformation,
  levelAColour,
  // the property notes: families, support, missing alternatives, prefixed, no effect, obsolete (css_property_notes.cpp)
  khtmlFamilyExtra,
  mozFamilyExtra,
  msFamilyExtra,
  webkitFamilyExtra,
  anchorSupport,
  cornerSupport,
  borderBlockSupport,
  cueSupport,
  pauseSupport,
  restSupport,
  speechSupport,
  fontSmoothingSupport,
  rubySpanRemoved,
  backdropFilterSupport,
  textRenderingSupport,
  imageResolutionSupport,
  unicodeBidiHtml,
  bleedSupport,
  marksSupport,
  pageSizeSupport,
  fontSmoothingMisuse,
  overflowWrapRenamed,
  overflowWrapCompatibility,
  wordWrapNotUsed,
  fontVariationSupport,
  unicodeBidiDirAttribute,
  notWidelySupported,         // {1} the name, {2} the shorthand note, {3} the kind
  limitedOrNoSupport,         // {1} the name, {2} the shorthand note, {3} the kind
  mayNotYetBeSupported,       // {1} the name, {2} the kind
  relativelyNew,              // {1} the name, {2} the kind
  olderBrowsersMayNotSupport, // {1} the kind
  supportMayBeLimited,
  ifHtmlElements, // {1} the name
  becauseUsed,    // {1} the name
  considerMissingOne,
  considerMissing,
  recommendMissingOne,
  recommendMissing,
  prefixedUseless, // {1} the name
  removeProperty,
  shouldBeForm,         // {1} the name, {2} the form
  shouldBeOneOfForms,   // {1} the name, {2} the forms
  noKnownEffect,        // {1} the name
  shouldThisPropertyBe, // {1} the form
  formsWithEffect,      // {1} the forms
  propertiesDropped,    // {1} the names
  propertiesObsolete,   // {1} the names
  propertyDropped,      // {1} the name
  propertyObsolete,     // {1} the name
  noBrowserSupportsThese,
  noBrowserSupportsThis,
  someBrowsersThese,
  someBrowsersThis,
  auralObsolete,
  auralUnsupported,
  marqueeDropped,
  useTextOrientation,
  useForcedColorAdjust,
  imeModeSupport,
  insetAreaRenamed,
  positionTryOptionsRenamed,
  maskSourceTypeRenamed,
  motionRenamed,
  motionOffsetRenamed,
  motionPathRenamed,
  motionRotationRenamed,
  noModernBrowser,
  noModernBrowserUnprefixed,
  // the media features: status notes, new features and values (css_media_features.cpp)
  useAspectRatioFeature,
  useHeightFeature,
  useWidthFeature,
  invertedColorsSafari,
  scanUnsupported,
  resolutionAlternative,
  useResolutionDppx,
  deprecatedMayBeRemoved,
  obsoleteLikelyRemoved,
  level4FeatureNew,
  level5FeatureNew,
  featureMayNotBeSupported,
  otherFeatureNew,
  unknownFeaturesIgnored,
  hoverValues,
  pointerValues,
  colorGamutValues,
  devicePostureValues,
  displayModeValues,
  dynamicRangeValues,
  environmentBlendingValues,
  forcedColorsValues,
  invertedColorsValues,
  navControlsValues,
  orientationValues,
  overflowBlockValues,
  overflowInlineValues,
  prefersColorSchemeValues,
  prefersContrastValues,
  noPreferenceOrReduceValues,
  scanValues,
  scriptingValues,
  updateValues,
  mozOsVersionValues,
  mozWindowsThemeValues,
  msHighContrastValues,
  ratioValueExplained,
  ratioValue,
  nonNegativeLengthValue,
  resolutionNumber,
  resolutionUnitMissing,
  zeroOrOneValue,
  nonNegativeIntegerValue,
  monochromeValue,
  gridValue,
  positiveIntegerValue,
  pixelRatioValue,
  invalidFeatureValue,
  unknownValuesIgnored,
  // the host notes and the unknown vendor pseudo-classes (css_pseudo_classes.cpp)
  outsideShadowDom,
  mozFullScreen,
  webkitPseudoClassUnknown, // {1} the name
  webkitFullScreen,
  msFullscreen,
  msPseudoClassesAre, // then the names
  // the unknown WebKit pseudo-elements (css_pseudo_elements.cpp)
  webkitPseudoElementUnknown, // {1} the name
  pseudoClassInstead,
  // the proprietary and unknown vendor-prefixed property names (css_property_names_check.cpp)
  appleObsolete,
  operaObsolete,
  wapObsolete,
  xvObsolete,
  khtmlUnknownObsolete, // {1} the name
  khtmlAllObsolete,
  dashPropertiesIgnored,
  prefixCorrect,
  khtmlWorks,
  mozWorks,
  msWorks,
  webkitWorks,
  // the property status notes: non-standard, experimental and deprecated (css_status_notes.cpp)
  otherBrowsersUnlikely,
  ie50Only,
  ie55Only,
  kashidaDeprecated,
  ieOnly,
  gridGapNonStandard,
  layerBackgroundNonStandard,
  layoutGridNonStandard,
  otherBrowsersUnlikelyThese,
  snapMarginTopNonStandard,
  nonStandardProperty,   // {1} the name
  nonStandardProduction, // {1} the name
  nonStandardCareful,    // {1} the name
  mayNotSupportProperty,
  experimentalGroup,        // {1} the group's names
  experimentalProperty,     // {1} the name
  deprecatedNoSupport,      // {1} the name
  deprecatedLimitedSupport, // {1} the name
  deprecatedProperty,       // {1} the name
  // the property subsets of pseudo-elements and :visited (css_pseudo_subsets.cpp)
  cueAllowed,
  cueFunctionAllowed,
  highlightAllowed,
  markerAllowed,
  selectionAllowed,
  allowedSubsetOnly, // {1} the property
  propertyNotAllowedHere,
  visitedExample, // {1} the property
  // an invalid type selector (css_selector_checks.cpp)
  nestingNeedsSpace,
  parsedAsCss,
  tagWhereCssShouldBe,
  onlyOtherWhitespace,
  classNameDigit,
  // generated content (css_checkers_box.cpp)
  generatedContentCritical,
  // the OpenType tags (css_font_values.cpp)
  tagNotQuoted,
  tagNotFourCharacters,
  tagOutsideAscii,
  // font-family names (css_checkers_font.cpp)
  styleAttributeQuotes,
  genericFamilyFallback,
  // word-break, word-spacing and display: none (css_view_checkers.cpp)
  breakWordSameEffect,
  wordSpacingReadableAll, // {1} the value
  wordSpacingReadable,    // {1} the value
  displayNoneScreenReaders,
  visuallyHideElements,
  // text-decoration and text-transform (css_text_checkers.cpp)
  blinkAlternatives,
  thicknessInvalidates,
  thicknessSeparately,
  recognizedMathValues,
  // line-height (css_flow_checkers.cpp)
  unitlessLineHeightWhy,
  unitlessPreferred,
  // position: sticky (css_position_checkers.cpp)
  stickyTableContainers,
  // background-clip and background images (css_checkers_background.cpp)
  unprefixedOnly,
  webkitClipTextException,
  backgroundImageAlternatives,
  // unquoted font family names (css_font_shorthand.cpp)
  missingCommas,
  quoteFamilyNames,
  // the function checkers
  numberSumExpected, // what log() and pow() expect
  paletteMixItemExpected, // what palette-mix() expects
  olderBrowsersSelector,
  formatQuotedInstead, // {1} the keyword
  recognizedFormatStrings, // {1} the strings
  fontTechExpected, // what tech() expects
  expectedFontFormats, // {1} the formats
  colorMixItemExpected, // what color-mix() expects
  crossFadeDualImage,
  crossFadeImageExpected, // what cross-fade() expects
  userAgentNamesCase,
  rotationDegreesExpected, // what rotate() of an SVG attribute expects first
  rotationPointExpected, // and then
  shapeCommandExpected, // what shape() expects
  timeValueLike, // {1} the number; then timeUnitMissing or timeUnitRequired
  timeValueLikeOrMs, // {1} the number; the same
  timeUnitMissing,
  timeUnitRequired,
  timelineAxisExpected, // what the timeline axis properties expect
  zeroSeconds,
  functionSyntaxInvalid, // {1} the function name
  functionNoArguments, // {1} the function name
  experimentalFunctionShort, // {1} the function name
  experimentalFunction, // {1} the function name; then experimentalFunctionSupport
  experimentalFunctionSupport, // {1} the function name
  customFunctionSupport,
  grayscaleInstead, // the suggestion for greyscale()
  unknownFunction, // {1} the function name (the text the event program may reword)
  // the colour functions' errors (style_colour_rgb_hsl.cpp, style_colour_modern.cpp)
  rgbBothDetails,
  rgbLegacyDetails,
  modernRgbAlso,
  rgbaLegacyDetails,
  hslBothDetails,
  hslLegacyDetails,
  modernHslAlso,
  hslaLegacyDetails,
  hwbGrammar,
  labGrammar,
  lchGrammar,
  colorGrammar,
  hwbHueNote,
  hueAngleNote,
  // the property checkers (css_*_checkers.cpp, css_*_values.cpp, style_*_values.cpp)
  backgroundClipTextFallback,
  displayedForValues,
  reducedMotionFeature,
  experimentalValue, // {1} the value, {2} partOfThis or nothing
  partOfThis,
  neverPrefixedMs,
  missingSemicolonProperty,
  familySpaceCharacters,
  familyDigits,
  startAndEndLine,
  // the selector, pseudo-class and pseudo-element, sheet, at-rule and property name files
  parenthesesOrder,
  positionAfterAt, // {1} errorAroundHere or nothing
  errorAroundHere,
  pageOnlyMarginRules,
  atRuleMisspelled,
  unallowedBang,
  unallowedSemicolon,
  duplicateDefinition, // {1} the name, {2} "property" or "descriptor", {3} "style rule" or "at-rule"
  definedOncePerRule, // {1} "property" or "descriptor"
  expectedUnicodeRange,
  expectedFontWeightDescriptor,
  unknownPseudoClass, // {1} the name
  suggestFirstChild,
  suggestFocusVisible,
  suggestFullscreen,
  suggestLastChild,
  suggestNthChild,
  suggestMatches,
  suggestVisited,
  proprietaryPseudoClassStrict, // {1} the name
  suggestPseudoElement, // {1} the name
  notArgumentInvalidates,
  pseudoIndex, // {1} the address
  unknownPseudoElement, // {1} the name
  suggestPlaceholder,
  proprietaryPseudoElementStrict, // {1} the name
  suggestPseudoClass, // {1} the name
  doubleColonOnlyElements,
  subjectEnabledDisabled,
  subjectEmpty,
  subjectDefault,
  subjectOfType,
  subjectOnlyChild,
  subjectOptionalRequired,
  subjectInOutOfRange,
  subjectIndeterminate,
  subjectInvalidValid,
  subjectLastChild,
  subjectRoot,
  subjectNth,
  subjectNot,
  subjectBufferingStalled,
  subjectCurrent,
  subjectFocusWithin,
  subjectFocusVisible,
  subjectPastFuture,
  subjectHas,
  subjectIs,
  subjectMutedVolumeLocked,
  subjectNthCol,
  subjectPlaceholderShown,
  subjectPlayingPausedSeeking,
  subjectReadOnlyWrite,
  subjectScope,
  importantInPropertyName,
  ieHackName,
  missingColonAfter, // {1} the word
  customPropertyNotHere,
  suggestAfterElement,
  suggestBeforeElement,
  suggestPropertyAsIs, // {1} the suggestion, quoted already
  suggestProperty, // {1} the suggestion
  expectedProperty,
  propertyNotAccepted, // {1} the name
  suggestTextTransform,
  srcOnlyInFontFace,
  suggestPropertyAtRule, // {1} the at-rule's name
  varAsName, // {1} the kind of name
  unrecognizedName, // {1} the name, {2} its kind, {3} forAtRules or nothing
  forAtRules, // {1} the at-rule's name
  expectedDimension,
  expectedCharacterString,
  expectedQuotedString,
  suggestCenter,
  suggestItalic,
  suggestFontWeight, // {1} "property" or "descriptor"
  suggestValue, // {1} the suggestion, {2} the value
  invalidValueOf, // {1} the name, {2} "property" or "descriptor", {3} the value
  missingValueOf, // {1} the name, {2} "property" or "descriptor"
  quotedValueQuestion,
  mustHaveValue, // {1} "property" or "descriptor", {2} the value
  mustHaveOneOf, // {1} "property" or "descriptor", {2} the values
  msViewportRemark,
  viewportDropsProperties,
  statusObsolete, // {1} the kind of name
  statusExperimental, // {1} the kind of name
  refMissingValue, // {1} the name, {2} its kind
  missingUnitHint,
  nonNegativeIntegerList,
  valueCanBe, // {1} the syntax
  functionSyntaxInvalidUnnamed,
  suggestThreeDFunction, // {1} the function's name
  pseudoClassSyntax, // {1} the name, {2} the syntax
  pseudoElementSyntax, // {1} the name, {2} the syntax
  functionSyntax, // {1} the name, {2} the syntax
  unusedTypeSelectorsAdvice, // {1} typeSelectorsCaseSensitive or typeSelectorsCaseInsensitive
  typeSelectorsCaseSensitive,
  typeSelectorsCaseInsensitive,
  unusedClassesAdvice,
  unusedIdsAdvice,
  commentClosesAtFirstEnd,
  emojiAccessibilityDetail,
  atRuleEmptyBlock, // {1} the at-rule's name
  keyframesEmptyHides,
  emptyBlock,
  suggestFeatureValueBlock, // {1} the block's at-rule
  internalErrorContact, // {1} the support address
  viewportTextSizeAdjust,
  mediaFeatureUnknown, // {1} the kind, {2} the feature
  suggestName, // {1} the name
  unknownMediaFeaturesIgnored,
  // the value checkers' core: the bounds of a number or a percentage (style_value_numbers.cpp)
  percentBetween, // {1} aPercentage, {2} the minimum, {3} the maximum
  percentAtLeast, // {1} aPercentage, {2} the minimum
  percentAtMost,  // {1} aPercentage, {2} the maximum
  numberBetween,  // {1} the kind of number, {2} the minimum, {3} the maximum
  numberAtLeast,  // {1} the kind of number, {2} the minimum
  numberAtMost,   // {1} the kind of number, {2} the maximum
  aPercentage,
  integerOrFloatNumber,
  aNumber,
  // the value checkers' core: the expected punctuation (style_value_matching.cpp)
  mismatchedRightParenthesis,
  numberBeforeUnit, // {1} the unit (style_text_cursors.cpp)
  hexAlphaInstead,  // {1} the colour without the alpha digits (style_colour_test.cpp)
  // the value checkers' core: the forms of a number that is not an integer (css_typed_matcher.cpp)
  floatingPointForm,
  scientificNotationForm,
  // the value checkers' core: the list matcher (css_list_matcher.cpp)
  validExpected, // {1} what was expected
  aExpected,     // {1} what was expected (quoted)
  anExpected,    // {1} what was expected (quoted)
  zeroSecondsUnit,
  timeUnitNeededNote,
  // the value checkers' core: the support and non-standard notes of a value (style_value_notes.cpp)
  valueGainingSupport,     // {1} the value, {2} partOfThis or nothing, {3} what follows "value" (with its space)
  valueLimitedSupport,     // the fields of valueGainingSupport
  valueLimitedOrNoSupport, // the fields of valueGainingSupport
  valueNonStandardStrict,  // {1} the value, {2} partOfThis or nothing
  useTextDecorationLineNone,
  // the value checkers' core: the invalid-value sentence and the suggestions (style_value_messages.cpp)
  valueIsInvalid,          // {1} quotedValueText or nothing, {2} the context phrase ("of the "NAME" property")
  valueInvalidOrMisplaced, // the fields of valueIsInvalid
  valueIsMissing,          // the fields of valueIsInvalid
  quotedValueText,         // {1} the value
  valueNotQuotedString,
  otherPropertyInstead,  // {1} the property
  dataUriDetails,        // {1} what the data URI check found (style_value_text.cpp)
  count
};

// The entry of a message.
const MessageEntry &cssEntry(CssMessage message);
// A sentence of the table.
const char16_t *cssSentence(CssSentence sentence);
// Appends a sentence of the table with its fields filled from args as it is (no space is put before it).
StrStore &appendCssSentence(StrStore &text, CssSentence sentence, std::initializer_list<std::u16string_view> args);
// Appends a sentence of the table, filled from args, as a word (a space before it unless text is empty or ends in one).
inline void appendCssSentenceWord(StrStore &text, CssSentence sentence,
                                  std::initializer_list<std::u16string_view> args = {}) {
  StrStore part;
  text.appendWord(appendCssSentence(part, sentence, args));
}
// The entry's template as it is (for a message with no fields).
const char16_t *cssTemplate(CssMessage message);
// The entry's template with its fields filled from args.
StrStore cssMessageText(CssMessage message, std::initializer_list<std::u16string_view> args = {});
// Reports text (the entry's, with what the check appended) with the entry's id, type and category by core's route
// for messages with a request flag word (reportFlaggedMessage: flags as CssRunContext::addMessage takes them, 3 as a
// rule); idWhenFlagged: the id only while message ids are given (CssRunContext::messageId). What the message sink
// would answer: bit 0 when the message list set the message aside.
int32_t addCssEntry(CssRunContext &checker, uint32_t flags, CssMessage message, const StrStore &text,
                    const Location &where, bool idWhenFlagged = false);
// The counted note of an entry (style_value_notes.h): its id, type and category, with the sink's flags and the
// display limit.
StyleNoteDescriptor cssNote(CssMessage message, uint32_t flags, uint32_t limit);
