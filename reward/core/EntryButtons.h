#pragma once
// The three entry buttons of the reward pages: the offer wall, the partner wall and the invite
// page. Each shows only in earn mode and where its own gate of the configuration opens, and a
// click opens its page in the web bridge.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "reward/base/EarningEntry.h"

namespace Reward {

// What the three buttons share: the gate on both refresh hooks and the click that opens the page.
class PageEntryButton : public EarningEntry {
protected:
    void OnCreated() override;
    void OnEarnState(ArgsPtr args) override;
    void OnRefresh(ArgsPtr args) override;
    virtual bool GateOpen() const = 0;
    virtual std::string PageUrl() const = 0;
    virtual void Refresh();

private:
    void OpenPage();
};

// The two walls greet the player with one of five entrance animations, again after each return
// from the background.
class WallEntryButton : public PageEntryButton {
public:
    inline static const std::string kEntranceStatePrefix = "Entrance";
    static constexpr int kEntranceCount = 5;
    // Set in the scene; the button's own animator when unset.
    engine::Ref<engine::Animator> animator;

    void PlayEntrance();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

class OfferWallBtn final : public WallEntryButton {
public:
    inline static const std::string kPath = "/offers";

protected:
    bool GateOpen() const override;
    std::string PageUrl() const override;
};

class PartnerWallBtn final : public WallEntryButton {
public:
    inline static const std::string kPath = "/partners";

protected:
    bool GateOpen() const override;
    std::string PageUrl() const override;
};

class InviteFriendBtn final : public PageEntryButton {
public:
    // Shown and hidden together with the button; set in the scene.
    engine::Ref<engine::GameObject> badge;

protected:
    void Start() override;
    bool GateOpen() const override;
    std::string PageUrl() const override;
    void Refresh() override;
};

}  // namespace Reward
