// A component that records its lifecycle calls into a shared log, for order tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace testsupport {

struct CallLog {
    std::vector<std::string> lines;
    void Add(const std::string& who, const char* what) { lines.push_back(who + "." + what); }
    void Clear() { lines.clear(); }
};

class Recorder : public engine::Behaviour {
public:
    CallLog* log = nullptr;
    std::string id;
    int updates = 0;
    engine::Ref<engine::GameObject> other;  // for Instantiate remapping tests

    void Awake() override { Rec("Awake"); }
    void OnEnable() override { Rec("OnEnable"); }
    void Start() override { Rec("Start"); }
    void Update() override {
        ++updates;
        Rec("Update");
    }
    void LateUpdate() override { Rec("LateUpdate"); }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }
    void OnApplicationQuit() override { Rec("OnApplicationQuit"); }

private:
    void Rec(const char* what) {
        if (log) log->Add(id, what);
    }
};

// Adds a Recorder whose fields are set before Awake runs (AddComponent runs Awake at once).
inline Recorder* AddRecorder(engine::GameObject* go, CallLog& log, std::string id) {
    bool was = go->activeSelf();
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;
    r->id = std::move(id);
    go->SetActive(was);
    return r;
}

}  // namespace testsupport
