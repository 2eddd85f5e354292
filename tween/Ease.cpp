/*
 * Computes the easing curves as plain formulas of the progress p and hands them out as shared
 * function objects. Interpolate picks a formula by type; GetFunction wraps the same formulas in a
 * table built on first use and indexed by the enum's number. The built-in curves start at 0 and
 * end at 1, up to rounding, but the Back and Elastic ones leave that range on the way.
 */
#include "tween/Ease.h"

#include <array>
#include <cmath>
#include <memory>

namespace Kestrune {
namespace {

// 13 * HALF_PI, rounded to single precision.
constexpr float ELASTIC = 20.420353f;

using Formula = Ease::EaseFunction::Formula;

// Passes its formula to the base class, so formula() is non-null for each built-in curve and a
// caller can skip the virtual call.
class FormulaFunction final : public Ease::EaseFunction {
public:
    explicit FormulaFunction(Formula formula) : EaseFunction(formula) {}
    float operator()(float p) const override { return formula()(p); }
};

// The sine term pulls the cube below zero before it rises to 1: f = 0.5 gives 0.125 - 0.5 =
// -0.375. At f = 0 and f = 1 the sine term vanishes, which keeps the ends at 0 and 1.
float BackShape(float f) {
    return f * f * f - f * std::sin(f * Ease::PI);
}

}  // namespace

// Four parabolas that meet at the value 1, at p = 4/11, 8/11 and 0.9. Between the meeting points
// the value dips less each time, to about 0.7, 0.91 and 0.973. The coefficients belong together:
// changing one opens a jump at a boundary.
float Ease::BounceEaseOut(float p) {
    if (p < 4.0f / 11.0f) return (121.0f * p) * p * 0.0625f;
    if (p < 8.0f / 11.0f) return 363.0f / 40.0f * p * p - 99.0f / 10.0f * p + 17.0f / 5.0f;
    if (p < 0.9f) return 4356.0f / 361.0f * p * p - 35442.0f / 1805.0f * p + 16061.0f / 1805.0f;
    return 54.0f / 5.0f * p * p - 513.0f / 25.0f * p + 268.0f / 25.0f;
}

// The out curve turned by half a turn: both progress and result are mirrored, so the small bounces
// come first.
float Ease::BounceEaseIn(float p) {
    return 1.0f - BounceEaseOut(1.0f - p);
}

// Each half runs a full curve at double speed and half height. At p = 0.25 it takes
// BounceEaseIn(0.5) = 0.28125 and returns about 0.1406; both halves meet at 0.5.
float Ease::BounceEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * BounceEaseIn(p * 2.0f);
    return 0.5f * BounceEaseOut(p * 2.0f - 1.0f) + 0.5f;
}

float Ease::Interpolate(float p, Type ease) {
    switch (ease) {
        case Type::Linear:
            return p;
        case Type::QuadIn:
            return p * p;
        case Type::QuadOut:
            return -(p * (p - 2.0f));
        case Type::QuadOutIn:
            // Slow at both ends and fastest in the middle: 0.25 gives 0.125 and 0.75 gives 0.875.
            return p < 0.5f ? 2.0f * p * p : (-2.0f * p * p) + (4.0f * p) - 1.0f;
        case Type::CubicIn:
            return p * p * p;
        case Type::CubicOut: {
            const float f = p - 1.0f;
            return f * f * f + 1.0f;
        }
        case Type::CubicInOut: {
            if (p < 0.5f) return 4.0f * p * p * p;
            // Rescales the second half to f = -1..0, so the cube climbs from -1 to 0 and the
            // result from 0.5 to 1.
            const float f = 2.0f * p - 2.0f;
            return 0.5f * f * f * f + 1.0f;
        }
        case Type::QuartIn:
            return p * p * p * p;
        case Type::QuartOut: {
            const float f = p - 1.0f;
            // The factor (1 - p) is -f, which makes the product -f^4; a plain fourth power would
            // be positive and push the result above 1. At p = 0.5 the result is 0.9375.
            return f * f * f * (1.0f - p) + 1.0f;
        }
        case Type::QuartInOut: {
            if (p < 0.5f) return 8.0f * p * p * p * p;
            const float f = p - 1.0f;
            return -8.0f * f * f * f * f + 1.0f;
        }
        case Type::QuintIn:
            return p * p * p * p * p;
        case Type::QuintOut: {
            const float f = p - 1.0f;
            return f * f * f * f * f + 1.0f;
        }
        case Type::QuintInOut: {
            if (p < 0.5f) return 16.0f * p * p * p * p * p;
            const float f = 2.0f * p - 2.0f;
            return 0.5f * f * f * f * f * f + 1.0f;
        }
        case Type::SineIn:
            return std::sin((p - 1.0f) * HALF_PI) + 1.0f;
        case Type::SineOut:
            return std::sin(p * HALF_PI);
        case Type::SineInOut:
            return 0.5f * (1.0f - std::cos(p * PI));
        case Type::CircIn:
            // Needs p within -1..1; beyond that the root of a negative number gives NaN.
            return 1.0f - std::sqrt(1.0f - p * p);
        case Type::CircOut:
            return std::sqrt((2.0f - p) * p);
        case Type::CircInOut:
            if (p < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * (p * p)));
            return 0.5f * (std::sqrt(-((2.0f * p) - 3.0f) * ((2.0f * p) - 1.0f)) + 1.0f);
        case Type::ExpoIn:
            // The exponential does not reach 0 by itself: at p = 0 it would give 2^-10, about
            // 0.001, so that end is returned exactly. ExpoOut does the same at p = 1.
            return p == 0.0f ? p : std::exp2(10.0f * (p - 1.0f));
        case Type::ExpoOut:
            return p == 1.0f ? p : 1.0f - std::exp2(-10.0f * p);
        case Type::ExpoInOut:
            if (p == 0.0f || p == 1.0f) return p;
            if (p < 0.5f) return 0.5f * std::exp2((20.0f * p) - 10.0f);
            return -0.5f * std::exp2((-20.0f * p) + 10.0f) + 1.0f;
        case Type::ElasticIn:
            // ELASTIC is 13 quarter turns, so the sine is 1 at p = 1 and the curve ends on 1,
            // while the exponential keeps the early swings small.
            return std::sin(ELASTIC * p) * std::exp2(10.0f * (p - 1.0f));
        case Type::ElasticOut:
            return std::sin(-ELASTIC * (p + 1.0f)) * std::exp2(-10.0f * p) + 1.0f;
        case Type::ElastinInOut: {
            const float g = 2.0f * p;
            if (p < 0.5f) return 0.5f * std::sin(ELASTIC * g) * std::exp2(10.0f * (g - 1.0f));
            // h restarts at 0 for the second half. There the sine is -1, so the value is 0.5 * (-1
            // + 2) = 0.5, where the first half ends.
            const float h = g - 1.0f;
            return 0.5f * (std::sin(-ELASTIC * (h + 1.0f)) * std::exp2(-10.0f * h) + 2.0f);
        }
        case Type::BackIn:
            return BackShape(p);
        case Type::BackOut:
            return 1.0f - BackShape(1.0f - p);
        case Type::BackInOut:
            if (p < 0.5f) return 0.5f * BackShape(2.0f * p);
            // The inner bracket is the BackOut shape on the rescaled progress: p = 0.75 gives 0.5
            // * 1.375 + 0.5 = 1.1875.
            return 0.5f * (1.0f - BackShape(1.0f - (2.0f * p - 1.0f))) + 0.5f;
        case Type::BounceIn:
            return BounceEaseIn(p);
        case Type::BounceOut:
            return BounceEaseOut(p);
        case Type::BounceInOut:
            return BounceEaseInOut(p);
    }
    // Reached only by a number cast to Type that matches no enumerator.
    return p;
}

