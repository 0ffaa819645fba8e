// A balance table: records of type T read from tab-separated text, with per-field indexes.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/platform/Log.h"
#include "kit/Util/ConfigSystem/ConfigCell.h"
#include "kit/Util/ConfigSystem/ConfigColumn.h"
#include "kit/Util/ConfigSystem/ConfigText.h"
#include "kit/Util/ConfigSystem/IZunConfigDataTable.h"
#include "kit/Util/ConfigSystem/IndexField.h"

namespace Tarnel {

// The key type an index is kept under: text keys (literals, views) are kept as std::string.
template <class K>
using ConfigIndexKey = std::conditional_t<std::is_convertible_v<std::decay_t<K>, std::string_view> &&
                                              !std::is_same_v<std::decay_t<K>, std::string>,
                                          std::string, std::decay_t<K>>;

// Loaded and read on the main thread only. Records live until Clear or the table's destruction;
// pointers from lookups stay valid until then, index lists until the next load or Clear.
template <ConfigRecord T>
class ConfigDataTable : public IZunConfigDataTable {
  public:
    template <class K>
    using IndexField = Tarnel::IndexField<T, ConfigIndexKey<K>>;
    using RecordList = std::vector<const T*>;

    ConfigDataTable() : _fields(T::ConfigColumns()) {}

    void LoadFromAssetPath(const std::string& path) override {
        if (_fields.empty()) return;
        const std::string folder = ConfigAssetsFolder();
        std::optional<std::string> text = TryReadConfigFile(folder + "/" + path + ".csv");
        if (!text) text = TryReadConfigFile(folder + "/" + path + ".txt");
        if (!text) {
            engine::Debug::Log("not found or not readable");
            return;
        }
        LoadFromLines(*text, path, true);
    }

    void LoadFromAssetBundle(const std::string* textAsset, const std::string& path) override {
        if (textAsset == nullptr) return;
        if (_fields.empty()) return;
        LoadFromLines(*textAsset, path, false);
    }

    // Appends the rows of data (header first, LF lines, TAB cells), then runs RebuildIndex.
    void LoadFromString(std::string_view data) override {
        if (data.empty() || _fields.empty()) return;
        const std::string text = RemoveConfigSeparatorHint(data);
        std::vector<std::string_view> cells;
        size_t start = text.find('\n');
        for (size_t lineIndex = 1; start != std::string::npos; ++lineIndex) {
            ++start;
            const size_t end = text.find('\n', start);
            const std::string_view line = std::string_view(text).substr(
                start, end == std::string::npos ? std::string_view::npos : end - start);
            if (line.empty()) break;
            SplitConfigCells(line, cells);
            if (cells.size() < _fields.size()) {
                LogShortRow(line, RecordTypeName(), lineIndex + 1, cells.size());
            } else {
                T record{};
                std::optional<size_t> bad = StoreCells(record, cells);
                if (!bad) {
                    _records.push_back(std::move(record));
                } else {
                    const ConfigColumn<T>& column = _fields[*bad];
                    engine::Debug::LogError("Conver Error " + std::to_string(*bad) + "-" +
                                            std::string(cells[*bad]) + "-" + std::string(column.Name) + "-" +
                                            column.TypeName);
                }
            }
            start = end;
        }
        RebuildIndex();
    }

    // Throws std::filesystem::filesystem_error when the file cannot be opened.
    void LoadFromFilePath(const std::string& path) override {
        if (_fields.empty()) return;
        const std::string text = ReadConfigFile(path);
        LoadFromLines(text, path, false);
    }

    bool HasData() const override { return !_records.empty(); }

    // Runs at the end of every load. Tables override it: call the base, then RebuildIndexByField.
    virtual void RebuildIndex() {}

    void Clear() {
        _rebuildIndexDic.clear();
        _records.clear();
    }

    // The loaded records in load order; the same view object for the table's whole life.
    const std::deque<T>& Records() const { return _records; }

