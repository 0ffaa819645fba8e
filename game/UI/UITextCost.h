// A "balance/cost" label coloured by affordability.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Vantor {

class UITextCost : public engine::Behaviour {
  public:
    UITextCost() = default;
    UITextCost(const UITextCost&) = default;

    engine::Ref<engine::Text> _txtCost;
    std::vector<engine::Color> _lstColors;  // [0] affordable, [1] not affordable; empty until set

    // "{balance}/{cost}" in the plain number form; colour 0 when cost <= balance, else colour 1.
    // A missing colour entry leaves the colour unchanged (an error line).
    void Setup(double cost, double balance);
};

}  // namespace Vantor
