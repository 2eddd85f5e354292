// The debug board: whole-number fields, the level jump, cash, the SIM overrides, the page address and
// the access code.
#include "reward/views/TestBoard.h"

#include <gtest/gtest.h>

#include "engine/platform/Clipboard.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GameController.h"
#include "game/RewardHooks.h"
#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"
#include "reward/base/FullscreenAdManager.h"
#include "reward/base/PrefsStore.h"
#include "reward/core/AppConfig.h"
#include "reward/core/PlayerWallet.h"
#include "reward/views/MagicCode.h"
#include "reward/views/ViewNames.h"
#include "reward_views/ViewTestFixture.h"

namespace {

using Reward::DeviceProfile;
using Reward::TestBoard;
using Reward::ViewNames;

class TestBoardTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        Reward::PrefsStore::LoadOrCreateSalt();
        Reward::CommUtil::SetByPassCA(false);
    }
    void TearDown() override {
        Kestrune::RewardHooks::ResetHandlers();
        Reward::CommUtil::SetByPassCA(false);
        Reward::FullscreenAdManager::SkipAd = false;
        Reward::AppConfig::Reset();
        engine::Clipboard::SetWriter(nullptr);
        ViewTest::TearDown();
    }
    TestBoard& OpenBoard(Reward::ArgsHandler callback = nullptr) {
        Reward::ArgsPtr args = Reward::Args::New();
        args->Callback = std::move(callback);
        board = Open<TestBoard>(ViewNames::DebugBoard, args);
        EXPECT_NE(board, nullptr);
        return *board;
    }
    bool BoardOpen() const { return Reward::AppFacade::IsViewOpen(ViewNames::DebugBoard); }

    TestBoard* board = nullptr;
};

TEST(TestBoardRules, WholeNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"12", 12},    {" 7 ", 7},         {"-3", -3},
        {"+4", 4},     {"0", 0},           {"2147483647", 2147483647},
        {"12abc", {}}, {"1e3", {}},        {"1.5", {}},
        {"", {}},      {"   ", {}},        {"-", {}},
        {"0x10", {}},  {"2147483648", {}}, {"-99999999999", {}},
        {"1 2", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(TestBoard::ParseWhole(c.text), c.value) << "'" << c.text << "'";
}

