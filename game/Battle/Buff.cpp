// Buff: the shared timing and the building of buffs from the buff tables.
#include "game/Battle/Buff.h"

#include "game/Battle/BuffDPS.h"
#include "game/Battle/BuffStat.h"
#include "game/Battle/Unit.h"
#include "game/Config/ConfigBuffDPS.h"
#include "game/Config/ConfigBuffStat.h"
#include "game/Config/ConfigManager.h"

namespace Vantor {

namespace {

// The damage bonuses of a stat row; zero bonuses add no map entry.
std::unique_ptr<BuffStat> StatFromRecord(const ConfigBuffStatRecord& r) {
    auto buff = std::make_unique<BuffStat>();
    buff->Id = r.Id;
    buff->Dur = r.Duration;
    buff->Stackable = r.Stackable;
    if (r.DmgBonus != 0) buff->DamageAddFactor = r.DmgBonus;
    const std::pair<DamageElement, float> elements[] = {{DamageElement::Phys, r.PhysDmgBonus},
                                                        {DamageElement::Fire, r.FireDmgBonus},
                                                        {DamageElement::Ice, r.IceDmgBonus},
                                                        {DamageElement::Lightning, r.LightningDmgBonus}};
    // ApplyAdd walks this map and adds through operator[], so an element left out here creates no
    // key in the unit's own map.
    for (const auto& [element, bonus] : elements)
        if (bonus != 0) buff->DctDamageElementFactor[element] = bonus;
    return buff;
}

}  // namespace

// A table that is not available is skipped, as is one without the id, and the search moves on.
// Only a damage-over-time buff keeps `by`, because its ticks read that unit's stats; a stat buff
// ignores it.
std::unique_ptr<Buff> Buff::Create(BuffId buffId, Unit* by) {
    if (buffId == BuffId::None) return nullptr;
    if (const ConfigBuffDPS* dpsTable = ConfigManager::BuffDPS()) {
        if (const ConfigBuffDPSRecord* r = dpsTable->GetId(buffId)) {
            auto buff = std::make_unique<BuffDPS>();
            buff->Id = r->Id;
            buff->Dur = r->Duration;
            buff->Stackable = r->Stackable;
            buff->By = by;
            buff->DamageFactor = r->DamageFactor;
            buff->DPS = r->DPS;
            buff->Element = r->Element;
            buff->Effect = r->Effect;
            return buff;
        }
    }
    if (const ConfigBuffStat* statTable = ConfigManager::BuffStat()) {
        if (const ConfigBuffStatRecord* r = statTable->GetId(buffId)) {
            // Speed and effect are set here and not in StatFromRecord, because the run-wide
            // overload shares that helper and must carry neither.
            auto buff = StatFromRecord(*r);
            buff->SpeedAddFactor = r->SpeedBonus;
            buff->Effect = r->EffectId;
            return buff;
        }
    }
    return nullptr;
}

std::unique_ptr<Buff> Buff::Create(const ConfigBuffStatRecord* record) {
    if (record == nullptr) return nullptr;
    return StatFromRecord(*record);
}

// BuffDPS overrides this without calling it and advances _time itself, so a change to the ageing
// has to be made in both places.
void Buff::Update(Unit&, float dt) {
    _time += dt;
}

// With Dur 3 the buff expires as soon as _time reaches 3, not only once it has passed it.
bool Buff::IsExpired(const Unit&) const {
    return Dur > 0 && Dur <= _time;
}

void Buff::AddBonus(float) {}

// Time already run still counts: at _time 4, raising Dur from 5 to 7 leaves 3 seconds.
void Buff::AddDuration(float d) {
    Dur += d;
}

}  // namespace Vantor
