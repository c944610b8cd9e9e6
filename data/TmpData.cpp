/*
 * Publishes the newest carrier through mInstance, keeps its object across scene loads and clears
 * the pointer on destruction.
 */
#include "data/TmpData.h"

#include "engine/GameObject.h"

void TmpData::Awake() {
    mInstance = this;
}

void TmpData::Start() {
    engine::Object::DontDestroyOnLoad(gameObject());
}

void TmpData::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void TmpData::Destroy() {
    engine::Object::Destroy(gameObject(), 1.0f);
}
