// The built-ins of the editor's build of the rule language: the six keywords only it has, the generic built-ins
// that answer without a document, and the engine calls through the editor's binding.
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/exception.h"
#include "base/str_store.h"
#include "base/text_search.h"
#include "base/url_record.h"
#include "editor/script/script_checks.h"
#include "editor/script/script_host.h"
#include "editor/script/script_ids.h"
#include "editor/script/script_names.h"
#include "engine/api/engine_variable.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/checks_ids.h"
#include "engine/document/document_ids.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/builtins_arguments.h"
#include "engine/rules/document_keywords.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_engine.h"
#include "engine/rules/var_store.h"
#include "host/engine_api.h"
#include "platform/clock.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/target_adding.h"
#include "wizard/core/user_functions.h"
#include "wizard/core/web_request.h"
#include "wizard/core/wizard_ids.h"

namespace editorscript {

namespace {

using namespace builtin_arguments;

// The engine's bound exports, as the editor's interpreters reach them. The last host made sets them; null: the
// engine library is not bound.
std::atomic<const EngineApi *> g_engineApi{nullptr};

// The target kinds of addTarget's "flags" member that make a target, and the bit of its "moreflags" member that has
// the target's links followed.
constexpr uint32_t targetKinds = createhow::file | createhow::folder | createhow::url;
constexpr int64_t moreFollowLinks = 0x1;

// The engine calls of the generic built-ins through the editor's binding; without one, the absent answers.
class EditorInterpreterEngine final : public InterpreterEngine {
public:
  int32_t getFlag(int64_t handle, int32_t id, uint32_t mask) const override {
    // The pointer is loaded once, so the test and the call use the same table even if
    // setScriptEngine stores another one in between.
    const EngineApi *api = g_engineApi.load();
    if (!api || !api->QNBGetFlag) return 0;
    return api->QNBGetFlag(handle, id, static_cast<int32_t>(mask));
  }
  void clearCookies() const override {
    const EngineApi *api = g_engineApi.load();
    if (api && api->QNBSetCookie) api->QNBSetCookie(nullptr, u"*");
  }
  int32_t resetLinkCache(int64_t attempts) const override {
    const EngineApi *api = g_engineApi.load();
    // Nothing is set unless both exports are there: a table with only one of them gives 0 before
    // the abort flag is touched.
    if (attempts < 0 || !api || !api->QNBSetFlag2 || !api->QNBSetInteger3) return 0;
    api->QNBSetFlag2(wizardlinks::engineFlags, settings::engineAbortLinkChecks, 1);
    if (attempts == 0) return 1;
    // Tries until the engine answers 0, at most the given number of times and without a wait
    // between the tries. With 3 attempts and the answers 5, 0 the second try returns 1; three
    // answers other than 0 return 0. Zero attempts only raise the abort flag, which is why that
    // case returns before the loop.
    for (int64_t i = 0; i < attempts; ++i)
      if (api->QNBSetInteger3(wizardengine::engineLinkCount, 0) == 0) return 1;
    return 0;
  }
};

// registerInterpreterEngine receives the address of this object, so it has to be a static one; it
// has no members, and each call looks up the bound table anew.
const EditorInterpreterEngine editorEngine;

// Looks at the next token without consuming it, so that addTarget can report an error at that very
// token. The position is held against both the cursor's count and the size of the token array; at
// the end of either the answer is null.
const ProgramToken *peekToken(const KZProgramStore &cursor) {
  if (!cursor.tokens || cursor.cursor >= cursor.count || cursor.cursor >= cursor.tokens->inarray) return nullptr;
  return (*cursor.tokens)[cursor.cursor];
}

// Null has two causes that the callers do not tell apart: an interpreter without a host, and a
// host whose job has no hook target at the moment.
BatchWizTargetClass *hookTargetOf(InterpreterW &in) {
  ScriptHost *host = hostOf(in);
  return host ? host->job.hookTarget : nullptr;
}

// --- reading the members of a target description ------------------------------------------------------------------

const VarStore *memberOf(const VarStore &array, std::u16string_view name) {
  int64_t index = -1;
  if (!array.indexOfKeyText(name.data(), name.size(), index)) return nullptr;
  return array.arrayElement(index);
}

// The integer reading of a member: a string as a base-10 number, a float truncated toward zero, an integer as it
// is, any other kind 0.
std::optional<int64_t> integerMember(const VarStore &array, std::u16string_view name) {
  // An absent member gives no value rather than 0, so a caller can choose its own default, as
  // addTarget does with -1 for the depth limit.
  const VarStore *member = memberOf(array, name);
  if (!member) return std::nullopt;
  // convertToInteger changes the value in place. The copy keeps the script's own array as it was:
  // a member "12" reads as 12 here and stays a string for the script.
  VarStore copy(*member);
  copy.convertToInteger();
  return copy.integer;
}

// The text reading of a member: a string's text, any other value converted to text.
std::optional<StrStore> textMember(const VarStore &array, std::u16string_view name) {
  const VarStore *member = memberOf(array, name);
  if (!member) return std::nullopt;
  StrStore out;
  if (member->isString()) {
    out.appendUnicodeString(member->stringView());
    return out;
  }
  // Converted on a copy for the same reason as in integerMember.
  VarStore copy(*member);
  out = copy.convertToString();
  return out;
}

// A follow list of the target: "(default)" sets none.
const std::u16string *followList(TargetPool pool, const std::optional<StrStore> &text) {
  // An absent member and "(default)" both give null, and addTarget then leaves the list that the
  // new target was created with.
  if (!text || text->view() == u"(default)") return nullptr;
  return poolTargetString(pool, text->view());
}

// --- the editor's own keywords --------------------------------------------------------------------------------------

bool currentTarget(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const BatchWizTargetClass *target = hookTargetOf(in);
  if (!target) {
    result.setUndefined();
    return true;
  }
  StrStore shown;
  target->displayName(shown);
  result.setString(shown);
  return true;
}

// Differs from currentTarget in its fallback too: without a recorded redirect it gives the
// target's raw text, not its display name.
bool currentTargetWithRedirect(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const BatchWizTargetClass *target = hookTargetOf(in);
  if (!target) {
    result.setUndefined();
    return true;
  }
  if (target->request && !target->request->redirectedTo.isEmpty())
    result.setString(target->request->redirectedTo);
  else
    result.setString(target->target);
  return true;
}

// Takes a text, then optionally flags (0 when left out) and a level (1 when left out); a level can
// only be given after flags. The script gets an undefined result in every case, and an error in
// the arguments is left in errorInfo while the function still returns true.
bool progressMessage(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for ProgressMessage()";
  result.setUndefined();
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return true;
    StrStore text;
    in.evaluateString(text, cursor);
    int64_t flags = 0;
    int64_t level = 1;
    if (!in.errorInfo.hasError() && takeOptionalComma(cursor)) {
      flags = in.evaluateInt(cursor);
      if (in.errorInfo.hasError()) return true;
      if (takeOptionalComma(cursor)) {
        level = in.evaluateInt(cursor);
        if (in.errorInfo.hasError()) return true;
      }
    }
    // The closing parenthesis is checked before the line is added, so a malformed call shows
    // nothing.
    if (in.errorInfo.hasError() || !closeParenthesis(cursor, suffix)) return true;
    // Levels 1 to 3 are the pane's; a line of any other level is never shown.
    ScriptHost *host = hostOf(in);
    if (!host || level < 1 || level > 3) return true;
    // The script may choose only these four bits. Anything else in its flags is masked off, and
    // userLine is added to every line, so a script's line can be told from the program's own
    // whatever flags it passes.
    constexpr uint32_t userBits =
        progressflag::error | progressflag::neverImportant | progressflag::important | progressflag::notice;
    host->job.progress_AddLine(text, static_cast<int>(level),
                               (static_cast<uint32_t>(flags) & userBits) | progressflag::userLine);
  } catch (const std::exception &e) {
    rethrowWrapped(script_ids::wrapProgressMessage, e);
  }
  return true;
}

// addTarget($array) and addTarget_ASync($array): both hand the new target to the job's synchronized list, which the
// control thread takes into the run when it next starts downloads.
bool addTarget(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  constexpr const char16_t *suffix = u" for addTarget()";
  result.setUndefined();
  (void)keyword;
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return true;
    const ProgramToken *reference = peekToken(cursor);
    // The argument has to be a variable itself, not an expression that yields an array, so the
    // token type is tested before anything is evaluated.
    if (!reference || (reference->type != tokVariable && reference->type != tokVariableRead)) {
      cursor.setErrorAtToken(&in.errorInfo, script_ids::errNoVariableReference,
                             u"variable array reference required for addTarget()");
      return true;
    }
    // The cursor stays on the token until it is accepted, since the error above is placed there.
    // resolveVariable is then called with the cursor behind it.
    ++cursor.cursor;
    StrStore name;
    const VarStore *array = in.resolveVariable(name, cursor, false);
    if (in.errorInfo.hasError()) return true;
    if (!array || !array->isArray()) {
      cursor.setErrorAtToken(&in.errorInfo, script_ids::errNoArrayVariable,
                             u"valid variable array reference required for addTarget()");
      return true;
    }
    ScriptHost *host = hostOf(in);
    const std::optional<int64_t> flags = integerMember(*array, u"flags");
    const std::optional<StrStore> text = textMember(*array, u"target");
    // The kind bits, read as an unsigned 32-bit word.
    const uint32_t kind = flags ? static_cast<uint32_t>(*flags) : 0;
    // A description without "flags", without a "target" or with no file, folder or url bit makes
    // no target and records no error. As the result is undefined either way, the script cannot
    // tell this from its return value.
    if (host && flags && (kind & targetKinds) && text) {
      BatchWizardJobClass &job = host->job;
      // Of the script's word only the three kind bits and subfolders reach create; other bits are
      // dropped, and the two added here apply to every target made by a script.
      const uint32_t how =
          (kind & (targetKinds | createhow::subfolders)) | createhow::noListItem | createhow::defaultLimit;
      std::unique_ptr<BatchWizTargetClass> made = BatchWizTargetClass::create(&job, &*text, nullptr, nullptr, how);
      if (made) {
        // The whole array goes along with the target, including members that are not read below.
        made->requestOptions = std::make_shared<const HookValue>(fromScriptValue(*array));
        if ((kind & createhow::url) && made->request) {
          const std::optional<StrStore> user = textMember(*array, u"username");
          // A user name is what turns credentials on. With one, a missing password counts as empty
          // text; without one, or with an empty one, credentials are switched off explicitly and
          // "password" is not read.
          if (user && !user->isEmpty()) {
            made->setString(*user, targetset::userName);
            made->setString(textMember(*array, u"password").value_or(StrStore()), targetset::password);
            made->setUseCredentials(true);
            addLinkCredentials(*made);
          } else {
            made->setUseCredentials(false);
          }
        }
        // The depth limit and the follow lists are read only with this bit set. An absent depth
        // limit becomes -1, and an absent "moreflags" counts as 0, so links are not followed.
        if (integerMember(*array, u"moreflags").value_or(0) & moreFollowLinks) {
          made->setFlag(targetflag::followLinks, true, 0);
          made->setDepthLimit(integerMember(*array, u"followdepthlimit").value_or(-1));
          // A limit given by the script is taken as it stands. Only when the member is absent is
          // the target asked for its default, which can differ from target to target, so it is
          // fetched here rather than held as a constant.
          std::optional<StrStore> limit = textMember(*array, u"followlimitto");
          if (!limit) {
            StrStore fallback;
            made->defaultLimitTo(fallback, nullptr);
            limit = std::move(fallback);
          }
          made->limitTo = poolTargetString(TargetPool::limitTo, limit->view());
          if (const std::u16string *list = followList(TargetPool::followExtensions, textMember(*array, u"followextensions")))
            made->followExtensions = list;
          if (const std::u16string *list = followList(TargetPool::followMediaTypes, textMember(*array, u"followmimetypes")))
            made->followMediaTypes = list;
          if (const std::u16string *list =
                  followList(TargetPool::noFollowExtensions, textMember(*array, u"nofollowextensions")))
            made->noFollowExtensions = list;
        }
        // Ownership passes to the job, and from here on the control thread may take the target.
        // Every setting has to be made before this call; made is empty after it.
        job.appendSynchronizedTarget(std::move(made));
      }
    }
    closeParenthesis(cursor, suffix);
  } catch (const std::exception &e) {
    rethrowWrapped(script_ids::wrapAddTarget, e);
  }
  return true;
}

