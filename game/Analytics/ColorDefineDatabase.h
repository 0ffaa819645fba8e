// Named text colours (a data asset): fill and outline colour per key.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace Vantor {

class ColorDefineData {
  public:
    ColorDefineData() = default;
    ColorDefineData(std::string key, engine::Color text, engine::Color outline)
        : _colorKey(std::move(key)), _textColor(text), _textOutlineColor(outline) {}
    const std::string& ColorKey() const { return _colorKey; }
    engine::Color TextColor() const { return _textColor; }
    engine::Color TextOutlineColor() const { return _textOutlineColor; }

  private:
    std::string _colorKey;
    engine::Color _textColor = engine::Color::white();
    engine::Color _textOutlineColor = engine::Color::white();
};

class ColorDefineDatabase {
  public:
    std::vector<ColorDefineData> _lstData;

    // Fills the key map from the list once (while the map is empty). A repeated key is a data error:
    // logged, and the first entry of that key is kept.
    void Init();
    // The entry of `key`, or null (also when the list shrank since Init). Valid until the list changes.
    const ColorDefineData* GetData(const std::string& key);

  private:
    std::unordered_map<std::string, size_t> _dctDatas;  // key -> index into _lstData
};

}  // namespace Vantor
