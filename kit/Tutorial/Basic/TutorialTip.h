// TutorialTip: the tutorial's speech bubble with a text, put on a screen point and mirrored to
// either side.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "framework/Utils/ManualSingletonMono.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Tarnel {

// Hidden (inactive, alpha 0) when created. Each Show or Hide cancels the wait of the call before
// it: the latest call wins and the cancelled one ends quietly.
class TutorialTip : public Orvik::ManualSingletonMono<TutorialTip> {
  public:
    // The host's localiser: a key to its text.
    using LocalizedFunc = std::function<std::string(const std::string&)>;

    struct Param {
        engine::Vector2 ScreenPoint{};
        float FlipX = 1;      // 1 the authored side, -1 mirrored (the text stays readable)
        std::string Message;  // the text, or the key when UseLingo
        bool UseLingo = false;
    };

    TutorialTip() = default;
    TutorialTip(const TutorialTip&) = default;

    // Authored in the scene.
    engine::Ref<engine::RectTransform> _rTrans;  // the bubble
    engine::Ref<engine::Text> _txtTip;           // inside the bubble
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _durSecond = 0.25f;

    // Registers and hides the tip.
    void Awake() override;

    // After the delay (whole milliseconds of scaled time) sets the text, puts the bubble on the
    // point, mirrors it and fades it in over _durSecond. Never fails.
    engine::Task<void> Show(std::optional<Param> p, float delaySecond);
    // Instant: alpha 0 and inactive at once. Otherwise fades to 0 over _durSecond and stays active
    // at alpha 0. Never fails.
    engine::Task<void> Hide(bool instant);

    // Replaces the shared localiser (none clears it). The host's hook; the library never calls it.
    static void RegisterLingoLocalize(LocalizedFunc func);

    const std::optional<engine::CancellationTokenSource>& CancelSource() const { return *_cancelSource; }

  private:
    // The message, or its translation (empty without a localiser) when UseLingo.
    static std::string GetMessage(const Param& p);
    void ClearIfOwn(const engine::CancellationTokenSource& own);

    static LocalizedFunc& _localizedFunc();
    engine::NotCloned<std::optional<engine::CancellationTokenSource>> _cancelSource;
};

}  // namespace Tarnel
