/*
 * Collects the state of the running game into one protobuf message and can print that message as
 * JSON. Build runs the sections one after another; they take their values from live singletons,
 * from objects found in the scene by tag or name, and from stored files. Several sections return
 * early when their director or object is absent, which leaves their part of the message unset. The
 * Fill overloads translate one game object or record into one sub-message, so bag, bar, locker and
 * similar lists share the same shape.
 */
#include "debug/SnapshotBuilder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <google/protobuf/util/json_util.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "bat/Records.h"
#include "bat/Save.pb.h"
#include "creatures/AIAnimator.h"
#include "creatures/Health.h"
#include "creatures/NPCBag.h"
#include "creatures/NPCBase.h"
#include "creatures/PigAndSheepAI.h"
#include "creatures/VisualRange.h"
#include "creatures/ZombieIncident.h"
#include "data/GameConfigurate.h"
#include "data/GameDataKit.h"
#include "data/TmpData.h"
#include "data/UserDataControl.h"
#include "debug/TestUIDirector.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/RectTransform.h"
#include "inventory/HandbookPrefab.h"
#include "inventory/NotebookItemPrefab.h"
#include "inventory/UIBagDirector.h"
#include "inventory/UICampfireDirector.h"
#include "inventory/UIHandbookDirector.h"
#include "inventory/UILockerDirector.h"
#include "inventory/UINPCDirector.h"
#include "inventory/UINotebookDirector.h"
#include "inventory/UIResolveDirector.h"
#include "player/AttributesManager.h"
#include "player/CameraRayForUsingItem.h"
#include "player/CarBaseLogic.h"
#include "player/CarControl.h"
#include "player/CarSaveDataControl.h"
#include "player/CharacterMotor.h"
#include "player/DeBuffControl.h"
#include "player/ItemSticker.h"
#include "player/NightVisionEffect.h"
#include "player/PlayerInfo.h"
#include "player/Weapon.h"
#include "ui/GameFilePrefab.h"
#include "ui/LoadingDirector.h"
#include "ui/PropLoadingBar.h"
#include "ui/SettingControl.h"
#include "ui/UIDieDirector.h"
#include "ui/UIGameDirector.h"
#include "ui/UIInfoDirector.h"
#include "ui/UIInterludeDirector.h"
#include "ui/UIMapDirector.h"
#include "ui/UIShamLoadingDirector.h"
#include "ui/UIStartDirector.h"
#include "ui/UIStoreDirector.h"
#include "ui/UseButton.h"
#include "world/CampfireLogic.h"
#include "world/CollectionManager.h"
#include "world/GeneratorLogic.h"
#include "world/InstallSaveDataControl.h"
#include "world/LetterIconShow.h"
#include "world/LetterItemPrefab.h"
#include "world/LetterLogic.h"
#include "world/LetterManager.h"
#include "world/LockerLogic.h"
#include "world/MySceneManager.h"
#include "world/PlantedSlotLogic.h"
#include "world/RockLogic.h"
#include "world/SceneItemControl.h"
#include "world/SceneItemIconShow.h"
#include "world/SceneItemInit.h"
#include "world/SceneWeatherControl.h"
#include "world/SpotlightLogic.h"
#include "world/StaticCampfirelogic.h"
#include "world/TreeLogic.h"
#include "world/TreeManager.h"
#include "world/UIRefreshDirector.h"

namespace {

// Bar slots run from 0 to 5, so a stored stack with this number or a higher one is in the bag but
// not on the bar.
constexpr int kNoShortCut = 6;

// Caps the value instead of letting it wrap: a file of 3221225472 bytes comes out as 2147483647,
// not as a negative size. The value that file_size returns on an error, the largest uintmax_t,
// ends at the same cap.
int32_t ClampToInt32(uintmax_t n) {
    return static_cast<int32_t>(std::min<uintmax_t>(n, std::numeric_limits<int32_t>::max()));
}

void Fill(snapshot::Vector& out, const engine::Vector3& v) {
    out.set_x(v.x);
    out.set_y(v.y);
    out.set_z(v.z);
}

void Fill(snapshot::Motion& out, const CharacterMotor& motor) {
    out.set_grounded(motor.grounded);
    out.set_jumping(motor.jumping.jumping);
    out.set_in_water(motor.inWater);
    out.set_under_water(motor.UnderWater);
    out.set_running(motor.isRuning);
    out.set_on_ladder(motor.onLadder);
    out.set_fall_damage(motor.CalFallDamage);
    Fill(*out.mutable_velocity(), motor.movement.velocity);
    out.set_heading(motor.transform()->eulerAngles().y);
    if (motor.cam) {
        const float x = motor.cam->transform()->localEulerAngles().x;
        // Folds the angle into a signed pitch, taking anything over 180 as a turn the other way:
        // an x of 350 gives 10, and an x of 20 gives -20. Without a camera the pitch keeps its
        // default while the rest of the motion is still filled.
        out.set_pitch(x > 180.0f ? 360.0f - x : -x);
    }
}

// The weapon and the camera are looked up independently. With no Weapon under the holder the name,
// ammo and firing flag stay unset, yet the field of view and the torch are still reported.
void Fill(snapshot::HeldView& out, const ItemSticker& holder) {
    if (auto* weapon = holder.GetComponentInChildren<Weapon>()) {
        out.set_name(weapon->gameObject()->name);
        out.set_current_ammo(weapon->currentAmmo);
        out.set_firing(weapon->isfire);
    }
    if (auto* camera = engine::Camera::main()) {
        out.set_field_of_view(camera->fieldOfView);
        auto* lamp = camera->GetComponentInChildren<engine::Light>(true);
        out.set_torch_light(lamp && lamp->enabled());
    }
}

// Serves live items and stored records alike, so a reader of the snapshot sees the same fields
// whichever source AddInventory used.
void Fill(snapshot::Stack& out, const ProtoData::BagItem& item) {
    out.set_index(item.index_());
    out.set_id(item.id());
    out.set_name(item.name());
    out.set_type(item.type());
    out.set_number(item.number());
    out.set_durable(item.durable());
    out.set_short_cut(item.shortcut());
    out.set_fresh(item.fresh());
    out.set_clip(item.clip());
    out.set_weight(item.weight());
}

void Fill(snapshot::Equipment& out, const ProtoData::EquipmentItem& item) {
    out.set_index(item.index_());
    out.set_id(item.id());
    out.set_name(item.name());
    out.set_type(item.type());
    out.set_durable(item.durable());
    out.set_clip(item.clip());
}

// A save file of the current game file as stored, without the store's read: that read creates a
// missing file and moves a damaged one aside, and a snapshot must leave the folder as it is.
template <typename Coll>
Coll ReadStored(const char* prefix) {
    auto* store = UserDataControl::mInstance;
    if (!store) return {};
    // The prefix brings its own slash and underscore: "/bagItem_" with current index 2 gives a
    // path ending in "/bagItem_2.dat".
    const std::string path =
        store->savePathPre + prefix + std::to_string(store->mGameSystem.currentindex()) + ".dat";
    if (!engine::Files::Exists(path)) return {};
    auto bytes = engine::Files::ReadAll(path);
    if (!bytes) return {};
    // Bytes that do not parse give an empty collection, the same result as no store, no file or a
    // failed read. Callers can loop over it without a test but cannot tell these cases apart.
    return Records::Parse<Coll>(*bytes).value_or(Coll{});
}

// A template because the HUD and the start menu messages both have a dialogs list, and add_dialogs
// is all that is asked of Owner. A dialog that is not on screen adds nothing; one that is shown
// but has no label still appears by name.
template <typename Owner>
void AddDialog(Owner& hud, const engine::Ref<engine::GameObject>& dialog,
               const engine::Ref<engine::Text>& text) {
    if (!dialog || !dialog->activeInHierarchy()) return;
    auto* out = hud.add_dialogs();
    out->set_name(dialog->name);
    if (text) out->set_text(text->text);
}

}  // namespace

