/*
 * Inspector annotations that only carry data: their constructors store what they are given and
 * nothing here acts on it. Some are empty markers whose type is the whole message, while others
 * hold labels, text, sizes or types. The help boxes share one base, and their concrete type tells
 * an error from an info or a warning.
 */
#pragma once
// Inspector annotations on the engine's property-attribute base: array labels, disabled fields,
// enum drawers, help boxes, spacers, pop-ups, resource pickers and scene lists.
#include <any>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/ExtendedEditorAttribute.h"

namespace Kestrune {

class ConstArrayAttribute : public PropertyAttribute {
public:
    explicit ConstArrayAttribute(std::vector<std::string> labelValues)
        : labelValues(std::move(labelValues)) {}
    std::vector<std::string> labelValues;
};

class DisableFieldAttribute : public PropertyAttribute {};
class DrawReferenceAttribute : public PropertyAttribute {};

class EnumArrayAttribute : public PropertyAttribute {
public:
    // std::type_index has no default constructor, so the enum's type must be given when the
    // attribute is made.
    explicit EnumArrayAttribute(std::type_index selectedEnum) : selectedEnum(selectedEnum) {}
    std::type_index selectedEnum;
};

class EnumFlagsAttribute : public PropertyAttribute {};

class HelpBoxAttribute : public PropertyAttribute {
public:
    std::string message;

protected:
    // Protected, so a help box can be made only through a derived class and always has a definite
    // kind.
    explicit HelpBoxAttribute(std::string message) : message(std::move(message)) {}
};

class ErrorAttribute : public HelpBoxAttribute {
public:
    explicit ErrorAttribute(std::string title) : HelpBoxAttribute(std::move(title)) {}
};
class InfoAttribute : public HelpBoxAttribute {
public:
    explicit InfoAttribute(std::string title) : HelpBoxAttribute(std::move(title)) {}
};
class WarningAttribute : public HelpBoxAttribute {
public:
    explicit WarningAttribute(std::string title) : HelpBoxAttribute(std::move(title)) {}
};

class LineSpacerAttribute : public PropertyAttribute {
public:
    LineSpacerAttribute(std::string title, float height) : title(std::move(title)), height(height) {}
    std::string title;
    float height;
};

class PopupAttribute : public PropertyAttribute {
public:
    // Values of mixed types can share one list. A reader must any_cast to the exact stored type: a
    // plain string literal is held as const char*, not std::string.
    explicit PopupAttribute(std::vector<std::any> values) : values(std::move(values)) {}
    const std::vector<std::any>& arrayParams() const { return values; }

private:
    std::vector<std::any> values;
};

class ResourcesFileAttribute : public PropertyAttribute {
public:
    // The type is kept as a std::type_index, which can be compared or used as a map key but cannot
    // create an object.
    ResourcesFileAttribute(std::string folderPath, std::type_index type)
        : folderPath(std::move(folderPath)), fileType(type) {}
    const std::string& path() const { return folderPath; }
    std::type_index type() const { return fileType; }

private:
    std::string folderPath;
    std::type_index fileType;
};

class ScenesAttribute : public PropertyAttribute {};
class SmartArrayAttribute : public PropertyAttribute {};

}  // namespace Kestrune
