// Content that is not in a scene: loaded once per world, by name, and shared by all who refer to it.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/content_object.h"

namespace engine {

// An asset's file is a map of its fields, with `type:` naming its class where the reference leaves that open.
// The same map may be written in place of the name, for an asset that nothing else shares.
class Asset : public ContentObject {
public:
    // Where its files lie. A derived class may name another folder.
    static constexpr std::string_view kFolder = "data";

    // Its file's name; empty for one written in place.
    const std::string& Name() const { return name_; }

    // Called once it is loaded and checked.
    virtual void OnEnabled() {}

private:
    friend class Content;

    std::string name_;
};

}  // namespace engine