// No section reads a field that another one filled, so their order does not change the result. A
// new section should keep to that and write only fields of its own.
snapshot::GameSnapshot SnapshotBuilder::Build() {
    snapshot::GameSnapshot snap;
    AddRun(snap);
    AddDataStore(snap);
    AddSaveFolder(snap);
    AddHud(snap);
    AddPlayer(snap);
    AddInventory(snap);
    AddGameFlow(snap);
    AddStartMenu(snap);
    AddWorldItems(snap);
    AddWeather(snap);
    AddGathering(snap);
    AddLetters(snap);
    AddMapAndSettings(snap);
    AddDebugTools(snap);
    AddCreatures(snap);
    AddCars(snap);
    AddCrafting(snap);
    AddInstallations(snap);
    AddStaticCampfires(snap);
    AddNpcs(snap);
    AddUse(snap);
    return snap;
}

std::string SnapshotBuilder::ToJson(const snapshot::GameSnapshot& snap) {
    google::protobuf::util::JsonPrintOptions options;
    options.add_whitespace = true;
    // Without this, numbers at 0 and flags at false would be dropped from the JSON. Sub-messages
    // that were never set are still left out, so a missing part remains different from a part full
    // of zeros.
    options.always_print_primitive_fields = true;
    std::string json;
    // Cannot fail for a message of known fields.
    (void)google::protobuf::util::MessageToJsonString(snap, &json, options);
    return json;
}

void SnapshotBuilder::AddRun(snapshot::GameSnapshot& snap) {
    snap.set_scene(engine::SceneManager::activeSceneName());
    snap.set_frame(engine::Time::frameCount);
    snap.set_time(engine::Time::time);
}

void SnapshotBuilder::AddDataStore(snapshot::GameSnapshot& snap) {
    auto* store = UserDataControl::mInstance;
    if (!store) return;
    snap.set_tables_loaded(UserDataControl::isExcelLoad);
    snap.set_coins(store->GetCoins());
    snap.set_game_file_index(store->mGameSystem.currentindex());

    // The rows are counted whatever isExcelLoad says, so read a zero here together with the
    // tables_loaded flag.
    auto& rows = *snap.mutable_table_rows();
    auto count = [](const auto& table) { return ClampToInt32(table.size()); };
    rows.set_apppurchase(count(GameDataKit::GetAppPurchaseList()));
    rows.set_handbookorigin(count(GameDataKit::GetHandbookOriginList()));
    rows.set_handbooktarget(count(GameDataKit::GetHandbookTargetList()));
    rows.set_languageunit(count(GameDataKit::GetLanguageDictionary()));
    rows.set_npchandbookorigin(count(GameDataKit::GetNPCHandbookOriginList()));
    rows.set_npchandbooktarget(count(GameDataKit::GetNPCHandbookTargetList()));
    rows.set_resolve(count(GameDataKit::GetResolveList()));
    rows.set_tarmor(count(GameDataKit::GetArmorList()));
    rows.set_tcar(count(GameDataKit::GetCarList()));
    rows.set_tdrug(count(GameDataKit::GetDrugList()));
    rows.set_tfood(count(GameDataKit::GetFoodList()));
    rows.set_titem(count(GameDataKit::GetAllItemList()));
    rows.set_tletter(count(GameDataKit::GetLetterList()));
    rows.set_tstaff(count(GameDataKit::GetStaffList()));
    rows.set_ttool(count(GameDataKit::GetToolList()));
    rows.set_tweapon(count(GameDataKit::GetWeaponList()));
}

void SnapshotBuilder::AddSaveFolder(snapshot::GameSnapshot& snap) {
    namespace fs = std::filesystem;
    // Passing an error code keeps a missing or unreadable folder from throwing when it is opened:
    // the iterator then starts at its end and the list stays empty.
    std::error_code ec;
    std::vector<std::pair<std::string, uintmax_t>> files;
    for (const auto& entry : fs::directory_iterator(engine::Application::persistentDataPath(), ec)) {
        // Folders and other special entries are skipped, and the iterator does not descend into
        // subfolders.
        if (!entry.is_regular_file(ec)) continue;
        files.emplace_back(entry.path().filename().string(), entry.file_size(ec));
    }
    // The standard leaves directory order open, so sorting makes two snapshots of the same folder
    // comparable. Pairs compare by name first, character by character, which puts "bagItem_10.dat"
    // ahead of "bagItem_2.dat".
    std::sort(files.begin(), files.end());
    for (const auto& [name, size] : files) {
        auto* out = snap.add_save_files();
        out->set_name(name);
        out->set_size(ClampToInt32(size));
    }
}

