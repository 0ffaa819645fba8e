// Mask: clips its subtree to the shape of the graphic on the same object (stencil-like).
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Graphic;

// The clip is the screen bounds of the graphic's rect; without an enabled graphic on the object the
// mask clips nothing. With showMaskGraphic false the graphic itself is not drawn (it still clips).
class Mask : public Behaviour {
  public:
    Mask() = default;
    Mask(const Mask&) = default;

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v);
    Graphic* graphic() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
