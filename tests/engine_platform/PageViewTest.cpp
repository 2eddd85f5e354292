/*
 * Covers the path of a message from a web page into the game, and the page views that carry it.
 * ParsePageMessage turns an address into a kind and arguments or drops it with a reason; a view
 * adds the page it came from and raises messageReceived. The test double is fed addresses and
 * close requests by hand, while the desktop view shows a panel and reacts to engine frames and the
 * Escape key. Engine and input state are global, so the fixture resets both around each view test.
 */
#include "engine/platform/PageView.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/platform/DesktopPageView.h"
#include "engine/platform/TestPageView.h"

namespace {

using engine::PageMessage;
using Args = std::map<std::string, std::string>;

struct ParseCase {
    const char* name;
    std::string address;
    // Nullopt: the message is dropped.
    std::optional<std::string> kind;
    // Expected arguments after decoding; not looked at when the message is dropped.
    Args args;
};

TEST(PageMessage, ParsesKindAndArguments) {
    // Splitting comes before percent decoding: in the UTF-8 case %26 and %3D end up as & and =
    // inside the value instead of starting a new argument. One bad escape drops the whole message,
    // not just its argument. Of the byte cases, %C0%AF is a two-byte spelling of the slash, and
    // %ED%A0%80 encodes the surrogate U+D800; neither is valid UTF-8.
    const ParseCase cases[] = {
        {"plain", "ringfall://close", "close", {}},
        {"scheme case", "RingFall://close", "close", {}},
        {"trailing slash", "ringfall://cash/?cb=onCash", "cash", {{"cb", "onCash"}}},
        {"two arguments", "ringfall://toast?message=hi&x=1", "toast", {{"message", "hi"}, {"x", "1"}}},
        {"percent decoded UTF-8",
         "ringfall://toast?message=caf%C3%A9%20%26%3D",
         "toast",
         {{"message", "café &="}}},
        {"plus stays", "ringfall://toast?message=a+b", "toast", {{"message", "a+b"}}},
        {"last duplicate wins", "ringfall://t?a=1&a=2&a=3", "t", {{"a", "3"}}},
        {"key without value", "ringfall://t?flag&b=", "t", {{"flag", ""}, {"b", ""}}},
        {"empty keys skipped", "ringfall://t?&=v&&a=1&", "t", {{"a", "1"}}},
        {"fragment ignored", "ringfall://t?a=1#frag", "t", {{"a", "1"}}},
        {"encoded key", "ringfall://t?k%20y=v", "t", {{"k y", "v"}}},
        {"value with equals", "ringfall://t?a=b=c", "t", {{"a", "b=c"}}},
        {"other scheme", "https://close?a=1", std::nullopt, {}},
        {"no scheme", "close?a=1", std::nullopt, {}},
        {"no kind", "ringfall://?a=1", std::nullopt, {}},
        {"kind with a space", "ringfall://clo%20se", std::nullopt, {}},
        {"broken escape", "ringfall://t?a=%G1", std::nullopt, {}},
        {"cut escape", "ringfall://t?a=%4", std::nullopt, {}},
        {"not UTF-8", "ringfall://t?a=%FF", std::nullopt, {}},
        {"overlong UTF-8", "ringfall://t?a=%C0%AF", std::nullopt, {}},
        {"surrogate", "ringfall://t?a=%ED%A0%80", std::nullopt, {}},
        {"past the cap",
         "ringfall://t?a=" + std::string(engine::IPageView::kMaxMessageBytes, 'x'),
         std::nullopt,
         {}},
    };
    for (const ParseCase& test : cases) {
        std::string error;
        const std::optional<PageMessage> message = engine::ParsePageMessage(test.address, "ringfall", &error);
        // Has to stop the test on a mismatch, since the lines below read the message or the
        // expected kind without checking again.
        ASSERT_EQ(message.has_value(), test.kind.has_value()) << test.name << ": " << error;
        if (!message) {
            EXPECT_FALSE(error.empty()) << test.name << ": a dropped message says why";
            continue;
        }
        EXPECT_EQ(message->kind, *test.kind) << test.name;
        EXPECT_EQ(message->args, test.args) << test.name;
    }
}

TEST(PageMessage, AddressExactlyAtTheCapIsKept) {
    const std::string head = "ringfall://t?a=";
    // The cap counts the whole address, not the value alone: the head takes 15 bytes, so the
    // filler is the cap minus 15. The table's case past the cap uses a full cap of filler and so
    // ends 15 bytes over.
    const std::string address = head + std::string(engine::IPageView::kMaxMessageBytes - head.size(), 'x');
    EXPECT_TRUE(engine::ParsePageMessage(address).has_value());
}

class PageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Input::Reset();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Engine::Reset();
    }
};

