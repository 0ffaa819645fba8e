// Text layout on SDL2_ttf: fonts by name and style, measured words, greedy wrapping, a run texture cache.
#include "engine/text/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/text/RichText.h"

namespace engine {
namespace {

// Turns styled text into positioned textures and draws them. Layout repairs the UTF-8, parses the
// tags into spans, cuts these into words, spaces and breaks, and fills lines greedily by measured
// width. Build aligns those lines, joins neighbouring pieces and gets a texture for each run, so
// Draw has only to place and tint them. The preferred sizes come from the same Layout without
// rendering. Fonts, file lookups, widths and run textures are cached behind F(); the width and run
// keys contain the font pointer, which relies on fonts staying open.
constexpr int kMinSize = 1, kMaxSize = 512;

// Style and outline are set on the font object itself, so each combination needs its own open font
// rather than changing a shared one.
struct FontKey {
    std::string file;
    int size;
    int synthStyle;  // TTF_STYLE_* applied when there is no file for the style
    int outline;
    auto operator<=>(const FontKey&) const = default;
};

struct FontState {
    std::map<FontKey, TTF_Font*> open;
    std::map<std::string, std::string> files;  // font stem -> path ("" when missing)
    std::set<std::string> reported;
    // Run textures: key -> (texture, place in LRU order)
    using Lru = std::list<std::string>;
    // Most recently used first. The iterators in `runs` point into this list, so the two must
    // change together.
    Lru order;
    std::unordered_map<std::string, std::pair<std::shared_ptr<Texture>, Lru::iterator>> runs;
    std::unordered_map<std::string, int> widths;
    size_t capacity = 4096;
    bool ttfReady = false;
};

FontState& F() {
    // Never destroyed (fonts stay open until the process ends): text may be laid out from other
    // statics' destructors.
    static auto* s = new FontState;
    return *s;
}

std::string FindFile(const std::string& stem) {
    auto& s = F();
    auto it = s.files.find(stem);
    if (it != s.files.end()) return it->second;
    std::string found;
    std::error_code ec;
    for (const std::filesystem::path& dir :
         {Platform::AssetsFolder() / "fonts", std::filesystem::path("/usr/share/fonts/truetype/dejavu")}) {
        auto p = dir / (stem + ".ttf");
        // The error_code overload reports a missing or unreadable path as false instead of
        // throwing.
        if (std::filesystem::is_regular_file(p, ec)) {
            found = p.string();
            break;
        }
    }
    // Misses are stored too, as an empty path, so each stem is searched for once. A font file
    // added later is not noticed.
    s.files[stem] = found;
    return found;
}

// The font for a family, style, size and outline; null (after one error line) when nothing opens.
TTF_Font* GetFont(const std::string& family, bool bold, bool italic, int size, int outline) {
    auto& s = F();
    if (!s.ttfReady) {
        // The library may already have been started elsewhere. After a failure `ttfReady` stays
        // false, so the next call tries again but does not log again.
        if (!TTF_WasInit() && TTF_Init() != 0) {
            if (s.reported.insert("ttf").second)
                Debug::LogError(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
            return nullptr;
        }
        s.ttfReady = true;
    }
    // Clamped before the key is built, so sizes 600 and 512 share one font.
    size = std::clamp(size, kMinSize, kMaxSize);
    std::vector<std::string> stems;
    if (bold && italic)
        stems = {family + "-BoldOblique", family + "-BoldItalic"};
    else if (bold)
        stems = {family + "-Bold"};
    else if (italic)
        stems = {family + "-Oblique", family + "-Italic"};
    std::string file;
    // Stops at the first style file that exists; otherwise `file` stays empty and the plain one is
    // tried.
    for (auto& st : stems)
        if (!(file = FindFile(st)).empty()) break;
    int synth = 0;
    if (file.empty()) {
        file = FindFile(family);
        // No file has the style, so SDL_ttf imitates it on the plain face. The flags are kept for
        // the fallback font as well.
        synth = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
        if (file.empty()) {
            if (s.reported.insert(family).second)
                Debug::LogError("Font not found: " + family + ", using DejaVuSans");
            file = FindFile("DejaVuSans");
            if (file.empty()) return nullptr;
        }
    }
    // The key holds the path, not the family, so two missing families that fall back to one file
    // share its fonts.
    FontKey key{file, size, synth, outline};
    auto it = s.open.find(key);
    if (it != s.open.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), size);
    if (!f) {
        if (s.reported.insert(file).second)
            Debug::LogError("Cannot open font " + file + ": " + TTF_GetError());
    } else {
        if (synth) TTF_SetFontStyle(f, synth);
        if (outline > 0) TTF_SetFontOutline(f, outline);
    }
    // A failed open is stored as null, so it is not tried again for the same key.
    s.open[key] = f;
    return f;
}

std::string RunKey(TTF_Font* f, const std::string& text) {
    // The pointer's bytes form a prefix of fixed length, so a font and text pair cannot be
    // confused with another.
    std::string k(reinterpret_cast<const char*>(&f), sizeof f);
    return k + text;
}

int MeasureWidth(TTF_Font* f, const std::string& text) {
    if (!f || text.empty()) return 0;
    auto& s = F();
    std::string key = RunKey(f, text);
    auto it = s.widths.find(key);
    if (it != s.widths.end()) return it->second;
    int w = 0, h = 0;
    // A failed measurement counts as width 0 and is cached like the rest.
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) w = 0;
    // Widths have no usage order, so the whole table is dropped once it passes this size; it
    // refills on demand.
    if (s.widths.size() > 65536) s.widths.clear();
    s.widths[key] = w;
    return w;
}

std::shared_ptr<Texture> RenderRun(TTF_Font* f, const std::string& text) {
    if (!f || text.empty()) return nullptr;
    auto& s = F();
    std::string key = RunKey(f, text);
    auto it = s.runs.find(key);
    if (it != s.runs.end()) {
        // Splicing moves the entry to the front without invalidating the iterator stored in
        // `runs`.
        s.order.splice(s.order.begin(), s.order, it->second.second);
        return it->second.first;
    }
    // Rendered white, so the colour can be applied when drawing and one texture serves every
    // colour.
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surf);
    if (!rgba) return nullptr;
    std::vector<uint8_t> px(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one by one because a surface row may be padded: 5 pixels need 20 bytes, but
    // the pitch can be larger.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(px.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    auto tex = Texture::Create(rgba->w, rgba->h, std::move(px));
    SDL_FreeSurface(rgba);
    if (!tex) return nullptr;
    s.order.push_front(key);
    s.runs[key] = {tex, s.order.begin()};
    while (s.runs.size() > s.capacity && !s.order.empty()) {
        // The map entry goes first, since its key is read from the list node that pop_back
        // destroys. A texture still held by a layout outlives its eviction.
        s.runs.erase(s.order.back());
        s.order.pop_back();
    }
    return tex;
}

// A measured piece of a line: a word, a space run, or a forced break.
struct Piece {
    std::string text;
    // Points into the `spans` of the same LaidOut. Moving that object keeps the pointer valid;
    // copying it would leave the pointer aimed at the old vector.
    const text::Span* span;
    TTF_Font* font;
    int width;
    bool space;
    bool newline;
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0;
    // Stays 0 until a piece with a font is added; Layout then puts in the base font's values.
    int height = 0;
    int ascent = 0;
};

struct LaidOut {
    std::vector<Line> lines;
    std::vector<text::Span> spans;
    int baseLineSkip = 0;
};

LaidOut Layout(const TextSettings& st, float wrapWidth) {
    LaidOut out;
    // Comes first, so measuring, splitting and rendering see the same valid text.
    std::string clean = text::SanitizeUtf8(st.text);
    bool bold = st.fontStyle == FontStyle::Bold || st.fontStyle == FontStyle::BoldAndItalic;
    bool italic = st.fontStyle == FontStyle::Italic || st.fontStyle == FontStyle::BoldAndItalic;
    int baseSize = std::clamp(st.fontSize, kMinSize, kMaxSize);
    out.spans = text::ParseRichText(clean, st.richText, bold, italic, baseSize, st.color);
    TTF_Font* base = GetFont(st.font, bold, italic, baseSize, 0);
    // Without a font the size stands in for the line height and ascent, so lines still take up
    // room.
    out.baseLineSkip = base ? TTF_FontLineSkip(base) : baseSize;
    int baseAscent = base ? TTF_FontAscent(base) : baseSize;
    // A width of 0 or less turns wrapping off, which PreferredWidth relies on.
    bool wrap = st.horizontalOverflow == HorizontalWrapMode::Wrap && wrapWidth > 0;
    // Rounded to whole pixels to match the integer widths: 99.6 gives a limit of 100.
    int limit = wrap ? static_cast<int>(std::floor(wrapWidth + 0.5f)) : 0;

    // There is at least one line from here on, so back() is valid even for empty text.
    out.lines.emplace_back();
    auto newLine = [&] { out.lines.emplace_back(); };
    auto add = [&](Piece p) {
        Line& l = out.lines.back();
        l.width += p.width;
        if (p.font) {
            l.height = std::max(l.height, TTF_FontLineSkip(p.font));
            l.ascent = std::max(l.ascent, TTF_FontAscent(p.font));
        }
        l.pieces.push_back(std::move(p));
    };
    auto place = [&](Piece p) {
        // A break opens a new line and is not stored as a piece.
        if (p.newline) {
            newLine();
            return;
        }
        Line* l = &out.lines.back();
        // Spaces do not cause a wrap; they may run past the limit, and the next word decides.
        if (p.space) {
            add(std::move(p));
            return;
        }
        // With a limit of 100, a line of 80 ending in a 4-pixel space and a word of 30, the sum is
        // 110: the space is removed, the line ends at 76 and the word starts the next one.
        if (wrap && l->width + p.width > limit && !l->pieces.empty()) {
            // Trailing spaces do not count on a wrapped line.
            while (!l->pieces.empty() && l->pieces.back().space) {
                l->width -= l->pieces.back().width;
                l->pieces.pop_back();
            }
            newLine();
            l = &out.lines.back();
        }
        // The line is empty here, since a word this wide has already been moved off any line with
        // pieces.
        if (wrap && p.width > limit) {
            // A word wider than the box breaks between letters.
            std::string rest = p.text;
            while (!rest.empty()) {
                size_t take = 0;
                int w = 0;
                while (take < rest.size()) {
                    size_t n = text::ClusterLength(rest, take);
                    // Measures the whole prefix rather than adding letter widths, as kerning can
                    // make the two differ.
                    int nw = MeasureWidth(p.font, rest.substr(0, take + n));
                    // The first cluster is taken even when it alone exceeds the limit; otherwise
                    // the loop would make no progress. With 10-pixel letters and a limit of 50, a
                    // word of 12 splits into 5, 5 and 2.
                    if (take > 0 && out.lines.back().width + nw > limit) break;
                    take += n;
                    w = nw;
                }
                if (take == 0) break;
                Piece part{rest.substr(0, take), p.span, p.font, w, false, false};
                rest.erase(0, take);
                if (!out.lines.back().pieces.empty() && out.lines.back().width + w > limit) newLine();
                add(std::move(part));
                // No break after the last part, so following text continues on its line.
                if (!rest.empty()) newLine();
            }
            return;
        }
        add(std::move(p));
    };

    for (const text::Span& sp : out.spans) {
        // Spans are placed separately, so a tag inside a word creates a point where the line may
        // wrap.
        TTF_Font* f = GetFont(st.font, sp.bold, sp.italic, sp.size, 0);
        const std::string& t = sp.text;
        size_t i = 0;
        while (i < t.size()) {
            char c = t[i];
            if (c == '\n') {
                place({"", &sp, f, 0, false, true});
                ++i;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                size_t j = i;
                while (j < t.size() && (t[j] == ' ' || t[j] == '\t' || t[j] == '\r')) ++j;
                // A tab or carriage return counts as one space, so the run keeps its length but
                // contains only spaces.
                std::string sps(j - i, ' ');
                place({sps, &sp, f, MeasureWidth(f, sps), true, false});
                i = j;
            } else {
                size_t j = i;
                while (j < t.size() && t[j] != ' ' && t[j] != '\n' && t[j] != '\t' && t[j] != '\r') ++j;
                std::string word = t.substr(i, j - i);
                place({word, &sp, f, MeasureWidth(f, word), false, false});
                i = j;
            }
        }
    }
    for (Line& l : out.lines) {
        if (l.height == 0) {
            l.height = out.baseLineSkip;
            l.ascent = baseAscent;
        }
        // Only the height is scaled, not the ascent, so extra spacing falls below the text: 20 at
        // 1.5 gives 30. Negative spacing counts as 0.
        l.height = static_cast<int>(std::lround(l.height * std::max(0.f, st.lineSpacing)));
    }
    return out;
}

}  // namespace

