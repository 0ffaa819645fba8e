// Animator: plays named states on its object while enabled (a skeleton's animation, or keyed scale,
// rotation and offset).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A state drives a skeleton on the same object (SkeletonGraphic or SkeletonAnimation) by animation
// name when skeletonAnimation is set, and keys the object's local transform when keys are given:
// scale, z rotation and an offset from the pose the object had when the animator was enabled,
// interpolated linearly between keys. Looping states repeat after their last key; others hold it.
// Time is scaled frame time unless unscaledTime. Disabling stops the state and puts the keyed pose
// back; enabling plays the current state (the first added, until Play chose another) from its start.
class Animator : public Behaviour {
  public:
    struct Key {
        float time = 0;
        Vector2 scale{1, 1};
        float angleZ = 0;
        Vector2 offset{};
    };
    struct State {
        std::string name;
        std::string skeletonAnimation;
        bool loop = true;
        std::vector<Key> keys;  // by rising time
    };

    Animator() = default;
    Animator(const Animator&) = default;

    void AddState(State state);
    bool HasState(const std::string& name) const;
    // Starts the named state from its beginning (at once when enabled, else when next enabled). An
    // unknown name logs a warning, keeps the state that plays and returns false.
    bool Play(const std::string& name);
    // Empty while no state was added.
    const std::string& CurrentState() const;
    float StateTime() const { return time_; }
    bool unscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool u) { unscaledTime_ = u; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Start(bool capturePose);
    void ApplyKeys();
    void RestorePose();

    std::vector<State> states_;
    int current_ = -1;
    float time_ = 0;
    bool unscaledTime_ = false;
    bool posed_ = false;  // the pose below was captured and keys move the object
    Vector3 basePosition_{};
    Vector3 baseScale_{1, 1, 1};
    Vector3 baseEuler_{};
};

}  // namespace engine
