// UIAlertItem: one multi-part alert of the older alert queue: texts and icons that rise and fade.
#pragma once

#include <any>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIAlert/AlertType.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Orvik {

class UIAlertManager;

class UIAlertItem : public engine::Behaviour {
  public:
    static constexpr float MOVE_HEIGHT = 50;

    UIAlertItem() = default;

    engine::Ref<UIAlertManager> Manager;
    engine::Ref<engine::Text> AlertMessage;  // label template
    engine::Ref<engine::Image> AlertIcon;    // image template
    engine::Ref<engine::Transform> Container;
    engine::Color AlertNormalColor = engine::Color::white();
    engine::Color AlertErrorColor{1, 0.3f, 0.3f, 1};

    // Creation step: the two templates are deactivated.
    void Awake() override;
    // data holds std::string texts and std::shared_ptr<engine::Sprite> icons; anything else logs
    // "[Show Alert] Wrong data" and is skipped. Scaled time.
    void Show(float alertTimeShow, float startPositionY, AlertType type, const std::vector<std::any>& data);

  private:
    // Pools of the original's own labels and images; a copy makes its own.
    engine::NotCloned<std::vector<engine::Ref<engine::Text>>> _msgPool;
    engine::NotCloned<std::vector<engine::Ref<engine::Image>>> _imgPool;
};

}  // namespace Orvik
