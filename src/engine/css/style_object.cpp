#include "engine/css/style_object.h"

// Placeholder answers until the value core fills this file (its own branch replaces it whole).
StyleObject::~StyleObject() = default;
uint32_t StyleObject::describe() const { return 0; }
const char16_t *StyleObject::getDescription() const { return u"value"; }
const char16_t *StyleObject::getContextKindName() const { return u"value"; }
int32_t StyleObject::getMessageKind() const { return 0; }
bool StyleObject::noteMissingSemicolon(StrStore &, const char16_t *, bool) const { return false; }
