#include "engine/ui/InputField.h"

namespace engine {

namespace {

std::string CutToCharacters(const std::string& s, int limit) {
    if (limit <= 0) return s;
    int count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        bool starts = (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
        if (starts && count++ == limit) return s.substr(0, i);
    }
    return s;
}

}  // namespace

void InputField::SetText(const std::string& value) {
    std::string next = CutToCharacters(value, characterLimit);
    if (next == mText) return;
    mText = std::move(next);
    onValueChanged.Invoke(mText);
}

void InputField::ActivateInputField() {
    if (IsInteractable()) mFocused = true;
}

void InputField::DeactivateInputField() {
    if (!mFocused) return;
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
