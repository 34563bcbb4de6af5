#pragma once

namespace engine {

class TypeRegistry;

// Registers every engine class that content may name.
void RegisterEngineTypes(TypeRegistry& types);

}  // namespace engine
