// AudioListener: the point sources measure their distance roll-off from (the last one enabled).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class AudioListener : public Behaviour {
  public:
    AudioListener() = default;
    ~AudioListener() override;

    // The listener in use, or null.
    static AudioListener* Current();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
