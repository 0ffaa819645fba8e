// Placing findings by file line, and the helpers the areas share.
#include "game/DataCheck/DataCheckArea.h"

#include <cctype>
#include <cmath>

#include "engine/platform/Format.h"
#include "game/Config/ConfigApprentice.h"
#include "game/Config/ConfigBadLuckRate.h"
#include "game/Config/ConfigBattle.h"
#include "game/Config/ConfigBattleByDay.h"
#include "game/Config/ConfigBattleReward.h"
#include "game/Config/ConfigBuffDPS.h"
#include "game/Config/ConfigBuffStat.h"
#include "game/Config/ConfigChapterDay.h"
#include "game/Config/ConfigChoiceEvent.h"
#include "game/Config/ConfigChoiceEventRate.h"
#include "game/Config/ConfigDialog.h"
#include "game/Config/ConfigDiscover.h"
#include "game/Config/ConfigEncounterBattle.h"
#include "game/Config/ConfigEnemy.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigEquipmentLevel.h"
#include "game/Config/ConfigEquipmentRarity.h"
#include "game/Config/ConfigEquipmentRarityRate.h"
#include "game/Config/ConfigEventSkillBuff.h"
#include "game/Config/ConfigExplosion.h"
#include "game/Config/ConfigFoodConsume.h"
#include "game/Config/ConfigFortuneRate.h"
#include "game/Config/ConfigHeroLevel.h"
#include "game/Config/ConfigHeroSkill.h"
#include "game/Config/ConfigHeroSkillBuff.h"
#include "game/Config/ConfigItemType.h"
#include "game/Config/ConfigLuckyWheel.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigMilestoneReward.h"
#include "game/Config/ConfigProjectile.h"
#include "game/Config/ConfigRandomEvent.h"
#include "game/Config/ConfigRandomEventRate.h"
#include "game/Config/ConfigRandomSkillRate.h"
#include "game/Config/ConfigRandomSurvivorRate.h"
#include "game/Config/ConfigRecruit.h"
#include "game/Config/ConfigRecruitRate.h"
#include "game/Config/ConfigRepairShelter.h"
#include "game/Config/ConfigRiskyEncounterBattle.h"
#include "game/Config/ConfigRiskyWheel.h"
#include "game/Config/ConfigSacrificeLearnSkill.h"
#include "game/Config/ConfigSacrificeRecruit.h"
#include "game/Config/ConfigSurvivor.h"
#include "game/Config/ConfigSurvivorPassive.h"
#include "game/Config/ConfigTalent.h"
#include "game/Config/ConfigTowerLevel.h"
#include "game/Config/ConfigTradeResource.h"
#include "game/Config/ConfigUpgradeBunker.h"
#include "game/Config/ConfigUpgradeShelter.h"
#include "kit/Util/ConfigSystem/ConfigDiagnostic.h"

namespace Vantor {
namespace {

// The finding's place: the file and line of the table's row (position from 1), or the table's file.
template <class Table>
DataViolation PlaceIn(const Table* table, std::string_view name, int row) {
    // The place is refined in steps. It starts with the bare table name, takes the table's source
    // name when there is one, and takes the record's own file and line when the row exists. Row 0,
    // a negative row or a row past the end keeps Line at 0, the mark for the table as a whole.
    DataViolation v;
    v.File = table != nullptr && !table->SourceName().empty() ? table->SourceName() : std::string(name);
    if (table != nullptr && row > 0 && static_cast<size_t>(row) <= table->Records().size()) {
        // Rows count from 1 and the records from 0, so row 3 reads record 2. The file is taken
        // from the record too, so that file and line belong together.
        v.File = table->RecordSource(static_cast<size_t>(row) - 1);
        v.Line = table->RecordLine(static_cast<size_t>(row) - 1);
    }
    return v;
}

// Expands to one comparison for each table of the list, and the first match returns. A name that
// matches none still gives a finding, with that name as its file, so a misspelt table name loses
// the line but not the message.
DataViolation Place(std::string_view table, int row) {
#define VANTOR_PLACE_IN(Name) \
    if (table == "Config" #Name) return PlaceIn(ConfigManager::Name(), table, row);
    VANTOR_CONFIG_TABLES(VANTOR_PLACE_IN)
#undef VANTOR_PLACE_IN
    return DataViolation{std::string(table), 0, "", ""};
}

}  // namespace

// Every rule reports through here. Column and message are taken by value and moved on, and the
// finding goes to the end of the caller's vector, so the order of the calls is the order of the
// report.
void DataCheckArea::Add(std::string_view table, int row, std::string column, std::string message) {
    DataViolation v = Place(table, row);
    v.Column = std::move(column);
    v.Message = std::move(message);
    _out.push_back(std::move(v));
}

std::string DataCheckArea::Quote(std::string_view text) {
    return "\"" + Tarnel::ShortenForMessage(text) + "\"";
}

std::string DataCheckArea::Num(double v) {
    return engine::FormatShortest(v);
}

// The finite test is needed because an infinity equals its own floor and would pass as whole. So
// 3.0 and -2.0 pass, while 2.5, infinity and NaN fail.
bool DataCheckArea::IsWhole(double v) {
    return std::isfinite(v) && v == std::floor(v);
}

// The casts to unsigned char are required, as isspace is undefined for a negative char, which
// bytes above 127 can be. The result is a view into the given text and is valid only as long as
// that text. Text of white space alone gives an empty view.
std::string_view DataCheckArea::Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Takes the last row in list order and does not look for the largest DayMax. A list that is not
// null must hold at least one row, since back() is called without a test.
int DataCheckArea::LastDay(int chapter) {
    const auto* rows = ConfigManager::ChapterDay()->GetListDays(chapter);
    return rows == nullptr ? 0 : rows->back()->DayMax;
}

}  // namespace Vantor
