// A scene's daylight: the sky's gradient, the sun and the haze in the distance.
#pragma once

#include "engine/scene/listed_component.h"

namespace engine {

// A fine day, unless content says otherwise.
struct Daylight {
    Color zenith{0.27f, 0.64f, 0.98f};
    Color horizon{0.80f, 0.93f, 1.0f};     // also the colour of the fog
    Vec3 sunDirection{0.4f, -0.8f, 0.5f};  // the way its light travels
    Color sunLight{0.36f, 0.33f, 0.24f};
    // What reaches a face from above, and from below, also in the shade.
    Color skyLight{0.74f, 0.77f, 0.86f};
    Color groundLight{0.66f, 0.63f, 0.66f};
    float fogStart = 25;  // metres from the camera
    float fogEnd = 140;
};

class Sky final : public ListedComponent<Sky> {
public:
    // That of the scene's sky; a scene may do without one.
    static const Daylight& CurrentDaylight();

    void Describe(FieldTable& table) override;
    void OnLoaded() override;

    Daylight daylight;
};

}  // namespace engine
