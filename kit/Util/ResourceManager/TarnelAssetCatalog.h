// TarnelAssetCatalog: awaitable loads of assets by catalog address, on the engine's asset lookup.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

namespace Tarnel {

// A catalog address is an asset name of engine::Assets ("config/ConfigBattle", "icons/gold",
// "atlas/sprite"). Assets of these types load: TextAsset, Sprite, SpriteAtlas, JSON data, SkeletonData.
class TarnelAssetCatalog {
  public:
    // A load's handle: the address and, once the load has ended, its asset (null for a failed load).
    // Releasing it drops its hold on the asset (the engine's cache keeps what other holders use).
    template <class T>
    struct Handle {
        std::string address;
        std::shared_ptr<const T> result;
        bool isDone = false;
        void Release() { result.reset(); }
    };

    // Completes in the next frame with the asset at `address`. A failed load (no asset of that type at
    // the address) fails the awaitable with an error naming the address.
    template <class T>
    static engine::Task<std::shared_ptr<const T>> LoadAssetAsync(std::string address) {
        auto handle = std::make_shared<Handle<T>>();
        co_await Start(address, handle);
        if (!handle->result) throw std::runtime_error(FailureText<T>(address));
        co_return handle->result;
    }

    // The same load; then cb(asset) when set, then onHandleCb(handle) when set. A failed load calls
    // neither and fails the awaitable; a callback that throws fails it too.
    template <class T>
    static engine::Task<void> LoadAssetAsync(std::string address,
                                             std::function<void(std::shared_ptr<const T>)> cb,
                                             std::function<void(std::shared_ptr<Handle<T>>)> onHandleCb) {
        auto handle = std::make_shared<Handle<T>>();
        co_await Start(address, handle);
        if (!handle->result) throw std::runtime_error(FailureText<T>(address));
        if (cb) cb(handle->result);
        if (onHandleCb) onHandleCb(handle);
    }

  private:
    template <class T>
    static engine::Task<void> Start(std::string address, std::shared_ptr<Handle<T>> handle) {
        handle->address = address;
        co_await engine::NextFrame();
        handle->result = Find<T>(address);
        handle->isDone = true;
    }

    template <class T>
    static std::shared_ptr<const T> Find(const std::string& address) {
        if constexpr (std::is_same_v<T, engine::TextAsset>) {
            return engine::Assets::LoadText(address);
        } else if constexpr (std::is_same_v<T, engine::Sprite>) {
            return engine::Assets::LoadSprite(address);
        } else if constexpr (std::is_same_v<T, engine::SpriteAtlas>) {
            return engine::Assets::LoadAtlas(address);
        } else if constexpr (std::is_same_v<T, nlohmann::json>) {
            return engine::Assets::LoadJson(address);
        } else if constexpr (std::is_same_v<T, engine::SkeletonData>) {
            return engine::Assets::LoadSkeletonData(address);
        } else {
            static_assert(sizeof(T) == 0, "the catalog loads text, sprites, atlases, JSON and skeleton data");
        }
    }

    template <class T>
    static std::string FailureText(const std::string& address) {
        return "The asset catalog has no " + std::string(TypeText<T>()) + " at address \"" + address + "\"";
    }
    template <class T>
    static const char* TypeText() {
        if constexpr (std::is_same_v<T, engine::TextAsset>)
            return "text";
        else if constexpr (std::is_same_v<T, engine::Sprite>)
            return "sprite";
        else if constexpr (std::is_same_v<T, engine::SpriteAtlas>)
            return "atlas";
        else if constexpr (std::is_same_v<T, nlohmann::json>)
            return "JSON data";
        else
            return "skeleton data";
    }
};

}  // namespace Tarnel
