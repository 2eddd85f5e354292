#include "core/DuoValues.h"

#include <climits>
#include <cstdint>
#include <random>
#include <sstream>

#include "engine/core/Random.h"

namespace Kestrune {
namespace {

const char* const OPEN = "(";
const char* const SEPARATOR = "; ";
const char* const CLOSE = ")";

// Locale-independent, and commas never stand for the decimal point.
template <class T>
std::string FormatValue(T value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    std::string text = out.str();
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

std::string FormatVector(const engine::Vector3& v) {
    return std::string(OPEN) + FormatValue(v.x) + SEPARATOR + FormatValue(v.y) + SEPARATOR +
           FormatValue(v.z) + CLOSE;
}

int WrapNegate(int value) {
    return static_cast<int>(0u - static_cast<uint32_t>(value));
}

int DivideInt(int a, int b) {
    if (b == -1) return WrapNegate(a);  // INT_MIN / -1 would trap
    return a / b;
}

}  // namespace

int DuoInt::Random() const {
    if (secondValue < INT_MAX) return engine::Random::Range(firstValue, secondValue + 1);
    // The end is INT_MAX: draw one lower and shift, so the exclusive bound never overflows.
    if (firstValue > INT_MIN) return engine::Random::Range(firstValue - 1, secondValue) + 1;
    return static_cast<int>(engine::Random::NextUInt());
}

std::string DuoInt::ToString() const {
    return std::string(OPEN) + std::to_string(firstValue) + SEPARATOR + std::to_string(secondValue) + CLOSE;
}

DuoInt operator*(const DuoInt& a, const DuoInt& b) {
    return {static_cast<int>(static_cast<uint32_t>(a.firstValue) * static_cast<uint32_t>(b.firstValue)),
            static_cast<int>(static_cast<uint32_t>(a.secondValue) * static_cast<uint32_t>(b.secondValue))};
}

DuoInt operator/(const DuoInt& a, const DuoInt& b) {
    if (b.firstValue == 0 || b.secondValue == 0) throw DivideByZeroError();
    return {DivideInt(a.firstValue, b.firstValue), DivideInt(a.secondValue, b.secondValue)};
}

float DuoFloat::Random() const {
    return engine::Random::Range(firstValue, secondValue);
}

std::string DuoFloat::ToString() const {
    return std::string(OPEN) + FormatValue(firstValue) + SEPARATOR + FormatValue(secondValue) + CLOSE;
}

DuoFloat operator/(const DuoFloat& a, const DuoFloat& b) {
    if (b.firstValue == 0.0f || b.secondValue == 0.0f) throw DivideByZeroError();
    return {a.firstValue / b.firstValue, a.secondValue / b.secondValue};
}

double DuoDouble::Random() const {
    static std::mt19937_64 generator{std::random_device{}()};
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    return firstValue + unit(generator) * (secondValue - firstValue);
}

std::string DuoDouble::ToString() const {
    return std::string(OPEN) + FormatValue(firstValue) + SEPARATOR + FormatValue(secondValue) + CLOSE;
}

DuoDouble operator/(const DuoDouble& a, const DuoDouble& b) {
    if (b.firstValue == 0.0 || b.secondValue == 0.0) throw DivideByZeroError();
    return {a.firstValue / b.firstValue, a.secondValue / b.secondValue};
}

engine::Vector3 DuoVector3::Random() const {
    return {engine::Random::Range(firstValue.x, secondValue.x),
            engine::Random::Range(firstValue.y, secondValue.y),
            engine::Random::Range(firstValue.z, secondValue.z)};
}

std::string DuoVector3::ToString() const {
    return std::string("{") + FormatVector(firstValue) + SEPARATOR + FormatVector(secondValue) + "}";
}

DuoVector3 operator/(const DuoVector3& a, const DuoVector3& b) {
    const auto& p = b.firstValue;
    const auto& q = b.secondValue;
    if (p.x == 0 || p.y == 0 || p.z == 0 || q.x == 0 || q.y == 0 || q.z == 0) throw DivideByZeroError();
    return {{a.firstValue.x / p.x, a.firstValue.y / p.y, a.firstValue.z / p.z},
            {a.secondValue.x / q.x, a.secondValue.y / q.y, a.secondValue.z / q.z}};
}

}  // namespace Kestrune
