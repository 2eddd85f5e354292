#pragma once
// Live renderers, cameras, lights, particle systems and animators, in creation order, for the back
// ends and the render services. Components add themselves on construction and leave on destruction.
#include <algorithm>
#include <vector>

namespace engine {

class Renderer;
class Camera;
class Light;
class ParticleSystem;
class Animator;

// A list that survives removals while it is walked: removed entries become null and are squeezed
// out once no walk is running.
template <class T>
class Roster {
public:
    void Add(T* item) { items_.push_back(item); }
    void Remove(T* item) {
        for (auto& entry : items_) {
            if (entry == item) entry = nullptr;
        }
        holes_ = true;
        if (walking_ == 0) Compact();
    }
    // Calls fn on every live entry present when the walk began; entries added meanwhile wait.
    template <class F>
    void ForEach(F&& fn) {
        ++walking_;
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (T* item = items_[i]) fn(*item);
        }
        if (--walking_ == 0 && holes_) Compact();
    }
    const std::vector<T*>& items() const { return items_; }  // may hold nulls during a walk
    std::size_t size() const { return items_.size(); }

private:
    void Compact() {
        items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
        holes_ = false;
    }
    std::vector<T*> items_;
    int walking_ = 0;
    bool holes_ = false;
};

class RenderRegistry {
public:
    static RenderRegistry& Get();

    Roster<Renderer>& renderers() { return renderers_; }
    Roster<Camera>& cameras() { return cameras_; }
    Roster<Light>& lights() { return lights_; }
    Roster<ParticleSystem>& particleSystems() { return particleSystems_; }
    Roster<Animator>& animators() { return animators_; }

    // Plugs the render services into the frame loop once: particles and animators advance after
    // Update, and the UI draw list is rebuilt in the render phase. Safe to call again.
    static void Install();

    // Frame-loop hook orders in the render phase: the UI list is built, then back ends draw.
    static constexpr int kUiBuildOrder = 1000;
    static constexpr int kBackendDrawOrder = 2000;

private:
    Roster<Renderer> renderers_;
    Roster<Camera> cameras_;
    Roster<Light> lights_;
    Roster<ParticleSystem> particleSystems_;
    Roster<Animator> animators_;
};

}  // namespace engine