TextLayout TextLayout::Build(const TextSettings& st, Vector2 box) {
    TextLayout tl;
    tl.outlineColor_ = st.outlineColor;
    LaidOut lo = Layout(st, box.x);
    float total = 0, maxW = 0;
    size_t shown = lo.lines.size();
    for (size_t i = 0; i < lo.lines.size(); ++i) {
        const Line& l = lo.lines[i];
        // Drops whole lines, with half a pixel of tolerance. Lines of 20 in a box of 50 reach 40,
        // then 60, so two are shown. A first line that is too tall leaves none.
        if (st.verticalOverflow == VerticalWrapMode::Truncate && box.y > 0 &&
            total + l.height > box.y + 0.5f) {
            shown = i;
            break;
        }
        total += static_cast<float>(l.height);
        maxW = std::max(maxW, static_cast<float>(l.width));
    }
    tl.lineCount_ = static_cast<int>(shown);
    tl.contentSize_ = {maxW, total};
    // An open dimension takes the content's size, so the widest line gets offset 0 under any
    // alignment.
    float boxW = box.x > 0 ? box.x : maxW;
    float boxH = box.y > 0 ? box.y : total;
    // The alignment value counts row by row in threes: 5 gives column 2 and row 1, the right edge
    // at middle height.
    int col = static_cast<int>(st.alignment) % 3, row = static_cast<int>(st.alignment) / 3;
    // Rounding down keeps centred text on whole pixels: 40 in a box of 101 starts at 30. Content
    // larger than the box gets a negative offset.
    float y = row == 0 ? 0.f : row == 1 ? std::floor((boxH - total) / 2) : boxH - total;
    int outline = st.outline ? std::clamp(st.outlineWidth, 1, 16) : 0;
    for (size_t li = 0; li < shown; ++li) {
        const Line& l = lo.lines[li];
        float x = col == 0 ? 0.f : col == 1 ? std::floor((boxW - l.width) / 2) : boxW - l.width;
        // Neighbouring pieces of one style draw as one run.
        size_t i = 0;
        while (i < l.pieces.size()) {
            const Piece& first = l.pieces[i];
            std::string text = first.text;
            int w = first.width;
            size_t j = i + 1;
            // Joining gives fewer textures and lets the font shape the text across piece borders.
            // Font and colour must both match, as a run has one of each.
            while (j < l.pieces.size() && l.pieces[j].font == first.font &&
                   l.pieces[j].span->color == first.span->color) {
                text += l.pieces[j].text;
                w += l.pieces[j].width;
                ++j;
            }
            // Line breaks made by wrapping also appear in the plain text.
            if (!tl.plain_.empty() && li > 0 && i == 0) tl.plain_ += '\n';
            tl.plain_ += text;
            // Runs of spaces get no texture but still advance x below.
            bool blank = text.find_first_not_of(' ') == std::string::npos;
            if (!blank && first.font) {
                TextRun run;
                run.texture = RenderRun(first.font, text);
                // Puts different sizes on one baseline: with a line ascent of 30 and a font ascent
                // of 12, the run starts 18 lower.
                float top = y + static_cast<float>(l.ascent - TTF_FontAscent(first.font));
                if (run.texture)
                    run.rect = {x, top, static_cast<float>(run.texture->width()),
                                static_cast<float>(run.texture->height())};
                if (outline) {
                    // The outline comes from a second font with the same style, drawn behind the
                    // fill. If it fails, the run keeps its fill alone.
                    TTF_Font* of =
                        GetFont(st.font, first.span->bold, first.span->italic, first.span->size, outline);
                    run.outlineTexture = RenderRun(of, text);
                }
                run.color = first.span->color;
                run.line = static_cast<int>(li);
                // Runs without a fill texture are left out, so Draw can dereference it unchecked.
                if (run.texture) tl.runs_.push_back(std::move(run));
            }
            x += static_cast<float>(w);
            i = j;
        }
        if (l.pieces.empty() && li > 0) tl.plain_ += '\n';
        y += static_cast<float>(l.height);
    }
    tl.outlineWidth_ = outline;
    return tl;
}

