#include "core/ExtendedEditorAttribute.h"

#include <array>
#include <charconv>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace Kestrune {
namespace {

template <class T>
bool IsNullPointer(const std::any& value) {
    if (const auto* pointer = std::any_cast<T*>(&value)) return *pointer == nullptr;
    if (const auto* pointer = std::any_cast<const T*>(&value)) return *pointer == nullptr;
    if (const auto* ref = std::any_cast<engine::Ref<T>>(&value)) return !ref->alive();
    return false;
}

std::string NumberText(float value) {
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

}  // namespace

ValidatorAttribute::ValidateResult ValidatorAttribute::Validate(const std::any&, const std::any&) const {
    return {ValidateType::Success, DefaultMessage()};
}

bool RequiredAttribute::IsMissing(const std::any& value) {
    if (!value.has_value() || value.type() == typeid(std::nullptr_t)) return true;
    if (const auto* text = std::any_cast<std::string>(&value)) return text->empty();
    if (const auto* text = std::any_cast<const char*>(&value)) return !*text || !**text;
    if (const auto* tpl = std::any_cast<const engine::Template*>(&value)) return *tpl == nullptr;
    return IsNullPointer<engine::Object>(value) || IsNullPointer<engine::GameObject>(value) ||
           IsNullPointer<engine::Component>(value) || IsNullPointer<engine::Behaviour>(value) ||
           IsNullPointer<engine::Transform>(value);
}

ValidatorAttribute::ValidateResult RequiredAttribute::Validate(const std::any& value, const std::any&) const {
    if (IsMissing(value))
        return {ValidateType::Error, message.empty() ? std::string(REQUIRED_TEXT) : message};
    return {ValidateType::Success, DefaultMessage()};
}

std::string RequiredAttribute::DefaultMessage() const {
    return REQUIRED_TEXT;
}

ValidatorAttribute::ValidateResult ComponentAttribute::Validate(const std::any&, const std::any&) const {
    return {ValidateType::Error, RequiredAttribute::REQUIRED_TEXT};
}

std::string ComponentAttribute::DefaultMessage() const {
    return std::string("The object needs a ") + type.name() + " component";
}

ValidatorAttribute::ValidateResult ObjectTagAttribute::Validate(const std::any&, const std::any&) const {
    return {ValidateType::Error, RequiredAttribute::REQUIRED_TEXT};
}

std::string ObjectTagAttribute::DefaultMessage() const {
    return "The object needs the tag '" + tag + "'";
}

std::string MaxValueAttribute::DefaultMessage() const {
    return "The value must be at most " + NumberText(maxValue) + ".";
}

std::string MinValueAttribute::DefaultMessage() const {
    return "The value must be at least " + NumberText(minValue) + ".";
}

ValidatorAttribute::ValidateResult TemplateAttribute::Validate(const std::any&, const std::any&) const {
    return {ValidateType::Error, RequiredAttribute::REQUIRED_TEXT};
}

std::string TemplateAttribute::DefaultMessage() const {
    return "An object template is required here";
}

std::map<std::pair<std::type_index, std::string>, ValidateInputAttribute::Callback>&
ValidateInputAttribute::Callbacks() {
    static std::map<std::pair<std::type_index, std::string>, Callback> callbacks;
    return callbacks;
}

ValidatorAttribute::ValidateResult ValidateInputAttribute::Validate(const std::any& value,
                                                                    const std::any& target) const {
    if (target.has_value()) {
        auto found = Callbacks().find({std::type_index(target.type()), callbackName});
        if (found != Callbacks().end()) return found->second(target, value);
    }
    return {ValidateType::Warning,
            "ValidateInputAttribute" + std::string(": no check named '") + callbackName + "' on the target"};
}

std::string ValidateInputAttribute::DefaultMessage() const {
    return "The value did not pass its check";
}

}  // namespace Kestrune
