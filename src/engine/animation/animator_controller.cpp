/*
 * Turns the written form of a controller into a graph of parameters, states and transitions that
 * refer to each other by index. Loading first gathers the raw sections, and a reader then collects
 * the included files and works through them section by section, since states need parameters and
 * poses, and transitions need states. Clips written inside a state belong to the controller, while
 * others are loaded as assets; the graph only points at both. An override controller reads no
 * sections of its own: it copies a finished graph and exchanges clip pointers in it.
 */
#include "engine/animation/animator_controller.h"

#include <set>
#include <string>

#include "engine/content/content.h"
#include "engine/content/field_table.h"
#include "engine/content/library.h"

namespace engine {
namespace {

using Test = StateGraph::Condition::Test;

constexpr float kUsualFade = 0.1f;  // seconds

template <class List>
std::vector<std::string_view> NamesIn(const List& list) {
    std::vector<std::string_view> names;
    for (const auto& item : list) names.push_back(item.name);
    return names;
}

// A single value stands for a list of one.
std::vector<Node> OneOrMany(const Node& node) {
    return node.IsScalar() ? std::vector{node} : node.Items();
}

float NumberOr(const Node& node, float fallback) {
    // A negative number is refused, and a written 0 is kept. Only a missing value gets the
    // fallback.
    if (node && node.Number() < 0) node.FailExpecting("0 or more");
    return node ? static_cast<float>(node.Number()) : fallback;
}

// Reads a controller's file and those that it includes, one section of them all at a time, so that each may
// use what any other declares.
class GraphReader {
public:
    // The states of the finished graph point at clips in ownClips, so that list must live as long
    // as the graph does.
    GraphReader(Reader& reader, std::vector<std::unique_ptr<AnimationClip>>& ownClips)
        : reader_(reader), ownClips_(ownClips) {}

    // Callable only on a temporary, because it moves the graph out and leaves the reader spent.
    StateGraph Read(const Node& fields) && {
        // The controller's own file goes first, so its first state becomes the entry state. If it
        // has none, the first state found among the includes does.
        files_.push_back(fields);
        for (const Node& name : OneOrMany(fields["include"])) Include(name);
        ForEachEntry("parameters", &GraphReader::AddParameter);
        ForEachEntry("poses", &GraphReader::AddPose);
        ForEachEntry("states", &GraphReader::AddState);
        if (graph_.states.empty()) throw ContentError("expected at least one state");
        // Transitions come last, when the states of all files have their indices, so one file may
        // lead to a state that another declares.
        for (const Node& file : files_) {
            for (const Node& transition : file["transitions"].Items()) AddTransition(transition);
        }
        return std::move(graph_);
    }

private:
    void Include(const Node& name) {
        Library& library = Use<Content>().Files();
        const std::string_view pattern = name.Scalar("a file's name");
        if (pattern.ends_with('*')) {
            for (const std::string_view file : library.Names(AnimatorController::kFolder)) {
                // The text before the star is a prefix: "hero*" takes in "heroRun" and "heroJump",
                // and "*" alone takes in the whole folder.
                if (!file.starts_with(pattern.substr(0, pattern.size() - 1))) continue;
                Include(Node::MakeScalar(name.Where(), std::string(file)));
            }
            return;
        }
        // A file is taken in once, however many files include it.
        if (!included_.insert(std::string(pattern)).second) return;
        // The name was marked as included before this read, so two included files that name each
        // other do not recurse for ever.
        files_.push_back(library.Constants().Substitute(library.Read(AnimatorController::kFolder, name)));
        files_.back().AllowKeys({"include", "parameters", "poses", "states", "transitions"});
        // A copy, because the calls below add to files_ and may move its elements.
        const Node file = files_.back();
        for (const Node& inner : OneOrMany(file["include"])) Include(inner);
    }

    void ForEachEntry(std::string_view section, void (GraphReader::*add)(const Node&, const Node&)) {
        for (const Node& file : files_) {
            for (const auto& [name, value] : file[section].Entries()) (this->*add)(name, value);
        }
    }

