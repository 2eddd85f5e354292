#pragma once
// Pairs of values, typically a minimum and a maximum, with a random pick between them.
#include <stdexcept>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Kestrune {

// Thrown by a pair division whose divisor has a zero component.
class DivideByZeroError : public std::domain_error {
public:
    DivideByZeroError() : std::domain_error("division of a pair by zero") {}
};

struct DuoInt {
    int firstValue = 0;
    int secondValue = 0;

    DuoInt() = default;
    DuoInt(int firstValue_, int secondValue_) : firstValue(firstValue_), secondValue(secondValue_) {}
    explicit DuoInt(int value) : firstValue(value), secondValue(value) {}

    // From firstValue to secondValue, both included.
    int Random() const;
    std::string ToString() const;

    // 32-bit wrap-around.
    friend DuoInt operator*(const DuoInt& a, const DuoInt& b);
    // Truncates toward zero; a divisor of -1 negates with wrap-around; a zero divisor throws.
    friend DuoInt operator/(const DuoInt& a, const DuoInt& b);
};

struct DuoFloat {
    float firstValue = 0.0f;
    float secondValue = 0.0f;

    DuoFloat() = default;
    DuoFloat(float firstValue_, float secondValue_) : firstValue(firstValue_), secondValue(secondValue_) {}
    explicit DuoFloat(float value) : firstValue(value), secondValue(value) {}
    explicit DuoFloat(const engine::Vector2& v) : firstValue(v.x), secondValue(v.y) {}
    operator engine::Vector2() const { return {firstValue, secondValue}; }

    float Random() const;
    std::string ToString() const;

    friend DuoFloat operator*(const DuoFloat& a, const DuoFloat& b) {
        return {a.firstValue * b.firstValue, a.secondValue * b.secondValue};
    }
    friend DuoFloat operator/(const DuoFloat& a, const DuoFloat& b);
};

struct DuoDouble {
    double firstValue = 0.0;
    double secondValue = 0.0;

    DuoDouble() = default;
    DuoDouble(double firstValue_, double secondValue_) : firstValue(firstValue_), secondValue(secondValue_) {}
    explicit DuoDouble(double value) : firstValue(value), secondValue(value) {}

    // From its own generator, in [firstValue, secondValue).
    double Random() const;
    std::string ToString() const;

    friend DuoDouble operator*(const DuoDouble& a, const DuoDouble& b) {
        return {a.firstValue * b.firstValue, a.secondValue * b.secondValue};
    }
    friend DuoDouble operator/(const DuoDouble& a, const DuoDouble& b);
};

struct DuoVector3 {
    engine::Vector3 firstValue;
    engine::Vector3 secondValue;

    DuoVector3() = default;
    DuoVector3(const engine::Vector3& firstValue_, const engine::Vector3& secondValue_)
        : firstValue(firstValue_), secondValue(secondValue_) {}
    explicit DuoVector3(const engine::Vector3& value) : firstValue(value), secondValue(value) {}

    engine::Vector3 Random() const;
    std::string ToString() const;

    friend DuoVector3 operator*(const DuoVector3& a, const DuoVector3& b) {
        return {engine::Vector3::Scale(a.firstValue, b.firstValue),
                engine::Vector3::Scale(a.secondValue, b.secondValue)};
    }
    friend DuoVector3 operator/(const DuoVector3& a, const DuoVector3& b);
};

}  // namespace Kestrune
