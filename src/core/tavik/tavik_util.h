// A general toolbox: coloured text, units, plane geometry and the shape of the screen.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/resources/asset.h"

namespace lumora {

class Camera;
class Texture;

namespace TavikUtil {

inline const Vec3 VECTOR_3_ZERO{0};
inline const Vec3 VECTOR_3_ONE{1};
inline constexpr Color COLOR_ZERO_ALPHA{1, 1, 1, 0};

std::string CreateStrings(std::initializer_list<std::string_view> strs);
// "RRGGBB".
std::string ColorToHex(Color color);
std::string CreateRichTextColorString(std::string_view text, Color color);
std::string CreateRichTextColorString(std::string_view text, std::string_view hexColor);
// Replaces each `replaceStr` in the text by `replaceStrValue` in that colour.
std::string CreateRichTextColorString(std::string text, std::string_view replaceStr,
                                      std::string_view replaceStrValue, Color color);

constexpr float ConvertPixelToUnit(float pixelUnit) { return pixelUnit / 100; }
constexpr float ConvertPercentToUnit(float percent) { return percent / 100; }
constexpr float ConvertValueOnTimeToValueOnFrames(float value, float fps) { return value / fps; }
int convertTimeToFrames(float time, float fps);
// Cuts towards zero.
float RoundFloatTo2Digit(float value);

// In the x-y plane.
bool VectorsSameDirection(Vec3 u, Vec3 v);
std::vector<Vec3> GetArrangePositionCircle(int size, float radius);
bool CheckLineIntersectRectangle(float x0, float y0, float x1, float y1, float xmin, float ymin,
                                 float xmax, float ymax);
// A point above the middle of the two, `strength` times half their distance away from it.
Vec3 GetThirdPointOfTriangle(Vec3 firstPoint, Vec3 secondPoint, float strength);
// The bearing from one point to the other, in degrees.
float GetRotationAnim(Vec3 position, Vec3 desPosition);

// Corners of the main camera's view in the world, with z 0.
Vec3 GetTopRightScreenPosition();
Vec3 GetBottomLeftScreenPosition();
bool Is4x3Resolution();
bool Is16x10Resolution();
bool Is16x9Resolution();
bool Is3x2Resolution();
bool Is5x3Resolution();
// Draws the camera into its target and answers with a copy of that picture.
Asset<Texture> GetCameraRenderTarget(const Camera& camera);

// Appends to "Debug_FILE_MESSAGE.txt" in the working folder.
void SaveToDebugFile(std::string_view text);

}  // namespace TavikUtil
}  // namespace lumora
