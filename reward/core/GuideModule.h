#pragma once
// The new-player guide: four fixed steps (press the screen to start the ball, a first cash reward,
// then two controls of the reward panel), kept in the preferences so it resumes across runs and
// never repeats once done. The in-game reward panel starts it; the guide view shows each step.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reward/base/ModuleBase.h"

namespace Reward {

enum class GuideState : int { Checking = 0, Doing = 1, Done = 2 };

struct GuideStep {
    int id = 0;
    std::string label;
    // Steps that open the guide view.
    bool flag = false;
    std::function<void()> panelAction;
    std::function<void()> targetAction;
    float delay = 0.f;
    std::string targetName;
    std::function<bool()> condition;
    std::function<void(GuideStep&)> onBegin;
    // Starting the guide on this step goes back to the previous one.
    bool restartPrevious = false;
    int advanceOnStart = 0;
};

class GuideModule final : public ModuleBase {
public:
    static constexpr float TICK = 0.03f;
    static constexpr int kForever = 2147483647;
    inline static const std::string kStepIndexKey = "guide.stepIndex";
    inline static const std::string kStateKey = "guide.state";
    inline static const std::string kCheckingMethod = "Checking";
    // Key of the step in the guide view's Args (a std::shared_ptr<GuideStep>).
    inline static const std::string kStepKey = "guideStep";
    // Registered names of the controls the steps point at.
    inline static const std::string kStartTarget = "GuideStart";
    inline static const std::string kCashTarget = "GuideCash";
    inline static const std::string kPropsTarget = "GuidePropsButton";
    inline static const std::string kCashLabel = "Your cash: tap to see how to cash out";
    inline static const std::string kPropsLabel = "Power-ups make the ball unbreakable";
    // Source kind of the first reward's request.
    inline static const std::string kSourceGuide = "guide";

    inline static GuideModule* Instance = nullptr;

    GuideModule();
    ~GuideModule() override;

    void OnInit() override;

    void StartGuide();
    void Checking();
    void NextStep();
    static void CompleteStep();
    static void FinishGuide();
    static void ShowGuideView(const GuideStep& step);
    static void CloseGuideView();
    bool HasMoreSteps() const;

    // The stored index, clamped: below the steps reads as 0, at or past the end as the end.
    int StepIndex() const;
    void SetStepIndex(int index);
    GuideState State() const;
    void SetState(GuideState state);
    const std::vector<GuideStep>& steps() const { return steps_; }

private:
    void BuildSteps();
    void FirstReward(GuideStep& step);

    std::vector<GuideStep> steps_;
    // The first StartGuide of a run may rewind; later ones (every earn-state event) must not.
    bool startedThisRun_ = false;
};

}  // namespace Reward
