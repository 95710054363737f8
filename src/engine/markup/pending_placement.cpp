// Stand-ins of the checks of element placement and unknown elements until they are built: each answers as the markup checker does without them.
// Until then the lookup fills the candidates with the configuration's active records of the name and every element
// counts as placed, so that the end-tag settings of a start tag (and with them the raw-text mode of script and
// style) still apply.
#include <cstdint>
#include <string_view>

#include "engine/config/cfg_store.h"
#include "engine/core/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/markup/tag_checks.h"

namespace markup {

void checkElement(ValEngine &engine, bool) {
  TokenRecord &token = *engine.currentToken;
  if (!token.tagParts.part0 || token.tagParts.partCount == 0) return;
  lookupElementRecords(engine, token.tagParts.part0->name, false, true);
  if (engine.currentToken->candidates.inarray > 0) applyEndTagSettings(engine);
}

int64_t lookupElementRecords(ValEngine &engine, const StrStore &name, bool, bool clearLists) {
  TokenRecord &token = *engine.currentToken;
  if (!engine.configuration) return -1;
  int64_t position = -1;
  engine.configuration->findTagsByName(position, token.candidates, &token.sameCaseCandidates, name, clearLists);
  return position;
}

} // namespace markup
