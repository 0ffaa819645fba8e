// The gallery pages' placement helpers: boxes from a parent's top-left corner and boxes that fill it.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace app {

// Placed from the parent's top-left corner, in canvas units (y down).
engine::RectTransform* Box(engine::GameObject* parent, const std::string& name, float x, float y, float w,
                           float h);
// Fills the parent.
engine::RectTransform* Fill(engine::GameObject* parent, const std::string& name);

}  // namespace app