void SnapshotBuilder::AddHud(snapshot::GameSnapshot& snap) {
    auto* hud = UIGameDirector::mInstance;
    if (!hud) return;
    auto& out = *snap.mutable_hud();
    // The cast carries the bare number over, so ScreenMode in the message must keep the same
    // values as the HUD's own enum. Adding or reordering a mode on one side needs the same change
    // on the other.
    out.set_screen_mode(static_cast<snapshot::Hud::ScreenMode>(hud->curUIModle));
    AddDialog(out, hud->tips_textObj, hud->tips_textT);
    AddDialog(out, hud->tips_loadingObj, hud->tips_loadingT);
    AddDialog(out, hud->tips_inputFieldObj, hud->tips_inputFieldT);
    AddDialog(out, hud->tips_buttonObj, hud->tips_buttonT);
    AddDialog(out, hud->tips_LockObj, hud->tips_lockT);
    for (const auto& line : hud->noticeList) out.add_notices(line);
    // The counter is reported only while it is on screen, so an empty text also covers a hidden
    // counter.
    if (hud->cilp && hud->cilp->activeInHierarchy())
        if (auto* text = hud->cilp->GetComponentInChildren<engine::Text>()) out.set_clip_counter(text->text);
    if (hud->torchNodeObj) out.set_torch_meter_shown(hud->torchNodeObj->activeInHierarchy());
    // Unlike the clip counter, the fill is reported even while the meter is hidden;
    // torch_meter_shown tells whether it can be seen.
    if (hud->torchImg) out.set_torch_meter(hud->torchImg->fillAmount());
}

void SnapshotBuilder::AddPlayer(snapshot::GameSnapshot& snap) {
    auto* player = engine::GameObject::FindWithTag("Player");
    // The whole part depends on the tagged object. Without it nothing is written, even if the
    // AttributesManager and ItemSticker singletons exist.
    if (!player) return;
    auto& out = *snap.mutable_player();
    Fill(*out.mutable_position(), player->transform()->position());

    // Asking for the mutable sub-message already marks it as present. Without an AttributesManager
    // the vitals therefore appear with their default values rather than being absent.
    auto* vitals = out.mutable_vitals();
    if (auto* attributes = AttributesManager::mInstance) {
        const auto& basic = attributes->GetBasicRoleAttributes();
        vitals->set_health(basic.hp);
        vitals->set_hunger(basic.hunger);
        vitals->set_thirst(basic.drink);
        vitals->set_immunity(basic.immunity);
        vitals->set_stamina(basic.vit);
    }
    // The list itself may be null, and entries equal to none are passed over. The cast needs
    // Affliction to number its values as DebuffType does.
    if (auto* debuffs = player->GetComponent<DeBuffControl>(); debuffs && debuffs->cur_debuffList)
        for (DebuffType type : *debuffs->cur_debuffList)
            if (type != DebuffType::none)
                out.add_afflictions(static_cast<snapshot::Player::Affliction>(type));
    if (auto* info = player->GetComponent<PlayerInfo>()) {
        // The null test has to come before mutable_held_item, since that call alone would make an
        // empty held item appear in the snapshot.
        if (info->tmp) Fill(*out.mutable_held_item(), *info->tmp);
        out.set_dead(info->isDead);
        out.set_crouched(info->crawldown);
    }
    if (auto* motor = player->GetComponent<CharacterMotor>()) Fill(*out.mutable_motion(), *motor);
    if (auto* holder = ItemSticker::mInstance) Fill(*out.mutable_held_view(), *holder);
}

void SnapshotBuilder::AddInventory(snapshot::GameSnapshot& snap) {
    // The lists in memory take precedence: once a bag director exists the files are not read at
    // all, so the two sources are never mixed in one snapshot.
    if (const UIBagDirector* live = UIBagDirector::mInstance) {
        for (const auto& item : UIBagDirector::curBagItemList) Fill(*snap.add_bag(), *item);
        // Empty slots are skipped, so an entry's place in the output is not its slot number.
        for (const auto& item : live->curShortCutArray)
            if (item) Fill(*snap.add_shortcut_bar(), *item);
        for (const auto& item : UIBagDirector::curEquipmentItemList) Fill(*snap.add_equipment(), *item);
        return;
    }
    auto bag = ReadStored<ProtoData::BagItemColl>("/bagItem_");
    // These point into bag, which must stay alive and unchanged until the last of them has been
    // copied out.
    std::vector<const ProtoData::BagItem*> onBar;
    for (const auto& item : bag.unit()) {
        Fill(*snap.add_bag(), item);
        if (item.shortcut() >= 0 && item.shortcut() < kNoShortCut) onBar.push_back(&item);
    }
    // The file lists stacks in bag order, so the bar has to be put in slot order. Stored slots of
    // 6, 3 and 0 give a bar of 0 then 3, with the 6 already filtered out above. The stable sort
    // keeps file order for two stacks that claim the same slot.
    std::stable_sort(onBar.begin(), onBar.end(),
                     [](auto* a, auto* b) { return a->shortcut() < b->shortcut(); });
    for (auto* item : onBar) Fill(*snap.add_shortcut_bar(), *item);

    auto equipment = ReadStored<ProtoData::EquipmentItemColl>("/equipmentItem_");
    for (const auto& item : equipment.unit()) Fill(*snap.add_equipment(), item);
}

namespace {

// Looks at the whole chain of parents, so an object that is active itself but sits under a hidden
// parent counts as not shown. An empty reference counts as not shown too.
bool Shown(const engine::Ref<engine::GameObject>& obj) {
    return obj && obj->activeInHierarchy();
}

// An empty reference and a label without text give the same empty string.
std::string TextOf(const engine::Ref<engine::Text>& text) {
    return text ? text->text : std::string();
}

}  // namespace

