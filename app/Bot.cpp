// The bot: a state machine over what is on screen, acting only by pointer taps at buttons' positions.
#include "app/Bot.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Renderer.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTransition.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/Shelter.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigChapterDay.h"
#include "game/Config/ConfigManager.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/EventModels/IDayEvent.h"
#include "game/Define.h"
#include "game/EquipItemInfo.h"
#include "game/PlayerData/Model/EquipInvenModel.h"
#include "game/PlayerData/Model/EquipmentModel.h"
#include "game/PlayerData/Model/ProfileModel.h"
#include "game/PlayerData/Model/TalentModel.h"
#include "game/PlayerData/Model/TutorialModel.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/UI/Battle/UIBattlePopup.h"
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"

namespace app {

namespace {

using engine::GameObject;

constexpr double kResultShotSeconds = 2.0;  // a result popup's appear animation has played by then
constexpr double kSettleSeconds = 0.4;      // a button is tapped once it has been up this long (slides end)
constexpr float kFrameStep = 1.f / 60.f;
constexpr int kActFrames = 6;  // a tenth of a simulated second between looks at the screen

// One walk for several names: out[i] is the first active object (depth first) named names[i] in the
// tree of `go`, or stays null.
void FindEachIn(GameObject* go, const std::string_view* names, size_t count, GameObject** out, size_t& left) {
    if (!go->activeInHierarchy()) return;
    const std::string_view own = go->name();
    for (size_t i = 0; i < count; ++i)
        if (!out[i] && own == names[i]) {
            out[i] = go;
            --left;
        }
    for (const auto& child : go->children()) {
        if (left == 0) return;
        FindEachIn(child.get(), names, count, out, left);
    }
}

GameObject* FindIn(GameObject* go, const std::string& name) {
    const std::string_view wanted = name;
    GameObject* found = nullptr;
    size_t left = 1;
    FindEachIn(go, &wanted, 1, &found, left);
    return found;
}

GameObject* Find(const std::string& name, GameObject* under = nullptr) {
    if (under) return FindIn(under, name);
    std::vector<engine::Scene*> scenes = engine::SceneManager::LoadedScenes();
    scenes.push_back(&engine::SceneManager::DontDestroyScene());
    for (engine::Scene* s : scenes)
        for (const auto& root : s->roots())
            if (GameObject* g = FindIn(root.get(), name)) return g;
    return nullptr;
}

GameObject* PopupObject(const std::string& name) {
    auto* p = Orvik::UIManager::GetVisiblePopup(name);
    return p ? p->gameObject() : nullptr;
}

// A popup that takes a choice: visible and not hiding (a hiding popup ignores taps).
GameObject* ChoicePopup(const std::string& name) {
    auto* p = Orvik::UIManager::GetVisiblePopup(name);
    return p && p->VisibilityState.get() != Orvik::VisibilityState::Hiding ? p->gameObject() : nullptr;
}

class Bot {
  public:
    Bot(const BotOptions& options, std::FILE* out) : o_(options), out_(out) {
        rng_.seed(engine::Random::GlobalSeed().value_or(1));
        hook_ = engine::Debug::AddHook([this](const engine::LogLine& line) {
            if (line.level >= engine::LogLevel::Error && firstError_.empty()) firstError_ = line.text;
        });
    }
    ~Bot() { engine::Debug::RemoveHook(hook_); }

