// Saved models for the loader's random-input tests: every kind of field the JSON readers handle.
#pragma once

#include <tsl/ordered_map.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Enum.h"
#include "kit/LocalPlayerData/Models/CurrenciesModel.h"
#include "kit/LocalPlayerData/Models/PlayFabAccountModel.h"
#include "kit/LocalPlayerData/Models/StatisticsModel.h"

namespace fuzzmodels {

enum class Rarity : int { Common = 0, Rare = 1, Epic = 2 };
VANTOR_ENUM_NAMES(Rarity, {Rarity::Common, "Common"}, {Rarity::Rare, "Rare"}, {Rarity::Epic, "Epic"});

struct Piece {
    std::string Uid;
    int Level = 1;
    ::fuzzmodels::Rarity Rarity = ::fuzzmodels::Rarity::Common;
    VANTOR_JSON_FIELDS(Uid, Level, Rarity)
};

struct Everything : Tarnel::LocalBaseModel {
    bool Flag = false;
    int64_t Big = 0;
    uint8_t Small = 0;
    float Ratio = 1;
    double Amount = 0;
    std::vector<Piece> Pieces{Piece{}};
    std::map<Rarity, std::vector<int>> ByRarity;
    tsl::ordered_map<std::string, double> Weights;
    std::map<int, std::string> Names;
    std::optional<Piece> Worn;
    VANTOR_JSON_FIELDS_WITH_BASE(Tarnel::LocalBaseModel, Flag, Big, Small, Ratio, Amount, Pieces, ByRarity,
                                 Weights, Names, Worn)
};

// Reads `text` into a fresh model of each kind; every one that reads must write out and read back
// to the same text. Returns false when that round trip fails.
template <class M>
bool CheckOne(std::string_view text) {
    M model;
    std::string why;
    if (!engine::json::ReadModelText(text, model, why)) return true;
    std::string once = engine::json::ToText(model);
    if (engine::json::Parse(once) != engine::json::ToJson(model)) return false;
    M again;
    if (!engine::json::ReadModelText(once, again, why)) return false;
    return engine::json::ToText(again) == once;
}

inline bool CheckAll(std::string_view text) {
    return CheckOne<Everything>(text) && CheckOne<Tarnel::CurrenciesModel>(text) &&
           CheckOne<Tarnel::StatisticsModel>(text) && CheckOne<Tarnel::PlayFabAccountModel>(text);
}

}  // namespace fuzzmodels
