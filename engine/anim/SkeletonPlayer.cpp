// SkeletonPlayer: initialisation, stepping and drawing the slots as sprites at their bones.
#include "engine/anim/SkeletonPlayer.h"

#include <cmath>
#include <utility>

#include "engine/anim/SkeletonSprites.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"

namespace engine {

void SkeletonPlayer::Initialize(bool overwrite) {
    if (!overwrite && skeleton_.Valid() && skeleton_.Data() == skeletonDataAsset) return;
    if (!skeletonDataAsset && skeletonDataLoader) {
        const auto load = std::exchange(skeletonDataLoader, nullptr);  // asked once, found or not
        skeletonDataAsset = load();
    }
    posePending_ = false;  // a new skeleton is posed below
    if (!skeletonDataAsset) {
        skeleton_ = Skeleton();
        state_.SetData(nullptr);
        return;
    }
    skeleton_ = Skeleton(skeletonDataAsset);
    state_.SetData(skeletonDataAsset);
    if (!initialSkinName.empty() && initialSkinName != "default") skeleton_.SetSkin(initialSkinName);
    if (!startingAnimation.empty()) state_.SetAnimation(0, startingAnimation, startingLoop);
    state_.Apply(skeleton_);
    skeleton_.UpdateWorldTransform();
}

void SkeletonPlayer::Update(float delta) {
    Initialize(false);  // data set after Awake (builders) is picked up here
    if (!valid()) return;
    state_.Update(delta * timeScale);
    posePending_ = true;
}

void SkeletonPlayer::Pose() const {
    if (!posePending_) return;
    posePending_ = false;
    state_.Apply(skeleton_);
    skeleton_.UpdateWorldTransform();
}

void SkeletonPlayer::Step() {
    Update(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void SkeletonPlayer::Draw(Renderer& renderer, const UIAffine& toPixels, Color tint, BlendMode blend) const {
    if (!valid()) return;
    Pose();
    Color base = tint * skeleton_.color;
    const auto& bones = skeleton_.Bones();
    const auto& slots = skeleton_.Slots();
    for (const Slot& slot : slots) {
        auto spriteName = skeleton_.GetAttachmentSprite(slot.Index());
        if (!spriteName) continue;
        Color c = base * slot.color;
        if (c.a <= 0) continue;
        auto sprite = SkeletonSprites::Get(*spriteName);
        if (!sprite || !sprite->texture()) continue;
        int bi = slot.BoneIndex();
        if (bi < 0 || bi >= static_cast<int>(bones.size())) continue;
        const Bone& b = bones[bi];
        // Bone space to pixels: x' = a x + c y + tx, y' = b x + d y + ty.
        UIAffine bone{b.A(), b.C(), b.B(), b.D(), b.WorldX(), b.WorldY()};
        UIAffine m = toPixels * bone;
        float sx = std::sqrt(m.a * m.a + m.b * m.b);
        if (sx < 1e-6f) continue;
        float det = m.Determinant();
        float sy = std::fabs(det) / sx;
        Vector2 size = sprite->bounds();
        float w = size.x * sx, h = size.y * sy;
        if (w <= 0 || h <= 0) continue;
        // Draw pixels run y down: an unmirrored bone space has a negative determinant here.
        bool mirrored = det > 0;
        Vector2 o{m.tx, m.ty};
        Vector2 pv = sprite->pivot();
        DrawQuad q;
        q.texture = sprite->texture().get();
        q.src = sprite->rect();
        // A mirror is drawn as a horizontal flip turned half a turn more (the same picture as a
        // vertical flip): SDL's software renderer draws nothing for vertical flips at angles that
        // are not right angles.
        float angle = std::atan2(m.b, m.a) * Mathf::Rad2Deg;
        Vector2 pivot{pv.x, 1 - pv.y};  // fraction of dst, from its top-left corner
        if (mirrored) {
            angle += 180;
            pivot.x = 1 - pv.x;
        }
        if (angle > 180) angle -= 360;
        q.dst = {o.x - pivot.x * w, o.y - pivot.y * h, w, h};
        q.pivot = pivot;
        q.angle = angle;
        q.flip = mirrored ? Flip::Horizontal : Flip::None;
        q.color = c;
        q.blend = blend;
        renderer.Draw(q);
    }
}

}  // namespace engine
