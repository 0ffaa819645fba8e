// RectTransform: anchor math and the derived local position.
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Derives each rect and local position from anchors, pivot, size delta and anchored position,
// measured against the parent's rect. Most setters store a value and call RefreshLocal, which
// raises the version counters and recomputes this node, plus its descendants when its rect may
// change. Reading rect() recomputes lazily, while SetLocalPosition works backwards from a position
// to the anchored value. Without a parent rect, the parent counts as an empty rect at the origin.
RectTransform* RectTransform::parentRect() const {
    return Of(parent());
}

Rect RectTransform::ParentRectOrZero() const {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    // The kept rect holds only while its version equals rectEpoch_. After a mismatch the parent's
    // rect is read first, so the check repeats up the chain.
    if (*rectVersion_ == rectEpoch_) return rectCache_;
    Rect pr = ParentRectOrZero();
    // The anchors take a share of the parent and the size delta is added: parent width 400,
    // anchors 0.25 to 0.75 and delta -20 give 180.
    Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    // The rect is relative to the pivot, which sits at its origin: width 100 with pivot 0.5 starts
    // at x = -50.
    rectCache_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    *rectVersion_ = rectEpoch_;
    return rectCache_;
}

Rect RectTransform::RefreshFromParentRect(const Rect& pr, bool recurse) {
    Vector2 aMin{pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y};
    Vector2 aMax{pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y};
    // The reference point lies between the anchors at the pivot's fraction. Anchors at -100 and
    // 100 with pivot 0.5 give 0, so an anchored x of 15 becomes local x 15.
    Vector2 ref{aMin.x + (aMax.x - aMin.x) * pivot_.x, aMin.y + (aMax.y - aMin.y) * pivot_.y};
    localPosition_.x = ref.x + anchoredPosition_.x;
    localPosition_.y = ref.y + anchoredPosition_.y;
    MarkWorldStale();
    Vector2 size{pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    Rect own{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    if (recurse) {
        // A recursive refresh follows a change of this rect's values, from its true parent rect: the
        // subtree's kept rects are made again here.
        rectCache_ = own;
        *rectVersion_ = rectEpoch_;
        if (gameObject())
            for (auto& ch : gameObject()->children())
                if (auto* rt = Of(ch->transform())) rt->RefreshFromParentRect(own, true);
    }
    return own;
}

// Decides whether a change can matter to a layout controller. Controllers without a RectTransform
// cannot be located, so one of them makes every change count. The parent is checked because a
// group there arranges this node, and a rect change with children counts without searching the
// subtree.
bool RectTransform::ReachesControllers(bool rectChange) const {
    if (unplacedControllers_ > 0 || slots_->controllers > 0) return true;
    if (const RectTransform* p = parentRect(); p && p->slots_->controllers > 0) return true;
    return rectChange && gameObject() && !gameObject()->children().empty();
}

void RectTransform::MarkChanged(bool rectChange) {
    ++layoutVersion_;
    if (ReachesControllers(rectChange)) ++controllerVersion_;
}

void RectTransform::MarkChangedOn(const Component* component) {
    if (RectTransform* rt = component ? Of(component->transform()) : nullptr)
        rt->MarkChanged(false);
    else
        MarkLayoutDirty();
}

// Each count added must be taken back with the opposite delta while the controller still resolves
// to the same RectTransform, or one of the two counters stays off.
void RectTransform::CountController(Component* controller, int delta) {
    RectTransform* rt = controller ? Of(controller->transform()) : nullptr;
    if (rt)
        rt->slots_->controllers += delta;
    else
        unplacedControllers_ += delta;
}

// Pass false for children only when the rect itself is unchanged: child positions depend on this
// rect, which is relative to the pivot and does not move with the anchored position.
void RectTransform::RefreshLocal(bool children) {
    MarkChanged(true);
    RefreshFromParentRect(ParentRectOrZero(), children);
}

void RectTransform::ForceUpdateRectTransforms() {
    RefreshLocal(true);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    RefreshLocal(true);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    RefreshLocal(true);
}
void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    RefreshLocal(true);
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    RefreshLocal(false);
}
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    anchoredPosition_ = {v.x, v.y};
    // Anchors only determine x and y, so z goes straight into the local position and later
    // refreshes leave it alone.
    localPosition_.z = v.z;
    MarkWorldStale();
    RefreshLocal(false);
}
void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    RefreshLocal(true);
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}
Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}
void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the lower-left corner and keeps the upper-right one. With size delta 100, pivot 0.5
    // and anchored 20 the offsets are -30 and 70; setting the minimum to -10 gives d = 20, size
    // delta 80 and anchored 30, so the maximum stays 70.
    Vector2 d = v - offsetMin();
    sizeDelta_ -= d;
    anchoredPosition_ += Vector2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
    RefreshLocal(true);
}
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ += d;
    anchoredPosition_ += Vector2{d.x * pivot_.x, d.y * pivot_.y};
    RefreshLocal(true);
}

