#pragma once
// The testers' board: shows the device's ids, overrides the SIM data and the profile's flags, jumps
// to a level, adds cash, sets the ad counter, clears the stored data and opens any page. Opened at
// start-up in the debug mode (start-up waits for it to close) or through the access-code view.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "reward/base/ViewBase.h"

namespace engine {
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace Reward {

class TestBoard : public PanelView {
public:
    inline static const std::string kOperatorPrefix = "Operator: ";
    inline static const std::string kCountryPrefix = "Country: ";

    engine::Ref<engine::InputField> WebUrl;
    engine::Ref<engine::InputField> SimOperator;
    engine::Ref<engine::InputField> SimCountry;
    engine::Ref<engine::Text> DeviceID;
    engine::Ref<engine::Text> GAID;
    engine::Ref<engine::Toggle> IsNature;
    engine::Ref<engine::Toggle> InWhiteList;
    engine::Ref<engine::Toggle> SkipAD;
    engine::Ref<engine::InputField> Level;
    engine::Ref<engine::InputField> AdCount;
    engine::Ref<engine::InputField> Cash;
    engine::Ref<engine::Toggle> ByPassCA;
    engine::Ref<engine::Toggle> AdLimitBoard;
    engine::Ref<engine::InputField> AdSrc;

    // Keeps the callback it holds when handed none: reopening the open board must not lose the
    // start-up's continuation.
    void PutData(ArgsPtr args) override;
    bool HasCallback() const { return static_cast<bool>(cb_); }

    void CopyDeviceID();
    void CopyGAID();
    void JumpToLevel();
    void ClearAll();
    void AddCash();
    void SetAdCount();
    void OpenUrl();
    void OK();

    // The whole number a field holds: trimmed, all digits (a leading sign allowed), within int.
    static std::optional<int> ParseWhole(std::string_view text);
    // The trimmed text; a field of spaces is empty.
    static std::string Trimmed(std::string_view text);
    // Both sides compared in lower case; an empty access code never matches.
    static bool AccessCodeMatches(std::string_view typed, std::string_view accessCode);

    static void RegisterTemplate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static std::string FieldText(const engine::Ref<engine::InputField>& field);
    void ApplyAdLimitBoard(bool on);

    ArgsHandler cb_;
};

}  // namespace Reward