TEST(TestBoardRules, AccessCodeIsComparedInLowerCaseAndNeverEmpty) {
    struct Case {
        const char* typed;
        const char* code;
        bool opens;
    };
    const Case cases[] = {
        {"sesame", "sesame", true},
        {"SESAME", "sesame", true},
        {"sesame", "SeSaMe", true},
        {"sesam", "sesame", false},
        {"", "", false},
        {"anything", "", false},
        {"", "sesame", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TestBoard::AccessCodeMatches(c.typed, c.code), c.opens)
            << "'" << c.typed << "' vs '" << c.code << "'";
}

TEST_F(TestBoardTest, ShowsTheDeviceAndTheCurrentSwitches) {
    DeviceProfile::SetGaid("gaid-1");
    DeviceProfile::SetWhiteListed(true);
    Reward::CommUtil::SetByPassCA(true);
    TestBoard& shown = OpenBoard();
    EXPECT_EQ(shown.GAID->text(), "gaid-1");
    EXPECT_EQ(shown.DeviceID->text(), DeviceProfile::DeviceId());
    EXPECT_TRUE(shown.InWhiteList->isOn());
    EXPECT_TRUE(shown.ByPassCA->isOn());
    EXPECT_TRUE(shown.AdSrc->readOnly()) << "editable only with the ad-cap board on";
    shown.AdLimitBoard->SetIsOn(true);
    EXPECT_TRUE(DeviceProfile::AdLimitBoard());
    EXPECT_FALSE(shown.AdSrc->readOnly());
    shown.AdSrc->SetText("network-x");
    EXPECT_EQ(DeviceProfile::AdSrc(), "network-x");
    shown.ByPassCA->SetIsOn(false);
    EXPECT_FALSE(Reward::CommUtil::ByPassCA());

    std::string copied;
    engine::Clipboard::SetWriter([&](const std::string& text) {
        copied = text;
        return true;
    });
    shown.CopyGAID();
    EXPECT_EQ(copied, "gaid-1");
}

TEST_F(TestBoardTest, JumpToLevel) {
    engine::GameObject& gameObject = engine::GameObject::Create("Game");
    gameObject.AddComponent<Kestrune::GameController>();
    engine::Engine::StepFrames(1);
    int walletLevel = 0;
    Kestrune::RewardHooks::SetWalletLevelHandler([&](int level) { walletLevel = level; });
    struct Case {
        const char* typed;
        int level;  // 0: no jump
    };
    const Case cases[] = {{"7", 7}, {"-3", 1}, {"0", 1}, {"12abc", 0}, {"99999999999", 0}, {"  ", 0}};
    for (const Case& c : cases) {
        walletLevel = 0;
        TestBoard& open = OpenBoard();
        // Raw text, as another template's plain field would hand it over.
        open.Level->SetContentType(engine::InputField::ContentType::Standard);
        open.Level->SetText(c.typed);
        open.JumpToLevel();
        engine::Engine::StepFrames(2);
        EXPECT_EQ(walletLevel, c.level) << "'" << c.typed << "'";
        EXPECT_EQ(BoardOpen(), c.level == 0) << "a jump closes the board; '" << c.typed << "'";
        Reward::AppFacade::CloseView(ViewNames::DebugBoard);
        engine::Engine::StepFrames(2);
    }
}

TEST_F(TestBoardTest, AddCashOfWholeNumbersOnce) {
    Reward::AppFacade::RegisterModule<Reward::PlayerWallet>();
    Reward::PlayerWallet::SetCash(10.f);
    TestBoard& open = OpenBoard();
    open.Cash->SetContentType(engine::InputField::ContentType::Standard);
    struct Case {
        const char* typed;
        float cash;
    };
    const Case cases[] = {{"25", 35.f}, {" 5 ", 40.f}, {"12abc", 40.f}, {"", 40.f}, {"3.5", 40.f}};
    for (const Case& c : cases) {
        open.Cash->SetTextWithoutNotify(c.typed);
        open.AddCash();
        EXPECT_FLOAT_EQ(Reward::PlayerWallet::Cash(), c.cash) << "'" << c.typed << "'";
    }
    EXPECT_TRUE(BoardOpen()) << "adding cash keeps the board open";
}

TEST_F(TestBoardTest, OkSetsTheTrimmedSimOverridesAndFlags) {
    DeviceProfile::SetSimOperator("base-op");
    DeviceProfile::SetSimCountry("US");
    struct Case {
        const char* simOperator;
        const char* simCountry;
        const char* operatorAfter;
        const char* countryAfter;
    };
    const Case cases[] = {
        {"  Vodafone ", " gb ", "vodafone", "GB"},
        {"   ", "", "vodafone", "GB"},
        {"Orange", "   ", "orange", "GB"},
    };
    int closes = 0;
    for (const Case& c : cases) {
        TestBoard& open = OpenBoard([&](Reward::ArgsPtr) { ++closes; });
        open.SimOperator->SetTextWithoutNotify(c.simOperator);
        open.SimCountry->SetTextWithoutNotify(c.simCountry);
        open.IsNature->SetIsOnWithoutNotify(false);
        open.SkipAD->SetIsOnWithoutNotify(true);
        open.OK();
        engine::Engine::StepFrames(2);
        EXPECT_EQ(DeviceProfile::SimOperator(), c.operatorAfter) << "'" << c.simOperator << "'";
        EXPECT_EQ(DeviceProfile::SimCountry(), c.countryAfter) << "'" << c.simCountry << "'";
        EXPECT_FALSE(BoardOpen());
    }
    EXPECT_EQ(closes, 3) << "each close runs the opener's callback once";
    EXPECT_FALSE(DeviceProfile::IsNature());
    EXPECT_TRUE(Reward::FullscreenAdManager::SkipAd);
}

TEST_F(TestBoardTest, SetAdCountClosesAndOpenUrlWithoutAnAddressStampsTheProfile) {
    TestBoard& open = OpenBoard();
    open.WebUrl->SetTextWithoutNotify("   ");
    EXPECT_FALSE(Reward::PrefsStore::HasKey(DeviceProfile::kDebugStampKey));
    open.OpenUrl();
    EXPECT_TRUE(Reward::PrefsStore::HasKey(DeviceProfile::kDebugStampKey));
    open.WebUrl->SetTextWithoutNotify("file:///etc/passwd");
    open.OpenUrl();
    open.AdCount->SetTextWithoutNotify("x");
    open.SetAdCount();
    engine::Engine::StepFrames(2);
    ASSERT_TRUE(BoardOpen()) << "a bad count keeps the board open";
    open.AdCount->SetTextWithoutNotify("3");
    open.SetAdCount();
    engine::Engine::StepFrames(2);
    EXPECT_EQ(Reward::FullscreenAdManager::AdCount(), 3);
    EXPECT_FALSE(BoardOpen());
}

TEST_F(TestBoardTest, TheAccessCodeViewOpensTheBoardForTheConfiguredCode) {
    Reward::AppConfigValues config = Reward::AppConfig::Get();
    EXPECT_FALSE(config.debugAccessCode.empty()) << "the shipped asset sets a code";
    config.debugAccessCode = "Sesame";
    Reward::AppConfig::Set(config);
    auto* code = Open<Reward::MagicCode>(ViewNames::MagicCode);
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(code->field->isFocused());
    code->Check("open");
    engine::Engine::StepFrames(2);
    EXPECT_FALSE(BoardOpen());
    code->field->SetText("SESAME");
    code->field->DeactivateInputField();
    engine::Engine::StepFrames(2);
    EXPECT_TRUE(BoardOpen()) << "submitting the code opens the board";
    EXPECT_FALSE(Reward::AppFacade::IsViewOpen(ViewNames::MagicCode));
}

}  // namespace
