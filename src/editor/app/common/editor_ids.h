#pragma once
// Numbers of the editor's application layer: the engine's identifiers it sets and reads, and its own exception
// texts.
#include <cstdint>

namespace editor {

// Engine global integers (QNBGetInteger3EZ / QNBSetInteger3).
inline constexpr int32_t engineVersion = 16000;      // the engine's version number (26.0200 reads 260200)
inline constexpr int32_t linkCache = 16001;          // the link cache; only 0 may be written (clears it)
inline constexpr int32_t runningLinkChecks = 16002;  // the number of link checks running
inline constexpr int32_t hostWindow = 16008;         // the host's main window
inline constexpr int32_t helpSessionCookie = 16010;  // the help session's cookie, 0 none
inline constexpr int32_t httpsAvailable = 16011;     // the engine's HTTPS libraries are present
inline constexpr int32_t colourScheme = 16039;       // the editor's colour scheme number
inline constexpr int32_t engineShutdown = 16040;     // shuts the engine state down

// Engine global strings (QNBSetString3W).
inline constexpr int32_t hostVersionText = 17006;
inline constexpr int32_t hostEditionName = 17007;

// The engine's global flag word (QNBSetFlag2) and its bits the editor sets.
inline constexpr int32_t engineFlags = 26000;
inline constexpr int32_t engineAbortLinkChecks = 1;
inline constexpr int32_t engineWarningLinkClass = 8;
inline constexpr int32_t engineForceLinkCheckShutdown = 64;

// Host pointers (QNBSetPointer).
inline constexpr int32_t spellCheckCallback = 30002;
inline constexpr int32_t spellCheckWordListCallback = 30003;
inline constexpr int32_t hostHasWindows = 30004;
inline constexpr int32_t linkCheckProgressPointer = 30001;

// Handles and their values.
inline constexpr int32_t newConfigurationHandle = 1; // QNBGetNewHandle: a configuration
inline constexpr int32_t configurationOwner = 7091;  // configuration string: who owns the configuration
inline constexpr int32_t loadConfigurationFile = 1;  // QNBHTMLConfiguration: load the configuration file
inline constexpr int32_t mayCloseConfiguration = 256; // QNBHTMLConfiguration: may the configuration be closed

// Configuration, job and result values read and set by the checked calls and the option records.
inline constexpr int32_t configurationFileName = 7000; // configuration string: the configuration file
inline constexpr int32_t jobErrorText = 8007;          // job string: the error text of the last run
inline constexpr int32_t jobType = 5001;               // job integer
inline constexpr int32_t jobCodePage = 5008;           // job integer: the code page the document is read in
inline constexpr int32_t defaultTimeFormat = 7013;    // configuration string: the template tool's time picture
inline constexpr int32_t defaultDateFormat = 7014;    // configuration string: the template tool's date picture
inline constexpr int32_t elementHasEndTag = 21003;    // configuration integer keyed by an element's name
inline constexpr int32_t validationModeNumber = 21011; // configuration integer keyed by a validation mode's name
inline constexpr int32_t validationModeName = 11000;   // configuration list: the validation modes' names

// Result values that a document's state reads (QNBGetIntegerEZ, and the program array "links" by its name).
inline constexpr int32_t resultErrors = 6000;
inline constexpr int32_t resultWarnings = 6001;
inline constexpr int32_t resultMessages = 6003;
inline constexpr int32_t resultValue6007 = 6007;
inline constexpr int32_t resultValue6008 = 6008;
inline constexpr int32_t resultArrayIndex = 23000; // QNBGetInteger4EZW: the index of a program array by its name
inline constexpr int32_t resultArrayCount = 15008; // QNBGetInteger2EZ: the number of values of the array at an index
// The element counts of a result: switched on by 6005, their number (QNBGetIntegerEZ 6006), an element's name
// (QNBGetString2W 12003) and its end-tag, start-tag and use counts (QNBGetInteger2EZ) by index, as the engine
// library answers them (15006 the end tags, 15007 the start tags).
inline constexpr int32_t resultCountElements = 6005;
inline constexpr int32_t resultElementCount = 6006;
inline constexpr int32_t resultElementName = 12003;
inline constexpr int32_t resultElementEnds = 15006;
inline constexpr int32_t resultElementStarts = 15007;
inline constexpr int32_t resultElementUses = 15009;
// The structure text of a result: its number of lines (QNBGetIntegerEZ 6004) and a line by index (QNBGetString2W).
inline constexpr int32_t resultStructureLineCount = 6004;
inline constexpr int32_t resultStructureLine = 12002;

// Engine classifications of a media type (QNBGetInteger5EZW; 1 when the type is of the class).
inline constexpr int32_t mediaTypeIsJson = 25018;
inline constexpr int32_t mediaTypeIsJsonLines = 25024;
inline constexpr int32_t mediaTypeIsNdjson = 25025;

// A document's encoding settings handed to a job.
inline constexpr int32_t jobByteOrderMark = 5013;   // job integer: the kind of byte-order mark
inline constexpr int32_t jobFlagWord = 2000;        // job flag word
inline constexpr int32_t jobFlagWord3 = 2003;       // job flag word

// A second start whose command line is too long for the channel to the running editor (the program ends with 1).
inline constexpr const char16_t *commandLineTooLong =
    u"2026123180: The command line is too long to hand to the running editor.";
// The private folder of the channel to the running editor is not the user's own with mode 0700: nothing is handed
// over (the program ends with 1).
inline constexpr const char16_t *channelFolderRefused =
    u"2026123010: The folder of the editor's channel (brindle in the runtime folder) is not yours alone (it must be "
    u"owned by you with mode 0700): nothing was handed to the running editor.";

// Exceptions of a foreign kind that escape the start-up (before the message loop) and the message loop.
inline constexpr const char16_t *foreignStartupException = u"2017101300";
inline constexpr const char16_t *foreignLoopException = u"2017101301";

// Validating and running tools (validate_document.cpp) and importing messages (result_import.cpp).
inline constexpr int32_t newJobHandle = 2;           // QNBGetNewHandle: a job
inline constexpr int32_t jobSourceKind = 5000;       // job integer: 2 the text is handed over line by line
inline constexpr int32_t sourceKindLines = 2;
inline constexpr int32_t jobClearText = 5003;        // job integer: 0 empties the job's text
inline constexpr int32_t jobParserType = 5004;       // job integer
inline constexpr int32_t jobTextMode = 5011;         // job integer that goes with the document's text
inline constexpr int32_t jobFirstLine = 5014;        // job integer: the first line of a handed-over selection
inline constexpr int32_t jobDocumentName = 8000;     // job string: the document's name, or the file to load
inline constexpr int32_t jobOutputFile = 8001;       // job string: the file a file job writes its results to
inline constexpr int32_t jobTextLine = 8002;         // job string: one line of text, appended
inline constexpr int32_t jobDocumentAddress = 8004;  // job string: the address of a web document
inline constexpr int32_t jobFlagWord2 = 2002;        // job flag word
inline constexpr int32_t resultToolFlags = 3000;     // result flag word: 1 the tool failed, 16 it changed nothing
inline constexpr int32_t toolFailed = 1;
inline constexpr int32_t toolChangedNothing = 16;
inline constexpr int32_t resultErrorFlags = 3001;    // result flag word: bit 2 a processing error
inline constexpr int32_t processingError = 2;
inline constexpr int32_t resultFlagWord = 3002;      // result flag word read whole (mask 0)
inline constexpr int32_t resultLineCount = 6002;     // result integer: the number of result lines
inline constexpr int32_t resultCodePage = 6023;      // result integer: the code page of the result
inline constexpr int32_t resultWritesSignature = 6024; // result integer: not 0 when a byte-order mark is written
inline constexpr int32_t resultDocumentAddress = 9004; // result string: the address links resolve against
inline constexpr int32_t resultLine = 12000;         // result string by index: the result's lines
inline constexpr int32_t messageText = 12001;        // message fields, indexed by the 1-based message number
inline constexpr int32_t messageCategory = 12004;
inline constexpr int32_t messageExportXml = 12005; // result string by index from 0: the messages as XML lines
inline constexpr int32_t messageExtraText = 12006;
inline constexpr int32_t messageExportCsv = 12007; // the same as CSV lines
inline constexpr int32_t messageType = 15000;
inline constexpr int32_t messageLine = 15001;
inline constexpr int32_t messageCharacter = 15002;
inline constexpr int32_t messageLength = 15003;
inline constexpr int32_t messageValue15005 = 15005;
inline constexpr int32_t messageSource = 15013;
inline constexpr int32_t messageValue15014 = 15014;
inline constexpr int32_t messageId = 15015;
inline constexpr int32_t messageQuotedCount = 15016; // of message 0 after job type 11: the values quoted or changed
inline constexpr int32_t messageNotForced = 15017;
inline constexpr int32_t messageTypeNames = 27000;   // QNBGetString6W: the name of a message type
inline constexpr int32_t jobTypeNames = 27002;       // QNBGetString6W: the name of a job type
inline constexpr int32_t engineInformation = 34001;   // QNBDisplayMessage: the engine's About box
inline constexpr int32_t continueWithNonHtml = 34003; // QNBDisplayMessage: go on with a document that is not HTML

} // namespace editor

