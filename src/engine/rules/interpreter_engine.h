#pragma once
// What the interpreter takes from the engine it serves.
//
// The engine (the api area and the areas above it) sits above the interpreter, so the interpreter reaches it through
// this interface: the engine registers its implementation once, when the library starts, before any interpreter
// runs (registerInterpreterEngine). Until then, and in programs built without the engine, this class itself answers
// every question with its "absent" answer, which each member's comment names. Every answer is therefore present at
// every call site: nothing is tested for null. Tests give doubles by deriving from this class and registering the
// double for the length of the test.
#include <cstdint>
#include <string_view>

class KZProgramStore;
class SymbolValueStore;
class ValEngine;
class ZazuverivBaseClass;

class InterpreterEngine {
public:
  constexpr InterpreterEngine() = default;
  virtual ~InterpreterEngine() = default;

  // The engine's settings (configuration) handle; absent: -1.
  virtual int64_t settingsHandle(const ValEngine *engine) const;
  // The handle object of a settings handle, or null for a handle out of range; absent: null.
  virtual ZazuverivBaseClass *settingsObject(int64_t handle) const;
  // The tokenized function program of the engine's configuration (program 9 of CfgStore::getProgramText), or null;
  // absent: null.
  virtual const KZProgramStore *functionProgram(const ValEngine *engine) const;
  // The predefined variables of the engine's job, or null; absent: null.
  virtual const SymbolValueStore *predefinedVariables(const ValEngine *engine) const;
  // The engine's run flags; absent: 0.
  virtual uint32_t runFlags(const ValEngine *engine) const;
  // QNBGetFlag (handle, id, mask): non-zero when the bits are set, a negative code for a bad handle or id; absent: 0.
  virtual int32_t getFlag(int64_t handle, int32_t id, uint32_t mask) const;
  // The tick count (sysclock::tickCountMs) taken when the result of the engine's run was prepared; absent: -1.
  virtual int64_t runStartTick(const ValEngine *engine) const;
  // Line number (from 1) of the document the engine is validating (a nested document's own text in a nested run),
  // as a view that stays valid while the run lasts; false for a line outside the document. Absent: false.
  virtual bool sourceLine(const ValEngine *engine, int64_t number, std::u16string_view &out) const;
  // Whether the engine's job has one of the bits of mask in its flag word 2000. Absent: false.
  virtual bool jobFlag(const ValEngine *engine, uint32_t mask) const;
  // Empties the engine state's cookie store. Absent: nothing.
  virtual void clearCookies() const;
  // Sets bit 1 of the global flag word 26000 (running link checks stop), then makes up to attempts tries to empty
  // the link cache: 1 when one succeeded or attempts is 0, else 0; a negative count does nothing and gives 0.
  // Absent: 0.
  virtual int32_t resetLinkCache(int64_t attempts) const;
};

// The registered engine, or the absent answers when none is registered.
const InterpreterEngine &interpreterEngine();
// Registers the engine's implementation (it must outlive every interpreter); null puts the absent answers back.
// Called once at library start-up, or by a test around its work.
void registerInterpreterEngine(const InterpreterEngine *engine);
