#include "reward/views/TestBoard.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "engine/core/Template.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GameController.h"
#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/FullscreenAdManager.h"
#include "reward/core/FbAdCtrl.h"
#include "reward/core/PlayerWallet.h"
#include "reward/core/WebBridge.h"
#include "reward/views/ViewLayout.h"
#include "reward/views/ViewNames.h"

namespace Reward {
namespace {

void Log(const std::string& text) {
    CommUtil::Log("TestBoard: " + text);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool IsWebAddress(const std::string& url) {
    const std::string lower = Lower(url);
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

}  // namespace

std::string TestBoard::Trimmed(std::string_view text) {
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && isSpace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && isSpace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

std::optional<int> TestBoard::ParseWhole(std::string_view text) {
    const std::string trimmed = Trimmed(text);
    std::string_view digits = trimmed;
    // from_chars takes no plus sign.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

bool TestBoard::AccessCodeMatches(std::string_view typed, std::string_view accessCode) {
    if (accessCode.empty()) return false;
    return Lower(std::string(typed)) == Lower(std::string(accessCode));
}

std::string TestBoard::FieldText(const engine::Ref<engine::InputField>& field) {
    return field ? field->text() : std::string();
}

void TestBoard::PutData(ArgsPtr args) {
    if (args && args->Callback) cb_ = args->Callback;
}

void TestBoard::Start() {
    PanelView::Start();
    const auto placeholder = [](const engine::Ref<engine::InputField>& field, const std::string& text) {
        if (!field) return;
        if (auto* shown = dynamic_cast<engine::Text*>(field->placeholder())) shown->SetText(text);
    };
    placeholder(SimOperator, kOperatorPrefix + DeviceProfile::SimOperator());
    placeholder(SimCountry, kCountryPrefix + DeviceProfile::SimCountry());
    if (DeviceID) DeviceID->SetText(DeviceProfile::DeviceId());
    if (GAID) GAID->SetText(DeviceProfile::Gaid());
    if (IsNature) IsNature->SetIsOnWithoutNotify(DeviceProfile::IsNature());
    if (InWhiteList) InWhiteList->SetIsOnWithoutNotify(DeviceProfile::InWhiteList());
    if (SkipAD) SkipAD->SetIsOnWithoutNotify(FullscreenAdManager::SkipAd);
    if (ByPassCA) ByPassCA->SetIsOnWithoutNotify(CommUtil::ByPassCA());
    if (AdLimitBoard) AdLimitBoard->SetIsOnWithoutNotify(DeviceProfile::AdLimitBoard());
    if (AdSrc) {
        AdSrc->SetTextWithoutNotify(DeviceProfile::AdSrc());
        AdSrc->SetReadOnly(!DeviceProfile::AdLimitBoard());
        AdSrc->onValueChanged.Add([](const std::string& text) { DeviceProfile::SetAdSrc(text); });
    }
    // A debug switch only: no certificate check depends on it.
    if (ByPassCA) ByPassCA->onValueChanged.Add([](bool on) { CommUtil::SetByPassCA(on); });
    if (AdLimitBoard)
        AdLimitBoard->onValueChanged.Add([self = engine::Ref<TestBoard>(this)](bool on) {
            if (self) self->ApplyAdLimitBoard(on);
        });
}

void TestBoard::ApplyAdLimitBoard(bool on) {
    DeviceProfile::SetAdLimitBoard(on);
    if (AdSrc) AdSrc->SetReadOnly(!on);
    if (!on) AppFacade::CloseView(FbAdCtrl::kStatusView);
}

void TestBoard::OnDestroy() {
    // However the board closes, whoever opened it goes on, once.
    ArgsHandler callback = std::move(cb_);
    cb_ = nullptr;
    if (callback) callback(nullptr);
    PanelView::OnDestroy();
}

void TestBoard::CopyDeviceID() {
    if (!engine::Clipboard::SetText(DeviceProfile::DeviceId())) Log("no clipboard for the device id");
}

void TestBoard::CopyGAID() {
    if (!engine::Clipboard::SetText(DeviceProfile::Gaid())) Log("no clipboard for the advertising id");
}

void TestBoard::JumpToLevel() {
    const std::optional<int> level = ParseWhole(FieldText(Level));
    if (!level) {
        Log("the level is not a whole number");
        return;
    }
    Kestrune::GameController* game = Kestrune::GameController::Instance();
    if (!game) {
        Log("no game to jump in yet");
        return;
    }
    game->JumpLevel(std::max(1, *level));
    Close();
}

void TestBoard::ClearAll() {
    DeviceProfile::ClearAll();
}

void TestBoard::AddCash() {
    const std::optional<int> amount = ParseWhole(FieldText(Cash));
    if (!amount) {
        Log("the cash is not a whole number");
        return;
    }
    try {
        AppFacade::GetModule<PlayerWallet>();
    } catch (const std::out_of_range&) {
        Log("no wallet yet; nothing added");
        return;
    }
    PlayerWallet::AddCash(static_cast<float>(*amount));
}

void TestBoard::SetAdCount() {
    const std::optional<int> count = ParseWhole(FieldText(AdCount));
    if (!count) {
        Log("the ad count is not a whole number");
        return;
    }
    FullscreenAdManager::SetAdCount(*count);
    Close();
}

void TestBoard::OpenUrl() {
    const std::string url = Trimmed(FieldText(WebUrl));
    if (url.empty()) {
        DeviceProfile::SetDebugStamp();
        return;
    }
    // Only web addresses: a page view handed a file or script address would open it.
    if (!IsWebAddress(url)) {
        Log("only http and https addresses open");
        return;
    }
    WebBridge* bridge = WebBridge::Instance();
    if (!bridge) {
        Log("no web bridge to open the page in");
        return;
    }
    bridge->OpenPage(url, nullptr);
}

void TestBoard::OK() {
    const std::string simOperator = Trimmed(FieldText(SimOperator));
    if (!simOperator.empty()) DeviceProfile::SetSimOperatorOverride(Lower(simOperator));
    const std::string simCountry = Trimmed(FieldText(SimCountry));
    if (!simCountry.empty()) DeviceProfile::SetSimCountryOverride(Upper(simCountry));
    if (IsNature) DeviceProfile::SetNatureFlag(IsNature->isOn());
    if (InWhiteList) DeviceProfile::SetWhiteListed(InWhiteList->isOn());
    if (SkipAD) FullscreenAdManager::SkipAd = SkipAD->isOn();
    Close();
}

namespace {

engine::InputField& Field(const std::string& name, engine::Transform& parent, engine::Vector2 min,
                          engine::Vector2 max,
                          engine::InputField::ContentType type = engine::InputField::ContentType::Standard) {
    engine::Image& background =
        ViewLayout::Box(name, parent, min, max, engine::Color(0.2f, 0.2f, 0.28f, 1.f));
    auto& field = background.gameObject().AddComponent<engine::InputField>();
    field.SetTargetGraphic(&background);
    field.SetContentType(type);
    engine::Text& text =
        ViewLayout::Label("Text", background.transform(), {0.03f, 0.f}, {0.97f, 1.f}, "", 34);
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::Text& hint =
        ViewLayout::Label("Placeholder", background.transform(), {0.03f, 0.f}, {0.97f, 1.f}, "", 34);
    hint.SetAlignment(engine::TextAnchor::MiddleLeft);
    hint.SetColor(engine::Color(1.f, 1.f, 1.f, 0.4f));
    field.SetTextComponent(&text);
    field.SetPlaceholder(&hint);
    return field;
}

engine::Toggle& Switch(const std::string& name, engine::Transform& parent, engine::Vector2 min,
                       engine::Vector2 max) {
    engine::Image& background =
        ViewLayout::Box(name, parent, min, max, engine::Color(0.2f, 0.2f, 0.28f, 1.f));
    auto& toggle = background.gameObject().AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&background);
    engine::Image& check = ViewLayout::Box("Check", background.transform(), {0.05f, 0.15f}, {0.2f, 0.85f},
                                           engine::Color(0.35f, 0.85f, 0.45f, 1.f));
    check.SetRaycastTarget(false);
    toggle.SetGraphic(&check);
    ViewLayout::Label("Label", background.transform(), {0.25f, 0.f}, {1.f, 1.f}, name, 32)
        .SetAlignment(engine::TextAnchor::MiddleLeft);
    return toggle;
}

}  // namespace

void TestBoard::RegisterTemplate() {
    engine::Templates::Register(
        AppFacade::ResourcePathOf(ViewNames::DebugBoard), [](engine::GameObject& root) {
            engine::GameObject& content = ViewLayout::Content(root);
            engine::Image& panel = ViewLayout::Box("Panel", content.transform(), {0.04f, 0.08f},
                                                   {0.96f, 0.94f}, engine::Color(0.1f, 0.1f, 0.15f, 1.f));
            engine::Transform& p = panel.transform();
            ViewLayout::Label("Title", p, {0.f, 0.94f}, {1.f, 1.f}, "Debug board", 48);
            auto& board = root.AddComponent<TestBoard>();
            using CT = engine::InputField::ContentType;
            // Rows from the top; each is a twentieth of the panel.
            const auto row = [](int index, float left, float right) {
                const float top = 0.93f - 0.062f * static_cast<float>(index);
                return std::pair<engine::Vector2, engine::Vector2>{{left, top - 0.055f}, {right, top}};
            };
            auto [idMin, idMax] = row(0, 0.03f, 0.7f);
            board.DeviceID = &ViewLayout::Label("DeviceID", p, idMin, idMax, "", 30);
            auto [gaidMin, gaidMax] = row(1, 0.03f, 0.7f);
            board.GAID = &ViewLayout::Label("GAID", p, gaidMin, gaidMax, "", 30);
            const engine::Color blue(0.25f, 0.35f, 0.6f, 1.f);
            const auto button = [&](const std::string& name, int index, float left, float right,
                                    void (TestBoard::*action)()) {
                auto [min, max] = row(index, left, right);
                engine::Button& made = ViewLayout::Button(name, p, min, max, name, blue);
                made.onClick.Add([self = engine::Ref<TestBoard>(&board), action] {
                    if (TestBoard* live = self.get()) (live->*action)();
                });
            };
            button("Copy id", 0, 0.72f, 0.97f, &TestBoard::CopyDeviceID);
            button("Copy GAID", 1, 0.72f, 0.97f, &TestBoard::CopyGAID);
            const auto field = [&](const std::string& name, int index, float left, float right,
                                   CT type = CT::Standard) {
                auto [min, max] = row(index, left, right);
                return &Field(name, p, min, max, type);
            };
            board.SimOperator = field("SimOperator", 2, 0.03f, 0.48f);
            board.SimCountry = field("SimCountry", 2, 0.52f, 0.97f);
            const auto toggle = [&](const std::string& name, int index, float left, float right) {
                auto [min, max] = row(index, left, right);
                return &Switch(name, p, min, max);
            };
            board.IsNature = toggle("Organic", 3, 0.03f, 0.48f);
            board.InWhiteList = toggle("White list", 3, 0.52f, 0.97f);
            board.SkipAD = toggle("Skip ads", 4, 0.03f, 0.48f);
            board.ByPassCA = toggle("Debug mode", 4, 0.52f, 0.97f);
            board.AdLimitBoard = toggle("Ad caps board", 5, 0.03f, 0.48f);
            board.AdSrc = field("AdSrc", 5, 0.52f, 0.97f);
            board.Level = field("Level", 6, 0.03f, 0.6f, CT::IntegerNumber);
            button("Jump", 6, 0.64f, 0.97f, &TestBoard::JumpToLevel);
            board.Cash = field("Cash", 7, 0.03f, 0.6f, CT::IntegerNumber);
            button("Add cash", 7, 0.64f, 0.97f, &TestBoard::AddCash);
            board.AdCount = field("AdCount", 8, 0.03f, 0.6f, CT::IntegerNumber);
            button("Set ad count", 8, 0.64f, 0.97f, &TestBoard::SetAdCount);
            board.WebUrl = field("WebUrl", 9, 0.03f, 0.6f);
            button("Open", 9, 0.64f, 0.97f, &TestBoard::OpenUrl);
            button("Clear all", 11, 0.03f, 0.48f, &TestBoard::ClearAll);
            button("OK", 11, 0.52f, 0.97f, &TestBoard::OK);
        });
}

}  // namespace Reward
