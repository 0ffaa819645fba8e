// Hero: set-up, skills and their upgrades, volleys, and the rest animations.
#include "game/Battle/Hero.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "framework/Utils/ZunUtils.h"
#include "game/Battle/AttackRadar.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/IHeroSkillBuff.h"
#include "game/Battle/Projectile/ProjectileManager.h"
#include "game/Battle/Renderer/HeroRenderer2.h"
#include "game/Battle/ShootPosition.h"
#include "game/Battle/Sound/HeroSound.h"
#include "game/Config/ConfigHeroSkill.h"
#include "game/Config/ConfigHeroSkillBuff.h"
#include "game/Config/ConfigManager.h"
#include "game/Define.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Keeps the hero's skills and turns its ticks into shots. Setup writes the stats, AddSkill and
// AddSkillBuff fill the list, and in combat UpdateDt ticks the skills, which call back ShotSkill
// when a volley is due; the count it returns is what a burst subtracts. Out of combat the same
// method runs the rest clock instead. The list owns the skills, so the raw pointers given out by
// GetLstHeroSkill and LstSkill must not be kept past a skill's removal.
Hero::Hero(const Hero& other)
    : AttackerUnit(other),
      _timeChangeAnimWhenRest(other._timeChangeAnimWhenRest),
      _lstRestAnim(other._lstRestAnim) {}

Hero::~Hero() = default;

void Hero::Setup(double damage) {
    Init("Hero");
    UnitStat* stat = Stat();
    stat->Damage = damage;
    stat->AttackSpeed = Define::DefaultHeroData.AttackSpeed;
    if (const PlayerDataManager* data = PlayerDataManager::GetReady(); data && data->Equipment) {
        const EquipmentPerkBonus perks = data->Equipment->GetPerkBonus();
        stat->CritRateAdd += perks.CritRate;
        stat->CritDamageAdd += perks.CritDamage;
        stat->AttackSpeedFactor += perks.AtkSpeed;
    }
}

void Hero::AddSkill(HeroSkillId skillId) {
    const ConfigHeroSkill* table = ConfigManager::HeroSkill();
    const ConfigHeroSkillRecord* row = table ? table->GetBySkill(skillId) : nullptr;
    if (row == nullptr) return;
    // Starting at the full cooldown makes a new skill ready at once, while a held one hands over
    // its own clock below. With a cooldown of 8 and a held timer of 3, the replacement still has 5
    // seconds to wait.
    float timer = row->Cooldown;
    const auto held =
        std::find_if(_lstSkill.begin(), _lstSkill.end(),
                     [skillId](const std::unique_ptr<HeroSkill>& s) { return s->Id == skillId; });
    if (held != _lstSkill.end()) {
        // Read before the removal, which outside a tick destroys the old skill.
        timer = (*held)->GetTimer();
        RemoveSkill(held->get());
    }
    _lstSkill.push_back(std::make_unique<HeroSkill>(skillId, this, timer));
}

void Hero::RemoveSkill(HeroSkill* skill) {
    const auto it = std::find_if(_lstSkill.begin(), _lstSkill.end(),
                                 [skill](const std::unique_ptr<HeroSkill>& s) { return s.get() == skill; });
    if (it == _lstSkill.end()) return;
    // A skill may be removed from inside its own Update; parking the object here keeps it alive
    // until that call has returned. The erase below then drops only an empty pointer.
    if (_ticking) _lstRemoved.push_back(std::move(*it));
    _lstSkill.erase(it);
}

void Hero::AddSkillBuff(HeroSkillBuffId skillBuffId) {
    if (skillBuffId == HeroSkillBuffId::None) return;
    const ConfigHeroSkillBuff* table = ConfigManager::HeroSkillBuff();
    const ConfigHeroSkillBuffRecord* row = table ? table->GetById(skillBuffId) : nullptr;
    std::shared_ptr<IHeroSkillBuff> buff = IHeroSkillBuff::Create(row);
    if (!buff) {
        engine::Debug::LogError("Hero skill buff without a table row: " + engine::EnumName(skillBuffId));
        return;
    }
    // The one object is shared by the matching skills held now; a skill added later does not
    // receive it.
    for (HeroSkill* skill : GetLstHeroSkill(buff->SkillId)) skill->AddBuff(buff);
}