    int Run() {
        input_ = &engine::Input::UseManualSource();
        if (!o_.window) engine::Time::UseSimulatedClock(kFrameStep);
        startSimulated_ = Now();
        startWall_ = std::chrono::steady_clock::now();
        if (o_.chapter || o_.geared) WriteReturningPlayer();
        if (o_.geared) WriteGear();
        if (!engine::SceneManager::LoadSceneNow("scene_main")) return kBotNoScene;
        Progress("the main menu");
        for (;;) {
            if (!firstError_.empty()) {
                std::fprintf(out_, "error: %s\n", firstError_.c_str());
                return kBotErrorLine;
            }
            if (done_) return kBotDone;
            if (o_.window && engine::Renderer::Current().QuitRequested()) {
                std::fprintf(out_, "result Quit chapter %d day %d%s\n", chapter_, day_, Speed().c_str());
                return kBotDone;
            }
            // A hang: no progress for hangSeconds of simulated time, and 5 s of real time at least (the
            // save store's reads take real time while the simulated clock runs on).
            if (Now() - lastProgress_ > o_.hangSeconds &&
                std::chrono::steady_clock::now() - lastProgressReal_ > std::chrono::seconds(5)) {
                std::fprintf(out_, "hang: nothing progressed for %.0f simulated seconds; waiting for %s\n",
                             o_.hangSeconds, waitingFor_.c_str());
                return kBotHang;
            }
            // The screen is read every kActFrames frames: its searches would otherwise cost a share of
            // every frame.
            if (frame_++ % kActFrames == 0) Act();
            if (done_ || !firstError_.empty()) continue;
            Frame();
            // The save store's writer is a real thread: give it time while nothing is on screen to act on.
            if (!Orvik::UIManager::GetVisiblePopup<Vantor::UIBattlePopup>())
                std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }

  private:
    static double Now() { return engine::Time::realtimeSinceStartupAsDouble(); }

    // One frame; in the window 60 a second: each frame is due 1/60 s after the one before, so a slow
    // frame is made up by the next ones (after a stall of over 0.1 s the schedule starts afresh).
    void Frame() {
        engine::Engine::RunFrame();
        if (inBattle_) ++battleFrames_;
        if (!o_.window) return;
        using Clock = std::chrono::steady_clock;
        constexpr auto kStep = std::chrono::microseconds(16667);
        const auto now = Clock::now();
        nextFrame_ = nextFrame_ == Clock::time_point{} ? now + kStep : nextFrame_ + kStep;
        if (now > nextFrame_ + std::chrono::milliseconds(100)) nextFrame_ = now;
        if (now < nextFrame_) std::this_thread::sleep_until(nextFrame_);
    }

    // The run's simulated time against the wall clock it took, for the result line.
    std::string Speed() const {
        const double simulated = Now() - startSimulated_;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall_).count();
        char text[96];
        std::snprintf(text, sizeof text, " simulated=%.0fs wall=%.2fs speed=%.0fx", simulated, wall,
                      wall > 0 ? simulated / wall : 0.0);
        return text;
    }
    void Progress(std::string next) {
        lastProgress_ = Now();
        lastProgressReal_ = std::chrono::steady_clock::now();
        waitingFor_ = std::move(next);
    }

    // A returning player (no first launch, tutorial done), so the menu waits for Start and the
    // chapter can be chosen first.
    static void WriteReturningPlayer() {
        Vantor::ProfileModel profile;
        profile.FirstTimeLogin = false;
        Tarnel::LocalPlayerData::UpdatePlayerData("Profile", profile, nullptr);
        Vantor::TutorialModel tutorial;
        tutorial.Equipment = true;
        Tarnel::LocalPlayerData::UpdatePlayerData("Tutorial", tutorial, nullptr);
        engine::SaveStore::FlushNow();
    }

    // One epic item of every slot, worn at level 10, and the talents raised: the store a player has
    // after some weeks of play.
    static void WriteGear() {
        Vantor::EquipInvenModel inven;
        Vantor::EquipmentModel worn;
        int n = 0;
        for (Vantor::EquipmentType type : Vantor::Define::EquipmentSlotTypes) {
            Vantor::EquipItemInfo item;
            char uid[40];
            std::snprintf(uid, sizeof uid, "00000000-0000-4000-8000-%012d", ++n);
            item.Uid = uid;
            item.Id = engine::EnumName(type) + "_02";
            item.Level = 10;
            item.Rarity = Vantor::EquipmentRarity::Epic;
            inven.Items.push_back(item);
            worn.Slots.push_back({type, item.Uid});
        }
        Tarnel::LocalPlayerData::UpdatePlayerData("EquipInven", inven, nullptr);
        Tarnel::LocalPlayerData::UpdatePlayerData("Equipment", worn, nullptr);
        Vantor::TalentModel talents;
        talents.DctLevels[Vantor::TalentType::Hp] = 6;
        talents.DctLevels[Vantor::TalentType::Atk] = 6;
        talents.DctLevels[Vantor::TalentType::Food] = 4;
        Tarnel::LocalPlayerData::UpdatePlayerData("Talent", talents, nullptr);
        engine::SaveStore::FlushNow();
    }

    // True once `name` (under `under`) has been on screen and interactable for kSettleSeconds.
    GameObject* Settled(const std::string& name, GameObject* under) { return SettledFound(name, Find(name, under)); }
    // The same for `g`, the object found by that name now (or null).
    GameObject* SettledFound(const std::string& name, GameObject* g) {
        auto* b = g ? g->GetComponent<engine::Button>() : nullptr;
        if (!g || !b || !b->interactable()) {
            seen_.erase(name);
            return nullptr;
        }
        auto [it, fresh] = seen_.emplace(name, Now());
        return Now() - it->second >= kSettleSeconds ? g : nullptr;
    }

