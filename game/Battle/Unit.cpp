// Unit: stats, hit points, buffs and the damage of one shot.
#include "game/Battle/Unit.h"

#include <utility>

#include "engine/core/Transform.h"
#include "game/Battle/Buff.h"
#include "game/Battle/DamageNumberManager.h"
#include "game/Battle/VisualEffect/VisualEffectManager.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Turns a unit's stats into hits dealt and hits taken. Init or Reset creates the stat record;
// before that, the getters read blank defaults through S(). Received damage is summed rather than
// taken off the hit points, so the remainder is worked out from the current maximum and moves with
// it. GetDamageValue builds a hit from the dealer's factors, and the target's TakeDamage scales it
// by its own. Buffs work on this same unit when added, ticked and removed.
Unit::Unit(const Unit& other)
    : BattleObject(other), _effectScale(other._effectScale), _height(other._height) {}

Unit::~Unit() = default;

void Unit::Init(std::string id) {
    _id = std::move(id);
    Reset();
}

void Unit::Reset() {
    _stat = std::make_unique<UnitStat>();
    _damageReceive = 0;
    _lstBuffs.clear();
}

void Unit::AddBuff(std::unique_ptr<Buff> buff) {
    // A buff that comes before Init is dropped, as there is no stat record for it yet.
    if (!buff || !_stat) return;
    if (buff->Stackable > 0) {
        int count = 0;
        for (const auto& held : _lstBuffs) {
            if (held->Id != buff->Id) continue;
            // With Stackable 2, the second held buff of this id brings the count to 2 and the new
            // one is dropped. A Stackable of 0 or less sets no limit.
            if (++count >= buff->Stackable) return;
        }
    }
    // Refers to the buff itself, not to its slot in the vector, so it outlives a reallocation of
    // the list.
    Buff& added = *_lstBuffs.emplace_back(std::move(buff));
    added.ApplyAdd(*this);
    if (added.Effect != VisualEffectId::None) CreateEffect(added.Effect, added.Dur);
}

// Backwards, so a removal never skips a buff; a buff's tick may hit this unit but never touches the
// buff list (AddBuff is not reached from a tick).
void Unit::UpdateBuffs(float dt) {
    for (size_t i = _lstBuffs.size(); i-- > 0;) {
        if (i >= _lstBuffs.size()) continue;
        Buff& buff = *_lstBuffs[i];
        buff.Update(*this, dt);
        // The slot is checked again after the tick, so only the buff that was ticked can be
        // removed here.
        if (i < _lstBuffs.size() && _lstBuffs[i].get() == &buff && buff.IsExpired(*this)) {
            // Undone before the erase, which destroys the buff.
            buff.ApplyRemove(*this);
            _lstBuffs.erase(_lstBuffs.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void Unit::TakeDamage(DamageValue damageValue, engine::Vector3) {
    // With a general factor of 1 and an element factor of 0.5, a hit of 100 counts as 150; an
    // element factor of -0.5 makes it 50.
    const double taken = FiniteDamage(damageValue.Value * GetFinalTakeDamageFactor(damageValue.Element));
    _damageReceive = FiniteDamage(_damageReceive + taken);
    ShowDamageNumber(taken, damageValue.Crit);
}

std::vector<HeroSkill*> Unit::GetLstHeroSkill(HeroSkillId) {
    return {};
}

void Unit::ApplySkillsToBuff(HeroSkillId, Buff&) {}
void Unit::CreateEffect(VisualEffectId effect, float duration) {
    if (VisualEffectManager::IsInstanceValid())
        VisualEffectManager::Instance()->CreateEffect(effect, this, duration);
}
void Unit::ShowDamageNumber(double damage, DamageCritType crit) {
    if (DamageNumberManager::IsInstanceValid()) DamageNumberManager::Instance()->Create(this, damage, crit);
}

engine::Vector3 Unit::ProjectileTargetPoint() const {
    return transform()->position();
}

double Unit::RollCrit() {
    return VantorUtils::GetRandomFloat(0.f, 1.f);
}

DamageValue Unit::GetDamageValue(DamageElement element) {
    DamageValue hit;
    hit.By = this;
    hit.Element = element;
    double v = FiniteDamage(S().Damage * GetFinalDamgeFactor(element));
    const float chance = GetCritRate();
    // The test above 0 is needed because the roll can be exactly 0, which would give a crit at a
    // chance of 0. A chance of 1 covers the whole range of the roll.
    if (chance > 0 && chance >= RollCrit()) {
        hit.Crit = DamageCritType::Critical;
        v = FiniteDamage(v * GetCritDamage());
    }
    // Rounded up last: damage 10 with factor 1.25 gives 12.5, so 13 without a crit, but 25 and not
    // 26 with crit damage 2.
    hit.Value = CeilDamage(v);
    return hit;
}

const UnitStat& Unit::S() const {
    static const UnitStat blank{};
    return _stat ? *_stat : blank;
}

double Unit::GetMaxHP() const {
    // Without a stat record the maximum is 0, so a unit before Init does not count as alive.
    return _stat ? FiniteDamage(_stat->MaxHP * _stat->HPFactor) : 0;
}

double Unit::GetRemainHp() const {
    return FiniteDamage(GetMaxHP() - _damageReceive);
}

bool Unit::IsAlive() const {
    return GetRemainHp() > 0;
}

float Unit::GetHpRatio() const {
    const double remain = GetRemainHp();
    if (remain < 0) return 0;
    const double max = GetMaxHP();
    // Keeps a maximum of 0 out of the division below.
    if (max <= 0) return remain > 0 ? 1.f : 0.f;
    return static_cast<float>(std::min(remain / max, 1.0));
}

float Unit::GetSpeed() const {
    const UnitStat& s = S();
    // A factor pushed below 0 stops the unit instead of turning its movement round.
    return s.SpeedFactor < 0 ? 0.f : s.SpeedFactor * s.Speed;
}

double Unit::GetAttackSpeed() const {
    const UnitStat& s = S();
    return static_cast<double>(s.AttackSpeed) * s.AttackSpeedFactor;
}

float Unit::GetDamgeElementFactor(DamageElement e) const {
    const auto& m = S().DctDamageElementFactor;
    const auto it = m.find(e);
    // An element without an entry adds nothing to the general factor.
    return it == m.end() ? 0.f : it->second;
}

float Unit::GetTakeDamgeElementFactor(DamageElement e) const {
    const auto& m = S().DctTakeDamageElementFactor;
    const auto it = m.find(e);
    return it == m.end() ? 0.f : it->second;
}

float Unit::GetFinalDamgeFactor(DamageElement e) const {
    // The parts are added, not multiplied: an element factor of 0.2 and a DamageFactor of 1.5 give
    // 1.7.
    return GetDamgeElementFactor(e) + S().DamageFactor;
}

float Unit::GetFinalTakeDamageFactor(DamageElement e) const {
    return GetTakeDamgeElementFactor(e) + S().TakeDamageFactor;
}

float Unit::GetCritRate() const {
    return S().CritRate + S().CritRateAdd;
}

float Unit::GetCritDamage() const {
    return S().CritDamage + S().CritDamageAdd;
}

}  // namespace Vantor
