/*
 * Keeps a list of enabled layout groups and places their children one axis at a time. UpdateAll
 * sorts the groups by depth and runs the horizontal pass over all of them before the vertical one.
 * Within a pass, SetChildrenAlongAxis gets the group's needs from Totals, which also gathers the
 * children, then positions each child from its ChildSizes. Sizes come from LayoutUtility, which
 * may ask a nested group for its own Totals, so needs flow up from the children while space is
 * handed down from the parents.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StableSort.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<Ref<LayoutGroup>>& Groups() {
    static std::vector<Ref<LayoutGroup>> groups;
    return groups;
}

int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

void LayoutGroup::OnEnable() {
    Groups().emplace_back(this);
}

void LayoutGroup::OnDisable() {
    auto& groups = Groups();
    // Drops expired references along with this group, as UpdateAll does before it dereferences the
    // rest.
    groups.erase(std::remove_if(groups.begin(), groups.end(),
                                [this](const Ref<LayoutGroup>& g) { return !g || g.get() == this; }),
                 groups.end());
}

void LayoutGroup::UpdateAll() {
    auto& groups = Groups();
    groups.erase(std::remove_if(groups.begin(), groups.end(), [](const Ref<LayoutGroup>& g) { return !g; }),
                 groups.end());
    if (groups.empty()) return;
    static std::vector<std::pair<int, LayoutGroup*>> order;
    order.clear();
    for (const Ref<LayoutGroup>& ref : groups) {
        if (ref->isActiveAndEnabled() && ref->rectTransform())
            order.emplace_back(Depth(ref->transform()), ref.get());
    }
    // Parents must come first, because a group divides its own rectangle, which its parent's group
    // may just have resized. Groups of equal depth keep the order in which they were enabled.
    StableInsertionSort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // All widths are settled before any height is worked out, so a height that depends on the
    // width reads the final one.
    for (auto& entry : order) entry.second->SetLayoutHorizontal();
    for (auto& entry : order) entry.second->SetLayoutVertical();
}

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

void LayoutGroup::CollectChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    for (Transform* child : transform().children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        // Only the child's own active flag is tested, not whether its ancestors are active.
        if (!rect || !rect->gameObject().activeSelf() || LayoutUtility::IgnoresLayout(*rect)) continue;
        out.push_back(rect);
    }
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment_);
    // Reads the anchor as a cell of a 3 by 3 grid, giving 0, 0.5 or 1 from the left or top. Value
    // 5 gives 5 % 3 = 2, so 1.0 horizontally, and 5 / 3 = 1, so 0.5 vertically.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rectTransform()->rect().size()[axis];
    // With 100 available, 50 required, padding of 10 on both sides and centre alignment, the
    // surplus is 30 and the start 10 + 15 = 25. Content that doesn't fit makes the surplus
    // negative and shifts the start back by the same share.
    const float surplus = available - (requiredSpaceWithoutPadding + padding);
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                                   int axis) const {
    Sizes s;
    if (controlSize_[axis]) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child whose size isn't controlled counts with its present size and can't shrink in the
        // calculation. Force expand may still give it a larger cell, inside which it is aligned.
        s.min = s.preferred = child.sizeDelta()[axis];
    }
    if (forceExpand_[axis]) s.flexible = Mathf::Max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    CollectChildren(children_);
    const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    // True when the axis runs across the line of children: the width of a column or the height of
    // a row. The largest child then decides, instead of the sum.
    const bool across = vertical_ != (axis == 1);
    Sizes total{pad, pad, 0.0f};
    for (const RectTransform* child : children_) {
        const Sizes s = ChildSizes(*child, axis);
        if (across) {
            total.min = Mathf::Max(total.min, s.min + pad);
            total.preferred = Mathf::Max(total.preferred, s.preferred + pad);
            total.flexible = Mathf::Max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing_;
            total.preferred += s.preferred + spacing_;
            total.flexible += s.flexible;
        }
    }
    // The loop adds a spacing after every child, so the last one is taken off. Padding 10, spacing
    // 5 and children of 50 and 30 give 10 + 55 + 35 - 5 = 95.
    if (!across && !children_.empty()) {
        total.min -= spacing_;
        total.preferred -= spacing_;
    }
    total.preferred = Mathf::Max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    RectTransform* own = rectTransform();
    if (!own) return;
    const Sizes totals = Totals(axis);  // also fills children_
    std::vector<RectTransform*>& children = children_;
    if (reverse_) std::reverse(children.begin(), children.end());
    const float size = own->rect().size()[axis];
    const float padding =
        static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    const float alignment = AlignmentOnAxis(axis);
    const auto edge = axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top;
    const bool across = vertical_ != (axis == 1);

    if (across) {
        const float inner = size - padding;
        for (RectTransform* child : children) {
            const Sizes s = ChildSizes(*child, axis);
            // A flexible child fills the inner space, another stops at its preferred size, and
            // neither goes below its minimum. With an inner space of 80 and a preferred size of
            // 50, the results are 80 and 50.
            const float required = Mathf::Clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = StartOffset(axis, required);
            if (controlSize_[axis]) {
                child->SetInsetAndSizeFromParentEdge(edge, start, required);
            } else {
                const float ownSize = child->sizeDelta()[axis];
                child->SetInsetAndSizeFromParentEdge(edge, start + (required - ownSize) * alignment, ownSize);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? this->padding().left : this->padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - totals.preferred;
    if (surplus > 0.0f) {
        if (totals.flexible == 0.0f) {
            // StartOffset adds the padding itself, so it is taken out of the total here. Alignment
            // moves the row only when no child is flexible, as flexible children use up the
            // surplus.
            position = StartOffset(axis, totals.preferred - padding);
        } else {
            // A surplus of 60 over a total flexible of 2 gives 30 for each unit of flexible size.
            flexibleMultiplier = surplus / totals.flexible;
        }
    }
    float minMaxLerp = 0.0f;
    // Below the preferred total, all children shrink towards their minimum by the same fraction.
    // With totals of 60 and 140 and a size of 100 it is 0.5, so a child of 20 to 60 gets 40. The
    // test avoids dividing by zero.
    if (totals.min != totals.preferred)
        minMaxLerp = Mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min));
    for (RectTransform* child : children) {
        const Sizes s = ChildSizes(*child, axis);
        const float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (controlSize_[axis]) {
            child->SetInsetAndSizeFromParentEdge(edge, position, childSize);
        } else {
            const float ownSize = child->sizeDelta()[axis];
            // The child keeps its size and is aligned in its cell: 50 in a cell of 90, centred,
            // starts 20 further in.
            child->SetInsetAndSizeFromParentEdge(edge, position + (childSize - ownSize) * alignment, ownSize);
        }
        // Advances by the cell, not by the child's own size, so children that aren't controlled
        // still spread out.
        position += childSize + spacing_;
    }
}

}  // namespace engine
