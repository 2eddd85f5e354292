#pragma once
// A full-screen click catcher that other components open and close; it reports each change of state
// (and a repeated open) to one callback. A click on the zone closes it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

namespace Kestrune {

class ClickZone : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    using ClickCallback = std::function<void(bool state)>;

    static ClickZone* instance;

    ClickCallback onZoneClick;
    bool isOpened = false;

    static void Open();
    static void Close();
    static const ClickCallback& OnZoneClick();
    static void SetOnZoneClick(ClickCallback callback);

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Report(bool state);
};

}  // namespace Kestrune
