// Makes the soundscape audible through OpenAL: a sound card, or a loopback device that mixes into memory.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/soundscape.h"

namespace engine {

class OpenAlOutput final : public SoundOutput {
public:
    // Null, with a warning in the log, where there is no sound card.
    static std::unique_ptr<OpenAlOutput> OpenDefault();
    // Mixes at kSampleRate in stereo, and only as far as Render is asked to.
    static std::unique_ptr<OpenAlOutput> OpenLoopback();

    OpenAlOutput(const OpenAlOutput&) = delete;
    ~OpenAlOutput() override;

    void Follow(const Soundscape& soundscape) override;
    // Of a loopback device: the next `frames` frames of the mix, left and right by turns.
    std::vector<float> Render(size_t frames);

private:
    struct Device;

    explicit OpenAlOutput(std::unique_ptr<Device> device);

    unsigned BufferOf(const AudioClip& clip);
    unsigned Start(const Voice& voice);
    void Adjust(unsigned source, const Voice& voice, const Soundscape& soundscape);

    std::unique_ptr<Device> device_;
    // Clips live as long as the world, and so does its soundscape's output.
    std::map<const AudioClip*, unsigned> buffers_;
    // By the voice's id, which changes whenever its position jumps.
    std::map<uint64_t, unsigned> sources_;
};

}  // namespace engine
