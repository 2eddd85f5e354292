/*
 * Keeps two flags per placement, loaded and positioned, and uses them to decide whether a show
 * request becomes a load, a first show with a position or a plain show. Initialize subscribes to
 * the SDK and starts it; success loads three placements, and each finished load sets its flag and
 * emits an event. Callers then ask to show again, as a request for an unloaded placement only
 * starts the load. Listeners reach the manager through Instance() inside work queued for the main
 * thread.
 */
#include "reward/base/BannerAdManager.h"

#include "engine/platform/DeviceBridge.h"
#include "engine/platform/Screen.h"
#include "reward/base/AdPlacements.h"
#include "reward/base/AppFacade.h"
#include "reward/base/CommUtil.h"

namespace Reward {
namespace {

ArgsPtr PlacementArgs(const std::string& placement) {
    ArgsPtr args = Args::New();
    args->Set(AdPlacements::PlacementKey, placement);
    return args;
}

}  // namespace

BannerAdManager::BannerAdManager() {
    Reset();
}

void BannerAdManager::Reset() {
    callbacksOn_ = nullptr;
    initialised_ = false;
    loaded_.clear();
    positioned_.clear();
    const float dpi = engine::Screen::dpi();
    // Pixels are dpi / 160 times the density-independent height. At 440 dpi the tall form is
    // 701.25, cut to 701 here, and the normal one is 165; the latter stays a float and is cut when
    // a load needs it.
    tallHeight_ = static_cast<int>(dpi * 255.f / 160.f);
    bannerHeight_ = dpi * 60.f / 160.f;
}

void BannerAdManager::Initialize(const std::string& appId, const std::string& appKey) {
    if (initialised_) return;
    // Set before the SDK answers, so a second call made while the start is still running does
    // nothing.
    initialised_ = true;
    engine::IBannerAdSdk& sdk = engine::BannerAdSdk::Get();
    // In place before the SDK's thread can raise anything.
    if (callbacksOn_ != &sdk) SubscribeCallbacks(sdk);
    engine::BannerInitListener listener;
    listener.onSuccess = [] { AppFacade::RunOnMainThread([] { Instance().OnInitSuccess(); }); };
    listener.onFailure = [](const std::string& message) {
        AppFacade::RunOnMainThread([message] { CommUtil::Log("BannerAdManager: start failed: " + message); });
    };
    sdk.Init(appId, appKey, std::move(listener));
}

// Only Extra2 is loaded in the tall form; the other two get the normal height.
void BannerAdManager::OnInitSuccess() {
    CommUtil::Log("BannerAdManager: started");
    const int width = engine::Screen::width();
    LoadBanner(AdPlacements::Extra2, width, tallHeight_);
    LoadBanner(AdPlacements::Banner, width, static_cast<int>(bannerHeight_));
    LoadBanner(AdPlacements::Extra1, width, static_cast<int>(bannerHeight_));
}

void BannerAdManager::LoadBanner(const std::string& placement, int width, int height) {
    engine::IBannerAdSdk& sdk = engine::BannerAdSdk::Get();
    // Once per SDK: a test may put a new one in.
    if (callbacksOn_ != &sdk) SubscribeCallbacks(sdk);
    engine::BannerLoadOptions options;
    options.width = width;
    options.height = height;
    options.adaptiveWidth = width;
    options.adaptiveOrientation = sdk.CurrentOrientation();
    sdk.LoadBanner(placement, options);
}

void BannerAdManager::SubscribeCallbacks(engine::IBannerAdSdk& sdk) {
    // Remembering the SDK keeps this to one run for as long as the same one is in use. The
    // handlers are added with +=, so a second run would deliver every event twice.
    callbacksOn_ = &sdk;
    // The inner lambdas copy the placement and the error, because the references the SDK passes
    // may be gone by the time the main thread runs the work.
    auto onMain = [](auto work) { AppFacade::RunOnMainThread(std::move(work)); };
    sdk.loaded +=
        [onMain](const std::string& placement) { onMain([placement] { Instance().OnLoaded(placement); }); };
    sdk.loadFailed += [onMain](const std::string& placement, const engine::BannerError& error) {
        onMain([placement, error] { Instance().OnLoadFailed(placement, error); });
    };
    sdk.impression += [onMain](const std::string& placement) {
        onMain([placement] { Instance().OnImpression(placement); });
    };
    sdk.clicked +=
        [onMain](const std::string& placement) { onMain([placement] { Instance().OnClicked(placement); }); };
    // Closes, close-button taps and refreshes need nothing of the layer.
    sdk.closed += [](const std::string&) {};
    sdk.closeButtonTapped += [](const std::string&) {};
    sdk.autoRefreshed += [](const std::string&) {};
    sdk.autoRefreshFailed += [](const std::string&, const engine::BannerError&) {};
}

void BannerAdManager::OnLoaded(const std::string& placement) {
    CommUtil::Log("BannerAdManager: loaded " + placement);
    // The flag is set before the event goes out, so a listener that answers with ShowBanner finds
    // the placement loaded and does not start another load.
    SetLoaded(placement, true);
    AppFacade::EmitDelayed(AdPlacements::BannerLoadedEvent, PlacementArgs(placement), 0);
}

void BannerAdManager::OnLoadFailed(const std::string& placement, const engine::BannerError& error) {
    // No retry: the next ShowBanner loads again.
    CommUtil::Log("BannerAdManager: load failed " + placement + " code " + std::to_string(error.code) + " " +
                  error.message);
}

void BannerAdManager::OnImpression(const std::string& placement) {
    AppFacade::EmitDelayed(AdPlacements::BannerShownEvent, PlacementArgs(placement), 0);
}

void BannerAdManager::OnClicked(const std::string& placement) {
    CommUtil::Log("BannerAdManager: clicked " + placement);
    if (placement == AdPlacements::Extra2) OnExtraBannerClick();
    AppFacade::EmitDelayed(AdPlacements::BannerClickedEvent, PlacementArgs(placement), 0);
}

// A standard exception from the device hook is logged and goes no further, so OnClicked still
// emits its event afterwards.
void BannerAdManager::OnExtraBannerClick() {
    try {
        engine::DeviceBridge::Get().OnExtraBannerClick();
    } catch (const std::exception& error) {
        CommUtil::Log(std::string("BannerAdManager: the click hook failed: ") + error.what());
    }
}

void BannerAdManager::SetLoaded(const std::string& placement, bool loaded) {
    loaded_[placement] = loaded;
}

bool BannerAdManager::IsLoaded(const std::string& placement) const {
    // Uses find rather than the index operator, which would add an entry for every placement asked
    // about; an unknown one counts as not loaded.
    const auto found = loaded_.find(placement);
    return found != loaded_.end() && found->second;
}

void BannerAdManager::ShowBanner(const std::string& placement) {
    if (!IsLoaded(placement)) {
        LoadBanner(placement, engine::Screen::width(), static_cast<int>(bannerHeight_));
        return;
    }
    engine::IBannerAdSdk& sdk = engine::BannerAdSdk::Get();
    // Indexing adds a false entry for a placement seen for the first time, so its first show takes
    // the branch that sets the position.
    if (positioned_[placement]) {
        CommUtil::Log("BannerAdManager: show again " + placement);
        sdk.ShowBanner(placement);
    } else {
        CommUtil::Log("BannerAdManager: show at the bottom " + placement);
        sdk.ShowBannerAtBottom(placement);
        positioned_[placement] = true;
    }
}

void BannerAdManager::ShowBannerAt(const std::string& placement, const engine::Rect& rect) {
    if (!IsLoaded(placement)) {
        LoadBanner(placement, engine::Screen::width(), static_cast<int>(rect.height));
        return;
    }
    engine::IBannerAdSdk& sdk = engine::BannerAdSdk::Get();
    // The flag is shared with ShowBanner, so whichever method shows a placement first decides
    // where it goes; on later calls the rectangle is not passed on.
    if (positioned_[placement]) {
        sdk.ShowBanner(placement);
    } else {
        sdk.ShowBannerAt(placement, rect);
        positioned_[placement] = true;
    }
}

void BannerAdManager::ShowCentered(const std::string& placement) {
    // The bottom edge of a banner centred on the screen. With a height of 2400 and a tall form of
    // 701, y is 1200 - 350 = 850 and the top edge lies at 1551.
    const int y = engine::Screen::height() / 2 - tallHeight_ / 2;
    ShowBannerAt(placement,
                 engine::Rect(0.f, static_cast<float>(y), static_cast<float>(engine::Screen::width()),
                              static_cast<float>(tallHeight_)));
}

// The loaded flag stays set, so the next ShowBanner goes straight to the SDK without a new load.
void BannerAdManager::HideBanner(const std::string& placement) {
    engine::BannerAdSdk::Get().HideBanner(placement);
}

void BannerAdManager::RemoveBanner(const std::string& placement) {
    // With the flag cleared, the next show request loads the placement again instead of asking the
    // SDK for a destroyed banner.
    SetLoaded(placement, false);
    engine::BannerAdSdk::Get().DestroyBanner(placement);
}

}  // namespace Reward
