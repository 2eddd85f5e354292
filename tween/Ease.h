#pragma once
// The easing curves: map a tween's normalised progress to an eased progress.
#include <cstdint>

namespace Kestrune {

class Ease {
public:
    enum class Type : int32_t {
        Linear = 0,
        QuadIn = 1,
        QuadOut = 2,
        QuadOutIn = 3,
        CubicIn = 4,
        CubicOut = 5,
        CubicInOut = 6,
        QuartIn = 7,
        QuartOut = 8,
        QuartInOut = 9,
        QuintIn = 10,
        QuintOut = 11,
        QuintInOut = 12,
        SineIn = 13,
        SineOut = 14,
        SineInOut = 15,
        CircIn = 16,
        CircOut = 17,
        CircInOut = 18,
        ExpoIn = 19,
        ExpoOut = 20,
        ExpoInOut = 21,
        ElasticIn = 22,
        ElasticOut = 23,
        ElastinInOut = 24,
        BackIn = 25,
        BackOut = 26,
        BackInOut = 27,
        BounceIn = 28,
        BounceOut = 29,
        BounceInOut = 30,
    };

    static constexpr float PI = 3.1415927f;
    static constexpr float HALF_PI = 1.5707964f;

    // A curve as an object a case keeps and calls every step.
    class EaseFunction {
    public:
        using Formula = float (*)(float);
        EaseFunction() = default;
        virtual ~EaseFunction() = default;
        virtual float operator()(float p) const = 0;
        // The plain formula behind a built-in curve, so hot loops call it directly; null otherwise.
        Formula formula() const { return formula_; }

    protected:
        explicit EaseFunction(Formula formula) : formula_(formula) {}

    private:
        Formula formula_ = nullptr;
    };

    // A type outside 0..30 returns p unchanged.
    static float Interpolate(float p, Type ease);
    // One cached object per curve for the whole run; a type outside 0..30 gets the identity.
    static const EaseFunction* GetFunction(Type ease);

private:
    static float BounceEaseIn(float p);
    static float BounceEaseOut(float p);
    static float BounceEaseInOut(float p);
};

}  // namespace Kestrune
