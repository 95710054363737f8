#include "engine/css/style_sheet_model.h"

StyleDeclarationBlock::~StyleDeclarationBlock() = default;