void SnapshotBuilder::AddGameFlow(snapshot::GameSnapshot& snap) {
    if (auto* store = UserDataControl::mInstance) {
        // Read directly, as ReadStored does, but not through it: this directory covers the game
        // files together, so its name carries no file index. If the file is missing, unreadable or
        // does not parse, game_files stays empty.
        const std::string path = store->savePathPre + "/gameFile.dat";
        if (engine::Files::Exists(path))
            if (auto bytes = engine::Files::ReadAll(path))
                if (auto dir = Records::Parse<ProtoData::GameFileColl>(*bytes))
                    for (const auto& file : dir->unit()) {
                        auto* out = snap.add_game_files();
                        out->set_index(file.index_());
                        out->set_name(file.filename());
                        out->set_actived(file.actived());
                        out->set_dead(file.dead());
                        out->set_survival_day(file.survivalday());
                        out->set_start_time(file.starttime());
                    }
    }
    if (auto* loading = LoadingDirector::mInstance) {
        auto& out = *snap.mutable_loading();
        out.set_next(LoadingDirector::next);
        out.set_progress(loading->nDisplayProcess);
        out.set_tip(TextOf(loading->tipsT));
    }
    // The index counts from 0 and the reported page from 1, so the first page gives 1 and the
    // field's default of 0 is left to mean that no comic was found.
    if (auto* comic = engine::GameObject::Find("Canvas-comic"))
        if (auto* interlude = comic->GetComponent<UIInterludeDirector>())
            snap.set_comic_page(interlude->index_cur + 1);
    // The value -1 keeps having no data apart from an index of 0.
    snap.set_starting_pack(TmpData::mInstance && TmpData::mInstance->data ? TmpData::mInstance->data->index()
                                                                          : -1);
    // The director's existence does not mean the death screen is up. Visibility of the reward
    // label decides, and the four texts are copied only then.
    if (auto* die = UIDieDirector::mInstance;
        die && die->rewardGoldT && die->rewardGoldT->gameObject()->activeInHierarchy()) {
        auto& out = *snap.mutable_death_screen();
        out.set_survival_day(TextOf(die->survivalDayT));
        out.set_kills(TextOf(die->killzombieT));
        out.set_letters(TextOf(die->letterT));
        out.set_reward(TextOf(die->rewardGoldT));
    }
    if (auto* overlay = UIShamLoadingDirector::mInstance) {
        auto& out = *snap.mutable_overlay();
        out.set_shown(Shown(overlay->shamLoadingCanvas));
        out.set_running(!overlay->is_sleep);
    }
    for (const auto& url : engine::Application::openedURLs()) snap.add_opened_urls(url);
}

void SnapshotBuilder::AddStartMenu(snapshot::GameSnapshot& snap) {
    auto* start = UIStartDirector::mInstant;
    if (!start) return;
    auto& out = *snap.mutable_start_menu();
    // Each shown canvas overwrites the name before it, so if two are active at once the later one
    // in allCanvas is reported.
    for (const auto& canvas : start->allCanvas)
        if (Shown(canvas)) out.set_screen(canvas->name);
    AddDialog(out, start->tips_generalTextObj, start->tips_generalTextT);
    AddDialog(out, start->tips_generalButtonObj, start->tips_generalButtonT);
    AddDialog(out, start->tips_generalDoubleButtonObj, start->tips_generalDoubleButtonT);
    AddDialog(out, start->tips_generalLoadingObj, start->tips_generalLoadingT);
    // With the type at none, neither the list name nor the row counts are written.
    if (start->cur_gameFileType != GameFileType::none) {
        const bool history = start->cur_gameFileType == GameFileType::history;
        out.set_list(history ? "history" : "active");
        // A row counts as filled when it holds a game file, so five rows of which two hold one
        // give 2 filled and 3 empty. The totals are built up in the message itself, starting from
        // its default of 0.
        if (auto& grid = history ? start->gameFileGrid_history : start->gameFileGrid_active)
            for (auto* row : grid->GetComponentsInChildren<GameFilePrefab>(true)) {
                if (row->cur_gameFile)
                    out.set_filled_rows(out.filled_rows() + 1);
                else
                    out.set_empty_rows(out.empty_rows() + 1);
            }
    }
    out.set_live_counter(TextOf(start->fileIndex_activeT));
    out.set_dead_counter(TextOf(start->fileIndex_historyT));
    out.set_store_shown(Shown(start->storeCanvas));
    // Reported as -1 without a store director, so that it differs from a selection of 0.
    out.set_select_index(UIStoreDirector::mInstance ? UIStoreDirector::mInstance->selectIndex : -1);
    if (auto* info = UIInfoDirector::mInstance) out.set_coin_text(TextOf(info->mTCoin));
}

namespace {

// The caller must pass a control whose sceneItem is set; only the property behind it may be null,
// in which case durable and number stay at their defaults.
void Fill(snapshot::WorldItem& out, const SceneItemControl& item) {
    out.set_id(item.sceneItem->Id);
    out.set_type(SceneItemControl::TypeToString(item.sceneItem->Type));
    Fill(*out.mutable_position(), item.transform()->position());
    if (const auto* p = item.sceneItem->GetProperty()) {
        out.set_durable(p->durability);
        out.set_number(p->num);
    }
    const auto* icon = item.GetComponent<SceneItemIconShow>();
    const bool refreshing = UIRefreshDirector::mInstance && UIRefreshDirector::mInstance->is_refresh;
    // An icon point is written only when the icon is enabled, triggered, has a camera and no
    // refresh is running. Its presence thus tells a reader that there is an icon to tap, and
    // ScreenPoint is not called without a camera.
    if (icon && icon->enabled() && icon->istrigger && icon->camera && !refreshing)
        Fill(*out.mutable_icon_point(), icon->ScreenPoint());
}

}  // namespace

void SnapshotBuilder::AddWorldItems(snapshot::GameSnapshot& snap) {
    if (!SceneItemInit::mInstance) return;
    snap.set_world_built(SceneItemInit::mInstance->IsWorldReady());
    // The outer list holds pointers to lists whose entries may be empty, so each entry is tested
    // before it is copied. The order of the output is list by list.
    for (const auto* list : MySceneManager::SceneItemList)
        for (const auto& item : *list)
            if (item) Fill(*snap.add_world_items(), *item);
    // Loose items are gathered by walking the scene and not from SceneItemList. A destroyed root
    // can still be among the roots, so it is skipped before its children are searched.
    for (const auto& root : engine::Engine::Instance().roots())
        if (!root->IsDestroyed())
            for (auto* item : root->GetComponentsInChildren<SceneItemControl>())
                if (item->InitType == SceneItemControl::InitType_Loose) Fill(*snap.add_loose_items(), *item);
}

