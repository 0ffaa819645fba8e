// A balance table: records of type T read from tab-separated text, with per-field indexes.
#pragma once

#include <algorithm>
#include <deque>
#include <map>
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
#include "engine/platform/TextSplit.h"
#include "kit/Util/ConfigSystem/ConfigCell.h"
#include "kit/Util/ConfigSystem/ConfigColumn.h"
#include "kit/Util/ConfigSystem/ConfigDiagnostic.h"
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

    // Appends the rows of data (header first, LF lines, TAB cells), then runs RebuildIndex. Error lines
    // name the source (SetSourceName) and the line of the text when a source name is set.
    void LoadFromString(std::string_view data) override {
        if (data.empty() || _fields.empty()) return;
        std::string text;
        const std::vector<ConfigTextLine> lines = CutConfigLfLines(data, text);
        const bool named = !_sourceName.empty();
        const size_t source = BeginSource(named ? _sourceName : std::string(RecordTypeName()), named);
        CheckHeader(lines.front().Text, lines.front().FileLine, true);
        // " (<source> line <n>)" after each error line when the source is named.
        auto where = [&](size_t fileLine) {
            return named ? " (" + _sourceName + " line " + std::to_string(fileLine) + ")" : std::string();
        };
        std::vector<std::string_view> cells;
        for (size_t i = 1; i < lines.size(); ++i) {
            const std::string_view line = lines[i].Text;
            const size_t fileLine = lines[i].FileLine;
            if (line.empty()) {
                NoteBlankLine(fileLine,
                              std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end(),
                                            [](const ConfigTextLine& l) { return !l.Text.empty(); }));
                break;
            }
            engine::SplitAnyInto(line, "\t", engine::SplitEmpty::Keep, cells);
            NoteLineBytes(line, cells, fileLine, true);
            if (cells.size() < _fields.size()) {
                LogShortRow(line, RecordTypeName(), i + 1, cells.size(), where(fileLine));
                NoteShortRow(fileLine, cells.size());
                continue;
            }
            T record{};
            std::optional<size_t> bad = StoreCells(record, cells, fileLine);
            if (!bad) {
                AppendRecord(std::move(record), source, fileLine);
                continue;
            }
            const ConfigColumn<T>& column = _fields[*bad];
            LogConfigLoadError("Conver Error " + std::to_string(*bad) + "-" + ShortenForMessage(cells[*bad]) +
                               "-" + std::string(column.Name) + "-" + column.TypeName + where(fileLine));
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

    // The name later loads give their source in messages and diagnostics ("config/ConfigEnemy.txt").
    // LoadFromString names its source only when one is set; the stream loaders use their path.
    void SetSourceName(std::string name) { _sourceName = std::move(name); }
    const std::string& SourceName() const { return _sourceName; }

    // What the loads forgave or refused, in load order, then the duplicate keys of each unique index.
    std::vector<ConfigDiagnostic> Diagnostics() const {
        std::vector<ConfigDiagnostic> all = _diagnostics;
        for (const auto& [field, duplicates] : _duplicateKeys)
            all.insert(all.end(), duplicates.begin(), duplicates.end());
        return all;
    }

    // The line of the file that record i (in Records order) was read from, the header being line 1.
    // 0 for a record that no load read (added by a derived table).
    size_t RecordLine(size_t i) const { return i < _origins.size() ? _origins[i].Line : 0; }
    // The source that record i was read from.
    const std::string& RecordSource(size_t i) const {
        return i < _origins.size() ? _sources[_origins[i].Source] : _sourceName;
    }
    // The position of record in Records, or none when it is not one of this table's records.
    std::optional<size_t> RecordIndexOf(const T* record) const {
        for (size_t i = 0; i < _records.size(); ++i)
            if (&_records[i] == record) return i;
        return std::nullopt;
    }

    // Runs at the end of every load. Tables override it: call the base, then RebuildIndexByField.
    virtual void RebuildIndex() {}

    void Clear() {
        _rebuildIndexDic.clear();
        _records.clear();
        _origins.clear();
        _diagnostics.clear();
        _duplicateKeys.clear();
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
        std::vector<ConfigDiagnostic> duplicates;
        for (size_t i = 0; i < _records.size(); ++i) {
            const T& record = _records[i];
            const Key& key = *static_cast<const Key*>(column->Address(record));
            bool isNew = false;
            RecordList& list = index->FindOrAdd(key, isNew);
            if (!isNew && !canMulti) {
                const std::string keyText = ShortenForMessage(ConfigKeyText(key));
                const std::string where =
                    i < _origins.size() && _origins[i].Named
                        ? " (" + RecordSource(i) + " line " + std::to_string(RecordLine(i)) + ")"
                        : std::string();
                LogConfigLoadError("Trung id: " + std::string(RecordTypeName()) + "," + keyText + where);
                const size_t first = RecordIndexOf(list.front()).value_or(i);
                duplicates.push_back({RecordSource(i), RecordLine(i), std::string(fieldName),
                                      "duplicate key \"" + keyText + "\" (first at line " +
                                          std::to_string(RecordLine(first)) +
                                          "): lookups by it give the first row"});
            }
            list.push_back(&record);
        }
        _rebuildIndexDic.insert_or_assign(std::string(fieldName), std::move(index));
        if (duplicates.empty())
            _duplicateKeys.erase(std::string(fieldName));
        else
            _duplicateKeys.insert_or_assign(std::string(fieldName), std::move(duplicates));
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
    struct RecordOrigin {
        size_t Source = 0;   // position in _sources
        size_t Line = 0;     // line of the file
        bool Named = false;  // whether the source was named by SetSourceName or a path
    };

    std::string _sourceName;
    std::vector<std::string> _sources;  // one entry per load, in load order
    std::deque<RecordOrigin> _origins;  // one per record, in Records order
    std::vector<ConfigDiagnostic> _diagnostics;
    std::map<std::string, std::vector<ConfigDiagnostic>, std::less<>> _duplicateKeys;  // by field
    bool _currentNamed = false;  // whether the current load's source is named (not the record type)
    bool _crNoted = false;       // a carriage return was already noted in the current load

    // Starts a load from source; its position in _sources.
    size_t BeginSource(std::string source, bool named) {
        _currentNamed = named;
        _crNoted = false;
        _sources.push_back(std::move(source));
        return _sources.size() - 1;
    }
    const std::string& CurrentSource() const { return _sources.back(); }

    void AppendRecord(T&& record, size_t source, size_t line) {
        _records.push_back(std::move(record));
        _origins.push_back({source, line, _currentNamed});
    }

    void Note(size_t line, std::string column, std::string reason) {
        _diagnostics.push_back({CurrentSource(), line, std::move(column), std::move(reason)});
    }
    std::string ColumnNameAt(size_t cell) const {
        return cell < _fields.size() ? std::string(_fields[cell].Name) : std::string();
    }

    // Header cells that do not name the declared column at their position (columns bind by position,
    // so a renamed or moved header cell changes nothing that is loaded). withLf: a CR ends the header
    // for this comparison, the CR having its own finding.
    void CheckHeader(std::string_view header, size_t line, bool withLf) {
        NoteLineBytes(header, engine::SplitAny(header, "\t", engine::SplitEmpty::Keep), line, withLf);
        if (withLf) header = header.substr(0, header.find('\r'));
        const std::vector<std::string_view> names = engine::SplitAny(header, "\t", engine::SplitEmpty::Keep);
        for (size_t c = 0; c < _fields.size(); ++c) {
            if (c >= names.size())
                Note(line, std::string(_fields[c].Name), "the header has no cell for this column");
            else if (names[c] != _fields[c].Name)
                Note(line, std::string(_fields[c].Name),
                     "the header says \"" + ShortenForMessage(names[c]) +
                         "\" where the column is declared: cells are read by position, not by header name");
        }
        for (size_t c = _fields.size(); c < names.size(); ++c)
            if (!names[c].empty())
                Note(line, "",
                     "header cell " + std::to_string(c + 1) + " \"" + ShortenForMessage(names[c]) +
                         "\" names no column: that cell of every row is not read");
    }

    // A blank line ends the table; it is a finding when lines of text (skipped) follow it.
    void NoteBlankLine(size_t fileLine, std::ptrdiff_t skipped) {
        if (skipped > 0)
            Note(fileLine, "",
                 "a blank line ends the table: " +
                     (skipped == 1
                          ? std::string("the line of text after it is not loaded")
                          : "the " + std::to_string(skipped) + " lines of text after it are not loaded"));
    }

    // CR (LoadFromString only: the stream loaders remove it), NUL bytes and invalid UTF-8 of one line.
    void NoteLineBytes(std::string_view line, const std::vector<std::string_view>& cells, size_t fileLine,
                       bool withLf) {
        if (withLf && !_crNoted) {
            if (const size_t cr = line.find('\r'); cr != std::string_view::npos) {
                _crNoted = true;  // once per load: a CR LF file would repeat it on every line
                Note(fileLine, ColumnNameAt(ConfigCellAt(cells, line, cr)),
                     cr + 1 < line.size()
                         ? "a carriage return inside the line: only LF ends a line, so the text after it "
                           "(CR-only line ends) is read as part of this line"
                         : "the line ends in CR LF: the carriage return stays in the line's last cell");
            }
        }
        if (const std::optional<ConfigBadByte> bad = FindConfigBadByte(line))
            Note(fileLine, ColumnNameAt(ConfigCellAt(cells, line, bad->Offset)),
                 bad->Reason + " at byte " + std::to_string(bad->Offset + 1) + " of the line");
    }

    void NoteShortRow(size_t fileLine, size_t cellCount) {
        Note(fileLine, ColumnNameAt(cellCount),
             std::to_string(cellCount) + " cells where the table has " + std::to_string(_fields.size()) +
                 " columns: the row is not loaded");
    }

    static std::string_view RecordTypeName() { return T::ConfigTypeName(); }

    const ConfigColumn<T>* FindColumn(std::string_view name) const {
        for (const ConfigColumn<T>& column : _fields)
            if (column.Name == name) return &column;
        return nullptr;
    }

    // Stores every column's cell; the position of the first cell that does not convert, if any. Notes
    // empty enumeration cells (read as their default member) and the cell that does not convert.
    std::optional<size_t> StoreCells(T& record, const std::vector<std::string_view>& cells, size_t fileLine) {
        for (size_t c = 0; c < _fields.size(); ++c) {
            const ConfigColumn<T>& column = _fields[c];
            if (!column.Store(record, cells[c])) {
                Note(fileLine, std::string(column.Name),
                     "\"" + ShortenForMessage(cells[c]) + "\" is not " +
                         (column.IsNumber ? "a number of type " : "a value of type ") + column.TypeName +
                         ": the row is not loaded");
                return c;
            }
            if (cells[c].empty() && !column.EmptyCellMember.empty())
                Note(fileLine, std::string(column.Name),
                     "an empty cell reads as " + column.EmptyCellMember + ", the enumeration's first member");
        }
        return std::nullopt;
    }

    void LogShortRow(std::string_view line, std::string_view source, size_t lineNumber, size_t cellCount,
                     const std::string& where) const {
        LogConfigLoadError(ShortenForMessage(line) + where);
        LogConfigLoadError("Load config " + std::string(source) + " line " + std::to_string(lineNumber) +
                           " error " + std::to_string(cellCount) + "," + std::to_string(_fields.size()) +
                           where);
    }

    // The rules of the file and asset loaders: any line ending, an optional "sep=" line before the
    // header, rows numbered from 1, messages naming path. withPosition prefixes the failing cell with
    // its column position.
    void LoadFromLines(std::string_view text, const std::string& path, bool withPosition) {
        if (text.empty()) return;
        const size_t source = BeginSource(path, true);
        engine::TextLineReader reader(text);
        std::optional<engine::TextLine> header = reader.ReadLine();
        if (header && header->text.find("sep=\t") != std::string_view::npos) header = reader.ReadLine();
        if (header) CheckHeader(header->text, header->number, false);
        std::vector<engine::TextLine> lines;
        while (std::optional<engine::TextLine> line = reader.ReadLine()) lines.push_back(*line);
        std::vector<std::string_view> cells;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string_view line = lines[i].text;
            const size_t rowNumber = i + 1;
            const size_t fileLine = lines[i].number;
            if (line.empty()) {
                NoteBlankLine(fileLine,
                              std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(i), lines.end(),
                                            [](const engine::TextLine& l) { return !l.text.empty(); }));
                break;
            }
            engine::SplitAnyInto(line, "\t", engine::SplitEmpty::Keep, cells);
            NoteLineBytes(line, cells, fileLine, false);
            if (cells.size() < _fields.size()) {
                LogShortRow(line, path, rowNumber, cells.size(), "");
                NoteShortRow(fileLine, cells.size());
                continue;
            }
            T record{};
            std::optional<size_t> bad = StoreCells(record, cells, fileLine);
            if (!bad) {
                AppendRecord(std::move(record), source, fileLine);
                continue;
            }
            const std::string cell = ShortenForMessage(cells[*bad]);
            LogConfigLoadError(withPosition ? std::to_string(*bad) + " | " + cell : cell);
            LogConfigLoadError("Load config " + path + " line " + std::to_string(rowNumber) +
                               " error text:" + ShortenForMessage(line));
        }
        RebuildIndex();
    }
};

}  // namespace Tarnel
