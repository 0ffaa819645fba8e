// Backends that keep uploads of textures hear here when a texture dies.
#pragma once

#include <cstdint>
#include <vector>

namespace engine::detail {

struct TextureListener {
    virtual ~TextureListener() = default;
    virtual void OnTextureDestroyed(uint64_t id) = 0;
};
// Main thread only. A listener removes itself before it dies.
std::vector<TextureListener*>& TextureListeners();

}  // namespace engine::detail
