#include "engine/platform/DesktopPageView.h"

#include <deque>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kBorder = 6.f;
constexpr float kInset = 24.f;
const Color kFrameColor(0.55f, 0.6f, 0.7f, 1.f);
const Color kPageColor(0.1f, 0.11f, 0.14f, 1.f);
const Color kTextColor(0.92f, 0.94f, 1.f, 1.f);

// Polls Escape while the panel shows, and hands script outcomes back a frame later as a real view does.
class DesktopPageViewKeys final : public Behaviour {
public:
    std::function<void()> onEscape;
    std::deque<std::pair<std::function<void(const PageScriptResult&)>, PageScriptResult>> pending;

protected:
    void Update() override {
        auto ready = std::move(pending);
        pending.clear();
        for (auto& [done, result] : ready) done(result);
        if (onEscape && Input::GetKeyDown(KeyCode::Escape)) onEscape();
    }
};

RectTransform& Fill(GameObject& object, float inset) {
    auto& rect = static_cast<RectTransform&>(object.transform());
    rect.SetAnchorMin(Vector2(0.f, 0.f));
    rect.SetAnchorMax(Vector2(1.f, 1.f));
    rect.SetOffsetMin(Vector2(inset, inset));
    rect.SetOffsetMax(Vector2(-inset, -inset));
    return rect;
}

}  // namespace

DesktopPageView::DesktopPageView() {
    Build();
}

DesktopPageView::~DesktopPageView() {
    // The panel goes at the end of the frame; its key poll must not reach this view any more.
    if (auto* keys = static_cast<DesktopPageViewKeys*>(keys_.get())) {
        keys->onEscape = nullptr;
        keys->pending.clear();
    }
    if (GameObject* panel = panel_.get()) Object::Destroy(panel);
}

void DesktopPageView::Build() {
    GameObject& root = GameObject::Create<RectTransform>(kObjectName);
    Object::DontDestroyOnLoad(root);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(kSortingOrder);
    root.AddComponent<GraphicRaycaster>();
    auto& keys = root.AddComponent<DesktopPageViewKeys>();
    keys.onEscape = [this] { OnEscape(); };
    keys_ = &keys;

    // The frame: an outer box as the border, the page inside it (it takes taps, as a page does).
    GameObject& frame = GameObject::Create<RectTransform>("Frame", &root.transform());
    frame.AddComponent<Image>().SetColor(kFrameColor);
    frameRect_ = &static_cast<RectTransform&>(frame.transform());
    GameObject& page = GameObject::Create<RectTransform>("Page", &frame.transform());
    Fill(page, kBorder);
    page.AddComponent<Image>().SetColor(kPageColor);
    GameObject& label = GameObject::Create<RectTransform>("Address", &page.transform());
    Fill(label, kInset);
    auto& text = label.AddComponent<Text>();
    text.SetFontSize(28);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(kTextColor);
    text.SetRaycastTarget(false);
    address_ = &text;
    panel_ = &root;
    root.SetActive(false);
    Refresh();
}

void DesktopPageView::Refresh() {
    if (Text* text = address_.get()) text->SetText(PanelText());
    GameObject* root = panel_.get();
    if (!root) return;
    if (root->activeSelf() != visible_) root->SetActive(visible_);
    // The frame is in device pixels from the top left; the canvas counts from the bottom left.
    Rect placed = frame_;
    if (placed.width <= 0 || placed.height <= 0)
        placed = Rect(0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (RectTransform* rect = frameRect_.get()) {
        rect->SetAnchorMin(Vector2(0.f, 0.f));
        rect->SetAnchorMax(Vector2(0.f, 0.f));
        rect->SetPivot(Vector2(0.f, 0.f));
        rect->SetAnchoredPosition(
            Vector2(placed.x, static_cast<float>(Screen::height()) - placed.y - placed.height));
        rect->SetSizeDelta(Vector2(placed.width, placed.height));
    }
}

void DesktopPageView::SetSpinnerVisible(bool visible) {
    spinner_ = visible;
    Refresh();
}

void DesktopPageView::SetFrame(const Rect& frame) {
    frame_ = frame;
    Refresh();
}

void DesktopPageView::Load(const std::string& url) {
    url_ = url;
    Debug::Log("PageView: the desktop shows the address and fetches nothing");
    Refresh();
}

void DesktopPageView::Show(bool /*fade*/, bool /*slide*/, float /*seconds*/) {
    visible_ = true;
    Refresh();
}

void DesktopPageView::Hide(bool /*fade*/, bool /*slide*/, float /*seconds*/) {
    visible_ = false;
    Refresh();
}

void DesktopPageView::RunScript(const std::string& script,
                                std::function<void(const PageScriptResult&)> done) {
    Debug::Log("PageView: script of ", script.size(), " bytes (no page to run it on the desktop)");
    auto* keys = static_cast<DesktopPageViewKeys*>(keys_.get());
    if (done && keys) keys->pending.emplace_back(std::move(done), PageScriptResult{kScriptOk, ""});
}

std::string DesktopPageView::PanelText() const {
    return (url_.empty() ? std::string("(no page)") : url_) + "\n\n" + kHintText;
}

void DesktopPageView::OnEscape() {
    if (!visible_) return;
    if (AskClose()) Hide(false, false, 0.f);
}

}  // namespace engine