bool getEngineVar(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for getEngineVar()";
  result.setUndefined();
  try {
    if (in.errorInfo.hasError() || !openParenthesis(cursor, suffix)) return true;
    StrStore name;
    in.evaluateString(name, cursor);
    if (in.errorInfo.hasError()) return true;
    closeParenthesis(cursor, suffix); // a missing ')' is recorded; the value is read all the same
    ScriptHost *host = hostOf(in);
    // The table comes from the host's job, not from g_engineApi, so an interpreter without a host
    // gets an undefined result even while the editor's engine is bound.
    const EngineApi *api = host ? host->job.engine.api : nullptr;
    if (!api || !api->BRDGetEngineVar_BatchWizard) return true;
    // The kind starts at 0, which the switch does not handle: if the engine leaves the record
    // untouched, the result stays undefined.
    QNBEngineVariable record{0, nullptr, 0, 0, 0.0f};
    api->BRDGetEngineVar_BatchWizard(host->job.lastResultHandle.load(), name.c_str(), &record);
    // The kind says which field of the record holds the value: 2 the text, 3 the integer, 4 the
    // real number. A null text becomes an empty string instead of an undefined result.
    switch (record.kind) {
    case 2: result.setString(record.text ? record.text : u""); break;
    case 3: result.setInteger(record.integer); break;
    case 4: result.setFloat(static_cast<double>(record.real)); break;
    default: break;
    }
  } catch (const std::exception &e) {
    rethrowWrapped(script_ids::wrapGetEngineVar, e);
  }
  return true;
}

