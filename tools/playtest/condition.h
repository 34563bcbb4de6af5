// What `expect` and `until` test: PATH Type.field OP VALUE.
//
// The type is a component's class or a base of it, or `Object` for the scene object itself. A vector is
// compared by one axis (`Object.position.x`) or by its `length`. OP is one of == != < <= > >= contains, or
// ~= for a number within 0.05.
#pragma once

#include <string>

#include "engine/content/codec.h"
#include "playtest/script.h"

namespace playtest {

// The object at that path in the current scene, active or not.
engine::SceneObject& FindObject(const std::string& path);

// The value of `Type.field` on the object at `path`.
engine::Shown LookUp(const std::string& path, const std::string& field);
std::string ToText(const engine::Shown& value);

class Condition {
public:
    explicit Condition(Line& line);

    // An object that is not there (yet) fails the condition; a field that does not exist is a Failure.
    bool Holds() const;
    // What is there instead.
    std::string Seen() const;

private:
    std::string path_;
    std::string field_;
    std::string comparison_;
    std::string wanted_;
};

}  // namespace playtest
