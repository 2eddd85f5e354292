#pragma once
// Shares the game's text through the system share sheet, one share at a time: the next request is
// accepted once the player is back in the game, at least a second after the sheet opened.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Kestrune {

struct ShareSettings {
    bool isShareEnabled = false;
    std::string shareMessageAndroid = "Smash through the tower with me in Ringfall!";
    // Kept with the asset; nothing shares it.
    std::string shareMessageIOS = "Smash through the tower with me in Ringfall!";

    static ShareSettings FromJson(const nlohmann::json& asset, const std::string& file);
};

class ShareController : public engine::Behaviour {
public:
    ShareSettings shareData;

    static void ShareMessage();
    // The registered controller's settings, or null without a controller.
    static const ShareSettings* ShareData();
    static ShareController* Instance() { return instance.get(); }
    bool IsProcessing() const { return isProcessing; }
    bool IsFocus() const { return isFocus; }

protected:
    void Awake() override;
    void OnDestroy() override;
    // The share routine stops with the object; the next share must still be accepted.
    void OnDisable() override { isProcessing = false; }
    void OnApplicationFocus(bool focused) override { isFocus = focused; }

private:
    engine::Routine Share(std::string content);

    bool isProcessing = false;
    bool isFocus = true;

    static inline engine::Ref<ShareController> instance;
};

// Hides itself when sharing is off; its press calls ShareDefaultMessage.
class ShareButton : public engine::Behaviour {
public:
    void ShareDefaultMessage() { ShareController::ShareMessage(); }

protected:
    void Awake() override;
};

}  // namespace Kestrune
