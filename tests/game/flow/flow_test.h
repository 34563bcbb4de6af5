// The fixture of the level-loop tests: the runner's fixture on a real save file in a folder of the test's
// own, with a mission list and small machines written as in content.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/machine/state_machine.h"
#include "platform/save/temporary_folder.h"
#include "platform/storage.h"
#include "support/runner_test.h"
#include "support/view_names.h"

namespace game {

// The canvas with the twelve screens of a UIManager, each named after its field, as one entry of a scene:
// "{name: Screen, ...}". `extra` adds components to the views it names; `more` adds objects beside them.
inline std::string Screens(const std::map<std::string, std::string>& extra = {}, std::string_view more = "") {
    std::string views, references;
    for (const std::string name : kViewNames) {
        const auto own = extra.find(name);
        views += Text("{name: ", name, ", Rectangle: {anchor: Fill}, UIAnimatable: {}",
                      own == extra.end() ? "" : ", " + own->second, "}, ");
        references += Text(name, ": ", name, ", ");
    }
    return Text("{name: Screen, Canvas: {}, UIManager: {", references, "}, children: [", views, more, "]}");
}

class FlowTest : public RunnerTest {
protected:
    FlowTest() { Forget(); }

    // A new world on an empty save, for the next case of a table.
    void Forget() {
        auto fresh = std::make_unique<platform::TemporaryFolder>();
        saveFolder = fresh->Path();
        NewWorld();  // which lets go of the old save
        folder = std::move(fresh);
    }

    // data/levels.yaml: `count` levels, level i at place i of the build.
    void AddMissionList(int count, std::string_view extra = "") {
        std::string entries;
        for (int i = 1; i <= count; ++i) entries += Text(i > 1 ? ", " : "", "{SceneIndex: ", i, "}");
        AddFile("data/levels.yaml", Text("SerializedData: [", entries, "]\n", extra));
    }

    // The runner at the origin of a street, the cameras, and the level's object, whose ReviveManager lists
    // `checkPoints` and whose machine drives the runner, unless it is not `driven`; `objects` beside them.
    // Runs the first frame.
    void StartLevel(std::string_view objects, std::string_view checkPoints = "[]", bool driven = true) {
        LoadScene(Text("- {use: runner}\n- {use: camera-rig}\n", kStreet,
                       "- name: Level\n  ReviveManager: {checkPoints: ", checkPoints, R"(}
  StateMachine:
    states:
      Playing:
        do: [InitializeCharacter: {Character: Runner})",
                       driven ? ", ControlCharacter: {Character: Runner}" : "", "]\n", objects));
        runner = Find("Runner");
        player = runner->Get<Player>();
        jumps = runner->Get<JumpController>();
        body = runner->Get<RigidBody>();
        RunFrames(1);
    }

    // One machine named Flow, written as in content, beside `objects`.
    void LoadFlow(std::string_view machine, std::string_view objects = "") {
        LoadScene(Text("- name: Flow\n  StateMachine:\n", machine, objects));
    }
    StateMachine& Flow() { return Find<StateMachine>("Flow"); }
    std::string State() { return std::string(Flow().ActiveStateName()); }

    platform::KeyValueStore& Save() { return platform::SaveFile(); }
    template <class T>
    static T GlobalValue(std::string_view name) {
        return Global<T>(name).Get();
    }

    std::unique_ptr<platform::TemporaryFolder> folder;
};

}  // namespace game
