#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "reward/base/Args.h"

using Reward::Args;
using Reward::ArgsPtr;
using Reward::InvalidCastError;

namespace {

enum class Kind { First = 0, Second = 7 };

class Marker : public engine::Behaviour {};

}  // namespace

TEST(Args, MissingKeysReadAsDefaults) {
    Args args;
    EXPECT_EQ(args.Get<int>("n"), 0);
    EXPECT_FALSE(args.Get<bool>("b"));
    EXPECT_EQ(args.Get<float>("f"), 0.0f);
    EXPECT_EQ(args.Get<std::string>("s"), "");
    EXPECT_EQ(args.Get<ArgsPtr>("a"), nullptr);
    EXPECT_FALSE(args.Has("n"));
}

TEST(Args, ReadsRequireTheExactStoredType) {
    Args args;
    args.Set("int", 3).Set("float", 2.5f).Set("double", 2.5).Set("kind", Kind::Second).Set("text", "hi");
    EXPECT_EQ(args.Get<int>("int"), 3);
    EXPECT_EQ(args.Get<float>("float"), 2.5f);
    EXPECT_EQ(args.Get<Kind>("kind"), Kind::Second);
    EXPECT_EQ(args.Get<std::string>("text"), "hi");
    EXPECT_THROW(args.Get<float>("int"), InvalidCastError) << "an int is never converted to float";
    EXPECT_THROW(args.Get<float>("double"), InvalidCastError);
    EXPECT_THROW(args.Get<long>("int"), InvalidCastError);
    EXPECT_THROW(args.Get<int>("kind"), InvalidCastError) << "an enumeration stays an enumeration";
    EXPECT_THROW(args.Get<int>("text"), InvalidCastError) << "texts are never parsed";
}

TEST(Args, NullValuesArePresentAndReadAsNullForReferenceTypes) {
    Args args;
    args.Set("nothing", nullptr);
    EXPECT_TRUE(args.Has("nothing"));
    EXPECT_EQ(args.Get<ArgsPtr>("nothing"), nullptr);
    EXPECT_EQ(args.Get<std::string>("nothing"), "");
    EXPECT_FALSE(args.GetJson("nothing").has_value());
    EXPECT_THROW(args.Get<int>("nothing"), InvalidCastError) << "a null read as a value type fails";
}

TEST(Args, SceneObjectsReadAsTheirOwnOrABaseType) {
    engine::Engine::Reset();
    engine::GameObject& object = engine::GameObject::Create("holder");
    Marker& marker = object.AddComponent<Marker>();
    Args args;
    args.Set("marker", &marker).Set("object", &object);
    EXPECT_EQ(args.Get<Marker*>("marker"), &marker);
    EXPECT_EQ(args.Get<engine::Behaviour*>("marker"), &marker);
    EXPECT_EQ(args.Get<engine::Ref<Marker>>("marker").get(), &marker);
    EXPECT_THROW(args.Get<Marker*>("object"), InvalidCastError);
    engine::Object::DestroyImmediate(&object);
    EXPECT_EQ(args.Get<Marker*>("marker"), nullptr) << "a destroyed object reads as gone";
    engine::Engine::Reset();
}

struct Shape {
    virtual ~Shape() = default;
};
struct Square : Shape {};
struct Unrelated {};

TEST(Args, SharedAndPlainObjectsReadAsTheirOwnOrABaseType) {
    auto square = std::make_shared<Square>();
    Square plain;
    Args args;
    args.Set("shared", square).Set("plain", &plain).Set("none", std::shared_ptr<Square>());
    EXPECT_EQ(args.Get<std::shared_ptr<Square>>("shared"), square);
    const auto asBase = args.Get<std::shared_ptr<Shape>>("shared");
    EXPECT_EQ(asBase.get(), square.get()) << "a derived object read through its base";
    EXPECT_EQ(square.use_count(), 3) << "the read shares ownership with the stored value";
    EXPECT_EQ(args.Get<std::shared_ptr<const Shape>>("shared").get(), square.get());
    EXPECT_EQ(args.Get<Shape*>("plain"), &plain);
    EXPECT_EQ(args.Get<std::shared_ptr<Shape>>("none"), nullptr);
    EXPECT_THROW(args.Get<std::shared_ptr<Unrelated>>("shared"), InvalidCastError);
    EXPECT_THROW(args.Get<Unrelated*>("plain"), InvalidCastError);
    EXPECT_THROW(args.Get<std::shared_ptr<Square>>("plain"), InvalidCastError);
}

TEST(Args, OverwriteKeepsPlaceAndRemoveDrops) {
    Args args;
    args.Set("a", 1).Set("b", 2).Set("a", 3);
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(args.begin()->key, "a");
    EXPECT_EQ(args.Get<int>("a"), 3);
    EXPECT_TRUE(args.Remove("a"));
    EXPECT_FALSE(args.Remove("a"));
    EXPECT_EQ(args.ToJson(), R"({"b":2})");
}

TEST(Args, GetJsonParsesTextValuesOnly) {
    Args args;
    args.Set("list", "[1,2,3]").Set("number", 5).Set("broken", "{not json");
    const auto list = args.GetJson("list");
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(list->is_array());
    EXPECT_EQ(list->size(), 3u);
    EXPECT_FALSE(args.GetJson("number").has_value());
    EXPECT_FALSE(args.GetJson("broken").has_value()) << "malformed JSON is logged and read as null";
    EXPECT_THROW(args.GetJson("missing"), std::out_of_range);
}

TEST(Args, ToJsonWritesEntriesInInsertionOrder) {
    EXPECT_EQ(Args().ToJson(), "{}");
    ArgsPtr inner = Args::New();
    inner->Set("z", true).Set("a", "x");
    Args args;
    args.Set("name", "ring")
        .Set("count", 3)
        .Set("kind", Kind::Second)
        .Set("inner", inner)
        .Set("byValue", *inner)
        .Set("list", std::vector<int>{1, 2})
        .Set("none", nullptr);
    args.Callback = [](ArgsPtr) {};
    args.Queued = true;
    EXPECT_EQ(args.ToJson(),
              R"({"name":"ring","count":3,"kind":7,"inner":{"z":true,"a":"x"},"byValue":{"z":true,"a":"x"},)"
              R"("list":[1,2],"none":null})")
        << "a nested map held by handle or by value is a nested object";
}

TEST(Args, ToJsonWritesFloatsAndHandlersSafely) {
    Args args;
    args.Set("half", 0.5f).Set("handler", Reward::ArgsHandler([](ArgsPtr) {}));
    EXPECT_EQ(args.ToJson(), R"({"half":0.5,"handler":null})");
}
