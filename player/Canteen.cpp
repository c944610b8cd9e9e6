/*
 * Matches the view's object name to one of two kinds of water and hands the bag a newly built
 * stack of one.
 */
#include "player/Canteen.h"

#include <memory>

#include "bat/Save.pb.h"
#include "engine/GameObject.h"
#include "inventory/UIBagDirector.h"

namespace {

struct Water {
    const char* id;
    const char* name;
};

constexpr Water kJuggedWater{"200404", "Jugged Infected Water"};
constexpr Water kCannedWater{"200403", "Canned Infected Water"};

}  // namespace

void Canteen::AddWater() {
    const std::string& view = gameObject()->name;
    // The whole name is compared, "(Clone)" included. Any other name leaves the pointer null, and
    // the method returns before an item is built.
    const Water* water = view == kCanteenView ? &kJuggedWater : view == kJarView ? &kCannedWater : nullptr;
    if (!water || !UIBagDirector::mInstance) return;
    auto item = std::make_shared<ProtoData::BagItem>();
    item->set_id(water->id);
    item->set_type("Food");
    item->set_name(water->name);
    item->set_number(1);
    item->set_durable(999);
    item->set_fresh(40);
    item->set_weight(1);
    UIBagDirector::mInstance->GetProps(item, 6);
}
