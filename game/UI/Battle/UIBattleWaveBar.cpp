// UIBattleWaveBar: the wave counter's text.
#include "game/UI/Battle/UIBattleWaveBar.h"

#include "engine/platform/Format.h"
#include "engine/ui/Text.h"

namespace Vantor {

// Turns the count of cleared waves into a one-based label: with a total of 5, 0 shows 1/5, 4 shows
// 5/5 and 5 stays 5/5.
void UIBattleWaveBar::UpdateWave(int32_t wave, int32_t totalWave) {
    if (wave > totalWave) return;
    auto* label = _txtWaveInfo.Get();
    if (!label) return;
    label->SetText(engine::Format("{0}/{1}", wave < totalWave ? wave + 1 : wave, totalWave));
}

}  // namespace Vantor