    // Written as its kind, or as the initial value of a float or a bool.
    void AddParameter(const Node& name, const Node& value) {
        StateGraph::Parameter parameter{name.Scalar(), name.Scalar(), ParameterKind::Float};
        const std::string& text = value.Scalar("float, int, bool, trigger or an initial value");
        // A number makes a float: "3" gives a Float that starts at 3. An int is declared by its
        // kind alone and starts at 0.
        if (const std::optional<double> number = ParseNumber(text)) {
            parameter.initial = static_cast<float>(*number);
        } else {
            using enum ParameterKind;
            constexpr std::array kKinds{Float, Int, Bool, Trigger, Bool, Bool};
            // The kinds line up with the words: "true" is the fifth word and gives Bool, and the
            // next line then sets its initial value to 1. The word "trigger" gives Trigger and 0.
            parameter.kind = kKinds[ReadEnum(value, {"float", "int", "bool", "trigger", "true", "false"})];
            parameter.initial = text == "true";
        }

        // Files may declare the same parameter again if kind and initial value agree; the first
        // declaration keeps its index.
        const std::optional<size_t> earlier = graph_.FindParameter(parameter.id);
        if (!earlier) return graph_.parameters.push_back(parameter);
        const StateGraph::Parameter& other = graph_.parameters[*earlier];
        if (other.kind != parameter.kind || other.initial != parameter.initial) {
            name.Fail(Text('"', parameter.name, "\" is declared differently elsewhere"));
        }
    }

    void AddPose(const Node& name, const Node& pose) {
        // Names of poses are shared by all the files, and unlike a parameter a pose may not be
        // repeated.
        if (!poses_.emplace(name.Scalar(), pose).second) name.Fail("there is a pose of that name already");
    }

    void AddState(const Node& name, const Node& fields) {
        // Checked before ClipOf runs, which may create a clip for this state.
        if (graph_.FindState(name.Scalar())) name.Fail("there is a state of that name already");
        StateGraph::State state{name.Scalar(), &ClipOf(name.Scalar(), fields), NumberOr(fields["speed"], 1)};
        if (const Node parameter = fields["speedBy"]) {
            state.speedParameter = ParameterNamed(parameter);
            if (KindOf(*state.speedParameter) != ParameterKind::Float) parameter.FailExpecting("a float");
        }
        state.behaviours = fields["behaviours"];
        graph_.states.push_back(std::move(state));
    }

    const AnimationClip& ClipOf(const std::string& state, const Node& fields) {
        if (const Node name = fields["clip"]) {
            fields.AllowKeys({"clip", "speed", "speedBy", "behaviours"});
            // The state being read is not in the graph yet, so only states before it are found. A
            // name that matches none of them is loaded as a clip's file, even if a later state
            // bears it.
            const std::optional<size_t> earlier = graph_.FindState(name.Scalar("a state's or a file's name"));
            return earlier ? *graph_.states[*earlier].clip : reader_.LoadAsset<AnimationClip>(name);
        }
        // Without "clip", the state's remaining fields are themselves the clip, so the keys that
        // belong to the state are taken out first.
        const Node clip = fields.Without("speed").Without("speedBy").Without("behaviours");
        // Held by pointer, so the clip's address stays good while the list grows. Poses must have
        // been read by now, as the clip receives them.
        return *ownClips_.emplace_back(std::make_unique<AnimationClip>(state, clip, poses_));
    }

    void AddTransition(const Node& fields) {
        fields.AllowKeys({"from", "to", "if", "after", "fade"});
        StateGraph::Transition transition{StateNamed(fields.Require("to"))};
        for (const Node& text : OneOrMany(fields["if"])) {
            const size_t parameter = transition.conditions.emplace_back(ReadCondition(text)).parameter;
            transition.usesTrigger |= KindOf(parameter) == ParameterKind::Trigger;
        }
        // With nothing to test, a transition waits for one full pass of the clip; with conditions
        // it may happen at once. A written "after" replaces either default.
        transition.after = NumberOr(fields["after"], transition.conditions.empty() ? 1 : 0);
        transition.fade = NumberOr(fields["fade"], kUsualFade);

        for (const Node& from : OneOrMany(fields.Require("from"))) {
            // Each source gets its own copy of the transition. The word "any" is taken before
            // states are looked up, so it does not reach a state of that name.
            const bool any = from.Scalar() == "any";
            (any ? graph_.fromAnyState : graph_.states[StateNamed(from)].transitions).push_back(transition);
        }
    }

    StateGraph::Condition ReadCondition(const Node& text) const {
        // For example, "Speed > 1" becomes Greater with 1, "Grounded" becomes Unequal with 0, and
        // "not Grounded" becomes Equal with 0.
        const std::vector<std::string_view> words = Split(text.Scalar("a condition"), ' ');
        const auto word = [&](size_t i) { return Node::MakeScalar(text.Where(), std::string(words[i])); };
        const bool negated = words.size() == 2 && words[0] == "not";
        if (words.size() != 1 && words.size() != 3 && !negated) {
            text.FailExpecting("\"Name\", \"not Name\" or a comparison such as \"Name > 1\"");
        }

        const size_t parameter = ParameterNamed(word(negated ? 1 : 0));
        const ParameterKind kind = KindOf(parameter);
        const bool isNumber = kind == ParameterKind::Float || kind == ParameterKind::Int;
        // Numbers need a comparison of three words, while bools and triggers must do without one.
        // A trigger cannot be negated either.
        if (isNumber != (words.size() == 3) || (negated && kind == ParameterKind::Trigger)) {
            text.Fail(Text("a parameter of the kind ", kind, " cannot be tested like this"));
        }
        if (!isNumber) return {parameter, negated ? Test::Equal : Test::Unequal, 0};
        // The signs stand in the order of the Test enumeration, because the index is cast straight
        // to it.
        const auto test = static_cast<Test>(ReadEnum(word(1), {"<", ">", "==", "!="}));
        return {parameter, test, static_cast<float>(word(2).Number())};
    }