// --- the generic built-ins that answer without a document -----------------------------------------------------------

// getValueInt(n): the hook target's counts and the local date and time.
void getValueInt(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  constexpr const char16_t *suffix = u" for getValueInt()";
  try {
    if (in.errorInfo.hasError()) return;
    int64_t number = 0;
    if (!readSingleInt(in, cursor, keyword, suffix, number)) return;
    // The answer for every number not handled below, and also for 1 to 4 when there is no hook
    // target or no engine. A script can thus tell "no count available" from a count of 0.
    int64_t value = -1;
    if (number >= 1 && number <= 4) {
      const BatchWizTargetClass *target = hookTargetOf(in);
      ScriptHost *host = hostOf(in);
      const EngineApi *api = host ? host->job.engine.api : nullptr;
      constexpr int32_t counts[] = {wizardengine::resultErrors, wizardengine::resultWarnings, 6007, 6008};
      // The range test above keeps the index within the four entries: number 1 reads counts[0],
      // the errors, and number 2 reads counts[1], the warnings.
      if (target && api && api->QNBGetIntegerEZ)
        value = api->QNBGetIntegerEZ(target->resultHandle, counts[number - 1]);
    } else if (number == 5) {
      value = 1;
    } else if (number == 13) {
      value = static_cast<int64_t>(in.runCount);
    } else if (number == 36) {
      value = 0;
    } else if (number >= 100 && number <= 107) {
      // One reading of the clock serves the whole table. A script that asks for hour and minute
      // makes two calls and so two readings, which may fall on either side of a full hour.
      const sysclock::LocalTime now = sysclock::localNow();
      const int32_t fields[] = {now.year, now.month, now.day, now.hour, now.minute, now.second, now.millisecond,
                                now.dayOfWeek};
      // 100 is the year, 103 the hour (fields[3]) and 107 the day of the week (fields[7]). The
      // upper bound of the test above has to change together with the table.
      value = fields[number - 100];
    }
    result.setInteger(value);
  } catch (const std::exception &e) {
    rethrowWrapped(checks_ids::wrapGetValueInt, e);
  }
}

