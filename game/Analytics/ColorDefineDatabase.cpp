// Key lookup of the named text colours.
#include "game/Analytics/ColorDefineDatabase.h"

#include "engine/platform/Log.h"

namespace Vantor {

void ColorDefineDatabase::Init() {
    if (!_dctDatas.empty()) return;
    for (const auto& d : _lstData) {
        if (!_dctDatas.emplace(d.ColorKey(), &d).second)
            engine::Debug::LogError("[ColorDefineDatabase]: duplicate color key " + d.ColorKey());
    }
}

const ColorDefineData* ColorDefineDatabase::GetData(const std::string& key) {
    Init();
    auto it = _dctDatas.find(key);
    return it == _dctDatas.end() ? nullptr : it->second;
}

}  // namespace Vantor
