// Text layout and drawing on SDL2_ttf: rich-text tags, outline, alignment, wrapping, preferred size.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// Where the text block sits in its box.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// What to lay out. Sizes are output pixels.
struct TextSettings {
    std::string text;                 // UTF-8
    std::string font = "DejaVuSans";  // a font file stem under the fonts folders (see Fonts)
    int fontSize = 32;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::white();
    // Tags <color=#RRGGBB[AA]> or <color=name>, <size=N>, <b>, <i> and their closings. A tag that does not
    // parse is shown as text.
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    // Truncate drops whole lines that do not fit the box's height.
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.f;  // multiple of the font's line height
    bool outline = false;
    Color outlineColor = Color::black();
    int outlineWidth = 2;  // pixels
};

// A piece of text of one style placed in the box.
struct TextRun {
    std::shared_ptr<Texture> texture;         // white glyphs: tinted by `color` when drawn
    std::shared_ptr<Texture> outlineTexture;  // null without outline; drawn under, tinted outlineColor
    Rect rect{};                              // box-local pixels, top-left origin, y down
    Color color = Color::white();
    int line = 0;
};

class TextLayout {
  public:
    // Lays `settings` out in a box of `boxSize` pixels (a width or height of 0 or less: unbounded).
    // Glyph textures come from a cache shared by every layout.
    static TextLayout Build(const TextSettings& settings, Vector2 boxSize);
    // Size the text wants: its unwrapped width (at most `width` when it wraps and width > 0) and the height
    // of its lines wrapped at `width`. An empty text is 0 wide and one line high.
    static Vector2 PreferredSize(const TextSettings& settings, float width = 0);
    static float PreferredWidth(const TextSettings& settings);
    static float PreferredHeight(const TextSettings& settings, float width);

    const std::vector<TextRun>& runs() const { return runs_; }
    int lineCount() const { return lineCount_; }
    // Extent of the laid-out lines (before alignment).
    Vector2 contentSize() const { return contentSize_; }
    // The visible text without tags (UTF-8), one "\n" between laid-out lines.
    const std::string& plainText() const { return plain_; }

    // Draws at `origin` (output pixels of the box's top-left corner); `alpha` multiplies every colour.
    void Draw(Renderer& renderer, Vector2 origin, float alpha = 1.f, float scale = 1.f) const;

  private:
    std::vector<TextRun> runs_;
    int lineCount_ = 0;
    Vector2 contentSize_{};
    std::string plain_;
    Color outlineColor_ = Color::black();
    int outlineWidth_ = 0;
};

// Font files: the assets "fonts" folder, then /usr/share/fonts/truetype/dejavu/.
class Fonts {
  public:
    // Cached text runs kept across frames before the oldest are dropped.
    static void SetCacheCapacity(size_t runs);
    static size_t CachedRuns();
    static void ClearCache();
    // True when the named font opens (e.g. "DejaVuSans", "DejaVuSans-Bold").
    static bool Exists(const std::string& font);
};

}  // namespace engine
