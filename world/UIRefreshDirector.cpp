/*
 * Runs a world renewal in two stages. Refresh marks it as running, raises the loading overlay and
 * hangs WaitForSeconds on the overlay's execute event. When that event fires, refreshEvent calls
 * the subscribed steps and a coroutine polls the finish flags each frame. The steps go through the
 * singletons of other managers and skip those that are absent.
 */
#include "world/UIRefreshDirector.h"

#include "creatures/ZombieRefresh.h"
#include "engine/Log.h"
#include "ui/UIShamLoadingDirector.h"
#include "world/MySceneManager.h"
#include "world/TreeManager.h"

void UIRefreshDirector::Awake() {
    mInstance = this;
}

void UIRefreshDirector::Start() {
    refreshEvent.Add(this, &UIRefreshDirector::Refresh_Terrain);
    refreshEvent.Add(this, &UIRefreshDirector::Refresh_Item);
    refreshEvent.Add(this, &UIRefreshDirector::Refresh_Zombie);
}

void UIRefreshDirector::OnDestroy() {
    refreshEvent.Remove(this, &UIRefreshDirector::Refresh_Terrain);
    refreshEvent.Remove(this, &UIRefreshDirector::Refresh_Item);
    refreshEvent.Remove(this, &UIRefreshDirector::Refresh_Zombie);
    // A newer instance may have taken the pointer in its own Awake; it must survive this one's
    // destruction.
    if (mInstance == this) mInstance = nullptr;
}

void UIRefreshDirector::Refresh() {
    // The request is dropped, not queued, while TreeManager's own flag is set.
    if (TreeManager::mInstance && TreeManager::mInstance->is_refresh) return;
    // Only the overlay's close ends the pause; without one the world would stay paused.
    auto* overlay = UIShamLoadingDirector::mInstance;
    if (!overlay) {
        engine::Log::Warning("World refresh: no loading overlay in the scene");
        return;
    }
    is_refresh = true;
    overlay->Active();
    overlay->curloadingEventType = LoadingEventType::refresh;
    // A second refresh within the first one's wait renews the world once.
    overlay->custom_event_excute.Remove(this, &UIRefreshDirector::WaitForSeconds);
    overlay->custom_event_excute.Add(this, &UIRefreshDirector::WaitForSeconds);
    // A finish flag left from earlier would let the coming wait end too soon.
    ClearAllStatus();
}

void UIRefreshDirector::Refresh_Terrain() {
    // Cleared before the call, so a finish reported during Terrain_Refresh is kept.
    isRefreshFinish_terrain = false;
    if (TreeManager::mInstance) TreeManager::mInstance->Terrain_Refresh();
}

void UIRefreshDirector::Refresh_Item() {
    if (MySceneManager::mInstance) MySceneManager::mInstance->Item_Refresh();
}

void UIRefreshDirector::Refresh_Zombie() {
    if (ZombieRefresh::mInstance) ZombieRefresh::mInstance->ZombieStartRefresh();
}

void UIRefreshDirector::ShowRefreshPanel() {
    if (refreshPanel) refreshPanel->SetActive(true);
}

void UIRefreshDirector::ClearAllStatus() {
    isRefreshFinish_terrain = false;
    isRefreshFinish_item = false;
    isRefreshFinish_zombie = false;
}

void UIRefreshDirector::WaitForSeconds() {
    // Raised before the wait starts: steps that finish at once are already counted, and the
    // coroutine then ends without skipping a frame.
    refreshEvent.Raise();
    StartCoroutine(WaitForSeconds_Appoint());
}

engine::Routine UIRefreshDirector::WaitForSeconds_Appoint() {
    while (!(isRefreshFinish_terrain && isRefreshFinish_item)) co_await engine::NextFrame{};
    ClearAllStatus();
}
