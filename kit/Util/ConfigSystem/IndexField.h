// One index of a config table: key value to the records holding it, in load order.
#pragma once

#include <functional>
#include <map>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Tarnel {

// Type-erased base so a table can keep indexes of different key types under one map.
class IndexFieldBase {
  public:
    virtual ~IndexFieldBase() = default;
};

template <class K>
concept ConfigHashableKey = requires(const K& k) {
    { std::hash<K>{}(k) } -> std::convertible_to<size_t>;
};

// The lists point into the owning table's records; they are valid until that table's next load or
// Clear. Keys compare by value (strings ordinal, case-sensitive).
template <class T, class K>
class IndexField final : public IndexFieldBase {
  public:
    using RecordList = std::vector<const T*>;
    using Map =
        std::conditional_t<ConfigHashableKey<K>, std::unordered_map<K, RecordList>, std::map<K, RecordList>>;

    // The records of key, or null when the key is absent.
    const RecordList* Find(const K& key) const {
        auto it = _map.find(key);
        return it == _map.end() ? nullptr : &it->second;
    }

    // The list of key, made empty when the key is new; isNew tells which.
    RecordList& FindOrAdd(const K& key, bool& isNew) {
        auto [it, inserted] = _map.try_emplace(key);
        isNew = inserted;
        return it->second;
    }

    size_t Count() const { return _map.size(); }
    typename Map::const_iterator begin() const { return _map.begin(); }
    typename Map::const_iterator end() const { return _map.end(); }

  private:
    Map _map;
};

}  // namespace Tarnel
