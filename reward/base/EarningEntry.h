#pragma once
// An entry widget shown only in earn mode (or always, under the reserved name), reporting its first
// show and first click of each name once per run.
#include <string>

#include "reward/base/BaseBehaviour.h"

namespace Reward {

class EarningEntry : public EventBehaviour {
public:
    inline static const std::string kAlwaysShownName = "always";
    // Event texts, followed by the entry name: the name becomes the event's second part.
    inline static const std::string kShowReport = "entry_show,";
    inline static const std::string kClickReport = "entry_click,";

    // Set by the template.
    std::string entryName;
    bool skipShowReport = false;
    bool skipClickReport = false;

    void SetShown(bool shown);
    // The click listener of the entry's button (attached when the entry is created).
    void OnClicked();
    // Forgets which names were reported (tests).
    static void ResetReports();

protected:
    void OnCreated() override;
    void OnEnable() override;
    virtual void OnEarnState(ArgsPtr args);
    virtual void OnRefresh(ArgsPtr /*args*/) {}
};

}  // namespace Reward
