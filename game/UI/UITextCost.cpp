// A "balance/cost" label coloured by affordability.
#include "game/UI/UITextCost.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

namespace Vantor {

// Writes the balance before the cost, the reverse of the argument order, and colours the label by
// comparing them. A cost of 50 against a balance of 50 is still affordable; a balance of 49 is
// not.
void UITextCost::Setup(double cost, double balance) {
    auto* t = _txtCost.Get();
    if (!t) return;
    t->SetText(engine::Format("{0}/{1}", balance, cost));
    const size_t index = cost <= balance ? 0 : 1;
    if (index < _lstColors.size())
        t->SetColor(_lstColors[index]);
    else
        engine::Debug::LogError("UITextCost: no colour " + std::to_string(index) + " on " +
                                gameObject()->name());
}

}  // namespace Vantor
