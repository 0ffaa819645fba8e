// CutoutMask: draws the graphic on its object (the overlay) everywhere except the shapes below it.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/NotCloned.h"

namespace engine {

class Texture;

// Put it on an object with a Graphic covering the area to darken (e.g. a full-screen Image). Every
// enabled graphic in the object's subtree is a shape: it is not drawn itself but erased from the
// overlay (a render target with an erasing blend). The overlay takes hits everywhere except inside a
// shape's rect, so pointers reach what lies under a hole; the shapes take no hits.
class CutoutMask : public Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;

    // The render target of the size asked (created or re-created when the size changed).
    const std::shared_ptr<Texture>& Target(int width, int height);

  private:
    NotCloned<std::shared_ptr<Texture>> target_;  // not shared with a copy
};

}  // namespace engine