// The cache owns the returned object, so callers keep the pointer without deleting it. Calls with
// the same type return the same pointer.
const Ease::EaseFunction* Ease::GetFunction(Type ease) {
    // Slot 31 holds the identity for every type outside the table. Built at once on first use, so a
    // look-up (one per case made) is a single guarded read.
    static const std::array<std::unique_ptr<EaseFunction>, 32> cache = [] {
        // Each entry calls Interpolate with a constant type, which folds to that curve's formula alone.
        static constexpr std::array<Formula, 32> formulas = {
            [](float p) { return Interpolate(p, Type::Linear); },
            [](float p) { return Interpolate(p, Type::QuadIn); },
            [](float p) { return Interpolate(p, Type::QuadOut); },
            [](float p) { return Interpolate(p, Type::QuadOutIn); },
            [](float p) { return Interpolate(p, Type::CubicIn); },
            [](float p) { return Interpolate(p, Type::CubicOut); },
            [](float p) { return Interpolate(p, Type::CubicInOut); },
            [](float p) { return Interpolate(p, Type::QuartIn); },
            [](float p) { return Interpolate(p, Type::QuartOut); },
            [](float p) { return Interpolate(p, Type::QuartInOut); },
            [](float p) { return Interpolate(p, Type::QuintIn); },
            [](float p) { return Interpolate(p, Type::QuintOut); },
            [](float p) { return Interpolate(p, Type::QuintInOut); },
            [](float p) { return Interpolate(p, Type::SineIn); },
            [](float p) { return Interpolate(p, Type::SineOut); },
            [](float p) { return Interpolate(p, Type::SineInOut); },
            [](float p) { return Interpolate(p, Type::CircIn); },
            [](float p) { return Interpolate(p, Type::CircOut); },
            [](float p) { return Interpolate(p, Type::CircInOut); },
            [](float p) { return Interpolate(p, Type::ExpoIn); },
            [](float p) { return Interpolate(p, Type::ExpoOut); },
            [](float p) { return Interpolate(p, Type::ExpoInOut); },
            [](float p) { return Interpolate(p, Type::ElasticIn); },
            [](float p) { return Interpolate(p, Type::ElasticOut); },
            [](float p) { return Interpolate(p, Type::ElastinInOut); },
            [](float p) { return Interpolate(p, Type::BackIn); },
            [](float p) { return Interpolate(p, Type::BackOut); },
            [](float p) { return Interpolate(p, Type::BackInOut); },
            [](float p) { return BounceEaseIn(p); },
            [](float p) { return BounceEaseOut(p); },
            [](float p) { return BounceEaseInOut(p); },
            [](float p) { return p; },
        };
        std::array<std::unique_ptr<EaseFunction>, 32> functions;
        // The slot number doubles as the enum value, so the formulas above must stay in the enum's
        // order; a new type needs its own slot and a new bound in the look-up.
        for (std::size_t slot = 0; slot < functions.size(); ++slot)
            functions[slot] = std::make_unique<FormulaFunction>(formulas[slot]);
        return functions;
    }();
    const int raw = static_cast<int>(ease);
    // Negative numbers and those above 30 share the identity slot, so the index stays inside the
    // array.
    return cache[raw >= 0 && raw <= 30 ? raw : 31].get();
}

}  // namespace Kestrune
