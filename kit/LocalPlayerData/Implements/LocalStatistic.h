// A cached view of one statistic of the statistic store, with change notification.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Tarnel {

class LocalStatistic {
  public:
    explicit LocalStatistic(std::string name);

    int32_t Value() const { return _value; }
    // Sets the value and writes it into the current statistic store; the reason is not used.
    void Update(int32_t value, const std::string& reason);

    // (old value, new value), called before the store is written.
    std::function<void(int32_t, int32_t)> OnValueChange;

  private:
    std::string _name;
    int32_t _value = 0;
};

}  // namespace Tarnel
