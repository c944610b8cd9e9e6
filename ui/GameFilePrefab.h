#pragma once
#include <memory>

#include "bat/Save.pb.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

// One row of a game-file list; a row without a game file is an empty slot.
class GameFilePrefab : public engine::Behaviour {
public:
    engine::Ref<engine::Text> nameT, surivalDayT, systemTimeT, startTimeT;
    engine::Ref<engine::Image> GrayMask;
    engine::Ref<engine::Image> statusImg;
    std::shared_ptr<ProtoData::GameFile> cur_gameFile;

    void Init(std::shared_ptr<ProtoData::GameFile> data);
    void OnToggleChanged(engine::Toggle* toggle);
};
