// A corridor that holds the runner to a share of its top speed up to an end point, and may send a stream of
// boxes sliding down it at the runner.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "game/level/trigger.h"

namespace engine {
class Template;
}

namespace game {

// The boxes come in at the first move point and slide on through the others in turn, towards lower x; one
// that has passed the last waits there, hidden, to come in again. The stream never stops, not even for a
// revive, and each accepted entry starts one more.
class RentalCorridorTrigger final : public Trigger {
public:
    void OnTrigger(SceneObject& entrant) override;
    void Describe(FieldTable& table) override;
    void DrawMarkers(Markers& markers) const override;

private:
    // A box of the stream, and the move point it is heading for.
    struct Box {
        Ref<engine::SceneObject> SceneObject;
        int TargetPoint = 1;
    };

    void OnLoaded() override;

    Routine BoxSpawner();
    Box CreateBox(Vec3 position);
    // Slides each box on towards its point; the place in the list of one that has passed the last, if any.
    std::optional<size_t> SlideBoxes(std::vector<Box>& travelling);

    Ref<engine::SceneObject> endPoint;
    bool createObstacles = false;
    std::vector<Ref<engine::Template>> boxTemplates;  // picked at random
    std::vector<Ref<engine::SceneObject>> boxesMovePoints;
    float boxSpeeds = 0;    // metres per second
    float boxDistance = 0;  // metres between two boxes
    float speed = 0;        // the share of the runner's top speed
};

}  // namespace game
