// ZunUtils, scene side: hierarchy walks, template copies, resources, fitting, geometry and device queries.
#include <cmath>
#include <map>

#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/Scripts/Utils/RectTransformExtension.h"
#include "framework/Utils/ZunUtils.h"

namespace Orvik {

using engine::GameObject;
using engine::Transform;

namespace {
// Copies the children into a list of their own, so callers can detach or destroy them without
// indexing a child list that shrinks under the loop. A null transform gives an empty list, which
// makes the callers that only loop over the result accept null too.
std::vector<GameObject*> ChildObjects(const Transform* t) {
    std::vector<GameObject*> out;
    if (!t) return out;
    for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->gameObject());
    return out;
}
void ResetLocal(Transform* t) {
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
}
}  // namespace

// ---- hierarchy ----

void ZunUtils::ClearAllChild(Transform* parent) {
    // The list is taken before anything is detached. After the first loop the parent no longer
    // leads to these objects, so the second loop can reach them only through this copy.
    auto children = ChildObjects(parent);
    for (auto* go : children) go->transform()->SetParent(nullptr);
    for (auto* go : children) engine::Object::Destroy(go);
    engine::Assets::ClearCache();
}

void ZunUtils::DestroyAllChild(Transform* t) {
    auto children = ChildObjects(t);
    for (auto* go : children) go->transform()->SetParent(nullptr);
    for (auto* go : children) engine::Object::Destroy(go);
}

// Here destruction comes first, last child to first, and detaching second. The second loop still
// dereferences every object, so this order relies on Destroy leaving them usable until the
// function returns.
void ZunUtils::DeleteAllChilds(Transform* trans) {
    auto children = ChildObjects(trans);
    for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Object::Destroy(*it);
    for (auto* go : children) go->transform()->SetParent(nullptr);
}

void ZunUtils::SetActiveAllChild(Transform* parent, bool active) {
    for (auto* go : ChildObjects(parent)) go->SetActive(active);
}

// An empty name becomes "NewGO". The local transform is reset after parenting, so the new object
// sits at its parent's origin with unit scale.
GameObject* ZunUtils::AddChild(Transform* parent, const std::string& name) {
    auto* go = GameObject::Create(name.empty() ? "NewGO" : name, parent);
    ResetLocal(go->transform());
    return go;
}

// Tests all direct children before descending, then searches each child's subtree in turn; the
// parent itself is never tested. The result is not always the shallowest match: with children A
// and C, a match at A/B/X is returned before one at C/X, because A's subtree is finished first.
Transform* ZunUtils::FindChildWithName(std::string_view name, const Transform* parent) {
    if (!parent) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->gameObject()->name() == name) return parent->GetChild(i);
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* found = FindChildWithName(name, parent->GetChild(i))) return found;
    return nullptr;
}

// Recurses up to the root, where the null parent yields an empty string. Every name therefore gets
// a leading slash: Button under Canvas gives "/Canvas/Button".
std::string ZunUtils::GetFullPath(const GameObject* go) {
    if (!go) return {};
    return GetFullPath(go->parent()) + "/" + go->name();
}

void ZunUtils::SetLayerRecursively(GameObject* go, int layerNumber) {
    if (!go) return;
    go->SetLayer(layerNumber);
    for (auto& c : go->children()) SetLayerRecursively(c.get(), layerNumber);
}

void ZunUtils::SetSpriteLayerRecursively(GameObject* go, int layerNumber) {
    if (!go) return;
    // Only objects that carry a renderer change layer, but the walk goes on below those without
    // one, so renderers nested under plain containers are still reached.
    if (go->GetComponent<engine::RendererComponent>()) go->SetLayer(layerNumber);
    for (auto& c : go->children()) SetSpriteLayerRecursively(c.get(), layerNumber);
}

// ---- copies ----

