/*
 * Holds the registered toggles and switches the others off when one goes on. Changes go through
 * the toggles' own setters, which call back into ActiveToggles and allowSwitchOff to decide
 * whether switching off is permitted.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

// Registering twice leaves a single entry.
void ToggleGroup::RegisterToggle(Toggle& toggle) {
    for (const Ref<Toggle>& ref : toggles_) {
        if (ref.get() == &toggle) return;
    }
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    // References to destroyed toggles are swept out in the same pass.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&toggle](const Ref<Toggle>& t) { return !t || t.get() == &toggle; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Iterates a copy, since listeners run by SetIsOn may register or unregister toggles and
    // invalidate the iteration.
    const auto toggles = toggles_;
    for (const Ref<Toggle>& ref : toggles) {
        Toggle* other = ref.get();
        if (!other || other == &toggle) continue;
        if (sendCallback) {
            other->SetIsOn(false);
        } else {
            other->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& ref : toggles_) {
        if (ref && ref->isOn()) on.push_back(ref.get());
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allow = allowSwitchOff_;
    // Lifted for the loop, as the last toggle on would otherwise refuse to switch off; the old
    // setting is restored afterwards.
    allowSwitchOff_ = true;
    const auto toggles = toggles_;
    for (const Ref<Toggle>& ref : toggles) {
        if (!ref) continue;
        if (sendCallback) {
            ref->SetIsOn(false);
        } else {
            ref->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff_ = allow;
}

}  // namespace engine
