/*
 * Checks where canvas elements land on the screen and which of them gets a press, the wheel or
 * typed text. Scenes are children of one Canvas; places are read back in pixels, and clicks as the
 * joined names of the buttons that fired. Input is handed to the pointer or to CanvasInput, and a
 * frame is run before the outcome is read. The expected numbers rest on a window of 540 by 960,
 * whose middle is (270, 480).
 */
#include "engine/ui/canvas.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_input.h"
#include "engine/ui/placement.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "support/world_test.h"

namespace engine {
namespace {

class CanvasTest : public WorldTest {
protected:
    void LoadCanvas(const std::string& children) {
        LoadScene("- {name: Screen, Canvas: {}, children: [" + children + "]}");
        // The buttons exist only once the scene is loaded. Each handler appends a name, so two
        // buttons fired by one press would show as two names run together.
        for (const Ref<Button>& button : Find("Screen").GetAllBelow<Button>(Search::All))
            button->onClick.Add(button, [this, button] { clicks += button->Object().Name(); });
    }

    Vec3 Corner(std::string_view path, Vec2 share) {
        const Placement placement = Placement::Of(Find(path));
        const Vec2 pixel = placement.ToScreen(placement.area.At(share));
        return {pixel.x, pixel.y, 0};
    }

    // The names of the buttons that it clicked.
    std::string Swipe(Vec2 from, Vec2 to) {
        // The press has a frame to itself, so that WentDownInLevel is read before the release.
        Pointer().Press(from);
        RunFrames(1);
        tappedLevel = Pointer().WentDownInLevel();
        Pointer().MoveTo(to);
        Pointer().Release();
        RunFrames(1);
        return std::exchange(clicks, "");
    }
    std::string ClickAt(Vec2 pixel) { return Swipe(pixel, pixel); }