// getValueString(n): 5 the name of the hook target's document as the engine knows it, 70 the same without a
// fragment for a web address; every other number the empty text.
void getValueString(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  constexpr const char16_t *suffix = u" for getValueString()";
  try {
    // The text is cleared before anything can fail, so each early return below leaves an empty
    // string as the result.
    StrStore &out = InterpreterW::textResult(result);
    out.clear();
    if (in.errorInfo.hasError()) return;
    int64_t number = 0;
    if (!readSingleInt(in, cursor, keyword, suffix, number)) return;
    if (number != 5 && number != 70) return;
    const BatchWizTargetClass *target = hookTargetOf(in);
    ScriptHost *host = hostOf(in);
    const EngineApi *api = host ? host->job.engine.api : nullptr;
    if (!target || !api || !api->QNBGetStringW) return;
    // The name is asked of the target's job handle, whereas the counts of getValueInt come from
    // its result handle.
    const char16_t *name = api->QNBGetStringW(target->jobHandle, wizardengine::jobDocument);
    out.setString(name ? name : u"");
    if (number != 70) return;
    const std::u16string_view text = out.view();
    auto startsNoCase = [&](std::u16string_view prefix) {
      return text.size() >= prefix.size() && viewEquals(text.substr(0, prefix.size()), prefix, true);
    };
    // For number 70 a name that is not a web address, such as a local path, is returned unchanged,
    // so a '#' in a file name is not cut off.
    if (!startsNoCase(u"http:") && !startsNoCase(u"https:")) return;
    UrlRecord url;
    // An address that cannot be parsed keeps the engine's spelling, fragment included. A parsed
    // one is written out anew, so an ending such as "#top" is gone.
    if (!url.parse(out.c_str(), nullptr)) return;
    StrStore written;
    url.serialize(written, UrlRecord::withoutFragment, nullptr);
    out = written;
  } catch (const std::exception &e) {
    rethrowWrapped(document_ids::wrapGetValueString, e);
  }
}

} // namespace

