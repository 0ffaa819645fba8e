// Key lookup of the named text colours.
#include "game/Analytics/ColorDefineDatabase.h"

#include "engine/platform/Log.h"

namespace Vantor {

void ColorDefineDatabase::Init() {
    if (!_dctDatas.empty()) return;
    for (size_t i = 0; i < _lstData.size(); ++i) {
        // The map stores positions, not pointers, so entries survive a reallocation of the list.
        // For the keys red, blue, red it holds red 0 and blue 1, and position 2 is logged.
        if (!_dctDatas.emplace(_lstData[i].ColorKey(), i).second)
            engine::Debug::LogError("[ColorDefineDatabase]: duplicate color key " + _lstData[i].ColorKey());
    }
}

const ColorDefineData* ColorDefineDatabase::GetData(const std::string& key) {
    Init();
    auto it = _dctDatas.find(key);
    if (it == _dctDatas.end() || it->second >= _lstData.size()) return nullptr;
    return &_lstData[it->second];
}

}  // namespace Vantor
