// Static utilities of the framework: the shared random source and picks, shuffles, exchange sort,
// string parsers, colour and hex conversions, text formatters, identifiers, culture and asserts; and the
// scene side: hierarchy walks, template copies, UI row pools, resources, capture, upload and fitting.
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

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/platform/Random.h"
#include "engine/render/Texture.h"
#include "engine/task/Routine.h"
#include "engine/task/Task.h"

namespace engine {
class BoxCollider2D;
class Camera;
class Image;
class SpriteRenderer;
}  // namespace engine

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

    // ---- scene hierarchy (children are direct children, in sibling order) ----

    // Detaches every child (they become top-level objects at once), destroys each at the end of the
    // frame, then drops the asset cache.
    static void ClearAllChild(engine::Transform* parent);
    static void DestroyAllChild(engine::Transform* t);
    // Destroys the children from the last to the first, then detaches them.
    static void DeleteAllChilds(engine::Transform* trans);
    static void SetActiveAllChild(engine::Transform* parent, bool active);
    // A new empty object under `parent` with a reset local placement.
    static engine::GameObject* AddChild(engine::Transform* parent, const std::string& name = "NewGO");
    // The first T on an ancestor of `child` (the child itself is not looked at).
    template <class T>
    static T* FindComponentInParent(const engine::Transform* child);
    // A match among a node's own children wins over a deeper one; subtrees in sibling order.
    static engine::Transform* FindChildWithName(std::string_view name, const engine::Transform* parent);
    template <class T>
    static T* FindCompChildByName(std::string_view name, const engine::Transform* parent);
    // "/Root/Panel/Button"; empty for null.
    static std::string GetFullPath(const engine::GameObject* go);
    static void SetLayerRecursively(engine::GameObject* go, int layerNumber);
    static void SetSpriteLayerRecursively(engine::GameObject* go, int layerNumber);

    // ---- copies of templates ----

    // A copy under `parent` with local position zero, rotation identity and scale one; null for none.
    template <class T>
    static T* InstantiateObject(const T* templateObject, engine::Transform* parent);
    static engine::GameObject* InstantiateGameObject(const engine::GameObject* templateObject,
                                                     engine::Transform* parent,
                                                     bool worldPositionStay = false);
    static engine::GameObject* LoadGameObject(std::string_view path);
    static engine::GameObject* LoadGameObject(engine::Transform* parent, std::string_view path);
    // Exactly `count` active rows in pool order; new rows are copies of the template under
    // `container`; rows beyond `count` are deactivated, never destroyed.
    template <class T>
    static std::vector<T*> SetupUIPool(const T* templateObject, std::vector<T*>& pool,
                                       engine::Transform* container, int count);

    // ---- resources ----

    // Object templates by path: a registered scene object (kept inactive by its owner).
    static void RegisterPrefab(std::string path, engine::GameObject* templateObject);
    static engine::GameObject* LoadPrefab(std::string_view path);
    // Timed routine: one frame later, `cb` gets the template's T (null when there is none).
    template <class T>
    static engine::Routine LoadPrefabAsync(std::string path, std::function<void(T*)> cb);
    static std::shared_ptr<engine::Texture> LoadTexture(std::string_view path);
    static std::shared_ptr<const engine::TextAsset> LoadTextAsset(std::string_view path);
    static std::shared_ptr<engine::Sprite> GetSkillIcon(int id);
    // The whole texture, pivot at (0, 0).
    static std::shared_ptr<engine::Sprite> ConvertToSprite(const std::shared_ptr<engine::Texture>& texture);

    // ---- download, capture and upload (timed routines: run them with StartCoroutine) ----

    // GET of a picture; network errors are retried (at most 9 requests); an error status or a body
    // that is not a picture gives null.
    static engine::Routine LoadImageWWW(std::string url,
                                        std::function<void(std::shared_ptr<engine::Texture>)> callback);
    // Waits 1 s of scaled time and the end of the frame, then reads the screen pixels inside `rect`
    // (screen pixels, origin bottom-left). Null with an error line when the renderer keeps no pixels.
    static engine::Routine TakeScreenShotToTexture(
        engine::Rect rect, std::function<void(std::shared_ptr<engine::Texture>)> callback);
    // PNG in the data folder as `filename`.png; a name with a path separator or ".." is refused.
    static bool SaveToFile(const engine::Texture& tex, std::string_view filename);
    // Multipart POST ("frameCount", "fileUpload" = name.png); the callback gets the real outcome
    // (an error status is a failure) after the request has run.
    static engine::Routine UploadToServer(std::shared_ptr<engine::Texture> tex, std::string name,
                                          std::string serverUrl, std::function<void(bool)> callback = {});
    // The callback reports the capture; the upload then runs on `mono` on its own.
    static engine::Routine TakeScreenShotAndUpload(engine::Behaviour* mono, engine::Rect rect,
                                                   std::string name, std::string serverUrl,
                                                   std::function<void(bool)> callback);
    // PNG bytes of RGBA8 pixels (top row first); empty for a bad size.
    static std::vector<uint8_t> EncodeToPNG(const engine::Texture& tex);

    // ---- fitting and geometry ----

    static engine::Vector2 GetPivot(const engine::Sprite& sprite);
    static void FitImageSprite(engine::Image* img, float maxWidth, float maxHeight);
    // Even-odd rule; a point on a right edge counts as inside, on a left edge as outside.
    static bool PolyContainsPoint(const std::vector<engine::Vector2>& polyPoints, engine::Vector2 p);
    // The box takes the renderer's world bounds: size (x, y); offset (bounds centre x − the renderer
    // object's world x, scaled by its local x scale; bounds centre y − world y, not scaled). Nothing
    // when either is null.
    static void ResizeBoxCollider2dFollowSpriteRenderer(engine::BoxCollider2D* boxCollider,
                                                        engine::SpriteRenderer* sprRenderer);
    static void ResizeSpriteRendererToScreen(engine::SpriteRenderer* sr, const engine::Camera& theCamera,
                                             int fitToScreenWidth, int fitToScreenHeight);
    // Layers taken modulo 32 (negative ones too).
    static bool IsInLayerMask(int layer, uint32_t layermask);
    static engine::Vector3 GetVectorFromAngle(float angle);
    static engine::Vector3 RandomPositionAroundPos(engine::Vector3 curPos, float radius) { return {}; }

    // ---- device ----

    static bool IsLowPerformanceDevice();
    static int GetBuildNumber();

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

