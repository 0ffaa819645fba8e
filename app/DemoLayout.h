// The gallery pages' helpers: boxes from a parent's top-left corner, boxes that fill it, flat colours
// and labels.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

// Placed from the parent's top-left corner, in canvas units (y down).
engine::RectTransform* Box(engine::GameObject* parent, const std::string& name, float x, float y, float w,
                           float h);
// Fills the parent.
engine::RectTransform* Fill(engine::GameObject* parent, const std::string& name);
// A flat colour over the rect.
engine::Image* Solid(engine::RectTransform* rt, engine::Color c);
// A text that takes no pointer hits.
engine::Text* Label(engine::RectTransform* rt, const std::string& text, int size, engine::Color c,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter);

}  // namespace app
