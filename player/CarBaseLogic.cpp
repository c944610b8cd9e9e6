#include "player/CarBaseLogic.h"

#include <charconv>

#include "data/GameDataKit.h"

namespace {

std::shared_ptr<ProtoData::TCar> RowCopy(const std::string& id) {
    const auto& cars = GameDataKit::GetCarDictionary();
    auto it = cars.find(id);
    if (it == cars.end() || !it->second) return std::make_shared<ProtoData::TCar>();
    return std::make_shared<ProtoData::TCar>(*it->second);
}

}  // namespace

void CarBaseLogic::ActiveFromNewData(const std::string& _id) {
    id = _id;
    m_carData = RowCopy(id);
}

void CarBaseLogic::ActiveFromSaveData(const ProtoData::SpecialData& data, const std::string& _id) {
    id = _id;
    m_carData = RowCopy(id);
    // "drive,oil,durability"; the durability comes from the record itself.
    const std::string& text = data.data();
    const auto first = text.find(',');
    if (first != std::string::npos) {
        const auto second = text.find(',', first + 1);
        const char* begin = text.data() + first + 1;
        const char* end = text.data() + (second == std::string::npos ? text.size() : second);
        int oil = 0;
        auto [ptr, ec] = std::from_chars(begin, end, oil);
        if (ec == std::errc{} && ptr == end) m_carData->set_oilmass(oil);
    }
    m_carData->set_durable(data.dur());
}

void CarBaseLogic::ZombieAttackCar(int zombieHurt) {
    if (IsCarBlast) return;
    const int damage = static_cast<int>(zombieHurt * 0.2f);
    m_carData->set_durable(m_carData->durable() - (damage == 0 ? 1 : damage));
    if (m_carData->durable() <= 0) CarBreak();
}
