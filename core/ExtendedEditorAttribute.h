#pragma once
// Annotations for the framework's custom inspector: how to draw a field, when to show it, how to group
// it and how to validate its value. Nothing reads them at run time; the validators' results are the
// only behaviour they carry.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace Kestrune {

// Stand-ins for the platform's attribute bases.
class Attribute {
public:
    virtual ~Attribute() = default;
};
class PropertyAttribute : public Attribute {
public:
    int order = 0;
};

class ExtendedEditorAttribute : public Attribute {};

class DrawerAttribute : public ExtendedEditorAttribute {
protected:
    DrawerAttribute() = default;
};

class DrawConditionAttribute : public ExtendedEditorAttribute {};

class MetaAttribute : public ExtendedEditorAttribute {
public:
    int Order() const { return order; }
    void SetOrder(int value) { order = value; }

protected:
    MetaAttribute() = default;

private:
    int order = 0;
};

class GroupAttribute : public ExtendedEditorAttribute {
public:
    explicit GroupAttribute(std::string name) : name(std::move(name)) {}
    const std::string& Name() const { return name; }

private:
    std::string name;
};

class ValidatorAttribute : public ExtendedEditorAttribute {
public:
    enum class ValidateType : int { Success = 1, Warning = 2, Error = 4 };

    class ValidateResult {
    public:
        ValidateResult(ValidatorAttribute::ValidateType validateType, std::string message)
            : validateType(validateType), message(std::move(message)) {}
        ValidatorAttribute::ValidateType ValidateType() const { return validateType; }
        const std::string& Message() const { return message; }

    private:
        ValidatorAttribute::ValidateType validateType;
        std::string message;
    };

    // `value` is the field's value; `target` a pointer to the object that holds it.
    virtual ValidateResult Validate(const std::any& value, const std::any& target) const;
    virtual std::string DefaultMessage() const = 0;

protected:
    ValidatorAttribute() = default;
};

class IAttribute {
public:
    virtual ~IAttribute() = default;
    virtual std::type_index TargetAttributeType() const = 0;
};

// Marks an editor class as the handler of an attribute type.
class BaseAttribute : public Attribute, public IAttribute {
public:
    std::type_index TargetAttributeType() const override { return targetAttributeType; }

protected:
    explicit BaseAttribute(std::type_index targetAttributeType) : targetAttributeType(targetAttributeType) {}

private:
    std::type_index targetAttributeType;
};

// Drawers.
class ButtonAttribute : public DrawerAttribute {
public:
    explicit ButtonAttribute(std::string text = "") : text(std::move(text)) {}
    const std::string& Text() const { return text; }

private:
    std::string text;
};

class DropdownAttribute : public DrawerAttribute {
public:
    explicit DropdownAttribute(std::string valuesFieldName) : valuesFieldName(std::move(valuesFieldName)) {}
    const std::string& ValuesFieldName() const { return valuesFieldName; }

private:
    std::string valuesFieldName;
};

class MinMaxSliderAttribute : public DrawerAttribute {
public:
    MinMaxSliderAttribute(float minValue, float maxValue) : minValue(minValue), maxValue(maxValue) {}
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }

private:
    float minValue;
    float maxValue;
};

enum class ProgressBarColor : int {
    Red = 0,
    Pink = 1,
    Orange = 2,
    Yellow = 3,
    Green = 4,
    Blue = 5,
    Indigo = 6,
    Violet = 7,
    White = 8
};

class ProgressBarAttribute : public DrawerAttribute {
public:
    ProgressBarAttribute(std::string name, float maxValue, ProgressBarColor color = ProgressBarColor::Blue)
        : Name(std::move(name)), MaxValue(maxValue), Color(color) {}
    std::string Name;
    float MaxValue;
    ProgressBarColor Color;
};

class ReadOnlyAttribute : public DrawerAttribute {};
class ReorderableListAttribute : public DrawerAttribute {};
class ResizableTextAreaAttribute : public DrawerAttribute {};
class ShowNativePropertyAttribute : public DrawerAttribute {};
class ShowNonSerializedFieldAttribute : public DrawerAttribute {};

class ShowAssetPreviewAttribute : public DrawerAttribute {
public:
    explicit ShowAssetPreviewAttribute(int width = 64, int height = 64) : width(width), height(height) {}
    int Width() const { return width; }
    int Height() const { return height; }

private:
    int width;
    int height;
};

class SliderAttribute : public DrawerAttribute {
public:
    SliderAttribute(float minValue, float maxValue) : minValue(minValue), maxValue(maxValue) {}
    SliderAttribute(int minValue, int maxValue)
        : SliderAttribute(static_cast<float>(minValue), static_cast<float>(maxValue)) {}
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }

private:
    float minValue;
    float maxValue;
};

// Conditions.
class HideIfAttribute : public DrawConditionAttribute {
public:
    explicit HideIfAttribute(std::string conditionName) : conditionName(std::move(conditionName)) {}
    const std::string& ConditionName() const { return conditionName; }

private:
    std::string conditionName;
};

class ShowIfAttribute : public DrawConditionAttribute {
public:
    explicit ShowIfAttribute(std::string conditionName) : conditionName(std::move(conditionName)) {}
    const std::string& ConditionName() const { return conditionName; }

private:
    std::string conditionName;
};

// Meta.
enum class InfoBoxType : int { Normal = 0, Warning = 1, Error = 2 };

