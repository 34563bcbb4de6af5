/*
 * Checks what ends up in the list of debug marks, without drawing it. One test gathers marks from
 * the components of a loaded scene, through a component that marks itself or throws; the other
 * calls the wire shapes directly and tests the geometry of the lines they add.
 */
#include "engine/render/markers.h"

#include <algorithm>

#include "engine/content/field_table.h"
#include "support/world_test.h"

namespace engine {
namespace {

// Marks its object's position with a sphere, or throws when told to.
class Beacon final : public Component {
public:
    void DrawMarkers(Markers& markers) const override {
        // It throws before adding its sphere, so a failing beacon leaves no mark behind.
        if (fails) throw std::runtime_error("beacon broke");
        markers.Sphere(Object().Position(), 0.5f, Color{1, 0, 0, 1});
    }

    void Describe(FieldTable& table) override {
        Component::Describe(table);
        table.Field("fails", fails);
    }

    bool fails = false;
};

class MarkersTest : public WorldTest {
protected:
    MarkersTest() { Register<Beacon>(); }
};

TEST_F(MarkersTest, OnlyLiveComponentsDrawAndOneThatFailsIsLoggedWithoutStoppingTheOthers) {
    LoadScene(R"(
- {name: On, at: [1, 2, 3], Beacon: {}}
- {name: Off, at: [4, 0, 0], Beacon: {enabled: false}}
- {name: Hidden, active: false, Beacon: {}}
- {name: Broken, Beacon: {fails: true}}
- {name: After, at: [0, 5, 0], Beacon: {}}
)");
    Markers& markers = Use<Markers>();
    markers.Line({}, kUp, {});  // left from before: a gathering starts afresh
    const std::vector<Markers::Mark>& marks = markers.Gather();

    std::vector<Vec3> centres;
    for (const Markers::Mark& mark : marks) {
        EXPECT_EQ(mark.kind, Markers::Kind::Sphere);
        // A sphere's mark holds its centre in from and its full size along each axis in to, so the
        // radius of 0.5 becomes 1.
        EXPECT_THAT(mark.to, IsNear({1, 1, 1}));
        centres.push_back(mark.from);
    }
    EXPECT_THAT(centres, testing::UnorderedElementsAre(IsNear({1, 2, 3}), IsNear({0, 5, 0})));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("beacon broke")));
}

TEST_F(MarkersTest, WireShapesAreClosedOutlinesOfTheirSize) {
    Markers& markers = Use<Markers>();
    markers.WireBox({1, 1, 1}, {2, 4, 6}, {});
    ASSERT_EQ(markers.Marks().size(), 12u);
    // Each end must be a corner, half the size away from the centre on every axis. The summed
    // length of 48 then fits four edges along each axis; a diagonal in place of an edge would add
    // to it.
    float length = 0;
    for (const Markers::Mark& mark : markers.Marks()) {
        length += Distance(mark.from, mark.to);
        for (const Vec3 end : {mark.from, mark.to}) {
            EXPECT_FLOAT_EQ(std::abs(end.x - 1), 1);
            EXPECT_FLOAT_EQ(std::abs(end.y - 1), 2);
            EXPECT_FLOAT_EQ(std::abs(end.z - 1), 3);
        }
    }
    EXPECT_FLOAT_EQ(length, 4 * (2 + 4 + 6));

    // The new world has marks of its own, so the box's edges are not among the sphere's.
    NewWorld();
    Markers& sphere = Use<Markers>();
    sphere.WireSphere({0, 1, 0}, 0.2f, {});
    ASSERT_FALSE(sphere.Marks().empty());
    for (const Markers::Mark& mark : sphere.Marks()) {
        EXPECT_NEAR(Distance(mark.from, {0, 1, 0}), 0.2f, 1e-5f);
        EXPECT_NEAR(Distance(mark.to, {0, 1, 0}), 0.2f, 1e-5f);
    }
    // Three circles, each ending where it began.
    const std::vector<Markers::Mark>& pieces = sphere.Marks();
    ASSERT_EQ(pieces.size() % 3, 0u);
    // The circles lie one after another with equally many pieces: with 24, the pairs compared are
    // 0 and 7, 8 and 15, 16 and 23. The checks above make this at least 1; at 0 the loop would not
    // advance.
    const size_t perCircle = pieces.size() / 3;
    for (size_t first = 0; first < pieces.size(); first += perCircle)
        EXPECT_THAT(pieces[first].from, IsNear(pieces[first + perCircle - 1].to));
}

}  // namespace
}  // namespace engine
