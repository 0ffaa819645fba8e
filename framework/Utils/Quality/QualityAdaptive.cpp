// QualityAdaptive: the frame-rate samples and the stepwise adaptation routine.
#include "framework/Utils/Quality/QualityAdaptive.h"

#include "engine/core/Object.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Number.h"
#include "engine/time/Time.h"
#include "framework/Utils/Quality/QualityManager.h"

namespace Orvik {
namespace {

#ifdef NDEBUG
// Averages the frame rate and steps the quality level until it settles. Update feeds one sample
// per frame into a running mean. The Adapt routine, begun in Start, wakes after each interval,
// judges that mean and clears it for the next round.
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

void DevLog(const std::string& line) {
    if (kDevelopmentBuild) engine::Debug::Log(line);
}

}  // namespace

float QualityAdaptive::UpdateCumulativeAverageFPS(float newFPS) {
    ++numberOfDataPoints;
    // No sum is kept: samples 30 and 60 give 30, then 30 + (60 - 30) / 2 = 45. The count is raised
    // first, so the divisor isn't zero after a reset.
    currentAverageFps += (newFPS - currentAverageFps) / static_cast<float>(numberOfDataPoints);
    return currentAverageFps;
}

void QualityAdaptive::Start() {
    StartCoroutine(Adapt());
}

void QualityAdaptive::Update() {
    const float dt = engine::Time::deltaTime();
    if (dt > 0) UpdateCumulativeAverageFPS(1.f / dt);
}

engine::Routine QualityAdaptive::Adapt() {
    auto& quality = QualityManager::Instance();
    while (true) {
        co_yield engine::WaitForSeconds{TimeIntervalToAdaptQualitySettings};
        DevLog("Current Average Framerate is: " + engine::FormatShortest(currentAverageFps) +
               " stability=" + std::to_string(stability));
        const QualityLevel level = quality.GetQualityLevel();
        // A slow rate at Low, or a fast one at High, has no step left and counts as quiet in the
        // last branch.
        if (currentAverageFps < LowerFPSThreshold && level != QualityLevel::Low) {
            quality.DecreaseLevel();
            --stability;
            // The first step down counts too, as the flag starts false: down, up, down gives 1, 2,
            // 3 and stops at the third step, because only this branch checks the limit.
            if (!lastMovementWasDown) ++flickering;
            lastMovementWasDown = true;
            DevLog("Reducing Quality Level, now " + engine::EnumName(quality.GetQualityLevel()));
            if (flickering >= 2) {
                DevLog(engine::Format("Flickering detected, staying at {0} to stabilise.",
                                      quality.GetQualityLevel()));
                engine::Object::Destroy(this);
                co_return;
            }
        } else if (currentAverageFps > UpperFPSThreshold && level != QualityLevel::High) {
            quality.IncreaseLevel();
            --stability;
            if (lastMovementWasDown) ++flickering;
            lastMovementWasDown = false;
            DevLog("Increasing Quality Level, now " + engine::EnumName(quality.GetQualityLevel()));
        } else {
            ++stability;
        }
        // With no steps this takes four quiet intervals; after one step (-1) it takes five to
        // reach 4.
        if (stability > 3) {
            DevLog("Framerate is stable now, removing automatic adaptation.");
            engine::Object::Destroy(this);
            co_return;
        }
        // Without this reset, frames from before a step would blur the next decision.
        numberOfDataPoints = 0;
        currentAverageFps = 0;
    }
}

}  // namespace Orvik
