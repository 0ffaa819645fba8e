// A cached view of one currency of the currency store, with change notification.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Tarnel {

// The amount is read from LocalPlayerData::Currencies when the view is made and then kept by the view;
// every change writes the view's amount into whichever currency store is current.
class LocalCurrency {
  public:
    explicit LocalCurrency(std::string name);

    double Value() const { return _value; }
    // Adds a positive finite amount; logs through LogEarn when a reason is given.
    void Add(double value, const std::string& reason);
    // Takes a positive finite amount no larger than the balance; false (nothing changes) otherwise.
    bool Subtract(double value, const std::string& reason);
    // True only when 0 < value <= the balance.
    bool IsEnough(double value) const;
    // Sets the amount (a value that is not finite is refused).
    void Set(double value);

    // (old amount, new amount), called before the store is written.
    std::function<void(double, double)> OnValueChange;
    // (name, amount, new balance, reason); numbers truncated toward zero into 32 bits.
    static inline std::function<void(const std::string&, int32_t, int32_t, const std::string&)> LogEarn;
    static inline std::function<void(const std::string&, int32_t, int32_t, const std::string&)> LogSpend;

  private:
    void Change(double value);

    std::string _name;
    double _value = 0;
};

// Truncation toward zero into 32 bits, saturating; NaN gives 0.
int32_t TruncateToInt32(double value);

}  // namespace Tarnel
