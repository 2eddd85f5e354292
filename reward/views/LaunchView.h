#pragma once
// The launch view: the player accepts once, then a loading bar fills with the loading command's
// progress; at the end the game scene is loaded and the in-game view opened.
#include <string>

#include "engine/core/Routine.h"
#include "engine/tweenlib/ValueTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "reward/base/ViewBase.h"

namespace Reward {

class LaunchView : public SceneView {
public:
    static constexpr float kProgressSeconds = 0.1f;
    inline static const std::string kGameScene = "Game";
    inline static const std::string kPercentSuffix = "%";
    inline static const std::string kLoadingDoneEvent = "app,loading_done";

    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::GameObject> loadingGroup;
    engine::Ref<engine::Text> percentLabel;
    engine::Ref<engine::Button> acceptButton;
    engine::Ref<engine::Button> infoButton;
    engine::tweenlib::TweenHandle progressTween;

    void OnAccept();
    void OnInfo();
    void OnProgress(const ArgsPtr& args);
    void SetProgress(float value);
    void FinishLoading();
    void ContinueToGame();
    bool finished() const { return finished_; }

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Runs on the hub: the scene load destroys this view, so the routine holds only its path.
    static engine::Routine ChangeScene(std::string path);
    bool finished_ = false;
};

}  // namespace Reward
