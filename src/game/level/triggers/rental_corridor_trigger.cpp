#include "game/level/triggers/rental_corridor_trigger.h"

#include <deque>

#include "engine/content/field_table.h"
#include "engine/content/template.h"
#include "engine/render/markers.h"
#include "game/player/modules/corridor_controller.h"

namespace game {
namespace {

constexpr int kFirstBoxes = 3;              // laid along the first leg when the stream starts
constexpr float kPointMarkerRadius = 0.2f;  // metres
constexpr Color kPathColor{0, 1, 0, 1};
constexpr Color kEndColor{1, 0, 0, 1};

}  // namespace

void RentalCorridorTrigger::OnTrigger(SceneObject& entrant) {
    if (!Admit(entrant)) return;
    if (createObstacles) StartRoutine(BoxSpawner());
    entrant.Get<CorridorController>()->OnCorridor(endPoint, speed);
}

// The first pass lays out the first boxes; then one pass a frame.
Routine RentalCorridorTrigger::BoxSpawner() {
    std::deque<Box> waiting;
    std::vector<Box> travelling;
    const Vec3 along = Normalized(boxesMovePoints[1]->Position() - boxesMovePoints[0]->Position());
    for (int i = 0; i < kFirstBoxes; ++i) {
        travelling.push_back(CreateBox(boxesMovePoints[0]->Position() + along * (boxDistance * i)));
    }
    double lastSpawn = Time().Now();

    while (true) {
        // A box comes in at the start each time the stream has moved on by one spacing: a waiting one when
        // there is one, a new one otherwise.
        if (Time().Now() - lastSpawn > boxDistance / boxSpeeds) {
            lastSpawn = Time().Now();
            if (waiting.empty()) {
                travelling.push_back(CreateBox(boxesMovePoints[0]->Position()));
            } else {
                Box box = waiting.front();
                waiting.pop_front();
                box.SceneObject->SetPosition(boxesMovePoints[0]->Position());
                box.TargetPoint = 1;
                box.SceneObject->SetActive(true);
                travelling.push_back(box);
            }
        }

        if (const std::optional<size_t> passed = SlideBoxes(travelling)) {
            travelling[*passed].SceneObject->SetActive(false);
            waiting.push_back(travelling[*passed]);
            travelling.erase(travelling.begin() + static_cast<std::ptrdiff_t>(*passed));
        }
        co_await NextFrame();
    }
}

RentalCorridorTrigger::Box RentalCorridorTrigger::CreateBox(Vec3 position) {
    const engine::Template& kind = *boxTemplates[Random().Int(0, static_cast<int>(boxTemplates.size()))];
    return {.SceneObject = kind.Instantiate(position, {}, Object()), .TargetPoint = 1};
}

// Only one box a pass leaves the stream: of those past the last point, the one furthest down the list.
std::optional<size_t> RentalCorridorTrigger::SlideBoxes(std::vector<Box>& travelling) {
    std::optional<size_t> passed;
    for (size_t i = 0; i < travelling.size(); ++i) {
        Box& box = travelling[i];
        const Vec3 target = boxesMovePoints[box.TargetPoint]->Position();
        SceneObject& object = *box.SceneObject;
        object.SetPosition(object.Position() +
                           Normalized(target - object.Position()) * (boxSpeeds * FrameTime()));
        if (object.Position().x >= target.x) continue;
        if (box.TargetPoint + 1 < static_cast<int>(boxesMovePoints.size())) {
            ++box.TargetPoint;
        } else {
            passed = i;
        }
    }
    return passed;
}

// The stream needs a leg to slide along and a box to send, and boxes that did not move on down the corridor
// would be sent in without end.
void RentalCorridorTrigger::OnLoaded() {
    if (speed < 0 || speed > 1) throw ContentError("expected a speed from 0 to 1");
    if (!createObstacles) return;
    if (boxesMovePoints.size() < 2) throw ContentError("expected at least two boxesMovePoints");
    if (boxTemplates.empty()) throw ContentError("expected at least one of boxTemplates");
    if (boxSpeeds <= 0 || boxDistance <= 0) throw ContentError("expected boxSpeeds and boxDistance above 0");
}

void RentalCorridorTrigger::Describe(FieldTable& table) {
    Trigger::Describe(table);
    table.Required("endPoint", endPoint);
    table.Field("createObstacles", createObstacles);
    table.Field("boxTemplates", boxTemplates);
    table.Field("boxesMovePoints", boxesMovePoints);
    table.Field("boxSpeeds", boxSpeeds);
    table.Field("boxDistance", boxDistance);
    table.Field("speed", speed);
}

// The boxes' path, point by point, and where the corridor lets the runner go.
void RentalCorridorTrigger::DrawMarkers(Markers& markers) const {
    Trigger::DrawMarkers(markers);
    for (size_t i = 0; i < boxesMovePoints.size(); ++i) {
        if (!boxesMovePoints[i]) continue;
        const Vec3 point = boxesMovePoints[i]->Position();
        markers.Sphere(point, kPointMarkerRadius, kPathColor);
        if (i + 1 < boxesMovePoints.size() && boxesMovePoints[i + 1]) {
            markers.Line(point, boxesMovePoints[i + 1]->Position(), kPathColor);
        }
    }
    if (endPoint) markers.Sphere(endPoint->Position(), kPointMarkerRadius, kEndColor);
}

}  // namespace game
