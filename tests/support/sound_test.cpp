/*
 * Runs the world frame by frame, renders the matching stretch of sound from a loopback device, and
 * measures samples. Listen keeps its device and the unrendered remainder between calls, and
 * replaces both once the world's serial has changed.
 */
#include "support/sound_test.h"

namespace engine {
namespace {

constexpr int kChannels = 2;

}  // namespace

StereoMix SoundTest::Listen(double seconds) {
    // A new world has a new soundscape, which needs a device of its own.
    if (world_ != World::Current().Serial()) {
        world_ = World::Current().Serial();
        std::unique_ptr<OpenAlOutput> output = OpenAlOutput::OpenLoopback();
        // A plain pointer is kept for rendering, because the soundscape takes over the ownership.
        output_ = output.get();
        Use<Soundscape>().SetOutput(std::move(output));
        owed_ = 0;
    }
    StereoMix mix;
    for (int frame = 0; frame < std::lround(seconds * framesPerSecond); ++frame) {
        RunFrames(1);
        // What the device plays until the next frame comes.
        owed_ += static_cast<double>(kSampleRate) / framesPerSecond;
        // Only whole samples can be rendered, so the fraction is carried on: were 306.25 due for
        // each frame, every fourth frame would render 307.
        const auto due = static_cast<size_t>(owed_);
        owed_ -= static_cast<double>(due);
        const StereoMix part = output_->Render(due);
        mix.insert(mix.end(), part.begin(), part.end());
    }
    return mix;
}

float SoundTest::Loudness(const StereoMix& mix) {
    double sum = 0;
    for (const float sample : mix) sum += static_cast<double>(sample) * sample;
    return mix.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(mix.size())));
}

float SoundTest::Loudness(const StereoMix& mix, int channel) {
    StereoMix one;
    for (size_t i = static_cast<size_t>(channel); i < mix.size(); i += kChannels) one.push_back(mix[i]);
    return Loudness(one);
}

float SoundTest::Hertz(const StereoMix& mix) {
    int crossings = 0;
    for (size_t i = kChannels; i < mix.size(); i += kChannels)
        crossings += (mix[i - kChannels] < 0) != (mix[i] < 0);
    // A tone crosses zero twice in each cycle, so 880 crossings in one second make 440 hertz.
    const double seconds = static_cast<double>(mix.size() / kChannels) / kSampleRate;
    return static_cast<float>(crossings / (2 * seconds));
}

}  // namespace engine
