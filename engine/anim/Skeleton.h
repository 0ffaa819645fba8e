// Skeleton: the posed instance of skeleton data: bones with local and world transforms, slots, skin, tint.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

namespace engine {

class Transform;

// A bone's local pose (x, y, rotation in degrees, scale) and its world transform in skeleton space
// (the skeleton's object space: units and y up). World values are those of the last
// UpdateWorldTransform.
class Bone {
  public:
    const BoneData& Data() const { return *data_; }
    const std::string& Name() const { return data_->name; }
    int Index() const { return index_; }
    int ParentIndex() const { return parent_; }

    float X = 0, Y = 0, Rotation = 0, ScaleX = 1, ScaleY = 1;

    Vector2 GetLocalPosition() const { return {X, Y}; }
    void SetLocalPosition(Vector2 p) {
        X = p.x;
        Y = p.y;
    }
    void SetToSetupPose();

    // Skeleton space.
    float WorldX() const { return worldX_; }
    float WorldY() const { return worldY_; }
    Vector2 WorldPosition() const { return {worldX_, worldY_}; }
    // Degrees, counter-clockwise, of the bone's x axis in skeleton space.
    float WorldRotationX() const;
    float WorldScaleX() const;
    float WorldScaleY() const;
    // The 2×2 part of the world transform: skeleton = [A B; C D] · local + (WorldX, WorldY).
    float A() const { return a_; }
    float B() const { return b_; }
    float C() const { return c_; }
    float D() const { return d_; }
    Vector2 LocalToWorld(Vector2 local) const;
    Vector2 WorldToLocal(Vector2 world) const;
    // Scene world position through the skeleton's object transform.
    Vector3 GetWorldPosition(const Transform& skeletonTransform) const;

  private:
    friend class Skeleton;
    const BoneData* data_ = nullptr;
    int index_ = 0;
    int parent_ = -1;
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
    // Cosine and sine of trigRotation_ (radians), kept while the bone does not turn.
    float trigRotation_ = 0, cos_ = 1, sin_ = 0;
};

class Slot {
  public:
    const SlotData& Data() const { return *data_; }
    const std::string& Name() const { return data_->name; }
    int Index() const { return index_; }
    int BoneIndex() const { return data_->bone; }

    // The attachment name shown (none: the slot is empty).
    std::optional<std::string> Attachment;
    Color color = Color::white();

    void SetToSetupPose();

  private:
    friend class Skeleton;
    const SlotData* data_ = nullptr;
    int index_ = 0;
};

// Copyable value: a copy poses independently and shares the (immutable) data. Pointers from FindBone and
// FindSlot stay valid for the skeleton's life (copies have their own bones).
class Skeleton {
  public:
    Skeleton() = default;
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
    bool Valid() const { return data_ != nullptr; }

    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }

    Bone* FindBone(std::string_view name);
    const Bone* FindBone(std::string_view name) const;
    Slot* FindSlot(std::string_view name);
    const Slot* FindSlot(std::string_view name) const;

    // The skin whose attachments the slots show ("default" until set). An unknown name is refused
    // with an error line and keeps the current skin; returns whether it was taken. Slots keep their
    // attachment names: the new skin's sprites for them show at once.
    bool SetSkin(const std::string& name);
    const std::string& Skin() const { return skin_; }

    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void SetToSetupPose();
    // World transforms of every bone from the local poses (parents first), then the data's aim
    // constraints in order. Local poses are not changed by the constraints.
    void UpdateWorldTransform();

    // The sprite a slot shows: its attachment name through the skin, then "default"; the name itself
    // when no skin maps it; none when the slot is empty.
    std::optional<std::string> GetAttachmentSprite(int slotIndex) const;

    // Whole-skeleton tint, multiplied with each slot's colour.
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    Color color = Color::white();

  private:
    // One bone's world transform from its parent's world transform and its local pose.
    void UpdateBoneWorld(Bone& b);
    void ApplyAimConstraints();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::string skin_ = "default";
};

}  // namespace engine
