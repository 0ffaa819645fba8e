// Sprites of skeleton attachments by name: from the assets, or from a provider a test installs.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Sprite;

class SkeletonSprites {
  public:
    using Provider = std::function<std::shared_ptr<Sprite>(const std::string& name)>;
    // Replaces the provider and forgets what was cached; null: Assets::LoadSprite (the default).
    static void SetProvider(Provider provider);
    // The named sprite, cached after the first look-up. A name the provider does not know gives null
    // and one error line the first time.
    static std::shared_ptr<Sprite> Get(const std::string& name);
    static void ClearCache();
};

}  // namespace engine
