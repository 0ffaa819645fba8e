// Skeleton data: bones, slots, skins, animations with their timelines and events, read from JSON.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The JSON form (all fields but names optional; unknown fields are ignored):
// {
//   "defaultMix": 0.2,                                      // cross-fade seconds between animations
//   "bones":  [{"name": "root"}, {"name": "arm", "parent": "root", "x": 0, "y": 1.2, "rotation": 0,
//               "scaleX": 1, "scaleY": 1}],                 // parents come before their children
//   "slots":  [{"name": "arm", "bone": "arm", "attachment": "arm", "color": "ffffffff"}],  // draw order
//   "skins":  {"default": {"arm": "hero_arm"},              // slot -> sprite for any attachment name
//              "Doctor":  {"arm": {"arm": "doctor_arm"}}}, // slot -> attachment name -> sprite
//   "events": {"shoot": {"int": 0, "float": 0, "string": ""}},
//   "animations": {"idle": {
//       "duration": 1.0,                                    // at least the last key or event
//       "bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 0, "y": 2}],
//                         "rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}],
//                         "scale": [{"time": 0, "x": 1, "y": 1, "curve": "stepped"}]}},
//       "slots": {"arm": {"attachment": [{"time": 0.5, "name": null}],
//                         "color": [{"time": 0, "color": "ff0000ff"}]}},
//       "events": [{"time": 0.25, "name": "shoot"}]}},
//   "ik": [{"name": "aim", "bones": ["arm"], "target": "Aim_bone"}]   // aim constraints, in order
// }
// Units: bone positions in world units of the skeleton's object (y up), rotations in degrees
// counter-clockwise, times in seconds. Colours are "rrggbbaa" (or "rrggbb") hex.
// Translate and rotate keys are offsets from the bone's setup pose and scale keys multiply it; colour
// and attachment keys are absolute. Before its first key a timeline holds the first key's value.
// Keys interpolate linearly to the next key (rotations the shorter way); "curve": "stepped" holds a
// key's value until the next.
// A slot's visible sprite: the attachment name looked up in the current skin, then in "default";
// an attachment name no skin maps is itself the sprite name.
// An aim constraint turns each of its bones, after the world transforms, so that the bone's x axis
// points at the target bone's world position; the bones' children follow. A constraint that names an
// unknown bone is skipped with an error line; the skeleton still loads.

struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::optional<std::string> attachment;  // none: the slot starts empty
    Color color = Color::white();
};

// slot index -> attachment name -> sprite name; the attachment name "" is the slot's wildcard.
struct SkinData {
    std::string name;
    std::map<int, std::map<std::string, std::string>> attachments;
    // The sprite for an attachment of a slot, if this skin maps it.
    const std::string* Find(int slot, const std::string& attachment) const;
};

struct AimConstraintData {
    std::string name;
    std::vector<int> bones;  // bone indexes, turned in this order
    int target = 0;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// A fired event: its data with the values of the key that fired it and the animation time.
struct AnimationEvent {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    float time = 0;
};

enum class CurveType { Linear, Stepped };

struct BoneTimeline {
    enum class Kind { Translate, Rotate, Scale } kind = Kind::Translate;
    int bone = 0;
    struct Key {
        float time = 0;
        float a = 0, b = 0;  // x,y for translate and scale; angle for rotate
        CurveType curve = CurveType::Linear;
    };
    std::vector<Key> keys;  // by time
};

struct AttachmentTimeline {
    int slot = 0;
    struct Key {
        float time = 0;
        std::optional<std::string> name;
    };
    std::vector<Key> keys;
};

struct ColorTimeline {
    int slot = 0;
    struct Key {
        float time = 0;
        Color color;
        CurveType curve = CurveType::Linear;
    };
    std::vector<Key> keys;
};

struct EventKey {
    float time = 0;
    AnimationEvent event;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentTimeline> attachments;
    std::vector<ColorTimeline> colors;
    std::vector<EventKey> events;  // by time
};

class SkeletonData {
  public:
    // Parses the JSON form above. Malformed JSON, or a bone, slot or skin that names what does not
    // exist, gives null with an error line naming `name`; bad timelines are skipped with a warning.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view json, const std::string& name);
    // Reads and parses a file; null with an error line when it cannot be read.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path);

    const std::string& Name() const { return name_; }
    // Cross-fade seconds an AnimationState of this data starts with (0: none).
    float DefaultMix() const { return defaultMix_; }
    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    const std::vector<SkinData>& Skins() const { return skins_; }
    const std::vector<AnimationData>& Animations() const { return animations_; }
    const std::vector<EventData>& Events() const { return events_; }
    const std::vector<AimConstraintData>& AimConstraints() const { return aims_; }

    int FindBoneIndex(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;
    const SkinData* DefaultSkin() const { return FindSkin("default"); }
    const AnimationData* FindAnimation(std::string_view name) const;

  private:
    std::string name_;
    float defaultMix_ = 0;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<SkinData> skins_;
    std::vector<AnimationData> animations_;
    std::vector<EventData> events_;
    std::vector<AimConstraintData> aims_;
};

}  // namespace engine
