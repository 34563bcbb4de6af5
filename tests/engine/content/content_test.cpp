/*
 * Loads small scenes, templates and assets written as YAML text and checks the objects, values and
 * references that come out, or the refusal that a mistake gets. Gadget, Recipe and Menu are
 * registered so that content can name them, and the fixture adds a mast template that several
 * tests build on. Parameters given where a template is used work out its fields, and references
 * are matched to objects by name. The last test builds the scenes found among the content files.
 */
#include "engine/content/content.h"

#include "engine/content/field_table.h"
#include "engine/content/template.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

enum class Mood { Calm, Wild };
// The argument's value is not used; its type picks the overload. The names stand in the order of
// the enumerators.
EnumNames NamesOf(Mood) {
    return {"Calm", "Wild"};
}

struct Recipe : Asset {
    int eggs = 0;
    int timesEnabled = 0;

    void Describe(FieldTable& table) override { table.Required("eggs", eggs); }
    void OnEnabled() override { ++timesEnabled; }
};

struct Menu : Asset {};

// Has fields of the kinds that the tests fill in: plain values, references to an object, a
// component, an asset and a template, and a list of listeners.
struct Gadget : Component {
    float size = 1;
    Mood mood = Mood::Calm;
    Color color;
    Ref<SceneObject> target;
    Ref<Gadget> twin;
    Ref<Recipe> recipe;
    Ref<Template> spare;
    Listeners onUse;
    Vec3 wokeAt;

    void Grow(float by) { size += by; }

    void Describe(FieldTable& table) override {
        // Comes first because the refusal of an unknown field lists the names in order, and a case
        // below expects "enabled" before size and mood.
        Component::Describe(table);
        table.Field("size", size);
        table.Field("mood", mood);
        table.Field("color", color);
        table.Field("target", target);
        table.Field("twin", twin);
        table.Field("recipe", recipe);
        table.Field("spare", spare);
        table.Field("onUse", onUse);
        table.Operation("Grow", this, &Gadget::Grow);
    }
    void OnLoaded() override {
        // Gives no place itself; the case with a size of -1 expects the file and line in front of
        // this message.
        if (size < 0) throw ContentError("expected a size of 0 or more");
    }
    // Recorded on waking, since a later reading would not show whether the object was in place
    // before it woke.
    void OnWake() override { wokeAt = Object().Position(); }
};

class ContentTest : public WorldTest {
protected:
    ContentTest() {
        Register<Gadget, Recipe, Menu>();
        // The height has no default and must be given, while half is worked out from it: a height
        // of 4 gives a size of 2 and a Tip at 4.
        AddFile("templates/mast.yaml", R"(
            params: {height: ~, half: $height / 2}
            Gadget: {size: $half, target: Tip}
            children:
              - {name: Tip, at: [0, $height, 0], Gadget: {mood: Wild}})");
    }
};

TEST_F(ContentTest, TemplatesTakeParametersAndOverridesAndReferToTheirOwnParts) {
    LoadScene(R"(
        - {use: mast, name: A, height: 4, at: [10, 0, 0], Gadget: {twin: B}}
        - use: mast
          name: B
          height: 2
          set: {Tip.position: [1, 1, 0], Tip.Gadget.size: 7, Tip.children: [{name: Flag}]})");

    EXPECT_THAT(Find("A/Tip").Position(), IsNear({10, 4, 0}));
    EXPECT_EQ(Find<Gadget>("A").size, 2);
    // Each copy's target is its own Tip: from A the twin leads to B, and from there to B/Tip.
    EXPECT_EQ(Find<Gadget>("A").twin->target->Path(), "B/Tip");
    EXPECT_THAT(Find("B/Flag").Position(), IsNear({1, 1, 0}));
    EXPECT_EQ(Find<Gadget>("B/Tip").size, 7);
    // Setting the size of Tip's Gadget leaves the mood that the template gave it.
    EXPECT_EQ(Find<Gadget>("B/Tip").mood, Mood::Wild);
}

