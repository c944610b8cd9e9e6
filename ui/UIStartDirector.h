#pragma once
#include "bat/Save.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"

// The start menu.
class UIStartDirector : public engine::Behaviour {
public:
    static inline UIStartDirector* mInstant = nullptr;

    SaveDic<int, ProtoData::GameFile> curGameFileDic;
    SaveDic<int, ProtoData::GameFile> activeFileDic;
    SaveDic<int, ProtoData::GameFile> deadFileDic;
    // The dead game file offered for restoring; negative for none.
    int index_recoverData = -1;

    void Awake() override;
    void OnDestroy() override;

    void GetCurgameFileDictionary();
    void GameFileDataClear();
    // Brings the dead game file of index_recoverData back to life with full vitals.
    void RecoverFile();
};
