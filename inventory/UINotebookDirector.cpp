#include "inventory/UINotebookDirector.h"

#include <algorithm>
#include <memory>
#include <vector>

void UINotebookDirector::Awake() {
    mInstance = this;
}

void UINotebookDirector::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void UINotebookDirector::GetProp_Letter(const std::string& id) {
    auto status = std::make_shared<ProtoData::LetterStatus>();
    status->set_id(id);
    status->set_active(true);
    curletterStatusDic[id] = status;
    Sort_CurletterStatusDic();
}

void UINotebookDirector::Sort_CurletterStatusDic() {
    std::vector<std::shared_ptr<ProtoData::LetterStatus>> all;
    for (const auto& [id, status] : curletterStatusDic) all.push_back(status);
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->id() < b->id(); });
    curletterStatusDic.clear();
    for (auto& status : all) curletterStatusDic[status->id()] = status;
}

void UINotebookDirector::ShowStoryPage() {
    if (IntroObj) IntroObj->SetActive(false);
    if (storyObj) storyObj->SetActive(true);
    if (combinationObj) combinationObj->SetActive(false);
}

void UINotebookDirector::ShowStoryNodeUI() {}

void UINotebookDirector::OnLetterBtnPressed(const std::string& /*id*/) {}
