/*
 * Rewrites the label from its base text at each step instead of appending to what is shown.
 */
#include "ui/LoadingText.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

void LoadingText::Start() {
    text = gameObject()->GetComponent<engine::Text>();
}

void LoadingText::Update() {
    delatTime += engine::Time::deltaTime;
    if (delatTime <= intervalTime) return;
    delatTime = 0.0f;
    // Six dotted steps and one bare step make a cycle, at least 2.1 s at the default interval.
    if (continuedTime < 6) {
        ++continuedTime;
        if (text) text->text = initString + std::string(continuedTime, '.');
    } else {
        continuedTime = 0;
        if (text) text->text = initString;
    }
}
