// The walker fixture skeleton shared by the animation tests.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/anim/SkeletonData.h"

inline std::shared_ptr<const engine::SkeletonData> LoadWalker() {
    auto path =
        std::filesystem::path(VANTOR_SOURCE_ASSETS).parent_path() / "tests/engine/anim/fixtures/walker.json";
    return engine::SkeletonData::Load(path.string());
}