    ParameterKind KindOf(size_t parameter) const { return graph_.parameters[parameter].kind; }

    size_t ParameterNamed(const Node& name) const {
        const std::optional<size_t> found = graph_.FindParameter(name.Scalar());
        if (!found) name.FailUnknown("parameter", NamesIn(graph_.parameters));
        return *found;
    }

    size_t StateNamed(const Node& name) const {
        const std::optional<size_t> found = graph_.FindState(name.Scalar("a state's name"));
        if (!found) name.FailUnknown("state", NamesIn(graph_.states));
        return *found;
    }

    Reader& reader_;
    std::vector<std::unique_ptr<AnimationClip>>& ownClips_;
    std::vector<Node> files_;
    std::set<std::string> included_;
    NamedPoses poses_;
    StateGraph graph_;
};

}  // namespace

std::optional<size_t> StateGraph::FindParameter(const ParameterId& id) const {
    // When nothing matches, find returns the end, whose index equals the size, and that becomes an
    // empty result.
    const size_t index = std::ranges::find(parameters, id, &Parameter::id) - parameters.begin();
    return index < parameters.size() ? std::optional(index) : std::nullopt;
}

std::optional<size_t> StateGraph::FindState(std::string_view name) const {
    const size_t index = std::ranges::find(states, name, &State::name) - states.begin();
    return index < states.size() ? std::optional(index) : std::nullopt;
}

std::vector<const AnimationClip*> AnimatorController::Clips() const {
    std::vector<const AnimationClip*> clips;
    for (const StateGraph::State& state : graph_.states) {
        // States may share a clip by naming each other's, so repeats are left out. Clips are
        // compared by address.
        if (std::ranges::count(clips, state.clip) == 0) clips.push_back(state.clip);
    }
    return clips;
}

void AnimatorController::Describe(FieldTable& table) {
    // Only stores the sections as written; OnLoaded makes the graph from them.
    GatherFields(table, {"include", "parameters", "poses", "states", "transitions"}, written_);
}

void AnimatorController::OnLoaded() {
    Reader::Checks checks;
    Reader reader(*this, nullptr, checks);
    // The exchange empties written_, as the raw nodes are not needed once the graph has been read.
    graph_ = GraphReader(reader, ownClips_).Read(Node::MakeMap({}, std::exchange(written_, {})));
}

void AnimatorOverrideController::Override(const AnimationClip& original, const AnimationClip& replacement) {
    for (StateGraph::State& state : graph_.states) {
        // Compares with the clip that a state has now, and changes every state that shares it. A
        // state whose clip was replaced earlier no longer matches the first original.
        if (state.clip == &original) state.clip = &replacement;
    }
}

void AnimatorOverrideController::Describe(FieldTable& table) {
    table.Custom("base", [this](const Node& name, Reader& reader) {
        // Copies the graph, so overrides leave the base unchanged. The copied states still point
        // at clips that the base owns.
        graph_ = reader.LoadAsset<AnimatorController>(name).Graph();
    });
    table.Custom("clips", [this](const Node& clips, Reader& reader) {
        // Reads the graph that "base" filled in, so "base" has to be handled first.
        const std::vector<const AnimationClip*> originals = Clips();
        std::vector<std::string_view> names;
        for (const AnimationClip* clip : originals) names.push_back(clip->Name());
        for (const auto& [name, replacement] : clips.Entries()) {
            // The names were listed in the order of the originals, so the index of a name picks
            // its clip. An unlisted name has no clip to replace.
            Override(*originals[ReadEnum(name, names)], reader.LoadAsset<AnimationClip>(replacement));
        }
    });
}

void AnimatorOverrideController::OnLoaded() {
    // Does not call the parent's version, which would read a graph from sections that this class
    // does not take. A loaded base has at least one state, so an empty graph means that none was
    // given.
    if (graph_.states.empty()) throw ContentError("expected a \"base\" controller");
}

}  // namespace engine
