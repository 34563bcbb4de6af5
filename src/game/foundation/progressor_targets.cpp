/*
 * Turns a progress value into something visible through one SetValue per kind of target. The
 * animator and image kinds look for a component on their own object when they wake, but only if
 * content gave them none.
 */
#include "game/foundation/progressor_targets.h"

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "engine/ui/text_label.h"

namespace game::ZTUI {

void AnimatorProgressorTarget::OnLoaded() {
    // Done once here, so that SetValue need not convert the name for each step of a glide. A later
    // change of animatorParameter has no effect until this runs again.
    parameterHash = animatorParameter;
}

void AnimatorProgressorTarget::OnWake() {
    if (!animator) animator = Sibling<Animator>();
}

void AnimatorProgressorTarget::SetValue(float value) {
    // A value that arrives while the object is inactive is dropped, not kept for later.
    if (Object().IsActive()) animator->SetFloat(parameterHash, value);
}

void AnimatorProgressorTarget::Describe(FieldTable& table) {
    ProgressorTarget::Describe(table);
    table.Field("animator", animator);
    table.Field("animatorParameter", animatorParameter);
}

void ImageProgressorTarget::OnWake() {
    if (!image) image = Sibling<Image>();
}

void ImageProgressorTarget::SetValue(float value) {
    image->fillAmount = value;
}

void ImageProgressorTarget::Describe(FieldTable& table) {
    ProgressorTarget::Describe(table);
    table.Field("image", image);
}

// Unlike the animator and the image, the label is not looked up on waking, so `text` must be set.
void TextProgressorTarget::SetValue(float value) {
    // Halves go to the even neighbour.
    text->text = Text(prefix, RoundToInt(value * multiplier), suffix);
}

void TextProgressorTarget::Describe(FieldTable& table) {
    ProgressorTarget::Describe(table);
    table.Field("prefix", prefix);
    table.Field("suffix", suffix);
    table.Field("text", text);
    table.Field("multiplier", multiplier);
}

}  // namespace game::ZTUI
