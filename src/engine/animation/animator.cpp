/*
 * Moves models each frame in the animation phase and answers game code that steers them. Enabling
 * an animator lists it with the service, which first advances the listed live ones and then runs
 * their IK passes, so IK listeners find the models already posed. Advancing hands control either
 * to a timeline's clip or to the state player, not to both. Parameter calls turn an id into an
 * index in the controller's graph and then read or write the player's value there. The player
 * belongs to one controller, so changing the controller releases it and builds another.
 */
#include "engine/animation/animator.h"

#include <map>

#include "engine/animation/limb_solver.h"
#include "engine/animation/state_player.h"
#include "engine/scene/world.h"

namespace engine {

// Runs the live animators, in the order in which they were enabled.
class Animators final : public Service {
public:
    void Add(Animator& animator) {
        // The flag stays set until Run drops the animator, so one that is disabled and enabled
        // again in between is not listed twice and keeps its place.
        if (!std::exchange(animator.listed_, true)) animators_.push_back(animator);
    }

    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        ForEach(&Animator::Advance);
        ForEach(&Animator::RunIKPass);
        // The assignment inside the test clears listed_ for an animator that is no longer live, so
        // that Add takes it again when it is next enabled.
        std::erase_if(animators_, [](const auto& one) { return !one || !(one->listed_ = one->IsLive()); });
    }

private:
    // By index: a clip may activate an object that has an animator of its own.
    void ForEach(void (Animator::*pass)()) {
        // The size is read anew on each turn, so an animator added during a pass still gets its
        // turn in that same pass. Iterators would not survive the growth of the vector.
        for (size_t i = 0; i < animators_.size(); ++i) {
            Animator* animator = animators_[i].Pointer();
            if (!animator || !animator->IsLive() || animator->Object().IsDestroyed()) continue;
            Guarded(animator, [=] { (animator->*pass)(); });
        }
    }

    std::vector<Ref<Animator>> animators_;
};

namespace {

std::optional<size_t> FindParameter(Ref<AnimatorController> controller, const ParameterId& id,
                                    ParameterKind kind) {
    const std::optional<size_t> index = controller ? controller->Graph().FindParameter(id) : std::nullopt;
    // A parameter of the right name but another kind counts as missing, so a float cannot be set
    // through SetBool.
    return index && controller->Graph().parameters[*index].kind == kind ? index : std::nullopt;
}

std::string NoSuchParameter(const ParameterId& id, ParameterKind kind) {
    return Text("the animator has no ", kind, " parameter \"", id.Name(), '"');
}

}  // namespace

struct Animator::TimelineDrive {
    // Holds a value exactly while a timeline drives the animator; IsDrivenByTimeline tests it.
    std::optional<std::pair<const AnimationClip*, double>> pose;
    std::unique_ptr<Rig> rig;  // for one without states, which has no rig of its own
    // A clip whose objects are not all there is bound as nothing, and refused once.
    std::map<const AnimationClip*, Rig::BoundClip> bound;
    // Kept between frames, as the place that Sample fills and Apply reads.
    Rig::Frame frame;

    // For a new controller, whose player brings a rig of its own: the clips are bound again there.
    void Forget() {
        // The bound clips were made by the rig in use until now, so they go together with it. The
        // pose stays, and a timeline that is still driving carries on with the new rig.
        if (rig) rig->Release();
        rig.reset();
        bound.clear();
    }
};

// Defined here because the header only declares the types behind the unique pointers, and deleting
// those needs the full types.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetFloat(const ParameterId& id, float value) {
    Write(id, ParameterKind::Float, value);
}

void Animator::SetInt(const ParameterId& id, int value) {
    Write(id, ParameterKind::Int, value);
}

void Animator::SetBool(const ParameterId& id, bool value) {
    Write(id, ParameterKind::Bool, value);
}

void Animator::SetTrigger(const ParameterId& id) {
    Write(id, ParameterKind::Trigger, 1);
}

void Animator::ResetTrigger(const ParameterId& id) {
    Write(id, ParameterKind::Trigger, 0);
}

float Animator::GetFloat(const ParameterId& id) const {
    return static_cast<float>(Read(id, ParameterKind::Float));
}

bool Animator::GetBool(const ParameterId& id) const {
    return Read(id, ParameterKind::Bool) != 0;
}

void Animator::RequireParameter(const ParameterId& id, ParameterKind kind) const {
    // Asks the controller alone, not the player, so it also works before OnLoaded has made a
    // player.
    if (!FindParameter(controller_, id, kind)) throw ContentError(NoSuchParameter(id, kind));
}

std::optional<size_t> Animator::Locate(const ParameterId& id, ParameterKind kind) const {
    // Without a player there is nowhere to keep a value, so even a parameter that the controller
    // has is then reported as missing.
    const std::optional<size_t> index = player_ ? FindParameter(controller_, id, kind) : std::nullopt;
    if (!index) LogError(Object().Path(), ": ", NoSuchParameter(id, kind));
    return index;
}

double Animator::Read(const ParameterId& id, ParameterKind kind) const {
    const std::optional<size_t> index = Locate(id, kind);
    return index ? player_->Value(*index) : 0;
}

void Animator::Write(const ParameterId& id, ParameterKind kind, double value) {
    if (const std::optional<size_t> index = Locate(id, kind)) player_->SetValue(*index, value);
}

void Animator::Play(const std::string& state) {
    // The index is only handed over as a request; the player acts on it when it advances.
    const std::optional<size_t> index = HasStates() ? controller_->Graph().FindState(state) : std::nullopt;
    if (!index) return LogError(Object().Path(), ": the animator has no state \"", state, '"');
    player_->Request(*index);
}

std::string_view Animator::StateName() const {
    return HasStates() ? controller_->Graph().states[player_->State()].name : std::string_view();
}

