// The engine's quality levels: the default list, clamped indexes, expensive changes left for later
// and a project's own list.
#include <gtest/gtest.h>

#include "engine/render/QualitySettings.h"
#include "support/Headless.h"

namespace {

using engine::QualitySettings;

// Moves the static QualitySettings between levels and swaps its level list, then reads the result
// back through the getters. The tests count on the default list being in force when they start,
// with its last entry, index 2, selected. A level change shows at once in the current level, but
// the applied vsync follows only when the call asks for it.
class QualitySettingsTest : public testsupport::HeadlessTest {};

TEST_F(QualitySettingsTest, ThreeLevelsFinestFirstAndIndexesClamped) {
    EXPECT_EQ(QualitySettings::Names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    QualitySettings::SetQualityLevel(-4);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_FALSE(QualitySettings::Current().linearFiltering);
    QualitySettings::SetQualityLevel(9);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

TEST_F(QualitySettingsTest, VsyncChangesOnlyWithTheExpensiveChanges) {
    QualitySettings::SetQualityLevel(0, false);
    EXPECT_FALSE(QualitySettings::Current().vsync);
    EXPECT_TRUE(QualitySettings::AppliedVsync()) << "left for later";
    QualitySettings::SetQualityLevel(0, true);
    EXPECT_FALSE(QualitySettings::AppliedVsync());
    // With false the applied vsync keeps what the last full change set, here off from level 0.
    QualitySettings::SetQualityLevel(1, false);
    EXPECT_FALSE(QualitySettings::AppliedVsync());
}

TEST_F(QualitySettingsTest, AProjectListReplacesTheDefaultsButNeverWithNothing) {
    QualitySettings::SetLevels({{"Fast", false, false}, {"Fine", true, true}});
    EXPECT_EQ(QualitySettings::Count(), 2);
    // Index 2 has no place in a list of two, so it drops to 1.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1) << "clamped into the new list";
    // An empty list is refused with one error line, and the two levels stay.
    QualitySettings::SetLevels({});
    EXPECT_EQ(QualitySettings::Count(), 2);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1);
    engine::Engine::ResetForTests();
    EXPECT_EQ(QualitySettings::Count(), 3) << "a reset restores the defaults";
}

}  // namespace
