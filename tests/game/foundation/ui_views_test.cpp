/*
 * Drives UIAnimatable views through show and hide, alone or switched by UIManager. It checks two
 * things that can differ: the view's own state, which flips at once, and its object, which stays
 * on while hide animations run. The fixture builds the scene from text, attaches listeners that
 * append to `events`, and then runs a frame; the tests advance the time in steps on either side of
 * each delay or end. A last test covers the finished flag of LoadingPanel.
 */
#include "game/foundation/ui_manager.h"

#include "engine/content/field_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectangle.h"
#include "support/view_names.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kNoCanvasGroup = "There is no canvas group";

class ViewTest : public WorldTest {
protected:
    // A canvas with one view, whose UIAnimatable has those fields.
    void LoadView(const std::string& fields,
                  const std::string& components = "Rectangle: {}, CanvasGroup: {}") {
        LoadScene(Text("- {name: Screen, Canvas: {}, children: [{name: View, ", components,
                       ", UIAnimatable: {", fields, "}}]}"));
        view = Find<UIAnimatable>("View");
        // Listening starts before the first frame, so an event raised in that frame is recorded
        // too.
        Watch(*view, "View");
        RunFrames(1);
    }

    // The twelve views of a manager, each with its object named after its field. `fields` holds extra fields
    // for some of them.
    void LoadManager(const std::map<std::string, std::string>& fields) {
        std::string views, references;
        for (const std::string name : kViewNames) {
            // A view without an entry gets no extra fields and keeps the defaults, such as
            // starting hidden.
            const auto own = fields.find(name);
            views +=
                Text("    - {name: ", name, ", Rectangle: {anchor: Fill}, CanvasGroup: {}, UIAnimatable: {",
                     own == fields.end() ? "" : own->second, "}}\n");
            references += Text(name, ": ", name, ", ");
        }
        LoadScene(
            Text("- name: Screen\n  Canvas: {}\n  UIManager: {", references, "}\n  children:\n", views));
        for (const std::string name : kViewNames) Watch(Find<UIAnimatable>(name), name);
        RunFrames(1);
    }

    // Notes each show and hide in `events`, as "MenuView hidden".
    void Watch(UIAnimatable& animatable, const std::string& name) {
        // The name is copied into each listener, because the caller's string, a loop variable in
        // LoadManager, is gone by the time an event fires.
        animatable.onShow.Add(animatable, [this, name] { events.push_back(name + " shown"); });
        animatable.onHide.Add(animatable, [this, name] { events.push_back(name + " hidden"); });
    }

    // Reads the count by its field name. The table gives it as a double, and std::get throws if
    // the field holds another type.
    static int AnimationCount(UIAnimatable& animatable) {
        return static_cast<int>(std::get<double>(*FieldTable(animatable).Show("animationCount")));
    }
    Vec2 Position() { return Find<Rectangle>("View").AnchoredPosition(); }
    float Opacity() { return Find<CanvasGroup>("View").opacity; }

    Ref<UIAnimatable> view;
    std::vector<std::string> events;
};

TEST_F(ViewTest, ActivateViewShowsThatViewAndHidesTheShownOneWithItsAnimations) {
    // The menu needs 0.5 seconds to move out, and the game view reports its show after 0.3. The
    // waits below bring the time to 0.25, 0.35 and 0.55: before the event, after it, and after the
    // move.
    LoadManager({{"MenuView", "hideAtStart: false, Move: true, moveAnimation: {Time: 0.5}"},
                 {"GameView", "EventDelay: 0.3"}});
    UIManager& manager = *UIManager::Instance;
    UIAnimatable& menu = Find<UIAnimatable>("MenuView");
    UIAnimatable& game = Find<UIAnimatable>("GameView");
    EXPECT_TRUE(menu.IsActive());
    EXPECT_FALSE(Find("GameView").IsSwitchedOn());
    EXPECT_EQ(Time().TargetFrameRate(), 60);

    manager.ActivateView(View::Game);
    EXPECT_EQ(TimesLogged("Activated view : Game"), 1);
    // A hide is reported at once, while the show still waits for its EventDelay.
    EXPECT_THAT(events, ElementsAre("MenuView hidden"));
    EXPECT_FALSE(menu.IsActive());
    EXPECT_TRUE(Find("MenuView").IsActive()) << "while its move runs";
    EXPECT_TRUE(game.IsActive());
    EXPECT_TRUE(Find("GameView").IsActive());

    RunSeconds(0.25);
    EXPECT_THAT(events, ElementsAre("MenuView hidden"));
    RunSeconds(0.1);
    EXPECT_THAT(events, ElementsAre("MenuView hidden", "GameView shown"));
    RunSeconds(0.2);
    EXPECT_FALSE(Find("MenuView").IsActive());

    // Again for the view that is shown: nothing happens to any of them.
    manager.ActivateView(View::Game);
    RunSeconds(1);
    EXPECT_THAT(events, ElementsAre("MenuView hidden", "GameView shown"));
    int shown = 0;
    for (const std::string name : kViewNames) shown += Find(name).IsActive();
    EXPECT_EQ(shown, 1);

    EXPECT_EQ(manager.GetView(View::Loading).Pointer(), &Find<UIAnimatable>("LoadingView"));
    EXPECT_EQ(manager.GetView(View::BonusLevelMenu).Pointer(), &Find<UIAnimatable>("BonusLevelMenuView"));
}

