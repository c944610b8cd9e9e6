/*
 * Builds the rows of the notebook in code and registers each under its path, so a row is made by
 * running a builder on an empty root object. Registration stores only the builder; the objects,
 * labels and listeners come into being when a template is instantiated. Each builder puts the
 * row's own component on the root and hands it the labels and images it fills later, which is why
 * those texts start empty.
 */
#include "content/templates/NotebookTemplates.h"

#include "content/UiBuild.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "inventory/InventoryTextIds.h"
#include "inventory/NoteBookOriginItem.h"
#include "inventory/NotebookItemPrefab.h"
#include "inventory/UINotebookDirector.h"
#include "world/LetterItemPrefab.h"

namespace content {

namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kLeft{0.0f, 0.5f}, kRight{1.0f, 0.5f};
const engine::Color kRow{0.15f, 0.15f, 0.18f, 0.9f};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kChosen{1.0f, 0.9f, 0.4f, 0.35f};

// Takes a graphic out of tap detection, so that a tap on it reaches the row behind it instead. It
// returns the pointer it was given, so it can wrap the call that makes the graphic and still be
// assigned to a field.
template <typename T>
T* Quiet(T* graphic) {
    graphic->raycastTarget = false;
    return graphic;
}

void BuildLetterRow(engine::GameObject& root, const std::string& id) {
    root.AddComponent<engine::RectTransform>()->sizeDelta = {460, 56};
    root.AddComponent<engine::Image>()->color = kRow;
    root.AddComponent<engine::Button>();
    auto* row = root.AddComponent<LetterItemPrefab>();
    row->id = id;
    row->dateT = Quiet(ui::MakeLabel(&root, "Date", {kCentre, {0, 0}, {440, 50}}, "", 22, kWhite));
}

void BuildItemEntry(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->sizeDelta = {100, 100};
    auto* entry = root.AddComponent<NotebookItemPrefab>();
    auto* toggle = root.AddComponent<engine::Toggle>();
    // The listener is bound to the entry, so the entry component has to exist before this line.
    toggle->onValueChanged.Add(entry, &NotebookItemPrefab::OnToggleValueChanged);
    // The background is the one graphic here that stays a raycast target: it catches the taps for
    // the whole 100 by 100 entry.
    auto* bg = ui::MakeImage(&root, "Bg", {kCentre, {0, 0}, {100, 100}}, kRow);
    toggle->SetGraphic(
        Quiet(ui::MakeImage(bg->gameObject(), "Chosen", {kCentre, {0, 0}, {100, 100}}, kChosen)));
    entry->iconImg =
        Quiet(ui::MakeImage(&root, "Icon", {kCentre, {0, 10}, {64, 56}}, {0.6f, 0.45f, 0.3f, 1}));
    entry->nameT = Quiet(ui::MakeLabel(&root, "Name", {kCentre, {0, -36}, {96, 24}}, "", 13, kWhite));
}

void BuildOriginRow(engine::GameObject& root, bool anyBerry) {
    root.AddComponent<engine::RectTransform>()->sizeDelta = {300, 48};
    auto* row = root.AddComponent<NoteBookOriginItem>();
    ui::MakeImage(&root, "Bg", {kCentre, {0, 0}, {300, 48}}, kRow);
    row->iconImg = Quiet(ui::MakeImage(&root, "Icon", {kLeft, {6, 0}, {40, 36}}, {0.6f, 0.45f, 0.3f, 1}));
    // The berry row shows a fixed text looked up by its text id, so nameT is left unassigned
    // there; only the ordinary ingredient row offers a name to fill in.
    if (anyBerry)
        Quiet(ui::MakeTextLabel(&root, "Name", {kLeft, {54, 0}, {170, 40}}, InventoryTextIds::kAnyBerry, 18,
                                kWhite));
    else
        row->nameT = Quiet(ui::MakeLabel(&root, "Name", {kLeft, {54, 0}, {170, 40}}, "", 18, kWhite));
    row->numberT = Quiet(ui::MakeLabel(&root, "Number", {kRight, {-8, 0}, {70, 40}}, "", 18, kWhite));
}

}  // namespace

void RegisterNotebookTemplates() {
    // Letter ids count up from 10000, so the third letter (n = 2) has id "10002", used both as the
    // end of its path and as the row's id. The lambda copies the string because it runs after this
    // loop has ended.
    for (int n = 0; n < UINotebookDirector::LetterCount; ++n) {
        const std::string id = std::to_string(10000 + n);
        engine::ObjectTemplate::Register(kNotebookLetterRowPrefix + id,
                                         [id](engine::GameObject& root) { BuildLetterRow(root, id); });
    }
    engine::ObjectTemplate::Register(kNotebookItemPath, BuildItemEntry);
    engine::ObjectTemplate::Register(kNotebookOriginPath,
                                     [](engine::GameObject& root) { BuildOriginRow(root, false); });
    engine::ObjectTemplate::Register(kNotebookBerryPath,
                                     [](engine::GameObject& root) { BuildOriginRow(root, true); });
}

}  // namespace content
