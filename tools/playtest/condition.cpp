/*
 * Reads a field of a scene object by name and tests it against a word of the script. Each test
 * finds the object again by its path, so it sees what the scene holds at that moment. The value
 * goes from LookUp through ToText, and Holds compares the text, or the numbers when both sides
 * parse as such. A missing object makes a test false, but a type or field that cannot be found
 * throws.
 */
#include "playtest/condition.h"

#include "engine/content/field_table.h"
#include "engine/scene/world.h"

namespace playtest {
namespace {

using namespace engine;

constexpr double kNear = 0.05;

bool Exists(const std::string& path) {
    return static_cast<bool>(World::Current().Stage().FindBelow(path));
}

double PartOf(const Shown& value, std::string_view part) {
    const Vec3* vector = std::get_if<Vec3>(&value);
    if (vector && part == "x") return vector->x;
    if (vector && part == "y") return vector->y;
    if (vector && part == "z") return vector->z;
    if (vector && part == "length") return Length(*vector);
    throw Failure(Text(ToText(value), " has no \"", part, '"'));
}

bool CompareNumbers(double seen, const std::string& comparison, double wanted) {
    if (comparison == "==") return seen == wanted;
    if (comparison == "!=") return seen != wanted;
    if (comparison == "<") return seen < wanted;
    if (comparison == "<=") return seen <= wanted;
    if (comparison == ">") return seen > wanted;
    if (comparison == ">=") return seen >= wanted;
    if (comparison == "~=") return std::abs(seen - wanted) <= kNear;
    throw Failure("expected one of == != < <= > >= ~= contains, found \"" + comparison + '"');
}

}  // namespace

SceneObject& FindObject(const std::string& path) {
    const Ref<SceneObject> object = World::Current().Stage().FindBelow(path);
    if (!object) throw Failure("the scene has no \"" + path + '"');
    return *object;
}

// `Object.position.x` splits into holder, field and axis; with two parts the field is returned
// whole.
Shown LookUp(const std::string& path, const std::string& field) {
    const std::vector<std::string_view> parts = Split(field, '.');
    if (parts.size() < 2 || parts.size() > 3) throw Failure("expected Type.field, found \"" + field + '"');

    SceneObject& object = FindObject(path);
    ContentObject* holder = &object;
    if (parts[0] != "Object") holder = FindComponent(object, parts[0]);
    if (!holder) throw Failure(Text('"', object.Path(), "\" has no ", parts[0]));

    const FieldTable table(*holder);
    const std::optional<Shown> value = table.Show(parts[1]);
    if (!value)
        throw Failure(Text(parts[0], " shows no \"", parts[1], "\", only: ", Join(table.ShownNames())));
    return parts.size() == 3 ? Shown(PartOf(*value, parts[2])) : *value;
}

// Only a fraction is narrowed to float. A whole number stays a double, since a float would turn
// 16777217 into 16777216.
std::string ToText(const Shown& value) {
    const double* number = std::get_if<double>(&value);
    if (number && *number != std::trunc(*number)) return Text(static_cast<float>(*number));
    return std::visit([](const auto& one) { return Text(one); }, value);
}

// The members are initialised in the order in which the class declares them, and that must stay
// the order of the words in the line.
Condition::Condition(Line& line)
    : path_(line.Word("PATH")),
      field_(line.Word("Type.field")),
      comparison_(line.Word("OP")),
      wanted_(line.Word("VALUE")) {}

bool Condition::Holds() const {
    if (!Exists(path_)) return false;
    const Shown value = LookUp(path_, field_);
    const std::string seen = ToText(value);
    // Tested as text before any parsing, so 12 contains 2.
    if (comparison_ == "contains") return seen.find(wanted_) != seen.npos;

    const std::optional<double> seenNumber = ParseNumber(seen), wantedNumber = ParseNumber(wanted_);
    if (seenNumber && wantedNumber) return CompareNumbers(*seenNumber, comparison_, *wantedNumber);
    // Without two numbers there is no order to test; an unknown operator ends here too.
    if (comparison_ != "==" && comparison_ != "!=") {
        throw Failure(Text("cannot test \"", seen, "\" ", comparison_, " \"", wanted_, '"'));
    }

    // A script may write a bool as content does.
    const bool isBool = seen == "True" || seen == "False";
    const std::string wanted = isBool && wanted_ == "true"    ? "True"
                               : isBool && wanted_ == "false" ? "False"
                                                              : wanted_;
    // For != the right side is false, so the test holds when the texts differ.
    return (seen == wanted) == (comparison_ == "==");
}

// Looks the value up afresh, so after a wait it tells the last state, not the one first seen.
std::string Condition::Seen() const {
    return Exists(path_) ? field_ + " is " + ToText(LookUp(path_, field_))
                         : "the scene has no \"" + path_ + '"';
}

}  // namespace playtest
