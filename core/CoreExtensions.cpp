/*
 * Stateless helpers for positions, transforms, strings and object dumps. Transform helpers change
 * the object passed in, and the two resets return it for chaining; the string helpers return new
 * text. ToHex supplies the colour codes that ColoredText puts in its tags.
 */
#include "core/CoreExtensions.h"

#include <cstdio>
#include <regex>
#include <sstream>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"

namespace Kestrune {

// The z of v is ignored and the z argument is used in its place. Without a main camera, v comes
// back unconverted, still in screen coordinates.
engine::Vector3 CoreExtensions::ToWorldPosition(engine::Vector3 v, float z) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Debug::LogError("ToWorldPosition: there is no main camera");
        return v;
    }
    return camera->ScreenToWorldPoint(engine::Vector3(v.x, v.y, z));
}

using engine::Vector3;

// The point lies on a horizontal circle and keeps the centre's y. Around (1, 5, 1) with radius 2,
// an angle of 90 degrees gives about (1, 5, 3).
Vector3 CoreExtensions::GetRandomPositionAroundObject(const Vector3& position, float radius) {
    const float angle = static_cast<float>(engine::Random::Range(0, 360)) * engine::Mathf::Deg2Rad;
    return {position.x + radius * std::cos(angle), position.y, position.z + radius * std::sin(angle)};
}

Vector3 CoreExtensions::GetRandomPositionAroundObject(const Vector3& position, float minRadius,
                                                      float maxRadius) {
    return GetRandomPositionAroundObject(position, engine::Random::Range(minRadius, maxRadius));
}

std::string CoreExtensions::ToHex(const Color& color) {
    // Clamping keeps each channel within two hex digits, so the text fills the 8-byte buffer
    // exactly: '#', six digits and the terminator. The cast truncates, so 0.5 becomes 127, or 7F.
    // Alpha is dropped.
    auto channel = [](float value) { return static_cast<unsigned>(engine::Mathf::Clamp01(value) * 255.0f); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return text;
}

engine::Transform& CoreExtensions::ResetLocal(Transform& transform) {
    transform.SetLocalPosition(Vector3::zero);
    transform.SetLocalScale(Vector3::one);
    transform.SetLocalRotation(engine::Quaternion::identity);
    return transform;
}

engine::Transform& CoreExtensions::ResetGlobal(Transform& transform) {
    transform.SetPosition(Vector3::zero);
    transform.SetRotation(engine::Quaternion::identity);
    // Only the local scale is set, so a scaled parent still affects the size in the world.
    transform.SetLocalScale(Vector3::one);
    return transform;
}

void CoreExtensions::FlipX(Transform& transform, bool flip) {
    Vector3 scale = transform.localScale();
    // Working from the absolute value makes repeated calls harmless: -2 stays -2 with flip true
    // and becomes 2 with flip false.
    scale.x = flip ? -std::fabs(scale.x) : std::fabs(scale.x);
    transform.SetLocalScale(scale);
}

void CoreExtensions::FlipY(Transform& transform, bool flip) {
    Vector3 scale = transform.localScale();
    scale.y = flip ? -std::fabs(scale.y) : std::fabs(scale.y);
    transform.SetLocalScale(scale);
}

engine::Transform* CoreExtensions::TryGetChild(const Transform& transform, int index) {
    // A negative index counts as a caller's error and throws, while one past the end is an
    // ordinary miss: with 3 children, index 3 returns null.
    if (index < 0) throw std::out_of_range("TryGetChild: negative index");
    return index < transform.childCount() ? transform.GetChild(index) : nullptr;
}

std::string CoreExtensions::AddSpaces(const std::string& value) {
    // A space goes only where a lower-case letter or digit meets a capital: "Level2Boss" becomes
    // "Level2 Boss", but "HTTPServer" stays whole.
    static const std::regex pattern("([a-z0-9])([A-Z])");
    return std::regex_replace(value, pattern, "$1 $2");
}

std::string CoreExtensions::FindStringInsideBrackets(const std::string& value) {
    // Only the first pair counts: "a[b][c]" gives "b". Empty brackets and no brackets both give an
    // empty string.
    static const std::regex pattern("\\[([^\\]]*)\\]");
    std::smatch match;
    return std::regex_search(value, match, pattern) ? match.format("$1") : std::string();
}

std::string CoreExtensions::ObjectToString(const engine::Object* parentObject) {
    std::ostringstream out;
    // This test must precede the typeid below, which throws on a dereferenced null pointer of
    // polymorphic type.
    if (!parentObject) return "=== <null> ===\n";
    out << "=== " << typeid(*parentObject).name() << " '" << parentObject->name() << "' ===\n";
    out << "  id: " << parentObject->GetInstanceID() << "\n";
    // The cast looks at the runtime type, so game objects get the extra lines even through an
    // Object pointer.
    if (const auto* go = dynamic_cast<const engine::GameObject*>(parentObject)) {
        out << "  activeSelf: " << (go->activeSelf() ? "True" : "False") << "\n";
        out << "  tag: " << go->tag() << "\n";
        for (const auto& component : go->components())
            out << "  component: " << typeid(*component).name() << "\n";
    }
    return out.str();
}

}  // namespace Kestrune
