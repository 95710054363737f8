// The host of a run's user functions: loading the program, running functions and hooks, the hook variables and
// $_JOB.
#include "editor/script/script_host.h"

#include <mutex>
#include <string>

#include "base/error_info.h"
#include "base/str_store_ex.h"
#include "editor/script/script_names.h"
#include "engine/program/program_store.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store_array.h"

namespace editorscript {

namespace {

// The job variable's members that group others: "report" holds report.filenames and the like, which the job keeps
// under their dotted names.
constexpr std::u16string_view groupMembers[] = {u"report"};

bool isGroup(std::u16string_view name) {
  for (std::u16string_view group : groupMembers)
    if (group == name) return true;
  return false;
}

// The member of array named name (found or added).
VarStore &memberOf(VarStore &array, std::u16string_view name) {
  // The key's index is fetched first and then turned into a reference, so callers can nest calls
  // to reach a member inside a group.
  return array.arrayElementAt(array.findOrAddKey(name));
}

// $_JOB from the job's variables: a dotted name goes into its group's array.
void buildJobVariable(VarStore &to, const HookVariables &from) {
  to.setType(VarStore::typeArray);
  // Group arrays are made before any entry is copied, so a function finds $_JOB["report"] as an
  // array even when the job holds no "report." name.
  for (std::u16string_view group : groupMembers) memberOf(to, group).setType(VarStore::typeArray);
  for (const auto &[name, value] : from.entries()) {
    // "report.filenames" has its dot at 6, giving group "report" and member "filenames". A dotted
    // name whose first part is no group stays one member under its full name.
    const size_t dot = name.find(u'.');
    std::u16string_view view(name);
    if (dot != std::u16string::npos && isGroup(view.substr(0, dot)))
      toScriptValue(value, memberOf(memberOf(to, view.substr(0, dot)), view.substr(dot + 1)));
    else
      toScriptValue(value, memberOf(to, view));
  }
}

// The job's variables from $_JOB: the members of a group under their dotted names. A $_JOB that a function made
// something other than an array leaves the job's variables as they were.
void readJobVariable(const VarStore &from, HookVariables &to) {
  if (!from.isArray()) return;
  const VarStoreArray &array = *from.array;
  // Values are only set here, never erased: a member that a function removed from $_JOB keeps its
  // old value in the job.
  for (int64_t i = 0; i < array.size; ++i) {
    const VarStoreKey *key = array.keyOfElement(i);
    const VarStore *element = array.at(i);
    if (!key || !element) continue;
    const std::u16string_view name = key->nameView();
    // A group is unfolded only while it is still an array. If a function assigned a plain value to
    // it, that value is stored under the undotted name.
    if (isGroup(name) && element->isArray()) {
      const VarStoreArray &group = *element->array;
      for (int64_t j = 0; j < group.size; ++j) {
        const VarStoreKey *inner = group.keyOfElement(j);
        const VarStore *value = group.at(j);
        if (!inner || !value) continue;
        std::u16string dotted(name);
        dotted.append(u".").append(inner->nameView());
        to.set(dotted, fromScriptValue(*value));
      }
      continue;
    }
    to.set(name, fromScriptValue(*element));
  }
}

// The name that a hook's variables begin with ("olclc" for "olclc_link"); the whole name when it has no "_".
std::u16string_view hookPrefix(std::u16string_view name) {
  // For "olclc_link" the cut is 5. Returning the whole name when there is no "_" lets run()
  // recognise by equal length that there is no prefix to add.
  const size_t cut = name.find(u'_');
  return cut == std::u16string_view::npos ? name : name.substr(0, cut);
}

} // namespace

void toScriptValue(const HookValue &from, VarStore &to) {
  switch (from.kind) {
  case HookValue::Kind::integer: to.setInteger(from.integer); return;
  case HookValue::Kind::real: to.setFloat(from.real); return;
  case HookValue::Kind::text: to.setString(std::u16string_view(from.text)); return;
  case HookValue::Kind::array:
    to.setType(VarStore::typeArray);
    for (const HookValue &element : from.elements) {
      // An element without a key goes to the index just past the last one, so it is appended. One
      // with a key reuses the member of that name, so a repeated key keeps the later value.
      const int64_t at = element.key.empty() ? to.arraySize() : to.findOrAddKey(std::u16string_view(element.key));
      toScriptValue(element, to.arrayElementAt(at));
    }
    return;
  // Kinds without a counterpart in the rule language arrive as undefined, so a value that
  // fromScriptValue() marked as other does not survive a round trip.
  default: to.setUndefined(); return;
  }
}

HookValue fromScriptValue(const VarStore &from) {
  HookValue out;
  switch (from.type) {
  case VarStore::typeUndefined: break;
  case VarStore::typeString: out = HookValue::ofText(std::u16string(from.stringView())); break;
  case VarStore::typeInteger: out = HookValue::ofInteger(from.integer); break;
  case VarStore::typeFloat:
    out.kind = HookValue::Kind::real;
    out.real = from.number;
    break;
  case VarStore::typeArray: {
    out.kind = HookValue::Kind::array;
    const VarStoreArray &array = *from.array;
    out.elements.reserve(static_cast<size_t>(array.size));
    for (int64_t i = 0; i < array.size; ++i) {
      const VarStore *element = array.at(i);
      // A null element still yields an empty item, which keeps the following elements at their
      // positions.
      HookValue item = element ? fromScriptValue(*element) : HookValue{};
      if (const VarStoreKey *key = array.keyOfElement(i)) item.key.assign(key->nameView());
      out.elements.push_back(std::move(item));
    }
    break;
  }
  default: out.kind = HookValue::Kind::other; break;
  }
  return out;
}

// The cast also gives null when the interpreter's host is of another class.
ScriptHost *hostOf(InterpreterW &in) { return dynamic_cast<ScriptHost *>(in.host); }

ScriptHost::ScriptHost(BatchWizardJobClass &owner) : job(owner) {
  // The cache must hold -2 before the first lookup, because 0 and above would be taken for a valid
  // definition index.
  forgetHookIndexes();
  registerEditorScript();
  setScriptEngine(job.engine.api);
  interpreter.host = this;
  interpreter.setDestructiveFunctionsFlag(job.runConfigHandle());
}

ScriptHost::~ScriptHost() {
  // Members are destroyed in reverse order of declaration, so program_ goes before interpreter.
  // Detaching it here keeps the interpreter from holding a pointer to a destroyed program.
  interpreter.setFunctionProgram(nullptr);
  interpreter.host = nullptr;
}

void ScriptHost::forgetHookIndexes() {
  for (std::atomic<int64_t> &index : hookIndexes_) index.store(-2);
}

int64_t ScriptHost::cachedHookIndex(std::u16string_view name) const {
  for (size_t i = 0; i < hookCount; ++i)
    if (hookNames[i] == name) return hookIndexes_[i].load();
  return -3;
}

int64_t ScriptHost::functionIndex(std::u16string_view name) const {
  if (!program_) return -1;
  for (size_t i = 0; i < hookCount; ++i) {
    if (hookNames[i] != name) continue;
    int64_t index = hookIndexes_[i].load();
    // Any negative search result is stored as -1, distinct from -2, so a hook that the program
    // lacks is also searched for only once per program.
    if (index == -2) {
      index = program_->findToken(name, 0);
      hookIndexes_[i].store(index < 0 ? -1 : index);
    }
    return index < 0 ? -1 : index;
  }
  const int64_t index = program_->findToken(name, 0);
  return index < 0 ? -1 : index;
}

bool ScriptHost::loadFunctions(const StrStore &text, ErrorInfo &error) {
  if (loadFunctions(text)) return true;
  error = interpreter.errorInfo;
  return false;
}

bool ScriptHost::loadFunctions(const StrStore &text) {
  // Cached indexes belong to the old program and are dropped first. The interpreter is then
  // detached before program_.reset() frees what it points to.
  forgetHookIndexes();
  interpreter.setFunctionProgram(nullptr);
  program_.reset();
  interpreter.errorInfo.clear();
  // The new program stays local until it has tokenized without error. On failure its error is
  // copied out before it is destroyed, and program_ remains null.
  auto program = std::make_unique<KZProgramStore>();
  program->keywordLookup = &findScriptKeyword;
  StrStoreEx source;
  source.appendStore(text);
  program->tokenize(&source, KZProgramStore::withFunctionTable);
  if (program->errorInfo && program->errorInfo->hasError()) {
    interpreter.errorInfo = *program->errorInfo;
    return false;
  }
  program_ = std::move(program);
  interpreter.setFunctionProgram(program_.get());
  return true;
}

bool ScriptHost::hasFunction(std::u16string_view name) const { return functionIndex(name) >= 0; }

int ScriptHost::runFunction(VarStore &result, std::u16string_view name, int64_t index, uint32_t flags) {
  if (!program_ || !interpreter.functionCursor) return 2;
  // The line is written only for a function that exists. A known index skips the lookup, while -1
  // makes functionIndex() decide.
  if ((flags & runflag::announce) && job.showProgressDetail(3) && (index >= 0 || functionIndex(name) >= 0)) {
    std::u16string line(u"Executing user function ");
    line.append(name).append(u"()...");
    job.progress_AddLine(std::u16string_view(line), 3, progressflag::plain);
  }
  // The bits of runflag are translated one by one into the interpreter's own; announce is dealt
  // with above and not passed on.
  uint32_t own = 0;
  if (flags & runflag::allowMissing) own |= InterpreterW::allowMissing;
  if (flags & runflag::keepError) own |= InterpreterW::keepState;
  return interpreter.runFunction(result, name, index, own);
}

bool ScriptHost::run(std::u16string_view name, HookVariables &variables) { return run(name, variables, 0); }

bool ScriptHost::run(std::u16string_view name, HookVariables &variables, uint32_t flags) {
  if (!program_) return false;
  // The switch of the destructive functions: the run's configuration may have become its VEO file's since.
  interpreter.setDestructiveFunctionsFlag(job.runConfigHandle());
  // The hook's variables: those given, and the one named by their prefix (the array some hooks leave) empty.
  std::vector<std::u16string> names;
  for (const auto &[variable, value] : variables.entries()) {
    toScriptValue(value, *interpreter.variables.findOrAdd(std::u16string_view(variable)));
    names.push_back(variable);
  }
  // The count n is taken before the loop, so prefixes appended below are not examined themselves.
  // Given olclc_a and olclc_b, "olclc" is added once.
  for (size_t i = 0, n = names.size(); i < n; ++i) {
    const std::u16string_view prefix = hookPrefix(names[i]);
    if (prefix.size() == names[i].size()) continue;
    bool known = false;
    for (const std::u16string &seen : names) known = known || seen == prefix;
    // A prefix that was itself passed as a variable keeps its given value instead of being reset
    // to undefined.
    if (known) continue;
    interpreter.variables.findOrAdd(prefix)->setUndefined();
    // prefix views the text of names[i], which this call may relocate, so it must not be used
    // afterwards.
    names.emplace_back(prefix);
  }
  {
    // The lock covers only the copying. The function runs without it, on the interpreter's own
    // _JOB.
    std::lock_guard<std::mutex> hold(job.jobVariablesLock);
    buildJobVariable(*interpreter.variables.findOrAdd(std::u16string_view(u"_JOB")), job.jobVariables);
  }
  // Clearing first keeps a hook without a definition from appearing to return the previous hook's
  // value.
  lastResult.setUndefined();
  uint32_t own = runflag::allowMissing | runflag::keepError;
  if (flags & hookflag::announce) own |= runflag::announce;
  // The returned code is not used; success is judged below by the error holder alone. With
  // allowMissing, an undefined hook adds no error of its own.
  runFunction(lastResult, name, functionIndex(name), own);
  {
    std::lock_guard<std::mutex> hold(job.jobVariablesLock);
    if (const ValueClass *jobVariable = interpreter.variables.find(std::u16string_view(u"_JOB")))
      readJobVariable(*jobVariable, job.jobVariables);
  }
  // Reading back happens even after an error. It walks names rather than entries(), since set()
  // and erase() change the collection. A variable left undefined, including an unfilled prefix
  // array, is erased, so the caller sees only names that hold a value.
  for (const std::u16string &variable : names) {
    const ValueClass *left = interpreter.variables.find(std::u16string_view(variable));
    if (left && left->type != VarStore::typeUndefined)
      variables.set(variable, fromScriptValue(*left));
    else
      variables.erase(variable);
  }
  if (!interpreter.errorInfo.hasError()) return true;
  StrStore line(u"An error occurred in the ");
  line.appendUnicodeString(name).appendText(u"() user function: ");
  appendErrorInfo(line, &interpreter.errorInfo);
  job.progress_AddLine(line, 1, progressflag::error);
  return false;
}

} // namespace editorscript
