/*
 * Builds the flat back-to-front list of visible graphics. Collect updates the canvases, gathers
 * one unit per canvas that sorts on its own, sorts the units and walks each one's hierarchy,
 * passing alpha and clipping down. The list lives in static storage shared with last(), so the
 * next Collect replaces the contents behind a reference returned earlier.
 */
#include "engine/ui/UiDrawOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StableSort.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// One canvas with its sort keys. depth counts the transforms between it and its root canvas, 0 for
// the root itself, so on equal keys a nested canvas is drawn after its root.
struct Unit {
    Canvas* canvas = nullptr;
    int overlay = 0;
    int layer = 0;
    int order = 0;
    int rootIndex = 0;
    int depth = 0;
};

struct State {
    std::vector<Unit> units;
    std::vector<UiDrawItem> items;
    std::vector<Ref<Graphic>> drawn;
};

State& Storage() {
    static State state;
    return state;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = Mathf::Max(a.xMin(), b.xMin());
    const float yMin = Mathf::Max(a.yMin(), b.yMin());
    // Clamped to the minimum, so rectangles that do not meet give an empty one: 0 to 10 and 20 to
    // 30 give 20 to 20, not a negative width.
    const float xMax = Mathf::Max(xMin, Mathf::Min(a.xMax(), b.xMax()));
    const float yMax = Mathf::Max(yMin, Mathf::Min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

struct Context {
    float alpha = 1.0f;
    Rect clip;
    bool clipped = false;
};

// Applies the groups and masks on one object to the context its children inherit.
void ApplyGroups(const GameObject& object, Context& context) {
    for (const auto& component : object.components()) {
        const auto* group = ComponentCast<const CanvasGroup>(component.get());
        if (!group || !group->enabled() || component->IsDestroyRequested()) continue;
        // Under a parent at 0.5, a group at 0.5 gives 0.25, or 0.5 when it ignores its parents.
        context.alpha = group->ignoreParentGroups() ? group->alpha() : context.alpha * group->alpha();
    }
}

void ApplyMask(const GameObject& object, Context& context) {
    const auto* mask = object.GetComponent<RectMask2D>();
    if (!mask || !mask->isActiveAndEnabled()) return;
    const Rect area = mask->screenRect();
    context.clip = context.clipped ? Intersect(context.clip, area) : area;
    context.clipped = true;
}

// Applies the objects from the root down to this one, outermost first; recursion instead of a
// gathered chain keeps the per-frame collection free of allocations.
void ApplyChain(const Transform* node, Context& context) {
    if (!node) return;
    // The parent must come first: a group that ignores its parents replaces the alpha built up so
    // far.
    ApplyChain(node->parent(), context);
    ApplyGroups(node->gameObject(), context);
    ApplyMask(node->gameObject(), context);
}

// The context an object inherits from the objects above it.
Context InheritedContext(const Transform* parent) {
    Context context;
    ApplyChain(parent, context);
    return context;
}

// The context is passed by value, so what one child adds does not reach its siblings.
void Visit(Transform& node, const Unit& unit, Canvas* root, Context context, State& state) {
    GameObject& object = node.gameObject();
    if (!object.activeSelf() || object.IsDestroyRequested()) return;
    // The unit's own canvas is exempt from this test, or its walk would stop at the first node.
    if (Canvas* canvas = object.GetComponent<Canvas>();
        canvas && canvas != unit.canvas && canvas->isActiveAndEnabled() && canvas->overrideSorting())
        return;  // drawn in its own batch
    // Groups are applied before the graphic is listed and the mask after it: an object's own group
    // fades its graphic, while its own mask clips only its children.
    ApplyGroups(object, context);
    Graphic* graphic = object.GetComponent<Graphic>();
    // A culled or disabled graphic is left out, but its children are still visited.
    if (graphic && graphic->isActiveAndEnabled() && !graphic->canvasRenderer().cull()) {
        if (auto* rect = graphic->rectTransform()) {
            UiDrawItem item;
            item.graphic = graphic;
            item.sortingCanvas = unit.canvas;
            item.rootCanvas = root;
            item.groupAlpha = context.alpha;
            item.clipRect = context.clip;
            item.clipped = context.clipped;
            RectTransformUtility::ScreenCorners(*rect, item.corners);
            state.items.push_back(item);
        }
    }
    ApplyMask(object, context);
    for (Transform* child : node.children()) Visit(*child, unit, root, context, state);
}

}  // namespace

const std::vector<UiDrawItem>& UiDrawOrder::last() {
    return Storage().items;
}

const std::vector<UiDrawItem>& UiDrawOrder::Collect() {
    // Must run first, so that the screen corners are read from up-to-date layout.
    Canvas::ForceUpdateCanvases();
    State& state = Storage();
    // Graphics listed last time go back to depth -1, so those no longer drawn do not keep an old
    // position. Weak access through Ref matters here, as some may have been destroyed since.
    for (const Ref<Graphic>& ref : state.drawn) {
        if (Graphic* graphic = ref.get()) graphic->depth_ = -1;
    }
    state.drawn.clear();
    state.units.clear();
    state.items.clear();

    const auto& canvases = Canvas::activeCanvases();
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        Canvas* canvas = canvases[i].get();
        // A canvas that sorts with another one is reached by walking that canvas instead.
        if (!canvas->isActiveAndEnabled() || canvas->sortingCanvas() != canvas) continue;
        Canvas* root = canvas->rootCanvas();
        Unit unit;
        unit.canvas = canvas;
        unit.overlay = root->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
        unit.layer = canvas->sortingLayerIndex();
        unit.order = canvas->sortingOrder();
        // The root's position among the active canvases breaks ties, keeping units of one root
        // together.
        const auto rootAt = std::find_if(canvases.begin(), canvases.end(),
                                         [root](const Ref<Canvas>& c) { return c.get() == root; });
        unit.rootIndex = static_cast<int>(rootAt - canvases.begin());
        for (Transform* t = &canvas->transform(); t && t != &root->transform(); t = t->parent()) ++unit.depth;
        state.units.push_back(unit);
    }
    // An overlay canvas of order 0 still follows a camera canvas of order 100, since overlay is
    // compared first. Full ties keep the order of activeCanvases.
    StableInsertionSort(state.units.begin(), state.units.end(), [](const Unit& a, const Unit& b) {
        if (a.overlay != b.overlay) return a.overlay < b.overlay;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.rootIndex != b.rootIndex) return a.rootIndex < b.rootIndex;
        return a.depth < b.depth;
    });

    for (const Unit& unit : state.units) {
        Transform& node = unit.canvas->transform();
        // The walk starts at the canvas itself, so groups and masks above a nested canvas have to
        // be gathered from its parent chain.
        Visit(node, unit, unit.canvas->rootCanvas(), InheritedContext(node.parent()), state);
    }
    for (std::size_t i = 0; i < state.items.size(); ++i) {
        // The depth is the list index, so a higher value is drawn later and lies in front.
        state.items[i].graphic->depth_ = static_cast<int>(i);
        state.drawn.emplace_back(state.items[i].graphic);
    }
    return state.items;
}

}  // namespace engine
