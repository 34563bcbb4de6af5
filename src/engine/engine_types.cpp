/*
 * Hands the engine's classes to a TypeRegistry as template arguments, which is why their headers
 * are included here. The general actions are the exception: RegisterGeneralActions adds them from
 * their own file. Objects are later created by name through such a registry, as
 * StateMachine::ReadAction does with Create, so a new class has to join one of these lists before
 * content can use it.
 */
#include "engine/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/rope.h"
#include "engine/animation/spine_sway.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/type_registry.h"
#include "engine/machine/general_actions.h"
#include "engine/machine/state_machine.h"
#include "engine/navigation/agent.h"
#include "engine/navigation/obstacle.h"
#include "engine/navigation/surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/graphics.h"
#include "engine/render/line.h"
#include "engine/render/model_sprite.h"
#include "engine/render/particles.h"
#include "engine/render/sky.h"
#include "engine/scene/component.h"
#include "engine/timeline/signal_receiver.h"
#include "engine/timeline/timeline_director.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"

namespace engine {

// Nothing is kept here: it all goes into the registry passed in, so a second registry needs a call
// of its own.
void RegisterEngineTypes(TypeRegistry& types) {
    // Scene
    types.Add<Component>();

    // Physics
    types.Add<RigidBody, RagdollJoint, Collider, BoxCollider, SphereCollider, CapsuleCollider>();

    // State machines
    types.Add<StateMachine>();
    // The action classes are defined inside general_actions.cpp and cannot be named here. Without
    // this call a registry filled only by this function would have no Wait or Send to create for a
    // machine's states.
    RegisterGeneralActions(types);

    // Animation
    types.Add<SpineSway, Rope, RopePin>();
    types.Add<Animator, AnimatorOverrideController>();
    types.Add<TimelineDirector, SignalReceiver>();

    // Drawing
    types.Add<Shape, Material, BlobShadow, Line, ParticleSystem>();
    types.Add<Sky, PostProcessing, ShaderVariantCollection>();

    // Cameras
    types.Add<VirtualCamera, CameraBrain, ImpulseSource>();
    types.Add<Camera>();

    // Sound
    types.Add<AudioSource, AudioListener>();

    // Navigation
    types.Add<NavigationSurface, NavigationLink, NavigationObstacle, NavigationAgent>();

    // Canvas
    types.Add<Canvas, CanvasGroup, Clip, Rectangle, Layout>();
    types.Add<Sprite, ModelSprite, Image, TextLabel>();
    types.Add<Button, ScrollView, TextInput>();
}

}  // namespace engine
