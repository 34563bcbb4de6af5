#include "playtest/commands.h"

#include <algorithm>
#include <iostream>

#include "engine/camera/camera.h"
#include "engine/content/content.h"
#include "engine/machine/state_machine.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas_input.h"
#include "engine/ui/text_input.h"
#include "playtest/buttons.h"
#include "playtest/condition.h"
#include "playtest/platform_commands.h"

namespace playtest {
namespace {

using namespace engine;

constexpr double kDefaultPatience = 30;  // seconds

// The optional ending `within SECONDS`.
double TakePatience(Line& line) {
    return line.Take("within") ? line.Number("SECONDS") : kDefaultPatience;
}

Vec2 TakePoint(Line& line) {
    return {static_cast<float>(line.Number("X")), static_cast<float>(line.Number("Y"))};
}

std::optional<EntryKind> TakeEntryKind(Line& line) {
    const EnumNames kinds = NamesOf(EntryKind{});
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (line.Take(kinds[i])) return static_cast<EntryKind>(i);
    }
    return std::nullopt;
}

void LoadScene(Driver& driver, Line& line) {
    Use<Content>().LoadScene(line.Word("NAME"));
    driver.RunFrame();
}

void Wait(Driver& driver, Line& line) {
    driver.RunSeconds(line.Number("SECONDS"));
}

void TapOn(Driver& driver, Vec2 pixel) {
    Pointer().Press(pixel);
    Pointer().Release();
    driver.RunFrame();
}

void Tap(Driver& driver, Line&) {
    TapOn(driver, Pointer().ScreenSize() / 2);
}

// Passing is crossing from the side that the runner is on now, so this serves in both directions.
void TapAt(Driver& driver, Line& line) {
    const double mark = line.Number("X");
    const auto x = [&driver] {
        if (!driver.Runner()) throw Failure("the scene has no runner");
        return driver.Runner()->Position().x;
    };
    const bool fromLeft = x() < mark;
    if (!driver.RunUntil([&] { return (x() < mark) != fromLeft; }, TakePatience(line))) {
        throw Failure(Text("the runner is at ", driver.Runner()->Position()));
    }
    Tap(driver, line);
}

void Press(Driver& driver, Line& line) {
    Pointer().Press(TakePoint(line));
    driver.RunFrame();
}

void Move(Driver& driver, Line& line) {
    Pointer().MoveTo(TakePoint(line));
    driver.RunFrame();
}

void Release(Driver& driver, Line&) {
    Pointer().Release();
    driver.RunFrame();
}

void Click(Driver& driver, Line& line) {
    TapOn(driver, PixelOfButton(line.Word("PATH")));
}

// Clicks the field, erases what it holds, and types.
void Type(Driver& driver, Line& line) {
    const std::string& path = line.Word("PATH");
    const Ref<TextInput> field = FindObject(path).Get<TextInput>();
    if (!field) throw Failure(path + " is not a text field");
    TapOn(driver, PixelOfButton(path));
    const std::string erasing(field->Value().size(), CanvasInput::kBackspace);
    Use<CanvasInput>().Type(erasing + line.Word("TEXT") + CanvasInput::kEnter);
    driver.RunFrame();
}

void WaitUntil(Driver& driver, Line& line) {
    if (const std::optional<EntryKind> kind = TakeEntryKind(line)) {
        const std::string& text = line.Word("TEXT");
        if (driver.RunUntil([&] { return driver.TakeEntry(*kind, text); }, TakePatience(line))) return;
        throw Failure(Text("no such ", *kind, " entry came"));
    }
    const Condition condition(line);
    if (!driver.RunUntil([&] { return condition.Holds(); }, TakePatience(line)))
        throw Failure(condition.Seen());
}

void ExpectNo(Driver& driver, Line& line) {
    const std::optional<EntryKind> kind = TakeEntryKind(line);
    if (!kind) throw Failure("expected one of: " + Join(NamesOf(EntryKind{})));
    if (driver.HasEntry(*kind, line.Word("TEXT"))) throw Failure(Text("there was such a ", *kind, " entry"));
}

// With `for SECONDS` it must hold in every frame of that time.
void Expect(Driver& driver, Line& line) {
    const Condition condition(line);
    const double seconds = line.Take("for") ? line.Number("SECONDS") : 0;
    if (driver.RunUntil([&] { return !condition.Holds(); }, seconds)) throw Failure(condition.Seen());
}

void Show(Driver&, Line& line) {
    const std::string& path = line.Word("PATH");
    const std::string& field = line.Word("Type.field");
    std::cout << line.Place() << ": " << path << ' ' << field << " is " << ToText(LookUp(path, field))
              << '\n';
}

StateMachine& MachineAt(const std::string& path) {
    const Ref<StateMachine> machine = FindObject(path).Get<StateMachine>();
    if (!machine) throw Failure(path + " has no StateMachine");
    return *machine;
}

void Send(Driver&, Line& line) {
    const std::string& event = line.Word("EVENT");
    if (!line.Take("to")) return StateMachine::Broadcast(event);
    MachineAt(line.Word("PATH")).SendEvent(event);
}

void SetState(Driver&, Line& line) {
    StateMachine& machine = MachineAt(line.Word("PATH"));
    const std::string& name = line.Word("NAME");
    if (!machine.HasState(name)) throw Failure("the machine has no such state");
    machine.SetState(name);
}

void Monkey(Driver& driver, Line& line) {
    constexpr float kLongestPause = 0.8f;  // seconds
    constexpr float kDragShare = 0.15f;
    constexpr float kButtonShare = 0.4f;
    constexpr int kDragFrames = 8;

    RandomNumbers& dice = driver.Dice();
    const auto anywhere = [&dice] {
        return Vec2{dice.Float(0, Pointer().ScreenSize().x), dice.Float(0, Pointer().ScreenSize().y)};
    };
    for (const double end = Time().RealNow() + line.Number("SECONDS"); Time().RealNow() < end;) {
        const std::vector<Vec2> buttons = PixelsOfVisibleButtons();
        const bool aims = !buttons.empty() && dice.Float(0, 1) < kButtonShare;
        const Vec2 from = aims ? buttons[dice.Int(0, static_cast<int>(buttons.size()))] : anywhere();
        Pointer().Press(from);
        driver.RunFrame();
        if (dice.Float(0, 1) < kDragShare) {
            const Vec2 to = anywhere();
            for (int frame = 1; frame <= kDragFrames; ++frame) {
                Pointer().MoveTo(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
                driver.RunFrame();
            }
        }
        Release(driver, line);
        driver.RunSeconds(dice.Float(0, kLongestPause));
    }
}

void Screenshot(Driver& driver, Line& line) {
    constexpr float kRunnerMiddle = 0.6f;  // metres above the runner's feet
    Driver::Shot shot{.picture = driver.Screenshot()};
    const Ref<Camera> camera = Camera::Main();
    if (const Ref<SceneObject> runner = driver.Runner(); runner && camera) {
        const Vec3 at = camera->WorldToViewport(runner->Position() + kUp * kRunnerMiddle);
        if (at.z > 0) shot.runner = Vec2{at.x, at.y};
    }
    shot.picture.SaveAsPng(line.Word("FILE"));
    driver.Shots().push_back(std::move(shot));
}

// A cell of a sheet, half as wide and high as the shot: the part around the runner at full size, or the
// whole shot at half size when it shows no runner.
void DrawCell(const Driver::Shot& shot, Picture& sheet, int left, int bottom, int width, int height) {
    const Picture& picture = shot.picture;
    const auto put = [&](int x, int y, const uint8_t* rgba) {
        std::copy(rgba, rgba + 4,
                  &sheet.rgba[(static_cast<size_t>(bottom + y) * sheet.width + left + x) * 4]);
    };
    const auto source = [&](int x, int y) {
        return &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
    };
    if (shot.runner) {
        const int fromX = std::clamp(static_cast<int>(shot.runner->x * picture.width) - width / 2, 0,
                                     picture.width - width);
        const int fromY = std::clamp(static_cast<int>(shot.runner->y * picture.height) - height / 2, 0,
                                     picture.height - height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) put(x, y, source(fromX + x, fromY + y));
        }
        return;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each pixel is the mean of the four it stands for.
            uint8_t mean[4];
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = source(2 * x, 2 * y)[channel] + source(2 * x + 1, 2 * y)[channel] +
                                source(2 * x, 2 * y + 1)[channel] + source(2 * x + 1, 2 * y + 1)[channel];
                mean[channel] = static_cast<uint8_t>(sum / 4);
            }
            put(x, y, mean);
        }
    }
}

