#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A one-line text entry. A press focuses it (one field at a time); the window types into the
// focused field; DeactivateInputField (return, or focus leaving) raises onEndEdit with the text.
class InputField : public Selectable {
public:
    InputField();
    ~InputField() override;

    // The field that takes typed text, or null.
    static InputField* focused();

    int characterLimit = 0;  // 0: none
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return mText; }
    // Cut to characterLimit (whole UTF-8 characters).
    void SetText(const std::string& value);
    bool isFocused() const { return mFocused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Typed UTF-8 text goes after the current text, cut to the limit at whole characters.
    void TypeText(const std::string& utf8);
    // Removes the last whole character.
    void DeleteLastCharacter();

    void OnPointerClick(const PointerEventData&) override;
    void OnDisable() override;

private:
    std::string mText;
    bool mFocused = false;
};

}  // namespace engine
