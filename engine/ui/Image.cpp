// Image: sprite geometry (simple, sliced, filled) and native size.
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

// Works out how large a sprite is in canvas units and which rectangles of texels to draw for it.
// SpriteSize and pixelsPerUnit feed the preferred and native sizes, so setters that affect them
// mark the layout dirty. Draw handles sliced, tiled and filled images in turn, and whatever none
// of these takes ends as one rectangle.
void Image::SetSprite(std::shared_ptr<Sprite> s) {
    sprite_ = std::move(s);
    SetLayoutDirty();
}
void Image::SetOverrideSprite(std::shared_ptr<Sprite> s) {
    overrideSprite_ = std::move(s);
    SetLayoutDirty();  // the preferred size follows the sprite shown
}
void Image::SetPixelsPerUnitMultiplier(float v) {
    // The floor keeps the scale above zero, and NaN lands on it too, because the comparison is
    // then false.
    ppuMultiplier_ = v > 0.01f ? v : 0.01f;
    SetLayoutDirty();
}

void Image::SetFillAmount(float f) {
    // NaN and infinity become 0, which draws nothing when filled. The fill does not change the
    // preferred size, so the layout stays as it is.
    fillAmount_ = std::isfinite(f) ? Mathf::Clamp01(f) : 0.f;
}

// Size in texels: the sprite's rect, else the whole texture when that rect is empty, else zero.
Vector2 Image::SpriteSize() const {
    const auto& s = overrideSprite();
    if (!s) return {};
    Rect r = s->rect();
    if (r.width > 0 && r.height > 0) return r.size();
    if (s->texture())
        return {static_cast<float>(s->texture()->width()), static_cast<float>(s->texture()->height())};
    return {};
}

float Image::pixelsPerUnit() const {
    float spritePpu = overrideSprite() ? overrideSprite()->pixelsPerUnit() : 100.f;
    float ref = 100.f;
    if (Canvas* c = canvas()) ref = c->referencePixelsPerUnit();
    // Texels per canvas unit. A sprite of 200 against a reference of 100 gives 2, so 64 texels
    // span 32 units. Results near zero become 1 because callers divide by this.
    float ppu = spritePpu / (ref > 0 ? ref : 100.f) * ppuMultiplier_;
    return ppu > 1e-4f ? ppu : 1.f;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !overrideSprite()) return;
    Vector2 size = SpriteSize() / pixelsPerUnit();
    // Joins the anchors so that the size delta is the full size and not an addition to a stretched
    // rect.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(size);
}

float Image::preferredWidth() const {
    return overrideSprite() ? SpriteSize().x / pixelsPerUnit() : 0.f;
}
float Image::preferredHeight() const {
    return overrideSprite() ? SpriteSize().y / pixelsPerUnit() : 0.f;
}

Rect Image::DrawnRect() const {
    RectTransform* rt = rectTransform();
    return FitRect(rt ? rt->rect() : Rect{});
}

Rect Image::FitRect(Rect r) const {
    Vector2 ss = SpriteSize();
    if (!preserveAspect_ || ss.x <= 0 || ss.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = ss.x / ss.y, rectRatio = r.width / r.height;
    RectTransform* rt = rectTransform();
    Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
    // A sprite wider in proportion than the rect keeps the full width and loses height. A 200 x
    // 100 sprite in a 100 x 100 rect is drawn 50 high, and a pivot of 0.5 puts 25 units below it.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
    }
    float w = r.height * spriteRatio;
    return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
}

