#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/TextAsset.h"
#include "player/AttributesManager.h"
#include "player/EquipData.h"

// Reads the equipment attribute table into the attribute manager.
class AttributesXmlReader : public engine::Behaviour {
public:
    // Where the shipped table is registered as a text asset.
    static constexpr const char* kEquipmentTablePath = "XmlData/equipment";

    std::shared_ptr<engine::TextAsset> xmlDataWeaponAndArmor;

    // Reads as soon as the reader comes alive, so that items equipped at scene start find their rows.
    void Awake() override;

    // A malformed row, or a later row repeating an id, is skipped with a log line.
    AttributesManager::EquipmentDic ReadEquipmentData() const;

    static AttributesManager::EquipmentDic Parse(const std::string& xml);
};
