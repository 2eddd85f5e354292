/*
 * Loads the share settings and runs one share at a time as a routine. A press on the button goes
 * to the static ShareMessage, which finds the registered controller and starts Share unless one is
 * in progress. isProcessing marks the share under way, and isFocus, updated by focus events,
 * decides when it may end.
 */
#include "ui/ShareController.h"

#include "engine/core/Assets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "ui/IShareSheet.h"

namespace Kestrune {

ShareSettings ShareSettings::FromJson(const nlohmann::json& asset, const std::string& file) {
    ShareSettings settings;
    settings.isShareEnabled = engine::Assets::FieldOr<bool>(asset, "isShareEnabled", false, file);
    settings.shareMessageAndroid = engine::Assets::FieldOr<std::string>(asset, "shareMessageAndroid",
                                                                        settings.shareMessageAndroid, file);
    settings.shareMessageIOS =
        engine::Assets::FieldOr<std::string>(asset, "shareMessageIOS", settings.shareMessageIOS, file);
    return settings;
}

void ShareController::Awake() {
    instance = this;
    // The platform's state now: a focus event that never comes must not block sharing for good.
    isFocus = engine::Application::isFocused();
}

void ShareController::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

const ShareSettings* ShareController::ShareData() {
    ShareController* controller = instance.get();
    return controller ? &controller->shareData : nullptr;
}

void ShareController::ShareMessage() {
    ShareController* controller = instance.get();
    if (!controller) {
        engine::Debug::LogWarning("ShareController: this scene has no share controller; nothing is shared");
        return;
    }
    if (controller->isProcessing) return;
    controller->StartRoutine(controller->Share(controller->shareData.shareMessageAndroid));
}

// The text is taken by value, so it lives in the coroutine's frame across the waits.
engine::Routine ShareController::Share(std::string content) {
    isProcessing = true;
    co_await engine::WaitForEndOfFrame();
    ShareSheet::Get().ShareText(content);
    // The sheet may take a moment to draw the focus away; without this pause the next wait could
    // pass at once on the old isFocus.
    co_await engine::WaitForSecondsRealtime(1.0f);
    co_await engine::WaitUntil([this] { return isFocus; });
    isProcessing = false;
}

void ShareButton::Awake() {
    // The controller has to be registered before this runs: with none, the button hides just as it
    // does when sharing is off.
    const ShareSettings* settings = ShareController::ShareData();
    if (!settings || !settings->isShareEnabled) gameObject().SetActive(false);
}

}  // namespace Kestrune