    // A tap at the centre of the object's rectangle: down, a frame, up.
    void Tap(GameObject* target) {
        auto* rt = engine::RectTransform::Of(target->transform());
        if (!rt) return;
        const auto c = rt->GetWorldCorners();
        const engine::Vector2 p{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        input_->PointerDown(0, p);
        Frame();
        input_->PointerUp(0, p);
        Frame();
        seen_.clear();
    }

    void Act() {
        if (engine::SceneTransition::IsRunning()) {
            waitingFor_ = "a scene transition";
            return;
        }
        const std::string scene = engine::SceneManager::GetActiveScene().name();
        if (scene != scene_) {
            scene_ = scene;
            startTapped_ = false;
            Progress("the scene " + scene);
        }
        if (scene == "scene_main")
            ActInMenu();
        else if (scene == "scene_battle")
            ActInBattle();
    }

    void ActInMenu() {
        auto* data = Vantor::PlayerDataManager::GetReady();
        if (!data) return;
        if (o_.chapter && !chapterSet_) {
            chapterSet_ = true;
            MoveToChapter(*data, *o_.chapter);
        }
        if (GameObject* box = PopupObject("MessageBox")) {
            if (GameObject* yes = Settled("BtnYes", box)) {  // "Continue" a saved run
                Tap(yes);
                Progress("the battle scene");
            }
            return;
        }
        // The equipment tutorial: the step whose view is up waits for a tap on its target.
        for (const char* step : {"Step_Equip_TapMenu", "Step_Equip_TapItem", "Step_Equip_TapEquip"}) {
            GameObject* s = Find(step);
            GameObject* view = s ? Find("View", s) : nullptr;
            if (!view) continue;
            if (GameObject* tap = Settled("Tap", view)) {
                Tap(tap);
                Progress("the equipment tutorial");
            }
            return;
        }
        if (GameObject* adventure = PopupObject("Adventure")) {
            if (startTapped_) return;
            if (GameObject* start = Settled("BtnStart", adventure)) {
                Tap(start);
                startTapped_ = true;
                Progress("the battle scene");
            }
            return;
        }
        if (GameObject* tab = Settled("TabAdventure", nullptr)) {
            Tap(tab);
            Progress("the adventure tab");
        }
    }

    // The best progress becomes the last day of the chapter before, so the next run is `chapter`.
    static void MoveToChapter(Vantor::PlayerDataManager& data, int chapter) {
        if (chapter <= 1 || data.MilestoneReward->GetAdventureChapter() >= chapter) return;
        const auto* rows = Vantor::ConfigManager::ChapterDay()->GetListDays(chapter - 1);
        if (!rows || rows->empty()) return;
        data.MilestoneReward->Update(chapter - 1, rows->back()->DayMax);
    }

    std::string Pick(const char* accept, const char* decline) {
        if (o_.answers == "accept") return accept;
        if (o_.answers == "decline") return decline;
        return std::uniform_int_distribution<int>(0, 1)(rng_) ? accept : decline;
    }

    // One tap of the day, printed as kind:button (the button's name without "Btn").
    void Answer(GameObject* button, const char* kind, const std::string& what) {
        Tap(button);
        const std::string name = what.rfind("Btn", 0) == 0 ? what.substr(3) : what;
        answers_.push_back(std::string(kind) + ":" + name);
        Progress("the " + std::string(kind) + " answer of day " + std::to_string(day_));
    }

    // The recruit offer, answered by the policy: the one-cost row's accept or decline, or the two-cost
    // row's second cost (accept) or first cost (decline); a row that offers one button gets that one.
    void ActInRecruit(GameObject* popup) {
        struct Row {
            const char* accept;
            const char* decline;
        };
        static const Row kRows[] = {{"BtnRecruitAccept", "BtnRecruitDecline"},
                                    {"BtnRecruitCost2", "BtnRecruitCost1"}};
        for (const Row& row : kRows) {
            GameObject* a = Settled(row.accept, popup);
            GameObject* d = Settled(row.decline, popup);
            if (!a && !d) continue;
            std::string name = a ? row.accept : row.decline;
            if (a && d) name = Pick(row.accept, row.decline);
            Answer(name == row.accept ? a : d, "recruit", name);
            return;
        }
        waitingFor_ = "the recruit offer of day " + std::to_string(day_);
    }

    // A wheel: spun once per showing, closed once its prize shows. A wheel that offers no spin can
    // still be closed.
    void ActInWheel(GameObject* popup) {
        if (Find("RewardPanel", popup)) {
            if (GameObject* close = Settled("BtnClose", popup)) Answer(close, "wheel", "Close");
            waitingFor_ = "the wheel's close button on day " + std::to_string(day_);
            return;
        }
        if (!wheelSpun_) {
            if (GameObject* spin = Settled("BtnSpin", popup)) {
                Answer(spin, "wheel", "Spin");
                wheelSpun_ = true;
                return;
            }
            if (!Find("BtnSpin", popup) && Now() - wheelShown_ > 3.0) {
                if (GameObject* close = Settled("BtnClose", popup)) Answer(close, "wheel", "Close");
            }
        }
        waitingFor_ = "the wheel's prize on day " + std::to_string(day_);
    }

    // Each battle from its first combat frame to its end: length in simulated seconds, kills (the
    // cleared waves' enemies and the current wave's kills) and the gold the kills brought.
    void TrackBattle(bool ending) {
        auto* battle = Vantor::BattleManager::Instance();
        auto* data = Vantor::PlayerDataManager::GetReady();
        const double gold = data ? data->Gold->Value() : 0.0;
        if (!battle) return;
        if (!inBattle_) {
            if (ending || !battle->InCombat()) return;
            inBattle_ = true;
            battleStart_ = Now();
            battleFrames_ = 0;
            battleWall_ = std::chrono::steady_clock::now();
            battleGold_ = gold;
            battleKillsDone_ = 0;
            battleWave_ = battle->WaveIndex();
            battleWaveTotal_ = battle->TotalEnemy();
            return;
        }
        if (battle->WaveIndex() != battleWave_) {
            battleKillsDone_ += battleWaveTotal_;
            battleWave_ = battle->WaveIndex();
        }
        battleWaveTotal_ = battle->TotalEnemy();
        if (battle->InCombat() && !ending) return;
        inBattle_ = false;
        const bool won = battle->BattleState() == Vantor::BattleState::Win;
        const int kills =
            battleKillsDone_ + (battle->WaveIndex() < battle->TotalWave() ? battle->KilledEnemy() : 0);
        const Vantor::Shelter* shelter = battle->Shelter();
        std::string fps;
        if (o_.window) {
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - battleWall_).count();
            char text[32];
            std::snprintf(text, sizeof text, " fps=%.1f", wall > 0 ? battleFrames_ / wall : 0.0);
            fps = text;
        }
        std::fprintf(out_, "battle day %d %s length=%.1fs kills=%d gold=+%.0f shelter=%.0f/%.0f%s\n", day_,
                     won ? "won" : "lost", Now() - battleStart_, kills, gold - battleGold_,
                     shelter ? std::max(0.0, shelter->GetRemainHp()) : 0.0,
                     shelter ? shelter->GetMaxHP() : 0.0, fps.c_str());
        std::fflush(out_);
        if (won) ++battlesWon_;
    }