TEST_F(PageViewTest, TestDoubleDeliversParsedMessagesWithTheirPage) {
    engine::TestPageView view;
    std::vector<PageMessage> seen;
    view.messageReceived += [&](const PageMessage& message) { seen.push_back(message); };
    view.Load("https://h5.example.com/wall");
    // No page is given, so the message carries the address loaded last. The third call names a
    // page of its own, and that one wins.
    EXPECT_TRUE(view.InjectAddress("ringfall://cash?cb=onCash"));
    // The broken escape makes the parser drop the message: the call returns false and no event is
    // raised, which is why two are seen and not three.
    EXPECT_FALSE(view.InjectAddress("ringfall://cash?cb=%ZZ"));
    EXPECT_TRUE(view.InjectAddress("ringfall://close", "https://evil.test/"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].pageUrl, "https://h5.example.com/wall");
    EXPECT_EQ(seen[0].args.at("cb"), "onCash");
    EXPECT_EQ(seen[1].pageUrl, "https://evil.test/");
}

TEST_F(PageViewTest, CloseRequestHidesOnlyWhenAllowed) {
    engine::TestPageView view;
    view.Show(false, false, 0.f);
    view.closeRequested = [] { return false; };
    EXPECT_FALSE(view.InjectCloseRequest());
    EXPECT_TRUE(view.visible());
    // With no handler set nobody can object, so the request is granted.
    view.closeRequested = nullptr;
    EXPECT_TRUE(view.InjectCloseRequest());
    EXPECT_FALSE(view.visible());
}

TEST_F(PageViewTest, FactoryMakesDesktopViewUnlessReplaced) {
    {
        // Creating the factory makes PageViews hand out doubles, and its end at the closing brace
        // restores the desktop view. The block is therefore part of the test.
        engine::TestPageViewFactory factory;
        auto view = engine::PageViews::Create();
        EXPECT_EQ(factory.Live(), view.get());
        view.reset();
        EXPECT_EQ(factory.Live(), nullptr) << "a destroyed double reads as gone";
    }
    auto view = engine::PageViews::Create();
    EXPECT_NE(dynamic_cast<engine::DesktopPageView*>(view.get()), nullptr);
}

TEST_F(PageViewTest, DesktopPanelShowsAddressAndEscapeAsksToClose) {
    engine::DesktopPageView view;
    int asked = 0;
    view.closeRequested = [&] {
        ++asked;
        return true;
    };
    view.SetSpinnerVisible(true);
    view.Load("https://h5.example.com/wall?x=1");
    // The panel exists before Show, but inactive; Show and closing switch it on and off.
    ASSERT_NE(view.panel(), nullptr);
    EXPECT_FALSE(view.panel()->activeSelf()) << "hidden until shown";
    view.Show(false, false, 0.4f);
    EXPECT_TRUE(view.panel()->activeSelf());
    // The spinner was turned on above, yet it adds nothing to the text: address, blank line, hint.
    EXPECT_EQ(view.PanelText(),
              std::string("https://h5.example.com/wall?x=1\n\n") + engine::DesktopPageView::kHintText);

    bool scriptDone = false;
    // The callback writes to a local of this test, so it must run before the test ends; the Step
    // below sees to that.
    view.RunScript("f()", [&](const engine::PageScriptResult& result) { scriptDone = result.code == "0"; });
    EXPECT_FALSE(scriptDone) << "outcomes come a frame later";
    engine::Engine::Step(1.f / 60);
    EXPECT_TRUE(scriptDone);
    // The frame just stepped had no key down, so a close must not have been asked for yet.
    EXPECT_EQ(asked, 0);

    // The key is read during a frame, so it does nothing until the Step that follows.
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    engine::Engine::Step(1.f / 60);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(view.visible());
    EXPECT_FALSE(view.panel()->activeSelf());
}

TEST_F(PageViewTest, DesktopPanelGoesWithTheView) {
    // Declared outside the block so that it outlives the view and can tell whether the object
    // behind it is gone.
    engine::Ref<engine::GameObject> panel;
    {
        engine::DesktopPageView view;
        panel = view.panel();
        view.Show(false, false, 0.f);
    }
    // A frame with Escape down is run after the view is gone, so a frame hook left behind by the
    // view would be called here.
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    engine::Engine::Step(1.f / 60);
    EXPECT_FALSE(panel.alive()) << "the panel is destroyed with its view";
}

}  // namespace
