// Placeholder bodies; the wall sets come with their renderer.
#include "game/Battle/Renderer/ShelterRenderer.h"

namespace Vantor {

ShelterWallRenderer* ShelterRenderer::GetRenderer() {
    return nullptr;
}
void ShelterRenderer::TakeDamage() {}

}  // namespace Vantor
