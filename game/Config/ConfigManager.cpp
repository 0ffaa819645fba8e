// Table manager: storage of the loaded tables, asset lookup and the load sequence.
#include "game/Config/ConfigManager.h"

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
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
#include "kit/Util/ConfigSystem/ConfigText.h"

namespace Vantor {

namespace {

// Keeps one owning pointer per table in a static store, fills the slots from text and hands out
// raw pointers to them. Init walks the table list, and for each name makes an empty table, finds
// its text in the scene's list or the assets folder, names the source and parses. The accessors
// read the same store, so they give null until Init has reached their slot. The list macro drives
// storage, loading and accessors alike, so a new entry there also needs its header included here.
struct Tables {
#define VANTOR_CONFIG_STORAGE(Name) std::unique_ptr<Config##Name> Name;
    // X(Enemy) becomes std::unique_ptr<ConfigEnemy> Enemy. Deleting through these pointers needs
    // the complete table classes, while the manager's header only forward declares them.
    VANTOR_CONFIG_TABLES(VANTOR_CONFIG_STORAGE)
#undef VANTOR_CONFIG_STORAGE
};

// Built on the first call and kept until the program ends, so an accessor called before Init finds
// null slots rather than an unbuilt store.
Tables& Store() {
    static Tables tables;
    return tables;
}

// The asset's text and the name of its source: the scene's list first (named by the asset), else the
// text file of that name in the assets folder (named by its path inside that folder).
std::optional<std::string> ReadAssetText(const ConfigManager* manager, const std::string& assetName,
                                         std::string& source) {
    if (manager != nullptr) {
        // An entry found with empty text still counts as found: the folder is not tried and no
        // missing asset is logged.
        if (const ConfigTextAsset* asset = manager->GetAsset(assetName)) {
            source = assetName;
            return asset->Text;
        }
    }
    // For "ConfigEnemy" this gives "config/ConfigEnemy.txt". It is set before the read, so the
    // table gets a source name even when the file can't be read.
    source = "config/" + assetName + ".txt";
    const std::filesystem::path file = engine::Platform::AssetsFolder() / source;
    return Tarnel::TryReadConfigFile(file.string());
}

template <class Table>
void CreateAndLoad(std::unique_ptr<Table>& slot, const ConfigManager* manager, const std::string& assetName) {
    // Replacing the slot deletes the previous table, so row pointers kept from an earlier Init
    // dangle from here on.
    slot = std::make_unique<Table>();
    std::string source;
    std::optional<std::string> text = ReadAssetText(manager, assetName, source);
    // Must come before the load, since messages raised while parsing use this name.
    slot->SetSourceName(source);
    if (!text) {
        engine::Debug::LogError("Missing config asset " + assetName + ": the table stays empty");
        return;
    }
    slot->LoadFromString(*text);
}

}  // namespace

// A linear, case-sensitive search. The pointer refers into the vector, so it holds only until the
// list is changed.
const ConfigTextAsset* ConfigManager::GetAsset(std::string_view name) const {
    for (const ConfigTextAsset& asset : _lstAssets)
        if (asset.Name == name) return &asset;
    return nullptr;
}

void ConfigManager::Init() {
    // Looked up once; without an instance (a warning) every table comes from the assets folder.
    const ConfigManager* manager = Instance();
    Tables& tables = Store();
// Enemy loads as "ConfigEnemy" into tables.Enemy. Slots fill one at a time, so during the first
// Init a table later in the list is still null.
#define VANTOR_CONFIG_LOAD(Name) CreateAndLoad(tables.Name, manager, "Config" #Name);
    VANTOR_CONFIG_TABLES(VANTOR_CONFIG_LOAD)
#undef VANTOR_CONFIG_LOAD
}

// For Enemy this defines ConfigManager::Enemy(). The store keeps ownership: callers must not
// delete the pointer, and should ask again after another Init.
#define VANTOR_CONFIG_PROPERTY(Name)            \
    const Config##Name* ConfigManager::Name() { \
        return Store().Name.get();              \
    }
VANTOR_CONFIG_TABLES(VANTOR_CONFIG_PROPERTY)
#undef VANTOR_CONFIG_PROPERTY

}  // namespace Vantor
