// The fixture of the state behaviours' tests: a model whose animator rests in Idle and plays Act while its
// bool Go is true, with the behaviours under test on Act.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/content/field_table.h"
#include "support/world_test.h"

namespace game {

using namespace engine;

// What the model has besides its animator.
struct ModelScene {
    std::string parameters;           // besides Go: "Barking: bool, Level: 2"
    std::string act = "length: 0.5";  // Act's clip
    std::string extras;               // more of the model's entry: "at: [1, 0, 0], AudioSource: {}"
    std::string parent;               // if any, the model is the child of Body, which has this
    std::string scene;                // more objects beside the model
};

class StateBehaviourTest : public WorldTest {
protected:
    // `behaviours` is Act's list: "{PlayAudio: {AudioClip: bark}}".
    static std::string SceneOf(const std::string& behaviours, const ModelScene& model = {}) {
        const std::string controller =
            Text("{parameters: {Go: bool", model.parameters.empty() ? "" : ", ", model.parameters,
                 "}, states: {Idle: {}, Act: {", model.act, ", behaviours: [", behaviours,
                 "]}}, transitions: [{from: Idle, to: Act, if: [Go], fade: 0}, "
                 "{from: Act, to: Idle, if: [not Go], fade: 0}]}");
        const std::string entry = Text("{name: Model, Animator: {controller: ", controller, "}",
                                       model.extras.empty() ? "" : ", ", model.extras, "}");
        const std::string placed =
            model.parent.empty() ? entry : Text("{name: Body, ", model.parent, ", children: [", entry, "]}");
        return Text("- ", placed, "\n", model.scene);
    }

    // Loads it and runs the first frame, which enters Idle.
    void LoadModel(const std::string& behaviours, const ModelScene& model = {}) {
        LoadScene(SceneOf(behaviours, model));
        animator = Find("Model").Get<Animator>();
        RunFrames(1);
    }

    // Each runs the frame in which Act is entered or left.
    void EnterAct() {
        animator->SetBool("Go", true);
        RunFrames(1);
        ASSERT_EQ(animator->StateName(), "Act");
    }
    void LeaveAct() {
        animator->SetBool("Go", false);
        RunFrames(1);
        ASSERT_EQ(animator->StateName(), "Idle");
    }

    // A parameter as content sees it: a number, or "True" and "False".
    Shown Parameter(std::string_view name) const { return *FieldTable(*animator).Show(name); }

    Ref<Animator> animator;
};

}  // namespace game
