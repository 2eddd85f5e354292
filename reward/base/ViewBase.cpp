#include "reward/base/ViewBase.h"

#include "reward/base/AppFacade.h"

namespace Reward {

engine::Routine ViewBase::FadeOut() {
    co_return;
}

void ViewBase::Close() {
    AppFacade::CloseView(path_);
}

void PanelView::Start() {
    onOpen.Invoke();
}

engine::Routine PanelView::FadeOut() {
    // The closing animation waits for the animator of the render layer; until then a panel closes at once.
    onClose.Invoke();
    co_return;
}

}  // namespace Reward
