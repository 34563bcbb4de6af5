/*
 * Answers what field reading needs beyond the value: types and assets come from the current
 * Content, scene objects from the owner, and work that needs finished objects is queued by Later
 * until Checks::Run.
 */
#include "engine/content/reader.h"

#include "engine/content/content.h"
#include "engine/content/field_table.h"

namespace engine {

void Reader::Checks::Run() {
    for (size_t i = 0; i < pending_.size(); ++i) {
        // Moved out first, because a check may call Later, which can reallocate the vector; the
        // loop by index also reaches checks added that way.
        const auto [where, check] = std::move(pending_[i]);
        try {
            check();
        } catch (const ContentError& error) {
            if (error.HasLocation()) throw;
            throw ContentError(where, error.what());
        } catch (const EmptyReference& error) {
            throw ContentError(where, error.what());
        }
    }
    pending_.clear();
}

const TypeRegistry& Reader::Types() const {
    return Use<Content>().Types();
}

void Reader::ReadObject(ContentObject& target, const Node& fields) {
    FieldTable(target).Read(fields, *this);
    // Only a reference is kept, so the target must still be alive when the checks run.
    Later(fields, [&target] { target.OnLoaded(); });
}

SceneObject& Reader::FindObject(const Node& path) const {
    const std::string& text = path.Scalar("an object's name");
    if (!owner_) path.Fail("an asset cannot refer to a scene object");
    const Ref<SceneObject> found = owner_->FindNearest(text);
    if (!found)
        path.Fail(
            Text("expected an object named \"", text, "\" near \"", owner_->Path(), "\"; there is none"));
    return *found;
}

void Reader::Later(const Node& node, std::function<void()> check) {
    checks_.pending_.emplace_back(node.Where(), std::move(check));
}

Asset& Reader::LoadAsset(const Node& nameOrFields, const AssetKind& kind) const {
    return Use<Content>().LoadAsset(nameOrFields, kind);
}

}  // namespace engine
