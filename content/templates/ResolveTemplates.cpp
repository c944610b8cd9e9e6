/*
 * Registers a row template for each entry of the staff table, keyed by the entry's name, plus one
 * without a name. A row's label is settled when it is instantiated, while its number label starts
 * empty and is handed to IntroResolvePrefab to fill.
 */
#include "content/templates/ResolveTemplates.h"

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
#include "inventory/IntroResolvePrefab.h"
#include "inventory/UIResolveDirector.h"

namespace content {

namespace {

constexpr engine::Vector2 kLeft{0.0f, 0.5f}, kRight{1.0f, 0.5f};

void BuildOutputRow(engine::GameObject& root, const std::string& name) {
    root.AddComponent<engine::RectTransform>()->sizeDelta = {280, 40};
    auto* row = root.AddComponent<IntroResolvePrefab>();
    ui::MakeLabel(&root, "Name", {kLeft, {10, 0}, {170, 36}}, name, 16, {1, 1, 1, 1});
    row->numberT = ui::MakeLabel(&root, "Number", {kRight, {-10, 0}, {90, 36}}, "", 16, {1, 1, 1, 1});
}

// Labelled in the language of the moment the row is made.
void RegisterRow(const std::string& id, const std::string& name) {
    engine::ObjectTemplate::Register(
        UIResolveDirector::IntroTemplatePrefix + name, [id, name](engine::GameObject& root) {
            // Falls back to the table's name when there is no id or the language data has no entry
            // for it, so a row is never without its table name.
            BuildOutputRow(root, id.empty() ? name : LanguageSeting::GetName(id).value_or(name));
        });
}

}  // namespace

void RegisterResolveTemplates() {
    const std::string file = engine::Application::streamingAssetsPath() + "/ExcelData/TStaff.dat";
    auto bytes = engine::Files::ReadAll(file);
    auto coll = bytes ? Records::Parse<ProtoData::TStaffColl>(*bytes) : std::nullopt;
    // Only a warning, with no early return, because the nameless row below must be registered even
    // without the table.
    if (!coll) engine::Log::Warning("ResolveTemplates: cannot read {}", file);
    if (coll)
        for (const auto& row : coll->unit()) RegisterRow(row.id(), row.name());
    RegisterRow("", "");
}

}  // namespace content
