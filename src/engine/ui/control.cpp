/*
 * Adds the interactable flag to the component's fields, and offers its setter as an operation.
 */
#include "engine/ui/control.h"

#include "engine/content/field_table.h"

namespace engine {

void ClickHandler::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("interactable", interactable);
    table.Operation("SetInteractable", this, &ClickHandler::SetInteractable);
}

}  // namespace engine
