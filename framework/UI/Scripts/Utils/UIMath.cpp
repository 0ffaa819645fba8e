// UIMath: the UI layer's small numeric helpers.
#include "framework/UI/Scripts/Utils/UIMath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Number.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace Orvik {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {
// Collects stateless helpers; the only caller data changed in place is the velocity given to
// SpringDampen. Rounding goes through one half-to-even function, which the colour, pixel, time and
// density code share. The spring functions turn a frame time into whole milliseconds and apply a
// per-millisecond rate, so the result depends on elapsed time and not on the frame count. The
// rectangle distance is built on the segment distance, and the camera overload on the screen-space
// one.
float R(float v) {
    return engine::RoundHalfEven(v);
}
// A frame of 0.0166 s counts as 17 ms, while one under half a millisecond counts as 0 and produces
// no spring movement.
int Ms(float deltaTime) {
    return static_cast<int>(R(std::min(deltaTime, 1.f) * 1000.f));
}
Rect FromEdges(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}
// Fills from the right, lowest four bits first, so 0x1A with 4 digits gives 001A. Bits above the
// requested digits are dropped.
std::string Hex(uint32_t v, int digits) {
    std::string s(static_cast<size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, v >>= 4)
        s[static_cast<size_t>(i)] = UIMath::DecimalToHexChar(v & 0xF);
    return s;
}
}  // namespace

// The factor is not clamped: 10 to 20 with factor 1.5 gives 25.
float UIMath::Lerp(float from, float to, float factor) {
    return from * (1 - factor) + to * factor;
}

// Needs max of at least 1; the result then lies in 0 to max - 1, so 7 with max 5 gives 4.
int UIMath::ClampIndex(int val, int max) {
    return val < 0 ? 0 : (val < max ? val : max - 1);
}

int UIMath::RepeatIndex(int val, int max) {
    if (max < 1) return 0;
    val %= max;
    // The C++ remainder keeps the sign of the dividend: -1 with max 5 stays -1 and needs the added
    // 5 to become 4.
    return val < 0 ? val + max : val;
}

// Both ends of -180 to 180 are kept as they are; 190 becomes -170 and 540 becomes 180.
float UIMath::WrapAngle(float angle) {
    while (angle > 180.f) angle -= 360.f;
    while (angle < -180.f) angle += 360.f;
    return angle;
}

// Subtracting the floor also lifts negatives: -0.25 gives 0.75.
float UIMath::Wrap01(float val) {
    return val - std::floor(val);
}

// A character that is no hex digit yields 15, the same as F, so callers cannot detect bad input
// from the result.
int UIMath::HexToDecimal(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return 15;
}

char UIMath::DecimalToHexChar(int num) {
    if (num <= 9) return static_cast<char>('0' + num);
    if (num <= 15) return static_cast<char>('A' + (num - 10));
    return 'F';
}

std::string UIMath::DecimalToHex8(int num) {
    return Hex(static_cast<uint32_t>(num) & 0xFFu, 2);
}
std::string UIMath::DecimalToHex24(int num) {
    return Hex(static_cast<uint32_t>(num) & 0xFFFFFFu, 6);
}
std::string UIMath::DecimalToHex32(int num) {
    return Hex(static_cast<uint32_t>(num), 8);
}

// Channels are expected in 0 to 1, since the mask keeps just the low eight bits. 0.5 scales to
// 127.5 and rounds to 128. A red byte of 128 or more sets bit 31, so the packed value is negative.
int32_t UIMath::ColorToInt(engine::Color c) {
    auto q = [](float v) { return static_cast<uint32_t>(static_cast<int32_t>(R(v * 255.f))) & 0xFFu; };
    return static_cast<int32_t>((q(c.r) << 24) | (q(c.g) << 16) | (q(c.b) << 8) | q(c.a));
}

engine::Color UIMath::IntToColor(int32_t val) {
    // The cast keeps the bit pattern, so negative packed colours unpack like the others.
    return HexToColor(static_cast<uint32_t>(val));
}

engine::Color UIMath::HexToColor(uint32_t v) {
    return {((v >> 24) & 0xFF) / 255.f, ((v >> 16) & 0xFF) / 255.f, ((v >> 8) & 0xFF) / 255.f,
            (v & 0xFF) / 255.f};
}

