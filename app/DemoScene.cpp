// Demo scene: a camera, a shelter and orbiting figures drawn as sprites, driven by Update and the clock.
#include "app/DemoScene.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace app {
namespace {

class Orbiter : public engine::Behaviour {
  public:
    float radius = 2;  // world units
    float speed = 1;
    float phase = 0;
    void Update() override {
        float a = phase + speed * engine::Time::time();
        transform()->SetLocalPosition({radius * std::cos(a), radius * std::sin(a), 0});
        // Figures stay upright and face the way they move.
        if (auto* sr = GetComponent<engine::SpriteRenderer>()) sr->SetFlipX(std::sin(a) > 0);
    }
};

engine::SpriteRenderer* AddSprite(engine::GameObject* go, const char* sprite, int order) {
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->SetSprite(engine::Assets::LoadSprite(sprite));
    sr->SetSortingOrder(order);
    return sr;
}

}  // namespace

void RegisterDemoScene() {
    engine::SceneManager::Register("demo", [](engine::Scene&) {
        // 100 pixels a unit on a 1920-pixel-tall output.
        auto* camGo = engine::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        auto* cam = camGo->AddComponent<engine::Camera>();
        cam->SetOrthographicSize(9.6f);
        cam->SetBackgroundColor({38 / 255.f, 40 / 255.f, 36 / 255.f, 1});
        camGo->transform()->SetPosition({0, 0, -10});

        auto* ground = engine::GameObject::Create("Ground");
        auto* g = AddSprite(ground, "circle", -10);
        g->SetColor({0.36f, 0.33f, 0.27f, 1});
        ground->transform()->SetLocalScale({6, 6, 1});

        auto* center = engine::GameObject::Create("Center");
        AddSprite(center, "shelter", 0);
        for (int i = 0; i < 12; ++i) {
            auto* go = engine::GameObject::Create("Orbiter" + std::to_string(i), center->transform());
            auto* sr = AddSprite(go, i % 3 == 0 ? "survivor" : "zombie", 1 + i);
            sr->SetGrayscale(i % 4 == 3);
            auto* o = go->AddComponent<Orbiter>();
            o->radius = 2.4f + 0.6f * (i % 4);
            o->speed = 0.3f + 0.08f * i;
            o->phase = i * 0.5236f;
            float s = 0.9f + 0.15f * (i % 3);
            go->transform()->SetLocalScale({s, s, 1});
        }

        auto* title = engine::GameObject::Create("Title");
        auto* text = title->AddComponent<engine::TextMesh>();
        text->SetText("<b>VANTOR</b>  <color=#b8a27a>người sống sót</color>");
        text->settings().fontSize = 64;
        text->settings().alignment = engine::TextAnchor::MiddleCenter;
        text->settings().outline = true;
        text->settings().outlineColor = {0.12f, 0.11f, 0.09f, 1};
        text->SetSize({10, 1.2f});
        text->SetSortingOrder(100);
        title->transform()->SetPosition({0, 7.5f, 0});
        engine::Debug::Log("demo scene built");
    });
}

}  // namespace app