    void ActInBattle() {
        const bool resultShown = PopupObject("BattleWin") || PopupObject("BattleDefeat");
        TrackBattle(resultShown);
        if (o_.battles && battlesWon_ >= *o_.battles && !resultShown) {
            auto* data = Vantor::PlayerDataManager::GetReady();
            std::fprintf(out_, "result Stopped chapter %d day %d gold=%.0f%s\n", chapter_, day_,
                         data ? data->Gold->Value() : 0.0, Speed().c_str());
            done_ = true;
            return;
        }
        for (const char* result : {"BattleWin", "BattleDefeat"}) {
            if (PopupObject(result)) {
                // The last day's shot waits until the popup's appear animation has played.
                if (!o_.shotsDir.empty()) {
                    if (resultSeen_ < 0) resultSeen_ = Now();
                    if (Now() - resultSeen_ < kResultShotSeconds) {
                        waitingFor_ = std::string("the popup ") + result + " to settle";
                        return;
                    }
                }
                // The last day's line, which no next-day tap printed.
                // A defeat hides the battle popup first: the one seen last still holds the run.
                auto* popup = runPopup_.Get();
                if (auto* days = popup ? popup->_daySystem.Get() : nullptr; days && nextTappedDay_ != day_)
                    PrintDay(*days, popup);
                auto* data = Vantor::PlayerDataManager::GetReady();
                std::fprintf(out_, "result %s chapter %d day %d gold=%.0f%s\n", result, chapter_, day_,
                             data ? data->Gold->Value() : 0.0, Speed().c_str());
                Shot();
                done_ = true;
                return;
            }
        }
        // A choice popup that hides takes no taps, and nothing under it is tapped until it has gone.
        for (const char* name : {"SkillSelect", "Recruit", "LuckyWheel"}) {
            if (PopupObject(name) && !ChoicePopup(name)) {
                waitingFor_ = std::string("the popup ") + name + " to hide";
                return;
            }
        }
        // A level-up's skill choice: the first card.
        if (GameObject* choice = ChoicePopup("SkillSelect")) {
            if (GameObject* card = Settled("Card1", choice)) Answer(card, "skill", "Card1");
            return;
        }
        if (GameObject* recruit = ChoicePopup("Recruit")) {
            ActInRecruit(recruit);
            return;
        }
        if (GameObject* wheel = ChoicePopup("LuckyWheel")) {
            if (!wheelUp_) {
                wheelUp_ = true;
                wheelSpun_ = false;
                wheelShown_ = Now();
            }
            ActInWheel(wheel);
            return;
        }
        wheelUp_ = false;
        auto* popup = Orvik::UIManager::GetVisiblePopup<Vantor::UIBattlePopup>();
        if (popup) runPopup_ = popup;
        auto* days = popup ? popup->_daySystem.Get() : nullptr;
        auto* panel = days ? days->_dialogController.Get() : nullptr;
        if (!panel) {
            waitingFor_ = "the battle popup";
            return;
        }
        chapter_ = days->CurrentChapter();
        if (days->CurrentDay() != day_) {
            day_ = days->CurrentDay();
            answers_.clear();
            Progress("day " + std::to_string(day_));
        }
        // A battle under way progresses with every blow on the shelter and every kill.
        if (auto* battle = Vantor::BattleManager::Instance(); battle && battle->InCombat()) {
            const Vantor::Shelter* shelter = battle->Shelter();
            const double hp = shelter ? shelter->GetRemainHp() : 0;
            const int64_t kills = int64_t{battle->WaveIndex()} * 100000 + battle->KilledEnemy();
            if (hp != battleHp_ || kills != battleKills_) {
                battleHp_ = hp;
                battleKills_ = kills;
                Progress("the battle of day " + std::to_string(day_));
            }
        }
        GameObject* root = panel->gameObject();
        if (panel->Result() == Vantor::SelectionState::Waiting) {
            struct Choice {
                const char* accept;
                const char* decline;  // null: one button
                const char* label;
            };
            static const Choice kChoices[] = {
                {"BtnAccept", "BtnDecline", "line"},
                {"BtnRiskyAccept", "BtnRiskyDecline", "risky"},
                {"BtnStatOption2", "BtnStatOption1", "option"},
                {"BtnConfirm", nullptr, "confirm"},
                {"BtnBattle", nullptr, "battle"},
            };
            // Every button name is looked for in one walk of the panel.
            constexpr size_t kCount = std::size(kChoices);
            static const auto kNames = [] {
                std::array<std::string_view, 2 * kCount> names{};
                for (size_t i = 0; i < kCount; ++i) {
                    names[2 * i] = kChoices[i].accept;
                    names[2 * i + 1] = kChoices[i].decline ? kChoices[i].decline : std::string_view();
                }
                return names;
            }();
            std::array<GameObject*, 2 * kCount> found{};
            size_t left = 2 * kCount;
            FindEachIn(root, kNames.data(), kNames.size(), found.data(), left);
            for (size_t i = 0; i < kCount; ++i) {
                const Choice& c = kChoices[i];
                GameObject* a = SettledFound(c.accept, found[2 * i]);
                GameObject* d = c.decline ? SettledFound(c.decline, found[2 * i + 1]) : nullptr;
                if (!a && !d) continue;
                std::string name = c.accept;
                if (a && d)
                    name = Pick(c.accept, c.decline);
                else if (d)
                    name = c.decline;
                Answer(name == c.accept ? a : d, c.label, name);
                return;
            }
        }
        const Vantor::IDayEvent* event = days->CurrentEvent();
        waitingFor_ =
            "day " + std::to_string(day_) + (event && event->IsEnd() ? " to offer the next day" : " to end");
        if (!event || !event->IsEnd() || nextTappedDay_ == day_) return;
        GameObject* next = Settled("BtnNextDay", root);
        if (!next) return;
        PrintDay(*days, popup);
        Shot();
        Tap(next);
        nextTappedDay_ = day_;
        Progress("day " + std::to_string(day_ + 1));
    }