std::string UIMath::IntToBinary(int val, int bits) {
    std::string s;
    // Capped at 32 because shifting a 32-bit value by 32 or more is undefined. A blank precedes
    // bits 23, 15 and 7, so 5 in 8 bits starts with a blank, followed by 00000101.
    for (int i = std::min(bits, 32) - 1; i >= 0; --i) {
        if (i == 23 || i == 15 || i == 7) s += ' ';
        s += (static_cast<uint32_t>(val) >> i) & 1u ? '1' : '0';
    }
    // With 32 bits the first group has no blank in front (bit 31 leads).
    return s;
}

// Flips y, as pixel rows count down from the top and texture coordinates up from the bottom. In a
// 256 x 128 texture, x 64 to 128 and y 0 to 32 become 0.25 to 0.5 and 0.75 to 1.
Rect UIMath::ConvertToTexCoords(Rect rect, int width, int height) {
    if (width == 0 || height == 0) return rect;
    float w = static_cast<float>(width), h = static_cast<float>(height);
    return FromEdges(rect.xMin() / w, 1 - rect.yMax() / h, rect.xMax() / w, 1 - rect.yMin() / h);
}

Rect UIMath::ConvertToPixels(Rect rect, int width, int height, bool round) {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // The flip swaps the edges, so the lower pixel edge comes from yMax and the rectangle keeps a
    // positive height.
    float x0 = rect.xMin() * w, x1 = rect.xMax() * w, y0 = (1 - rect.yMax()) * h, y1 = (1 - rect.yMin()) * h;
    if (round) {
        x0 = R(x0), x1 = R(x1), y0 = R(y0), y1 = R(y1);
    }
    return FromEdges(x0, y0, x1, y1);
}

// Rounds edges, not the size, so rectangles sharing an edge still meet: 10.4 to 20.6 becomes 10 to
// 21, width 11.
Rect UIMath::MakePixelPerfect(Rect rect) {
    return FromEdges(R(rect.xMin()), R(rect.yMin()), R(rect.xMax()), R(rect.yMax()));
}

Rect UIMath::MakePixelPerfect(Rect rect, int width, int height) {
    return ConvertToTexCoords(MakePixelPerfect(ConvertToPixels(rect, width, height, true)), width, height);
}

Vector2 UIMath::ConstrainRect(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea) {
    Vector2 contentSize = maxRect - minRect, areaSize = maxArea - minArea;
    float diffX = contentSize.x - areaSize.x, diffY = contentSize.y - areaSize.y;
    // Content larger than the area widens the area by the excess on both sides, so the content may
    // slide while still covering the original area. Content -30 to 90 against area 0 to 100 widens
    // it to -20 to 120, giving offset 10.
    if (diffX > 0) minArea.x -= diffX, maxArea.x += diffX;
    if (diffY > 0) minArea.y -= diffY, maxArea.y += diffY;
    Vector2 offset;
    if (minRect.x < minArea.x) offset.x += minArea.x - minRect.x;
    if (maxRect.x > maxArea.x) offset.x -= maxRect.x - maxArea.x;
    if (minRect.y < minArea.y) offset.y += minArea.y - minRect.y;
    if (maxRect.y > maxArea.y) offset.y -= maxRect.y - maxArea.y;
    return offset;
}

Vector3 UIMath::SpringDampen(Vector3& velocity, float strength, float deltaTime) {
    int ms = Ms(deltaTime);
    // The share of velocity kept per millisecond; strength must stay below 1000 for the logarithm
    // to have a positive argument. Strength 9 over 100 ms keeps 0.991^100, about 40 percent.
    double d = 1.0 - strength * 0.001;
    double total = std::pow(d, ms);
    // d == 1 (no damping) makes the closed form 0/0; the limit is ms.
    double f = (d == 1.0 ? ms : (total - 1) / std::log(d)) * 0.06;
    // Taken before the velocity is damped, because the closed form sums the movement from the
    // starting velocity.
    Vector3 result = velocity * static_cast<float>(f);
    velocity *= static_cast<float>(total);
    return result;
}

Vector2 UIMath::SpringDampen(Vector2& velocity, float strength, float deltaTime) {
    Vector3 v = velocity;
    Vector3 r = SpringDampen(v, strength, deltaTime);
    // The 3D overload damps a temporary; without this copy back the caller's velocity would not
    // decay.
    velocity = v;
    return r;
}

float UIMath::SpringLerp(float strength, float deltaTime) {
    int ms = Ms(deltaTime);
    if (ms < 1) return 0;
    float s = std::clamp(strength * 0.001f, 0.f, 1.f), f = 0;
    // Each millisecond closes the share s of the gap that remains. Strength 100 gives s = 0.1, so
    // f is 0.1 after 1 ms and 0.19 after 2. The clamp on s prevents overshoot.
    for (int i = 0; i < ms; ++i) f += s * (1 - f);
    return f;
}

