// The adventure's whole road on the real scenes, driven by the bot's pointer taps: an empty store, the
// first launch into the battle scene, every day of chapter 1 answered, and the chapter's end.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "engine/core/Engine.h"
#include "engine/platform/Analytics.h"
#include "game/Config/ConfigChapterDay.h"
#include "game/Config/ConfigManager.h"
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

TEST_F(RunRoadTest, AChapterFromAnEmptyStoreToTheWinPopup) {
    {
        std::vector<std::string> lines;
        app::BotOptions options;
        options.answers = "random";
        ASSERT_EQ(RunBot(options, lines), app::kBotDone) << (lines.empty() ? "" : lines.back());

        const auto* rows = ConfigManager::ChapterDay()->GetListDays(1);
        ASSERT_TRUE(rows && !rows->empty());
        const int lastDay = rows->back()->DayMax;
        ASSERT_EQ(static_cast<int>(lines.size()), lastDay + 1) << "one line per day, then the result";
        for (int day = 1; day <= lastDay; ++day)
            EXPECT_EQ(lines[day - 1].rfind("day " + std::to_string(day) + " ", 0), 0u) << lines[day - 1];
        EXPECT_EQ(lines[0].rfind("day 1 Start Day1 ", 0), 0u) << lines[0];
        EXPECT_EQ(lines.back().rfind("result BattleWin chapter 1 day " + std::to_string(lastDay), 0), 0u)
            << lines.back();

        auto* data = PlayerDataManager::GetReady();
        ASSERT_NE(data, nullptr);
        EXPECT_FALSE(data->SaveData->HaveSaveData()) << "a finished chapter cannot be continued";
        EXPECT_EQ(data->MilestoneReward->GetAdventureDayOfChapter(1), lastDay);
        const auto* started = Event("level_started");
        ASSERT_NE(started, nullptr);
        ASSERT_EQ(started->params.size(), 1u);
        EXPECT_EQ(started->params[0].first, "level");
        EXPECT_EQ(started->params[0].second, "1");
        EXPECT_NE(Event("level_completed"), nullptr);
    }
}

}  // namespace
