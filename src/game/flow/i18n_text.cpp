/*
 * Writes texts unchanged to the label on the same object; with ConvertOnStart, the label's own
 * text takes that path at start.
 */
#include "game/flow/i18n_text.h"

#include "engine/content/field_table.h"
#include "engine/ui/text_label.h"

namespace game {

void I18NText::OnStart() {
    textComponent = Sibling<TextLabel>();
    if (ConvertOnStart) SetText(textComponent->text);
}

void I18NText::SetText(std::string text, const std::vector<std::string>& /*args*/) {
    // Found here too, for a call that comes before OnStart.
    if (!textComponent) textComponent = Sibling<TextLabel>();
    textComponent->text = std::move(text);
}

void I18NText::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("ConvertOnStart", ConvertOnStart);
    table.Field("fontConverted", fontConverted);
}

}  // namespace game