void SnapshotBuilder::AddWeather(snapshot::GameSnapshot& snap) {
    const auto* weather = SceneWeatherControl::mInstance;
    if (!weather) return;
    auto& out = *snap.mutable_weather();
    out.set_day(weather->Current_Day);
    out.set_time(weather->Current_Time);
    out.set_day_part(weather->curStep);
    out.set_is_day(weather->isDay);
    // Another cast that relies on equal numbering: Weather::Type has to follow the values of
    // curWeather.
    out.set_type(static_cast<snapshot::Weather::Type>(weather->curWeather));
    out.set_is_rain(weather->isRain);
    out.set_dry_factor(weather->dryFactor);
    out.set_cold_night(weather->cold_night);
    out.set_horror_time(weather->horrorTime);
    out.set_is_horror_time(weather->isHorrorTime);
    out.set_horror_time_count(weather->HorrorTimeCount);
    // Incidents are copied only during horror time, so an empty list at other times says nothing
    // about what events holds.
    if (weather->isHorrorTime)
        for (int e : weather->events) out.add_incidents(e);
    // These are the label texts as displayed, separate from the numeric day and time above; they
    // stay empty when there is no HUD.
    if (const auto* hud = UIGameDirector::mInstance) {
        if (hud->timeT) out.set_clock(hud->timeT->text);
        if (hud->dayT) out.set_clock_day(hud->dayT->text);
    }
    out.set_refreshing(UIRefreshDirector::mInstance && UIRefreshDirector::mInstance->is_refresh);
}

namespace {

// Active sub-areas by key, and what stands in them.
void AddAreas(const TreeManager::SubAreas& areas, google::protobuf::RepeatedField<int32_t>& keys,
              int& standing) {
    for (const auto& [key, area] : areas) {
        if (!area || !area->gameObject()->activeInHierarchy()) continue;
        keys.Add(key);
        // Adds to the caller's total, which must therefore start at 0. Active areas 3 and 5 with
        // 12 and 8 children give the keys 3 and 5 and a total of 20.
        standing += area->childCount();
    }
}

// Counts root objects with exactly this name: for "Wood" it takes "Wood(Clone)", but neither a
// plain "Wood" nor a copy parented under another object.
int LooseCount(const std::string& itemName) {
    int n = 0;
    for (const auto& root : engine::Engine::Instance().roots())
        if (!root->IsDestroyed() && root->name == itemName + "(Clone)") ++n;
    return n;
}

int ChildrenOf(const engine::Ref<engine::GameObject>& node) {
    return node ? node->transform()->childCount() : 0;
}

// The nearest letter whose tap icon shows.
void AddLetterIcon(snapshot::Letters& out) {
    const auto* player = engine::GameObject::FindWithTag("Player");
    if (!player) return;
    const engine::Vector3 from = player->transform()->position();
    // Starting from the largest float lets the first icon that qualifies win over the initial
    // value.
    float nearest = std::numeric_limits<float>::max();
    for (const auto& root : engine::Engine::Instance().roots()) {
        if (root->IsDestroyed()) continue;
        for (const auto* icon : root->GetComponentsInChildren<LetterIconShow>()) {
            // The LetterLogic is expected on the icon's parent. An icon at the root, or one whose
            // parent has no such component, is skipped below.
            const auto* spot = icon->transform()->parent();
            const auto* logic = spot ? spot->gameObject()->GetComponent<LetterLogic>() : nullptr;
            if (!icon->isActiveAndEnabled() || !icon->istrigger || !icon->cam || !logic) continue;
            const float d = engine::Math::Distance(icon->transform()->position(), from);
            // Whatever is written last is the nearest: with icons at 8, 5 and 6 the fields are set
            // for 8, overwritten for 5 and left alone for 6. At equal distances the first one
            // found stays.
            if (d >= nearest) continue;
            nearest = d;
            // Letters are numbered from 1, as in the in_world list of AddLetters, so 0 remains for
            // no icon.
            out.set_icon_letter(logic->index + 1);
            Fill(*out.mutable_icon_point(), icon->Anchor());
        }
    }
}

}  // namespace

void SnapshotBuilder::AddGathering(snapshot::GameSnapshot& snap) {
    const auto* trees = TreeManager::mInstance;
    const auto* gather = CollectionManager::mInstance;
    // Either manager is enough to produce this part; the fields of the absent one keep their
    // defaults.
    if (!trees && !gather) return;
    auto& out = *snap.mutable_gathering();
    if (trees) {
        out.set_rebuilding(trees->is_refresh);
        int treesNear = 0, rocksNear = 0;
        AddAreas(trees->mTreeSubAreaDics, *out.mutable_tree_areas(), treesNear);
        AddAreas(trees->mMineSubAreaDics, *out.mutable_rock_areas(), rocksNear);
        out.set_trees_near(treesNear);
        out.set_rocks_near(rocksNear);
    }
    if (gather) {
        out.set_terrain_trees(gather->m_terrainData ? gather->m_terrainData->treeInstanceCount() : 0);
        // Tree and mineral nodes are added into one number, and a missing node counts as 0.
        out.set_triggers(ChildrenOf(gather->obj_treeNodes) + ChildrenOf(gather->obj_mineralNodes));
        out.set_regrowing(gather->Is_refresh);
    }
    // From here on the values come from the scene and not from the managers, so they are filled
    // whichever of the two exists.
    out.set_loose_wood(LooseCount("Wood"));
    out.set_loose_stone(LooseCount("Stone"));
    out.set_loose_sticks(LooseCount("Stick"));
    out.set_loose_flints(LooseCount("Flint"));
    for (const auto& root : engine::Engine::Instance().roots()) {
        if (root->IsDestroyed()) continue;
        // Each cut tree or struck rock adds one entry with its remaining blood, so the length of a
        // list is also the number of such objects.
        for (const auto* tree : root->GetComponentsInChildren<TreeLogic>()) out.add_cut_trees(tree->blood);
        for (const auto* rock : root->GetComponentsInChildren<RockLogic>()) out.add_struck_rocks(rock->blood);
    }
}

