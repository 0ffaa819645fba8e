// Skeleton data: the JSON reader and the look-ups.
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/anim/JsonTree.h"
#include "engine/platform/Log.h"

namespace engine {

using Json = JsonTree::Node;

// Turns JSON text into a SkeletonData that is const from then on, and answers look-ups by name.
// Load reads a file and hands its text to Parse, which fills bones, slots, skins, events, aim
// constraints and animations in that order, because later sections refer to earlier ones by index
// or name. The small readers above Parse reach the document through t_doc, so they need a Parse
// running on the same thread. A bad bone, slot or skin throws ParseError and ends in null, while a
// bad constraint or timeline is logged and left out.
const std::string* SkinData::Find(int slot, const std::string& attachment) const {
    auto s = attachments.find(slot);
    if (s == attachments.end()) return nullptr;
    auto a = s->second.find(attachment);
    if (a != s->second.end()) return &a->second;
    // The wildcard is tried after the exact name, so a skin can map one attachment specially and
    // let the rest share a sprite. Null means this skin says nothing about the attachment.
    auto any = s->second.find("");
    return any != s->second.end() ? &any->second : nullptr;
}

namespace {

// Thrown for errors that make the whole skeleton unusable; Parse catches it, logs the text and
// returns null.
struct ParseError {
    std::string what;
};

// The document being read: the helpers below look members up in it.
thread_local const JsonTree* t_doc = nullptr;

const Json* Find(const Json& j, std::string_view key) {
    return t_doc->Find(j, key);
}

// A missing member, one of another type and a value that is not finite as a float all give the
// fallback, so no infinity or NaN from the text gets into the data.
float Num(const Json& j, const char* key, float fallback) {
    const Json* v = Find(j, key);
    if (!v || !v->IsNumber()) return fallback;
    const auto f = static_cast<float>(v->number);
    return std::isfinite(f) ? f : fallback;
}

// A missing member and one that is not a string both read as empty, so callers test for empty to
// detect either.
std::string Str(const Json& j, const char* key) {
    const Json* v = Find(j, key);
    return v && v->IsString() ? v->text : std::string();
}

// Walks a span of T, giving Deref of each.
template <class T, auto Deref>
struct Walk {
    // Only a view: the span points into the document's own storage, so a Walk must not outlive the
    // document. Begin, end, != and ++ are all a range-for needs.
    std::span<const T> list;
    struct It {
        const T* at;
        decltype(auto) operator*() const { return Deref(*at); }
        It& operator++() {
            ++at;
            return *this;
        }
        bool operator!=(const It& o) const { return at != o.at; }
    };
    It begin() const { return {list.data()}; }
    It end() const { return {list.data() + list.size()}; }
};

// Arrays hold the indexes of their items, not the nodes, so each step of the walk resolves one
// through the current document.
const Json& ItemAt(const uint32_t& index) {
    return t_doc->At(index);
}
// The pair holds references, so the names bound in a loop refer to the document's own key and node
// without copying them, and are good for as long as the document lives.
std::pair<const std::string&, const Json&> MemberAt(const JsonTree::Member& m) {
    return {m.key, t_doc->At(m.value)};
}

// An array's items; none for anything else.
Walk<uint32_t, ItemAt> Items(const Json* n) {
    // The node is dereferenced unchecked: callers pass the result of Find only after testing it
    // for null.
    return {t_doc->Items(*n)};
}
// An object's members as (key, value) pairs, in key order; none for anything else.
Walk<JsonTree::Member, MemberAt> Members(const Json* n) {
    return {t_doc->Members(*n)};
}

// Takes exactly six or eight hex digits in either case, two to a channel. "ff8000" gives r =
// 255/255 = 1, g = 128/255, about 0.502, and b = 0; with six digits the alpha keeps the value a
// new Color has. Any other length or character gives none, the empty string included.
std::optional<Color> ParseColor(const std::string& hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    Color c;
    float* ch[4] = {&c.r, &c.g, &c.b, &c.a};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned v = 0;
        for (size_t k = 0; k < 2; ++k) {
            char x = hex[i * 2 + k];
            int d = (x >= '0' && x <= '9')   ? x - '0'
                    : (x >= 'a' && x <= 'f') ? x - 'a' + 10
                    : (x >= 'A' && x <= 'F') ? x - 'A' + 10
                                             : -1;
            if (d < 0) return std::nullopt;
            // The high digit comes first: for "80", v goes 0, 8, then 8 * 16 + 0 = 128.
            v = v * 16 + static_cast<unsigned>(d);
        }
        *ch[i] = v / 255.f;
    }
    return c;
}

// Any value other than "stepped", or none at all, means linear.
CurveType Curve(const Json& key) {
    return Str(key, "curve") == "stepped" ? CurveType::Stepped : CurveType::Linear;
}

// Stable, so keys with equal times stay in the order of the file. The text may list keys in any
// order; what is stored is by time.
template <class K>
void SortKeys(std::vector<K>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, const std::string& name) {
    JsonTree doc;
    if (!doc.Parse(text) || !doc.Root().IsObject()) {
        Debug::LogError("Skeleton data " + name + ": not a JSON object");
        return nullptr;
    }
    // Puts the previous document back on every way out, early returns and exceptions included, so
    // t_doc is never left pointing at the local doc after it is destroyed.
    struct DocScope {
        const JsonTree* before;
        ~DocScope() { t_doc = before; }
    } scope{t_doc};
    t_doc = &doc;
    const Json& root = doc.Root();
    auto data = std::make_shared<SkeletonData>();
    data->name_ = name;
    // A negative mix is raised to 0, which means no cross-fade.
    data->defaultMix_ = std::max(0.f, Num(root, "defaultMix", 0));
    // Whatever was built before a throw is dropped with data, so callers get a complete skeleton
    // or null, never half of one.
    try {
        // Bones: parents first.
        if (const Json* it = Find(root, "bones"); it && it->IsArray()) {
            for (const Json& b : Items(it)) {
                BoneData bd;
                bd.name = Str(b, "name");
                if (bd.name.empty()) throw ParseError{"a bone without a name"};
                if (data->FindBoneIndex(bd.name) >= 0) throw ParseError{"bone " + bd.name + " appears twice"};
                std::string parent = Str(b, "parent");
                if (!parent.empty()) {
                    // The bone itself is not in the list yet, so a parent is found only among
                    // earlier bones. This makes every parent index smaller than its child's and
                    // rules out cycles and self-parenting; one pass in index order can therefore
                    // pose parents first.
                    bd.parent = data->FindBoneIndex(parent);
                    if (bd.parent < 0)
                        throw ParseError{"bone " + bd.name + " names an unknown parent " + parent};
                }
                bd.x = Num(b, "x", 0);
                bd.y = Num(b, "y", 0);
                bd.rotation = Num(b, "rotation", 0);
                bd.scaleX = Num(b, "scaleX", 1);
                bd.scaleY = Num(b, "scaleY", 1);
                data->bones_.push_back(bd);
            }
        }
        // There is at least one bone from here on, so index 0, used below for slots that name no
        // bone, is valid.
        if (data->bones_.empty()) data->bones_.push_back({"root"});

        if (const Json* it = Find(root, "slots"); it && it->IsArray()) {
            for (const Json& s : Items(it)) {
                SlotData sd;
                sd.name = Str(s, "name");
                if (sd.name.empty()) throw ParseError{"a slot without a name"};
                if (data->FindSlotIndex(sd.name) >= 0) throw ParseError{"slot " + sd.name + " appears twice"};
                std::string bone = Str(s, "bone");
                // An empty or missing bone name attaches the slot to bone 0; a name that is given
                // must exist.
                sd.bone = bone.empty() ? 0 : data->FindBoneIndex(bone);
                if (sd.bone < 0) throw ParseError{"slot " + sd.name + " names an unknown bone " + bone};
                // A null or missing attachment leaves the optional unset, and the slot starts
                // empty.
                if (const Json* a = Find(s, "attachment"); a && a->IsString()) sd.attachment = a->text;
                std::string color = Str(s, "color");
                if (!color.empty()) {
                    auto c = ParseColor(color);
                    // A bad colour here refuses the whole skeleton, whereas a bad colour key in an
                    // animation costs just that key.
                    if (!c) throw ParseError{"slot " + sd.name + " has a bad colour " + color};
                    sd.color = *c;
                }
                data->slots_.push_back(sd);
            }
        }

        if (const Json* it = Find(root, "skins"); it && it->IsObject()) {
            for (auto [skinName, slots] : Members(it)) {
                SkinData skin;
                skin.name = skinName;
                if (!slots.IsObject()) throw ParseError{"skin " + skinName + " is not an object"};
                for (auto [slotName, value] : Members(&slots)) {
                    int slot = data->FindSlotIndex(slotName);
                    if (slot < 0) throw ParseError{"skin " + skinName + " names an unknown slot " + slotName};
                    if (value.IsString()) {
                        // A plain string is stored under the empty attachment name, the wildcard
                        // that SkinData::Find falls back to: {"arm": "hero_arm"} gives hero_arm
                        // for whichever attachment the arm slot has.
                        skin.attachments[slot][""] = value.text;
                    } else if (value.IsObject()) {
                        for (auto [att, sprite] : Members(&value))
                            if (sprite.IsString()) skin.attachments[slot][att] = sprite.text;
                    }
                }
                data->skins_.push_back(std::move(skin));
            }
        }
        // Parsed data has a default skin even if the text has none, so DefaultSkin does not return
        // null for it. The added one maps nothing.
        if (!data->DefaultSkin()) data->skins_.push_back({"default", {}});

        if (const Json* it = Find(root, "events"); it && it->IsObject()) {
            for (auto [evName, ev] : Members(it)) {
                EventData ed;
                ed.name = evName;
                if (ev.IsObject()) {
                    // The number is read as a float and its fraction cut off: 2.9 becomes 2.
                    ed.intValue = static_cast<int>(Num(ev, "int", 0));
                    ed.floatValue = Num(ev, "float", 0);
                    ed.stringValue = Str(ev, "string");
                }
                data->events_.push_back(ed);
            }
        }
        if (const Json* it = Find(root, "ik"); it && it->IsArray()) {
            for (const Json& c : Items(it)) {
                if (!c.IsObject()) continue;
                AimConstraintData aim;
                aim.name = Str(c, "name");
                std::string missing;
                // Returns the index and remembers the first name that was not found. An empty name
                // is recorded as a pair of quotes, since an empty missing means that all were
                // found.
                auto bone = [&](const std::string& boneName) {
                    const int index = data->FindBoneIndex(boneName);
                    if (index < 0 && missing.empty()) missing = boneName.empty() ? "\"\"" : boneName;
                    return index;
                };
                aim.target = bone(Str(c, "target"));
                if (const Json* bones = Find(c, "bones"); bones && bones->IsArray())
                    for (const Json& b : Items(bones)) aim.bones.push_back(bone(b.IsString() ? b.text : ""));
                // Checked once the target and all bones have been looked up, so a stored
                // constraint has no index of -1. Skipping one leaves the others in their order.
                if (!missing.empty()) {
                    Debug::LogError("Skeleton data " + name + ": aim constraint " + aim.name +
                                    " names an unknown bone " + missing + "; skipped");
                    continue;
                }
                data->aims_.push_back(std::move(aim));
            }
        }
    } catch (const ParseError& e) {
        Debug::LogError("Skeleton data " + name + ": " + e.what);
        return nullptr;
    }

    // Animations: a bad timeline is skipped, the rest of the skeleton still loads.
    auto warn = [&](const std::string& anim, const std::string& what) {
        Debug::LogWarning("Skeleton data " + name + ", animation " + anim + ": " + what);
    };
    // Runs outside the try block because nothing here is fatal. Bones, slots and events are
    // complete by now, so their names can be resolved.
    if (const Json* it = Find(root, "animations"); it && it->IsObject()) {
        for (auto [animName, a] : Members(it)) {
            AnimationData ad;
            ad.name = animName;
            if (!a.IsObject()) {
                warn(animName, "not an object");
                continue;
            }
            // The latest time of any key or event kept so far, across all timelines of this
            // animation; it sets the least duration below.
            float last = 0;
            if (const Json* bones = Find(a, "bones"); bones && bones->IsObject()) {
                for (auto [boneName, tls] : Members(bones)) {
                    int bone = data->FindBoneIndex(boneName);
                    if (bone < 0 || !tls.IsObject()) {
                        warn(animName, "unknown bone " + boneName);
                        continue;
                    }
                    // Timelines of a bone are stored in the order of this table, whatever order
                    // the text has them in.
                    static const std::pair<const char*, BoneTimeline::Kind> kinds[] = {
                        {"translate", BoneTimeline::Kind::Translate},
                        {"rotate", BoneTimeline::Kind::Rotate},
                        {"scale", BoneTimeline::Kind::Scale}};
                    for (auto& [kindName, kind] : kinds) {
                        const Json* keys = Find(tls, kindName);
                        if (!keys) continue;
                        if (!keys->IsArray()) {
                            warn(animName, std::string(kindName) + " of " + boneName + " is not a list");
                            continue;
                        }
                        BoneTimeline tl;
                        tl.kind = kind;
                        tl.bone = bone;
                        // The value that changes nothing: scale keys multiply the setup pose and
                        // the others are added to it. A scale key with just "x": 2 thus becomes
                        // (2, 1).
                        float dflt = kind == BoneTimeline::Kind::Scale ? 1.f : 0.f;
                        for (const Json& k : Items(keys)) {
                            if (!k.IsObject()) continue;
                            BoneTimeline::Key key;
                            key.time = std::max(0.f, Num(k, "time", 0));
                            if (kind == BoneTimeline::Kind::Rotate) {
                                key.a = Num(k, "angle", 0);
                            } else {
                                key.a = Num(k, "x", dflt);
                                key.b = Num(k, "y", dflt);
                            }
                            key.curve = Curve(k);
                            tl.keys.push_back(key);
                            last = std::max(last, key.time);
                        }
                        SortKeys(tl.keys);
                        // Timelines without keys are not stored, so code that plays one can read
                        // its first key without a test.
                        if (!tl.keys.empty()) ad.bones.push_back(std::move(tl));
                    }
                }
            }
            if (const Json* slots = Find(a, "slots"); slots && slots->IsObject()) {
                for (auto [slotName, tls] : Members(slots)) {
                    int slot = data->FindSlotIndex(slotName);
                    if (slot < 0 || !tls.IsObject()) {
                        warn(animName, "unknown slot " + slotName);
                        continue;
                    }
                    if (const Json* keys = Find(tls, "attachment"); keys && keys->IsArray()) {
                        AttachmentTimeline tl;
                        tl.slot = slot;
                        for (const Json& k : Items(keys)) {
                            if (!k.IsObject()) continue;
                            AttachmentTimeline::Key key;
                            key.time = std::max(0.f, Num(k, "time", 0));
                            // A null or missing name leaves the key's name unset, which empties
                            // the slot from that time on.
                            if (const Json* n = Find(k, "name"); n && n->IsString()) key.name = n->text;
                            tl.keys.push_back(key);
                            last = std::max(last, key.time);
                        }
                        SortKeys(tl.keys);
                        if (!tl.keys.empty()) ad.attachments.push_back(std::move(tl));
                    }
                    if (const Json* keys = Find(tls, "color"); keys && keys->IsArray()) {
                        ColorTimeline tl;
                        tl.slot = slot;
                        for (const Json& k : Items(keys)) {
                            if (!k.IsObject()) continue;
                            ColorTimeline::Key key;
                            key.time = std::max(0.f, Num(k, "time", 0));
                            // A missing colour reads as the empty string and fails like a
                            // malformed one. The key is dropped before it can extend the duration.
                            auto c = ParseColor(Str(k, "color"));
                            if (!c) {
                                warn(animName, "bad colour key of slot " + slotName);
                                continue;
                            }
                            key.color = *c;
                            key.curve = Curve(k);
                            tl.keys.push_back(key);
                            last = std::max(last, key.time);
                        }
                        SortKeys(tl.keys);
                        if (!tl.keys.empty()) ad.colors.push_back(std::move(tl));
                    }
                }
            }
            if (const Json* evs = Find(a, "events"); evs && evs->IsArray()) {
                for (const Json& k : Items(evs)) {
                    if (!k.IsObject()) continue;
                    std::string evName = Str(k, "name");
                    auto ed = std::find_if(data->events_.begin(), data->events_.end(),
                                           [&](const EventData& e) { return e.name == evName; });
                    EventKey key;
                    key.time = std::max(0.f, Num(k, "time", 0));
                    key.event.name = evName;
                    key.event.time = key.time;
                    // The key starts from the values declared under "events". An event that was
                    // not declared is still accepted with zero and empty values, as long as it has
                    // a name.
                    if (ed != data->events_.end()) {
                        key.event.intValue = ed->intValue;
                        key.event.floatValue = ed->floatValue;
                        key.event.stringValue = ed->stringValue;
                    } else if (evName.empty()) {
                        warn(animName, "an event without a name");
                        continue;
                    }
                    // Presence decides, not the value: with 3 declared, a key without "int" fires
                    // 3 and one with "int": 0 fires 0. A member of the wrong type also counts as
                    // present and gives 0 or an empty string.
                    if (Find(k, "int")) key.event.intValue = static_cast<int>(Num(k, "int", 0));
                    if (Find(k, "float")) key.event.floatValue = Num(k, "float", 0);
                    if (Find(k, "string")) key.event.stringValue = Str(k, "string");
                    ad.events.push_back(key);
                    last = std::max(last, key.time);
                }
                SortKeys(ad.events);
            }
            // The written duration can lengthen an animation but not cut off keys: with the last
            // key at 1.5, a duration of 1 gives 1.5 and one of 2 gives 2, holding the end for half
            // a second.
            ad.duration = std::max(last, Num(a, "duration", 0));
            data->animations_.push_back(std::move(ad));
        }
    }
    return data;
}

// Opened as binary so that the bytes reach the parser unchanged. The name used in log lines is the
// file name without its folder and last extension: "anim/hero.v2.json" gives "hero.v2".
std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Skeleton data not found: " + path);
        return nullptr;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string name = path;
    auto slash = name.find_last_of('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    // Done after the folder is removed, so a dot in a folder name is not taken for the extension.
    if (auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(0, dot);
    return Parse(ss.str(), name);
}

// A linear search giving the first match, or -1. Parse also calls it while the list grows, where
// it sees just the bones read so far.
int SkeletonData::FindBoneIndex(std::string_view name) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer goes into this object's own list, so the caller must keep the data alive while using
// it. Null when no skin has the name.
const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    for (auto& s : skins_)
        if (s.name == name) return &s;
    return nullptr;
}

// Names are compared exactly, case included; the pointer lives as long as the data, as with
// FindSkin.
const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (auto& a : animations_)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace engine
