// What an animator plays: parameters, states with their clips, and the transitions between them.
// docs/animation.md shows how one is written.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/parameter_id.h"

namespace engine {

// Parameters and states are referred to by their places in these lists.
struct StateGraph {
    struct Parameter {
        std::string name;
        ParameterId id;
        ParameterKind kind;
        double initial = 0;
    };

    struct Condition {
        enum class Test { Less, Greater, Equal, Unequal };

        size_t parameter;
        Test test;
        double value;
    };

    struct Transition {
        size_t to;
        std::vector<Condition> conditions;
        float after = 0;  // passes of the clip that must have been played
        float fade = 0;   // seconds
        bool usesTrigger = false;
    };

    struct State {
        std::string name;
        const AnimationClip* clip = nullptr;
        float speed = 1;
        std::optional<size_t> speedParameter;
        Node behaviours;
        std::vector<Transition> transitions;
    };

    std::optional<size_t> FindParameter(const ParameterId& id) const;
    std::optional<size_t> FindState(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<State> states;  // the first is the entry state
    std::vector<Transition> fromAnyState;
};

class AnimatorController : public Asset {
public:
    static constexpr std::string_view kFolder = "animation";

    const StateGraph& Graph() const { return graph_; }
    // In the order of the states, each once.
    std::vector<const AnimationClip*> Clips() const;

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

protected:
    StateGraph graph_;

private:
    std::vector<Node::Entry> written_;
    std::vector<std::unique_ptr<AnimationClip>> ownClips_;
};

// Another controller with some of its clips replaced. One made in code must outlive its use by an animator.
class AnimatorOverrideController final : public AnimatorController {
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(const AnimatorController& base) { graph_ = base.Graph(); }

    // An animator sees the change when it is next given this controller.
    void Override(const AnimationClip& original, const AnimationClip& replacement);

    void Describe(FieldTable& table) override;
    void OnLoaded() override;
};

}  // namespace engine
