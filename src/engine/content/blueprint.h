// A tree of scene objects as content describes it, with every template, repeat and override worked in.
#pragma once

#include <string>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/math.h"

namespace engine {

class Library;

struct Blueprint {
    struct Component {
        Node type;
        Node fields;
    };

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    Pose pose;
    std::vector<Component> components;
    std::vector<Blueprint> children;

    // A nameless blueprint whose children are the scene's top objects.
    static Blueprint OfScene(Library& library, const Node& name);
    // One object, written as in a scene.
    static Blueprint OfObject(Library& library, const Node& entry);
};

}  // namespace engine
