#include "inventory/UILockerDirector.h"

#include <charconv>
#include <set>
#include <vector>

#include "data/GameDataKit.h"
#include "engine/Log.h"
#include "inventory/RecordLists.h"

namespace {

template <typename T>
bool ParseNumber(const std::string& s, T& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && ptr == s.data() + s.size() && !s.empty();
}

std::vector<std::string> Fields(const std::string& entry) {
    std::vector<std::string> fields;
    size_t from = 0;
    for (size_t at = entry.find(','); at != std::string::npos; at = entry.find(',', from)) {
        fields.push_back(entry.substr(from, at - from));
        from = at + 1;
    }
    fields.push_back(entry.substr(from));
    return fields;
}

std::string ShortestFloat(float v) {
    char buf[32];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, ptr) : "0";
}

}  // namespace

void UILockerDirector::Awake() {
    mInstance = this;
}

void UILockerDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void UILockerDirector::LockerToBag(std::shared_ptr<ProtoData::BagItem> /*_data*/) {}

void UILockerDirector::BagToLocker(std::shared_ptr<ProtoData::BagItem> /*_data*/) {}

void UILockerDirector::Parse_Itemlist(const std::string& itemlist) {
    curLockerItemList = ReadItemlist(itemlist);
}

SaveList<ProtoData::BagItem> UILockerDirector::ReadItemlist(const std::string& itemlist) {
    SaveList<ProtoData::BagItem> items;
    std::set<int> taken;
    const auto& known = GameDataKit::GetAllItemDictionary();
    for (const std::string& entry : RecordLists::SplitClosed(itemlist, ';')) {
        const auto f = Fields(entry);
        auto item = std::make_shared<ProtoData::BagItem>();
        int index = 0, number = 0, durable = 0, clip = 0, fresh = 0;
        float weight = 0;
        const bool numbers = f.size() == 9 && ParseNumber(f[0], index) && ParseNumber(f[4], number) &&
                             ParseNumber(f[5], durable) && ParseNumber(f[6], clip) &&
                             ParseNumber(f[7], fresh) && ParseNumber(f[8], weight);
        if (!numbers) {
            engine::Log::Warning("UILockerDirector: locker entry '{}' is not nine readable fields; skipped",
                                 entry);
            continue;
        }
        if (index < 0 || index >= lockerNumber || !taken.insert(index).second) {
            engine::Log::Warning("UILockerDirector: locker entry '{}' has a bad cell; skipped", entry);
            continue;
        }
        if (known.find(f[1]) == known.end()) {
            engine::Log::Warning("UILockerDirector: locker entry '{}' has an unknown item; skipped", entry);
            continue;
        }
        item->set_index_(index);
        item->set_id(f[1]);
        item->set_name(f[2]);
        item->set_type(f[3]);
        item->set_number(number);
        item->set_durable(durable);
        item->set_clip(clip);
        item->set_fresh(fresh);
        item->set_weight(weight);
        items.push_back(std::move(item));
    }
    return items;
}

std::string UILockerDirector::WriteItemlist(const SaveList<ProtoData::BagItem>& items) {
    std::string text;
    for (const auto& i : items)
        text += std::to_string(i->index_()) + "," + i->id() + "," + i->name() + "," + i->type() + "," +
                std::to_string(i->number()) + "," + std::to_string(i->durable()) + "," +
                std::to_string(i->clip()) + "," + std::to_string(i->fresh()) + "," +
                ShortestFloat(i->weight()) + ";";
    return text;
}
