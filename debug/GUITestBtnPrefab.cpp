#include "debug/GUITestBtnPrefab.h"

#include "data/GameDataKit.h"
#include "debug/GUIForTest.h"
#include "inventory/UIBagDirector.h"

void GUITestBtnPrefab::OnBtnOnlick() {
    auto* panel = GUIForTest::mInstance;
    if (!panel || index < 0 || index >= static_cast<int>(panel->curBagitemList.size())) return;
    if (!UIBagDirector::mInstance) return;
    // A copy of its own, so the listed item stays as it was.
    auto copy = GameDataKit::DeepCopy(*panel->curBagitemList[static_cast<size_t>(index)]);
    UIBagDirector::mInstance->GetProps(copy, UIBagDirector::shortCut_MAX);
}