// The run's screenshots in rows of `kSheetColumns` from the top left, in the order they were taken.
void Sheet(Driver& driver, Line& line) {
    constexpr int kSheetColumns = 4;
    const std::vector<Driver::Shot>& shots = driver.Shots();
    if (shots.empty()) throw Failure("no screenshot has been taken yet");
    const int cellWidth = shots.front().picture.width / 2, cellHeight = shots.front().picture.height / 2;
    const int columns = std::min<int>(kSheetColumns, static_cast<int>(shots.size()));
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;

    Picture sheet{.width = cellWidth * columns, .height = cellHeight * rows};
    sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
    for (size_t index = 0; index < shots.size(); ++index) {
        const Picture& picture = shots[index].picture;
        if (picture.width / 2 != cellWidth || picture.height / 2 != cellHeight) {
            throw Failure("the screenshots of a sheet must all have one size");
        }
        // Pictures run from the bottom row up, so the first row of cells is the highest.
        const int column = static_cast<int>(index) % columns, row = static_cast<int>(index) / columns;
        DrawCell(shots[index], sheet, column * cellWidth, (rows - 1 - row) * cellHeight, cellWidth,
                 cellHeight);
    }
    sheet.SaveAsPng(line.Word("FILE"));
}

void SetQuality(Driver&, Line& line) {
    Use<Graphics>().SetQualityLevel(line.Int("N"));
}

