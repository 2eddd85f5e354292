/*
 * Streams the math types as labelled or parenthesised component lists, so a failed GoogleTest
 * check shows numbers rather than raw bytes. Each operator returns the stream it was given, which
 * lets a printed value sit in the middle of a longer message. They are inline because several test
 * sources include this header, and ordinary definitions would clash at link time.
 */
#pragma once

#include <ostream>

#include "engine/core/Math.h"

// Readable values in failure messages; found by argument-dependent lookup.
namespace engine {

inline std::ostream& operator<<(std::ostream& os, const Vector2& v) {
    return os << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Vector4& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << "Quaternion(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Color32& c) {
    // The casts make each channel print as a number; a byte-sized channel would otherwise be
    // streamed as a character.
    return os << "RGBA32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
inline std::ostream& operator<<(std::ostream& os, const RandomState& s) {
    return os << "RandomState(" << s.s0 << ", " << s.s1 << ", " << s.s2 << ", " << s.s3 << ")";
}

}  // namespace engine
