#include "playtest/commands.h"

#include <algorithm>
#include <iostream>

#include "engine/camera/camera.h"
#include "engine/content/content.h"
#include "engine/machine/state_machine.h"
#include "engine/machine/variable_set.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_input.h"
#include "engine/ui/text_input.h"
#include "game/foundation/ui_manager.h"
#include "game/level/revive_manager.h"
#include "game/player/player.h"
#include "platform/settings.h"
#include "playtest/buttons.h"
#include "playtest/condition.h"
#include "playtest/platform_commands.h"

namespace playtest {
namespace {

using namespace engine;

constexpr double kDefaultPatience = 30;  // seconds
// The machines' names for the checkpoint that a revive returns to, and for a revive that has been paid for.
constexpr std::string_view kRevivePoint = "RevivePoint";
constexpr std::string_view kRevivePaid = "ReviveRewarded";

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

// Passing is crossing from the side that the runner is on now, so this serves in both directions. With a
// tap shift, the tap comes when the runner, at its present speed along x, is that long short of the mark, or
// that long after it passed it; a late tap waits while the script goes on.
void TapAt(Driver& driver, Line& line) {
    const double mark = line.Number("X");
    const double patience = TakePatience(line);
    const double early = std::max(0.0, -driver.Settings().tapShift);
    const auto x = [&driver, early] {
        const Ref<SceneObject> runner = driver.Runner();
        if (!runner) throw Failure("the scene has no runner");
        return runner->Position().x + driver.RunnerSpeed() * early;
    };
    const bool fromLeft = driver.Runner() && driver.Runner()->Position().x < mark;
    if (!driver.RunUntil([&] { return (x() < mark) != fromLeft; }, patience)) {
        throw Failure(Text("the runner is at ", driver.Runner()->Position()));
    }
    if (driver.Settings().noTaps) return;
    if (driver.Settings().tapShift > 0) return driver.TapLater(driver.Settings().tapShift);
    Tap(driver, line);
}

bool Shows(game::View view) {
    if (!game::UIManager::Instance) throw Failure("the scene has no screens");
    const Ref<game::UIAnimatable> shown = game::UIManager::Instance->GetView(view);
    return shown && shown->IsActive();
}

// The level's end, as its screens show it. Without taps the level must be lost in that time instead, and
// the script ends here.
void Won(Driver& driver, Line& line) {
    const double seconds = line.Number("SECONDS");
    const auto ended = [] { return Shows(game::View::Success) || Shows(game::View::Fail); };
    const bool over = driver.RunUntil(ended, seconds);
    const Ref<SceneObject> runner = driver.Runner();
    const std::string where = runner ? Text("; the runner is at ", runner->Position()) : "";
    if (driver.Settings().noTaps) {
        if (!over) throw Failure("with no taps the level was neither won nor lost" + where);
        if (Shows(game::View::Success)) throw Failure("the level was won with no taps");
        return driver.EndScript();
    }
    if (!over) throw Failure("the level was not won in time" + where);
    if (!Shows(game::View::Success)) throw Failure("the level was lost" + where);
}

// A run from that checkpoint, as a revive there begins it: the runner dies where it is, the fail screen
// comes, the checkpoint is the one that the revive takes it back to, and the revive is paid as a rewarded
// video pays it.
void ReviveAt(Driver& driver, Line& line) {
    const std::string& name = line.Word("CHECKPOINT");
    const double patience = TakePatience(line);
    if (!game::ReviveManager::Instance) throw Failure("the scene has no ReviveManager");
    const std::vector<Ref<SceneObject>>& points = game::ReviveManager::Instance->CheckPoints();
    const auto point =
        std::ranges::find_if(points, [&](const auto& each) { return each && each->Name() == name; });
    if (point == points.end()) {
        std::vector<std::string_view> names;
        for (const Ref<SceneObject>& each : points)
            names.push_back(each ? std::string_view(each->Name()) : "(none)");
        throw Failure("the level's checkpoints are: " + Join(names));
    }
    const Ref<SceneObject> runner = driver.Runner();
    const Ref<game::Player> player = runner ? runner->Get<game::Player>() : nullptr;
    if (!player) throw Failure("the scene has no runner");
    if (!player->GameStarted) throw Failure("the run has not begun");

    if (!player->IsDead) player->OnDead();
    if (!driver.RunUntil([] { return Shows(game::View::Fail); }, patience))
        throw Failure("no fail screen came");
    const std::shared_ptr<StoredVariable> revivePoint = GlobalVariables().Find(kRevivePoint);
    if (!revivePoint) throw Failure(Text("there is no global variable ", kRevivePoint));
    revivePoint->value = StoredVariable::Reference(*point);
    StateMachine::Broadcast(kRevivePaid);
    if (!driver.RunUntil([&] { return !player->IsDead && Shows(game::View::Game); }, patience)) {
        throw Failure("the runner was not revived");
    }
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

// With `if shown`, a button that is not on the screen is let be, so that a script can answer a screen that
// may or may not come; one that is there must take the click.
void Click(Driver& driver, Line& line) {
    const std::string& path = line.Word("PATH");
    if (line.Take("if shown") && !IsShown(path)) return;
    TapOn(driver, PixelOfButton(path));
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

// An include left for its turn: the file of the scene that is current now.
void IncludeNow(Driver& driver, Line& line) {
    std::string file = line.Word("FILE");
    const std::string& scene = World::Current().SceneName();
    for (size_t at = file.find(kSceneInPath); at != std::string::npos;
         at = file.find(kSceneInPath, at + scene.size())) {
        file.replace(at, kSceneInPath.size(), scene);
    }
    PerformAll(driver, ReadScript(file));
}

// A run is in progress while its runner is alive and under way.
bool RunInProgress(Driver& driver) {
    const Ref<SceneObject> runner = driver.Runner();
    const Ref<game::Player> player = runner ? runner->Get<game::Player>() : nullptr;
    return player && player->GameStarted && !player->IsDead;
}

// Sets what the advertisements and the network do, at random: the network is on or off.
void FlipServices(Driver& driver) {
    constexpr float kOnlineShare = 0.5f;
    platform::Settings& settings = Use<platform::Settings>();
    const EnumNames supplies = NamesOf(settings.ads);
    settings.ads = static_cast<platform::AdSupply>(driver.Dice().Int(0, static_cast<int>(supplies.size())));
    const bool online = driver.Dice().Float(0, 1) < kOnlineShare;
    settings.network = online ? platform::NetworkMode::On : platform::NetworkMode::Off;
    Log("The monkey sets the ads to ", supplies[static_cast<size_t>(settings.ads)], " and the network ",
        online ? "on" : "off");
}

// With `flaky`, the advertisements and the network are set at random at once, and again at random moments.
// It fails when for `kStuckSeconds` there is no button to press, no run in progress and a network to be had,
// and when the saved coin total changes by more or less than the journal explains.
void Monkey(Driver& driver, Line& line) {
    constexpr float kLongestPause = 0.8f;  // seconds
    constexpr float kDragShare = 0.15f;
    constexpr float kButtonShare = 0.4f;
    constexpr int kDragFrames = 8;
    constexpr float kLongestSteadyServices = 60;  // seconds between changes of the ads and the network
    constexpr double kStuckSeconds = 20;

    RandomNumbers& dice = driver.Dice();
    const double seconds = line.Number("SECONDS");
    const bool flaky = line.Take("flaky");
    const auto anywhere = [&dice] {
        return Vec2{dice.Float(0, Pointer().ScreenSize().x), dice.Float(0, Pointer().ScreenSize().y)};
    };
    driver.AuditCoins();
    double nextFlip = Time().RealNow();
    double stuckSince = -1;  // when the screen last went without a way on; negative while it has one
    for (const double end = Time().RealNow() + seconds; Time().RealNow() < end;) {
        const double now = Time().RealNow();
        if (flaky && now >= nextFlip) {
            FlipServices(driver);
            nextFlip = now + dice.Float(0, kLongestSteadyServices);
        }
        const std::vector<Vec2> buttons = PixelsOfVisibleButtons();
        // Offline, the game waits for the network, which only the player can bring back.
        const bool offline = Use<platform::Settings>().network == platform::NetworkMode::Off;
        if (!buttons.empty() || offline || RunInProgress(driver)) {
            stuckSince = -1;
        } else if (stuckSince < 0) {
            stuckSince = now;
        } else if (now - stuckSince > kStuckSeconds) {
            throw Failure(Text("for ", kStuckSeconds, " s there has been no button to press and no run"));
        }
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
    {"won within", Won},
    {"revive at", ReviveAt},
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
    {"include", IncludeNow},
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

void PerformAll(Driver& driver, const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        if (driver.Ended()) return;
        try {
            Perform(driver, line);
        } catch (const std::exception& failure) {
            throw Failure(line.Place() + ": " + line.Text() + "\n    " + failure.what());
        }
    }
}

}  // namespace playtest
