// Text: settings, preferred sizes and the cached layout drawn at the canvas's pixel scale.
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

// Holds text settings, measures them for layout and draws them from a cached pixel layout. Setters
// store a setting and call Changed, which drops the cached measurements, raises the revision and
// marks the layout dirty. Measurements are then redone on request, while Draw rebuilds its glyph
// layout only when the revision, pixel size, box or base colour differs from the cached one.
// Overall tint and alpha are applied at draw time.
void Text::Changed() {
    ++revision_;
    cachedPreferredWidth_ = -1;
    cachedHeightWidth_ = -1;
    SetLayoutDirty();
}

void Text::SetText(std::string text) {
    // Setting the same string again costs no new measurement or layout.
    if (text == settings_.text) return;
    settings_.text = std::move(text);
    Changed();
}
void Text::SetFont(std::string font) {
    settings_.font = std::move(font);
    Changed();
}
void Text::SetFontSize(int size) {
    settings_.fontSize = size < 1 ? 1 : size;
    Changed();
}
void Text::SetFontStyle(FontStyle s) {
    settings_.fontStyle = s;
    Changed();
}
void Text::SetAlignment(TextAnchor a) {
    settings_.alignment = a;
    Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    settings_.horizontalOverflow = m;
    Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    settings_.verticalOverflow = m;
    Changed();
}
void Text::SetLineSpacing(float s) {
    settings_.lineSpacing = std::isfinite(s) ? s : 1.f;
    Changed();
}
void Text::SetSupportRichText(bool v) {
    settings_.richText = v;
    Changed();
}
void Text::SetOutline(bool v) {
    settings_.outline = v;
    Changed();
}
void Text::SetOutlineColor(Color c) {
    settings_.outlineColor = c;
    // A colour can't alter the measured sizes, so the cached measurements stay and no layout pass
    // is requested.
    ++revision_;
}
void Text::SetOutlineWidth(int w) {
    settings_.outlineWidth = w < 0 ? 0 : w;
    Changed();
}

float Text::preferredWidth() const {
    // Negative marks the cache as empty.
    if (cachedPreferredWidth_ < 0) cachedPreferredWidth_ = TextLayout::PreferredWidth(settings_);
    return cachedPreferredWidth_;
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    float w = rt ? rt->rect().width : 0;
    // Without wrapping the rect's width has no influence, so resizing the rect doesn't cause a new
    // measurement.
    if (settings_.horizontalOverflow != HorizontalWrapMode::Wrap) w = 0;
    // Kept for the width it was measured at; every setting change clears it.
    if (cachedHeightWidth_ != w) {
        cachedPreferredHeight_ = GetPreferredValues(w).y;
        cachedHeightWidth_ = w;
    }
    return cachedPreferredHeight_;
}

Vector2 Text::GetPreferredValues(float width, float height) const {
    Vector2 s = TextLayout::PreferredSize(settings_, width > 0 ? width : 0);
    // Only truncating text is cut to the given height: measured at 60 with a height of 40, it
    // reports 40, while overflowing text still reports 60.
    if (height > 0 && settings_.verticalOverflow == VerticalWrapMode::Truncate && s.y > height) s.y = height;
    return s;
}

void Text::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Anchors that coincide make the size delta the full size instead of an addition to the
    // parent's span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(TextLayout::PreferredSize(settings_, 0));
}

// Read from the layout that Draw builds, so it is empty before the first one exists.
std::string Text::plainText() const {
    return layout_ ? layout_->plainText() : std::string();
}

void Text::Draw(UIDrawContext& ctx) const {
    if (settings_.text.empty()) return;
    const Graphic::Placement& p = ctx.placement();
    float scale = p.canvasScale > 0 ? p.canvasScale : 1.f;
    // Glyphs are laid out in whole pixels, at least 1: size 14 at scale 1.5 gives 21.
    int px = std::max(1, static_cast<int>(std::lround(settings_.fontSize * scale)));
    Vector2 box{p.localRect.width * scale, p.localRect.height * scale};
    // Alpha is fixed at 1 here and joins at draw time, so fading the text doesn't rebuild the
    // layout.
    Color base{color_.r, color_.g, color_.b, 1};
    int ow = std::max(0, static_cast<int>(std::lround(settings_.outlineWidth * scale)));
    if (!layout_ || cachedPixelSize_ != px || cachedBox_ != box || cachedRevision_ != revision_ ||
        cachedColor_ != base) {
        TextSettings st = settings_;
        st.fontSize = px;
        st.outlineWidth = ow;
        st.color = base;  // untagged runs; tags give their own colours
        cachedColor_ = base;
        layout_ = std::make_shared<TextLayout>(TextLayout::Build(st, box));
        cachedPixelSize_ = px;
        cachedBox_ = box;
        cachedRevision_ = revision_;
    }
    // Runs carry their colours; the tint and the alphas multiply at draw time.
    Color c = ctx.Final({tint_.r, tint_.g, tint_.b, tint_.a * color_.a});
    // The local top edge is yMax; run offsets are added to this corner in pixels.
    Vector2 topLeft = ctx.ToPixel(p.toScreen.Apply({p.localRect.xMin(), p.localRect.yMax()}));
    Renderer& r = ctx.renderer();
    for (const TextRun& run : layout_->runs()) {
        Rect dst{topLeft.x + run.rect.x, topLeft.y + run.rect.y, run.rect.width, run.rect.height};
        // Drawn first so that the glyphs cover it.
        if (run.outlineTexture) {
            Color oc = settings_.outlineColor;
            DrawQuad q;
            q.texture = run.outlineTexture.get();
            // The outline texture extends past the glyphs, so it starts ow pixels further left and
            // up and keeps its own size.
            q.dst = {dst.x - ow, dst.y - ow, static_cast<float>(run.outlineTexture->width()),
                     static_cast<float>(run.outlineTexture->height())};
            // Multiplied by the text's final alpha so the outline fades together with the glyphs.
            q.color = {oc.r, oc.g, oc.b, oc.a * c.a};
            q.blend = ctx.blend();
            r.Draw(q);
        }
        if (run.texture) {
            DrawQuad q;
            q.texture = run.texture.get();
            q.dst = dst;
            q.color = run.color * c;
            q.blend = ctx.blend();
            r.Draw(q);
        }
    }
}

}  // namespace engine
