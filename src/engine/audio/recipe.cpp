/*
 * Reads sound recipes from content and refuses values out of range. A recipe reads its layers, and
 * each layer turns its note text into steps and frequencies. Faults in notes and sweeps are
 * reported at their node while reading; the limits on lengths, levels and times wait for Check,
 * which runs once the fields are in.
 */
#include "engine/audio/recipe.h"

#include "engine/content/field_table.h"

namespace engine {
namespace {

constexpr float kLongestRecipe = 120;  // seconds
constexpr float kHighestHertz = 16000;

// "A4" is 440 Hz; "F#5" and "Bb3" are as in sheet music.
float HertzOf(std::string_view name, const Node& blamed) {
    // A letter's index is its distance in semitones above C, with the spaces standing for the
    // sharps between: D is 2, F is 5, A is 9.
    constexpr std::string_view kScale = "C D EF G A B";
    const size_t letter = name.empty() ? kScale.npos : kScale.find(name.front());
    const int accidental = name.size() < 2 ? 0 : (name[1] == '#') - (name[1] == 'b');
    if (letter == kScale.npos || name.size() != (accidental ? 3u : 2u) || name.back() < '0' ||
        name.back() > '8') {
        blamed.Fail(Text('"', name, "\" is not a note such as C4, F#5 or Bb3"));
    }
    // F#5 gives 5 + 1 - 9 + 12 = 9 semitones above A4, about 740 Hz; Bb3 gives 11 - 1 - 9 - 12 =
    // -11, about 233 Hz.
    const int semitonesFromA4 = static_cast<int>(letter) + accidental - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(static_cast<float>(semitonesFromA4) / 12);
}

// One number, or a list of them.
void DescribeSweep(FieldTable& table, std::string_view name, SoundLayer::Sweep& sweep) {
    table.Custom(name, [&sweep](const Node& node, Reader& reader) {
        sweep = node.IsList() ? ReadAs<SoundLayer::Sweep>(node, reader)
                              : SoundLayer::Sweep{ReadAs<float>(node, reader)};
        const auto isAudible = [](float hertz) { return hertz > 0 && hertz <= kHighestHertz; };
        // An empty list fails as well, so a filter is left out by omitting its field.
        if (sweep.empty() || !std::ranges::all_of(sweep, isAudible)) {
            node.Fail(Text("expected frequencies above 0 and up to ", kHighestHertz));
        }
    });
}

}  // namespace

void SoundLayer::Describe(FieldTable& table) {
    table.Field("wave", wave);
    DescribeSweep(table, "pitch", pitch);
    table.Field("volume", volume);
    table.Field("start", start);
    table.Field("step", step);
    table.Custom("notes", [this](const Node& node, Reader&) { ReadNotes(node); });
    table.Field("times", times);
    table.Field("attack", attack);
    table.Field("decay", decay);
    table.Field("release", release);
    table.Field("vibrato", vibrato);
    table.Field("tremolo", tremolo);
    DescribeSweep(table, "lowPass", lowPass);
    DescribeSweep(table, "bandPass", bandPass);
    DescribeSweep(table, "highPass", highPass);
    table.Field("resonance", resonance);
}

// Each word takes one step, except the bar line "|", which is only for the eye. "C4 - . E4+G4"
// makes C4 two steps long from step 0, a rest at step 2, E4 and G4 together at step 3, and a
// stepCount of 4.
void SoundLayer::ReadNotes(const Node& node) {
    std::string text = node.Scalar("notes");
    std::ranges::replace(text, '\n', ' ');
    notes.clear();
    stepCount = 0;
    for (const std::string_view word : Split(text, ' ')) {
        if (word.empty() || word == "|") continue;
        if (word == "-") {
            // Lengthens by one the notes that end exactly here, so a whole chord is held; after a
            // rest there are none, and the step stays silent.
            for (Note& note : notes) note.steps += note.firstStep + note.steps == stepCount;
        } else if (word == "x") {
            notes.push_back({.firstStep = stepCount});
        } else if (word != ".") {
            for (const std::string_view name : Split(word, '+')) {
                notes.push_back({.firstStep = stepCount, .hertz = HertzOf(name, node)});
            }
        }
        ++stepCount;
    }
}

void SoundRecipe::Describe(FieldTable& table) {
    table.Required("length", length);
    table.Field("peak", peak);
    table.Field("seamless", seamless);
    table.Field("layers", layers);
}

void SoundRecipe::Check() const {
    // At kSampleRate, 0.001 seconds is 44 whole samples.
    if (length < 0.001f || length > kLongestRecipe) {
        throw ContentError(Text("a sound's length is from 0.001 to ", kLongestRecipe, " seconds"));
    }
    if (peak <= 0 || peak > 1) throw ContentError("a sound's peak is above 0 and at most 1");
    for (const SoundLayer& layer : layers) {
        if (std::min({layer.step, layer.attack, layer.release, layer.resonance}) <= 0 || layer.start < 0) {
            throw ContentError(
                "a layer's step, attack, release and resonance are above 0, and it starts at 0 or later");
        }
    }
}

}  // namespace engine