void Animator::SetController(Ref<AnimatorController> controller) {
    if (timeline_) timeline_->Forget();
    // These steps undo the old controller's work while the old player is still in place.
    if (HasStates()) player_->Rewind();
    if (limbs_) limbs_->Undo();
    // player_ is emptied before Release, so code that runs during the release finds no states
    // here. The local pointer keeps the old player alive until it is done.
    if (const std::shared_ptr<StatePlayer> old = std::exchange(player_, nullptr)) old->Release();
    controller_ = controller;
    if (controller) player_ = std::make_shared<StatePlayer>(*this, controller->Graph());
}

Ref<SceneObject> Animator::Bone(HumanoidBone bone) const {
    return Object().FindBelow(Text(bone));
}

Vec3 Animator::IKPosition(IKGoal goal) const {
    return Limbs().Position(goal);
}

void Animator::SetIKPosition(IKGoal goal, Vec3 position) {
    Limbs().SetPosition(goal, position);
}

void Animator::SetIKWeight(IKGoal goal, float weight) {
    Limbs().SetWeight(goal, weight);
}

LimbSolver& Animator::Limbs() const {
    // Made at the first use of a goal, so an animator without IK has nothing to undo or solve. It
    // is mutable because IKPosition, which is const, may be that first use.
    if (!limbs_) limbs_ = std::make_unique<LimbSolver>(Object());
    return *limbs_;
}

void Animator::Describe(FieldTable& table) {
    Component::Describe(table);
    table.Field("controller", controller_);
    table.Field("rootMotion", rootMotion_);
    table.Field("realTime", realTime_);
    table.Computed("state", [this] { return std::string(StateName()); });
    table.Operation("SetTrigger", this, &Animator::SetTrigger);
    table.Operation("ResetTrigger", this, &Animator::ResetTrigger);
    table.Operation("SetTrue", this, &Animator::SetTrue);
    table.Operation("SetFalse", this, &Animator::SetFalse);
    table.Operation("Play", this, &Animator::Play);
    // The parameters come from the graph, so they are described only once there is a player to
    // read them from.
    if (HasStates()) DescribeParameters(table);
}

void Animator::DescribeParameters(FieldTable& table) {
    const auto& parameters = controller_->Graph().parameters;
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].kind == ParameterKind::Float || parameters[i].kind == ParameterKind::Int) {
            table.Computed(parameters[i].name, [this, i] { return static_cast<float>(player_->Value(i)); });
        } else {
            table.Computed(parameters[i].name, [this, i] { return player_->Value(i) != 0; });
        }
    }
}

void Animator::OnLoaded() {
    // Loading has filled in controller_ alone; passing it through SetController builds the player
    // for it.
    SetController(controller_);
}

void Animator::OnEnabled() {
    Use<Animators>().Add(*this);
    if (player_) player_->Wake();
}

void Animator::OnDisabled() {
    // Rewinds only if the object itself went inactive. When just the component was disabled, the
    // object is still active and the player keeps its state.
    if (HasStates() && !Object().IsActive() && !IsDestroyed()) player_->Rewind();
}

void Animator::Advance() {
    // Comes before the returns below, so that it also happens under a timeline, for a resting
    // player and without states.
    if (limbs_) limbs_->Undo();
    if (IsDrivenByTimeline()) return PoseTimeline();
    if (!HasStates() || player_->IsResting()) return;
    // This copy keeps the player alive if a state's behaviour calls SetController in the middle of
    // Advance.
    const std::shared_ptr<StatePlayer> player = player_;
    player->Advance(realTime_ ? Time().RealFrameTime() : FrameTime());
}

void Animator::PoseTimelineClip(const AnimationClip& clip, double progress) {
    if (!timeline_) timeline_ = std::make_unique<TimelineDrive>();
    // Only notes what to show; Advance samples it, so the last call before the phase wins. The
    // clip is held by address and has to outlive its use here.
    timeline_->pose = {&clip, progress};
}

void Animator::ReleaseTimeline() {
    if (!IsDrivenByTimeline()) return;
    if (!player_) {
        // Nothing else poses it, so it stays where the timeline left it: at the frame that it was given last.
        PoseTimeline();
        // PoseTimeline has just made this rig if there was none, so it is not null here.
        timeline_->rig->Keep();
    }
    // Cleared last, as PoseTimeline reads the pose. A resting player would be skipped by Advance,
    // hence the wake.
    timeline_->pose.reset();
    if (player_) player_->Wake();
}

bool Animator::IsDrivenByTimeline() const {
    return timeline_ && timeline_->pose;
}

void Animator::PoseTimeline() {
    TimelineDrive& drive = *timeline_;
    if (!player_ && !drive.rig) drive.rig = std::make_unique<Rig>(Object());
    Rig& rig = player_ ? player_->GetRig() : *drive.rig;
    const auto [clip, progress] = *drive.pose;
    auto bound = drive.bound.find(clip);
    if (bound == drive.bound.end()) {
        // The empty entry goes in before Bind is tried. If Bind throws, the entry stays empty, and
        // later frames find it and return without logging again.
        bound = drive.bound.emplace(clip, Rig::BoundClip{}).first;
        try {
            bound->second = rig.Bind(*clip);
        } catch (const ContentError& error) {
            LogError(Object().Path(), ": a timeline cannot play \"", clip->Name(), "\" here: ", error.what());
        }
    }
    if (!bound->second.clip) return;
    rig.Sample(bound->second, progress, drive.frame);
    rig.Apply(drive.frame);
}

void Animator::RunIKPass() {
    OnIKPass.Invoke();
    // Tested after the listeners have run, so a solver that one of them has just created already
    // solves in this frame.
    if (limbs_) limbs_->Solve();
}

}  // namespace engine
