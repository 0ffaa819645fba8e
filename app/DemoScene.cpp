// Demo scene: orbiting squares driven by Update, the clock and the lifecycle.
#include "app/DemoScene.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace app {
namespace {

class Orbiter : public engine::Behaviour {
public:
    float radius = 200;
    float speed = 1;
    float phase = 0;
    void Update() override {
        float a = phase + speed * engine::Time::time();
        transform()->SetLocalPosition({radius * std::cos(a), radius * std::sin(a), 0});
        transform()->SetLocalEulerAngles({0, 0, a * engine::Mathf::Rad2Deg});
    }
};

}  // namespace

void RegisterDemoScene() {
    engine::SceneManager::Register("demo", [](engine::Scene&) {
        auto* center = engine::GameObject::Create("Center");
        for (int i = 0; i < 12; ++i) {
            auto* go = engine::GameObject::Create("Orbiter" + std::to_string(i), center->transform());
            auto* o = go->AddComponent<Orbiter>();
            o->radius = 120.f + 40.f * (i % 4);
            o->speed = 0.5f + 0.15f * i;
            o->phase = i * 0.5236f;
            go->transform()->SetLocalScale({0.6f + 0.1f * (i % 5), 0.6f + 0.1f * (i % 5), 1});
        }
        engine::Debug::Log("demo scene built");
    });
}

}  // namespace app
