// Static utilities of the framework: the shared random source and picks, shuffles, exchange sort,
// string parsers, colour and hex conversions, text formatters, identifiers, culture and asserts.
#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <stack>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/platform/Random.h"
#include "engine/task/Task.h"

namespace Orvik {

// True when `a` ranks higher than `b`.
template <class T>
using BubbleSortCompare = std::function<bool(const T&, const T&)>;

class ZunUtils {
  public:
    // ---- random picks ----

    // The shared source: one standard generator, seeded once from engine::Random::NewSeed() on first
    // use. Tests may reseed it. Main thread only.
    static std::mt19937& Rand();

    // 0 <= n < max; 0 when max <= 0 (an error line when max < 0).
    static int RandomInt(int max);
    // min <= n < max; min when max <= min (an error line when max < min).
    static int RandomInt(int min, int max);
    // min <= n < max from the shared source when min < max, else min.
    static int GetRandomFormDistance(int min, int max);
    // The range text "a-b".
    static int GetRandomFormDistance(std::string_view str);
    // The text split on any character of `split`, empty pieces dropped, pieces 0 and 1 read as
    // integers; 0 with an error line when that fails.
    static int GetRandomFormDistance(std::string_view str, std::string_view split);
    static bool IsEqualFloat(float a, float b, float diff = 0.01f);

    // ---- order ----

    // Descending Fisher-Yates on any indexed list, drawing from the engine's generator.
    template <class List>
    static void Shuffle(List& list);
    // The same walk drawing from the shared source.
    template <class T>
    static void ShuffleList(std::vector<T>& list);
    // Exchange sort: highest-ranked first. Equal items are not kept in their order. Calls the
    // comparison exactly n(n-1)/2 times; does nothing without a comparison.
    template <class T>
    static void BubbleSort(std::vector<T>& list, const std::type_identity_t<BubbleSortCompare<T>>& isHigher);
    template <class T, std::size_t N>
    static void BubbleSort(std::array<T, N>& array,
                           const std::type_identity_t<BubbleSortCompare<T>>& compare);
    template <class T, std::size_t N>
    static void BubbleSort(T (&array)[N], const std::type_identity_t<BubbleSortCompare<T>>& compare);
    // Same items, same top.
    template <class T>
    static std::stack<T> CloneStack(const std::stack<T>& stack) {
        return stack;
    }

    // ---- parsing (never fails: malformed pieces are skipped) ----

    static std::vector<std::string> ParseStringToList(std::string_view str, char splitChar = ';');
    static std::vector<int> ParseStringToListInt(std::string_view str, char splitChar = '_');
    // "k_v;k_v": a repeated key keeps the last value (at the position of its first entry).
    static tsl::ordered_map<int, int> ParseStringToDicInt(std::string_view str);
    static tsl::ordered_map<int, float> ParseStringToDicInt_Float(std::string_view str);
    // Pieces of "a|b|c" by position, empty pieces kept.
    static tsl::ordered_map<int, std::string> ParseRewardPerTurn(std::string_view data);

    // ---- colour and hexadecimal ----

    // "#RRGGBB" or "RRGGBB"; opaque white with two error lines on a bad text.
    static engine::Color HexToColor(std::string_view hex, uint8_t alpha = 255);
    // "#RRGGBB" in upper case; alpha left out.
    static std::string ColorToHex(engine::Color32 color);
    // "#RRGGBB" or the bare hex digits read as a 32-bit integer ("FFFFFFFF" is -1); none when the
    // text is not hexadecimal or does not fit.
    static std::optional<int32_t> HexToInt(std::string_view hex);
    static engine::Color IntToColor(int colorValue);
    // The integer 0xRRGGBB of the colour's 8-bit channels.
    static int32_t ColorToInt(engine::Color color);

    // ---- text ----

    static std::string SecondsToHMS(int total, int format = 0);
    // Without a format (empty): "1d 1h 0m " style; with one: the format filled with d, h, m.
    static std::string MinutesToDHM(int total, std::string_view format = {});
    // Lengths in characters (code points), never splitting a UTF-8 sequence.
    static std::string CropString(std::string_view source, int len);
    static std::string ReverseString(std::string_view s);
    static std::string MD5Sum(std::string_view strToEncrypt);
    static std::string CreatLongUID();
    static std::string GenerateUid();
    static std::string CreatShortUID();

    // ---- culture ----

    // Makes "en-US" with "." decimals and the MM/dd/yyyy patterns the current culture.
    static void InitSystemCulture();

    // ---- asserts (log only) ----

    // One information line, labelled with the short type name of `c` ("ASSERT" without one).
    static void Assert(bool expression, std::string_view msgLabel = {}, const engine::Object* c = nullptr);
    template <class A, class B>
    static void AssertEquals(const A&, const B&, std::string_view = {}, const engine::Object* = nullptr) {}
    template <class A, class B>
    static void AssertNotEquals(const A&, const B&, std::string_view = {}, const engine::Object* = nullptr) {}

    // ---- waiting ----

    // Completes when every task has completed (with the first fault among them, if any); until
    // then calls `reportProgressAction` with the tasks every 100 ms of scaled game time, the first
    // time 100 ms after the start.
    static engine::Task<void> WhenAllEx(
        std::vector<engine::Task<void>> tasks,
        std::function<void(const std::vector<engine::Task<void>>&)> reportProgressAction);

  private:
    template <class T>
    static void BubbleSortRange(T* items, std::size_t count, const BubbleSortCompare<T>& isHigher);
};

// ---- templates ----

template <class List>
void ZunUtils::Shuffle(List& list) {
    using std::swap;
    const auto n = static_cast<long long>(list.size());
    for (long long i = n - 1; i >= 1; --i) {
        auto j = engine::Random::Range(0, static_cast<int>(i + 1));
        swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}

template <class T>
void ZunUtils::ShuffleList(std::vector<T>& list) {
    using std::swap;
    const auto n = static_cast<long long>(list.size());
    for (long long i = n - 1; i >= 1; --i) {
        int j = RandomInt(static_cast<int>(i + 1));
        swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
}

template <class T>
void ZunUtils::BubbleSortRange(T* items, std::size_t count, const BubbleSortCompare<T>& isHigher) {
    using std::swap;
    if (!isHigher) return;
    for (std::size_t i = count; i-- > 1;) {
        for (std::size_t j = 0; j < i; ++j) {
            if (isHigher(items[i], items[j])) swap(items[i], items[j]);
        }
    }
}

template <class T>
void ZunUtils::BubbleSort(std::vector<T>& list, const std::type_identity_t<BubbleSortCompare<T>>& isHigher) {
    BubbleSortRange(list.data(), list.size(), isHigher);
}

template <class T, std::size_t N>
void ZunUtils::BubbleSort(std::array<T, N>& array,
                          const std::type_identity_t<BubbleSortCompare<T>>& compare) {
    BubbleSortRange(array.data(), N, compare);
}

template <class T, std::size_t N>
void ZunUtils::BubbleSort(T (&array)[N], const std::type_identity_t<BubbleSortCompare<T>>& compare) {
    BubbleSortRange(array, N, compare);
}

}  // namespace Orvik
