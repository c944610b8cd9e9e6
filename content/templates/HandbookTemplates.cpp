/*
 * Turns the handbook's data tables into UI templates: a selectable cell for each recipe and a
 * labelled row for each ingredient. Tables are read once, at registration, and the ids and names
 * needed later are copied into the registered builders. A builder looks up the translated text
 * only when it runs and falls back to the table's name if there is no translation. A table that
 * cannot be read is logged and skipped, so the remaining templates are still registered.
 */
#include "content/templates/HandbookTemplates.h"

#include <optional>
#include <string>

#include "bat/Records.h"
#include "bat/StaticExcel.pb.h"
#include "content/UiBuild.h"
#include "data/LanguageSeting.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "inventory/HandbookPrefab.h"
#include "inventory/IntroOnePrefab.h"
#include "inventory/InventoryTextIds.h"
#include "inventory/UIHandbookDirector.h"

namespace content {

namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kLeft{0.0f, 0.5f}, kRight{1.0f, 0.5f};
constexpr engine::Vector2 kTopRight{1.0f, 1.0f};

// Gives an empty optional both when the file cannot be read and when its bytes do not parse; one
// warning covers the two cases. Callers test the result before looping over it.
template <typename Coll>
std::optional<Coll> ReadTable(const std::string& table) {
    const std::string file = engine::Application::streamingAssetsPath() + "/ExcelData/" + table + ".dat";
    auto bytes = engine::Files::ReadAll(file);
    auto coll = bytes ? Records::Parse<Coll>(*bytes) : std::nullopt;
    if (!coll) engine::Log::Warning("HandbookTemplates: cannot read {}", file);
    return coll;
}

// The cell component and the toggle need each other: the cell keeps the toggle, and the toggle
// reports its changes to the cell. Both must therefore exist before they are connected.
void BuildRecipeCell(engine::GameObject& root, const std::string& id, const std::string& name) {
    root.AddComponent<engine::RectTransform>()->sizeDelta = {200, 90};
    auto* cell = root.AddComponent<HandbookPrefab>();
    auto* toggle = root.AddComponent<engine::Toggle>();
    cell->toggle = toggle;
    toggle->onValueChanged.Add(cell, &HandbookPrefab::OnHandbookPrefabChosen);
    auto* bg = ui::MakeImage(&root, "Bg", {kCentre, {0, 0}, {200, 90}}, {0.15f, 0.15f, 0.18f, 0.9f});
    auto* chosen =
        ui::MakeImage(bg->gameObject(), "Chosen", {kCentre, {0, 0}, {200, 90}}, {1.0f, 0.9f, 0.4f, 0.35f});
    // The highlight, the name and the status mark lie over the background, so they are taken out
    // of raycasts to let a tap through to it.
    chosen->raycastTarget = false;
    // As the toggle's graphic, the highlight follows the toggle's state, with no code here to show
    // or hide it.
    toggle->SetGraphic(chosen);
    ui::MakeLabel(&root, "Name", {kCentre, {0, 0}, {190, 80}}, LanguageSeting::GetName(id).value_or(name), 16,
                  {1, 1, 1, 1})
        ->raycastTarget = false;
    auto* status = ui::MakeImage(&root, "Status", {kTopRight, {-6, -6}, {18, 18}}, {0.3f, 0.85f, 0.3f, 1});
    status->raycastTarget = false;
    cell->statusImg = status->gameObject();
    // The mark starts hidden; the cell keeps a pointer to it through statusImg, so it can still be
    // reached while inactive.
    cell->statusImg->SetActive(false);
}

// Rows and cells are labelled in the language of the moment they are made.
void BuildIntroRow(engine::GameObject& root, const std::string& label) {
    root.AddComponent<engine::RectTransform>()->sizeDelta = {280, 40};
    auto* row = root.AddComponent<IntroOnePrefab>();
    ui::MakeLabel(&root, "Name", {kLeft, {10, 0}, {170, 36}}, label, 16, {1, 1, 1, 1});
    // The number is left blank because the amount is not known to the template; the row keeps the
    // label so it can be filled in later. The widths use up the row: 10 + 170 + 90 + 10 = 280.
    row->numberT = ui::MakeLabel(&root, "Number", {kRight, {-10, 0}, {90, 36}}, "", 16, {1, 1, 1, 1});
}

void RegisterRow(const std::string& path, const std::string& id, const std::string& name) {
    // The strings are captured by value because the builder outlives the table row they came from;
    // a captured reference would dangle.
    engine::ObjectTemplate::Register(path, [id, name](engine::GameObject& root) {
        BuildIntroRow(root, LanguageSeting::GetName(id).value_or(name));
    });
}

// NPC recipes share the cell and row templates; their ingredients are named after the item's
// row in its kind's table.
template <typename Coll>
void RegisterRowsOf(const std::string& table) {
    // An unreadable table costs only its own rows. The optional stays alive for the whole loop, so
    // the rows it owns can be read by reference.
    if (auto rows = ReadTable<Coll>(table))
        for (const auto& row : rows->unit())
            RegisterRow(UIHandbookDirector::IntroOneTemplatePrefix + row.name(), row.id(), row.name());
}

void RegisterNPCRecipeTemplates() {
    if (auto targets = ReadTable<ProtoData::NPCHandbookTargetColl>("NPCHandbookTarget"))
        for (const auto& row : targets->unit()) {
            // These copies go into the builder below, since the table is destroyed when this block
            // ends.
            const std::string name = row.name(), id = row.id();
            engine::ObjectTemplate::Register(
                UIHandbookDirector::CellTemplatePrefix + name,
                [id, name](engine::GameObject& root) { BuildRecipeCell(root, id, name); });
        }
    // Row paths are formed from the name alone, not from the table, so the same name in two tables
    // leads to the same path.
    RegisterRowsOf<ProtoData::TDrugColl>("TDrug");
    RegisterRowsOf<ProtoData::TWeaponColl>("TWeapon");
    RegisterRowsOf<ProtoData::TArmorColl>("TArmor");
    RegisterRowsOf<ProtoData::TToolColl>("TTool");
    RegisterRowsOf<ProtoData::TStaffColl>("TStaff");
}

}  // namespace

void RegisterHandbookTemplates() {
    if (auto targets = ReadTable<ProtoData::HandbookTargetColl>("HandbookTarget"))
        for (const auto& row : targets->unit()) {
            const std::string name = row.name(), id = row.id();
            engine::ObjectTemplate::Register(
                UIHandbookDirector::CellTemplatePrefix + name,
                [id, name](engine::GameObject& root) { BuildRecipeCell(root, id, name); });
        }
    if (auto origins = ReadTable<ProtoData::HandbookOriginColl>("HandbookOrigin"))
        for (const auto& row : origins->unit())
            RegisterRow(UIHandbookDirector::IntroOneTemplatePrefix + row.name(), row.id(), row.name());
    RegisterNPCRecipeTemplates();
    // This row stands for a group of items and not for one table entry, so its label comes from a
    // text id and has no fallback name.
    engine::ObjectTemplate::Register(UIHandbookDirector::IntroAnyBerryTemplate, [](engine::GameObject& root) {
        BuildIntroRow(root, LanguageSeting::GetString(InventoryTextIds::kAnyBerry));
    });
    // Stone is registered by hand with a fixed id and goes through the same lookup as table rows,
    // showing "Stone" if no translation is found.
    RegisterRow(UIHandbookDirector::IntroStoneTemplate, UIHandbookDirector::StoneID, "Stone");
}

}  // namespace content
