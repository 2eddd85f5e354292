/*
 * Funnels the life-cycle overrides through Add, which appends "label.Step" to a log owned by the
 * test; recorders that share one log thus leave a single ordered transcript.
 */
#pragma once
// A behaviour that writes each life-cycle step it receives into a shared log.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace test {

using Log = std::vector<std::string>;

class Recorder : public engine::Behaviour {
public:
    Recorder(Log& log, std::string label) : log_(log), label_(std::move(label)) {}
    // Read at each step, so a test may clear it right after AddComponent.
    bool recordSteps = true;  // FixedUpdate / Update / LateUpdate

protected:
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override {
        if (recordSteps) Add("FixedUpdate");
    }
    void Update() override {
        if (recordSteps) Add("Update");
    }
    void LateUpdate() override {
        if (recordSteps) Add("LateUpdate");
    }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* step) { log_.push_back(label_ + "." + step); }
    // Held by reference: the log must outlive the recorder, whose OnDestroy still writes to it.
    Log& log_;
    std::string label_;
};

}  // namespace test
