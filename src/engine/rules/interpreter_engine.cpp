// The interpreter's view of the engine: the absent answers and the registration.
#include "engine/rules/interpreter_engine.h"

#include <atomic>

namespace {

// Keeps one process-wide pointer to the current engine, constant-initialized to a base-class
// object, so even a lookup during another file's static initialization gets the absent answers.
constinit const InterpreterEngine absentEngine{};
constinit std::atomic<const InterpreterEngine *> registeredEngine{&absentEngine};

} // namespace

int64_t InterpreterEngine::settingsHandle(const ValEngine *) const { return -1; }

ZazuverivBaseClass *InterpreterEngine::settingsObject(int64_t) const { return nullptr; }

const KZProgramStore *InterpreterEngine::functionProgram(const ValEngine *) const { return nullptr; }

const SymbolValueStore *InterpreterEngine::predefinedVariables(const ValEngine *) const { return nullptr; }

uint32_t InterpreterEngine::runFlags(const ValEngine *) const { return 0; }

int32_t InterpreterEngine::getFlag(int64_t, int32_t, uint32_t) const { return 0; }

int64_t InterpreterEngine::runStartTick(const ValEngine *) const { return -1; }

// The view is left untouched, so a caller must test the result before reading it.
bool InterpreterEngine::sourceLine(const ValEngine *, int64_t, std::u16string_view &) const { return false; }

bool InterpreterEngine::jobFlag(const ValEngine *, uint32_t) const { return false; }

void InterpreterEngine::clearCookies() const {}

int32_t InterpreterEngine::resetLinkCache(int64_t) const { return 0; }

// The acquire load pairs with the release store below, so a thread that sees a new pointer also
// sees the object built behind it.
const InterpreterEngine &interpreterEngine() { return *registeredEngine.load(std::memory_order_acquire); }

void registerInterpreterEngine(const InterpreterEngine *engine) {
  // Null is swapped for the absent engine here, which keeps the pointer dereferenceable at every
  // lookup.
  registeredEngine.store(engine ? engine : &absentEngine, std::memory_order_release);
}
