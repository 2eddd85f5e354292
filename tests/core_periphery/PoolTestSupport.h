#pragma once
// Templates and a fixture shared by the pool suites.
#include <gtest/gtest.h>

#include <string>

#include "core/PoolManager.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace pooltest {

struct Marker : engine::Behaviour {};
struct OtherMarker : engine::Behaviour {};

inline const engine::Template& Cube() {
    return engine::Templates::Register("PoolCube",
                                       [](engine::GameObject& root) { root.AddComponent<Marker>(); });
}
inline const engine::Template& Sphere() {
    return engine::Templates::Register("PoolSphere",
                                       [](engine::GameObject& root) { root.AddComponent<Marker>(); });
}
inline const engine::Template& Cone() {
    return engine::Templates::Register("PoolCone",
                                       [](engine::GameObject& root) { root.AddComponent<Marker>(); });
}
// A template whose instances lack the Marker component.
inline const engine::Template& Bare() {
    return engine::Templates::Register("PoolBare",
                                       [](engine::GameObject& root) { root.AddComponent<OtherMarker>(); });
}

inline bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

class PoolFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        Kestrune::PoolManager::ResetStatics();
    }
    void TearDown() override {
        engine::Engine::Reset();
        Kestrune::PoolManager::ResetStatics();
    }
};

}  // namespace pooltest