TEST_F(ViewTest, AHiddenViewIsDeactivatedOnceTheLastOfItsHideAnimationsHasEnded) {
    struct Case {
        const char* fields;
        bool instant;
        // Its object, 0.3 and 0.7 seconds after the hide.
        bool activeMidway;
        bool activeAfter;
    };
    // The object goes off when the last hide animation ends. With 0.2 for the move and 0.5 for the
    // scale it is still on at 0.3 and off at 0.7; a HideDelay of 0.4 before a move of 0.2 ends at
    // 0.6. With no animation there is no end to wait for, so only an instant hide switches it off.
    const Case cases[] = {
        {"", false, true, true},
        {"", true, false, false},
        {"Move: true, moveAnimation: {Time: 0.5}", false, true, false},
        {"Move: true, moveAnimation: {Time: 0.2}, Scale: true, scaleAnimation: {Time: 0.5}", false, true,
         false},
        {"Move: true, moveAnimation: {Time: 0.1}, Scale: true, scaleAnimation: {Time: 0.2}", false, false,
         false},
        {"Move: true, moveAnimation: {Time: 0.2, HideDelay: 0.4}", false, true, false},
        {"Move: true, moveAnimation: {Time: 0.2}, deactivateOnHide: false", false, true, true},
        {"Move: true, moveAnimation: {Time: 0.2}", true, false, false},
    };
    for (const Case& c : cases) {
        NewWorld();
        // The fixture outlives each world, so the events of the previous case have to be dropped
        // by hand.
        events.clear();
        LoadView(Text("hideAtStart: false, ", c.fields));
        view->Hide(c.instant);
        EXPECT_THAT(events, ElementsAre("View hidden")) << c.fields;
        EXPECT_FALSE(view->IsActive());
        RunSeconds(0.3);
        EXPECT_EQ(Find("View").IsActive(), c.activeMidway) << c.fields << (c.instant ? ", instant" : "");
        RunSeconds(0.4);
        EXPECT_EQ(Find("View").IsActive(), c.activeAfter) << c.fields << (c.instant ? ", instant" : "");
        EXPECT_EQ(AnimationCount(*view), 0);

        view->Hide(false);
        EXPECT_THAT(events, ElementsAre("View hidden")) << "a hidden view is not hidden again";
    }
}

TEST_F(ViewTest, ShowingAViewWhileItHidesStopsTheHideSoThatItStaysShown) {
    LoadView(
        "hideAtStart: false, Move: true, moveAnimation: {Time: 0.4}, Scale: true, "
        "scaleAnimation: {Time: 0.6, From: 0.5}");
    view->Hide(false);
    // Both hide animations are counted. Showing must stop them and drop the count to 0, or their
    // ends at 0.4 and 0.6 would switch the shown view off during the second that follows.
    EXPECT_EQ(AnimationCount(*view), 2);
    RunSeconds(0.2);
    view->Show();
    EXPECT_EQ(AnimationCount(*view), 0);
    RunSeconds(1);
    EXPECT_TRUE(view->IsActive());
    EXPECT_TRUE(Find("View").IsActive());
    EXPECT_EQ(Position(), Vec2{});
    EXPECT_EQ(Find("View").LocalScale(), kOne);

    // The next hide counts afresh.
    view->Hide(false);
    RunSeconds(0.7);
    EXPECT_FALSE(Find("View").IsActive());
}

