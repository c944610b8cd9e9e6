/*
 * Checks the interface layer: canvas scaling, which widget gets a press, and how the controls turn
 * presses into values and events. UiTest builds canvases and widgets in canvas units. The tests
 * then press through EventSystem directly, or set Input and call Step so that touches and mouse
 * arrive as in a running game. Listeners write to local lists, and the order and number of entries
 * are compared. Layout and joystick reports come from the frame, so they need a Step before they
 * can be checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/TouchJoystick.h"
#include "engine/ui/TouchPad.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class UiTest : public testsupport::EngineTest {
protected:
    // The order decides between canvases: a higher one is drawn above and takes presses first.
    Canvas* MakeCanvas(const std::string& name, int order = 0) {
        auto* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        auto* c = go->AddComponent<Canvas>();
        c->sortingOrder = order;
        return c;
    }
    // A widget with an image, placed by its centre in canvas units from the bottom left.
    template <typename T = Image>
    T* Widget(Component* parent, const std::string& name, Vector2 centre, Vector2 size) {
        auto* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        // With both anchors on the parent's bottom left corner, the position is measured from
        // there and the size stays fixed, whatever the size of the parent.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = centre;
        rt->sizeDelta = size;
        go->AddComponent<Image>();
        // The image added above is already the wanted component when T is Image. Adding T again
        // would put two of them on the object.
        if constexpr (std::is_same_v<T, Image>)
            return go->GetComponent<Image>();
        else
            return go->AddComponent<T>();
    }
    // The listener keeps a reference to the log, so the log must outlive any click on the button.
    // The name is copied.
    Button* CountingButton(Component* parent, const std::string& name, Vector2 centre, Vector2 size,
                           std::vector<std::string>& log) {
        auto* b = Widget<Button>(parent, name, centre, size);
        b->onClick.AddListener([&log, name] { log.push_back(name); });
        return b;
    }
};

TEST_F(UiTest, CanvasScalesUniformlyByTheGeometricMeanOfTheRatios) {
    auto* canvas = MakeCanvas("Canvas-main");
    auto* go = GameObject::Create("bag button");
    go->transform()->SetParent(canvas->transform(), false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {1, 1};  // top right corner
    rt->anchoredPosition = {-60, -35};
    // The position is that of the centre. Half the size is 50 by 25, so the right and top edges
    // end 10 units inside the corner: -60 + 50 and -35 + 25.
    rt->sizeDelta = {100, 50};

    // The scale is the square root of (w / 1136) * (h / 640). For 1920 by 1080 that is the root of
    // 1.6901 * 1.6875, about 1.6888. For 568 by 1280 the ratios 0.5 and 2 cancel out to 1.
    struct Case {
        int w, h;
        float scale;
    };
    for (Case c :
         {Case{1136, 640, 1.0f}, Case{2272, 1280, 2.0f}, Case{1920, 1080, 1.68882f}, Case{568, 1280, 1.0f}}) {
        Screen::SetSize(c.w, c.h);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4) << c.w << "x" << c.h;
        // The rectangle is in pixels and follows the new screen size without a frame in between.
        // At scale 2 the gap of 10 units becomes 20 pixels.
        Rect r = rt->ScreenRect();
        EXPECT_NEAR(r.xMax(), c.w - 10 * c.scale, 1e-2);
        EXPECT_NEAR(r.yMax(), c.h - 10 * c.scale, 1e-2);
        EXPECT_NEAR(r.width, 100 * c.scale, 1e-2);
        EXPECT_NEAR(r.height, 50 * c.scale, 1e-2);
    }
}

TEST_F(UiTest, PressGoesToTheTopmostActiveWidget) {
    std::vector<std::string> clicks;
    auto* hud = MakeCanvas("Canvas-main");
    auto* back = CountingButton(hud, "back", {200, 200}, {200, 200}, clicks);
    // The back button covers 100 to 300 on both axes and the front one 200 to 300, so 150 hits the
    // back button alone, while 250 and 260 lie on both.
    auto* front = CountingButton(hud, "front", {250, 250}, {100, 100}, clicks);
    // The label inside the front button passes its press to the button.
    auto* label = GameObject::Create("label");
    label->transform()->SetParent(front->transform(), false);
    label->AddComponent<RectTransform>()->sizeDelta = {50, 20};
    label->AddComponent<Text>()->text = "<color=red>Use</color>";

    EventSystem::Click({150, 150});  // back only
    EventSystem::Click({250, 250});  // both: the later sibling lies on top
    front->interactable = false;
    EventSystem::Click({260, 260});  // a control that cannot be used still blocks what lies under it
    front->interactable = true;
    front->gameObject()->SetActive(false);
    EventSystem::Click({260, 260});  // hidden: the press reaches the back button
    front->gameObject()->SetActive(true);
    front->transform()->SetAsFirstSibling();
    EventSystem::Click({260, 260});  // now drawn first, so under the back button
    // Five clicks leave four entries, because the one on the disabled front button reaches nobody.
    EXPECT_EQ(clicks, (std::vector<std::string>{"back", "front", "back", "back"}));

    // A canvas sorted above takes the press whatever was made first.
    clicks.clear();
    auto* tips = MakeCanvas("tipsCanvas", 5);
    CountingButton(tips, "tip", {200, 200}, {40, 40}, clicks);
    EventSystem::Click({200, 200});
    EXPECT_EQ(clicks, std::vector<std::string>{"tip"});
    // Lowering the order of the canvas made last moves it below the other one, so it is the order
    // that counts and not the time of creation.
    tips->sortingOrder = -1;
    EventSystem::Click({200, 200});
    EXPECT_EQ(clicks, (std::vector<std::string>{"tip", "back"}));

    // A release away from the pressed widget is no click.
    clicks.clear();
    // A click needs the press and the release on the same widget. Here the pointer leaves the back
    // button before it is lifted.
    EventSystem::PointerDown(3, {150, 150});
    EventSystem::PointerMove(3, {600, 600});
    EventSystem::PointerUp(3, {600, 600});
    EXPECT_TRUE(clicks.empty());

    EXPECT_TRUE(EventSystem::IsPointerOverUI({150, 150}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI({900, 100}));
    // Given a canvas, the question is about its own widgets alone: the tip counts although the
    // other canvas now lies above it, and the back button at 150 does not.
    EXPECT_TRUE(EventSystem::IsPointerOverUI(*tips, {200, 200}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(*tips, {150, 150}));
    // The markup stays part of the stored text.
    EXPECT_EQ(label->GetComponent<Text>()->text, "<color=red>Use</color>");
    (void)back;
}

// A car pedal: a button with a component of its own that answers press and release.
class Pedal : public PointerHandler {
public:
    std::vector<std::string>* log = nullptr;
    // Names the events this handler wants to receive. The log pointer has to be set before the
    // first press, since both handlers use it unchecked.
    int handledEvents() const override { return kDown | kUp; }
    void OnPointerDown(const PointerEventData&) override { log->push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { log->push_back("up"); }
};

TEST_F(UiTest, EveryHandlerOnThePressedObjectHearsIt) {
    std::vector<std::string> log;
    auto* hud = MakeCanvas("Canvas-car");
    auto* gas = CountingButton(hud, "gas", {900, 100}, {120, 120}, log);
    gas->gameObject()->AddComponent<Pedal>()->log = &log;
    EventSystem::PointerDown(0, {900, 100});
    EventSystem::PointerUp(0, {900, 100});
    // Button and pedal sit on one object and both hear the pointer. On release the pedal's up
    // comes before the button's click.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "gas"}));

    log.clear();
    // A disabled handler is passed over, and the button beside it still works.
    gas->gameObject()->GetComponent<Pedal>()->SetEnabled(false);
    EventSystem::Click({900, 100});
    EXPECT_EQ(log, std::vector<std::string>{"gas"});
}

TEST_F(UiTest, TouchesAndMouseTakeTheSamePath) {
    std::vector<std::string> clicks;
    auto* hud = MakeCanvas("Canvas-main");
    CountingButton(hud, "fire", {1000, 100}, {120, 120}, clicks);
    Screen::SetSize(2272, 1280);  // every pixel position doubles

    // The button's centre at 1000, 100 in canvas units is at pixel 2000, 200 on this screen. Began
    // and Ended need a Step each, because input is turned into presses once a frame.
    Input::SetTouches({Touch{7, {2000, 200}, {0, 0}, TouchPhase::Began}});
    Step();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    Input::SetTouches({Touch{7, {2000, 200}, {0, 0}, TouchPhase::Ended}});
    Step();
    // The mouse button goes down in one frame and up in the next, which makes the second click.
    Input::SetMouse({2000, 200}, true);
    Step();
    Input::SetMouse({2000, 200}, false);
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"fire", "fire"}));
}

TEST_F(UiTest, ToggleGroupKeepsExactlyOneOn) {
    auto* canvas = MakeCanvas("Canvas-bag");
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    std::vector<std::string> events;
    std::vector<Toggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        auto* t = Widget<Toggle>(canvas, "tab" + std::to_string(i), {100.0f + 100 * i, 500}, {80, 40});
        // The first tab is switched on quietly, before it joins the group and before anyone
        // listens, so building the tabs leaves the event list empty.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        t->onValueChanged.AddListener(
            [&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
        tabs.push_back(t);
    }
    EventSystem::Click({300, 500});  // the third tab
    // The tab that was on is switched off first, then the new one reports on.
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"}));
    EventSystem::Click({300, 500});  // pressing the tab that is on keeps it on
    // Neither a press nor a call from code may switch off the last tab that is on. The event count
    // stays at 2, so no pair of off and on is sent either.
    tabs[2]->SetIsOn(false);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(tabs[2]->isOn());

    tabs[1]->SetIsOn(true);  // by code, same rule
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{tabs[1]});
    EXPECT_EQ(events.back(), "1+");

    // Now a press on the tab that is on, the second one at x = 200, may leave the group with none.
    group->allowSwitchOff = true;
    EventSystem::Click({200, 500});
    EXPECT_FALSE(group->AnyTogglesOn());

    tabs[0]->interactable = false;
    // With switching off allowed and no tab on, the press would turn this tab on if it could be
    // used.
    EventSystem::Click({100, 500});
    EXPECT_FALSE(tabs[0]->isOn());
}

// A chosen cell shows its mark however it was switched: a press, code, or its group turning it off.
TEST_F(UiTest, ToggleMarkFollowsIsOn) {
    auto* canvas = MakeCanvas("Canvas-bag");
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    group->allowSwitchOff = true;
    std::vector<Toggle*> cells;
    std::vector<Image*> marks;
    for (int i = 0; i < 2; ++i) {
        auto* t = Widget<Toggle>(canvas, "cell" + std::to_string(i), {100.0f + 100 * i, 300}, {80, 80});
        // The mark covers its whole cell, with its centre at half the cell's size of 80. It is
        // taken out of hit testing so that the press lands on the toggle itself.
        auto* mark = Widget(t, "Chosen", {40, 40}, {80, 80});
        mark->raycastTarget = false;
        // Assigning the graphic shows the current state at once, before any change of value.
        t->SetGraphic(mark);  // toggles start on
        EXPECT_TRUE(mark->enabled());
        t->SetIsOnWithoutNotify(false);
        t->SetGroup(group);
        cells.push_back(t);
        marks.push_back(mark);
    }
    // The quiet switch-off sends no event, but the mark has to follow it all the same.
    EXPECT_FALSE(marks[0]->enabled());
    EventSystem::Click({100, 300});
    EXPECT_TRUE(marks[0]->enabled());
    // Turning on the second cell makes the group turn off the first, whose mark goes without a
    // press on it.
    cells[1]->SetIsOn(true);
    EXPECT_FALSE(marks[0]->enabled());
    EXPECT_TRUE(marks[1]->enabled());
    group->SetAllTogglesOff(false);
    EXPECT_FALSE(marks[1]->enabled());
}

TEST_F(UiTest, SliderInputFieldScrollAndGrid) {
    auto* canvas = MakeCanvas("Canvas-menu");
    auto* slider = Widget<Slider>(canvas, "sound", {300, 300}, {200, 20});
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // The slider spans 200 to 400, so 250 gives (250 - 200) / 200 = 0.25. The move to 500 is held
    // at 1, and the release at the same place changes nothing, which leaves two events.
    EventSystem::PointerDown(0, {250, 300});
    EventSystem::PointerMove(0, {500, 300});  // beyond the end
    EventSystem::PointerUp(0, {500, 300});
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[0], 0.25f, 1e-5);
    EXPECT_FLOAT_EQ(values[1], 1.0f);
    slider->SetValue(1.0f);  // unchanged: no event
    EXPECT_EQ(values.size(), 2u);

    auto* field = Widget<InputField>(canvas, "name", {600, 300}, {200, 40});
    // The limit counts characters and not bytes. These characters take three bytes each in UTF-8,
    // and the fifth is cut off.
    field->characterLimit = 4;
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });
    EventSystem::Click({600, 300});
    EXPECT_TRUE(field->isFocused());
    field->SetText("存档一二三");
    // Giving up the focus ends the edit and reports the text as it was shortened.
    field->DeactivateInputField();
    EXPECT_EQ(ended, std::vector<std::string>{"存档一二"});

    // A grid of five cells, three to a row, in a scroll view that shows two rows.
    auto* view = Widget<ScrollRect>(canvas, "bag", {300, 100}, {330, 200});
    auto* contentGo = GameObject::Create("content");
    contentGo->transform()->SetParent(view->transform(), false);
    auto* content = contentGo->AddComponent<RectTransform>();
    // The content hangs from the view's top left corner, so a larger y means it has been scrolled
    // up.
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    content->sizeDelta = {330, 300};
    auto* grid = contentGo->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 90};
    grid->spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        auto* cell = GameObject::Create("cell");
        cell->transform()->SetParent(contentGo->transform(), false);
        cells.push_back(cell->AddComponent<RectTransform>());
    }
    view->content = content;
    // The grid places its cells during a frame, so positions and sizes are not valid before this
    // step.
    Step();
    // Three cells with two gaps take 3 * 100 + 2 * 10 = 320 of the 330 available. A fourth would
    // need 430.
    EXPECT_EQ(grid->ColumnCount(), 3);
    // The fifth cell is in the second row and second column: one cell and one gap to the right is
    // 110, and one row down is -(90 + 10).
    EXPECT_EQ(cells[4]->anchoredPosition, Vector2(110, -100));
    EXPECT_EQ(cells[4]->sizeDelta, Vector2(100, 90));

    view->SetNormalizedPosition({0, 0});  // scrolled to the bottom
    // The content is 300 high and the view 200, so the bottom is reached with the content moved up
    // by 100. A normalized y of 0 is the bottom and 1 the top.
    EXPECT_EQ(content->anchoredPosition, Vector2(0, 100));
    // A value beyond the range is held at 1, the top.
    view->SetVerticalNormalizedPosition(2.0f);
    EXPECT_EQ(view->normalizedPosition(), Vector2(0, 1));
    EXPECT_EQ(content->anchoredPosition, Vector2(0, 0));
}

// Scrolling a list drags the cell under the finger along with it: that release is no tap, while a
// tap that trembles a little still is one.
TEST_F(UiTest, ADragThatScrollsIsNoTap) {
    auto* canvas = MakeCanvas("Canvas-locker");
    auto* view = Widget<ScrollRect>(canvas, "view", {300, 300}, {330, 200});
    view->horizontal = false;
    auto* content = GameObject::Create("content")->AddComponent<RectTransform>();
    content->transform()->SetParent(view->transform(), false);
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    content->sizeDelta = {330, 600};
    view->content = content;
    std::vector<std::string> clicks;
    // The view's left edge is at 135 and its top at 400. The content, 600 high, reaches down to
    // -200, which puts the cell at 135 + 100 and -200 + 480.
    CountingButton(content, "cell", {100, 480}, {100, 90}, clicks);  // at 235, 280 on the screen
    Step();

    EventSystem::PointerDown(0, {235, 280});
    // The finger moves 60 up in two steps and the content goes with it. The cell is still under
    // the finger at the release, so comparing the pressed and released widget alone would call
    // this a click.
    EventSystem::PointerMove(0, {235, 310});
    EventSystem::PointerMove(0, {235, 340});
    EventSystem::PointerUp(0, {235, 340});
    EXPECT_LT(view->verticalNormalizedPosition(), 1.0f) << "the list scrolled";
    EXPECT_TRUE(clicks.empty());

    // The cell has moved up with the list, so the second press is made at its new place. A shift
    // of 3 on both axes is too small to count as a drag.
    EventSystem::PointerDown(0, {235, 340});
    EventSystem::PointerMove(0, {238, 343});
    EventSystem::PointerUp(0, {238, 343});
    EXPECT_EQ(clicks, std::vector<std::string>{"cell"});
}

TEST_F(UiTest, JoystickAndPadReportThroughTheirEvents) {
    auto* canvas = MakeCanvas("Canvas-main");
    auto* stick = Widget<TouchJoystick>(canvas, "joystick", {150, 150}, {200, 200});
    // A push is divided by this radius and not by the size of the widget.
    stick->radius = 80;
    auto* pad = Widget<TouchPad>(canvas, "pad", {850, 320}, {572, 640});
    pad->horizontalSpeed = 8;
    std::vector<std::string> log;
    std::vector<Vector2> moves, looks;
    stick->onMoveStart.AddListener([&] { log.push_back("start"); });
    stick->onMove.AddListener([&](Vector2 v) { moves.push_back(v); });
    stick->onMoveEnd.AddListener([&] { log.push_back("end"); });
    stick->onUnshow.AddListener([&] { log.push_back("unshow"); });
    pad->onMove.AddListener([&](Vector2 v) { looks.push_back(v); });
    pad->onMoveEnd.AddListener([&] { log.push_back("pad end"); });

    // Two fingers go down in the same frame, one on the stick and one on the pad. Each is followed
    // by its own id.
    Input::SetTouches(
        {Touch{0, {190, 150}, {0, 0}, TouchPhase::Began}, Touch{1, {800, 300}, {0, 0}, TouchPhase::Began}});
    Step();
    Input::SetTouches({Touch{0, {150, 400}, {-40, 250}, TouchPhase::Moved},
                       Touch{1, {810, 302}, {10, 2}, TouchPhase::Moved}});
    Step();
    Step();  // resting fingers: the stick still reports, the pad does not
    Input::SetTouches(
        {Touch{0, {150, 400}, {0, 0}, TouchPhase::Ended}, Touch{1, {810, 302}, {0, 0}, TouchPhase::Ended}});
    Step();
    Step();

    // The stick reports for the press, the move and the resting frame, and not for the release or
    // the frame after it.
    ASSERT_EQ(moves.size(), 3u);
    // The finger is 40 right of the centre at 150, and 40 / 80 = 0.5.
    EXPECT_NEAR(moves[0].x, 0.5f, 1e-5);
    EXPECT_NEAR(moves[0].y, 0.0f, 1e-5);
    EXPECT_NEAR(moves[1].y, 1.0f, 1e-5);  // held beyond its radius: length 1
    EXPECT_EQ(moves[2], moves[1]);
    ASSERT_EQ(looks.size(), 1u);
    // The pad reports the finger's movement of 10, 2. Its horizontal part is multiplied by the
    // speed of 8, and the vertical part is left as it is.
    EXPECT_EQ(looks[0], Vector2(80, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end", "pad end"}));

    // Hiding a held stick ends the move and tells it was hidden.
    log.clear();
    // The press is handed to the stick directly, at its centre, so no Step is needed before it is
    // hidden.
    stick->OnPointerDown({0, {150, 150}, {0, 0}, {150, 150}});
    stick->gameObject()->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "end", "unshow"}));
    // The value must go back to zero, or the stick would come back still pushed.
    EXPECT_EQ(stick->value(), Vector2(0, 0));
}

TEST_F(UiTest, KeyboardPushesTheShownStickAndAFingerWins) {
    auto* canvas = MakeCanvas("Canvas-main");
    auto* stick = Widget<TouchJoystick>(canvas, "joystick", {150, 150}, {200, 200});
    stick->radius = 100;
    std::vector<std::string> log;
    std::vector<Vector2> moves;
    stick->onMoveStart.AddListener([&] { log.push_back("start"); });
    stick->onMove.AddListener([&](Vector2 v) { moves.push_back(v); });
    stick->onMoveEnd.AddListener([&] { log.push_back("end"); });

    // The keys are shared by the sticks and hold until they are set again. They stay pushed while
    // the finger is down below.
    TouchJoystick::SetKeyboardValue({1, 1});
    Step(2);
    ASSERT_EQ(moves.size(), 2u);
    // The pair 1, 1 has a length of about 1.41 and is cut to 1.
    EXPECT_NEAR(Math::Magnitude(moves[0]), 1.0f, 1e-5) << "a diagonal is no faster";
    Input::SetTouches({Touch{0, {150, 200}, {0, 0}, TouchPhase::Began}});
    Step();
    // The finger is 50 above the centre: 50 / 100 = 0.5. The x of 0 shows that the keys, still
    // pushed, are not mixed in.
    EXPECT_NEAR(moves.back().y, 0.5f, 1e-5) << "the finger takes over";
    EXPECT_NEAR(moves.back().x, 0.0f, 1e-5);
    Input::SetTouches({Touch{0, {150, 200}, {0, 0}, TouchPhase::Ended}});
    Step();
    TouchJoystick::SetKeyboardValue({0, 0});
    Step();
    // The keys start a move, and the finger starts its own without ending the first. Lifting it
    // gives an end. The keys, still held, start again in that same frame, and letting go of them
    // gives the last end.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "start", "end", "start", "end"}));
    EXPECT_FALSE(stick->isHeld());

    // A hidden stick does not move with the keys.
    stick->gameObject()->SetActive(false);
    // Cleared after hiding, so that an entry can only come from the key press that follows.
    moves.clear();
    TouchJoystick::SetKeyboardValue({-1, 0});
    Step();
    EXPECT_TRUE(moves.empty());
}

TEST_F(UiTest, OneInputFieldHasTheFocusAndTypingKeepsWholeCharacters) {
    auto* canvas = MakeCanvas("Canvas-tips");
    auto* first = Widget<InputField>(canvas, "first", {300, 300}, {200, 40});
    auto* second = Widget<InputField>(canvas, "second", {600, 300}, {200, 40});
    second->characterLimit = 2;
    EXPECT_EQ(InputField::focused(), nullptr);
    EventSystem::Click({300, 300});
    EXPECT_EQ(InputField::focused(), first);
    std::vector<std::string> ended;
    first->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });
    // A click on another field takes the focus away from the first, which ends its edit and
    // reports it once.
    EventSystem::Click({600, 300});
    EXPECT_EQ(InputField::focused(), second);
    EXPECT_EQ(ended.size(), 1u) << "the first field lost the focus";

    first->TypeText("x");
    EXPECT_EQ(first->text(), "") << "only the focused field takes typing";
    second->TypeText("存");
    // One character is already there and the limit is 2, so the first of these two is kept and the
    // second dropped.
    second->TypeText("档一");
    EXPECT_EQ(second->text(), "存档");
    // A whole character goes, all three bytes of it. Taking away a single byte would leave broken
    // UTF-8.
    second->DeleteLastCharacter();
    EXPECT_EQ(second->text(), "存");
    second->DeleteLastCharacter();
    // The field is already empty here, and deleting again leaves it so.
    second->DeleteLastCharacter();
    EXPECT_EQ(second->text(), "");
    // A field that is hidden gives up the focus, so typing does not go on into something out of
    // sight.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(InputField::focused(), nullptr);
}

// Makes three GUI calls a frame in a fixed order, which the test uses as indexes: 0 the texture, 1
// the button, 2 the label. The button's result is true in the frame it is pressed, so the counter
// shows how often that happened.
class IconDrawer : public Behaviour {
public:
    int pressed = 0;
    void OnGUI() override {
        Gui::DrawTexture({10, 10, 64, 64}, nullptr);
        if (Gui::Button({100, 20, 80, 40}, "Use")) ++pressed;
        Gui::Label({0, 0, 50, 20}, "60 FPS", TextAnchor::MiddleRight);
    }
};

TEST_F(UiTest, GuiCallsAreRecordedPerFrameFromTheTopLeft) {
    auto* drawer = GameObject::Create("icons")->AddComponent<IconDrawer>();
    Step();
    EXPECT_EQ(Gui::Calls().size(), 3u);
    EXPECT_EQ(Gui::Count(Gui::Kind::Button), 1);
    EXPECT_EQ(Gui::Calls()[2].text, "60 FPS");
    EXPECT_EQ(Gui::Calls()[2].alignment, TextAnchor::MiddleRight);
    EXPECT_EQ(Gui::Calls()[1].alignment, TextAnchor::UpperLeft);

    // GUI rectangles are measured from the top and the pointer from the bottom. The button covers
    // 20 to 60 from the top, and 640 - 40 is 40 from the top.
    Input::SetMouse({140, 640 - 40}, true);  // inside the button, measured from the bottom
    Step();
    Step();  // still held: pressed only in the first frame
    Input::SetMouse({140, 40}, false);
    Step();
    // 40 from the bottom is 600 from the top. Without turning the y axis over, this press would
    // count as a hit.
    EventSystem::PointerDown(0, {140, 40});  // outside it
    Step();
    EXPECT_EQ(drawer->pressed, 1);
    EXPECT_EQ(Gui::Calls().size(), 3u);  // one frame's calls, not all of them
}

}  // namespace
