#include "engine/content/field_table.h"

#include "engine/animation/ease.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::IsSupersetOf;

// A field of each kind that shows other than as itself.
class Gauge final : public Component {
public:
    void Describe(FieldTable& table) override {
        Component::Describe(table);
        table.Field("size", size);
        table.Field("turn", turn);
        table.Field("ease", ease);
        table.Field("stops", stops);
        table.Field("partner", partner);
    }

    Vec2 size;
    Quat turn;
    Ease ease = Ease::Linear;
    std::vector<float> stops;
    Ref<Gauge> partner;
};

class FieldTableTest : public WorldTest {
protected:
    FieldTableTest() { Register<Gauge>(); }
};

// What a play script compares: a flat vector in x and y, a turn as its angles, an enumeration by its name, a
// list by its length, and a component by its object's name.
TEST_F(FieldTableTest, EachKindOfFieldShowsAsAScriptComparesIt) {
    LoadScene(R"(
- {name: Near, Gauge: {size: [2, 3], turn: [0, 90, 0], ease: OutBack, stops: [1, 2, 3], partner: Far}}
- {name: Far, Gauge: {}}
)");
    const FieldTable near(Find<Gauge>("Near"));
    const Vec3 size = std::get<Vec3>(*near.Show("size"));
    EXPECT_THAT(size, IsNear({2, 3, 0}));
    EXPECT_THAT(std::get<Vec3>(*near.Show("turn")), IsNear({0, 90, 0}));
    EXPECT_EQ(near.Show("ease"), Shown("OutBack"));
    EXPECT_EQ(near.Show("stops"), Shown(3.0));
    EXPECT_EQ(near.Show("partner"), Shown("Far"));
    EXPECT_EQ(FieldTable(Find<Gauge>("Far")).Show("partner"), Shown("none"));

    EXPECT_EQ(near.Show("width"), std::nullopt);
    EXPECT_THAT(near.ShownNames(), IsSupersetOf({"enabled", "size", "turn", "ease", "stops", "partner"}));
}

}  // namespace
}  // namespace engine