// Solves the size formula for the size delta, leaving the anchors alone: size 300 under a parent
// 400 wide with anchors 0 to 1 stores -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = ParentRectOrZero();
    Vector2 sd = sizeDelta_;
    if (axis == Axis::Horizontal)
        sd.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        sd.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    // Unchanged values leave the layout as it is (a parent's change refreshes its children itself).
    if (sd == sizeDelta_) return;
    sizeDelta_ = sd;
    RefreshLocal(true);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    bool far = edge == Edge::Top || edge == Edge::Right;
    float anchor = far ? 1.f : 0.f;
    float& aMin = vertical ? anchorMin_.y : anchorMin_.x;
    float& aMax = vertical ? anchorMax_.y : anchorMax_.x;
    float& sd = vertical ? sizeDelta_.y : sizeDelta_.x;
    float& ap = vertical ? anchoredPosition_.y : anchoredPosition_.x;
    float pv = vertical ? pivot_.y : pivot_.x;
    // Insets are positive inwards, so they turn negative from the top or right edge. Inset 10,
    // size 40 and pivot 0.5 give 30 from the left but -30 from the top.
    const float pos = far ? -inset - size * (1 - pv) : inset + size * pv;
    // Unchanged values leave the layout as it is (a parent's change refreshes its children itself).
    if (aMin == anchor && aMax == anchor && sd == size && ap == pos) return;
    aMin = aMax = anchor;
    sd = size;
    ap = pos;
    RefreshLocal(true);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

void RectTransform::RefreshChain() const {
    const_cast<RectTransform*>(this)->RefreshFromRoot();
}

// Climbs to the topmost rect first, then recomputes downwards, each level handing its fresh rect
// to the next instead of reading the kept one.
Rect RectTransform::RefreshFromRoot() {
    RectTransform* p = parentRect();
    return RefreshFromParentRect(p ? p->RefreshFromRoot() : Rect{}, false);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    RefreshChain();
    auto c = GetLocalCorners();
    TransformPoints(c);
    return c;
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Rect pr = ParentRectOrZero();
    Vector2 aMin{pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y};
    Vector2 aMax{pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y};
    Vector2 ref{aMin.x + (aMax.x - aMin.x) * pivot_.x, aMin.y + (aMax.y - aMin.y) * pivot_.y};
    // The inverse of the refresh: subtracting the reference point means a later refresh against
    // the same parent rect arrives at this position again.
    const Vector2 anchored = Vector2{p.x, p.y} - ref;
    if (anchored == anchoredPosition_ && p == localPosition_) return;  // the canvas roots, every frame
    anchoredPosition_ = anchored;
    localPosition_ = p;
    MarkWorldStale();
    MarkChanged(false);
}

void RectTransform::OnEnable() {
    RefreshFromParentRect(ParentRectOrZero(), false);
    MarkChanged(false);  // a layout group's children changed
}
void RectTransform::OnDisable() {
    // A group on the parent has to close the gap this child leaves.
    MarkChanged(false);
}

Canvas* RectTransform::GetCanvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace engine