    // With --shots: day_NN.png of the screen as it is now, once a day (the last day's is its result).
    void Shot() {
        if (o_.shotsDir.empty() || shotDay_ == day_) return;
        shotDay_ = day_;
        char file[32];
        std::snprintf(file, sizeof file, "day_%02d.png", day_);
        // Only this frame is drawn (the caller skips the others).
        engine::Renderer::SetFramesSkipped(false);
        Frame();
        engine::Renderer::SetFramesSkipped(true);
        engine::Renderer::Current().Screenshot(std::filesystem::path(o_.shotsDir) / file);
    }

    void PrintDay(const Vantor::DaySystemManager& days, Vantor::UIBattlePopup* popup) {
        const auto entry = days.GetDayEventInfo(day_);
        const auto& sheet = popup->StatManager();
        auto* data = Vantor::PlayerDataManager::GetReady();
        std::string answers;
        for (const auto& a : answers_) answers += (answers.empty() ? "" : ",") + a;
        // During a battle the shelter holds the hit points; the sheet takes them at a win.
        int hp = sheet ? static_cast<int>(sheet->GetCurrentHP()) : 0;
        if (auto* battle = Vantor::BattleManager::Instance();
            battle && battle->InCombat() && battle->Shelter())
            hp = static_cast<int>(std::max(0.0, battle->Shelter()->GetRemainHp()));
        // The event's kind: a choice day's catalogue entry, else the day's type.
        std::string kind = "-";
        if (entry)
            kind = entry->EventType == Vantor::EventType::ChoiceEvent ? engine::EnumName(entry->Catalog)
                                                                      : engine::EnumName(entry->EventType);
        std::fprintf(out_, "day %d %s %s kind=%s answer=%s hp=%d/%d food=%d gold=%.0f level=%d\n", day_,
                     entry ? engine::EnumName(entry->EventType).c_str() : "-",
                     entry && !entry->EventID.empty() ? entry->EventID.c_str() : "-", kind.c_str(),
                     answers.empty() ? "-" : answers.c_str(), hp,
                     sheet ? static_cast<int>(sheet->GetMaxHP()) : 0, sheet ? sheet->Food() : 0,
                     data ? data->Gold->Value() : 0.0, sheet ? sheet->Level() : 0);
        std::fflush(out_);
    }

