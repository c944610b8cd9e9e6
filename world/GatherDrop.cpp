/*
 * Builds a one-unit bag stack for an item id and passes it to the scene's item thrower, whose
 * result it returns. The table item is created just to read its name and durability.
 */
#include "world/GatherDrop.h"

#include <string>

#include "bat/Save.pb.h"
#include "engine/Log.h"
#include "world/SceneItemControl.h"
#include "world/SceneItemTableFill.h"
#include "world/SceneItemThrowout.h"

bool GatherDrop::Throw(int id, SceneItemType type) {
    SceneItemThrowout* thrower = SceneItemThrowout::mInstance;
    if (!thrower) {
        engine::Log::Warning("GatherDrop: no item thrower for {}", id);
        return false;
    }
    ProtoData::BagItem stack;
    stack.set_id(std::to_string(id));
    stack.set_type(SceneItemControl::TypeToString(type));
    stack.set_number(1);
    stack.set_fresh(999);
    // Without a table item the stack keeps an unset name and durability, and is still thrown.
    if (auto item = SceneItemTableFill::CreateFromTable(id, type)) {
        stack.set_name(item->GetProperty()->name);
        stack.set_durable(item->GetProperty()->durability);
    }
    return thrower->ItemThrow(id, type, 1, stack);
}