TEST_F(ViewTest, AFadeWithoutACanvasGroupWarnsAndNeverHoldsTheViewUp) {
    // The view has no CanvasGroup, so the fade has nothing to act on. Each attempt logs a warning
    // and adds nothing to the count; the hide then has no end to wait for, and the object stays
    // on.
    LoadView("Fade: true, fadeAnimation: {Time: 0.2}", "Rectangle: {}");
    EXPECT_THAT(Entries(EntryKind::Warning), IsEmpty());
    view->Show();
    EXPECT_THAT(Entries(EntryKind::Warning), ElementsAre(kNoCanvasGroup));
    EXPECT_TRUE(Find("View").IsActive());

    view->Hide(false);
    EXPECT_THAT(Entries(EntryKind::Warning), ElementsAre(kNoCanvasGroup, kNoCanvasGroup));
    EXPECT_EQ(AnimationCount(*view), 0);
    RunSeconds(0.5);
    EXPECT_TRUE(Find("View").IsActive()) << "no animation ran, so none ended";

    // With a group it fades, without a word.
    NewWorld();
    // A show fades from `From` to 1, and a hide goes back to `From`, here 0.25, and not to 0. The
    // wait of 0.25 seconds is enough for the fade's 0.2 although Delay is 1.
    LoadView("Fade: true, fadeAnimation: {Time: 0.2, From: 0.25, Delay: 1}");
    view->Show();
    EXPECT_EQ(Opacity(), 0.25f);
    RunSeconds(0.25);
    EXPECT_EQ(Opacity(), 1) << "the delay is not the fade's";
    view->Hide(false);
    RunSeconds(0.25);
    EXPECT_EQ(Opacity(), 0.25f);
    EXPECT_FALSE(Find("View").IsActive());
    EXPECT_THAT(Entries(EntryKind::Warning), IsEmpty());
}

TEST_F(ViewTest, AnimationsComeFromTheirEdgeAndRunInRealTimeUnlessTheyAreScaled) {
    struct Case {
        const char* fields;
        Vec2 start;
        double realSecondsToArrive;  // at half the game's speed
    };
    // Unscaled animations take 0.2 + 0.4 = 0.6 real seconds at any game speed; the scaled one
    // takes twice that at half speed, 1.2. The checks fall at a quarter, at three quarters and
    // just past the end. For 0.6 that is 0.15, still in the delay, then 0.45, on the way, and
    // 0.65.
    const Case cases[] = {
        {"Move: true, moveAnimation: {From: Left, Time: 0.4, Delay: 0.2}", {540, 0}, 0.6},
        {"Move: true, moveAnimation: {From: Right, Time: 0.4, Delay: 0.2}", {-540, 0}, 0.6},
        {"Move: true, moveAnimation: {From: Top, Time: 0.4, Delay: 0.2}", {0, 1440}, 0.6},
        {"Move: true, moveAnimation: {From: Bottom, Time: 0.4, Delay: 0.2, Unscaled: false}",
         {0, -1440},
         1.2},
    };
    for (const Case& c : cases) {
        NewWorld();
        LoadView(c.fields);
        Time().SetScale(0.5f);
        view->Show();
        EXPECT_EQ(Position(), c.start) << c.fields;
        RunSeconds(c.realSecondsToArrive / 4);
        EXPECT_EQ(Position(), c.start) << c.fields << ": in its delay";
        RunSeconds(c.realSecondsToArrive / 2);
        EXPECT_NE(Position(), c.start) << c.fields;
        EXPECT_NE(Position(), Vec2{}) << c.fields;
        RunSeconds(c.realSecondsToArrive / 4 + 0.05);
        EXPECT_EQ(Position(), Vec2{}) << c.fields;
    }

    // A scale grows from its `From` to full size, and shrinks to nothing. The show's event waits in game
    // time.
    NewWorld();
    events.clear();
    // Half speed tells the two clocks apart. The scale needs 0.3 real seconds, but the 0.3 game
    // seconds of EventDelay take 0.6, so at 0.35 only the scale is done, and at 0.65 the event has
    // come.
    LoadView("EventDelay: 0.3, Scale: true, scaleAnimation: {From: 0.8, Time: 0.3}");
    Time().SetScale(0.5f);
    view->Show();
    EXPECT_EQ(Find("View").LocalScale(), kOne * 0.8f);
    RunSeconds(0.35);
    EXPECT_EQ(Find("View").LocalScale(), kOne);
    EXPECT_THAT(events, IsEmpty());
    RunSeconds(0.3);
    EXPECT_THAT(events, ElementsAre("View shown"));
    view->Hide(false);
    RunSeconds(0.35);
    EXPECT_EQ(Find("View").LocalScale(), Vec3{});
    EXPECT_FALSE(Find("View").IsActive());
}

TEST_F(ViewTest, TheLoadingPanelIsFinishedBetweenItsAnimationsEndAndTheNextStart) {
    LoadScene("- {name: Loading, LoadingPanel: {}}");
    LoadingPanel& panel = Find<LoadingPanel>("Loading");
    EXPECT_FALSE(panel.IsFinished);
    panel.OnFinished();
    EXPECT_TRUE(panel.IsFinished);
    panel.OnStarted();
    EXPECT_FALSE(panel.IsFinished);
    // Disabling the panel finishes it too, although OnStarted has just cleared the flag and
    // OnFinished is not called again.
    panel.SetEnabled(false);
    EXPECT_TRUE(panel.IsFinished);
}

}  // namespace
}  // namespace game