void SnapshotBuilder::AddLetters(snapshot::GameSnapshot& snap) {
    const auto* letters = LetterManager::mInstance;
    if (!letters) return;
    auto& out = *snap.mutable_letters();
    // The live values are joined with underscores, so 1, 0 and 2 become "1_0_2". The stored string
    // follows in its own field, which lets the two be compared.
    out.set_states(fmt::format("{}", fmt::join(letters->l, "_")));
    out.set_saved(engine::Prefs::GetString(LetterManager::Key(), ""));
    // Position 0 in the array is letter 1. Empty references and hidden letters are left out, so
    // the list has gaps in its numbers: with only the first and third shown it reads 1, 3.
    for (int i = 0; i < static_cast<int>(letters->Letters_M.size()); ++i) {
        const auto& spot = letters->Letters_M[i];
        if (spot && spot->activeInHierarchy()) out.add_in_world(i + 1);
    }
    // Only the ids are taken; the status held beside each one is not reported.
    if (const auto* notebook = UINotebookDirector::mInstance)
        for (const auto& [id, status] : notebook->curletterStatusDic) out.add_found(id);
    AddLetterIcon(out);
}

void SnapshotBuilder::AddMapAndSettings(snapshot::GameSnapshot& snap) {
    // Settings are written before the map is looked up, because the return below ends the method
    // when there is no map.
    auto* settings = snap.mutable_settings();
    // The keys and defaults are those of SettingControl, so a setting that was never stored is
    // reported with its default and not as 0.
    settings->set_rotate_factor(
        engine::Prefs::GetFloat(SettingControl::kRotateFactor, SettingControl::kRotateDefault));
    settings->set_sound_factor(
        engine::Prefs::GetFloat(SettingControl::kSoundFactor, SettingControl::kSoundDefault));
    settings->set_android_dpi(
        engine::Prefs::GetFloat(SettingControl::kAndroidDpi, SettingControl::kAndroidDpiDefault));
    // This is the volume in force now, whereas sound_factor above is the stored preference.
    settings->set_listener_volume(engine::AudioListener::volume());

    // Found by the object's name, so renaming the canvas would silently drop the map part.
    auto* canvas = engine::GameObject::Find("Canvas-map");
    auto* map = canvas ? canvas->GetComponent<UIMapDirector>() : nullptr;
    if (!map) return;
    auto* out = snap.mutable_map();
    if (map->pointObj)
        if (auto* rt = map->pointObj->GetComponent<engine::RectTransform>()) {
            out->set_marker_x(rt->anchoredPosition.x);
            out->set_marker_y(rt->anchoredPosition.y);
        }
    if (map->arrowMianObj) out->set_arrow(map->arrowMianObj->transform()->eulerAngles().z);
}

void SnapshotBuilder::AddDebugTools(snapshot::GameSnapshot& snap) {
    auto* out = snap.mutable_debug_tools();
    // Set before the director is searched for, so the switch is reported in scenes without the
    // test panel too.
    out->set_test_switch(GameConfigurate::Test);
    auto* go = engine::GameObject::Find("TestUIDirector");
    auto* director = go ? go->GetComponent<TestUIDirector>() : nullptr;
    if (!director) return;
    out->set_cheat_canvas_shown(director->testCanvas && director->testCanvas->activeInHierarchy());
    // Empty references are passed over, so this list can be shorter than the director's own.
    for (const auto& spawned : director->spawned)
        if (spawned) out->add_spawned(spawned->name);
}

void SnapshotBuilder::AddCreatures(snapshot::GameSnapshot& snap) {
    if (!ZombieIncident::mInstance) return;
    auto& out = *snap.mutable_creatures();
    out.set_kill_count(GameDataKit::GetZombieKill_Number());
    auto* player = engine::GameObject::FindWithTag("Player");
    // With no player the distances are taken from the world origin. The list still gets a defined
    // order, but its distances then say nothing about the player.
    const engine::Vector3 from = player ? player->transform()->position() : engine::Vector3(0.0f);
    std::vector<snapshot::Creature> list;
    for (const char* tag : {"Zombie", "Animal"}) {
        for (auto* go : engine::GameObject::FindGameObjectsWithTag(tag)) {
            auto* health = go->GetComponent<Health>();
            if (!health || go->IsDestroyed()) continue;
            snapshot::Creature c;
            std::string kind = go->name;
            // Cuts the seven characters of "(Clone)" so that copies share one kind:
            // "Zombie(Clone)" has 13 characters and becomes "Zombie". A name that consists of the
            // suffix alone is kept whole.
            if (kind.size() > 7 && kind.ends_with("(Clone)")) kind.resize(kind.size() - 7);
            c.set_kind(kind);
            c.set_tag(tag);
            c.set_health(health->currentHealth);
            c.set_dead(health->dead);
            Fill(*c.mutable_position(), go->transform()->position());
            c.set_distance(engine::Math::Distance(go->transform()->position(), from));
            if (auto* sight = go->GetComponent<VisualRange>()) c.set_sees_player(sight->haveSomething);
            // The two controllers are exclusive here, with AIAnimator taking precedence. Only its
            // branch writes state and adds to the hostile and chasing totals; a creature with
            // neither controller keeps the defaults.
            if (auto* ai = go->GetComponent<AIAnimator>()) {
                c.set_state(ai->state);
                c.set_hostility(static_cast<int32_t>(ai->enemyType));
                if (ai->enemyType == EnemyType1::Enemy1) out.set_hostile(out.hostile() + 1);
                if (ai->state == AIAnimator::EMEMY_CHASE || ai->state == AIAnimator::EMEMY_ATTACK)
                    out.set_chasing(out.chasing() + 1);
            } else if (auto* animal = go->GetComponent<PigAndSheepAI>()) {
                c.set_hostility(animal->isEventZombie ? 1 : 0);
            }
            list.push_back(std::move(c));
        }
    }
    // Nearest first. Being stable, the sort keeps the order of collection for equal distances,
    // which puts zombies before animals.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.distance() < b.distance(); });
    // The creatures were held in a plain vector for sorting and are now moved into the message, so
    // list must not be read after this loop.
    for (auto& c : list) *out.add_list() = std::move(c);
    // The same walk and the same test as for loose_items in AddWorldItems, but it does not depend
    // on SceneItemInit. A change to what counts as loose belongs in both places.
    int loose = 0;
    for (const auto& root : engine::Engine::Instance().roots())
        if (!root->IsDestroyed())
            for (auto* item : root->GetComponentsInChildren<SceneItemControl>())
                if (item->InitType == SceneItemControl::InitType_Loose) ++loose;
    out.set_dropped_items(loose);
}

