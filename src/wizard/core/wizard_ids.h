#pragma once
// Ids and fixed texts of the Batch Wizard's core: the numbers that its failures report and the captions of its
// boxes, one table for the room. Ids that begin a message text are written as they stand.
#include <cstdint>

#include "engine/api/settings_flags.h"

namespace wizardid {

// --- options (batch_options.cpp) --------------------------------------------------------------------------------
inline constexpr const char16_t *optionStringMissing = u"2011092700: retval is nullptr"; // getOptionString
inline constexpr const char16_t *listStringBadSelector = u"batchwizclass2::c_str(): bad stringtoget";

// --- targets (batch_target.cpp) ---------------------------------------------------------------------------------
inline constexpr const char16_t *stringAuxBadSelector = u"2012091000";   // getStringAux what 0x1000
inline constexpr const char16_t *setStringBadSelector = u"2012091001";   // setString what 0x20
inline constexpr const char16_t *stringAuxFailed = u"2011032407 in getStringAux(): jobconfig: ";
inline constexpr int32_t targetNoteCode = 2008052802;                    // notes added by setString 0x40
inline constexpr const char16_t *saveToNodeNoNode = u"BatchWizTargetClass::saveToNode(): node is nullptr";

// --- adding targets and following links (target_adding.cpp) -----------------------------------------------------
// A failure while inserting a target is raised again behind the pointer lists' insertion id (baseid).
inline constexpr const char16_t *followCreateFailed = u"BatchWizTargetClass::addFLLinks(): Exception 2011033007";
inline constexpr const char16_t *followInsertFailed = u"addPointer() failed: Error 2003092400";
inline constexpr const char16_t *followFailed = u"BatchWizTargetClass::addFLLinks(): Exception 2011033006: ";

// --- target list files (target_list_file.cpp) -------------------------------------------------------------------
inline constexpr int32_t listRootMissing = 2004120706; // the XML reader found no list element

// --- the job run (batch_job.cpp, job_run.cpp) ----------------------------------------------------------------------
inline constexpr const char16_t *abortLine = u"*** Processing aborted due to problem or by user request. ***";
inline constexpr const char16_t *productVersion = u"Brindle Professional v26.0200";
inline constexpr const char16_t *queueCountMismatch = u"2011032401: readyforDLL_q_count mismatch";
inline constexpr const char16_t *workerOutOfMemory = u"2011032000: ";
inline constexpr const char16_t *workerException = u"2011032001: ";
inline constexpr const char16_t *processOutOfMemory = u"2011031500: ";
inline constexpr const char16_t *processException = u"2011020701: ";
inline constexpr const char16_t *importantSummaryException = u"2011120605: ";
inline constexpr const char16_t *controlThreadException = u"2011031502: ";
inline constexpr const char16_t *workerThreadException = u"2011031800: ";
inline constexpr const char16_t *jobExceptionCaption = u"Batch Wizard Job Exception (v26.0200)";
inline constexpr const char16_t *workerExceptionCaption = u"Batch Wizard Job Exception (DLL Work Thread) (v26.0200)";
inline constexpr const char16_t *reportRequest = u"Please report this to the maker's support address.";

// --- user functions (user_functions.cpp) --------------------------------------------------------------------------
inline constexpr int32_t functionsFileUnreadable = 2026123083; // the functions file could not be read or loaded

} // namespace wizardid