template <class T>
T* ZunUtils::FindComponentInParent(const engine::Transform* child) {
    for (auto* t = child ? child->parent() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* ZunUtils::FindCompChildByName(std::string_view name, const engine::Transform* parent) {
    auto* t = FindChildWithName(name, parent);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

template <class T>
T* ZunUtils::InstantiateObject(const T* templateObject, engine::Transform* parent) {
    if (!templateObject) return nullptr;
    T* copy = engine::Object::Instantiate(templateObject, parent, true);
    if (!copy) return nullptr;
    auto* t = copy->transform();
    t->SetLocalScale({1, 1, 1});
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalPosition({0, 0, 0});
    return copy;
}

template <class T>
std::vector<T*> ZunUtils::SetupUIPool(const T* templateObject, std::vector<T*>& pool,
                                      engine::Transform* container, int count) {
    std::vector<T*> result;
    for (int i = 0; i < count; ++i) {
        T* row = i < static_cast<int>(pool.size()) ? pool[static_cast<size_t>(i)] : nullptr;
        if (i >= static_cast<int>(pool.size())) {
            row = engine::Object::Instantiate(templateObject, container, false);
            pool.push_back(row);
        }
        if (!row) continue;
        row->gameObject()->SetActive(true);
        result.push_back(row);
    }
    for (size_t i = static_cast<size_t>(count < 0 ? 0 : count); i < pool.size(); ++i)
        if (pool[i]) pool[i]->gameObject()->SetActive(false);
    return result;
}

template <class T>
engine::Routine ZunUtils::LoadPrefabAsync(std::string path, std::function<void(T*)> cb) {
    co_yield nullptr;
    engine::GameObject* go = LoadPrefab(path);
    T* found = go ? go->GetComponent<T>() : nullptr;
    if (cb) cb(found);
}

}  // namespace Orvik
