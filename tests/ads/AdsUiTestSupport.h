#pragma once
// The ad tests with a screen and an event system: presses are injected as pointer steps at the
// centre of a UI object, so they reach the buttons exactly as a finger would.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "AdsTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace AdsTesting {

class AdsUiFixture : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // Portrait, half the reference size, so the canvases scale.
        engine::Screen::SetSize(540, 960);
        engine::PointerSource::Install(nullptr);
        engine::PointerSource::manual().Reset();
        system = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    }
    void TearDown() override {
        AdsFixture::TearDown();
        engine::PointerSource::manual().Reset();
        engine::Screen::Reset();
    }

    // The object at `path` below `root`; fails the test when it is missing.
    static engine::GameObject& Child(engine::GameObject& root, const std::string& path) {
        engine::Transform* found = root.transform().Find(path);
        EXPECT_NE(found, nullptr) << "no " << path << " under " << root.name();
        if (!found) throw std::runtime_error("missing UI object " + path);
        return found->gameObject();
    }

    // Screen rectangle of a UI object, after the canvases are laid out.
    static engine::Rect ScreenRect(engine::GameObject& object) {
        engine::Canvas::ForceUpdateCanvases();
        engine::Vector3 corners[4];
        static_cast<engine::RectTransform&>(object.transform()).GetWorldCorners(corners);
        return engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                            corners[2].y - corners[0].y);
    }

    // A press and release at the centre of the object, within the current frame.
    void Tap(engine::GameObject& object) { TapAt(ScreenRect(object).center()); }
    void TapAt(const engine::Vector2& point) {
        engine::PointerState state;
        state.position = point;
        state.present = true;
        state.held = true;
        system->ProcessPointer(state);
        state.held = false;
        system->ProcessPointer(state);
    }

    // Every text under `panel` was drawn with a real font, lies on the screen and fits its
    // rectangle without being cut off. Call after a frame has been drawn.
    static void ExpectTextsDrawnOnScreen(engine::GameObject& panel) {
        const auto texts = panel.GetComponentsInChildren<engine::Text>();
        EXPECT_GE(texts.size(), 1u) << panel.name();
        const float width = static_cast<float>(engine::Screen::width());
        const float height = static_cast<float>(engine::Screen::height());
        for (engine::Text* text : texts) {
            SCOPED_TRACE(panel.name() + ": " + text->text());
            EXPECT_FALSE(text->text().empty());
            EXPECT_NE(text->lastTexture(), nullptr) << "drawn with a real font";
            const engine::Rect area = ScreenRect(text->gameObject());
            EXPECT_GT(area.width, 0.f);
            EXPECT_TRUE(area.xMin() >= 0.f && area.xMax() <= width && area.yMin() >= 0.f &&
                        area.yMax() <= height)
                << "off screen: " << area.xMin() << "," << area.yMin() << " to " << area.xMax() << ","
                << area.yMax();
            EXPECT_LE(text->preferredHeight(),
                      static_cast<engine::RectTransform&>(text->transform()).rect().height)
                << "the wrapped text fits its rectangle";
        }
    }

    // A full-screen button on a canvas under every ad canvas, standing in for the game's touch area.
    static engine::GameObject& GameTouchArea(int& presses) {
        auto& root = engine::GameObject::Create<engine::RectTransform>("Game");
        root.AddComponent<engine::Canvas>().SetSortingOrder(0);
        root.AddComponent<engine::GraphicRaycaster>();
        auto& area = engine::GameObject::Create<engine::RectTransform>("TouchArea", &root.transform());
        auto& rect = static_cast<engine::RectTransform&>(area.transform());
        rect.SetAnchorMin(engine::Vector2(0.f, 0.f));
        rect.SetAnchorMax(engine::Vector2(1.f, 1.f));
        rect.SetSizeDelta(engine::Vector2(0.f, 0.f));
        area.AddComponent<engine::Image>();
        area.AddComponent<engine::Button>().onClick.Add([&presses] { ++presses; });
        return area;
    }

    engine::EventSystem* system = nullptr;
};

}  // namespace AdsTesting
