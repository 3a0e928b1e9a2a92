/*
 * Does the trigonometry and text work behind the colour and rotation types: hex colours to floats
 * and back, and rotations from and to Euler angles in degrees. Euler builds its result from three
 * AngleAxis turns, and EulerAngles undoes that exact order through entries of the rotation matrix,
 * so the two must change together.
 */
#include "platform/core/Math.h"

#include <cstdio>

#include "platform/runtime/Mathf.h"

namespace engine {
namespace {
constexpr float kDeg2Rad = Mathf::PI / 180.0f;
constexpr float kRad2Deg = 180.0f / Mathf::PI;

float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Adding 360 to a tiny negative angle such as -0.00001 rounds to 360 in a float; snapping to 0
    // keeps the result below 360.
    if (r >= 359.9999f) r = 0;
    return r;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Color::TryParseHex(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float c[4] = {1, 1, 1, 1};
    // Seven characters give three rounds and leave alpha at 1; nine give a fourth round for alpha.
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // Written last, so bad text leaves the caller's colour unchanged.
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

std::string Color::ToHex() const {
    auto b = [](float v) {
        // Clamped so that a channel fits two hex digits: 0.5 gives 128, written 80, and 1.7 gives
        // FF.
        v = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<int>(std::lround(v * 255.0f));
    };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", b(r), b(g), b(this->b), b(a));
    return buf;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(Vector3 d) {
    // z first, then x, then y: q = qy * qx * qz
    Quaternion qx = AngleAxis(d.x, {1, 0, 0});
    Quaternion qy = AngleAxis(d.y, {0, 1, 0});
    Quaternion qz = AngleAxis(d.z, {0, 0, 1});
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
    float m12 = 2 * (y * z - w * x);  // -sin(x)
    float sx = -m12;
    // Rounding can push the sine just past 1, where asin would return NaN.
    sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
    float ax = std::asin(sx);
    float ay, az;
    if (std::fabs(sx) < 0.9999f) {
        float m02 = 2 * (x * z + w * y);
        float m22 = 1 - 2 * (x * x + y * y);
        float m10 = 2 * (x * y + w * z);
        float m11 = 1 - 2 * (x * x + z * z);
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and can't be told apart,
        // so y is given as 0 and z takes the whole turn: Euler(90, 30, 50) reads back as about
        // (90, 0, 20).
        float m01 = 2 * (x * y - w * z);
        float m00 = 1 - 2 * (y * y + z * z);
        ay = 0;
        az = std::atan2(-m01, m00);
    }
    return {Wrap360(ax * kRad2Deg), Wrap360(ay * kRad2Deg), Wrap360(az * kRad2Deg)};
}

}  // namespace engine