TEST_F(ContentTest, RepeatsCountFromZeroAndWorkOutTheirValues) {
    AddFile("constants/test.yaml", "stripes: ['#ff0000', '#0000ff']");
    LoadScene(R"(
        - repeat: 4
          if: $i > 0
          name: Post${i}
          at: [-2 + $i * (1 + 2), 2 * sin($i * 30), $i % 2]
          Gadget: {color: "$stripes[$i]"})");

    // The count runs from 0 to 3 and the condition drops 0, which leaves three posts.
    EXPECT_EQ(World::Current().Stage().ChildCount(), 3u);
    // For i = 3 the place is -2 + 3 * 3 = 7, 2 * sin(90) = 2 and 3 % 2 = 1.
    EXPECT_THAT(Find("Post3").Position(), IsNear({7, 2, 1}));
    // Index 2 in a list of two gives the first colour, so an index past the end goes round.
    EXPECT_EQ(Find<Gadget>("Post2").color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Find<Gadget>("Post3").color, (Color{0, 0, 1, 1}));
}

TEST_F(ContentTest, AnAssetIsSharedAndOutlivesTheScene) {
    AddFile("data/cake.yaml", "eggs: 3");
    LoadScene("[{name: A, Gadget: {recipe: cake}}, {name: B, Gadget: {recipe: {eggs: 5}}}]");
    const Ref<Recipe> cake = Find<Gadget>("A").recipe;
    EXPECT_EQ(Find<Gadget>("B").recipe->eggs, 5);

    LoadScene("[{name: C, Gadget: {recipe: cake}}]");
    EXPECT_EQ(Find<Gadget>("C").recipe, cake);
    EXPECT_EQ(cake->Name(), "cake");
    // Still 1 after the second scene, so that scene got the asset already loaded.
    EXPECT_EQ(cake->timesEnabled, 1);
}

TEST_F(ContentTest, ACopyOfATemplateWakesInItsPlaceWithReferencesOfItsOwn) {
    LoadScene("[{name: Yard, at: [5, 0, 0], turn: [0, 90, 0], Gadget: {spare: {use: mast, height: 3}}}]");
    const Ref<Template> spare = Find<Gadget>("Yard").spare;
    // An earlier copy with a Tip of its own, which the target of the second copy must not pick up.
    spare->Instantiate({});
    SceneObject& copy = spare->Instantiate({1, 2, 3}, {}, Find("Yard"));

    EXPECT_THAT(copy.Get<Gadget>()->wokeAt, IsNear({1, 2, 3}));
    // Yard is turned by 90 degrees, so a copy that faces kForward shows that its turn is not
    // relative to its parent.
    EXPECT_THAT(copy.Forward(), IsNear(kForward));
    EXPECT_EQ(copy.Get<Gadget>()->target->Path(), "Yard/mast/Tip");
}

TEST_F(ContentTest, AListenerListCallsTheOperationsItNames) {
    LoadScene(R"(
        - name: Switch
          Gadget: {onUse: [{call: Gadget.Grow, with: 2}, {on: Lamp, call: SetActive, with: false}]}
        - {name: Lamp})");
    // Without "on" the call goes to the Gadget beside the list, whose size grows from 1 to 3.
    // SetActive belongs to the object, so it has no type in front.
    Find<Gadget>("Switch").onUse.Invoke();

    EXPECT_EQ(Find<Gadget>("Switch").size, 3);
    EXPECT_FALSE(Find("Lamp").IsActive());
}