class InfoBoxAttribute : public MetaAttribute {
public:
    explicit InfoBoxAttribute(std::string text, InfoBoxType type = InfoBoxType::Normal,
                              std::string visibleIf = "")
        : text(std::move(text)), type(type), visibleIf(std::move(visibleIf)) {}
    InfoBoxAttribute(std::string text, std::string visibleIf)
        : InfoBoxAttribute(std::move(text), InfoBoxType::Normal, std::move(visibleIf)) {}
    const std::string& Text() const { return text; }
    InfoBoxType Type() const { return type; }
    const std::string& VisibleIf() const { return visibleIf; }

private:
    std::string text;
    InfoBoxType type;
    std::string visibleIf;
};

class OnValueChangedAttribute : public MetaAttribute {
public:
    explicit OnValueChangedAttribute(std::string callbackName) : callbackName(std::move(callbackName)) {}
    const std::string& CallbackName() const { return callbackName; }

private:
    std::string callbackName;
};

// Groups.
class BoxGroupAttribute : public GroupAttribute {
public:
    explicit BoxGroupAttribute(std::string name = "") : GroupAttribute(std::move(name)) {}
};

// Validators.
class RequiredAttribute : public ValidatorAttribute {
public:
    explicit RequiredAttribute(std::string message = "") : message(std::move(message)) {}
    const std::string& Message() const { return message; }
    // Error when the value is missing: empty, null, a freed engine object or an empty text.
    ValidateResult Validate(const std::any& value, const std::any& target) const override;
    std::string DefaultMessage() const override;
    static bool IsMissing(const std::any& value);

    static constexpr const char* REQUIRED_TEXT = "A value is required here";

private:
    std::string message;
};

class ComponentAttribute : public ValidatorAttribute {
public:
    ComponentAttribute(std::type_index type, std::string message = "")
        : type(type), message(std::move(message)) {}
    std::type_index RequiredType() const { return type; }
    const std::string& Message() const { return message; }
    ValidateResult Validate(const std::any& value, const std::any& target) const override;
    std::string DefaultMessage() const override;

private:
    std::type_index type;
    std::string message;
};

class ObjectTagAttribute : public ValidatorAttribute {
public:
    explicit ObjectTagAttribute(std::string tag, std::string message = "")
        : tag(std::move(tag)), message(std::move(message)) {}
    const std::string& Tag() const { return tag; }
    const std::string& Message() const { return message; }
    ValidateResult Validate(const std::any& value, const std::any& target) const override;
    std::string DefaultMessage() const override;

private:
    std::string tag;
    std::string message;
};

class MaxValueAttribute : public ValidatorAttribute {
public:
    explicit MaxValueAttribute(float maxValue) : maxValue(maxValue) {}
    explicit MaxValueAttribute(int maxValue) : maxValue(static_cast<float>(maxValue)) {}
    float MaxValue() const { return maxValue; }
    std::string DefaultMessage() const override;

private:
    float maxValue;
};

class MinValueAttribute : public ValidatorAttribute {
public:
    explicit MinValueAttribute(float minValue) : minValue(minValue) {}
    explicit MinValueAttribute(int minValue) : minValue(static_cast<float>(minValue)) {}
    float MinValue() const { return minValue; }
    std::string DefaultMessage() const override;

private:
    float minValue;
};

class TemplateAttribute : public ValidatorAttribute {
public:
    explicit TemplateAttribute(std::string message = "") : message(std::move(message)) {}
    const std::string& Message() const { return message; }
    ValidateResult Validate(const std::any& value, const std::any& target) const override;
    std::string DefaultMessage() const override;

private:
    std::string message;
};

// Runs a named check of the target's type. Without reflection the checks are registered by type and name.
class ValidateInputAttribute : public ValidatorAttribute {
public:
    explicit ValidateInputAttribute(std::string callbackName) : callbackName(std::move(callbackName)) {}
    const std::string& CallbackName() const { return callbackName; }
    // `target` must hold a `Target*`.
    ValidateResult Validate(const std::any& value, const std::any& target) const override;
    std::string DefaultMessage() const override;

    template <class Target>
    static void RegisterCallback(const std::string& name,
                                 std::function<ValidateResult(Target&, const std::any&)> check) {
        Callbacks()[{std::type_index(typeid(Target*)), name}] =
            [check = std::move(check)](const std::any& target, const std::any& value) {
                return check(*std::any_cast<Target*>(target), value);
            };
    }
    static void ClearCallbacks() { Callbacks().clear(); }

private:
    using Callback = std::function<ValidateResult(const std::any& target, const std::any& value)>;
    static std::map<std::pair<std::type_index, std::string>, Callback>& Callbacks();
    std::string callbackName;
};

// Editor handlers of the attribute families.
#define KESTRUNE_HANDLER_ATTRIBUTE(Name)                                                           \
    class Name : public BaseAttribute {                                                            \
    public:                                                                                        \
        explicit Name(std::type_index targetAttributeType) : BaseAttribute(targetAttributeType) {} \
    };
KESTRUNE_HANDLER_ATTRIBUTE(FieldDrawerAttribute)
KESTRUNE_HANDLER_ATTRIBUTE(MethodDrawerAttribute)
KESTRUNE_HANDLER_ATTRIBUTE(NativePropertyDrawerAttribute)
KESTRUNE_HANDLER_ATTRIBUTE(PropertyDrawConditionAttribute)
KESTRUNE_HANDLER_ATTRIBUTE(PropertyDrawerAttribute)
KESTRUNE_HANDLER_ATTRIBUTE(PropertyGrouperAttribute)
KESTRUNE_HANDLER_ATTRIBUTE(PropertyMetaAttribute)
KESTRUNE_HANDLER_ATTRIBUTE(PropertyValidatorAttribute)
#undef KESTRUNE_HANDLER_ATTRIBUTE

}  // namespace Kestrune
