/*
 * Lists the label's fields after those of Graphic, and offers SetText as an operation that can be
 * called by name.
 */
#include "engine/ui/text_label.h"

#include "engine/content/field_table.h"

namespace engine {

void TextLabel::Describe(FieldTable& table) {
    Graphic::Describe(table);
    table.Field("text", text);
    table.Field("size", size);
    table.Field("align", align);
    table.Field("wrap", wrap);
    table.Operation("SetText", this, &TextLabel::SetText);
}

}  // namespace engine
