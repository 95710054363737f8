#include "engine/css/style_object.h"

StyleObject::~StyleObject() = default;