    // Builds (or replaces) the index of one field from all records. K must be the field's type;
    // another type throws std::bad_cast. An unknown field throws std::invalid_argument.
    template <class K>
    void RebuildIndexByField(std::string_view fieldName, bool canMulti = false) {
        using Key = ConfigIndexKey<K>;
        const ConfigColumn<T>* column = FindColumn(fieldName);
        if (column == nullptr)
            throw std::invalid_argument("Field [" + std::string(fieldName) + "] not found");
        if (column->Type != typeid(Key)) throw std::bad_cast();
        auto index = std::make_unique<IndexField<Key>>();
        for (const T& record : _records) {
            const Key& key = *static_cast<const Key*>(column->Address(record));
            bool isNew = false;
            RecordList& list = index->FindOrAdd(key, isNew);
            if (!isNew && !canMulti)
                engine::Debug::LogError("Trung id: " + std::string(RecordTypeName()) + "," +
                                        ConfigKeyText(key));
            list.push_back(&record);
        }
        _rebuildIndexDic.insert_or_assign(std::string(fieldName), std::move(index));
    }

    // The first record of the key, or null. An index built with another key type throws std::bad_cast.
    template <class K>
    const T* GetRecordByIndex(std::string_view fieldName, const K& compareValue) const {
        const RecordList* list = GetRecordsByIndex<K>(fieldName, compareValue);
        return list == nullptr ? nullptr : list->front();
    }

    // The index's own list of the key (read-only, not a copy), or null when absent or empty.
    template <class K>
    const RecordList* GetRecordsByIndex(std::string_view fieldName, const K& compareValue) const {
        const IndexField<K>* index = GetIndexField<K>(fieldName);
        if (index == nullptr) return nullptr;
        const RecordList* list = index->Find(ConfigIndexKey<K>(compareValue));
        return list == nullptr || list->empty() ? nullptr : list;
    }

    template <class K>
    const IndexField<K>* GetIndexField(std::string_view fieldName) const {
        auto it = _rebuildIndexDic.find(fieldName);
        if (it == _rebuildIndexDic.end()) return nullptr;
        return &dynamic_cast<const IndexField<K>&>(*it->second);
    }

    // The value of a cell for a column of type V, or none when it does not convert.
    template <class V>
    static std::optional<V> ConvertData(std::string_view value) {
        return ConvertConfigCell<V>(value);
    }

  protected:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::deque<T> _records;  // a deque keeps record addresses stable while rows are appended
    std::unordered_map<std::string, std::unique_ptr<IndexFieldBase>, NameHash, std::equal_to<>>
        _rebuildIndexDic;
    std::vector<ConfigColumn<T>> _fields;

  private:
    static std::string_view RecordTypeName() { return T::ConfigTypeName(); }

    const ConfigColumn<T>* FindColumn(std::string_view name) const {
        for (const ConfigColumn<T>& column : _fields)
            if (column.Name == name) return &column;
        return nullptr;
    }

    // Stores every column's cell; the position of the first cell that does not convert, if any.
    std::optional<size_t> StoreCells(T& record, const std::vector<std::string_view>& cells) const {
        for (size_t c = 0; c < _fields.size(); ++c)
            if (!_fields[c].Store(record, cells[c])) return c;
        return std::nullopt;
    }

    void LogShortRow(std::string_view line, std::string_view source, size_t lineNumber,
                     size_t cellCount) const {
        engine::Debug::LogError(line);
        engine::Debug::LogError("Load config " + std::string(source) + " line " + std::to_string(lineNumber) +
                                " error " + std::to_string(cellCount) + "," + std::to_string(_fields.size()));
    }

    // The rules of the file and asset loaders: any line ending, an optional "sep=" line before the
    // header, rows numbered from 1, messages naming path. withPosition prefixes the failing cell with
    // its column position.
    void LoadFromLines(std::string_view text, const std::string& path, bool withPosition) {
        if (text.empty()) return;
        ConfigLineReader reader(text);
        std::optional<std::string_view> first = reader.ReadLine();
        if (first && first->find("sep=\t") != std::string_view::npos) reader.ReadLine();
        std::vector<std::string_view> cells;
        size_t lineNumber = 0;
        while (std::optional<std::string_view> line = reader.ReadLine()) {
            if (line->empty()) break;
            ++lineNumber;
            SplitConfigCells(*line, cells);
            if (cells.size() < _fields.size()) {
                LogShortRow(*line, path, lineNumber, cells.size());
                continue;
            }
            T record{};
            std::optional<size_t> bad = StoreCells(record, cells);
            if (!bad) {
                _records.push_back(std::move(record));
                continue;
            }
            const std::string cell(cells[*bad]);
            engine::Debug::LogError(withPosition ? std::to_string(*bad) + " | " + cell : cell);
            engine::Debug::LogError("Load config " + path + " line " + std::to_string(lineNumber) +
                                    " error text:" + std::string(*line));
        }
        RebuildIndex();
    }
};

}  // namespace Tarnel