    BotOptions o_;
    std::FILE* out_;
    engine::ManualInputSource* input_ = nullptr;
    std::mt19937 rng_;
    int hook_ = 0;
    std::string firstError_;
    double lastProgress_ = 0;
    std::chrono::steady_clock::time_point lastProgressReal_ = std::chrono::steady_clock::now();
    std::string waitingFor_;
    std::string scene_;
    std::map<std::string, double> seen_;
    bool startTapped_ = false;
    bool chapterSet_ = false;
    bool done_ = false;
    int chapter_ = 0;
    int day_ = -1;
    int nextTappedDay_ = -1;
    int shotDay_ = -1;
    double resultSeen_ = -1;
    engine::Ref<Vantor::UIBattlePopup> runPopup_;
    double battleHp_ = -1;
    int64_t battleKills_ = -1;
    std::vector<std::string> answers_;
    bool inBattle_ = false;
    double battleStart_ = 0;
    int64_t battleFrames_ = 0;
    std::chrono::steady_clock::time_point nextFrame_{};
    std::chrono::steady_clock::time_point battleWall_;
    double battleGold_ = 0;
    int battleKillsDone_ = 0;
    int battleWave_ = 0;
    int battleWaveTotal_ = 0;
    int battlesWon_ = 0;
    int64_t frame_ = 0;
    bool wheelUp_ = false;
    bool wheelSpun_ = false;
    double wheelShown_ = 0;
    double startSimulated_ = 0;
    std::chrono::steady_clock::time_point startWall_;
};

}  // namespace

int RunBot(const BotOptions& options, std::FILE* out) {
    // Off the window nothing is shown: no frame is drawn but the shots (the UI's lists are built
    // when a tap reads them).
    const bool wasSkipped = engine::Renderer::FramesSkipped();
    if (!options.window) engine::Renderer::SetFramesSkipped(true);
    Bot bot(options, out);
    const int code = bot.Run();
    engine::Renderer::SetFramesSkipped(wasSkipped);
    return code;
}

}  // namespace app
