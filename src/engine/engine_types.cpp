#include "engine/engine_types.h"

#include "engine/content/type_registry.h"
#include "engine/scene/component.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    // Scene
    types.Add<Component>();

    // Physics

    // State machines

    // Animation

    // Drawing

    // Cameras

    // Sound

    // Navigation

    // Canvas
}

}  // namespace engine
