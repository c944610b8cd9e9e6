#pragma once
#include <memory>
#include <string>

#include "bat/Save.pb.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

// The NPC screen's status block of one NPC: name, introduction and its three needs in colour.
class NPCStatusNode : public engine::Behaviour {
public:
    engine::Ref<engine::Text> nameT, introT, StatusT;
    std::shared_ptr<ProtoData::NPC> npc;

    void UpdateStatusIntro(std::shared_ptr<ProtoData::NPC> _data);
    // The rich text of the three needs, one line each with a blank line between.
    static std::string StatusText(const ProtoData::NPC& data);
};
