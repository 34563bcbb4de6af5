/*
 * Looks classes up by name and creates them, accepting only those that pass the caller's test for
 * a base class.
 */
#include "engine/content/type_registry.h"

#include "engine/core/text.h"

namespace engine {

bool TypeRegistry::IsA(const ContentObject& object, std::string_view typeName) const {
    const auto found = types_.find(typeName);
    return found != types_.end() && found->second.is(object);
}

std::unique_ptr<ContentObject> TypeRegistry::Create(const Node& name, std::string_view what,
                                                    Test fits) const {
    // The test needs an object, so one is made, and dropped if it does not fit.
    const auto make = [fits](const Type& type) {
        std::unique_ptr<ContentObject> object = type.make();
        return object && fits(*object) ? std::move(object) : nullptr;
    };
    if (const auto found = types_.find(name.Scalar()); found != types_.end()) {
        if (auto object = make(found->second)) return object;
    }

    std::vector<std::string_view> fitting;
    // Calls each registered factory, so constructors run just to list the fitting names.
    for (const auto& [typeName, type] : types_) {
        if (make(type)) fitting.push_back(typeName);
    }
    name.FailUnknown(what, fitting);
}

}  // namespace engine
