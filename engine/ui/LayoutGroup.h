/*
 * Defines the group base class, which registers itself while enabled, and the shared
 * implementation behind rows and columns. A group is both a container and an ILayoutElement: it
 * places its children through SetLayoutHorizontal and SetLayoutVertical, and reports its own needs
 * to an enclosing group through the size getters. Both sides rest on Totals, so what a group asks
 * for agrees with how it divides the space. An axis is 0 for horizontal and 1 for vertical
 * throughout.
 */
#pragma once
// Places the active children of a rectangle in a row or a column: padding, spacing, alignment of
// the children in the free space, and optionally their size from their layout sizes (min,
// preferred, flexible). Groups are laid out parents first whenever the canvases update.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& padding) { padding_ = padding; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

    // Places the children now.
    virtual void SetLayoutHorizontal() = 0;
    // UpdateAll calls this after the horizontal step of every group, so widths can be relied on
    // here.
    virtual void SetLayoutVertical() = 0;

    // Lays out every active group, parents before children.
    static void UpdateAll();

protected:
    // A subclass that overrides these two has to call them, or UpdateAll won't find the group.
    void OnEnable() override;
    void OnDisable() override;
    RectTransform* rectTransform() const;
    // Active children that take part in the layout.
    void CollectChildren(std::vector<RectTransform*>& out) const;
    float AlignmentOnAxis(int axis) const;
    // Distance from the left or top edge to the content, padding included. The required space is
    // passed without padding, which is added inside.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool expand) { forceExpand_[0] = expand; }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool expand) { forceExpand_[1] = expand; }
    bool childControlWidth() const { return controlSize_[0]; }
    void SetChildControlWidth(bool control) { controlSize_[0] = control; }
    bool childControlHeight() const { return controlSize_[1]; }
    void SetChildControlHeight(bool control) { controlSize_[1] = control; }
    bool reverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool reverse) { reverse_ = reverse; }

    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

    // Each getter totals the children afresh, so nested groups are walked again on every call and
    // no stale size is kept.
    float minWidth() const override { return Totals(0).min; }
    float preferredWidth() const override { return Totals(0).preferred; }
    float flexibleWidth() const override { return Totals(0).flexible; }
    float minHeight() const override { return Totals(1).min; }
    float preferredHeight() const override { return Totals(1).preferred; }
    float flexibleHeight() const override { return Totals(1).flexible; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    // A child's sizes on one axis, or the sums for the group. In totals, min and preferred include
    // the padding and flexible doesn't.
    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    Sizes ChildSizes(const RectTransform& child, int axis) const;
    Sizes Totals(int axis) const;
    void SetChildrenAlongAxis(int axis);

    bool vertical_;
    float spacing_ = 0.0f;
    // Indexed by axis: width, then height. Force expand raises a child's flexible size to at least
    // 1, so by default children share the free space in cells while keeping their own size.
    bool forceExpand_[2] = {true, true};
    bool controlSize_[2] = {false, false};
    bool reverse_ = false;
    // Working list that Totals refills, mutable because the size getters are const. The pointers
    // don't own the children and are meant for use right after a Totals call.
    mutable std::vector<RectTransform*> children_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
