// The fixture of every test that needs a world: the real engine, game and content, with a small scene.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/game.h"

namespace engine {

void PrintTo(Vec3 value, std::ostream* out);

// EXPECT_THAT(position, IsNear({1, 2, 3}));
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);

// A test fails if it leaves a logged error that it has not taken with TakeErrors.
class WorldTest : public testing::Test {
protected:
    WorldTest() { NewWorld(); }
    ~WorldTest() override;

    // Starts again from nothing, for the next case of a table.
    void NewWorld();

    // Lets content name a class of the test's own.
    template <class... T>
    void Register() {
        game_->Types().Add<T...>();
    }
    // AddFile("templates/crate.yaml", "..."), on top of the game's own content.
    void AddFile(const std::string& path, std::string text);
    // Loads the text as "scenes/test.yaml". Everything has woken; nothing has started.
    void LoadScene(std::string text);
    // The message with which that scene is refused; empty if it loads.
    std::string Refusal(std::string scene);

    SceneObject& Find(std::string_view path);
    template <class T>
    T& Find(std::string_view path) {
        return *Find(path).Get<T>();
    }

    void RunFrames(int count);
    void RunSeconds(double seconds);
    // Runs frames until that many more physics steps have passed.
    void RunSteps(int count);
    // False if the condition does not come true in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
    // Presses and releases the pointer, and runs the frame that sees it.
    void Tap();

    // The journal's entries of that kind so far, each as "name" or "name=value".
    std::vector<std::string> Entries(EntryKind kind) const;
    // How many log lines contain the text.
    int TimesLogged(std::string_view text) const;
    std::vector<std::string> TakeErrors();

    int framesPerSecond = 60;
    // Where the next world keeps its save files; while it is empty they live in memory.
    std::filesystem::path saveFolder;

private:
    std::vector<std::pair<EntryKind, std::string>> entries_;
    std::optional<app::Game> game_;
};

}  // namespace engine
