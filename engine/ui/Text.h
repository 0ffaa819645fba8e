// Text: a UTF-8 label with rich-text tags, outline, alignment, wrapping and preferred size.
#pragma once

#include <memory>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// Sizes are canvas units; the label is laid out at the canvas's pixel scale when drawn, so it stays
// sharp on any screen. The layout is cached until the text, a setting, the rect or the scale changes.
class Text : public Graphic, public ILayoutElement {
  public:
    Text() = default;
    Text(const Text&) = default;

    const std::string& text() const { return settings_.text; }
    void SetText(std::string text);
    const std::string& font() const { return settings_.font; }
    void SetFont(std::string font);
    int fontSize() const { return settings_.fontSize; }
    // At least 1.
    void SetFontSize(int size);
    FontStyle fontStyle() const { return settings_.fontStyle; }
    void SetFontStyle(FontStyle s);
    TextAnchor alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor a);
    HorizontalWrapMode horizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m);
    float lineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float s);
    bool supportRichText() const { return settings_.richText; }
    void SetSupportRichText(bool v);
    // Outline drawn around the glyphs in outlineColor (width in canvas units).
    bool outline() const { return settings_.outline; }
    void SetOutline(bool v);
    Color outlineColor() const { return settings_.outlineColor; }
    void SetOutlineColor(Color c);
    int outlineWidth() const { return settings_.outlineWidth; }
    void SetOutlineWidth(int w);

    // The unwrapped width, and the height when wrapped at the rect's width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    // Size the text wants inside a box of `width` (0: unbounded). Height is the wrapped height; when
    // `height` > 0 it is at most that (truncating) unless vertical overflow is on.
    Vector2 GetPreferredValues(float width = 0, float height = 0) const;
    // The rect takes the preferred size (unbounded width).
    void SetNativeSize() override;

    // The visible text without tags of the last layout.
    std::string plainText() const;

    void Draw(UIDrawContext& ctx) const override;

  private:
    void Changed();
    TextSettings settings_;
    // Cache of the drawn layout (shared by copies; rebuilt on any change of key).
    mutable std::shared_ptr<const TextLayout> layout_;
    mutable int cachedPixelSize_ = -1;
    mutable Vector2 cachedBox_{-1, -1};
    mutable uint64_t cachedRevision_ = 0;
    mutable float cachedPreferredWidth_ = -1;
    mutable float cachedHeightWidth_ = -1;  // the wrap width cachedPreferredHeight_ holds (-1: none)
    mutable float cachedPreferredHeight_ = 0;
    mutable Color cachedColor_{-1, -1, -1, -1};
    uint64_t revision_ = 1;
};

}  // namespace engine
