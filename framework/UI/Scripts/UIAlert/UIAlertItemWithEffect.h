// UIAlertItemWithEffect: one toast that rises and fades in, stays, then fades out and returns to its pool.
#pragma once

#include <any>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIAlert/AlertType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Orvik {

class UIAlertEffectManager;

class UIAlertItemWithEffect : public engine::Behaviour {
  public:
    UIAlertItemWithEffect() = default;
    UIAlertItemWithEffect(const UIAlertItemWithEffect&) = default;

    engine::Ref<UIAlertEffectManager> Manager;
    engine::Ref<engine::Text> AlertMessage;
    engine::Ref<engine::Image> AlertBackground;
    engine::Color AlertNormalColor = engine::Color::white();
    engine::Color AlertErrorColor{1, 0.3f, 0.3f, 1};
    float MOVE_HEIGHT = 80;  // how far the toast rises
    bool isFadeOut = false;

    // Texts are the non-empty strings of data (the last one stays); fades in and rises over
    // alertTimeShow seconds of scaled time, then hands itself to the manager's display phase.
    void ShowFadeIn(float alertTimeShow, float startPositionY, AlertType type,
                    const std::vector<std::any>& data);
    static void ShowFadeOut(UIAlertItemWithEffect* item, float alertTimeShow);
    // Stops the label and background tweens (not the rise) and goes back to the pool.
    void OnDoneAlert();
};

}  // namespace Orvik
