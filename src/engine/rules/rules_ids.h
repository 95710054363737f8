#pragma once
// The ids of the interpreter and its values, in one table: the codes of the language errors recorded in an error
// holder, and the ids that begin the text of an internal failure (the text of an exception, or the prefix that
// rethrowWrapped puts before a caught one, naming the operation that caught it).
#include <cstdint>

namespace rules_ids {

// --- codes of the errors of running programs ---------------------------------------------------------------------------

inline constexpr int32_t errLeftParenthesis = 98012902;      // misplaced or missing '('
inline constexpr int32_t errForSemicolon = 98081401;         // the ';' after the condition of a for loop
inline constexpr int32_t errDoWithoutWhile = 98081701;       // do ... without while
inline constexpr int32_t errBadToken = 2012051801;           // a token where an expression or function was expected
inline constexpr int32_t errUndefinedSimpleRead = 2013101801; // the simple read of an undefined variable
inline constexpr int32_t errCallOfNonFunction = 2014052801;  // a call of a value that is no function
inline constexpr int32_t errUndefinedVariable = 2012051705;  // the general form reading an undefined variable
inline constexpr int32_t errUndefinedVariableCompound = 2012070400; // a compound assignment to an undefined variable
inline constexpr int32_t errEmptyVariableName = 2012051702;  // $( ... ) giving an empty name
inline constexpr int32_t errBadMember = 2012053000;          // a member part that cannot be made
inline constexpr int32_t errNegativeIndex = 2012052900;      // a negative array index
inline constexpr int32_t errBadIndexType = 2012052800;       // an index that is no integer or string
inline constexpr int32_t errUnknownMethod = 2012101000;      // a method name that is no method
inline constexpr int32_t errWrongProgramType = 2013070200;   // a builtin used in a program type without its data
inline constexpr int32_t errUndefinedFunction = 99121301;    // a call of a named function without definition
inline constexpr int32_t errNestingTooDeep = 2026051501;     // nesting beyond InterpreterW::maxNestingDepth
inline constexpr int32_t errUnavailableBuiltin = 2026051502; // a builtin whose body this build lacks
inline constexpr int32_t errRegexLimit = 2026051503;         // a regular expression stopped at a match or depth limit
inline constexpr int32_t errNumberFormat = 2026051504;       // a format of toStringF that is no single float format
inline constexpr int32_t errEvalTokenize = 2014052101;       // eval(): the text does not tokenize
inline constexpr int32_t errEvalExecute = 2014052102;        // eval(): running the text left an error
inline constexpr int32_t errTimeLimit = 2026122901;          // a run went past its interpreter's deadline

// --- codes of the errors of values ---------------------------------------------------------------------------------

inline constexpr int32_t errDivisionFloat = 2013020400;   // division by zero with a float operand
inline constexpr int32_t errDivisionInteger = 2012051803; // division by zero of integers
inline constexpr int32_t errModulo = 2018062101;          // modulo by zero

// --- ids of internal failures: the evaluator, the runners and the statements ----------------------------------------

inline constexpr char16_t failComparison[] = u"2013012901"; // an operator with an attached literal that is none
inline constexpr char16_t failOperator[] = u"2012051804";   // a binary-operator flag on a token that is none
inline constexpr char16_t wrapEvaluatePrimary[] = u"2012051807: ";
inline constexpr char16_t wrapEvaluateOperator[] = u"2012051805: ";
inline constexpr char16_t wrapRunTokenizedProgram[] = u"2011062801: ";
inline constexpr char16_t wrapRunFunction[] = u"2011041240: ";
inline constexpr char16_t wrapRunStatements[] = u"2011041179: ";
inline constexpr char16_t wrapRunStatement[] = u"2012051810: ";
inline constexpr char16_t wrapRunStatementDiscard[] = u"2011041180: ";
inline constexpr char16_t wrapIf[] = u"2011041248: ";
inline constexpr char16_t wrapWhile[] = u"2011041271: ";
inline constexpr char16_t wrapDoWhile[] = u"2011041235: ";
inline constexpr char16_t wrapFor[] = u"2011041237: ";
inline constexpr char16_t wrapFunctionValue[] = u"2014052800: ";
inline constexpr char16_t wrapCallUserFunction[] = u"2011041239: ";
inline constexpr char16_t wrapRunProgram[] = u"2011041269: "; // runProgram(), also run without the statement runners

// --- ids of internal failures: variable references and methods on values -------------------------------------------

inline constexpr char16_t wrapIndexPart[] = u"2012052505: ";
inline constexpr char16_t wrapCountStringsNoCase[] = u"2017063000: ";
inline constexpr char16_t wrapHasValue[] = u"2013042100: ";
inline constexpr char16_t wrapHasValueNoCase[] = u"2013070901: ";
inline constexpr char16_t wrapInsert[] = u"2013041900: ";
inline constexpr char16_t wrapSetToVar[] = u"2013012802: ";
inline constexpr char16_t wrapMethodOnValue[] = u"2013090906: ";
inline constexpr char16_t wrapProcessVariable[] = u"2012051706 in InterpreterW::processVariable(): ";

// --- ids of internal failures: the generic builtins (each body's own prefix) -----------------------------------------

inline constexpr char16_t wrapBeginsWith[] = u"2011041222: ";
inline constexpr char16_t wrapEndsWith[] = u"2012030602: ";
inline constexpr char16_t wrapMatchCase[] = u"2011041251: ";
inline constexpr char16_t wrapMatchNoCase[] = u"2011052300: ";
inline constexpr char16_t wrapMatchNumber[] = u"2011041252: ";
inline constexpr char16_t wrapRegEx[] = u"2011071700: "; // matchRegEx and replaceRegEx
inline constexpr char16_t wrapStrcmp[] = u"2011041285: ";
inline constexpr char16_t wrapStrpos[] = u"2013090300: ";
inline constexpr char16_t wrapStripos[] = u"2011041255: ";
inline constexpr char16_t wrapStrlen[] = u"2011041284: ";
inline constexpr char16_t wrapGetMidString[] = u"2011041254: ";
inline constexpr char16_t wrapGetStringBetween[] = u"2019052208: ";
inline constexpr char16_t wrapLtrim[] = u"2012122701: ";
inline constexpr char16_t wrapRtrim[] = u"2012122702: ";
inline constexpr char16_t wrapTrim[] = u"2012122700: ";
inline constexpr char16_t wrapToLower[] = u"2011041276: ";
inline constexpr char16_t wrapToUpper[] = u"2011041273: ";
inline constexpr char16_t wrapPluralize[] = u"2011041266: ";
inline constexpr char16_t wrapHtmlSpecialChars[] = u"2019102400: ";
inline constexpr char16_t wrapReplaceString[] = u"2011071803: ";
inline constexpr char16_t wrapEncodeUrl[] = u"2012053102: ";
inline constexpr char16_t wrapDecodeUrl[] = u"2012053103: ";
inline constexpr char16_t wrapGetHashString[] = u"2018032700: ";
inline constexpr char16_t wrapToInt[] = u"2012052301: ";
inline constexpr char16_t wrapToFloat[] = u"2019101802: ";
inline constexpr char16_t wrapToString[] = u"2011041275: ";
inline constexpr char16_t wrapToStringF[] = u"2011041274: ";
inline constexpr char16_t wrapGetValueFloat[] = u"2011041245: ";
inline constexpr char16_t wrapCheckVersion[] = u"2011041306: ";
inline constexpr char16_t wrapEval[] = u"2014052100: ";

// --- ids of internal failures: the variables and values ------------------------------------------------------------

inline constexpr char16_t failNullVariableName[] = u"2012051808";
inline constexpr char16_t failAddVariable[] = u"SymbolValueStore::addValueClass(): 2012050801"; // out of memory
inline constexpr char16_t wrapFindOrAddVariable[] = u"2011041209: ";
inline constexpr char16_t wrapFindVariable[] = u"2012051604: ";
inline constexpr char16_t wrapFindPosition[] = u"2011041205: ";
inline constexpr char16_t wrapAddValueClass[] = u"2011041216: ";
inline constexpr char16_t wrapMergeVariables[] = u"2011041214: ";
inline constexpr char16_t wrapRemoveVariable[] = u"2011041218: ";
inline constexpr char16_t wrapGetHandle[] = u"2011041206: ";
inline constexpr char16_t wrapElementIntegerByHandle[] = u"2012022801: ";
inline constexpr char16_t wrapElementTextByHandle[] = u"2011041212: ";
inline constexpr char16_t failIncrementType[] = u"2012051701"; // increment of a value kind without a reading
inline constexpr char16_t failNullKey[] = u"2012052500";       // addKey with a null name
inline constexpr char16_t failLongKey[] = u"2026123101";       // a member name of 2^32 units, index 2^32 - 1 or more
inline constexpr char16_t wrapArraySearch[] = u"2011041203: ";
inline constexpr char16_t wrapArrayIndexOf[] = u"2013010900: ";
inline constexpr char16_t wrapCountMatches[] = u"2017063001: ";

// --- text expressions of the template tool (interpreter_text_line.cpp) ----------------------------------------------
inline constexpr int32_t errTextLineLeftover = 98013102;   // "unrecognized text at end of line"
inline constexpr int32_t errTextUnknownFunction = 98012901; // "unknown function name \"...\""
inline constexpr int32_t errTextFileOpen = 2006102700;     // "cannot open file \"...\" for reading (does it exist?)"
inline constexpr char16_t wrapEvaluateTextLine[] = u"20110413133: ";
inline constexpr char16_t wrapEvaluateTextExpression[] = u"2011041283: ";
inline constexpr char16_t wrapFileContents[] = u"2011041238: ";

// --- the variables, files and system builtins (builtins_values.cpp, builtins_system.cpp) ----------------------------

inline constexpr int32_t errArrayBadKey = 2013011001;          // array(): a key that is neither string nor integer
inline constexpr int32_t errArrayElement = 2013011003;         // array(): a key whose element cannot be made
inline constexpr int32_t errArraySearchReference = 2013013101; // array_search(): no variable reference
inline constexpr int32_t errIsSetOrUnsetReference = 2012053002; // isSet() or unset(): no variable reference
inline constexpr int32_t errIsSetAnyReference = 2016090906;    // isSetAny(): no variable reference
inline constexpr int32_t errJsonEncodeReference = 2014040400;  // json_encode(): no variable reference
inline constexpr int32_t errShellExecuteReference = 2012061501; // ShellExecute(): no variable reference
inline constexpr int32_t errShellExecuteArray = 2012061502;    // ShellExecute(): no such variable, or not an array
inline constexpr int32_t errPriority = 98122401;               // setPriority(): a priority other than 1, 2, 3
inline constexpr int32_t errRandomBound = 2005081901;          // random(): a negative bound

inline constexpr char16_t wrapArray[] = u"2013011000: ";
inline constexpr char16_t wrapArraySearchBuiltin[] = u"2013013100: ";
inline constexpr char16_t wrapAddValue[] = u"2011041221: ";
inline constexpr char16_t wrapIsValueInArray[] = u"2011041250: ";
inline constexpr char16_t wrapDissect[] = u"2013020100: ";
inline constexpr char16_t wrapIsSet[] = u"2012053001: ";
inline constexpr char16_t wrapIsSetAny[] = u"2016090905: ";
inline constexpr char16_t wrapIsDefined[] = u"2011041261: ";
inline constexpr char16_t wrapHasNoValue[] = u"2011041259: ";
inline constexpr char16_t wrapUnset[] = u"2012053003: ";
inline constexpr char16_t wrapUnDefine[] = u"2011041270: ";
inline constexpr char16_t wrapSetInt[] = u"2011041290: ";
inline constexpr char16_t wrapJsonDecode[] = u"2014040403: ";
inline constexpr char16_t wrapJsonEncode[] = u"2014040401: ";
inline constexpr char16_t wrapReadFile[] = u"2014040800: ";
inline constexpr char16_t wrapWriteFile[] = u"2011041272: ";
inline constexpr char16_t wrapDeleteFile[] = u"2013030400: ";
inline constexpr char16_t wrapExistsFile[] = u"2012101600: ";
inline constexpr char16_t wrapExistsFolder[] = u"2014043000: ";
inline constexpr char16_t wrapGetFileInfo[] = u"2014040801: ";
inline constexpr char16_t wrapShellExecute[] = u"2012062001: ";
inline constexpr char16_t wrapSleep[] = u"2015060500: ";
inline constexpr char16_t wrapSetPriority[] = u"2011041289: ";
inline constexpr char16_t wrapDate[] = u"2012052300: ";
inline constexpr char16_t wrapTime[] = u"2012052303: ";
inline constexpr char16_t wrapRandom[] = u"2011041267: ";
inline constexpr char16_t wrapGetSourceLine[] = u"2012101500: ";
inline constexpr char16_t wrapClearCookies[] = u"2011041291: ";
inline constexpr char16_t wrapPlaySound[] = u"2011041265: ";
inline constexpr char16_t wrapResetLinkCache[] = u"2019061300: ";
inline constexpr char16_t wrapConvertString[] = u"2011041233: ";
inline constexpr char16_t wrapConvertStringEx[] = u"2011041234: ";

} // namespace rules_ids