void SetScreen(Driver& driver, Line& line) {
    const int width = line.Int("W"), height = line.Int("H");
    if (width < 1 || height < 1) throw Failure("a screen is at least one pixel wide and high");
    driver.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    driver.RunFrame();
}

// The first whose words begin the line is taken, so a longer form stands before a shorter one.
const struct {
    std::string_view words;
    void (*perform)(Driver&, Line&);
} kCommands[] = {
    {"set save", SetSave},
    {"set preference", SetPreference},
    {"set remote", SetRemote},
    {"set network", SetNetwork},
    {"set ads", SetAds},
    {"expect save", ExpectSave},
    {"restart", Restart},
    {"screenshot", Screenshot},   //
    {"sheet", Sheet},             //
    {"set quality", SetQuality},  //
    {"set screen", SetScreen},    //
    {"scene", LoadScene},         //
    {"wait", Wait},
    {"tap at", TapAt},
    {"tap", Tap},
    {"press", Press},
    {"move", Move},
    {"release", Release},
    {"until", WaitUntil},
    {"expect no", ExpectNo},
    {"expect", Expect},
    {"show", Show},
    {"monkey", Monkey},
    {"send", Send},
    {"state", SetState},
    {"click", Click},
    {"type", Type},
};

}  // namespace

void Perform(Driver& driver, Line line) {
    std::vector<std::string_view> known;
    for (const auto& [words, perform] : kCommands) {
        if (line.Take(words)) {
            perform(driver, line);
            line.RequireEnd();
            driver.RequireNoError();
            return;
        }
        known.push_back(words);
    }
    throw Failure("unknown command; expected one of: " + Join(known));
}

}  // namespace playtest
