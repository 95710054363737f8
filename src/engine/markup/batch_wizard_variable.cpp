// The Batch Wizard's view of a run: the members of its "_BatchWizard" program array.
#include "engine/markup/batch_wizard_variable.h"

#include <string_view>

#include "engine/api/dll_error.h"
#include "engine/api/result_class.h"
#include "engine/api/value_support.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store.h"
#include "platform/text.h"

namespace markup {

void getBatchWizardVariable(MarkupBatchWizard &batchWizard, ValEngine &engine, QNBEngineVariable &out,
                            const char16_t *name) {
  out = QNBEngineVariable{0, nullptr, 0, 0, 0.0f};
  if (!name) {
    out.kind = 1;
    return;
  }
  if (!(batchWizard.batchWizardLookup & MarkupBatchWizard::batchWizardLookedUp)) {
    batchWizard.batchWizardLookup |= MarkupBatchWizard::batchWizardLookedUp;
    VarStore *variable =
        engine.interpreter ? engine.interpreter->variables.find(std::u16string_view(markupids::batchWizardVariable))
                           : nullptr;
    batchWizard.batchWizardArray = variable && variable->isArray() ? variable : nullptr;
  }
  if (!batchWizard.batchWizardArray) return;
  out.kind = 1;
  int64_t index = -1;
  if (!batchWizard.batchWizardArray->indexOfKeyText(name, u16::length(name), index)) return;
  const VarStore *member = batchWizard.batchWizardArray->arrayElement(index);
  if (!member) return;
  if (member->isString()) {
    if (member->text && !member->text->isEmpty()) {
      out.kind = 2;
      out.text = member->text->c_str();
      out.length = member->text->length;
    }
  } else if (member->isInteger()) {
    out.kind = 3;
    out.integer = static_cast<int32_t>(member->integer);
  } else if (member->isFloat()) {
    out.kind = 4;
    out.real = static_cast<float>(member->number);
  }
}

int64_t getResultBatchWizardVariable(int64_t handle, const char16_t *name, QNBEngineVariable *out) {
  static const char16_t *const location = u"BRDGetEngineVar_BatchWizard";
  if (!out) return QNBError(-3, location, reasonNullPointer);
  *out = QNBEngineVariable{0, nullptr, 0, 0, 0.0f};
  ZazuverivBaseClass *object = lookupHandleObject(handle);
  if (!object || object->kind != ZazuverivBaseClass::kindResult) return QNBError(-1, location, reasonBadHandle);
  auto &result = *static_cast<ResultClass *>(object);
  if (!result.engine) return reportDllError(-2, location, u"result has no engine");
  getBatchWizardVariable(markupRunOf(*result.engine).batchWizard, *result.engine, *out, name);
  return 0;
}

} // namespace markup