// Makes the keywords, the two built-ins, the checks and the engine calls known to the interpreter.
// Repeated calls, also from several threads, register once; a later caller returns only when the
// registration is complete.
void registerEditorScript() {
  static std::once_flag once;
  std::call_once(once, [] {
    registerInterpreterEngine(&editorEngine);
    registerHostKeyword(kwCurrentTarget, &currentTarget);
    registerHostKeyword(kwCurrentTargetWithRedirect, &currentTargetWithRedirect);
    registerHostKeyword(kwProgressMessage, &progressMessage);
    registerHostKeyword(kwAddTarget, &addTarget);
    // Both spellings run the same function, so they behave alike: neither waits for the new target
    // to be checked.
    registerHostKeyword(kwAddTargetAsync, &addTarget);
    registerHostKeyword(kwGetEngineVar, &getEngineVar);
    registerUpperBuiltin(kw_getValueInt, &getValueInt);
    registerUpperBuiltin(kw_getValueString, &getValueString);
    registerScriptChecks();
    // Each job gets a ScriptHost of its own from this factory. That host is what hostOf finds
    // later, and through it the keywords reach the job, its hook target and its engine table.
    setWizardHooksFactory([](BatchWizardJobClass &job) -> std::unique_ptr<WizardHooks> {
      return std::make_unique<ScriptHost>(job);
    });
  });
}

// Keeps the pointer, not a copy of the table, so the table has to outlive its use by the
// interpreters. Null unbinds the engine, and the calls of EditorInterpreterEngine then do nothing
// or answer 0.
void setScriptEngine(const EngineApi *api) { g_engineApi.store(api); }

} // namespace editorscript
