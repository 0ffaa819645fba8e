// The adventure's road on the real scenes, driven by the bot's pointer taps: an empty store, the first
// launch into the battle scene, every day of chapter 1 answered, battles fought by the defenders, until
// the shelter falls.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "engine/core/Engine.h"
#include "engine/platform/Analytics.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "support/GameScene.h"

namespace {

using namespace Vantor;

class RunRoadTest : public testsupport::GameSceneTest {
  protected:
    // The bot's run with its printed lines.
    int RunBot(const app::BotOptions& options, std::vector<std::string>& lines) {
        char* buffer = nullptr;
        size_t size = 0;
        std::FILE* out = open_memstream(&buffer, &size);
        const int code = app::RunBot(options, out);
        std::fclose(out);
        std::istringstream text(std::string(buffer, size));
        std::free(buffer);
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return code;
    }
    const engine::AnalyticsEvent* Event(const std::string& name) const {
        for (const auto& e : events_)
            if (e.name == name) return &e;
        return nullptr;
    }
};

TEST_F(RunRoadTest, AChapterFromAnEmptyStoreToTheShelterFalling) {
    std::vector<std::string> lines;
    app::BotOptions options;
    options.answers = "random";
    std::vector<std::string> printed;
    ASSERT_EQ(RunBot(options, printed), app::kBotDone) << (printed.empty() ? "" : printed.back());
    // Each battle's line comes before its day's line.
    std::vector<std::string> battles;
    for (const std::string& line : printed)
        (line.rfind("battle day ", 0) == 0 ? battles : lines).push_back(line);

    // Without equipment or talents the run ends at a battle the shelter loses; the battles before it
    // were won by the defenders.
    ASSERT_GE(lines.size(), 2u);
    ASSERT_FALSE(battles.empty());
    for (size_t i = 0; i < battles.size(); ++i) {
        const bool last = i + 1 == battles.size();
        EXPECT_NE(battles[i].find(last ? " lost length=" : " won length="), std::string::npos) << battles[i];
        EXPECT_NE(battles[i].find(" kills="), std::string::npos) << battles[i];
    }
    const std::string prefix = "result BattleDefeat chapter 1 day ";
    ASSERT_EQ(lines.back().rfind(prefix, 0), 0u) << lines.back();
    const int lastDay = std::stoi(lines.back().substr(prefix.size()));
    ASSERT_EQ(static_cast<int>(lines.size()), lastDay + 1) << "one line per day, then the result";
    for (int day = 1; day <= lastDay; ++day)
        EXPECT_EQ(lines[day - 1].rfind("day " + std::to_string(day) + " ", 0), 0u) << lines[day - 1];
    EXPECT_EQ(lines[0].rfind("day 1 Start Day1 ", 0), 0u) << lines[0];
    const std::string& fatal = lines[lastDay - 1];
    EXPECT_TRUE(
        fatal.find(" Battle ") != std::string::npos || fatal.find(" EliteBattle ") != std::string::npos ||
        fatal.find(" BossBattle ") != std::string::npos || fatal.find(" ChoiceEvent ") != std::string::npos)
        << fatal;
    EXPECT_NE(fatal.find(" hp=0/"), std::string::npos) << "the shelter fell: " << fatal;

    auto* data = PlayerDataManager::GetReady();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->SaveData->HaveResumableSaveData()) << "a lost run cannot be continued";
    EXPECT_EQ(data->MilestoneReward->GetAdventureDayOfChapter(1), lastDay - 1);
    const auto* started = Event("level_started");
    ASSERT_NE(started, nullptr);
    ASSERT_EQ(started->params.size(), 1u);
    EXPECT_EQ(started->params[0].second, "1");
    const auto* failed = Event("level_failed");
    ASSERT_NE(failed, nullptr);
    ASSERT_FALSE(failed->params.empty());
    EXPECT_EQ(failed->params[0].second, "Shelter Destroyed");
    EXPECT_EQ(Event("level_completed"), nullptr);
}

}  // namespace