// The engine values a job sets and reads (handles, job values, result values).
namespace wizardengine {
inline constexpr int32_t newJob = 2;        // QNBGetNewHandle: a job
inline constexpr int32_t newOwnConfiguration = 33; // QNBGetNewHandle: a configuration that is not the default one
inline constexpr int32_t configHostName = 7091;    // the caller's name
inline constexpr int32_t configImportOptions = 7115; // imports the engine options file named (1: it failed)
inline constexpr int32_t loadOwnConfiguration = 1;   // QNBHTMLConfiguration flags for a VEO file's configuration
inline constexpr int32_t configLinkCheckWord = 1041; // the configuration's flag word of link checking
inline constexpr int32_t engineLinkCount = 16001;    // QNBGetInteger3EZ: the links in the link cache
inline constexpr int32_t engineLinksChecked = 16012; // QNBGetInteger3EZ: the links checked
inline constexpr int32_t configJobSubtypeCount = 4005; // the configuration's number of job subtypes
inline constexpr int32_t configJobSubtypeName = 11000; // QNBGetString2W: the name of the job subtype of an index
// The flag words of a job and a result; their bits are named in engine/api/settings_flags.h.
inline constexpr int32_t jobFlags = 2000;
inline constexpr int32_t jobFlags2 = 2002;
inline constexpr int32_t resultToolFlags = 3000;
inline constexpr int32_t resultFlags = 3001; // the problems test
inline constexpr int32_t jobSource = 5000;  // 1 a file
inline constexpr int32_t jobType = 5001;
inline constexpr int32_t jobValidationType = 5004;
inline constexpr int32_t jobCompact = 5009;    // 1: the engine shrinks what it holds for the job
inline constexpr int32_t jobCodePage = 5016;
inline constexpr int32_t jobSpellCheck = 5017;
inline constexpr int32_t resultErrors = 6000;
inline constexpr int32_t resultWarnings = 6001;
inline constexpr int32_t resultCompact = 6021; // 1: the engine shrinks what it holds for the result
inline constexpr int32_t jobDocument = 8000;
inline constexpr int32_t jobDocumentUrl = 8004; // the address a downloaded document came from
inline constexpr int32_t jobHeaderLine = 8009;  // one HTTP response header line of a downloaded document
inline constexpr int32_t jobLine = 10000;        // QNBGetString2W: a line of the job's document (0-based)
inline constexpr int32_t resultMessageCount = 6003;
inline constexpr int32_t resultMisspellings = 6009;   // possibly misspelled words, each once
inline constexpr int32_t resultRepeatedWords = 6020;
inline constexpr int32_t resultSourceSpread = 6025;   // characters of source shown around a message
inline constexpr int32_t resultExtraText = 9005;      // shown under messages whose subtype has bit 0x40
inline constexpr int32_t messageText = 12001;         // message fields, indexed by the 1-based message number
inline constexpr int32_t messageCategory = 12004;
inline constexpr int32_t messagePlainText = 12008; // the text the By Message index groups by
inline constexpr int32_t messageType = 15000;         // 1 error, 2 warning, 3 comment, 4 message
inline constexpr int32_t messageLine = 15001;
inline constexpr int32_t messageCharacter = 15002;
inline constexpr int32_t messageLength = 15003;
inline constexpr int32_t messageSubtype = 15013;      // 0x40 extra text, 0x200 a WCAG 2 message
inline constexpr int32_t messageId = 15015;           // -1 none
inline constexpr int32_t messageRepeats = 15018;      // further occurrences combined into the message
inline constexpr int32_t resultSymbolText = 20000;    // QNBGetString4W: a symbol's text
inline constexpr int32_t resultSymbolIndex = 23000;   // QNBGetInteger4EZW: a symbol's index by name
inline constexpr int32_t messageTypeNames = 27000;    // QNBGetString6W: the name of a message type
inline constexpr int32_t subtypeNames = 27003;        // QNBGetString6W: the name of a message subtype
inline constexpr int32_t messageFormatted = 49000;    // QNBGetString9W: a message in a user's format
inline constexpr int32_t jobFailureText = 8007;
} // namespace wizardengine

// The engine values of link checking.
namespace wizardlinks {
inline constexpr int32_t linkChecksRunning = 16002; // QNBGetInteger3EZ: the running link checks (0 none)
inline constexpr int32_t engineFlags = 26000;      // QNBSetFlag2: the engine flag word (settings_flags.h)
inline constexpr int32_t addAbsoluteLink = 17005;  // QNBSetString3W: a link by its absolute address, queued
inline constexpr int32_t linkUserName = 28000;     // QNBSetString7W: a link's credentials by its index
inline constexpr int32_t linkPassword = 28001;
inline constexpr int32_t linkAgent = 28002;        // QNBSetString7W: the User-Agent of a link's check
inline constexpr int32_t statusClassByAddress = 25003; // QNBGetInteger5W: 1 not checked, 2 good, 3 bad, 4 a note
inline constexpr int32_t arrayLength = 15008;          // QNBGetInteger2EZ: the elements of a symbol's array
inline constexpr int32_t linkCheckJobType = 7;
inline constexpr int32_t linkCheckJobFlag = 0x10000; // job flag word 2000: a batch link check
inline constexpr int32_t nofollowLink = 0x20000;     // "links_flags": an anchor with rel="nofollow"
} // namespace wizardlinks
