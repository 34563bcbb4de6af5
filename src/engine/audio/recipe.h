// How content describes a sound: layers of tones and noise, each shaped and placed in time.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/text.h"

namespace engine {

class FieldTable;
class Node;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

inline EnumNames NamesOf(Wave) {
    return {"Sine", "Triangle", "Square", "Saw", "Noise"};
}

// One instrument and what it plays. Times are seconds.
struct SoundLayer {
    // Frequencies in Hz, spread evenly over the length of each note.
    using Sweep = std::vector<float>;

    struct Note {
        int firstStep = 0;
        int steps = 1;
        float hertz = 0;  // 0 follows the layer's `pitch`
    };

    Wave wave = Wave::Sine;
    Sweep pitch{440};
    float volume = 1;

    float start = 0;
    float step = 0.25f;
    std::vector<Note> notes{Note{}};
    int stepCount = 1;  // of one run through the notes, rests included
    int times = 1;

    float attack = 0.004f;
    float decay = 0;        // the time in which it dies down to a third; 0 holds it
    float release = 0.02f;  // the fade after the note's end
    Vec2 vibrato;           // rate in Hz, and depth as a fraction of the pitch
    Vec2 tremolo;           // rate in Hz, and depth as a fraction of the volume

    Sweep lowPass, bandPass, highPass;
    float resonance = 0.7f;

    void Describe(FieldTable& table);

private:
    void ReadNotes(const Node& node);
};

struct SoundRecipe {
    float length = 0;       // seconds
    float peak = 0.7f;      // the loudest sample; the mix is scaled to it
    bool seamless = false;  // what rings on past the end is heard at the beginning, so that it loops
    std::vector<SoundLayer> layers;

    void Describe(FieldTable& table);
    // Throws a ContentError for values that make no sound.
    void Check() const;
};

inline constexpr int kSampleRate = 44100;  // Hz

// One channel of samples within -peak..peak, the same every time.
std::vector<float> Synthesise(const SoundRecipe& recipe);

}  // namespace engine
