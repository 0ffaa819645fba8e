// Fitting a world sprite to an orthographic camera's view.
#include "kit/Util/Utils/UI/AutoResizeSpriteRendererToScreen.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "framework/Utils/ZunUtils.h"

namespace Tarnel {

// Each frame, Update runs Fit when _autoFit is set, and the AutoFit routine runs the same Fit on a
// timer. Fit moves the sprite to the camera first, then rescales only when the view size or sprite
// differs from the cached pair.
void AutoResizeSpriteRendererToScreen::Update() {
    if (_autoFit) Fit();
}

void AutoResizeSpriteRendererToScreen::Fit() {
    auto* cam = _cam.Get();
    auto* rend = _sprRenderer.Get();
    if (!cam || !rend) return;
    if (_followCamera) {
        const auto cp = cam->transform()->position();
        const auto sp = rend->transform()->position();
        const float dx = cp.x - sp.x, dy = cp.y - sp.y, dz = cp.z - sp.z;
        if (dx * dx + dy * dy + dz * dz >= 9.9999994e-11f) rend->transform()->SetPosition(cp);
    }
    const float s = cam->orthographicSize();
    const auto& sprite = rend->sprite();
    if (Orvik::ZunUtils::IsEqualFloat(s, _lastOrthographicSize) && sprite == _lastSprite) return;
    // The cache is stored before the null check, so taking a sprite away and putting the same one
    // back counts as a change and refits.
    _lastOrthographicSize = s;
    _lastSprite = sprite;
    if (!sprite) return;
    const engine::Vector2 half{sprite->bounds().x / 2, sprite->bounds().y / 2};
    auto* t = rend->transform();
    if (_fitWidth && half.x > 0) {
        const float screenH = static_cast<float>(engine::Platform::ScreenHeight());
        const float screenW = static_cast<float>(engine::Platform::ScreenWidth());
        // With size 5 on a 1920x1080 screen the view is 10 high and about 17.78 wide, so a sprite
        // 4 wide gets x scale 4.44.
        const float viewW = screenH > 0 ? 2 * s / screenH * screenW : 0;
        t->SetLocalScale({viewW / (2 * half.x), t->localScale().y, 0});
    }
    if (_fitHeight && half.y > 0) t->SetLocalScale({t->localScale().x, 2 * s / (2 * half.y), 0});
}

engine::Routine AutoResizeSpriteRendererToScreen::AutoFit() {
    while (true) {
        co_yield engine::WaitForSeconds{_loopTime};
        Fit();
    }
}

}  // namespace Tarnel