void SnapshotBuilder::AddCars(snapshot::GameSnapshot& snap) {
    const auto* player = engine::GameObject::FindWithTag("Player");
    for (auto* go : engine::GameObject::FindGameObjectsWithTag("Car")) {
        const auto* car = go->GetComponent<CarBaseLogic>();
        // The tag alone is not enough; an object without CarBaseLogic adds no entry.
        if (!car) continue;
        auto& out = *snap.add_cars();
        out.set_id(car->m_carData->id());
        out.set_name(car->m_carData->name());
        if (const auto* save = go->GetComponent<CarSaveDataControl>())
            out.set_special_id(save->m_specialData->specialid());
        Fill(*out.mutable_position(), go->transform()->position());
        out.set_fuel(car->m_carData->oilmass());
        out.set_durability(car->m_carData->durable());
        out.set_driven(car->IsDrive);
        // Being seated is judged by the scene hierarchy, with the player parented somewhere under
        // the car, and is independent of the car's own IsDrive flag.
        out.set_seated(player && player->transform()->IsChildOf(go->transform()));
        out.set_engine_on(car->car_actived);
        // Without a control the speed and gear keep their defaults, which reads the same as a car
        // at rest.
        if (const auto* control = car->carcontrol.get()) {
            out.set_speed(control->Speed);
            out.set_gear(control->CurrentGear);
        }
        // The cast needs Car::Icon to number its states as carTriggerState does. The point is
        // added only for a state other than notrigger, so its presence marks an icon in use.
        out.set_icon(static_cast<snapshot::Car::Icon>(car->mcarTriggerState));
        if (car->mcarTriggerState != carTriggerState::notrigger)
            Fill(*out.mutable_icon_point(), car->IconScreenPoint());
        out.set_blast(car->IsCarBlast);
    }
}

void SnapshotBuilder::AddCrafting(snapshot::GameSnapshot& snap) {
    // The bag director gates the whole part; the screens below are then tested one by one, and a
    // missing one just leaves its fields unset.
    if (!UIBagDirector::mInstance) return;
    auto& out = *snap.mutable_crafting();
    if (const auto* handbook = UIHandbookDirector::mInstance) {
        out.set_crafting(handbook->IsSynthesizing());
        // Craftable is a subset of handbook in the same order: targets 4, 7 and 9 of which only 7
        // has its status set give a handbook of 4, 7, 9 and a craftable list of 7.
        for (const auto& target : handbook->curHandbookTargetList) {
            out.add_handbook(target->id());
            if (target->status()) out.add_craftable(target->id());
        }
    }
    if (const auto* resolve = UIResolveDirector::mInstace) {
        out.set_dismantling(resolve->IsResolving());
        for (const auto& entry : resolve->curResolveList) out.add_resolve_entries(entry->id());
    }
    if (const auto* campfire = UICampfireDirector::mInstance) {
        out.set_cooking(campfire->IsCooking());
        for (const auto& [raw, number] : campfire->curOriginDic) out.add_campfire_foods(raw);
    }
    if (const auto* locker = UILockerDirector::mInstance) {
        out.set_locker_open(locker->isOpen);
        for (const auto& item : locker->curLockerItemList) Fill(*out.add_locker(), *item);
        // Taken from the last locker whether or not the screen is open, so this text can stand
        // beside locker_open set to false.
        if (const auto* store = locker->LastLocker()) out.set_locker_text(store->m_specialData->data());
    }
    if (const auto* notebook = UINotebookDirector::mInstance) {
        // The three pages are tested in turn and a later one overwrites an earlier one, so
        // combination wins over story and story over intro. With none shown the page stays empty.
        if (notebook->IntroObj && notebook->IntroObj->activeInHierarchy()) out.set_notebook_page("intro");
        if (notebook->storyObj && notebook->storyObj->activeInHierarchy()) out.set_notebook_page("story");
        if (notebook->combinationObj && notebook->combinationObj->activeInHierarchy())
            out.set_notebook_page("combination");
        out.set_open_letter(notebook->OpenLetter());
        if (notebook->letterGrid)
            for (auto* row : notebook->letterGrid->GetComponentsInChildren<LetterItemPrefab>())
                out.add_letter_rows(row->data.id());
        if (notebook->ItemPrefabGrid)
            for (auto* entry : notebook->ItemPrefabGrid->GetComponentsInChildren<NotebookItemPrefab>())
                out.add_recipe_entries(entry->id);
        out.set_combination_locked(GameDataKit::GetCombinationLockStaus_IsLock());
        out.set_lock_button_shown(notebook->combinationLockBtn &&
                                  notebook->combinationLockBtn->gameObject()->activeInHierarchy());
    }
}

void SnapshotBuilder::AddInstallations(snapshot::GameSnapshot& snap) {
    // Only a value of exactly 1 counts as near.
    if (const auto* weather = SceneWeatherControl::mInstance)
        snap.set_near_campfire(weather->closeCampfire == 1);
    for (auto* go : engine::GameObject::FindGameObjectsWithTag("SceneItem")) {
        const auto* save = go->GetComponent<InstallSaveDataControl>();
        // The tag is shared with objects that have no install data; those are not installations
        // and are passed over.
        if (!save) continue;
        auto& out = *snap.add_installations();
        const std::string& name = go->name;
        // Drops the last seven characters, the length of "(Clone)", so "Locker(Clone)" gives
        // "Locker". This counts on the name having that ending, which is not tested here as it is
        // in AddCreatures.
        out.set_kind(name.size() > 7 ? name.substr(0, name.size() - 7) : name);
        out.set_special_id(save->m_specialData->specialid());
        out.set_state(save->m_specialData->data());
        Fill(*out.mutable_position(), go->transform()->position());
        if (const auto* item = go->GetComponent<SceneItemControl>())
            if (const auto* p = item->sceneItem->GetProperty()) out.set_fuel(p->durability);
        // From here each component that is present fills what it knows. Fire, generator and lamp
        // share the one on flag, so on an object with several of them the last one tested would
        // decide.
        if (const auto* fire = go->GetComponent<CampfireLogic>()) {
            out.set_on(fire->isFlame);
            out.set_icon(fire->istrigger || fire->canFireFood);
        }
        if (const auto* generator = go->GetComponent<GeneratorLogic>()) out.set_on(generator->isStart);
        if (const auto* lamp = go->GetComponent<SpotlightLogic>()) out.set_on(lamp->isLight);
        if (const auto* locker = go->GetComponent<LockerLogic>()) out.set_icon(locker->istrigger);
        if (const auto* plot = go->GetComponent<PlantedSlotLogic>()) out.set_planted(plot->PlantedCount());
    }
}

