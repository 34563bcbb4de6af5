/*
 * Edits one line of UTF-8 text and mirrors it in a label. Type applies the keys to value_, and
 * every change of value or focus ends in Show, which rebuilds the label's text and the
 * placeholder's visibility. The caret is added there and is not part of the value.
 */
#include "engine/ui/text_input.h"

#include "engine/content/field_table.h"
#include "engine/ui/canvas_input.h"

namespace engine {
namespace {

constexpr std::string_view kCaret = "|";

// In UTF-8, every byte of a character but its first looks like this.
bool Continues(char byte) {
    // The top two bits are 10. In "é", the bytes 0xC3 0xA9, the second matches and the first does
    // not.
    return (byte & 0xc0) == 0x80;
}

}  // namespace

void TextInput::SetValue(std::string value) {
    // Taken as it is; the limit on length is applied in Type.
    value_ = std::move(value);
    Show();
}

void TextInput::Type(std::string_view keys) {
    // Drops the trailing bytes and then the first one, so a character goes as a whole.
    const auto eraseLast = [this] {
        while (!value_.empty() && Continues(value_.back())) value_.pop_back();
        if (!value_.empty()) value_.pop_back();
    };
    for (const char key : keys) {
        if (key == CanvasInput::kBackspace) {
            eraseLast();
        } else if (static_cast<unsigned char>(key) >= ' ') {
            value_ += key;
        }
    }
    // Characters are the bytes less the continuing ones. Checked after all the keys, so a
    // character is not judged half received, and the surplus comes off the end.
    while (!value_.empty() && std::ssize(value_) - std::ranges::count_if(value_, Continues) > maxLength_)
        eraseLast();
    Show();
}

void TextInput::SetFocused(bool focused) {
    focused_ = focused;
    Show();
}

void TextInput::OnClick() {
    Use<CanvasInput>().Focus(this);
}

void TextInput::Show() {
    label_->text = Text(value_, focused_ ? kCaret : "");
    // Tests the label's text and not the value, so the caret alone hides the placeholder.
    if (placeholder_) placeholder_->SetActive(label_->text.empty());
}

void TextInput::Describe(FieldTable& table) {
    ClickHandler::Describe(table);
    table.Required("label", label_);
    table.Field("placeholder", placeholder_);
    table.Field("value", value_);
    table.Field("maxLength", maxLength_);
    table.Operation("SetValue", this, &TextInput::SetValue);
}

}  // namespace engine
