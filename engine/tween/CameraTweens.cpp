// Camera tweens through the float setter, with the camera held as a Ref.
#include "engine/tween/CameraTweens.h"

#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween TweenOrthoSize(Camera* camera, float to, float duration) {
    if (!camera) {
        Debug::LogError("TweenOrthoSize: the camera is null");
        return Tween();
    }
    Ref<Camera> cam(camera);
    return Tweens::To(
        [cam] {
            Camera* c = cam.Get();
            return c ? c->orthographicSize() : 0.f;
        },
        [cam](float size) {
            if (Camera* c = cam.Get()) c->SetOrthographicSize(size);
        },
        to, duration, camera);
}

}  // namespace engine
