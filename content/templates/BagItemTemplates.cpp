/*
 * Registers the bag cells that stand for items, plus two sounds. Each item table is read once and
 * every named row becomes a template whose builder carries its own copy of the kind, id and name.
 * All cells, the empty one included, come out of the same builder, so they share one layout and
 * differ in colour, label and whether the picture shows.
 */
#include "content/templates/BagItemTemplates.h"

#include <string>

#include "bat/Records.h"
#include "bat/StaticExcel.pb.h"
#include "content/UiBuild.h"
#include "data/LanguageSeting.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagItemPrefab.h"
#include "ui/UIAudioManager.h"

namespace content {

namespace {

using engine::Color;

constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kTopRight{1.0f, 1.0f}, kBottom{0.5f, 0.0f};
constexpr engine::Vector2 kTopLeft{0.0f, 1.0f};
constexpr float kCell = 80.0f;
constexpr Color kChosen{1.0f, 0.9f, 0.4f, 0.75f};

// Without art an item's picture is a panel in its kind's colour with its name on it.
Color KindColor(const std::string& kind) {
    if (kind == "Drug") return {0.85f, 0.85f, 0.9f, 1};
    if (kind == "Food") return {0.95f, 0.6f, 0.2f, 1};
    if (kind == "Weapon") return {0.45f, 0.45f, 0.5f, 1};
    if (kind == "Armor") return {0.4f, 0.55f, 0.3f, 1};
    if (kind == "Tool") return {0.9f, 0.8f, 0.25f, 1};
    // Reached by "Staff", which has no colour of its own, and by the empty cell's blank kind,
    // whose picture is hidden anyway.
    return {0.6f, 0.45f, 0.3f, 1};
}

// Takes a graphic out of pointer hits and hands it back, so the call can wrap the creation. The
// background is the one graphic not passed through here, which leaves it to catch the pointer for
// the toggle.
template <typename T>
T* Quiet(T* graphic) {
    graphic->raycastTarget = false;
    return graphic;
}

// Children in a fixed order: background (with its frame), picture, count, durability bar, stale
// mark, cover. Other screens read the picture as the cell's second child.
// The picture is labelled in the language of the moment the cell is made.
void BuildCell(engine::GameObject& root, const std::string& kind, const std::string& id,
               const std::string& name) {
    root.AddComponent<engine::RectTransform>()->sizeDelta = {kCell, kCell};
    auto* cell = root.AddComponent<BagItemPrefab>();
    auto* toggle = root.AddComponent<engine::Toggle>();
    cell->toggle = toggle;
    toggle->onValueChanged.Add(cell, &BagItemPrefab::OnBagItemPrefabChosen);

    cell->bgImg = ui::MakeImage(&root, "Bg", {kCentre, {0, 0}, {kCell, kCell}}, {0.15f, 0.15f, 0.18f, 0.9f});
    Quiet(ui::MakeImage(cell->bgImg->gameObject(), "Frame", {kCentre, {0, 0}, {kCell, kCell}},
                        {1, 1, 1, 0.08f}));
    // Lights the ring around the picture while the cell is the one chosen.
    toggle->SetGraphic(Quiet(
        ui::MakeImage(cell->bgImg->gameObject(), "Chosen", {kCentre, {0, 0}, {kCell, kCell}}, kChosen)));

    cell->iconImg = Quiet(ui::MakeImage(&root, "Icon", {kCentre, {0, 4}, {64, 56}}, KindColor(kind)));
    // An item without an id, or with an id that has no translation, shows its table name. The
    // template path keeps the table name in either case.
    const std::string label = id.empty() ? name : LanguageSeting::GetName(id).value_or(name);
    Quiet(ui::MakeLabel(cell->iconImg->gameObject(), "Name", {kCentre, {0, 0}, {64, 56}}, label, 11,
                        {0, 0, 0, 1}));
    // The empty cell hides its picture instead of leaving it out, so the picture is still the
    // second child.
    if (name.empty()) cell->iconImg->gameObject()->SetActive(false);

    cell->numberT =
        Quiet(ui::MakeLabel(&root, "Number", {kTopRight, {-4, -2}, {40, 20}}, "", 16, {1, 1, 1, 1}));
    cell->numberT->gameObject()->SetActive(false);

    cell->durableImg =
        Quiet(ui::MakeImage(&root, "Durable", {kBottom, {0, 4}, {64, 6}}, {0.3f, 0.85f, 0.3f, 1}));
    // A filled image can be drawn in part, which lets the bar shrink as durability drops.
    cell->durableImg->type = engine::Image::Type::Filled;
    cell->durableImg->gameObject()->SetActive(false);

    cell->staleImg =
        Quiet(ui::MakeImage(&root, "Stale", {kTopLeft, {4, -4}, {14, 14}}, {0.5f, 0.7f, 0.1f, 1}));
    cell->staleImg->gameObject()->SetActive(false);

    // Made last because later siblings draw over earlier ones, and the cover has to lie on top of
    // the whole cell.
    cell->maskImg = Quiet(ui::MakeImage(&root, "Mask", {kCentre, {0, 0}, {kCell, kCell}}, {0, 0, 0, 0.6f}));
    cell->maskImg->gameObject()->SetActive(false);
}

template <typename Coll>
void RegisterKind(const std::string& table, const std::string& kind) {
    const std::string file = engine::Application::streamingAssetsPath() + "/ExcelData/" + table + ".dat";
    auto bytes = engine::Files::ReadAll(file);
    // A file that cannot be read and one that does not parse both end as nullopt. Only this kind
    // then goes without cells, as the caller carries on with the next table.
    auto coll = bytes ? Records::Parse<Coll>(*bytes) : std::nullopt;
    if (!coll) {
        engine::Log::Warning("BagItemTemplates: cannot read {}; its items have no bag cell", file);
        return;
    }
    for (const auto& row : coll->unit()) {
        if (row.name().empty()) continue;
        // Copies, because the parsed table is gone once this function returns while the builder
        // may run much later.
        const std::string name = row.name(), id = row.id();
        engine::ObjectTemplate::Register(
            BagItemPrefab::TemplatePath(kind, name),
            [kind, id, name](engine::GameObject& root) { BuildCell(root, kind, id, name); });
    }
}

// The path does double duty: it is the resource key and, with ".wav" added, the file's place under
// the streaming assets folder.
void RegisterSound(const char* path, const char* name, float length) {
    engine::Resources::Register(
        path, engine::AudioClip::FromWav(
                  name, engine::Application::streamingAssetsPath() + "/" + path + ".wav", length));
}

}  // namespace

void RegisterBagItemTemplates() {
    RegisterKind<ProtoData::TDrugColl>("TDrug", "Drug");
    RegisterKind<ProtoData::TFoodColl>("TFood", "Food");
    RegisterKind<ProtoData::TWeaponColl>("TWeapon", "Weapon");
    RegisterKind<ProtoData::TArmorColl>("TArmor", "Armor");
    RegisterKind<ProtoData::TToolColl>("TTool", "Tool");
    RegisterKind<ProtoData::TStaffColl>("TStaff", "Staff");
    engine::ObjectTemplate::Register(BagItemPrefab::EmptyTemplatePath,
                                     [](engine::GameObject& root) { BuildCell(root, "", "", ""); });

    RegisterSound(UIAudioManager::DrinkSoundPath, "Drink", 1.2f);
    RegisterSound(UIAudioManager::EatSoundPath, "Eat", 1.0f);
}

}  // namespace content
