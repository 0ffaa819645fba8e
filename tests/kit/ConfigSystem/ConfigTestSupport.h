// Shared fixtures of the config table tests: a record type, a table with three indexes, a log capture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace configtest {

// None is -1 so that it sorts last by unsigned value; Alpha is the smallest member otherwise.
enum class Kind : int32_t { None = -1, Alpha = 3, Beta = 4, Gamma = 9 };
VANTOR_ENUM_NAMES(Kind, {Kind::None, "None"}, {Kind::Alpha, "Alpha"}, {Kind::Beta, "Beta"},
                  {Kind::Gamma, "Gamma"})

struct Row {
    int32_t Id = -7;
    std::string Name = "fresh";
    Kind Type = Kind::Gamma;
    float Rate = 0.5f;
    bool Flag = false;
    TARNEL_CONFIG_RECORD(Row, Id, Name, Type, Rate, Flag)
};

// Id unique, Type and Name shared; counts its RebuildIndex runs.
class RowTable : public Tarnel::ConfigDataTable<Row> {
  public:
    int Rebuilds = 0;
    void RebuildIndex() override {
        ConfigDataTable::RebuildIndex();
        ++Rebuilds;
        RebuildIndexByField<int32_t>("Id", false);
        RebuildIndexByField<Kind>("Type", true);
        RebuildIndexByField<std::string>("Name", true);
    }
};

struct Empty {
    int32_t NotAColumn = 0;
    TARNEL_CONFIG_RECORD(Empty)
};

class EmptyTable : public Tarnel::ConfigDataTable<Empty> {
  public:
    int Rebuilds = 0;
    void RebuildIndex() override { ++Rebuilds; }
};

// Collects every log line while alive.
class LogCapture {
  public:
    LogCapture()
        : _handle(engine::Debug::AddHook([this](const engine::LogLine& l) { Lines.push_back(l); })) {}
    ~LogCapture() { engine::Debug::RemoveHook(_handle); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<engine::LogLine> Lines;

    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& l : Lines)
            if (l.level == engine::LogLevel::Error) out.push_back(l.text);
        return out;
    }

  private:
    int _handle;
};

inline constexpr const char* kHeader = "Id\tName\tType\tRate\tFlag\n";

}  // namespace configtest