GameObject* ZunUtils::InstantiateGameObject(const GameObject* templateObject, Transform* parent,
                                            bool worldPositionStay) {
    if (!templateObject) return nullptr;
    GameObject* copy = engine::Object::Instantiate(templateObject, nullptr, false);
    if (!copy) return nullptr;
    copy->transform()->SetPosition({0, 0, 0});
    copy->transform()->SetEulerAngles({0, 0, 0});
    copy->transform()->SetParent(parent, worldPositionStay);
    // Runs last because SetParent may rewrite the local values. Whatever worldPositionStay made it
    // keep, the copy ends at local position and rotation zero with scale one.
    ResetLocal(copy->transform());
    return copy;
}

GameObject* ZunUtils::LoadGameObject(std::string_view path) {
    return LoadGameObject(nullptr, path);
}

GameObject* ZunUtils::LoadGameObject(Transform* parent, std::string_view path) {
    GameObject* prefab = LoadPrefab(path);
    if (!prefab) return nullptr;
    return InstantiateGameObject(prefab, parent, false);
}

// ---- resources ----

namespace {
// The map is created on first use, so registration does not depend on the initialisation order of
// other static objects. std::less<> lets LoadPrefab search with a string_view without building a
// string.
std::map<std::string, engine::Ref<GameObject>, std::less<>>& Prefabs() {
    static std::map<std::string, engine::Ref<GameObject>, std::less<>> prefabs;
    return prefabs;
}
}  // namespace

// Registering a path again replaces its earlier template.
void ZunUtils::RegisterPrefab(std::string path, GameObject* templateObject) {
    Prefabs()[std::move(path)] = templateObject;
}

GameObject* ZunUtils::LoadPrefab(std::string_view path) {
    auto& p = Prefabs();
    auto it = p.find(path);
    // An unknown path and an entry whose reference yields null are treated alike: both are logged
    // and return null.
    GameObject* go = it != p.end() ? it->second.Get() : nullptr;
    if (!go) engine::Debug::LogError("Cannot load prefab " + std::string(path));
    return go;
}

// A path that matches no file returns null silently; only a file that exists but cannot be read is
// logged.
std::shared_ptr<engine::Texture> ZunUtils::LoadTexture(std::string_view path) {
    auto file = engine::Assets::Find(path, {"", ".png"});
    if (!file) return nullptr;
    auto tex = engine::Texture::LoadFile(*file);
    if (!tex)
        engine::Debug::LogError("Cannot load texture " + std::string(path) + "with error unreadable picture");
    return tex;
}

std::shared_ptr<const engine::TextAsset> ZunUtils::LoadTextAsset(std::string_view path) {
    // This lookup only tests existence, to keep a missing file silent. The load below receives the
    // original path, not the file found here.
    if (!engine::Assets::Find(path, {"", ".txt", ".json"})) return nullptr;
    auto text = engine::Assets::LoadText(path);
    if (!text)
        engine::Debug::LogError("Cannot load text asset " + std::string(path) + "with error unreadable file");
    return text;
}

std::shared_ptr<engine::Sprite> ZunUtils::GetSkillIcon(int id) {
    return engine::Assets::LoadSprite("UI/SkillIcon/" + std::to_string(id));
}

std::shared_ptr<engine::Sprite> ZunUtils::ConvertToSprite(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture) return nullptr;
    engine::Rect r{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return std::make_shared<engine::Sprite>("", texture, r, engine::Vector2{0, 0});
}

// ---- fitting and geometry ----

