#include "player/AttributesXmlReader.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>

#include "engine/Log.h"

namespace {

std::optional<int> ReadInt(const pugi::xml_node& row, const char* name) {
    pugi::xml_attribute attr = row.attribute(name);
    if (!attr) return std::nullopt;
    const char* text = attr.value();
    const char* end = text + std::strlen(text);
    int value = 0;
    auto [ptr, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || ptr != end || ptr == text) return std::nullopt;
    return value;
}

std::optional<EquipData> ReadRow(const pugi::xml_node& row) {
    auto id = ReadInt(row, "id");
    auto equipmentType = ReadInt(row, "EquipmentType");
    auto basicType = ReadInt(row, "BasicType");
    auto specialType = ReadInt(row, "SpecialType");
    auto basicValue = ReadInt(row, "BasicValue");
    auto specialValue = ReadInt(row, "SpecialValue");
    if (!id || !equipmentType || !basicType || !specialType || !basicValue || !specialValue) return std::nullopt;
    EquipData data;
    data.id = *id;
    data.EquipmentType = static_cast<Varnholt::RoleEquipmentType>(*equipmentType);
    data.BasicType = static_cast<Varnholt::BasicRoleAttributesType>(*basicType);
    data.SpecialType = static_cast<Varnholt::SpecialRoleAttributesType>(*specialType);
    data.BasicValue = *basicValue;
    data.SpecialValue = *specialValue;
    return data;
}

}  // namespace

void AttributesXmlReader::Awake() {
    if (!AttributesManager::mInstance) {
        engine::Log::Warning("equipment table: no attribute manager to receive it");
        return;
    }
    AttributesManager::mInstance->equipmentDic = ReadEquipmentData();
}

AttributesManager::EquipmentDic AttributesXmlReader::ReadEquipmentData() const {
    if (!xmlDataWeaponAndArmor) {
        engine::Log::Warning("equipment table: no text asset");
        return {};
    }
    return Parse(xmlDataWeaponAndArmor->text());
}

AttributesManager::EquipmentDic AttributesXmlReader::Parse(const std::string& xml) {
    AttributesManager::EquipmentDic dic;
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        engine::Log::Error("equipment table: {} at offset {}", parsed.description(), parsed.offset);
        return dic;
    }
    int index = 0;
    for (pugi::xml_node row : doc.child("ROOT").children("table")) {
        auto data = ReadRow(row);
        if (!data) {
            engine::Log::Warning("equipment table: row {} skipped, an attribute is missing or not an integer", index);
        } else if (dic.contains(data->id)) {
            engine::Log::Warning("equipment table: row {} skipped, id {} repeated", index, data->id);
        } else {
            dic[data->id] = std::make_shared<Varnholt::RoleEquipment>(data->id, data->EquipmentType, data->BasicType,
                                                                       data->SpecialType, data->BasicValue,
                                                                       data->SpecialValue);
        }
        ++index;
    }
    return dic;
}