// Runs the same steps on the value itself: 0 towards 10 at strength 100 reaches 1.9 after 2 ms.
float UIMath::SpringLerp(float from, float to, float strength, float deltaTime) {
    int ms = Ms(deltaTime);
    float s = std::clamp(strength * 0.001f, 0.f, 1.f);
    for (int i = 0; i < ms; ++i) from += s * (to - from);
    return from;
}

Vector2 UIMath::SpringLerp(Vector2 from, Vector2 to, float strength, float deltaTime) {
    return Vector2::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Vector3 UIMath::SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
    return Vector3::Lerp(from, to, SpringLerp(strength, deltaTime));
}

// Wrapping the difference picks the shorter way round: 350 to 10 is +20, so a limit of 5 gives
// 355. The sum is not wrapped, and a limit of 30 gives 370.
float UIMath::RotateTowards(float from, float to, float maxAngle) {
    float d = WrapAngle(to - from);
    if (std::fabs(d) > maxAngle) d = d < 0 ? -maxAngle : maxAngle;
    return from + d;
}

float UIMath::DistancePointToLineSegment(Vector2 point, Vector2 a, Vector2 b) {
    float l2 = (b - a).sqrMagnitude();
    // A segment of no length would divide by zero below.
    if (l2 == 0) return Vector2::Distance(point, a);
    // Position of the projected point along the segment, 0 at a and 1 at b. For a (0, 0), b (10,
    // 0) and point (13, 4) it is 1.3, so b is nearest, at distance 5.
    float t = Vector2::Dot(point - a, b - a) / l2;
    if (t < 0) return Vector2::Distance(point, a);
    if (t > 1) return Vector2::Distance(point, b);
    return Vector2::Distance(point, a + (b - a) * t);
}

float UIMath::DistanceToRectangle(const std::array<Vector2, 4>& sp, Vector2 mousePos) {
    bool inside = false;
    // Even-odd test: each edge crossed to the right of the point flips the flag. The first pass
    // pairs corner 0 with itself and cannot flip it; the next four cover the edges.
    for (int i = 0, j = 4; i < 5; j = i++) {
        Vector2 vi = sp[static_cast<size_t>(i % 4)], vj = sp[static_cast<size_t>(j % 4)];
        // Passing this test means the two y values differ, which keeps the division in the next
        // condition away from zero.
        if ((vi.y > mousePos.y) != (vj.y > mousePos.y) &&
            mousePos.x < (vj.x - vi.x) * (mousePos.y - vi.y) / (vj.y - vi.y) + vi.x)
            inside = !inside;
    }
    if (inside) return 0;
    float best = 1e30f;
    for (size_t i = 0; i < 4; ++i)
        best = std::min(best, DistancePointToLineSegment(mousePos, sp[i], sp[(i + 1) % 4]));
    return best;
}

float UIMath::DistanceToRectangle(const std::array<Vector3, 4>& wp, Vector2 mousePos,
                                  const engine::Camera& cam) {
    std::array<Vector2, 4> sp;
    for (size_t i = 0; i < 4; ++i) sp[i] = cam.WorldToScreenPoint(wp[i]);
    return DistanceToRectangle(sp, mousePos);
}

int UIMath::AdjustByDPI(float height) {
    float dpi = engine::Platform::Dpi();
    // Zero would be a divisor below, so a fixed density replaces it.
    if (dpi == 0) {
#if defined(__ANDROID__) || defined(__APPLE__)
        dpi = 160;
#else
        dpi = 96;
#endif
    }
    int h = static_cast<int>(R(height * 96.f / dpi));
    // Rounds odd results up: height 25 at 160 dpi gives 15, then 16.
    if (h % 2 != 0) ++h;
    return h;
}

Vector3 UIMath::WorldToLocalPoint(Vector3 worldPos, const engine::Camera& worldCam,
                                  const engine::Camera& uiCam, const engine::Transform* relativeTo) {
    // Viewport coordinates are relative to each camera's view, so the two cameras may differ in
    // pixel size.
    Vector3 p = uiCam.ViewportToWorldPoint(worldCam.WorldToViewportPoint(worldPos));
    if (!relativeTo || !relativeTo->parent()) return p;
    // Expressed in the parent's space, the result can serve as the local position of relativeTo.
    return relativeTo->parent()->InverseTransformPoint(p);
}

}  // namespace Orvik
