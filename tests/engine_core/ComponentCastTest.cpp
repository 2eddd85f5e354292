#include "engine/core/ComponentCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace {

// A small class graph with what makes offsets differ: a second base, and a virtual base reached by
// two paths, whose place in a complete object differs from its place in a base part of a larger one.
struct Handler {
    virtual ~Handler() = default;
    int handled = 0;
};
struct DownHandler : virtual Handler {
    int down = 0;
};
struct UpHandler : virtual Handler {
    int up = 0;
};
struct Plain : engine::Component {};
struct Pressable : engine::Component, DownHandler, UpHandler {
    // Casts made while this part is being torn down, checked against dynamic_cast.
    ~Pressable() override {
        if (!check) return;
        engine::Component* self = this;
        *check &= engine::ComponentCast<Handler>(self) == dynamic_cast<Handler*>(self);
        *check &= engine::ComponentCast<UpHandler>(self) == dynamic_cast<UpHandler*>(self);
    }
    bool* check = nullptr;
};
struct FancyPressable : Pressable {
    double padding[3] = {};
};

template <class T>
void ExpectSameAsDynamicCast(engine::Component* component, const char* what) {
    // Twice: the first call finds the offset, the second uses it.
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(engine::ComponentCast<T>(component), dynamic_cast<T*>(component))
            << what << ", pass " << pass;
}

TEST(ComponentCast, AgreesWithDynamicCastAcrossBasesAndVirtualBases) {
    std::vector<std::unique_ptr<engine::Component>> objects;
    objects.push_back(std::make_unique<Plain>());
    objects.push_back(std::make_unique<Pressable>());
    objects.push_back(std::make_unique<FancyPressable>());
    objects.push_back(std::make_unique<Pressable>());
    for (const auto& object : objects) {
        ExpectSameAsDynamicCast<Plain>(object.get(), "Plain");
        ExpectSameAsDynamicCast<Pressable>(object.get(), "Pressable");
        ExpectSameAsDynamicCast<FancyPressable>(object.get(), "FancyPressable");
        ExpectSameAsDynamicCast<Handler>(object.get(), "Handler");
        ExpectSameAsDynamicCast<DownHandler>(object.get(), "DownHandler");
        ExpectSameAsDynamicCast<UpHandler>(object.get(), "UpHandler");
    }
    EXPECT_EQ(engine::ComponentCast<Handler>(static_cast<engine::Component*>(nullptr)), nullptr);
}

TEST(ComponentCast, AnObjectBeingDestroyedDoesNotMisleadLaterCasts) {
    // The base part of a larger object, mid-destruction, is seen first; a whole object of the base
    // class after it must still get its own offsets.
    bool destroyingChecked = true;
    auto larger = std::make_unique<FancyPressable>();
    larger->check = &destroyingChecked;
    larger.reset();
    EXPECT_TRUE(destroyingChecked);

    auto whole = std::make_unique<Pressable>();
    ExpectSameAsDynamicCast<Handler>(whole.get(), "Handler of a whole object");
    ExpectSameAsDynamicCast<UpHandler>(whole.get(), "UpHandler of a whole object");
}

}  // namespace
