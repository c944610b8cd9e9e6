/*
 * Edits UTF-8 text in the focused field and reports changes through events. Typing and deleting
 * both go through SetText, which applies the limit and fires onValueChanged. Activating a field
 * first ends the edit in the others.
 */
#include "engine/ui/InputField.h"

#include <vector>

namespace engine {

namespace {

std::string CutToCharacters(const std::string& s, int limit) {
    if (limit <= 0) return s;
    int count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character. With limit 2, "aéb" is cut at byte 3,
        // where the third character starts, leaving "aé".
        bool starts = (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
        if (starts && count++ == limit) return s.substr(0, i);
    }
    return s;
}

std::vector<InputField*>& Fields() {
    static std::vector<InputField*> fields;
    return fields;
}

}  // namespace

InputField::InputField() {
    Fields().push_back(this);
}

InputField::~InputField() {
    std::erase(Fields(), this);
}

InputField* InputField::focused() {
    for (InputField* f : Fields())
        if (f->mFocused && f->isActiveAndEnabled()) return f;
    return nullptr;
}

void InputField::TypeText(const std::string& utf8) {
    if (mFocused) SetText(mText + utf8);
}

void InputField::DeleteLastCharacter() {
    if (!mFocused || mText.empty()) return;
    size_t end = mText.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(mText[end]) & 0xC0) == 0x80) --end;
    SetText(mText.substr(0, end));
}

void InputField::SetText(const std::string& value) {
    std::string next = CutToCharacters(value, characterLimit);
    // Text that is unchanged after the cut fires no event.
    if (next == mText) return;
    mText = std::move(next);
    onValueChanged.Invoke(mText);
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || mFocused) return;
    // Loops over a copy, as an onEndEdit listener may create a field and grow the list.
    for (InputField* other : std::vector<InputField*>(Fields()))
        if (other != this) other->DeactivateInputField();
    mFocused = true;
}

void InputField::DeactivateInputField() {
    if (!mFocused) return;
    // Cleared before the event, so a listener that deactivates the field again does not fire it
    // twice.
    mFocused = false;
    onEndEdit.Invoke(mText);
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
}

}  // namespace engine
