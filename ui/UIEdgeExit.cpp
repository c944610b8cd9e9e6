/*
 * Turns a click into the reaction chosen by type, then raises custom_event for the reactions that
 * stay in the scene. Disabled areas ignore the click.
 */
#include "ui/UIEdgeExit.h"

#include "ui/LoadingDirector.h"
#include "ui/UIGameDirector.h"
#include "ui/UIStartDirector.h"

void UIEdgeExit::OnPointerClick(const engine::PointerEventData&) {
    if (!enabled()) return;
    switch (type) {
        case UIEdgeExitType::playinfo:
            if (auto* hud = UIGameDirector::mInstance) hud->ToMainView();
            break;
        case UIEdgeExitType::playinfo_die:
            LoadingDirector::LoadThrough("Start");
            // Returns instead of breaking, so custom_event is not raised once the scene change is
            // requested.
            return;
        case UIEdgeExitType::start:
            if (auto* start = UIStartDirector::mInstant) start->TipsExitBtnPressed();
            break;
        case UIEdgeExitType::custom_back:
            if (form) form->SetActive(false);
            if (to) to->SetActive(true);
            break;
        case UIEdgeExitType::custon_event:
            // Has no reaction of its own and falls through to the event below.
            break;
        case UIEdgeExitType::none:
            return;
    }
    custom_event.Raise();
}
