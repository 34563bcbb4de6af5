/*
 * Lays the pages out in a row and moves their parent strip with the pointer. OnStart must run
 * first, as dragging and snapping rely on the page width it measures. The strip's x runs from 0
 * for the first page into negative values for later ones.
 */
#include "game/flow/market/ui_page_view.h"

#include "engine/content/field_table.h"
#include "engine/ui/rectangle.h"

namespace game {
namespace {

constexpr float kSnapTime = 0.25f;  // seconds

}  // namespace

void UIPageView::OnStart() {
    // The fraction is dropped: a width of 1080.5 gives 1080, and three pages start at 0, 1080 and
    // 2160.
    pageWidth = static_cast<int>(Sibling<Rectangle>()->Extent().x);
    Log("Width: ", pageWidth);
    range = pageWidth * static_cast<int>(pages.size());
    for (size_t i = 0; i < pages.size(); ++i) {
        const Vec2 offset{static_cast<float>(i) * static_cast<float>(pageWidth), 0};
        pages[i]->SetOffsets(offset, offset);
    }
}

void UIPageView::OnDragBegan(Vec2 pointer) {
    // Stops a glide still under way, which would otherwise pull against the drag.
    if (sequence.IsActive()) sequence.Kill();
    lastDragPos = {pointer.x, pointer.y, 0};
    Log("BeginDragging");
}

void UIPageView::OnDragged(Vec2 pointer) {
    // Allows one page width of empty space past either end.
    const float x = std::clamp(pageParent->AnchoredPosition().x + (pointer.x - lastDragPos.x) * intensity,
                               static_cast<float>(-range), static_cast<float>(pageWidth));
    pageParent->SetAnchoredPosition({x, 0});
    lastDragPos = {pointer.x, pointer.y, 0};
}

void UIPageView::OnDragEnded() {
    // With no pages, the lower clamp bound of 1 would exceed the upper bound of 0.
    if (pages.empty()) return;
    // At x = -1500 and width 1080 the quotient is about -1.39, so the strip glides to page -1, at
    // -1080.
    const int nearest = RoundToInt(pageParent->AnchoredPosition().x / static_cast<float>(pageWidth));
    const int page = std::clamp(nearest, 1 - static_cast<int>(pages.size()), 0);
    Rectangle& strip = *pageParent;
    sequence = TweenValue(
        pageParent, [&strip] { return strip.AnchoredPosition(); },
        [&strip](Vec2 position) { strip.SetAnchoredPosition(position); },
        Vec2{static_cast<float>(page * pageWidth), 0}, kSnapTime);
    Log("Division: ", pageParent->AnchoredPosition());
}

void UIPageView::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("pages", pages);
    table.Required("pageParent", pageParent);
    table.Field("intensity", intensity);
    table.State("lastDragPos", lastDragPos);
    table.State("pageWidth", pageWidth);
    table.State("range", range);
}

}  // namespace game
