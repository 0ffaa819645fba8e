// Sorting layers and the registry of enabled world renderers, sorted per camera.
#include "engine/render/RendererComponent.h"

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
// Keeps two process-wide lists: sorting layer names, whose index is their drawing rank, and the
// enabled renderers. Components join and leave the second list through OnEnable and OnDisable, and
// each remembers its slot so that removal needs no search. SortedFor filters that list for one
// camera and returns it in drawing order, back to front within a layer and order.
std::vector<std::string>& Layers() {
    static auto* l = new std::vector<std::string>{"Default"};
    return *l;
}
std::vector<RendererComponent*>& Enabled() {
    // Never destroyed: components may outlive static destruction order.
    static auto* l = new std::vector<RendererComponent*>;
    return *l;
}
uint64_t g_serial = 0;
}  // namespace

// Adding a known name returns its existing index, so repeated calls don't shift ranks.
int SortingLayer::Add(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    l.push_back(name);
    return static_cast<int>(l.size()) - 1;
}

int SortingLayer::GetLayerValueFromName(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    // Lookups run for each renderer on every sort, so an unknown name is reported once and then
    // quietly treated as layer 0.
    static std::set<std::string> reported;
    if (reported.insert(name).second) Debug::LogError("Unknown sorting layer " + name);
    return 0;
}

std::vector<std::string> SortingLayer::layers() {
    return Layers();
}

void SortingLayer::ResetForTests() {
    Layers() = {"Default"};
}

RendererComponent::~RendererComponent() {
    RendererComponent::OnDisable();
}

void RendererComponent::OnEnable() {
    // Renewed even if already listed, which moves the component last among ties.
    enableSerial_ = ++g_serial;
    auto& l = Enabled();
    if (enabledIndex_ >= 0) return;
    enabledIndex_ = static_cast<int>(l.size());
    l.push_back(this);
}

// The list's order does not matter (drawing sorts by the enable serial last): swap with the last.
void RendererComponent::OnDisable() {
    const int i = enabledIndex_;
    if (i < 0) return;
    auto& l = Enabled();
    if (i < static_cast<int>(l.size()) && l[i] == this) {
        l[i] = l.back();
        // Removing A from A, B, C moves C to slot 0 and must update its index. If this is the last
        // entry it writes to itself, so -1 is set afterwards.
        l[i]->enabledIndex_ = i;
        l.pop_back();
    }
    enabledIndex_ = -1;
}

std::vector<const RendererComponent*> RendererComponent::SortedFor(const Camera& camera) {
    struct Key {
        int layer;
        int order;
        float z;
        uint64_t serial;
        const RendererComponent* rc;
    };
    std::vector<Key> keys;
    keys.reserve(Enabled().size());
    uint32_t mask = camera.cullingMask();
    for (const RendererComponent* rc : Enabled()) {
        if (!rc->isActiveAndEnabled() || !rc->visible_) continue;
        int layer = rc->gameObject()->layer();
        // Layers outside 0 to 31 have no mask bit and are drawn; the range test also keeps the
        // shift valid.
        if (layer >= 0 && layer < 32 && !((mask >> layer) & 1u)) continue;
        keys.push_back({SortingLayer::GetLayerValueFromName(rc->sortingLayerName_), rc->sortingOrder_,
                        rc->transform()->position().z, rc->enableSerial_, rc});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // The camera looks down +z, so larger z is farther away and draws first.
        if (a.z != b.z) return a.z > b.z;
        // std::sort isn't stable; the serial fixes the order of full ties.
        return a.serial < b.serial;
    });
    std::vector<const RendererComponent*> out;
    out.reserve(keys.size());
    for (auto& k : keys) out.push_back(k.rc);
    return out;
}

}  // namespace engine