void Image::Draw(UIDrawContext& ctx) const {
    Color c = ctx.Final(color_ * tint_);
    const auto& sp = overrideSprite();
    const Texture* tex = sp && sp->texture() ? sp->texture().get() : nullptr;
    Vector2 ss = SpriteSize();
    Rect src = sp ? sp->rect() : Rect{};
    if (src.width <= 0 || src.height <= 0) src = {0, 0, ss.x, ss.y};
    Rect r = ctx.placement().localRect;

    // Without a border there is nothing to slice, and the image goes on to the single rectangle at
    // the end.
    if (type_ == Type::Sliced && sp &&
        (sp->border().x > 0 || sp->border().y > 0 || sp->border().z > 0 || sp->border().w > 0)) {
        Vector4 b = sp->border();  // texels: x left, y bottom, z right, w top
        float ppu = pixelsPerUnit();
        float l = b.x / ppu, bo = b.y / ppu, ri = b.z / ppu, t = b.w / ppu;
        // Borders shrink together when the rect is smaller than they are.
        if (l + ri > r.width && l + ri > 0) {
            // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, which leaves no
            // middle. The texel borders stay whole, so the corners are squeezed, not cropped.
            float k = r.width / (l + ri);
            l *= k;
            ri *= k;
        }
        if (bo + t > r.height && bo + t > 0) {
            float k = r.height / (bo + t);
            bo *= k;
            t *= k;
        }
        float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - ri, r.xMax()};
        float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - t, r.yMax()};
        float sxs[4] = {src.x, src.x + b.x, src.xMax() - b.z, src.xMax()};
        // Texel rows run top-down: local row 0 (bottom) is the last band.
        float sys[4] = {src.yMax(), src.yMax() - b.y, src.y + b.w, src.y};
        for (int yi = 0; yi < 3; ++yi)
            for (int xi = 0; xi < 3; ++xi) {
                Rect lr{xs[xi], ys[yi], xs[xi + 1] - xs[xi], ys[yi + 1] - ys[yi]};
                Rect sr{sxs[xi], sys[yi + 1], sxs[xi + 1] - sxs[xi], sys[yi] - sys[yi + 1]};
                // Drops empty bands, such as a side without a border or a middle used up by
                // shrunken borders.
                if (lr.width <= 0 || lr.height <= 0 || sr.width <= 0 || sr.height <= 0) continue;
                ctx.DrawLocalRect(lr, tex, sr, c);
            }
        return;
    }

    if (type_ == Type::Tiled && tex && ss.x > 0 && ss.y > 0) {
        // Whole tiles of the sprite's native size from the lower-left corner; the last row and column
        // are cut (with their texels) at the rect's edge. At most 64 x 64 tiles.
        float ppu = pixelsPerUnit();
        // The tile limit is kept by enlarging tiles: tiles 50 wide in a rect 6400 wide are drawn
        // 100 wide.
        float tw = std::max(src.width / ppu, r.width / 64.f),
              th = std::max(src.height / ppu, r.height / 64.f);
        // The small tolerance stops rounding error from adding a sliver of a tile at the edge.
        for (float y = r.yMin(); y < r.yMax() - 1e-4f; y += th) {
            float h = std::min(th, r.yMax() - y);
            for (float x = r.xMin(); x < r.xMax() - 1e-4f; x += tw) {
                float w = std::min(tw, r.xMax() - x);
                // A last tile with 20 of its 50 units left shows 0.4 of the texels, so the pattern
                // is cut and not squashed.
                float fx = w / tw, fy = h / th;
                // The tile's bottom rows are the last texel rows.
                Rect sr{src.x, src.yMax() - src.height * fy, src.width * fx, src.height * fy};
                ctx.DrawLocalRect({x, y, w, h}, tex, sr, c);
            }
        }
        return;
    }
    // Comes after the sliced and tiled branches, so keeping the aspect has no effect on what those
    // draw.
    Rect d = FitRect(r);
    if (type_ == Type::Filled) {
        float f = fillAmount_;
        if (f <= 0) return;
        // Radial fills are drawn as a vertical fill from the bottom (no wedge geometry in the renderer).
        bool horizontal = fillMethod_ == FillMethod::Horizontal;
        // Relies on the order of the fill methods: those after Vertical ignore the origin.
        bool fromFar = fillMethod_ <= FillMethod::Vertical && fillOrigin_ == 1;
        if (horizontal) {
            // Rect and texels are cut by the same fraction, so the picture is uncovered without
            // stretching. At 0.25, a width of 200 shows 50 units and 64 texels give 16.
            float w = d.width * f, sw = src.width * f;
            Rect lr = fromFar ? Rect{d.xMax() - w, d.y, w, d.height} : Rect{d.x, d.y, w, d.height};
            Rect sr =
                fromFar ? Rect{src.xMax() - sw, src.y, sw, src.height} : Rect{src.x, src.y, sw, src.height};
            ctx.DrawLocalRect(lr, tex, sr, c);
        } else {
            float h = d.height * f, sh = src.height * f;
            Rect lr = fromFar ? Rect{d.x, d.yMax() - h, d.width, h} : Rect{d.x, d.y, d.width, h};
            // Texel rows run downwards, so a fill from the top takes the first rows and one from
            // the bottom the last.
            Rect sr =
                fromFar ? Rect{src.x, src.y, src.width, sh} : Rect{src.x, src.yMax() - sh, src.width, sh};
            ctx.DrawLocalRect(lr, tex, sr, c);
        }
        return;
    }
    ctx.DrawLocalRect(d, tex, src, c);
}

}  // namespace engine
