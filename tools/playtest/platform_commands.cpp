/*
 * Lets a script write and check stored keys, choose what the remote, network and ad settings hold,
 * and restart the game. Each command that needs words takes them from its Line in order, and a
 * missing one throws a Failure.
 */
#include "playtest/platform_commands.h"

#include "platform/settings.h"
#include "platform/storage.h"

namespace playtest {
namespace {

using namespace engine;
using Value = platform::KeyValueStore::Value;

// Tried in order: true or false, then a whole number, then text. Line has already removed any
// quotes, so a quoted 12 is a number too.
Value TakeValue(Line& line) {
    const std::string& word = line.Word("VALUE");
    if (word == "true" || word == "True") return true;
    if (word == "false" || word == "False") return false;
    if (const std::optional<int> number = ParseInt(word)) return *number;
    return word;
}

void Set(platform::KeyValueStore& store, Line& line) {
    // Taken in a statement of its own, since the order in which call arguments are evaluated is
    // not fixed.
    const std::string& key = line.Word("KEY");
    store.Write(key, TakeValue(line));
}

template <NamedEnum T>
void TakeChoice(Line& line, T& choice) {
    const EnumNames names = NamesOf(choice);
    const auto found = std::ranges::find(names, line.Word("VALUE"));
    if (found == names.end()) throw Failure("expected one of: " + Join(names));
    // The place in the list becomes the enum's value, the third name giving 2, so names must stand
    // in value order from 0.
    choice = static_cast<T>(found - names.begin());
}

}  // namespace

void SetSave(Driver&, Line& line) {
    Set(platform::SaveFile(), line);
}

void ExpectSave(Driver&, Line& line) {
    const std::optional<Value> saved = platform::SaveFile().Read(line.Word("KEY"));
    // An empty optional equals no value, so a missing key satisfies `none` alone.
    if (line.Take("none") ? !saved : saved == TakeValue(line)) return;
    if (!saved) throw Failure("there is no such key");
    throw Failure(std::visit([](const auto& value) { return Text("it is ", value); }, *saved));
}

void SetPreference(Driver&, Line& line) {
    Set(platform::Preferences(), line);
}

void SetRemote(Driver&, Line& line) {
    const std::string& key = line.Word("KEY");
    Use<platform::Settings>().remoteValues[key] = line.Int("N");
}

void SetNetwork(Driver&, Line& line) {
    TakeChoice(line, Use<platform::Settings>().network);
}

void SetAds(Driver&, Line& line) {
    TakeChoice(line, Use<platform::Settings>().ads);
}

void Restart(Driver& driver, Line&) {
    driver.Restart();
}

}  // namespace playtest
