// UIMath: index and angle wrapping, hex and colour packing, texture coordinates, spring smoothing,
// distances and screen-density adjustment for the UI layer.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Orvik {

class UIMath {
  public:
    static float Lerp(float from, float to, float factor);
    static int ClampIndex(int val, int max);
    static int RepeatIndex(int val, int max);
    static float WrapAngle(float angle);
    static float Wrap01(float val);
    static int HexToDecimal(char ch);
    static char DecimalToHexChar(int num);
    static std::string DecimalToHex8(int num);
    static std::string DecimalToHex24(int num);
    static std::string DecimalToHex32(int num);
    // Red in bits 31-24 ... alpha in bits 7-0.
    static int32_t ColorToInt(engine::Color c);
    static engine::Color IntToColor(int32_t val);
    static engine::Color HexToColor(uint32_t val);
    static std::string IntToBinary(int val, int bits);

    static engine::Rect ConvertToTexCoords(engine::Rect rect, int width, int height);
    static engine::Rect ConvertToPixels(engine::Rect rect, int width, int height, bool round);
    static engine::Rect MakePixelPerfect(engine::Rect rect);
    static engine::Rect MakePixelPerfect(engine::Rect rect, int width, int height);
    // The offset that moves the content rectangle into the area.
    static engine::Vector2 ConstrainRect(engine::Vector2 minRect, engine::Vector2 maxRect,
                                         engine::Vector2 minArea, engine::Vector2 maxArea);

    // Frame-rate independent smoothing; deltaTime in seconds (capped at 1 s, counted in whole ms).
    static engine::Vector3 SpringDampen(engine::Vector3& velocity, float strength, float deltaTime);
    static engine::Vector2 SpringDampen(engine::Vector2& velocity, float strength, float deltaTime);
    static float SpringLerp(float strength, float deltaTime);
    static float SpringLerp(float from, float to, float strength, float deltaTime);
    static engine::Vector2 SpringLerp(engine::Vector2 from, engine::Vector2 to, float strength,
                                      float deltaTime);
    static engine::Vector3 SpringLerp(engine::Vector3 from, engine::Vector3 to, float strength,
                                      float deltaTime);
    static float RotateTowards(float from, float to, float maxAngle);

    static float DistancePointToLineSegment(engine::Vector2 point, engine::Vector2 a, engine::Vector2 b);
    // Corners in outline order, screen pixels. 0 inside.
    static float DistanceToRectangle(const std::array<engine::Vector2, 4>& screenPoints,
                                     engine::Vector2 mousePos);
    static float DistanceToRectangle(const std::array<engine::Vector3, 4>& worldPoints,
                                     engine::Vector2 mousePos, const engine::Camera& cam);
    // Always even.
    static int AdjustByDPI(float height);
    static engine::Vector3 WorldToLocalPoint(engine::Vector3 worldPos, const engine::Camera& worldCam,
                                             const engine::Camera& uiCam,
                                             const engine::Transform* relativeTo);
};

}  // namespace Orvik
