// The fixture of tests that listen: the world's sound is mixed by OpenAL's loopback device, as a player would
// hear it.
#pragma once

#include <vector>

#include "engine/audio/openal_output.h"
#include "support/world_test.h"

namespace engine {

// Left and right by turns.
using StereoMix = std::vector<float>;

class SoundTest : public WorldTest {
protected:
    // Runs that many seconds of frames, and returns what was mixed meanwhile.
    StereoMix Listen(double seconds);

    // The root mean square of the samples.
    static float Loudness(const StereoMix& mix);
    // Of channel 0, the left, or 1, the right.
    static float Loudness(const StereoMix& mix, int channel);
    // The pitch of a plain tone, from the number of times that it crosses zero.
    static float Hertz(const StereoMix& mix);

private:
    OpenAlOutput* output_ = nullptr;
    uint64_t world_ = 0;
    double owed_ = 0;  // frames of the mix that are due but not yet rendered
};

}  // namespace engine