TEST_F(ContentTest, BadContentIsRefusedWithItsPlaceAndWhatWasExpected) {
    // These two use each other. The cycle closes where egg asks for hen again, so the refusal
    // points into egg.
    AddFile("templates/hen.yaml", "children: [{use: egg}]");
    AddFile("templates/egg.yaml", "name: Egg\nchildren: [{use: hen}]");
    AddFile("templates/broken.yaml", "name: Broken\n\nGadget: {size: big}");
    AddFile("data/lunch.yaml", "type: Menu");
    AddFile("data/vague.yaml", "{}");
    AddFile("templates/odd.yaml", "name: Odd\nparams: {Gadget: 1}");
    LoadScene("[{name: Survivor}]");

    const struct {
        const char* entry;
        const char* message;
        // The entry follows First on the second line of the scene. A case with another place has
        // its mistake in the file that the entry leads to.
        const char* place = "scenes/test.yaml:2: ";
    } cases[] = {
        {"{Gizmo: {}}", "unknown component \"Gizmo\"; expected one of: "},
        {"{Recipe: {}}", "unknown component \"Recipe\""},
        {"{Gadget: {sise: 1}}", "unknown field \"sise\"; expected one of: enabled, size, mood"},
        {"{Gadget: {size: [1]}}", "expected a number, found a list of 1"},
        {"{Gadget: {size: nan}}", "expected a number, found \"nan\""},
        {"{Gadget: {size: }}", "expected a number, found nothing"},
        {"{Gadget: {size: 1, size: 2}}", "\"size\" is given twice"},
        {"{Gadget: {size: -1}}", "expected a size of 0 or more"},
        {"{Gadget: {enabled: yes}}", "expected true or false"},
        {"{Gadget: {mood: Sad}}", "expected one of: Calm, Wild"},
        {"{Gadget: {color: '#12345g'}}", "expected a colour"},
        {"{Gadget: {target: Nobody}}", "expected an object named \"Nobody\""},
        {"{Gadget: {twin: First}}", "expected an object with a Gadget"},
        {"{Gadget: {recipe: soup}}", "unknown file in data/ \"soup\""},
        {"{Gadget: {recipe: lunch}}", "expected a Recipe"},
        {"{Gadget: {recipe: vague}}", "expected a value for \"eggs\"", "data/vague.yaml:1: "},
        {"{Gadget: {spare: broken}}", "expected a number", "templates/broken.yaml:3: "},
        {"{Gadget: {onUse: [{call: Gadget.Shrink}]}}", "unknown operation \"Shrink\""},
        {"{Gadget: {onUse: [{call: Gadget.Grow}]}}", "expected a number, found nothing"},
        {"{position: [0, 0, 0]}", "unknown key \"position\""},
        {"{at: [0, 0]}", "expected [x, y, z]"},
        {"{layer: 32}", "expected a layer"},
        {"{at: [$far, 0, 0]}", "unknown parameter or constant \"$far\""},
        {"{repeat: 1, at: [1 / $i, 0, 0]}", "not a usable number"},
        {"{repeat: 999999999}", "expected at most"},
        {"{use: mast}", "expected a value for \"height\""},
        {"{use: mast, height: 1, width: 1}", "unknown parameter \"width\""},
        {"{use: mast, height: 1, set: {Foot.active: false}}", "expected an object named \"Foot\""},
        {"{use: mast, height: 1, set: {Tip: 1}}", "expected Path.property, Path.Type or Path.Type.field"},
        {"{use: mast, height: 1, set: {Tip.colour: red}}",
         "unknown property \"colour\"; expected one of: name"},
        {"{use: odd}", "\"Gadget\" cannot name a parameter", "templates/odd.yaml:2: "},
        {"{use: hen}", "cycle: hen, egg, hen", "templates/egg.yaml:2: "},
        {"&self {children: [*self]}", "nested too deeply"},
        {"{name: [}", "not valid YAML"},
    };
    for (const auto& [entry, message, place] : cases) {
        EXPECT_THAT(Refusal(Text("- {name: First}\n- ", entry)),
                    AllOf(StartsWith(place), HasSubstr(message)));
    }
    // A refused scene leaves the one before it standing.
    EXPECT_TRUE(Find("Survivor").IsActive());
}

// Code that asks for content by name has no place of its own, so the refusal names the file's.
TEST_F(ContentTest, ContentAskedForByCodeIsRefusedWithItsOwnPlace) {
    // The comment pushes the type to the second line, so the place must point at the entry and not
    // at the top of the file.
    AddFile("data/lunch.yaml", "# A menu, not a recipe.\ntype: Menu");
    const struct {
        std::function<void()> load;
        const char* place;
        const char* message;
    } cases[] = {
        {[] { Use<Content>().Load<Template>("mast"); },
         "templates/mast.yaml:2: ", "expected a value for \"height\""},
        {[] { Use<Content>().Load<Recipe>("lunch"); },
         "data/lunch.yaml:2: ", "expected a Recipe, found \"Menu\""},
    };
    for (const auto& [load, place, message] : cases) {
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(AllOf(StartsWith(place), HasSubstr(message))));
    }
}

TEST_F(ContentTest, EverySceneOfTheGameBuilds) {
    Content& content = Use<Content>();
    // Goes by the files present, so a scene added later is covered too.
    for (const std::string_view scene : content.Files().Names("scenes")) {
        EXPECT_NO_THROW(content.BuildScene(scene)) << scene;
    }
}

}  // namespace
}  // namespace engine
