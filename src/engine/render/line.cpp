#include "engine/render/line.h"

#include "engine/content/field_table.h"

namespace engine {

Vec3 Line::DrawnPoint(size_t index) const {
    if (through.empty()) return local ? Object().DrawnPose().ToWorld(points[index]) : points[index];
    // An end whose object is gone falls back to the line's own.
    return (through[index] ? *through[index] : Object()).DrawnPose().position;
}

void Line::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("points", points);
    table.Field("local", local);
    table.Field("through", through);
    table.Field("width", width);
    table.Field("color", color);
}

}  // namespace engine
