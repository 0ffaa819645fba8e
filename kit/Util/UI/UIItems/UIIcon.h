// UIIcon: an item's picture by id and item type, with tag and background decorations, through
// look-ups the host program registers once for every icon.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace Tarnel {

class UIIcon : public engine::Behaviour {
  public:
    using GetSpriteFunc = std::function<engine::Task<std::shared_ptr<engine::Sprite>>(
        std::string id, std::string itemType, std::string folder)>;
    // The name of the decoration object to show.
    using GetObjectFunc = std::function<std::string(const std::string& id, const std::string& itemType)>;

    UIIcon() = default;
    UIIcon(const UIIcon&) = default;

    // Static: the last registration wins and serves every icon.
    static void RegisterGetSpriteFunc(GetSpriteFunc func);
    static void RegisterGetTagFunc(GetObjectFunc func);
    static void RegisterGetBgFunc(GetObjectFunc func);

    engine::Ref<engine::Image> _imgIcon;
    std::shared_ptr<engine::Sprite> _sprDefaultIcon;  // the image's authored sprite when not set
    float _nativeSizeIfLessThan = 0;  // sprites up to this size show at their own size; 0: off
    std::string _folder;              // passed to the sprite look-up
    std::vector<engine::Ref<engine::GameObject>> _lstBgs;
    std::vector<engine::Ref<engine::GameObject>> _lstTags;
    std::string Id;
    std::string ItemType;
    engine::Vector2 _originImageSize{};
    bool _isInit = false;

    engine::Image* ImgIcon() const { return _imgIcon.Get(); }
    const std::shared_ptr<engine::Sprite>& SprDefaultIcon() const { return _sprDefaultIcon; }

    void Awake() override { Init(); }
    // First call only: remembers the authored image size and default sprite.
    void Init();
    // Fire-and-forget load of the item's picture, then its size and decorations. Only the latest
    // set-up's picture is shown, and nothing once the icon is gone.
    void Setup(const std::string& id, const std::string& itemType);
    void Setup(std::shared_ptr<engine::Sprite> forceSpr);
    void SetupAfterLoadIcon();
    void SetDefault();
    // The sprite is strictly smaller than _nativeSizeIfLessThan both ways.
    bool CanNativeSize() const;
    void SetupTag(const std::string& id, const std::string& itemType);
    void SetupBg(const std::string& id, const std::string& itemType);

  private:
    static engine::Task<void> LoadIcon(engine::Ref<UIIcon> self, uint64_t load, std::string id,
                                       std::string itemType);
    uint64_t load_ = 0;  // the latest set-up; an older load that ends later is dropped
};

}  // namespace Tarnel
