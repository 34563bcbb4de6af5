// A component whose live instances can be visited without searching the scene.
#pragma once

#include <vector>

#include "engine/scene/world.h"

namespace engine {

// `class Lamp : public ListedComponent<Lamp>`. An override of OnEnabled or OnDisabled calls its base.
template <class T>
class ListedComponent : public Component {
public:
    // In no particular order, but in the same one in every run.
    static const std::vector<T*>& AllLive() { return Use<List>().members; }

protected:
    void OnEnabled() override {
        std::vector<T*>& members = Use<List>().members;
        place_ = members.size();
        members.push_back(static_cast<T*>(this));
    }

    void OnDisabled() override {
        std::vector<T*>& members = Use<List>().members;
        members[place_] = members.back();
        members[place_]->place_ = place_;
        members.pop_back();
    }

private:
    struct List : Service {
        std::vector<T*> members;
    };

    size_t place_ = 0;
};

}  // namespace engine