    std::string clicks;
    bool tappedLevel = false;
};

TEST_F(CanvasTest, RectanglesKeepToTheirAnchorsInAnyWindow) {
    LoadCanvas(R"(
        {name: Badge, at: [-10, -20, 0], Rectangle: {anchor: TopRight, pivot: [1, 1], size: [100, 50]}},
        {name: Strip, Rectangle: {anchor: [[0, 0], [1, 0]], pivot: [0.5, 0], size: [-40, 60]}},
        {name: Arrow, turn: [0, 0, 90], scale: 2, Rectangle: {size: [10, 100]}})");
    // Badge's pivot is at (540 - 10, 960 - 20) and its lower left corner 100 by 50 from there.
    // Arrow's top is 50 * 2 = 100 from its centre and a quarter turn swings it left, to 270 - 100
    // = 170.
    EXPECT_THAT(Corner("Badge", {0, 0}), IsNear({430, 890, 0}));
    EXPECT_THAT(Corner("Strip", {1, 1}), IsNear({520, 60, 0}));
    EXPECT_THAT(Corner("Arrow", {0.5f, 1}), IsNear({170, 480, 0}));

    Pointer().SetScreenSize({1600, 480});
    // Half the height halves the scale: the pivot is at (1595, 470), and the size is 50 by 25
    // pixels.
    EXPECT_THAT(Corner("Badge", {0, 0}), IsNear({1545, 445, 0}));
    EXPECT_THAT(Corner("Strip", {1, 1}), IsNear({1590, 30, 0}));
    Find<Rectangle>("Badge").SetScreenPosition({300, 200});
    EXPECT_THAT(Corner("Badge", {1, 1}), IsNear({300, 200, 0}));
}

TEST_F(CanvasTest, ALayoutClosesUpAroundHiddenChildren) {
    LoadCanvas(R"({Layout: {columns: 2, cell: [100, 50], spacing: [20, 10]},
                   children: [{name: A}, {name: B}, {name: C}]})");
    // Two rows take 220 by 110 about the middle, so they start at x = 160 and y = 535 and B begins
    // at 160 + 100 + 20. Without A one row is left, 50 high, and C moves into the second cell.
    EXPECT_THAT(Corner("B", {0, 0}), IsNear({280, 485, 0}));
    EXPECT_THAT(Corner("C", {0, 0}), IsNear({160, 425, 0}));
    Find("A").SetActive(false);
    EXPECT_THAT(Corner("C", {0, 0}), IsNear({280, 455, 0}));
}

TEST_F(CanvasTest, APressGoesToTheFrontmostTakerOrElseToTheLevel) {
    LoadCanvas(R"(
        {name: Back, Rectangle: {size: [300, 300]}, Button: {}},
        {name: Front, Rectangle: {size: [100, 100]}, Button: {}, CanvasGroup: {}},
        {name: Decoration, Image: {}},
        {name: Shade, active: false, Image: {blocks: true}})");
    const Vec2 middle{270, 480}, beside{370, 480}, outside{10, 10};

    EXPECT_EQ(ClickAt(middle), "Front");
    EXPECT_FALSE(tappedLevel);
    EXPECT_EQ(ClickAt(beside), "Back");
    EXPECT_EQ(ClickAt(outside), "");
    EXPECT_TRUE(tappedLevel);
    // Pressed on Front and let go over Back: neither counts it as a click.
    EXPECT_EQ(Swipe(middle, beside), "");

    Find<Button>("Front").interactable = false;
    // A button that is not interactable still swallows the press; only its group's takesPointer
    // lets it through to Back.
    EXPECT_EQ(ClickAt(middle), "");
    EXPECT_FALSE(tappedLevel);
    Find<CanvasGroup>("Front").takesPointer = false;
    EXPECT_EQ(ClickAt(middle), "Back");

    Find("Shade").SetActive(true);
    EXPECT_EQ(ClickAt(beside), "");
    EXPECT_FALSE(tappedLevel);
    EXPECT_FALSE(Use<CanvasInput>().PixelToReach(Find<Button>("Back")));
}

TEST_F(CanvasTest, AScrollViewTakesOverAPressThatMovesAndClipsItsContent) {
    LoadCanvas(R"(
        {name: List, Rectangle: {size: [200, 200]}, Clip: {}, ScrollView: {content: Rows}, children: [
          {name: Rows, Rectangle: {anchor: Top, pivot: [0.5, 1], size: [200, 0]},
           Layout: {columns: 1, cell: [0, 100], fitHeight: true},
           children: [{repeat: 6, name: "${i}", Button: {}}]}]})");
    ScrollView& list = Find<ScrollView>("List");
    EXPECT_EQ(ClickAt({270, 430}), "1");
    // The row at this height lies below the view, which ends at y = 380, so Clip keeps it from the
    // press.
    EXPECT_EQ(ClickAt({270, 330}), "");

    EXPECT_EQ(Swipe({270, 400}, {270, 500}), "");
    // Six rows of 100 in a view of 200 leave 400 to scroll. A drag of 100 takes a quarter of that
    // off the top position, 1; the view then glides on to the end, 0.
    EXPECT_NEAR(list.VerticalPosition(), 0.75f, 1e-3f);
    RunSeconds(2);
    EXPECT_EQ(list.VerticalPosition(), 0);
    EXPECT_EQ(ClickAt({270, 430}), "5");

    Use<CanvasInput>().TurnWheel(100);
    RunFrames(1);
    EXPECT_EQ(list.VerticalPosition(), 1);
}

TEST_F(CanvasTest, AFieldTakesWholeCharactersWhileItHasTheKeyboard) {
    LoadCanvas(
        "{name: Field, Rectangle: {size: [200, 50]}, TextLabel: {}, TextInput: {label: ., maxLength: 3}}");
    const auto type = [this](std::string_view keys) {
        Use<CanvasInput>().Type(keys);
        RunFrames(1);
        return Find<TextInput>("Field").Value();
    };
    EXPECT_EQ(type("x"), "");
    ClickAt({270, 480});
    // The backspace takes off the whole é, though it is two bytes in UTF-8, and ß is refused as a
    // fourth character.
    EXPECT_EQ(type("aé\büöß"), "aüö");
    // The newline ends the typing, so z is lost.
    EXPECT_EQ(type("\b\nz"), "aü");
    EXPECT_EQ(Find<TextLabel>("Field").text, "aü");
    EXPECT_FALSE(Use<CanvasInput>().IsTyping());
}

}  // namespace
}  // namespace engine