float TextLayout::PreferredWidth(const TextSettings& st) {
    // Width 0 disables wrapping, so this is the widest line as broken by newlines alone.
    LaidOut lo = Layout(st, 0);
    int w = 0;
    for (auto& l : lo.lines) w = std::max(w, l.width);
    return static_cast<float>(w);
}

float TextLayout::PreferredHeight(const TextSettings& st, float width) {
    LaidOut lo = Layout(st, width);
    int h = 0;
    for (auto& l : lo.lines) h += l.height;
    return static_cast<float>(h);
}

Vector2 TextLayout::PreferredSize(const TextSettings& st, float width) {
    float w = PreferredWidth(st);
    // Wrapped text is not reported wider than the width it was given, even if a single letter
    // overhangs it.
    if (st.horizontalOverflow == HorizontalWrapMode::Wrap && width > 0) w = std::min(w, width);
    return {w, PreferredHeight(st, width)};
}

void TextLayout::Draw(Renderer& r, Vector2 origin, float alpha, float scale) const {
    auto place = [&](const Rect& rc, float grow) {
        return Rect{origin.x + (rc.x - grow) * scale, origin.y + (rc.y - grow) * scale,
                    (rc.width + 2 * grow) * scale, (rc.height + 2 * grow) * scale};
    };
    // Outlines are drawn in a pass of their own, so none covers the fill of a neighbouring run.
    for (const TextRun& run : runs_) {
        if (!run.outlineTexture) continue;
        Color c = outlineColor_;
        // The outline fades with its run: a call alpha of 0.5 and a run alpha of 0.8 scale it by
        // 0.4.
        c.a *= alpha * run.color.a;
        // The outline texture has a border on each side, so it starts that much further up and
        // left: a run at x 10 with width 2 gets its outline at 8.
        Rect orc{run.rect.x - outlineWidth_, run.rect.y - outlineWidth_,
                 static_cast<float>(run.outlineTexture->width()),
                 static_cast<float>(run.outlineTexture->height())};
        r.DrawTexture(*run.outlineTexture, place(orc, 0), c);
    }
    for (const TextRun& run : runs_) {
        Color c = run.color;
        c.a *= alpha;
        r.DrawTexture(*run.texture, place(run.rect, 0), c);
    }
}

void Fonts::SetCacheCapacity(size_t runs) {
    // A lower capacity takes effect when the next new run is rendered, not at once. The minimum
    // keeps a fresh run from being evicted straight away.
    F().capacity = std::max<size_t>(runs, 16);
}
size_t Fonts::CachedRuns() {
    return F().runs.size();
}
void Fonts::ClearCache() {
    // Runs and order are emptied together, since a run left behind would hold an iterator to a
    // destroyed node. Open fonts and file lookups remain.
    F().runs.clear();
    F().order.clear();
    F().widths.clear();
}
bool Fonts::Exists(const std::string& font) {
    // Looks for the plain file only, without the fallback font, and shares the cached answer with
    // GetFont.
    return !FindFile(font).empty();
}

}  // namespace engine
