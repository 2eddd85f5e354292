#include "core/Initialiser.h"

#include "ads/AdsManager.h"
#include "engine/core/Debug.h"
#include "engine/platform/Screen.h"

namespace Kestrune {

using engine::Debug;

std::function<void()>& Initialiser::FirstAdsLoadRequest() {
    static std::function<void()> request = [] { AdsManager::TryToLoadFirstAds(); };
    return request;
}

void Initialiser::Awake() {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    if (isInititalized) {
        Debug::Log("Initialiser: a start-up object already exists; this copy is destroyed");
        Destroy(&gameObject());
        return;
    }
    isInititalized = true;
    accepted = true;
    systemCanvasRef = systemCanvas;
    initialiserObjectRef = &gameObject();
    DontDestroyOnLoad(&gameObject());
    if (!initSettings) {
        Debug::LogError("Initialiser: no project settings are set; no module runs");
        return;
    }
    initSettings->Init(*this);
}

void Initialiser::Start() {
    if (isStartInitialized || !accepted) {
        Debug::Log("Initialiser: a start-up object already exists; this copy is destroyed");
        Destroy(&gameObject());
        return;
    }
    if (initSettings) initSettings->StartInit(*this);
    isStartInitialized = true;
    if (auto& request = FirstAdsLoadRequest()) request();
}

void Initialiser::OnDestroy() {
    // Only the accepted object clears the flag: a refused copy going away must not let a later
    // copy run every service again.
    if (accepted) isInititalized = false;
}

void Initialiser::ResetStatics() {
    systemCanvasRef.reset();
    initialiserObjectRef.reset();
    isInititalized = false;
    isStartInitialized = false;
}

}  // namespace Kestrune
