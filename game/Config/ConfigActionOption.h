// Dialog option sets; defined for completeness, never loaded by ConfigManager.
#pragma once

#include <cstdint>
#include <string>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigActionOptionRecord {
    std::string Id;
    Vantor::DialogType DialogType{};
    int32_t NumOption{};
    std::string Dialog1;
    std::string Dialog2;
    TARNEL_CONFIG_RECORD(ConfigActionOptionRecord, Id, DialogType, NumOption, Dialog1, Dialog2)
};

class ConfigActionOption : public Tarnel::ConfigDataTable<ConfigActionOptionRecord> {
  public:
    void RebuildIndex() override;
    // Null when the id has no row.
    const ConfigActionOptionRecord* GetById(const std::string& id) const;
};

}  // namespace Vantor
