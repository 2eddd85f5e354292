/*
 * Stores numbers and flags in masked form next to a randomly drawn offset, and undoes the mask on
 * each read.
 */
#include "core/SafeValues.h"

#include <bit>
#include <sstream>

#include "engine/core/Random.h"

namespace Kestrune {
namespace {
int DrawOffset() {
    return engine::Random::Range(-9999, 9999);
}

std::string FloatText(float value) {
    // The classic locale keeps the decimal point a dot. Default stream precision gives six
    // significant digits, so 1234567 reads "1.23457e+06".
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}
}  // namespace

SafeInt::SafeInt(int value_) : offset(DrawOffset()) {
    // With value 5 and offset 100 this stores -95, and Value() adds 100 back.
    value = static_cast<int>(static_cast<uint32_t>(value_) - static_cast<uint32_t>(offset));
}
int SafeInt::Value() const {
    return static_cast<int>(static_cast<uint32_t>(value) + static_cast<uint32_t>(offset));
}
std::string SafeInt::ToString() const {
    return std::to_string(Value());
}

SafeFloat::SafeFloat(float value_) : offset(DrawOffset()) {
    value = std::bit_cast<uint32_t>(value_) - static_cast<uint32_t>(offset);
}
float SafeFloat::Value() const {
    return std::bit_cast<float>(value + static_cast<uint32_t>(offset));
}
std::string SafeFloat::ToString() const {
    return FloatText(Value());
}

SafeBool::SafeBool(bool value_) : trueValue(DrawOffset()) {
    if (value_) {
        value = trueValue;
        return;
    }
    // Draws again on a match, since an equal number would read as true.
    do {
        value = DrawOffset();
    } while (value == trueValue);
}
std::string SafeBool::ToString() const {
    return Value() ? "True" : "False";
}

}  // namespace Kestrune
