#pragma once
// Sizes a component offers to layout groups; -1 means "no opinion".
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // The highest priority with an opinion wins; LayoutElement overrides graphics.
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
