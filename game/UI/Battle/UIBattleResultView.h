// The shared view code of the two result popups: labels, reward list and show animation.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Ref.h"
#include "engine/platform/Format.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/UI/UIVantorItem.h"
#include "game/VantorItemInfo.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace Vantor::ResultView {

// Seconds of the banner's appear before the labels grow, each label's grow, and the gaps between them
// (scaled time).
inline constexpr double kAppearSeconds = 1.0;
inline constexpr float kGrowSeconds = 0.3f;
inline constexpr double kLabelGapSeconds = 0.1;
inline constexpr double kIdleGapSeconds = 0.7;

template <class P>
std::array<engine::Text*, 4> Labels(P& p) {
    return {p._tmpChapter.Get(), p._tmpDaySurvivedDesc.Get(), p._tmpDaySurvived.Get(),
            p._tmpLongestDaySurvived.Get()};
}

template <class P>
void HideLabels(P& p) {
    for (auto* t : Labels(p))
        if (t) t->transform()->SetLocalScale({0, 0, 0});
}

template <class P>
void SetTexts(P& p, int chapter, int day, int longestDay) {
    if (auto* t = p._tmpChapter.Get()) t->SetText("Chapter" + std::to_string(chapter));
    if (auto* t = p._tmpDaySurvived.Get()) t->SetText(std::to_string(day) + " days");
    if (auto* t = p._tmpLongestDaySurvived.Get())
        t->SetText(engine::Format("Longest journey: {0}d", longestDay));
}

// An empty list hides the list's object; a list with items shows it again (a popup is reused, so an
// earlier empty showing must not hide later rewards).
template <class P>
void FillRewards(P& p, const std::vector<VantorItemInfo>& rewards) {
    auto* gen = p._lstItemGen.Get();
    if (!gen) return;
    const int n = static_cast<int>(rewards.size());
    if (n <= 0) {
        gen->gameObject()->SetActive(false);
        return;
    }
    gen->gameObject()->SetActive(true);
    const auto cells = gen->template Setup<UIVantorItem>(n);
    for (size_t i = 0; i < cells.size() && i < rewards.size(); ++i)
        if (cells[i]) cells[i]->Setup(rewards[i]);
}

inline void PlayBanner(engine::SkeletonGraphic* spin, const std::string& animation, bool loop) {
    if (spin && spin->valid()) spin->AnimationState().SetAnimation(0, animation, loop);
}

// Runs on after a close (the hidden popup finishes its animation); ends when the popup is destroyed.
template <class P>
engine::Task<void> PlayAnim(engine::Ref<P> self) {
    if (!self) co_return;
    PlayBanner(self->_spin.Get(), "appear", false);
    co_await engine::Delay(kAppearSeconds);
    if (!self) co_return;
    for (auto* t : Labels(*self))
        if (t) engine::KillTweens(t->transform());
    for (size_t i = 0; i < 4; ++i) {
        if (!self) co_return;
        if (auto* t = Labels(*self)[i])
            engine::ScaleTo(t->transform(), 1.f, kGrowSeconds).SetEase(engine::Ease::OutBack);
        co_await engine::Delay(i < 3 ? kLabelGapSeconds : kIdleGapSeconds);
    }
    if (!self) co_return;
    PlayBanner(self->_spin.Get(), "idle", true);
}

}  // namespace Vantor::ResultView
