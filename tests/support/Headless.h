// Test fixture base: a clean engine on the simulated clock, with the log captured.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace testsupport {

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::UseSimulatedClock(1.f / 60.f);
        engine::Engine::ResetForTests();
        hook_ = engine::Debug::AddHook([this](const engine::LogLine& l) { log_.push_back(l); });
    }
    void TearDown() override {
        engine::Debug::RemoveHook(hook_);
        engine::Engine::ResetForTests();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::RunFrame();
    }
    // Runs frames until `done` holds or `maxFrames` ran; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 10000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine::Engine::RunFrame();
        }
        return done();
    }
    bool Logged(engine::LogLevel level, const std::string& text) const {
        for (auto& l : log_)
            if (l.level == level && l.text == text) return true;
        return false;
    }
    int CountLogged(engine::LogLevel level) const {
        int n = 0;
        for (auto& l : log_) n += l.level == level;
        return n;
    }
    std::vector<engine::LogLine> log_;

private:
    int hook_ = 0;
};

}  // namespace testsupport
