#pragma once
// Views: made from templates by name, handed their Args, placed in the root's layers, closed by name.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "reward/base/BaseBehaviour.h"

namespace Reward {

class ViewBase : public BaseBehaviour {
public:
    // The key under which the view manager opened the view.
    const std::string& path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

    // Runs on the view before it is removed. It must not touch the view after a wait unless it
    // still lives: the routine stops when the view is destroyed.
    virtual engine::Routine FadeOut();
    virtual void PutData(ArgsPtr /*args*/) {}
    void Close();

private:
    std::string path_;
};

// A modal panel in the panel layer, above the dim mask when it is the top panel.
class PanelView : public ViewBase {
public:
    engine::Event<> onOpen;
    engine::Event<> onClose;

    virtual bool StaysOnTop() const { return false; }
    virtual bool NoMask() const { return false; }
    engine::Routine FadeOut() override;

protected:
    // Fires onOpen; derived classes that override it call this.
    void Start() override;
};

// A non-modal overlay in the overlay layer.
class OverlayView : public ViewBase {};

// A full-screen view in the scene layer; one at a time.
class SceneView : public ViewBase {};

}  // namespace Reward
