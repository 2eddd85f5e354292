/*
 * Checks annotation classes that carry arguments and, for validators, judge a value passed as
 * std::any. A validator returns a result with a type and a message, and both must be read, since a
 * message can be present on success too. Custom checks go through a static registry, where a
 * callback is stored under a name for a target type and found again when Validate receives that
 * target. The remaining annotations are only tested for keeping what they were given.
 */
#include "core/ExtendedEditorAttribute.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/ProjectAttributes.h"
#include "core/ProjectCleanUpTool.h"
#include "core/PropertyAttributes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

using namespace Kestrune;
using Type = ValidatorAttribute::ValidateType;

TEST(ExtendedEditorAttribute, RequiredFailsOnlyForAMissingValue) {
    engine::Engine::Reset();
    engine::GameObject& object = engine::GameObject::Create("o");
    // The reference is taken while the object is alive and the object is then destroyed. The
    // std::any still holds a value, so the validator has to look inside it to see that the object
    // is gone.
    engine::Ref<engine::GameObject> freed = &engine::GameObject::Create("freed");
    engine::Object::DestroyImmediate(freed.get());
    struct Case {
        const char* what;
        std::any value;
        bool missing;
    };
    // A missing value comes in several stored types, including nullptr itself and a typed null
    // pointer, and each must be recognised. Zero counts as present, because a number is a real
    // value.
    const Case cases[] = {
        {"no value", std::any(), true},
        {"null", std::any(nullptr), true},
        {"empty text", std::any(std::string()), true},
        {"null object", std::any(static_cast<engine::GameObject*>(nullptr)), true},
        {"freed object", std::any(freed), true},
        {"text", std::any(std::string("x")), false},
        {"object", std::any(&object), false},
        {"number zero", std::any(0), false},
    };
    const RequiredAttribute plain;
    const RequiredAttribute custom("Pick a template");
    for (const Case& c : cases) {
        const auto result = plain.Validate(c.value, {});
        EXPECT_EQ(result.ValidateType(), c.missing ? Type::Error : Type::Success) << c.what;
        // The default text comes back for success as well, so only the type tells the two outcomes
        // apart.
        EXPECT_EQ(result.Message(), RequiredAttribute::REQUIRED_TEXT) << c.what;
        if (c.missing) {
            EXPECT_EQ(custom.Validate(c.value, {}).Message(), "Pick a template") << c.what;
        }
    }
    engine::Engine::Reset();
}

TEST(ExtendedEditorAttribute, OtherValidatorsResults) {
    EXPECT_EQ(ComponentAttribute(typeid(int), "m").Validate(1, {}).ValidateType(), Type::Error);
    EXPECT_EQ(ObjectTagAttribute("Player").Validate(1, {}).Message(), RequiredAttribute::REQUIRED_TEXT);
    EXPECT_NE(ObjectTagAttribute("Player").DefaultMessage().find("Player"), std::string::npos);
    EXPECT_EQ(TemplateAttribute().Validate(1, {}).ValidateType(), Type::Error);

    const MaxValueAttribute max(5);
    EXPECT_EQ(max.MaxValue(), 5.0f);
    // The value 100 is above the limit of 5 and still gives Success with the default message, so
    // this result cannot be used as a range check.
    const auto result = max.Validate(100, {});
    EXPECT_EQ(result.ValidateType(), Type::Success);
    EXPECT_EQ(result.Message(), max.DefaultMessage());
    EXPECT_NE(MinValueAttribute(0.5f).DefaultMessage().find("0.5"), std::string::npos);
}

// A target with state of its own, to show that the callback receives the actual object.
struct Settings {
    int limit = 3;
};

TEST(ExtendedEditorAttribute, ValidateInputCallsTheNamedCheckOfTheTarget) {
    // The callback reads limit from the target: 2 is below 3 and passes, while 9 is not and
    // returns its own message. It casts the value to int, so passing another type would throw.
    ValidateInputAttribute::RegisterCallback<Settings>(
        "BelowLimit", [](Settings& self, const std::any& value) -> ValidatorAttribute::ValidateResult {
            const bool ok = std::any_cast<int>(value) < self.limit;
            return {ok ? Type::Success : Type::Error, ok ? "" : "too large"};
        });
    Settings settings;
    const ValidateInputAttribute check("BelowLimit");
    // The target travels as a pointer to Settings inside std::any, and its type has to match the
    // one used for registration.
    EXPECT_EQ(check.Validate(2, &settings).ValidateType(), Type::Success);
    EXPECT_EQ(check.Validate(9, &settings).Message(), "too large");

    // An unknown name gives a warning that starts with the attribute's name, not an exception. An
    // empty target is treated the same way below, even though the name is registered.
    const auto missing = ValidateInputAttribute("NoSuchCheck").Validate(2, &settings);
    EXPECT_EQ(missing.ValidateType(), Type::Warning);
    EXPECT_EQ(missing.Message().rfind("ValidateInputAttribute", 0), 0u);
    EXPECT_EQ(check.Validate(2, std::any()).ValidateType(), Type::Warning);
    // The registry outlives the test, so it is emptied to keep this callback away from others.
    ValidateInputAttribute::ClearCallbacks();
}

TEST(ExtendedEditorAttribute, AnnotationsKeepTheirArguments) {
    EXPECT_EQ(SliderAttribute(1, 10).MaxValue(), 10.0f);
    EXPECT_EQ(ProgressBarAttribute("hp", 100, ProgressBarColor::Green).Color, ProgressBarColor::Green);
    EXPECT_EQ(InfoBoxAttribute("note", InfoBoxType::Warning).Type(), InfoBoxType::Warning);
    EXPECT_EQ(BoxGroupAttribute("Main").Name(), "Main");
    InfoBoxAttribute ordered("x");
    ordered.SetOrder(2);
    EXPECT_EQ(ordered.Order(), 2);
    EXPECT_EQ(PropertyDrawerAttribute(typeid(SliderAttribute)).TargetAttributeType(),
              std::type_index(typeid(SliderAttribute)));
    EXPECT_EQ(WarningAttribute("careful").message, "careful");
    // The options may have different types, here an int and a string, because each is held as
    // std::any.
    EXPECT_EQ(PopupAttribute({std::any(1), std::any(std::string("two"))}).arrayParams().size(), 2u);
    EXPECT_EQ(ResourcesFileAttribute("Levels", typeid(int)).path(), "Levels");
    EXPECT_EQ(RequireSettingAttribute("Volume", PrefsSettings::FieldType::Float).fieldType,
              PrefsSettings::FieldType::Float);
    EXPECT_TRUE(SetupTabAttribute("Ads").showScrollView);
    // Storing the object through an Attribute pointer checks that it really derives from that
    // base.
    const std::unique_ptr<Attribute> annotation = std::make_unique<ScreenshotResizeAttribute>();
    EXPECT_NE(annotation, nullptr);
    ProjectCleanUpTool::CleanUpToolDatabase database;
    EXPECT_TRUE(database.name().empty());
}

}  // namespace
