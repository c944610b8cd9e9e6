/*
 * Turns comic pages by timer or button; both go through OnNextBtnPressed, which re-arms the
 * two-second timer until the last page.
 */
#include "ui/UIInterludeDirector.h"

#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "ui/LoadingDirector.h"

void UIInterludeDirector::Start() {
    for (auto& page : comicObjs)
        if (page) page->SetActive(false);
    index_cur = 0;
    if (!comicObjs.empty() && comicObjs[0]) comicObjs[0]->SetActive(true);
    Invoke(&UIInterludeDirector::OnNextBtnPressed, 2.0f);
}

void UIInterludeDirector::OnNextBtnPressed() {
    // Drops the pending timer, so a press just before it fires does not turn two pages.
    CancelInvoke();
    // With three pages, index 2 leaves; an empty list leaves here too, before comicObjs is
    // indexed.
    if (index_cur + 1 >= static_cast<int>(comicObjs.size())) {
        LoadingDirector::LoadThrough("PlayerInfo");
        return;
    }
    if (auto clip = engine::Resources::Load<engine::AudioClip>("Sounds/UI/fanshu")) {
        auto* camera = engine::Camera::main();
        engine::Vector3 at = camera ? camera->transform()->position() : engine::Vector3{0, 0, 0};
        engine::AudioSource::PlayClipAtPoint(clip, at);
    }
    if (comicObjs[index_cur]) comicObjs[index_cur]->SetActive(false);
    ++index_cur;
    if (comicObjs[index_cur]) comicObjs[index_cur]->SetActive(true);
    Invoke(&UIInterludeDirector::OnNextBtnPressed, 2.0f);
}
