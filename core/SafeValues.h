#pragma once
// Masked values: never held plainly in memory, recovered on every read.
#include <cstdint>
#include <string>

namespace Kestrune {

class SafeInt {
public:
    explicit SafeInt(int value = 0);
    // 32-bit wrap-around.
    int Value() const;
    std::string ToString() const;
    // Wraps in 32 bits, like the read; unsigned arithmetic keeps the overflow defined.
    friend SafeInt operator+(const SafeInt& f1, const SafeInt& f2) {
        return SafeInt(
            static_cast<int>(static_cast<uint32_t>(f1.Value()) + static_cast<uint32_t>(f2.Value())));
    }

private:
    int value;
    int offset;
};

// The float's bit pattern is shifted by a whole-number offset in integer arithmetic, so every read
// gives back exactly the value stored.
class SafeFloat {
public:
    explicit SafeFloat(float value = 0.0f);
    float Value() const;
    std::string ToString() const;
    friend SafeFloat operator+(const SafeFloat& f1, const SafeFloat& f2) {
        return SafeFloat(f1.Value() + f2.Value());
    }

private:
    uint32_t value;
    int32_t offset;
};

class SafeBool {
public:
    explicit SafeBool(bool value = false);
    bool Value() const { return value == trueValue; }
    std::string ToString() const;

private:
    int value;
    int trueValue;
};

}  // namespace Kestrune