void SnapshotBuilder::AddStaticCampfires(snapshot::GameSnapshot& snap) {
    auto* places = engine::GameObject::Find("StaticCampfires");
    if (!places) return;
    const bool refreshing = UIRefreshDirector::mInstance && UIRefreshDirector::mInstance->is_refresh;
    for (int i = 0; i < places->transform()->childCount(); ++i) {
        const engine::Transform* spot = places->transform()->GetChild(i);
        // The entry is added before the fire is looked for, so each child of the node is listed
        // with its name and position even when nothing can be cooked there.
        auto& out = *snap.add_static_campfires();
        out.set_area(spot->gameObject()->name);
        Fill(*out.mutable_position(), spot->position());
        const auto* fire = spot->gameObject()->GetComponentInChildren<StaticCampfirelogic>();
        if (!fire || !fire->canFireFood) continue;
        out.set_icon(true);
        // The icon flag is already set at this point, so a reader can find it true without a point
        // when the camera is missing or a refresh is running.
        if (fire->cam && !refreshing)
            Fill(*out.mutable_icon_point(), fire->cam->WorldToScreenPoint(fire->IconAnchor()));
    }
}

void SnapshotBuilder::AddNpcs(snapshot::GameSnapshot& snap) {
    auto* screen = UINPCDirector::mInstance;
    if (!screen) return;
    if (auto* places = engine::GameObject::Find("NPCPlaces"))
        for (auto* npc : places->GetComponentsInChildren<NPCBase>(true)) {
            auto& out = *snap.add_npcs();
            out.set_id(npc->ID);
            out.set_name(npc->m_data->name());
            out.set_health(npc->m_data->health());
            out.set_hunger(npc->m_data->hunger());
            out.set_thirst(npc->m_data->thirst());
            if (npc->m_bag) out.set_bag(npc->m_bag->npcBagData);
            out.set_dead(npc->m_data->die());
            out.set_player_in(npc->is_PlayerIn);
        }
    auto& out = *snap.mutable_npc_screen();
    // Without a current NPC the field keeps its default; the rest of the screen is reported either
    // way.
    if (screen->curNPC) out.set_current(screen->curNPC->ID);
    if (screen->NPCBtn) {
        out.set_button_shown(screen->NPCBtn->gameObject()->activeInHierarchy());
        if (auto* rect = screen->NPCBtn->GetComponent<engine::RectTransform>()) {
            out.set_button_x(rect->anchoredPosition.x);
            out.set_button_y(rect->anchoredPosition.y);
        }
    }
    auto shown = [](const engine::Ref<engine::GameObject>& obj) { return obj && obj->activeInHierarchy(); };
    // At most one page is reported. Status is tested first, then craft, then give, and the name
    // stays empty when none of them is shown.
    if (shown(screen->level1Obj))
        out.set_page("status");
    else if (shown(screen->handbookObj))
        out.set_page("craft");
    else if (shown(screen->inventoryObj))
        out.set_page("give");
    // The loop runs over pointers so that the references are not copied. It asks for a node's own
    // active flag, so a node under a hidden parent still counts, and the last one that qualifies
    // supplies the text.
    for (const auto* node :
         {&screen->engineerStatusNode, &screen->docterStatusNode, &screen->dressmakerStatusNode})
        if (*node && (*node)->gameObject()->activeSelf() && (*node)->StatusT)
            out.set_status_text((*node)->StatusT->text);
    if (screen->curNPChandbook_target) out.set_recipe(screen->curNPChandbook_target->id());
    // Counts cells, not recipe ids: ten cells of which three hold a ready recipe give 10 and 3. A
    // cell without NPC data adds to the first number only.
    if (screen->handbookGrid)
        for (const auto* cell : screen->handbookGrid->GetComponentsInChildren<HandbookPrefab>(true)) {
            out.set_recipes(out.recipes() + 1);
            if (cell->curdata_npc && cell->curdata_npc->status())
                out.set_recipes_ready(out.recipes_ready() + 1);
        }
    out.set_crafting(screen->IsSynthesizing());
    // An empty slot adds an empty string, so the place in the list stays the slot's place. A stack
    // of 3 with id 12 is written as "3,12", the number first.
    for (const auto& stack : screen->curtmpBagItemArray)
        out.add_tray(stack ? fmt::format("{},{}", stack->number(), stack->id()) : "");
    // Here only occupied slots are counted, and their places are not kept.
    for (const auto& stack : screen->curNPCBagItemArray)
        if (stack) out.set_npc_stacks(out.npc_stacks() + 1);
}

void SnapshotBuilder::AddUse(snapshot::GameSnapshot& snap) {
    auto* hud = UIGameDirector::mInstance;
    // The whole part needs the HUD, although only the scope overlay at the end reads from it.
    if (!hud) return;
    auto& out = *snap.mutable_use();
    if (auto* button = UseButton::mInstance)
        out.set_use_button(button->useButton && button->useButton->activeInHierarchy());
    if (auto* holder = ItemSticker::mInstance)
        if (auto* ray = holder->GetComponentInChildren<CameraRayForUsingItem>())
            if (auto* chosen = ray->SurfaceObject()) out.set_use_target(chosen->name);
    // A bar being returned is what counts as filling; its image is optional, so filling can be
    // true while fill keeps its default.
    if (auto* bar = CameraRayForUsingItem::FillingBar()) {
        out.set_filling(true);
        if (bar->mImage) out.set_fill(bar->mImage->fillAmount());
    }
    if (auto* camera = engine::Camera::main())
        if (auto* effect = camera->GetComponent<NightVisionEffect>()) out.set_night_vision(effect->enabled());
    // Read from the global render settings, so it is the ambient light in force at this moment
    // whatever set it. The alpha is not reported.
    const engine::Color ambient = engine::RenderSettings::ambientLight;
    out.set_ambient_r(ambient.r);
    out.set_ambient_g(ambient.g);
    out.set_ambient_b(ambient.b);
    // Uses the object's own flag and not its parents', so the overlay counts as on even while
    // something above it is hidden.
    out.set_scope_overlay(hud->sniper_Obj && hud->sniper_Obj->activeSelf());
}
