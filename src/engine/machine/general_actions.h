// The actions that any machine may use; docs/content.md lists their fields. Only content names them.
#pragma once

namespace engine {

class TypeRegistry;

void RegisterGeneralActions(TypeRegistry& types);

}  // namespace engine
