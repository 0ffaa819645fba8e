// Every dialog line of a run, by dialog id.
#pragma once

#include <string>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigDialogRecord {
    std::string Id;
    std::string Content;  // composite format text; {0}, {1}, ... take the caller's values
    DialogType Type{};    // the answer buttons
    std::string AcceptText;
    std::string DeclineText;
    TARNEL_CONFIG_RECORD(ConfigDialogRecord, Id, Content, Type, AcceptText, DeclineText)
};

class ConfigDialog : public Tarnel::ConfigDataTable<ConfigDialogRecord> {
  public:
    void RebuildIndex() override;
    // Null when the id has no row.
    const ConfigDialogRecord* GetById(const std::string& id) const;
};

}  // namespace Vantor
