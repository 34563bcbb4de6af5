#include "engine/audio/openal_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kFullScale = 32767;  // of a 16-bit sample

std::vector<int16_t> SamplesOf(const AudioClip& clip) {
    const std::vector<float> samples = Synthesise(clip.Recipe());
    std::vector<int16_t> whole(samples.size());
    std::ranges::transform(samples, whole.begin(), [](float sample) {
        return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kFullScale));
    });
    return whole;
}

// In the shape of ALSA's error handler: file, line, routine, error and a format with its arguments.
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}

// Where there is no sound card, OpenAL and the ALSA library beneath it print a dozen lines of complaint; the
// log's one warning says all that the player needs. A log level that the user has set stands. ALSA is reached
// only if it is there at run time, as OpenAL itself reaches it.
void QuietTheLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        if (void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
            using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
            using SetHandler = int (*)(Handler);
            // The library stays loaded, for OpenAL to use, and the handler with it.
            if (const auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
                set(IgnoreAlsa);
            }
        }
    });
}

}  // namespace

struct OpenAlOutput::Device {
    ALCdevice* device;
    ALCcontext* context;
    bool isLoopback;

    // Null, with the device closed again, when the device refuses a context.
    static std::unique_ptr<Device> Open(ALCdevice* device, bool isLoopback) {
        const ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         kSampleRate,
                                         0};
        ALCcontext* context = alcCreateContext(device, isLoopback ? loopbackFormat : nullptr);
        if (context) return std::make_unique<Device>(device, context, isLoopback);
        alcCloseDevice(device);
        return nullptr;
    }

    Device(ALCdevice* opened, ALCcontext* itsContext, bool loopback)
        : device(opened), context(itsContext), isLoopback(loopback) {}
    Device(const Device&) = delete;
    ~Device() {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }
};

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenDefault() {
    QuietTheLibraries();
    ALCdevice* device = alcOpenDevice(nullptr);
    std::unique_ptr<Device> opened = device ? Device::Open(device, false) : nullptr;
    if (!opened) {
        LogWarning("There is no sound device; the game plays on in silence.");
        return nullptr;
    }
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(opened)));
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback() {
    QuietTheLibraries();
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    std::unique_ptr<Device> opened = device ? Device::Open(device, true) : nullptr;
    if (!opened) throw std::runtime_error("OpenAL could not open its loopback device");
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(opened)));
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Device> device) : device_(std::move(device)) {
    alcMakeContextCurrent(device_->context);
    // The soundscape has already worked the distance into each voice's gain; OpenAL only places it.
    alDistanceModel(AL_NONE);
}

OpenAlOutput::~OpenAlOutput() {
    alcMakeContextCurrent(device_->context);
    for (const auto& [id, source] : sources_) alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void OpenAlOutput::Follow(const Soundscape& soundscape) {
    alcMakeContextCurrent(device_->context);
    std::map<uint64_t, unsigned> kept;
    for (const Voice& voice : soundscape.Voices()) {
        auto known = sources_.extract(voice.id);
        const unsigned source = known ? known.mapped() : Start(voice);
        if (!source) continue;
        Adjust(source, voice, soundscape);
        kept.emplace(voice.id, source);
    }
    // Those whose voice has ended or jumped; a source that is deleted while it plays stops.
    for (const auto& [id, source] : sources_) alDeleteSources(1, &source);
    sources_ = std::move(kept);
}

std::vector<float> OpenAlOutput::Render(size_t frames) {
    if (!device_->isLoopback) throw std::logic_error("only a loopback device mixes into memory");
    std::vector<float> mix(frames * 2);
    alcRenderSamplesSOFT(device_->device, mix.data(), static_cast<ALCsizei>(frames));
    return mix;
}

unsigned OpenAlOutput::BufferOf(const AudioClip& clip) {
    auto [entry, isNew] = buffers_.try_emplace(&clip, 0);
    if (isNew) {
        const std::vector<int16_t> samples = SamplesOf(clip);
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), kSampleRate);
    }
    return entry->second;
}

// A clip of several passes is its one buffer queued that many times over. Zero when OpenAL has no source
// to spare, and the voice goes unheard.
unsigned OpenAlOutput::Start(const Voice& voice) {
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    const std::vector<ALuint> passes(static_cast<size_t>(voice.clip->Passes()), BufferOf(*voice.clip));
    alSourceQueueBuffers(source, static_cast<ALsizei>(passes.size()), passes.data());
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_SEC_OFFSET, voice.position);
    return source;
}

void OpenAlOutput::Adjust(unsigned source, const Voice& voice, const Soundscape& soundscape) {
    alSourcef(source, AL_GAIN, soundscape.GainOf(voice));
    alSourcef(source, AL_PITCH, std::max(voice.source->pitch, 0.0f));
    alSourcei(source, AL_LOOPING, voice.Loops() ? AL_TRUE : AL_FALSE);
    // The engine's listener looks along +z, OpenAL's along -z.
    const Vec3 place = soundscape.PlaceOf(voice);
    alSource3f(source, AL_POSITION, place.x, place.y, -place.z);

    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (voice.isPaused && state == AL_PLAYING) alSourcePause(source);
    // One that has stopped by itself has played to its end, a moment before the soundscape noticed.
    if (!voice.isPaused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source);
}

}  // namespace engine
