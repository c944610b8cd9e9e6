#pragma once
#include <string>

#include "bat/StaticExcel.pb.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

// A row of the notebook's letter list: shows the letter's date and opens the letter when pressed.
class LetterItemPrefab : public engine::Behaviour {
public:
    std::string id;  // not read
    ProtoData::TLetter data;
    engine::Ref<engine::Text> dateT;

    void Init(const ProtoData::TLetter& _data);

private:
    void OnRowPressed();
};
