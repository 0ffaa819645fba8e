// Off-screen screenshots of the battle screen on a first launch, each checked at known places for known
// colours: the run's first day with the HUD, the day strip and a confirm line; a line with two answer
// buttons; the boss warning banner over the battlefield; a battle under way at the shelter; every defender
// fighting; a level-up's skill choice; a random survivor's roll; the skill bar, the settings popup and its
// quit confirmation; the lucky wheel; the recruit popup with one and two prices; the car and a human
// visitor at the shelter's gate; burning, frozen and paralysed zombies under the elite warning. Exits
// non-zero when a probe fails or the run wrote an error line.
#include <any>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/ShotProbe.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTransition.h"
#include "engine/ui/Button.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/Utils/ZunUtils.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/Enemy.h"
#include "game/Battle/EnemyManager.h"
#include "game/Battle/Hero.h"
#include "game/Battle/Shelter.h"
#include "game/Battle/SpawnMachine.h"
#include "game/Battle/StatsManager.h"
#include "game/Battle/VantorExplosionManager.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/DialogModel.h"
#include "game/DaySystem/EventModels/DayEventFactory.h"
#include "game/DaySystem/EventModels/IDayEvent.h"
#include "game/UI/Battle/UIBattlePopup.h"
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"
#include "game/UI/DaySystemUI/UILuckyWheelPopup.h"
#include "game/UI/DaySystemUI/UIRecruitPopup.h"

using namespace Vantor;

namespace {

// A random survivor reward as the stat sheet opens it, once its roll has stopped and its card has grown;
// the battle is paused behind it so the worn shelter holds.
void TakeRandomSurvivor(app::ShotProbe& shots, BattleManager* battle) {
    if (battle) battle->Pause = true;
    RandomRewardOffer offer;
    offer.Type = RewardType::RandomSurvivor;
    offer.PoolSurvivorId = {SurvivorId::Doctor};
    Orvik::UIManager::ShowPopup("RandomSkillSurvivor", std::move(offer));
    app::RunSeconds(3.5f);
    shots.Take("random-survivor", {{"result card grown on its rarity picture", 420, 1280, 199, 119, 28},
                                   {"survivor icon on its rare frame", 455, 800, 122, 178, 237},
                                   {"no roll shade beside the stopped icon", 422, 800, 223, 159, 75},
                                   {"popup panel above the card", 540, 560, 95, 62, 42},
                                   {"close button", 400, 1440, 127, 191, 63}});
}

// Takes the first card of a level-up's skill choice, when one is up; true when one was.
bool AnswerSkillChoice() {
    auto* popup = Orvik::UIManager::GetVisiblePopup("SkillSelect");
    auto* card = popup ? Orvik::ZunUtils::FindChildWithName("Card1", popup->transform()) : nullptr;
    auto* button = card ? card->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (button) button->Press();
    return button != nullptr;
}

// Runs `seconds` of the fight, answering the level-ups' choices as they come; then on until none is up.
void FightFor(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) {
        AnswerSkillChoice();
        app::RunSeconds(0.1f);
    }
    for (int i = 0; i < 20 && AnswerSkillChoice(); ++i) app::RunSeconds(0.6f);
}

