/*
 * Stores layout sizes that LayoutUtility picks up in two ways: the sizes through ILayoutElement,
 * ranked against the object's other elements by priority, and ignoreLayout through this concrete
 * type. The setters only store, so a change shows when the sizes are next read. Disabling the
 * component withdraws both the sizes and ignoreLayout.
 */
#pragma once
// Overrides the sizes a layout group reads for this object (a negative value keeps the content's
// own), or takes the object out of the layout with ignoreLayout.
#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class LayoutElement : public Behaviour, public ILayoutElement {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float value) { minWidth_ = value; }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float value) { minHeight_ = value; }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float value) { preferredWidth_ = value; }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float value) { preferredHeight_ = value; }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float value) { flexibleWidth_ = value; }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float value) { flexibleHeight_ = value; }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int priority) { layoutPriority_ = priority; }

private:
    bool ignoreLayout_ = false;
    // Zero is a real size, not "unset": a minimum of 0 takes part in the ranking, while -1 is
    // skipped.
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    // Elements of a lower priority are outranked only for the sizes set here; each size is ranked
    // separately.
    int layoutPriority_ = 1;
};

}  // namespace engine
