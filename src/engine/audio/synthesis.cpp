/*
 * Turns a sound recipe into samples. Synthesise has one Mix add up the layers: AddLayer builds one
 * cycle of the layer's wave and places its notes on a grid of steps, and AddNote runs that cycle,
 * or noise, through three filters and a loudness curve into the shared buffer. Finish must come
 * last, since it scales the whole sum to the recipe's peak and gives the buffer away.
 */
#include <array>

#include "engine/audio/recipe.h"
#include "engine/core/random.h"

namespace engine {
namespace {

constexpr float kSampleTime = 1.0f / kSampleRate;  // seconds
constexpr int kHarmonics = 20;
constexpr size_t kCycleSize = 2048;  // samples
constexpr size_t kBlockSize = 32;    // samples for which pitch and filters hold still
constexpr float kEndFade = 0.01f;    // seconds
constexpr uint64_t kNoiseSeed = 1;

using Cycle = std::array<float, kCycleSize>;

size_t SamplesIn(float seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// Square and triangle waves have odd harmonics only. A triangle's alternate in sign and shrink
// with the square of the number: 0.8 for the first, -0.8 / 9 for the third, 0.8 / 25 for the
// fifth. A wave not named here gets the first harmonic alone, a sine.
float StrengthOfHarmonic(Wave wave, int number) {
    const float n = static_cast<float>(number);
    if (wave == Wave::Saw) return 0.6f / n;
    if (number % 2 == 0) return 0;
    if (wave == Wave::Square) return 1 / n;
    if (wave == Wave::Triangle) return (number % 4 == 1 ? 0.8f : -0.8f) / (n * n);
    return number == 1 ? 1 : 0;
}

// Built from a few harmonics: a wave with true corners would be harsh, and would fold back out of tune.
Cycle CycleOf(Wave wave) {
    Cycle cycle{};
    for (int number = 1; number <= kHarmonics; ++number) {
        const float strength = StrengthOfHarmonic(wave, number);
        for (size_t i = 0; strength != 0 && i < kCycleSize; ++i) {
            cycle[i] += strength * std::sin(2 * kPi * static_cast<float>(i * number) / kCycleSize);
        }
    }
    return cycle;
}

// Spreads the sweep's points evenly over progress 0 to 1: with three points, 0.75 gives place 1.5,
// halfway from the second to the third. Progress beyond 1, as in a note's release, holds the last
// point. The sweep must not be empty.
float ValueAt(const SoundLayer::Sweep& sweep, float progress) {
    const float place = Clamp01(progress) * static_cast<float>(sweep.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(sweep[before], sweep[std::min(before + 1, sweep.size() - 1)], place - std::floor(place));
}

// A state-variable filter, which stays stable while its frequency moves. An empty sweep lets all through.
class Filter {
public:
    enum Pass { Low, Band, High };

    Filter(Pass pass, const SoundLayer::Sweep& sweep, float resonance)
        : pass_(pass), sweep_(sweep), damping_(1 / resonance) {}

    // Must run before the first Apply, because scale_ starts at 0. The tangent keeps the cutoff
    // where the sweep asks for it despite the finite sample time, for frequencies below half the
    // sample rate.
    void Tune(float progress) {
        if (sweep_.empty()) return;
        gain_ = std::tan(kPi * ValueAt(sweep_, progress) * kSampleTime);
        scale_ = 1 / (1 + gain_ * (gain_ + damping_));
    }

    float Apply(float sample) {
        if (sweep_.empty()) return sample;
        const float band = scale_ * (bandState_ + gain_ * (sample - lowState_));
        const float low = lowState_ + gain_ * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        // The three outputs add up to the input, so High is what the other two leave over. Scaling
        // the band by the damping keeps its peak at 1 whatever the resonance.
        return pass_ == Low ? low : pass_ == Band ? damping_ * band : sample - damping_ * band - low;
    }

private:
    Pass pass_;
    const SoundLayer::Sweep& sweep_;
    float damping_;
    float gain_ = 0, scale_ = 0, bandState_ = 0, lowState_ = 0;
};

// Begins and ends at 0, so that no note clicks.
float Loudness(const SoundLayer& layer, float time, float noteLength) {
    const float dying = layer.decay > 0 ? std::exp(-time / layer.decay) : 1;
    // With tremolo.y at 0.5 this swings between 1 and 0.5, tremolo.x times a second, starting from
    // 1.
    const float wobble = 1 - layer.tremolo.y * (1 - std::cos(2 * kPi * layer.tremolo.x * time)) / 2;
    return layer.volume * Clamp01(time / layer.attack) * dying * wobble *
           Clamp01(1 - (time - noteLength) / layer.release);
}

class Mix {
public:
    explicit Mix(const SoundRecipe& recipe) : recipe_(recipe), samples_(SamplesIn(recipe.length)) {}

    void AddLayer(const SoundLayer& layer) {
        const Cycle cycle = CycleOf(layer.wave);
        for (int run = 0; run < layer.times; ++run) {
            for (const SoundLayer::Note& note : layer.notes) {
                // In a pattern of 16 steps, run 2 puts a note with firstStep 3 at step 35.
                // Counting from the layer's start each time keeps rounding errors from adding up.
                const auto step = static_cast<float>(run * layer.stepCount + note.firstStep);
                AddNote(layer, cycle, note, SamplesIn(layer.start + step * layer.step));
            }
        }
    }

    std::vector<float> Finish() {
        // Notes may be cut off by the end of the buffer, so the last samples fall to 0. This
        // precedes the search for the loudest sample, so that the peak is measured on what
        // remains.
        if (!recipe_.seamless) {
            const size_t fade = std::min(SamplesIn(kEndFade), samples_.size());
            for (size_t i = 0; i < fade; ++i)
                samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
        float loudest = 0;
        for (const float sample : samples_) loudest = std::max(loudest, std::abs(sample));
        if (loudest > 0) {
            for (float& sample : samples_) sample *= recipe_.peak / loudest;
        }
        return std::move(samples_);
    }

private:
    void AddNote(const SoundLayer& layer, const Cycle& cycle, const SoundLayer::Note& note, size_t first) {
        const float length = static_cast<float>(note.steps) * layer.step;
        std::array filters{Filter(Filter::Low, layer.lowPass, layer.resonance),
                           Filter(Filter::Band, layer.bandPass, layer.resonance),
                           Filter(Filter::High, layer.highPass, layer.resonance)};
        float phase = 0;  // in cycles
        for (size_t done = 0; done < SamplesIn(length + layer.release); done += kBlockSize) {
            const float time = static_cast<float>(done) * kSampleTime;
            const float hertz = (note.hertz > 0 ? note.hertz : ValueAt(layer.pitch, time / length)) *
                                (1 + layer.vibrato.y * std::sin(2 * kPi * layer.vibrato.x * time));
            const float from = Loudness(layer, time, length);
            // The loudness slides from one value to the other within the block, because a jump at
            // each block's edge would be audible.
            const float to = Loudness(layer, time + kBlockSize * kSampleTime, length);
            for (Filter& filter : filters) filter.Tune(time / length);

            for (size_t i = 0; i < kBlockSize; ++i) {
                float sample = layer.wave == Wave::Noise
                                   ? noise_.Float(-1, 1)
                                   : cycle[static_cast<size_t>(phase * kCycleSize) % kCycleSize];
                for (Filter& filter : filters) sample = filter.Apply(sample);
                Add(first + done + i, sample * Lerp(from, to, static_cast<float>(i) / kBlockSize));
                phase += hertz * kSampleTime;
            }
            // Dropping whole cycles keeps the phase small, so that a long note does not lose
            // precision.
            phase -= std::floor(phase);
        }
    }

    void Add(size_t index, float sample) {
        if (index < samples_.size()) {
            samples_[index] += sample;
        } else if (recipe_.seamless) {
            // What rings on past the end is added to the beginning, where a loop would continue
            // it.
            samples_[index % samples_.size()] += sample;
        }
    }

    const SoundRecipe& recipe_;
    std::vector<float> samples_;
    RandomNumbers noise_{kNoiseSeed};
};

}  // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    Mix mix(recipe);
    for (const SoundLayer& layer : recipe.layers) mix.AddLayer(layer);
    return mix.Finish();
}

}  // namespace engine
