/*
 * Turns an XML text asset into a dictionary of equipment records and hands it to the attribute
 * manager at Awake. The text is parsed as a whole, then row by row; a row must give six integers
 * or it is left out. A missing asset or unparsable text gives an empty dictionary.
 * AttributesManager must have run its own Awake first, or nothing is read.
 */
#include "player/AttributesXmlReader.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/XmlTable.h"

namespace {

// The whole text must be one decimal int: "-5" gives -5, while "12a", "+5", " 7", an empty text
// and a number too large for int give no value.
std::optional<int> ParseInt(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    const char* begin = text->data();
    const char* end = begin + text->size();
    int value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<EquipData> ReadRow(const engine::XmlTable& table, int i) {
    // For i = 2 the id is looked up under ROOT>0>table>2>@id, the other attributes likewise.
    const std::string prefix = "ROOT>0>table>" + std::to_string(i) + ">@";
    auto id = ParseInt(table.Value(prefix + "id"));
    auto equipmentType = ParseInt(table.Value(prefix + "EquipmentType"));
    auto basicType = ParseInt(table.Value(prefix + "BasicType"));
    auto specialType = ParseInt(table.Value(prefix + "SpecialType"));
    auto basicValue = ParseInt(table.Value(prefix + "BasicValue"));
    auto specialValue = ParseInt(table.Value(prefix + "SpecialValue"));
    if (!id || !equipmentType || !basicType || !specialType || !basicValue || !specialValue)
        return std::nullopt;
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
    // Replaces the manager's whole table, even with an empty one when reading failed.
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
    engine::XmlTable table = engine::XmlTable::Parse(xml);
    if (!table.ok()) {
        engine::Log::Error("equipment table: {}", table.error());
        return dic;
    }
    const int count = table.Count("ROOT>0>table");
    for (int i = 0; i < count; ++i) {
        auto data = ReadRow(table, i);
        if (!data) {
            engine::Log::Warning("equipment table: row {} skipped, an attribute is missing or not an integer",
                                 i);
        } else if (dic.contains(data->id)) {
            engine::Log::Warning("equipment table: row {} skipped, id {} repeated", i, data->id);
        } else {
            dic[data->id] = std::make_shared<Varnholt::RoleEquipment>(data->id, data->EquipmentType,
                                                                      data->BasicType, data->SpecialType,
                                                                      data->BasicValue, data->SpecialValue);
        }
    }
    return dic;
}