// Every defender in the fight: the four towers at levels 1 to 4, six survivors at their places, the
// hero with its thermo bomb, projectiles in flight and a shell bursting among the enemies.
void TakeDefenders(app::ShotProbe& shots, BattleManager* battle) {
    StatsManager* sheet = battle ? battle->GetStatsManager().get() : nullptr;
    if (!sheet) return;
    sheet->SetNewDictTower({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
    sheet->AddSurvivorLimit(1);
    for (SurvivorId id : {SurvivorId::Man, SurvivorId::Woman, SurvivorId::Doctor, SurvivorId::Engineer,
                          SurvivorId::Scavenger, SurvivorId::Veteran})
        sheet->RecruitASurvivor(id);
    sheet->UnlockSkill(HeroSkillId::SkillTB);
    battle->SetupTower();
    if (SpawnMachine* spawner = battle->GetSpawnMachine())
        for (int i = 0; i < 14; ++i) spawner->Create(i % 7 == 0 ? EnemyId::Elite2 : EnemyId::Zombie3);
    FightFor(3.2f);
    // A mortar shell bursting on the road below the front wall.
    if (VantorExplosionManager::IsInstanceValid()) {
        auto hit =
            std::make_shared<DamageValue>(DamageValue{{}, 1, DamageCritType::Normal, DamageElement::Phys});
        VantorExplosionManager::Instance()->CreateExplosion(ExplosionId::MortarExplosion, {0.2f, -2.7f, 0},
                                                            battle->Hero(), nullptr, hit, HeroSkillId::None);
    }
    app::RunSeconds(0.2f);
    shots.Take("defenders", {{"the doctor's coat", 405, 890, 244, 246, 242},
                             {"a mortar shell bursting on the road", 561, 1243, 241, 215, 164},
                             {"the hero's helmet", 538, 825, 111, 125, 58},
                             {"six of six survivors", 540, 1118, 253, 253, 253}});
}

// A level-up's choice over the paused battle: three cards of skill buffs.
void TakeSkillSelect(app::ShotProbe& shots, BattleManager* battle) {
    StatsManager* sheet = battle ? battle->GetStatsManager().get() : nullptr;
    if (!sheet) return;
    engine::Task<void> choice = sheet->ShowSelectSkillPopup();
    app::RunSeconds(1.2f);
    shots.Take("skill-select", {{"first card", 540, 720, 129, 129, 124},
                                {"second card", 540, 1090, 129, 129, 124},
                                {"third card", 540, 1460, 129, 129, 124},
                                {"second card's icon", 240, 1020, 242, 182, 50},
                                {"third card's icon", 240, 1390, 242, 154, 46}});
    AnswerSkillChoice();
    app::RunSeconds(1);
}

// Presses the button named `name` under `popup`; false when there is none.
bool PressIn(Orvik::UIPopup* popup, const char* name) {
    auto* t = popup ? Orvik::ZunUtils::FindChildWithName(name, popup->transform()) : nullptr;
    auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (button) button->Press();
    return button != nullptr;
}

// The skill bar over the paused fight (the rifle and the thermo bomb, the bomb cooling down), then the
// settings popup opened by its button, then its quit confirmation, answered No.
void TakeBattleSettings(app::ShotProbe& shots, BattleManager* battle) {
    if (auto* reward = Orvik::UIManager::GetVisiblePopup("RandomSkillSurvivor")) reward->OnCloseClick();
    if (battle) battle->Pause = true;
    app::RunSeconds(0.6f);
    shots.Take("skill-bar", {{"the rifle's bullets left", 112, 1690, 255, 204, 77},
                             {"the bullet beside them", 60, 1688, 192, 196, 198},
                             {"the bomb cell's rim", 182, 1595, 192, 127, 28},
                             {"the bomb's seconds left", 210, 1605, 245, 237, 219},
                             {"the bomb's cooldown bar filled", 200, 1690, 122, 209, 241},
                             {"the bar empty past it", 270, 1690, 88, 66, 53},
                             {"the settings button beside the pause button", 185, 475, 94, 92, 87}});
    auto* screen = Orvik::UIManager::GetVisiblePopup<UIBattlePopup>();
    if (!PressIn(screen, "BtnSetting")) std::fprintf(stderr, "no settings button on the battle screen\n");
    app::RunSeconds(0.6f);
    shots.Take("battle-settings", {{"the header", 250, 650, 196, 101, 54},
                                   {"the sound switch on its green look", 710, 910, 127, 191, 63},
                                   {"the speaker on it", 640, 908, 255, 255, 255},
                                   {"the quit button", 540, 1150, 242, 154, 46},
                                   {"the house on it", 360, 1150, 255, 255, 255},
                                   {"the panel under the buttons", 540, 1250, 84, 54, 37}});
    auto* settings = Orvik::UIManager::GetVisiblePopup("BattleSetting");
    if (!PressIn(settings, "BtnHome")) std::fprintf(stderr, "no quit button on the settings popup\n");
    app::RunSeconds(0.6f);
    shots.Take("quit-confirm", {{"the box's header", 250, 720, 180, 89, 48},
                                {"the No button", 250, 1180, 242, 154, 46},
                                {"the Yes button", 860, 1180, 127, 191, 63},
                                {"the box's panel", 540, 1000, 89, 58, 39}});
    PressIn(Orvik::UIManager::GetVisiblePopup("MessageBox"), "BtnNo");
    app::RunSeconds(0.4f);
    if (settings) settings->OnCloseClick();
    app::RunSeconds(0.4f);
}

// A plain wheel's day over the paused battle: the wheel ready, mid-spin, and stopped with its prize
// shown under its luck's title (the fixed seed draws slot 5).
void TakeLuckyWheel(app::ShotProbe& shots, BattleManager* battle) {
    if (auto* reward = Orvik::UIManager::GetVisiblePopup("RandomSkillSurvivor")) reward->OnCloseClick();
    app::RunSeconds(0.5f);
    if (battle) battle->Pause = true;
    UILuckyWheelPopup::Param param;
    param.SpinEventId = "C1_LuckyWheel";
    Orvik::UIManager::ShowPopup("LuckyWheel", std::any(param));
    app::RunSeconds(1);
    shots.Take("wheel-ready", {{"pointer over the disk", 527, 382, 210, 92, 84},
                               {"hub over the disk", 501, 752, 235, 174, 46},
                               {"slot 0 under the pointer", 539, 672, 68, 140, 146},
                               {"spin button", 382, 1477, 242, 154, 46}});
    auto* wheel = Orvik::UIManager::GetVisiblePopup<UILuckyWheelPopup>();
    if (!wheel) return;
    wheel->OnSpinClick();
    app::RunSeconds(1.1f);
    shots.Take("wheel-mid-spin", {{"pointer", 527, 382, 210, 92, 84},
                                  {"hub", 501, 752, 235, 174, 46},
                                  {"slot 1 turning in under the pointer", 539, 672, 198, 114, 49},
                                  {"no spin button while it turns", 382, 1477, 85, 55, 38}});
    app::RunFramesUntil([&] { return !wheel->IsSpinning(); });
    app::RunSeconds(0.5f);
    shots.Take("wheel-prize", {{"drawn slot 5 under the pointer", 539, 672, 172, 55, 64},
                               {"luck title ribbon", 396, 1319, 252, 190, 82},
                               {"prize chip", 791, 1569, 20, 12, 9},
                               {"prize panel over the spin button's place", 382, 1477, 20, 12, 9}});
    wheel->OnCloseClick();
    app::RunSeconds(0.5f);
}

// The recruit popup over the battle screen with one price and with two, then a visitor at the shelter:
// the car driven up to the gate, and a human visitor standing there.
void TakeVisitors(app::ShotProbe& shots, BattleManager* battle) {
    if (auto* reward = Orvik::UIManager::GetVisiblePopup("RandomSkillSurvivor")) reward->OnCloseClick();
    app::RunSeconds(1);
    UIRecruitPopup::Param one;
    one.SurvivorId = SurvivorId::Doctor;
    one.ListCost = {{EventStatsReward::Food, "-12"}};
    Orvik::UIManager::ShowPopup("Recruit", std::move(one));
    app::RunSeconds(1.5f);
    shots.Take("recruit-one-cost", {{"the doctor's coat in the portrait", 560, 700, 244, 246, 242},
                                    {"recruit button", 660, 1495, 127, 191, 63},
                                    {"decline button", 420, 1495, 242, 154, 46},
                                    {"price over the recruit button", 940, 1345, 29, 19, 13}});
    if (auto* popup = Orvik::UIManager::GetVisiblePopup<UIRecruitPopup>()) popup->OnDeclineClick();
    app::RunSeconds(1);
    UIRecruitPopup::Param two;
    two.SurvivorId = SurvivorId::Veteran;
    two.ListCost = {{EventStatsReward::Food, "-8"}, {EventStatsReward::MaxHpRate, "-0.2"}};
    Orvik::UIManager::ShowPopup("Recruit", std::move(two));
    app::RunSeconds(1.5f);
    shots.Take("recruit-two-costs", {{"the veteran's helmet in the portrait", 540, 520, 85, 96, 58},
                                     {"pay button under the first price", 230, 1495, 127, 191, 63},
                                     {"pay button under the second price", 660, 1495, 127, 191, 63},
                                     {"first price", 500, 1345, 29, 19, 13}});
    if (auto* popup = Orvik::UIManager::GetVisiblePopup<UIRecruitPopup>()) popup->OnAcceptClick();
    app::RunSeconds(1);
    if (!battle) return;
    // The fight's enemies out of the way, the camera back where a day without battle has it.
    for (const auto& ref : EnemyManager::Instance()->LstEnemies())
        if (Enemy* enemy = ref.Get()) enemy->gameObject()->SetActive(false);
    app::RunSeconds(0.5f);
    engine::Task<void> car = battle->SetupNPCAppear(NPCId::Car);
    app::RunFramesUntil([&] { return car.IsCompleted(); });
    app::RunSeconds(0.5f);
    shots.Take("visitor-car", {{"the pickup's load before the gate", 620, 752, 168, 116, 58},
                               {"the cab's roof seen from behind", 672, 653, 74, 94, 106}});
    engine::Task<void> leave = battle->SetupNPCLeaving();
    app::RunFramesUntil([&] { return leave.IsCompleted(); });
    engine::Task<void> human = battle->SetupNPCAppear(NPCId::WeaponDealer);
    app::RunFramesUntil([&] { return human.IsCompleted(); });
    app::RunSeconds(0.5f);
    shots.Take("visitor-human", {{"the weapon dealer's coat before the gate", 672, 850, 74, 58, 48}});
}

// Status effects on three zombies before the front wall (burning, frozen, paralysed) with the elite
// warning banner up; the battle is paused so that they hold their places.
void TakeStatusEffects(app::ShotProbe& shots, BattleManager* battle, DaySystemManager* days) {
    SpawnMachine* spawner = battle ? battle->GetSpawnMachine() : nullptr;
    if (!spawner) return;
    battle->Pause = false;
    const VisualEffectId looks[] = {VisualEffectId::Burning, VisualEffectId::Freeze,
                                    VisualEffectId::Paralyze};
    for (int i = 0; i < 3; ++i) {
        Enemy* zombie = spawner->Create(i == 1 ? EnemyId::Zombie3 : EnemyId::Zombie1);
        if (!zombie) return;
        zombie->transform()->SetPosition({-1.6f + 1.6f * static_cast<float>(i), -2.6f, 0});
        zombie->CreateEffect(looks[i], 20);
    }
    app::RunSeconds(0.1f);
    battle->Pause = true;
    if (days) days->ShowWarning("elite").Forget();
    app::RunSeconds(1);
    shots.Take("status-effects", {{"flames on the burning zombie", 338, 875, 230, 163, 49},
                                  {"an ice spike at the frozen zombie's feet", 500, 930, 143, 227, 245},
                                  {"frost over the frozen zombie's body", 527, 844, 187, 217, 189},
                                  {"a spark on the paralysed zombie", 818, 791, 238, 180, 50},
                                  {"elite warning banner plate", 500, 1490, 129, 67, 187}});
}

}  // namespace

int main(int argc, char** argv) {
    app::ShotProbe shots;
    if (!shots.ParseArgs(argc, argv, "battle-shots")) return 2;
    if (!shots.SetUp()) return 2;

    // A first launch goes from the menu into the battle scene by itself; day 1 opens with its line.
    engine::SceneManager::LoadSceneNow("scene_main");
    UIBattlePopup* popup = nullptr;
    DaySystemManager* days = nullptr;
    UIDialogControllerPanel* panel = nullptr;
    const bool opened = app::RunFramesUntil([&] {
        popup = Orvik::UIManager::GetVisiblePopup<UIBattlePopup>();
        days = popup ? popup->_daySystem.Get() : nullptr;
        panel = days ? days->_dialogController.Get() : nullptr;
        return panel && !engine::SceneTransition::IsRunning() && !panel->DialogItems().empty();
    });
    if (!opened) {
        std::fprintf(stderr, "the run's first day did not open\n");
        return 1;
    }
    app::RunSeconds(2);

    auto take = [&](const char* name, const std::vector<app::Probe>& probes) { shots.Take(name, probes); };

    take("battle-day", {{"hit points bar fill", 160, 262, 222, 63, 45},
                        {"hit points heart", 70, 255, 200, 56, 46},
                        {"day strip checkpoint ring", 120, 60, 181, 84, 45},
                        {"day 1 line plate", 500, 1080, 45, 36, 30},
                        {"empty feed below the line", 990, 1330, 27, 18, 12},
                        {"confirm button", 320, 1790, 127, 191, 63},
                        {"main tower on the roof", 540, 658, 61, 38, 25},
                        {"battlefield ground beside it", 60, 672, 100, 95, 52},
                        {"no banner before a warning", 990, 770, 139, 117, 105}});

    // The day's line answered; a line with two answer buttons.
    panel->OnConfirmClick();
    app::RunFramesUntil([&] { return days->CurrentEvent() && days->CurrentEvent()->IsEnd(); });
    app::RunSeconds(1);
    auto line =
        std::make_shared<DialogModel>("C1_Encounter", days->CurrentDay(), LuckType::Normal, nullptr, nullptr);
    engine::Task<SelectionState> answer = days->ShowNewDialog(line);
    app::RunSeconds(1.5f);
    take("dialog-choice", {{"second line plate", 990, 1300, 43, 34, 28},
                           {"decline button", 120, 1790, 140, 138, 132},
                           {"accept button", 960, 1790, 127, 191, 63}});

    // The boss warning over the battlefield, half-way through its banner.
    panel->OnSecondOptionClick();
    app::RunSeconds(0.5f);
    days->ShowWarning("boss").Forget();
    app::RunSeconds(1);
    take("warning", {{"warning banner plate", 990, 770, 88, 14, 18},
                     {"buttons hidden after the answer", 960, 1790, 27, 18, 12}});

    // A battle day under way: the battle line answered, its zombies at the walls, with an elite and a
    // boss among them; the shelter worn down to its broken walls; damage numbers over a few hits.
    app::RunSeconds(2.5f);
    auto entry = std::make_shared<DayEventModel>();
    entry->Day = days->CurrentDay();
    entry->EventType = EventType::Battle;
    auto battleDay = DayEventFactory::CreateEvent(EventType::Battle);
    battleDay->InitEvent(entry, days);
    engine::Task<void> fight = battleDay->StartAction();
    app::RunFramesUntil([&] {
        return panel->Result() == SelectionState::Waiting &&
               panel->DialogItems().back()->DialogType == DialogType::Battle;
    });
    app::RunSeconds(1.5f);
    panel->OnSecondOptionClick();
    BattleManager* battle = BattleManager::Instance();
    app::RunFramesUntil([&] { return battle && battle->InCombat(); });
    if (SpawnMachine* spawner = battle ? battle->GetSpawnMachine() : nullptr) {
        spawner->Create(EnemyId::Elite1);
        spawner->Create(EnemyId::Boss1);
        spawner->Create(EnemyId::Elite3);
    }
    app::RunSeconds(9);
    if (Shelter* shelter = battle ? battle->Shelter() : nullptr)
        battle->OnShelterTakeDamage(DamageValue{{},
                                                shelter->GetRemainHp() - shelter->GetMaxHP() * 0.2,
                                                DamageCritType::Normal,
                                                DamageElement::None});
    int hit = 0;
    for (const auto& ref : EnemyManager::Instance()->LstEnemies()) {
        Enemy* enemy = ref.Get();
        if (!enemy || enemy->CurState() != Enemy::State::Attack || hit >= 6) continue;
        const bool crit = hit % 3 == 2;
        enemy->TakeDamage(DamageValue{{},
                                      crit ? 38.0 : 12.0 + hit,
                                      crit ? DamageCritType::Critical : DamageCritType::Normal,
                                      DamageElement::None},
                          engine::Vector3::zero());
        ++hit;
    }
    app::RunSeconds(0.15f);
    take("battle-under-way", {{"wave counter", 600, 130, 255, 204, 77},
                              {"shelter bar at a fifth", 440, 664, 219, 51, 41},
                              {"shelter bar emptied past it", 600, 664, 34, 23, 21},
                              {"fire on the broken walls", 424, 946, 255, 224, 138},
                              {"a damage number", 273, 547, 255, 247, 219},
                              {"a critical number", 266, 703, 255, 92, 46},
                              {"banner button once the panel is down", 1000, 1710, 242, 154, 46}});

    TakeDefenders(shots, battle);
    TakeSkillSelect(shots, battle);
    TakeRandomSurvivor(shots, battle);
    TakeBattleSettings(shots, battle);
    TakeLuckyWheel(shots, battle);
    TakeVisitors(shots, battle);
    TakeStatusEffects(shots, battle, days);

    engine::Engine::Quit();
    return shots.ExitCode();
}
