/*
 * Keeps the current zone in a static pointer, through which static calls show or hide its object
 * and pass the state to the callback; a click goes through Close as well.
 */
#include "game/ClickZone.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Kestrune {

ClickZone* ClickZone::instance = nullptr;

namespace {

// Gives OnZoneClick an empty function to refer to when there is no zone, so callers must test the
// result before calling it.
const ClickZone::ClickCallback& NoCallback() {
    static const ClickZone::ClickCallback none;
    return none;
}

ClickZone* Live(const char* what) {
    if (!ClickZone::instance) engine::Debug::LogWarning("ClickZone: ", what, " without a zone in the scene");
    return ClickZone::instance;
}

}  // namespace

void ClickZone::Awake() {
    instance = this;
    gameObject().SetActive(false);
}

void ClickZone::OnDestroy() {
    // Another zone's Awake may have taken the pointer since, and that zone must stay reachable.
    if (instance == this) instance = nullptr;
}

void ClickZone::Report(bool state) {
    // The callback should be set before the zone is used; without one the state still changes.
    if (onZoneClick) onZoneClick(state);
}

void ClickZone::Open() {
    ClickZone* zone = Live("Open");
    if (!zone) return;
    // A repeated open passes false although the zone stays open, so false alone does not prove
    // that it closed.
    if (zone->isOpened) {
        zone->Report(false);
        return;
    }
    zone->gameObject().SetActive(true);
    // The callback runs before isOpened changes and still reads the old value there.
    zone->Report(true);
    zone->isOpened = true;
}

void ClickZone::Close() {
    ClickZone* zone = Live("Close");
    if (!zone || !zone->isOpened) return;
    zone->gameObject().SetActive(false);
    zone->Report(false);
    zone->isOpened = false;
}

const ClickZone::ClickCallback& ClickZone::OnZoneClick() {
    return instance ? instance->onZoneClick : NoCallback();
}

void ClickZone::SetOnZoneClick(ClickCallback callback) {
    if (ClickZone* zone = Live("SetOnZoneClick")) zone->onZoneClick = std::move(callback);
}

void ClickZone::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    Close();
}

}  // namespace Kestrune