std::vector<HeroSkill*> Hero::GetLstHeroSkill(HeroSkillId skillId) {
    std::vector<HeroSkill*> found;
    for (const auto& skill : _lstSkill)
        if (skill->Id == skillId) found.push_back(skill.get());
    return found;
}

void Hero::ApplySkillsToBuff(HeroSkillId skillId, Buff& buff) {
    // Upgrades aimed at another buff id ignore the call themselves, so no filter is needed here.
    for (HeroSkill* skill : GetLstHeroSkill(skillId))
        for (const auto& upgrade : skill->LstBuffs()) upgrade->ApplyToBuff(buff);
}

std::vector<HeroSkill*> Hero::LstSkill() const {
    std::vector<HeroSkill*> all;
    for (const auto& skill : _lstSkill) all.push_back(skill.get());
    return all;
}

int32_t Hero::ShotSkill(ProjectileId projectileId, HeroSkillId skillId, DamageElement damageElement,
                        int32_t projectileNumber) {
    const std::vector<Unit*> targets = TargetsNearestFirst();
    const engine::Vector3 pos = transform()->position();
    ProjectileManager* manager =
        ProjectileManager::IsInstanceValid() ? ProjectileManager::Instance() : nullptr;
    // A negative number is raised to 0 before the cast, which would otherwise turn it into a huge
    // count. Asking for 5 with 3 enemies gives 3; asking for -1 gives 0.
    const size_t count = std::min(targets.size(), static_cast<size_t>(std::max(projectileNumber, 0)));
    int32_t fired = 0;
    for (size_t i = 0; i < count; ++i) {
        Unit* enemy = targets[i];
        // Only the nearest enemy sets the facing and the aim, even when the volley is spread over
        // several, and it does so before the muzzle position is read.
        if (i == 0) {
            _direction = VantorUtils::GetDirection(pos, enemy->ProjectileTargetPoint());
            RendererChangeDirection(_direction);
            RendererChangeShotTarget(enemy);
        }
        if (manager == nullptr) continue;
        ShootPosition* muzzle = _shootPosition.Get();
        const engine::Vector3 start = muzzle != nullptr ? muzzle->GetPos() : pos;
        manager->Fire(projectileId, start, enemy->ProjectileTargetPoint(), this, enemy,
                      GetDamageValue(damageElement), skillId, false);
        ++fired;
    }
    if (fired > 0)
        if (auto* sound = dynamic_cast<HeroSound*>(_sound.Get())) sound->PlaySkillShot(skillId);
    return fired;
}

void Hero::Reload() {
    if (auto* sound = dynamic_cast<HeroSound*>(_sound.Get())) sound->PlayReload();
    if (HeroRenderer2* look = Renderer2()) look->PlayReload();
}

void Hero::UpdateDt(float dt) {
    const bool inCombat = BattleManager::IsInCombat();
    // Entering or leaving combat restarts the rest clock, so the first rest animation comes a full
    // interval after the fight.
    if (inCombat != _inCombat) {
        _timer = 0;
        _inCombat = inCombat;
        if (inCombat)
            if (HeroRenderer2* look = Renderer2()) look->SetAimDefaultPos();
    }
    if (_inCombat) {
        _ticking = true;
        // Indexed, with the size read anew on each pass, because a skill's Update may change the
        // list and would invalidate iterators.
        for (size_t i = 0; i < _lstSkill.size(); ++i) _lstSkill[i]->Update(dt);
        _ticking = false;
        _lstRemoved.clear();
        return;
    }
    _timer += dt;
    if (!(_timer > _timeChangeAnimWhenRest)) return;
    _timer = 0;
    HeroRenderer2* look = Renderer2();
    if (look == nullptr) return;
    // An empty list has no index to draw, so only the flip below happens.
    if (!_lstRestAnim.empty())
        look->PlayAnim(_lstRestAnim[Orvik::ZunUtils::RandomInt(static_cast<int>(_lstRestAnim.size()))], true);
    if (engine::Transform* flip = look->TransRenderer())
        flip->SetLocalScale({Orvik::ZunUtils::RandomInt(2) == 0 ? -1.f : 1.f, 1, 1});
}

HeroRenderer2* Hero::Renderer2() const {
    return dynamic_cast<HeroRenderer2*>(_renderer.Get());
}

}  // namespace Vantor