engine::Vector2 ZunUtils::GetPivot(const engine::Sprite& sprite) {
    engine::Vector2 size = sprite.bounds(), pivot = sprite.pivot();
    engine::Vector2 extent = size / 2;
    // Offset of the sprite's middle from its pivot. With pivot.x 0.25 and width 100 it is 25; the
    // extent is 50, so the result is 0.5 - 0.5 * 25 / 50 = 0.25.
    engine::Vector2 centre{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
    // A zero-size sprite has no extent to divide by: its pivot is the centre.
    return {extent.x != 0 ? 0.5f - 0.5f * centre.x / extent.x : 0.5f,
            extent.y != 0 ? 0.5f - 0.5f * centre.y / extent.y : 0.5f};
}

void ZunUtils::FitImageSprite(engine::Image* img, float maxWidth, float maxHeight) {
    if (!img) return;
    auto& sprite = img->sprite();
    // Both sides must be strictly smaller for the native size. A sprite that equals a limit,
    // exceeds one, or is missing gets the full maxWidth by maxHeight box.
    if (sprite && sprite->rect().width < maxWidth && sprite->rect().height < maxHeight) {
        img->SetNativeSize();
        return;
    }
    RectTransformExtensions::SetSize(img->rectTransform(), {maxWidth, maxHeight});
}

// Even-odd test: each edge that crosses the point's height at or to the right of it flips the
// result. For the square (0,0), (4,0), (4,4), (0,4) and the point (2,2), only the right edge flips
// it, so the point is inside.
bool ZunUtils::PolyContainsPoint(const std::vector<engine::Vector2>& poly, engine::Vector2 p) {
    bool inside = false;
    if (poly.empty()) return false;
    size_t j = poly.size() - 1;
    for (size_t i = 0; i < poly.size(); j = i++) {
        const auto &a = poly[i], &b = poly[j];
        // The half-open height test counts a vertex shared by two edges once. It also rejects
        // horizontal edges, which keeps the divisor b.y - a.y from being zero.
        if (((a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y)) &&
            p.x <= a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

void ZunUtils::ResizeBoxCollider2dFollowSpriteRenderer(engine::BoxCollider2D* box,
                                                       engine::SpriteRenderer* sr) {
    if (!box || !sr) return;
    const engine::Rect b = sr->bounds();
    Transform* t = sr->transform();
    const engine::Vector3 at = t->position();
    box->SetSize(b.size());
    box->SetOffset({(b.center().x - at.x) * t->localScale().x, b.center().y - at.y});
}

void ZunUtils::ResizeSpriteRendererToScreen(engine::SpriteRenderer* sr, const engine::Camera& cam, int fitW,
                                            int fitH) {
    if (!sr) return;
    Transform* t = sr->transform();
    // The scale returns to one first, so an axis whose fit value is 0 stays at 1 and repeated
    // calls do not build on each other.
    t->SetLocalScale({1, 1, 1});
    engine::Vector2 size = sr->sprite() ? sr->sprite()->bounds() : engine::Vector2{};
    if (size.x <= 0 || size.y <= 0) return;  // nothing to fit
    // The orthographic size is half the view height. With size 5 on a 1920 by 1080 screen, h is 10
    // and w about 17.78; a sprite 2 units wide with fitW 1 gets an x scale of about 8.89.
    float h = cam.orthographicSize() * 2;
    float sh = static_cast<float>(engine::Platform::ScreenHeight());
    float w = sh > 0 ? h / sh * static_cast<float>(engine::Platform::ScreenWidth()) : 0;
    if (fitW != 0) t->SetLocalScale({w / size.x / static_cast<float>(fitW), t->localScale().y, 0});
    if (fitH != 0) t->SetLocalScale({t->localScale().x, h / size.y / static_cast<float>(fitH), 0});
}

bool ZunUtils::IsInLayerMask(int layer, uint32_t layermask) {
    // Wraps any layer into 0 to 31, negative ones included, so the shift stays in range: 35
    // becomes 3 and -1 becomes 31.
    int bit = ((layer % 32) + 32) % 32;
    return (layermask & (1u << bit)) != 0;
}

// The angle is in degrees, counter-clockwise from the x axis: 0 gives (1,0,0) and 90 gives about
// (0,1,0).
engine::Vector3 ZunUtils::GetVectorFromAngle(float angle) {
    float a = angle * 0.017453292f;
    return {std::cos(a), std::sin(a), 0};
}

// ---- device ----

bool ZunUtils::IsLowPerformanceDevice() {
    return engine::Platform::SystemMemoryMB() < 1500;
}
int ZunUtils::GetBuildNumber() {
    return engine::Platform::BuildNumber();
}

}  // namespace Orvik
