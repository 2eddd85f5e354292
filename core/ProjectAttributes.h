#pragma once
// Plain annotations for the project set-up window: required settings and colours, set-up tabs,
// compile defines, and screenshot resizing.
#include <string>
#include <utility>

#include "core/ExtendedEditorAttribute.h"
#include "core/PrefsSettings.h"

namespace Kestrune {

class RequireSettingAttribute : public Attribute {
public:
    RequireSettingAttribute(std::string name, PrefsSettings::FieldType fieldType)
        : name(std::move(name)), fieldType(fieldType) {}
    std::string name;
    PrefsSettings::FieldType fieldType;
};

class SetupTabAttribute : public Attribute {
public:
    explicit SetupTabAttribute(std::string tabName) : tabName(std::move(tabName)) {}
    std::string tabName;
    // The name of the tab's icon image.
    std::string texture;
    int priority = 0;
    bool showScrollView = true;
};

class DefineAttribute : public Attribute {
public:
    explicit DefineAttribute(std::string define) : define(std::move(define)) {}
    std::string define;
};

class RequireColorAttribute : public Attribute {
public:
    explicit RequireColorAttribute(std::string name) : name(std::move(name)) {}
    std::string name;
};

}  // namespace Kestrune

class ScreenshotResizeAttribute : public Kestrune::Attribute {};
