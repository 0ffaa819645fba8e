// Skeleton: setup pose, skins and the world transforms of the bones.
#include "engine/anim/Skeleton.h"

#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Turns each bone's local position, rotation and scale into a world matrix (a, b, c, d) and
// origin, and resolves which sprite a slot shows. Local values are set first, from the setup pose
// or by callers; UpdateWorldTransform then composes them parent by parent and applies the aim
// constraints. World getters read the stored result, so they show a local change only after the
// next UpdateWorldTransform.
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr float kRadToDeg = 180.f / std::numbers::pi_v<float>;
}  // namespace

void Bone::SetToSetupPose() {
    X = data_->x;
    Y = data_->y;
    Rotation = data_->rotation;
    ScaleX = data_->scaleX;
    ScaleY = data_->scaleY;
}

// (a, c) is the bone's x axis in skeleton space: a 0 and c 1 give 90 degrees. The result lies
// between -180 and 180.
float Bone::WorldRotationX() const {
    return std::atan2(c_, a_) * kRadToDeg;
}
// The length of the x axis, so a mirrored bone also reads as positive.
float Bone::WorldScaleX() const {
    return std::sqrt(a_ * a_ + c_ * c_);
}
float Bone::WorldScaleY() const {
    return std::sqrt(b_ * b_ + d_ * d_);
}

Vector2 Bone::LocalToWorld(Vector2 p) const {
    return {a_ * p.x + b_ * p.y + worldX_, c_ * p.x + d_ * p.y + worldY_};
}

Vector2 Bone::WorldToLocal(Vector2 w) const {
    float det = a_ * d_ - b_ * c_;
    // A bone with an axis scaled to zero has no inverse; this returns a default point and avoids
    // dividing by almost zero.
    if (std::fabs(det) < 1e-12f) return {};
    float x = w.x - worldX_, y = w.y - worldY_;
    // Inverse of LocalToWorld: with scale 2 and origin (1, 0), the world point (5, 4) gives (2,
    // 2).
    return {(d_ * x - b_ * y) / det, (a_ * y - c_ * x) / det};
}

Vector3 Bone::GetWorldPosition(const Transform& skeletonTransform) const {
    return skeletonTransform.TransformPoint(Vector3(worldX_, worldY_, 0));
}

void Slot::SetToSetupPose() {
    Attachment = data_->attachment;
    color = data_->color;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Without data the skeleton stays empty, with no bones or slots.
    if (!data_) return;
    const auto& bones = data_->Bones();
    bones_.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        // Points into the shared data, which data_ keeps alive. It must be set before
        // SetToSetupPose, which reads through it.
        bones_[i].data_ = &bones[i];
        bones_[i].index_ = static_cast<int>(i);
        bones_[i].parent_ = bones[i].parent;
    }
    const auto& slots = data_->Slots();
    slots_.resize(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        slots_[i].data_ = &slots[i];
        slots_[i].index_ = static_cast<int>(i);
    }
    SetToSetupPose();
    // Needs the local pose from the line above, so the order matters.
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (auto& b : bones_)
        if (b.Name() == name) return &b;
    return nullptr;
}
const Bone* Skeleton::FindBone(std::string_view name) const {
    // The cast only reuses the search, which changes nothing.
    return const_cast<Skeleton*>(this)->FindBone(name);
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (auto& s : slots_)
        if (s.Name() == name) return &s;
    return nullptr;
}
const Slot* Skeleton::FindSlot(std::string_view name) const {
    return const_cast<Skeleton*>(this)->FindSlot(name);
}

bool Skeleton::SetSkin(const std::string& name) {
    if (!data_) {
        Debug::LogError("Skin not found: " + name + " (no skeleton data)");
        return false;
    }
    if (!data_->FindSkin(name)) {
        Debug::LogError("Skin not found: " + name + " in " + data_->Name());
        return false;
    }
    // Reached only for a skin that exists, so a failed call keeps the previous one. Slots are not
    // touched; GetAttachmentSprite looks the name up on each call.
    skin_ = name;
    return true;
}

void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) b.SetToSetupPose();
}
void Skeleton::SetSlotsToSetupPose() {
    for (auto& s : slots_) s.SetToSetupPose();
}
void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

