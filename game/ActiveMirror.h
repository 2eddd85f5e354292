#pragma once
// Keeps one object shown exactly while another is: the settings gear lives on its own canvas and
// shows only with the start menu.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Kestrune {

class ActiveMirror : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> source;
    engine::Ref<engine::GameObject> target;

protected:
    void Start() override { Mirror(); }
    // After every Update, so a panel shown or hidden this frame is followed in the same frame.
    void LateUpdate() override { Mirror(); }

private:
    void Mirror();
};

}  // namespace Kestrune
