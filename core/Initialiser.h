#pragma once
// The start-up component: keeps the screen awake, refuses a second copy, survives scene loads,
// publishes the overlay canvas and its own object, and runs the init modules' two passes.
#include <functional>

#include "core/ProjectInitSettings.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Kestrune {

class Initialiser : public engine::Behaviour {
public:
    ProjectInitSettings* initSettings = nullptr;
    engine::Canvas* systemCanvas = nullptr;

    static engine::Canvas* SystemCanvas() { return systemCanvasRef.get(); }
    static engine::GameObject* InitialiserObject() { return initialiserObjectRef.get(); }
    static bool IsInititalized() { return isInititalized; }
    static bool IsStartInitialized() { return isStartInitialized; }

    // The request for the first ad loads at the end of the start pass; tests replace it.
    static std::function<void()>& FirstAdsLoadRequest();

    // Back to the state at process start (tests).
    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<engine::Canvas> systemCanvasRef;
    static inline engine::Ref<engine::GameObject> initialiserObjectRef;
    static inline bool isInititalized = false;
    static inline bool isStartInitialized = false;
    bool accepted = false;
};

}  // namespace Kestrune