// Reads the parent's world values, so the parent must be up to date first.
void Skeleton::UpdateBoneWorld(Bone& b) {
    const float r = b.Rotation * kDegToRad;
    // Sine and cosine are recomputed only when the rotation has changed.
    if (r != b.trigRotation_) {
        b.trigRotation_ = r;
        b.cos_ = std::cos(r);
        b.sin_ = std::sin(r);
    }
    const float cs = b.cos_, sn = b.sin_;
    // local = T(x, y) · R(r) · S(sx, sy)
    float la = cs * b.ScaleX, lb = -sn * b.ScaleY, lc = sn * b.ScaleX, ld = cs * b.ScaleY;
    int p = b.ParentIndex();
    // Without a valid parent the local matrix is the world matrix.
    if (p < 0 || p >= static_cast<int>(bones_.size())) {
        b.a_ = la, b.b_ = lb, b.c_ = lc, b.d_ = ld;
        b.worldX_ = b.X;
        b.worldY_ = b.Y;
        return;
    }
    const Bone& pb = bones_[p];
    b.a_ = pb.a_ * la + pb.b_ * lc;
    b.b_ = pb.a_ * lb + pb.b_ * ld;
    b.c_ = pb.c_ * la + pb.d_ * lc;
    b.d_ = pb.c_ * lb + pb.d_ * ld;
    // A parent turned 90 degrees at (10, 0) puts a child with X 5 at (10, 5).
    b.worldX_ = pb.a_ * b.X + pb.b_ * b.Y + pb.worldX_;
    b.worldY_ = pb.c_ * b.X + pb.d_ * b.Y + pb.worldY_;
}

void Skeleton::UpdateWorldTransform() {
    for (auto& b : bones_) UpdateBoneWorld(b);
    // Runs last because it needs the world position of targets anywhere in the list.
    ApplyAimConstraints();
}

// The world matrix of an aimed bone turns by the angle between its x axis and the way to the target;
// a target on the bone's own origin leaves it as posed. Bones come parents first, so one pass over the
// later bones re-poses every descendant.
void Skeleton::ApplyAimConstraints() {
    if (!data_) return;
    const int count = static_cast<int>(bones_.size());
    for (const AimConstraintData& aim : data_->AimConstraints()) {
        if (aim.target < 0 || aim.target >= count) continue;
        // Read once per constraint, so all its bones aim at the same point even if turning one
        // moves the target.
        const Vector2 goal = bones_[aim.target].WorldPosition();
        for (int index : aim.bones) {
            if (index < 0 || index >= count || index == aim.target) continue;
            Bone& b = bones_[index];
            const float dx = goal.x - b.worldX_, dy = goal.y - b.worldY_;
            if (dx * dx + dy * dy < 1e-12f) continue;
            // An x axis at 30 degrees and a target at 90 give a turn of 60.
            const float turn = std::atan2(dy, dx) - std::atan2(b.c_, b.a_);
            const float cs = std::cos(turn), sn = std::sin(turn);
            // Turns both axes about the bone's own origin, which stays put. New values go to
            // temporaries because each pair needs both old ones. Rotation is not changed, so the
            // next UpdateWorldTransform starts from the pose again.
            const float a = cs * b.a_ - sn * b.c_, c = sn * b.a_ + cs * b.c_;
            const float bb = cs * b.b_ - sn * b.d_, d = sn * b.b_ + cs * b.d_;
            b.a_ = a, b.b_ = bb, b.c_ = c, b.d_ = d;
            // Marks the aimed bone and its descendants. The aimed bone itself is not recomputed,
            // as that would undo the turn. A descendant aimed earlier is rebuilt from its local
            // values and loses its turn, so ancestors have to be aimed first.
            std::vector<bool> moved(bones_.size(), false);
            moved[index] = true;
            for (int j = index + 1; j < count; ++j) {
                const int p = bones_[j].ParentIndex();
                if (p < 0 || !moved[p]) continue;
                UpdateBoneWorld(bones_[j]);
                moved[j] = true;
            }
        }
    }
}

std::optional<std::string> Skeleton::GetAttachmentSprite(int slotIndex) const {
    if (!data_ || slotIndex < 0 || slotIndex >= static_cast<int>(slots_.size())) return std::nullopt;
    const auto& att = slots_[slotIndex].Attachment;
    if (!att) return std::nullopt;
    // The chosen skin wins, then the default skin; if neither maps this slot and attachment, the
    // attachment's own name is the sprite.
    if (const SkinData* skin = data_->FindSkin(skin_))
        if (const std::string* s = skin->Find(slotIndex, *att)) return *s;
    if (const SkinData* def = data_->DefaultSkin())
        if (const std::string* s = def->Find(slotIndex, *att)) return *s;
    return *att;
}

}  // namespace engine
