#pragma once
// The settings groups that the checks ask through the run's settings (ValEngine::settingsFlag, the interpreter's
// settings handle): the flag identifiers of a configuration's flag words, and the bits of those words that have a
// name, most of them the option names of the engine options dialog. How each identifier is served is the flag
// identifier table's business (value_ids.cpp).
#include <cstdint>

namespace settings {

// --- settings groups (flag identifiers of a configuration) --------------------------------------------------------

inline constexpr int32_t validatorFlags = 1000;
inline constexpr int32_t outputFlags = 1001;
inline constexpr int32_t entityFlags = 1002;
inline constexpr int32_t generalFlags = 1003;
inline constexpr int32_t networkFlags = 1004;  // a mask with bit 0x2 or 0x8000 addresses linkCheckingFlags instead
inline constexpr int32_t toolsFlags = 1005;
inline constexpr int32_t logFlags = 1006;
inline constexpr int32_t programFlag = 1007; // a numbered program flag: the mask is its number
// The same words as a whole (1008 to 1014: validatorFlags to logFlags).
inline constexpr int32_t validatorWord = 1008;
inline constexpr int32_t outputWord = 1009;
inline constexpr int32_t entityWord = 1010;
inline constexpr int32_t generalWord = 1011;
inline constexpr int32_t networkWord = 1012;
inline constexpr int32_t toolsWord = 1013;
inline constexpr int32_t logWord = 1014;
inline constexpr int32_t programFlagsWord1 = 1015; // the program flag words, whole
inline constexpr int32_t programFlagsWord2 = 1016;
inline constexpr int32_t programFlagsWord3 = 1017;
inline constexpr int32_t programFlagsWord4 = 1018;
inline constexpr int32_t programFlagsWord5 = 1019;
inline constexpr int32_t programFlagsWord6 = 1020;
inline constexpr int32_t validatorFlags2 = 1021;
inline constexpr int32_t styleCheckerFlags = 1022;
inline constexpr int32_t cssCheckerWord = 1023;
inline constexpr int32_t cssCheckerWord2 = 1024;
inline constexpr int32_t programFlagsWord660 = 1025; // the further program flag words (numbers 660 to 779), whole
inline constexpr int32_t programFlagsWord690 = 1026;
inline constexpr int32_t programFlagsWord720 = 1027;
inline constexpr int32_t programFlagsWord750 = 1028;
inline constexpr int32_t tidyFlags = 1029;
inline constexpr int32_t nsgmlsFlags = 1030;
inline constexpr int32_t phpFlags = 1031;
inline constexpr int32_t javaScriptLintFlags = 1032;
inline constexpr int32_t linkCheckingFlags = 1033;
inline constexpr int32_t searchEngineFlags = 1034;
inline constexpr int32_t validatorFlags3 = 1035;
inline constexpr int32_t constantWord = 1036;      // the constant word 0x3FFF0000
inline constexpr int32_t jsLintFlags = 1037;
inline constexpr int32_t userFunctionSecurityFlags = 1038;
inline constexpr int32_t userFunctionSecurityWord = 1039;
inline constexpr int32_t mobileFlags = 1040;
inline constexpr int32_t linkCheckingFlags2 = 1041; // not kept in the registry
inline constexpr int32_t jsHintFlags = 1042;
inline constexpr int32_t jsonCheckerFlags = 1043;
inline constexpr int32_t jsonCheckerWord = 1044;
inline constexpr int32_t securityFlags = 1045;

// Flag identifiers of a job (2000 to 2003), of a result (3000 to 3002) and engine-wide ones (26000 to 26002).
inline constexpr int32_t jobFlags = 2000;
inline constexpr int32_t toolJobTest = 2001;
inline constexpr int32_t jobFlags2 = 2002;
inline constexpr int32_t jobFlags3 = 2003;
inline constexpr int32_t resultFlags = 3000;
inline constexpr int32_t problemsTest = 3001;
inline constexpr int32_t resultWord = 3002;
inline constexpr int32_t engineFlags = 26000;
inline constexpr int32_t engineNoWord = 26001;
inline constexpr int32_t globalFlags = 26002;

// --- bits of validatorFlags (1000) ----------------------------------------------------------------------------------

inline constexpr uint32_t allowSpacesAroundEqual = 0x2;
inline constexpr uint32_t strictComments = 0x4;
inline constexpr uint32_t allowMultiLineQuotes = 0x8;
inline constexpr uint32_t ignoreTextInPercents = 0x10;     // "<% ... %>" blocks recognised
inline constexpr uint32_t checkHighAscii = 0x20;
inline constexpr uint32_t requireOptionalClosingTags = 0x40;
inline constexpr uint32_t tagRangeAlwaysValid = 0x80;
inline constexpr uint32_t collapseAsp = 0x100;             // "<% ... %>" in tags becomes "!ASP!"
inline constexpr uint32_t ignoreQuotationRequirements = 0x400;
inline constexpr uint32_t allowSpacesAroundTags = 0x800;   // spaces before '>' allowed
inline constexpr uint32_t firstTagAnywhere = 0x1000;
inline constexpr uint32_t mivaMode = 0x2000;
inline constexpr uint32_t phpMode = 0x4000;
inline constexpr uint32_t xmlCompatibility = 0x10000;      // empty-element tags allowed
inline constexpr uint32_t requireQuotedValues = 0x20000;   // read by getValueString
inline constexpr uint32_t everyElementClosed = 0x40000;
inline constexpr uint32_t requireLowercaseTags = 0x80000;
inline constexpr uint32_t xmlNoSpaceWarning = 0x100000;    // message 109 for "<br/>"
inline constexpr uint32_t cfmlDocument = 0x200000;         // set at the start of a run for a .cfm or .cfml file
inline constexpr uint32_t requireAttValues = 0x400000;
inline constexpr uint32_t spellChecking = 0x2000000;
inline constexpr uint32_t spellCheckHtmlComments = 0x4000000;
inline constexpr uint32_t misspelledWordsAsWarning = 0x8000000;
inline constexpr uint32_t showWordCounts = 0x10000000;
inline constexpr uint32_t sortMisspelledWordsByCount = 0x20000000;

// --- bits of outputFlags (1001) -------------------------------------------------------------------------------------

inline constexpr uint32_t outputWithSource = 0x1;
inline constexpr uint32_t showComments = 0x2; // comment messages
inline constexpr uint32_t outputMessagesAtBottom = 0x4;
inline constexpr uint32_t showWarnings = 0x8; // warning messages
inline constexpr uint32_t showCommentWarnings = 0x10;
inline constexpr uint32_t showMissingAttWarnings = 0x20;
inline constexpr uint32_t outputStructure = 0x40;
inline constexpr uint32_t compactOutput = 0x80;            // the compact output form
inline constexpr uint32_t showExtendedInfo = 0x200;        // extended information in messages
inline constexpr uint32_t showRegularMessages = 0x400;     // messages that are neither errors, warnings nor comments
inline constexpr uint32_t showLegacy = 0x800;              // legacy messages
inline constexpr uint32_t showLineNumbers = 0x200000;
inline constexpr uint32_t messageFiltering = 0x400000;    // messages filtered by their ids and texts
inline constexpr uint32_t outputRegistryRead = 0x1000000; // always set once the options were read from the registry
inline constexpr uint32_t markImpliedElements = 0x4000000;

// --- bits of entityFlags (1002) -------------------------------------------------------------------------------------

inline constexpr uint32_t allowDoubleQuote = 0x1;
inline constexpr uint32_t validateEntities = 0x2;
inline constexpr uint32_t includeUnicode = 0x4;
inline constexpr uint32_t allowHexadecimalEntities = 0x8;
inline constexpr uint32_t allowControlEntities = 0x10;     // references 128-159 allowed
inline constexpr uint32_t allowAllNumericReferences = 0x20;
inline constexpr uint32_t strictAmpersandEncoding = 0x40;  // every "&" starts a reference, also in HTML5 documents
inline constexpr uint32_t entityXmlRules = 0x20000;        // set when an HTML5 document is treated as XML
inline constexpr uint32_t listProblemReferences = 0x40000;

// --- bits of generalFlags (1003) -----------------------------------------------------------------------------------

inline constexpr uint32_t soundsEnabled = 0x40000;
inline constexpr uint32_t warningsNoFailureSound = 0x200000; // warnings do not cause the failure sound

// --- bits of logFlags (1006) ----------------------------------------------------------------------------------------

inline constexpr uint32_t logErrors = 0x1;
inline constexpr uint32_t logWarnings = 0x2;
inline constexpr uint32_t logSourceLines = 0x4;
inline constexpr uint32_t logEnabled = 0x8;

// --- bits of validatorFlags2 (1021) ---------------------------------------------------------------------------------

inline constexpr uint32_t warningsToErrors = 0x1;          // warning messages are upgraded to errors
inline constexpr uint32_t enumeratedValuesWithCase = 0x2;  // enumerated values compared with case
inline constexpr uint32_t spellCheckHashComments = 0x4;    // spell-check comments that begin with "#"
inline constexpr uint32_t stopAfterHtmlEndTag = 0x8;
inline constexpr uint32_t imageRootPlaceholder = 0x10;     // the image-root placeholder is accepted in values
inline constexpr uint32_t enableClf20 = 0x20;              // Common Look and Feel 2.0 checks
inline constexpr uint32_t onlyErrorsWarningsAndClf = 0x40; // messages filtered to errors, warnings and CLF messages
inline constexpr uint32_t checkUnicodeNfc = 0x80;
inline constexpr uint32_t checkCodepointOver127 = 0x100;
inline constexpr uint32_t spellCheckCssComments = 0x200;
inline constexpr uint32_t ignoreTagsWithColons = 0x8000;
inline constexpr uint32_t check128To159 = 0x10000;
inline constexpr uint32_t tryToRecoverFromMissingQuotes = 0x20000;
inline constexpr uint32_t enableCustomElements = 0x40000;
inline constexpr uint32_t enableAccessibilityChecking = 0x100000;
inline constexpr uint32_t checkWcag10 = 0x200000;
inline constexpr uint32_t section508Checking = 0x400000;
inline constexpr uint32_t wcag10Priority1 = 0x800000;      // WCAG 1.0 priority 1, 2 and 3 messages shown
inline constexpr uint32_t wcag10Priority2 = 0x1000000;
inline constexpr uint32_t wcag10Priority3 = 0x2000000;
inline constexpr uint32_t wcag10ByPriority = 0x4000000;    // WCAG 1.0 messages grouped by priority
inline constexpr uint32_t ignoreTagsInAsp = 0x8000000;
inline constexpr uint32_t ignoreAttsWithColons = 0x10000000;
inline constexpr uint32_t detectLinkLists = 0x20000000; // text files that hold one link per line are link lists

// --- bits of styleCheckerFlags (1022) -------------------------------------------------------------------------------

inline constexpr uint32_t cssChecking = 0x1;               // style sheets and style attributes are checked
inline constexpr uint32_t styleOnRequest = 0x10000;        // programs may ask for the style attribute to be parsed
inline constexpr uint32_t cssInlineUnusedChecking = 0x20000; // unused inline classes, IDs and type selectors

// --- bits of the outside checkers' words (tidyFlags, nsgmlsFlags, phpFlags, javaScriptLintFlags, jsLintFlags,
// jsHintFlags): the checker is on; signed, as setFlag takes its masks ----------------------------------------------

inline constexpr int32_t tidyChecking = 0x1;
inline constexpr int32_t nsgmlsChecking = 0x1;
inline constexpr int32_t phpChecking = 0x1;
inline constexpr int32_t javaScriptLintChecking = 0x10000;
inline constexpr int32_t jsLintChecking = 0x1;
inline constexpr int32_t jsHintChecking = 0x1;

// --- bits of linkCheckingFlags (1033) ------------------------------------------------------------------------------
inline constexpr uint32_t emailSyntaxCheckingOff = 0x8000; // e-mail address lists are not checked (always valid)

// --- bits of linkCheckingFlags2 (1041) -----------------------------------------------------------------------------

inline constexpr uint32_t linkCheckWordClear = 0x1;   // as a mask: clearing it clears the whole word
inline constexpr uint32_t linkCheckNoMediaType = 0x2; // the media types of downloaded targets are not checked

// --- bits of searchEngineFlags (1034) ------------------------------------------------------------------------------

inline constexpr uint32_t keywordDensity = 0x10000;       // the keyword density message
inline constexpr uint32_t searchEngineMessages = 0x20000; // the search engine (SEO) messages
inline constexpr uint32_t keywordCloud = 0x40000;

// --- bits of validatorFlags3 (1035) ---------------------------------------------------------------------------------

inline constexpr uint32_t checkWcag20 = 0x1;
inline constexpr uint32_t wcag2LevelA = 0x2;               // WCAG 2 level A, AA and AAA messages shown
inline constexpr uint32_t wcag2LevelAA = 0x4;
inline constexpr uint32_t wcag2LevelAAA = 0x8;
inline constexpr uint32_t wcag2ByLevel = 0x10;             // messages grouped by conformance level
inline constexpr uint32_t repeatedWordsMessage = 0x20;
inline constexpr uint32_t repeatedWordsAsWarning = 0x40;
inline constexpr uint32_t spellIgnoreInlineTags = 0x80;    // inline tags inside words are ignored when spell checking
inline constexpr uint32_t angularJsSupport = 0x100;        // "{{ ... }}" template code counts as server-side code
inline constexpr uint32_t checkWcag21 = 0x200;
inline constexpr uint32_t checkWcag22 = 0x400;

// --- bits of mobileFlags (1040) -------------------------------------------------------------------------------------

inline constexpr uint32_t mobileChecking = 0x10000; // the mobile messages

// --- bits of jsonCheckerFlags (1043) --------------------------------------------------------------------------------

inline constexpr uint32_t jsonChecking = 0x1;

// --- bits of securityFlags (1045) ----------------------------------------------------------------------------------

inline constexpr uint32_t securityChecking = 0x10000; // the security messages

// --- bits of jobFlags (2000): how the host runs the job ------------------------------------------------------------
// The pairs of an override bit and a value bit decide an option for the job when the override bit is set, else the
// configuration's general flags decide it.

inline constexpr uint32_t jobMachineReadable = 0x1; // the results are read by a program: no completion box
inline constexpr uint32_t jobUnattended = 0x2;      // run by a command line or a batch: no box, no sounds
inline constexpr uint32_t jobInCommandFile = 0x4;   // run by a line of a command file: no sounds
inline constexpr uint32_t jobWriteOutput = 0x8;     // the results are written to the output file
inline constexpr uint32_t jobFileJob = 0x10;        // the document is the file the job names
inline constexpr uint32_t jobAlwaysViewOverride = 0x20;
inline constexpr uint32_t jobAlwaysView = 0x40; // the viewer is always opened after the check
inline constexpr uint32_t jobNeverViewValOverride = 0x80;
inline constexpr uint32_t jobNeverViewVal = 0x100; // the viewer is never opened with .val files
inline constexpr uint32_t jobValFilesOverride = 0x200;
inline constexpr uint32_t jobValFiles = 0x400;          // .val files instead of the one output file
inline constexpr uint32_t jobRevalidation = 0x800;      // the editor checks its last file again: no box
inline constexpr uint32_t jobQuiet = 0x1000;            // no completion box (a quiet line, a FastCGI request)
inline constexpr uint32_t jobTextHandedOver = 0x2000;   // the document's text was handed over line by line
inline constexpr uint32_t jobFromWindowedHost = 0x4000; // run by the editor or the Batch Wizard
inline constexpr uint32_t jobStructureText = 0x8000;    // the structure listing is written
inline constexpr uint32_t jobBatchWizard = 0x10000;     // a Batch Wizard job: extended output, no sounds
inline constexpr uint32_t jobNoTidy = 0x400000;         // HTML Tidy is off for the job
inline constexpr uint32_t jobUnicodeDocument = 0x800000; // the document's code page is a Unicode one
inline constexpr uint32_t jobXmlResultsOverride = 0x1000000;
inline constexpr uint32_t jobXmlResults = 0x2000000;        // a .val.xml results file is written
inline constexpr uint32_t jobNoNsgmls = 0x4000000;          // nsgmls is off for the job
inline constexpr uint32_t jobNoPhp = 0x8000000;             // the PHP check is off for the job
inline constexpr uint32_t jobNoJavaScriptLint = 0x10000000; // JavaScript Lint is off for the job
inline constexpr uint32_t jobNeverView = 0x20000000;        // the viewer is never opened
inline constexpr uint32_t jobNoSounds = 0x40000000;         // playSound plays nothing

// --- bits of jobFlags2 (2002): the form of the job's results ------------------------------------------------------

inline constexpr uint32_t job2StandardOutput = 0x1;    // the results go to standard output
inline constexpr uint32_t job2NoMessages = 0x2;        // the results leave out the messages
inline constexpr uint32_t job2Categories = 0x4;        // message lines carry their categories
inline constexpr uint32_t job2Json = 0x8;              // the machine-readable results in JSON form
inline constexpr uint32_t job2ModeMenuNote = 0x20;     // the validation mode note names the editor's menu
inline constexpr uint32_t job2LinkPositions = 0x40;    // links are reported with line and character
inline constexpr uint32_t job2CombineRepeated = 0x80;  // repeated messages are combined
inline constexpr uint32_t job2Compact = 0x100;         // the compact results form (a notification's)
inline constexpr uint32_t job2PartialDocument = 0x200; // the document is part of one: results marked partial
inline constexpr uint32_t job2BrowserSource = 0x400;   // the document is a page's source taken from a browser

// --- bits of jobFlags3 (2003): what the host knows of the document ----------------------------------------------

inline constexpr uint32_t job3NoByteOrderMark = 0x8; // the loaded document had no byte-order mark
inline constexpr uint32_t job3Https = 0x100;         // the document's address uses HTTPS

// --- masks of problemsTest (3001) and bits of resultFlags (3000) --------------------------------------------------

inline constexpr uint32_t problemsRunFailed = 0x2;    // the run failed
inline constexpr uint32_t resultToolUnchanged = 0x10; // a tool job left its document unchanged
// The viewer of a file job's output file was to open and did not (none is set, or it did not start or found no
// program for the file): the host may show the file itself.
inline constexpr uint32_t resultViewerNotOpened = 0x40000000;

// --- bits of engineFlags (26000) -----------------------------------------------------------------------------------

inline constexpr uint32_t engineAbortLinkChecks = 0x1; // every running link check is told to stop

} // namespace settings
