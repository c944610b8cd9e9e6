/*
 * Fills the status block from one NPC record: name and introduction are looked up by npcid in the
 * language table, the three needs are printed from the record's own numbers.
 */
#include "creatures/NPCStatusNode.h"

#include "data/LanguageSeting.h"

namespace {

constexpr int kHealthLabel = 20016;
constexpr int kHungerLabel = 20018;
constexpr int kThirstLabel = 20019;

}  // namespace

std::string NPCStatusNode::StatusText(const ProtoData::NPC& data) {
    return LanguageSeting::GetString(kHealthLabel) + ":      <color=#CB1E42FF>" +
           std::to_string(data.health()) + "</color>\n\n" + LanguageSeting::GetString(kHungerLabel) +
           ":      <color=#D17D31FF>" + std::to_string(data.hunger()) + "</color>\n\n" +
           LanguageSeting::GetString(kThirstLabel) + ":   <color=#00BFC8FF>" + std::to_string(data.thirst()) +
           "</color>";
}

void NPCStatusNode::UpdateStatusIntro(std::shared_ptr<ProtoData::NPC> _data) {
    gameObject()->SetActive(true);
    // The record is shared with the caller, not copied; a null one ends the update before any text
    // is touched.
    npc = std::move(_data);
    if (!npc) return;
    using Content = LanguageSeting::ContentType;
    // An id with no text in the language table shows as an empty string.
    if (nameT) nameT->text = LanguageSeting::GetString(npc->npcid(), Content::Name).value_or("");
    if (introT) introT->text = LanguageSeting::GetString(npc->npcid(), Content::Intro).value_or("");
    if (StatusT) StatusT->text = StatusText(*npc);
}
