// Physics test fixture: trigger circles and boxes with a behaviour that logs its trigger calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "support/Headless.h"

namespace testsupport {

// Logs "<id>.Enter(<other object>)" and "<id>.Exit(<other object>)"; optional actions run after.
class TriggerLog : public engine::Behaviour {
  public:
    // Borrowed, so the list has to outlive the calls. With null the counters still run and nothing
    // is written.
    std::vector<std::string>* log = nullptr;
    std::string id;
    // Called last, once the count and the line are in place, so an action that destroys objects or
    // throws leaves both recorded. An empty function is skipped.
    std::function<void(engine::Collider2D*)> onEnter, onExit;
    int enters = 0, exits = 0;

    void OnTriggerEnter2D(engine::Collider2D* other) override {
        ++enters;
        if (log) log->push_back(id + ".Enter(" + other->gameObject()->name() + ")");
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit2D(engine::Collider2D* other) override {
        ++exits;
        if (log) log->push_back(id + ".Exit(" + other->gameObject()->name() + ")");
        if (onExit) onExit(other);
    }
};

// Objects made here write into one shared list, so a test can compare the order of calls across
// objects, not just per object.
class PhysicsTest : public HeadlessTest {
  protected:
    using Lines = std::vector<std::string>;

    // A trigger circle at `at` with a TriggerLog named after the object.
    engine::GameObject* Circle(const std::string& name, engine::Vector2 at, float radius, int layer = 0,
                               engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent);
        go->SetLayer(layer);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* c = go->AddComponent<engine::CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(true);
        // Added after the collider, so a test that needs the behaviour ahead of it has to build
        // its object by hand.
        Log(go);
        return go;
    }
    // `size` is the full width and height: {2, 2} at x = 4 spans x from 3 to 5.
    engine::GameObject* Box(const std::string& name, engine::Vector2 at, engine::Vector2 size,
                            int layer = 0) {
        auto* go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* b = go->AddComponent<engine::BoxCollider2D>();
        b->SetSize(size);
        b->SetIsTrigger(true);
        Log(go);
        return go;
    }
    // May be called again on one object to add another listener; change the returned `id` to tell
    // their lines apart.
    TriggerLog* Log(engine::GameObject* go) {
        auto* t = go->AddComponent<TriggerLog>();
        t->log = &calls;
        t->id = go->name();
        return t;
    }
    // Changes the transform only. Queries and contacts follow at the next Step, or queries after
    // SyncTransforms.
    static void MoveTo(engine::GameObject* go, engine::Vector2 at) {
        go->transform()->SetPosition({at.x, at.y, 0});
    }
    // One physics step of 0.02 s with its callbacks.
    static void Step() { engine::Physics2D::Simulate(0.02f); }

    Lines calls;
};

}  // namespace testsupport
