/*
 * Builds the notebook screen: a row of tabs over an introduction, a list of letters with a reading
 * view, and a recipe browser with a lock over it. BuildNotebook creates the UINotebookDirector,
 * and each page builder stores its nodes, grids and templates in it; the toggles report back to
 * the director, which is told which tab came on. The canvas must come from BuildHud first. Letters
 * are tied together by ids counted from 10000 and by their position in the director's lists.
 */
#include "content/scenes/playerinfo/Notebook.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/UiBuild.h"
#include "content/templates/NotebookTemplates.h"
#include "data/GameDataKit.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "inventory/InventoryTextIds.h"
#include "inventory/NotebookTargetItem.h"
#include "inventory/UINotebookDirector.h"
#include "ui/CommonIDPrefab.h"
#include "ui/UIGameDirector.h"

namespace content::playerinfo {

using engine::Color;
using engine::GameObject;

namespace {

constexpr engine::Vector2 kTopLeft{0.0f, 1.0f}, kTop{0.5f, 1.0f}, kTopRight{1.0f, 1.0f};
constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kBottom{0.5f, 0.0f};
const Color kPanel{0.08f, 0.08f, 0.1f, 0.92f};
const Color kPage{0.93f, 0.9f, 0.82f, 1.0f};
const Color kInk{0.15f, 0.12f, 0.1f, 1.0f};
const Color kButton{0.25f, 0.3f, 0.35f, 0.95f};
const Color kLock{0.0f, 0.0f, 0.0f, 0.75f};
const Color kWhite{1, 1, 1, 1};

// Used both for the letter's label and for the height estimate, so the two cannot drift apart.
constexpr int kLetterFont = 18;
// The text starts 20 units below this height, at -140, and the picture ends at -130, which leaves
// a gap of 10.
constexpr float kPictureHeight = 120.0f;

// A text needs as many lines as its paragraphs wrap to; Chinese characters are about twice as
// wide as Latin ones. The height is the larger of the two languages, so both fit.
int LineCount(const std::string& text, float width) {
    // Takes a Latin character as half the font size wide: 9 units, so a width of 450 holds 50 of
    // them on a line.
    const float latinPerLine = width / (kLetterFont * 0.5f);
    int lines = 0;
    float run = 0;
    // Runs one step past the last character, so the final paragraph is counted by the same branch
    // as the others. An empty text therefore still gives one line.
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        // A paragraph ends at a real line break or at the two characters backslash and n, as the
        // texts may carry either. The test for the end comes first, so nothing is read past the
        // text.
        if (end || (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') || text[i] == '\n') {
            // At 50 per line, a run of 120 gives 2 + 1 = 3 lines. A run that fills its lines
            // exactly, such as 100, also gives 3, so the estimate errs towards too much room.
            lines += std::max(1, static_cast<int>(run / latinPerLine) + 1);
            run = 0;
            // Steps over the n of the two-character break, which would otherwise count as a letter
            // of the next paragraph.
            if (!end && text[i] == '\\') ++i;
            continue;
        }
        // Plain char may be signed, and bytes from 0x80 up would then be negative and fall into
        // the first case below.
        const auto c = static_cast<unsigned char>(text[i]);
        // In UTF-8 the bytes 0x80 to 0xBF only continue a character and add nothing. A two-byte
        // letter such as é counts 1, and a Chinese character of three bytes counts 2.
        if (c < 0x80)
            run += 1.0f;
        else if (c >= 0xC0)
            run += c >= 0xE0 ? 2.0f : 1.0f;  // one count per character, by its lead byte
    }
    return lines;
}

// Estimates the height of a letter's text from the letter data, so it is known before the letter
// is opened.
int LetterTextHeight(const std::string& id) {
    const auto& letters = GameDataKit::GetLetterDictionary();
    auto it = letters.find(id);
    // A letter absent from the data gets 200, the height the text label is built with.
    if (it == letters.end()) return 200;
    // Measures at 20 units less than the letter's width, to leave a margin for the text.
    const int lines = std::max(LineCount(it->second->intro(), UINotebookDirector::LetterWidth - 20),
                               LineCount(it->second->introchinese(), UINotebookDirector::LetterWidth - 20));
    // Each line takes the font size plus 8, so 26 units. Ten lines give 50 + 260 = 310.
    return 50 + lines * (kLetterFont + 8);
}

// Makes one tab out of an image, a label and a toggle. The caller adds the listener afterwards, so
// nothing done in here can reach the director.
engine::Toggle* MakeTab(GameObject* parent, const std::string& name, const content::ui::Place& place,
                        int text, engine::ToggleGroup* group) {
    auto* img = content::ui::MakeImage(parent, name, place, kButton);
    // The label covers the whole tab, so it has to let taps through to the image that carries the
    // toggle.
    content::ui::MakeTextLabel(img->gameObject(), "Text", {kCentre, {0, 0}, place.size}, text, 20, kWhite)
        ->raycastTarget = false;
    auto* toggle = img->gameObject()->AddComponent<engine::Toggle>();
    // Switched off silently before it joins the group, so no tab is on while the group is being
    // filled.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(group);
    return toggle;
}

// Makes a scrolling view and returns the grid inside it, not the view, because the grid is where
// the cells go.
GameObject* MakeList(GameObject* parent, const std::string& name, const content::ui::Place& place,
                     engine::Vector2 cell, int columns) {
    auto* view = content::ui::MakeImage(parent, name, place, {0, 0, 0, 0.25f})->gameObject();
    // The content starts three views high: a 500 unit list gets 1500, enough for 23 letter rows of
    // 56 with gaps of 8 and the padding on top.
    auto* grid = content::ui::MakeNode(view, "Grid", {kTopLeft, {0, 0}, {place.size.x, place.size.y * 3}});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = cell;
    layout->spacing = {8, 8};
    layout->paddingLeft = 8;
    layout->paddingTop = 8;
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = columns;
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = grid->GetComponent<engine::RectTransform>();
    scroll->horizontal = false;
    return grid;
}

// Makes the three page tabs in one toggle group and leaves the introduction's tab on.
void BuildTabs(UINotebookDirector& d, GameObject* canvas) {
    auto* tabs = content::ui::MakeNode(canvas, "Tabs", {kTop, {0, -12}, {480, 56}});
    auto* group = tabs->AddComponent<engine::ToggleGroup>();
    engine::Ref<UINotebookDirector> director(&d);
    const struct {
        const char* name;
        int text;
        float x;
    } tabList[] = {{"toggle_intro", InventoryTextIds::kTabIntro, -160},
                   {"toggle_story", InventoryTextIds::kTabLetters, 0},
                   {"toggle_combination", InventoryTextIds::kTabRecipes, 160}};
    for (const auto& tab : tabList) {
        auto* toggle = MakeTab(tabs, tab.name, {kCentre, {tab.x, 0}, {150, 52}}, tab.text, group);
        // The listener is told only on or off, so it keeps a Ref to its own toggle to tell the
        // director which tab it was.
        engine::Ref<engine::Toggle> self(toggle);
        toggle->onValueChanged.AddListener([director, self](bool on) {
            // Changing tabs also reports the one that goes off; only the one that comes on may
            // switch the page.
            if (on && director && self) director->UpdateToggle_NotebookTab(self.get());
        });
        // Compared as text. These names have to match the table above, because introToggle is used
        // right after the loop.
        if (tab.name == std::string("toggle_intro")) d.introToggle = toggle;
        if (tab.name == std::string("toggle_combination")) d.combinationToggle = toggle;
    }
    // Set without an event, since the pages do not exist yet and the director would be asked to
    // switch between unset nodes.
    d.introToggle->SetIsOnWithoutNotify(true);
}

// The texts are fixed, so the director needs only the page node, to show or hide it.
void BuildIntroPage(UINotebookDirector& d, GameObject* canvas) {
    auto* page = content::ui::MakeImage(canvas, "IntroPage", {kCentre, {0, -30}, {900, 500}}, kPage);
    content::ui::MakeTextLabel(page->gameObject(), "Title", {kTop, {0, -30}, {800, 50}},
                               InventoryTextIds::kNotebook, 32, kInk);
    content::ui::MakeTextLabel(page->gameObject(), "Text", {kTop, {0, -110}, {760, 300}},
                               InventoryTextIds::kNotebookIntro, 22, kInk);
    d.IntroObj = page->gameObject();
}

// Has two levels in the same place: the list of letters and the opened letter over it, which
// starts hidden. The director gets both nodes and moves between them; the back button calls its
// ShowStoryNodeUI.
void BuildStoryPage(UINotebookDirector& d, GameObject* canvas) {
    auto* page = content::ui::MakeNode(canvas, "StoryPage", {kCentre, {0, -30}, {900, 500}});
    d.storyObj = page;

    auto* list = content::ui::MakeNode(page, "LetterList", {kCentre, {0, 0}, {500, 500}});
    d.storyNode_level1 = list;
    d.letterGrid = MakeList(list, "Letters", {kCentre, {0, 0}, {500, 500}}, {476, 56}, 1);
    // Row n is the template whose name ends in 10000 + n, so the list's order is the order of the
    // ids.
    for (int n = 0; n < UINotebookDirector::LetterCount; ++n)
        d.letterItems.push_back(engine::Resources::Load<engine::ObjectTemplate>(
            std::string(content::kNotebookLetterRowPrefix) + std::to_string(10000 + n)));

    auto* open =
        content::ui::MakeImage(page, "OpenLetter", {kCentre, {0, 0}, {520, 500}}, kPage)->gameObject();
    d.storyNode_level2 = open;
    auto* view = content::ui::MakeNode(open, "Scroll", {kCentre, {0, 0}, {500, 490}});
    auto* grid =
        content::ui::MakeNode(view, "Content", {kTop, {0, 0}, {UINotebookDirector::LetterWidth, 900}});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = grid->GetComponent<engine::RectTransform>();
    scroll->horizontal = false;
    // The director keeps the content's rectangle and the scroll, as the length of the content
    // depends on the letter shown.
    d.storyGridRect = grid->GetComponent<engine::RectTransform>();
    d.storyContentScrollRect = scroll;
    d.letterImg = content::ui::MakeImage(grid, "Picture", {kTop, {0, -10}, {440, kPictureHeight}}, kWhite);
    // The text hangs below the picture; the notebook sizes it per letter.
    auto* holder = content::ui::MakeNode(grid, "TextHolder", {kTop, {0, -(kPictureHeight + 20)}, {476, 0}});
    d.letterContentT =
        content::ui::MakeLabel(holder, "Text", {kCentre, {0, 0}, {456, 200}}, "", kLetterFont, kInk);

    engine::Ref<UINotebookDirector> director(&d);
    // Attached to the page and not to the scroll's content, so it stays in place while the letter
    // moves. It spans from 40 units inside the page's right edge to 70 outside it.
    auto* back = content::ui::MakeTextButton(open, "BackBtn", {kTopRight, {70, 0}, {110, 52}},
                                             InventoryTextIds::kBack, kButton);
    back->onClick.AddListener([director] {
        if (director) director->ShowStoryNodeUI();
    });

    // The pictures are the letters' own sheets; without art each has a paper tone of its own.
    auto* pictures = content::ui::MakeNode(open, "Pictures", {kCentre, {0, 0}, {10, 10}});
    // One hidden picture and one text height per letter, both in the order of the rows above, so
    // the same index means the same letter in all three lists.
    for (int n = 0; n < UINotebookDirector::LetterCount; ++n) {
        const std::string id = std::to_string(10000 + n);
        // The tone brightens by 0.02 a letter: the first is 0.75 and the sixth 0.85. Green and
        // blue are lowered to 95 and 80 percent of it, which gives the yellowish paper.
        const float tone = 0.75f + 0.02f * static_cast<float>(n);
        auto* picture = content::ui::MakeImage(pictures, "Letter" + id, {kCentre, {0, 0}, {10, 10}},
                                               {tone, tone * 0.95f, tone * 0.8f, 1});
        // Carries the letter's id on the picture, so it can be matched by id as well as by
        // position.
        picture->gameObject()->AddComponent<CommonIDPrefab>()->id = id;
        d.letterImgItems.emplace_back(picture->gameObject());
        d.letterTextHeight[static_cast<size_t>(n)] = LetterTextHeight(id);
    }
    // These are a store to pick from and not part of the page, so their node stays off even when
    // the letter opens.
    pictures->SetActive(false);
    open->SetActive(false);
}

// Sets out three columns on a page 1000 wide: the categories up to 150, the item grid from 160 to
// 620 and the recipe from 640 to the right edge. The lock is made last, so that it lies over the
// items and the recipe.
void BuildCombinationPage(UINotebookDirector& d, GameObject* canvas) {
    auto* page = content::ui::MakeNode(canvas, "CombinationPage", {kCentre, {0, -30}, {1000, 500}});
    d.combinationObj = page;
    engine::Ref<UINotebookDirector> director(&d);

    auto* categories = content::ui::MakeNode(page, "Categories", {kTopLeft, {0, 0}, {150, 500}});
    auto* group = categories->AddComponent<engine::ToggleGroup>();
    const struct {
        const char* name;
        int text;
    } list[] = {{"toggle_weapon", InventoryTextIds::kWeapons},
                {"toggle_tool", InventoryTextIds::kTools},
                {"toggle_staff", InventoryTextIds::kMaterials},
                {"toggle_other", InventoryTextIds::kOthers}};
    float y = 0;
    for (const auto& c : list) {
        auto* toggle = MakeTab(categories, c.name, {kTopLeft, {0, y}, {140, 52}}, c.text, group);
        engine::Ref<engine::Toggle> self(toggle);
        // Works like the page tabs: the toggle going off is ignored and the one coming on is
        // passed to the director.
        toggle->onValueChanged.AddListener([director, self](bool on) {
            if (on && director && self) director->UpdateToggle_CombinationTab(self.get());
        });
        // Only the weapon tab is kept in the director; the others are known through their
        // listeners alone.
        if (c.name == std::string("toggle_weapon")) d.weaponTabToggle = toggle;
        // A tab is 52 high, so a step of 62 leaves 10 between them: 0, -62, -124, -186.
        y -= 62;
    }

    // Four cells of 100 with three gaps of 8 and the left padding need 432 of the 460 units.
    d.ItemPrefabGrid = MakeList(page, "Items", {kTopLeft, {160, 0}, {460, 500}}, {100, 100}, 4);
    // Allows no item to be selected, which a group otherwise would not.
    d.ItemPrefabGrid->AddComponent<engine::ToggleGroup>()->allowSwitchOff = true;
    // The director gets templates instead of finished cells, since what the grids show changes
    // with the category and the item.
    d.itemPrefab = engine::Resources::Load<engine::ObjectTemplate>(content::kNotebookItemPath);
    d.originitemPrefab = engine::Resources::Load<engine::ObjectTemplate>(content::kNotebookOriginPath);
    d.berryPrefab = engine::Resources::Load<engine::ObjectTemplate>(content::kNotebookBerryPath);

    auto* right =
        content::ui::MakeImage(page, "Recipe", {kTopRight, {0, 0}, {360, 500}}, kPanel)->gameObject();
    auto* target = content::ui::MakeNode(right, "Target", {kTop, {0, -10}, {340, 110}});
    // The product's icon and name are built once and refilled, unlike the ingredient rows below,
    // which have only a grid to go into.
    auto* product = target->AddComponent<NotebookTargetItem>();
    product->iconImg = content::ui::MakeImage(target, "Icon", {kCentre, {-110, 0}, {90, 80}}, kWhite);
    product->nameT = content::ui::MakeLabel(target, "Name", {kCentre, {50, 0}, {220, 60}}, "", 24, kWhite);
    d.targetObj = target;
    auto* origins = content::ui::MakeNode(right, "Origins", {kTop, {0, -130}, {300, 360}});
    auto* layout = origins->AddComponent<engine::GridLayoutGroup>();
    // A row with its gap takes 54 units. Six rows need 318 of the 360 units, and a seventh would
    // need 372 and run over.
    layout->cellSize = {300, 48};
    layout->spacing = {0, 6};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 1;
    d.originGrid = origins;

    // Over the whole browser while it is locked.
    auto* lock = content::ui::MakeTextButton(page, "LockBtn", {kTopRight, {0, 0}, {840, 500}},
                                             InventoryTextIds::kUnlock, kLock);
    // At 840 wide from the right edge, the lock begins at 160, where the item grid begins, so the
    // category tabs stay free to tap.
    lock->onClick.AddListener([director] {
        if (director) director->OnBtnPressed_combinationLock();
    });
    d.combinationLockBtn = lock;
    // Starts hidden; the director holds the button and can show it.
    lock->gameObject()->SetActive(false);
}

}  // namespace

// Needs the canvas from BuildHud and stops with a warning, before creating the director, when
// there is none.
void BuildNotebook() {
    auto* canvas = GameObject::Find("Canvas-notebook");
    if (!canvas) {
        engine::Log::Warning("Notebook: the HUD has no notebook canvas");
        return;
    }
    auto* d = GameObject::Create("UINotebookDirector")->AddComponent<UINotebookDirector>();
    // Made first, so that it lies behind the tabs and the pages.
    content::ui::MakeStretched(canvas, "Backdrop")->AddComponent<engine::Image>()->color = kPanel;
    BuildTabs(*d, canvas);
    BuildIntroPage(*d, canvas);
    BuildStoryPage(*d, canvas);
    BuildCombinationPage(*d, canvas);
    auto* close = content::ui::MakeTextButton(canvas, "CloseBtn", {kTopRight, {-16, -16}, {100, 56}},
                                              InventoryTextIds::kClose, kButton);
    close->onClick.AddListener([] {
        // The HUD's director is looked up at the tap, so the closure holds nothing that could go
        // stale.
        if (UIGameDirector::mInstance) UIGameDirector::mInstance->ToMainView();
    });
    // Hidden only after all pages are in place; the opening button below belongs to the main
    // screen and stays visible.
    canvas->SetActive(false);

    if (auto* main = GameObject::Find("Canvas-main")) {
        // Stands left of the map button: that one covers -256 to -184, and this one ends at -268,
        // 12 units away.
        auto* open = content::ui::MakeTextButton(main, "NotebookBtn", {kTopRight, {-268, -16}, {72, 72}},
                                                 InventoryTextIds::kNotebook, kButton);
        open->onClick.AddListener([] {
            if (UIGameDirector::mInstance) UIGameDirector::mInstance->ToNotebookView();
        });
    }
}

}  // namespace content::playerinfo
