// Moves a tall rectangle up and down behind its own, by drag or wheel. Its object wants a Clip.
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/rectangle.h"

namespace engine {

// The content is a child whose anchor and pivot are at the top.
class ScrollView final : public DragHandler {
public:
    // 1 shows the top of the content and 0 its bottom; a value beyond them stops there.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);

    void Describe(FieldTable& table) override;

private:
    void OnDragBegan(Vec2 pointer) override;
    void OnDragged(Vec2 pointer) override;
    void OnDragEnded() override;
    void OnWheel(float notches) override;

    Routine Coast();
    // How far the content has been pushed up, and the most that it can be.
    float Offset() const { return content_->AnchoredPosition().y; }
    float Overhang() const;
    void SetOffset(float offset);

    Ref<Rectangle> content_;
    Vec2 lastPointer_;
    float speed_ = 0;  // units a second
};

}  // namespace engine
