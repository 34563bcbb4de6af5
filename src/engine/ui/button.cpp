/*
 * Adds a button's click listeners and its look settings to the fields inherited from ClickHandler.
 */
#include "engine/ui/button.h"

#include "engine/content/field_table.h"

namespace engine {

void Button::Describe(FieldTable& table) {
    ClickHandler::Describe(table);
    table.Field("onClick", onClick);
    table.Field("pressedScale", pressedScale);
    table.Field("greysOut", greysOut);
}

}  // namespace engine
