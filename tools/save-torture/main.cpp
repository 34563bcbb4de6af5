// save-torture: kills the game at random moments while it saves, and checks each time that the save opens,
// holds every write that had returned, and has no purchase half made.
//
//     save-torture kills 1000        the full run
//     save-torture two-games 20      two games on one save, both killed; the save holds the first one's alone
//     save-torture play FOLDER SEED  the player that is killed: purchases and wins, one line each once saved
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <thread>

#include "market_round.h"
#include "platform/save/database.h"
#include "platform/save/temporary_folder.h"

namespace {

using namespace torture;
using Clock = std::chrono::steady_clock;

constexpr int kKillsOnOneSave = 5;          // then the next kills start on a new save, with all to buy
constexpr int kMostStepsBeforeKill = 16;    // acknowledged ones
constexpr int kLongestWaitForKill = 3'000;  // microseconds after those steps
constexpr int kLongestTwoGames = 300'000;   // microseconds after the second is ready
constexpr auto kPlayerPatience = std::chrono::seconds(60);  // for the player to get ready
constexpr int kStepsAtMost = 100'000;                       // of a player that nobody kills

// Its own line of each step, written at once, so that a kill never leaves half a line in the pipe.
void Acknowledge(const Progress& progress) {
    const std::string line = ToLine(progress) + "\n";
    if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::_Exit(4);
}

// A second game on the folder hears that another has it, and plays on without saving; it may also find the
// file too busy with the other's writes to read, and then plays on from nothing.
int Play(const std::filesystem::path& folder, uint64_t seed, bool isSecond) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::mt19937_64 dice(seed);
    MarketRound round(folder);
    const auto isFine = [&round, isSecond] {
        const std::vector<std::string>& heard = round.Complaints();
        if (!isSecond) return heard.empty();
        const auto busy = [](const std::string& line) {
            return line.find("database is locked") != line.npos;
        };
        return !heard.empty() && heard[0].find("Another copy of the game is using") != std::string::npos &&
               std::all_of(heard.begin() + 1, heard.end(), busy);
    };
    Acknowledge(round.Now());
    for (int step = 0; step < kStepsAtMost && isFine(); ++step) {
        const std::optional<std::string> item = round.Affordable();
        item&& dice() % 2 ? round.Buy(*item) : round.Win();
        Acknowledge(round.Now());
    }
    for (const std::string& complaint : round.Complaints()) std::cerr << complaint << '\n';
    return isFine() ? 0 : 3;
}

// The player, with its output on the pipe of which this end is returned.
pid_t StartPlayer(const std::filesystem::path& folder, uint64_t seed, int& pipeEnd, bool isSecond = false) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const std::string seedText = std::to_string(seed);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        execl("/proc/self/exe", "save-torture", "play", folder.c_str(), seedText.c_str(),
              isSecond ? "--second" : nullptr, nullptr);
        std::_Exit(5);
    }
    close(ends[1]);
    pipeEnd = ends[0];
    return child;
}

// Takes whole lines from the pipe, the latest into `last`, until the pipe closes or the deadline passes
// (false then). With `one`, it returns after a single line.
bool ReadLines(int pipeEnd, std::string& pending, std::optional<Progress>& last, int& lines,
               Clock::time_point until, bool one) {
    char buffer[4096];
    while (true) {
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            last = FromLine(pending.substr(0, end));
            if (!last) throw std::runtime_error("the player wrote \"" + pending.substr(0, end) + '"');
            pending.erase(0, end + 1);
            ++lines;
            if (one) return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd watched{.fd = pipeEnd, .events = POLLIN};
        if (poll(&watched, 1, static_cast<int>(left)) <= 0) continue;
        const ssize_t count = read(pipeEnd, buffer, sizeof buffer);
        if (count <= 0) return true;
        pending.append(buffer, static_cast<size_t>(count));
    }
}

int Kill(int kills, uint64_t seed) {
    std::mt19937_64 dice(seed);
    const Prices prices = MarketRound(std::filesystem::path()).ItemPrices();
    std::optional<platform::TemporaryFolder> folder;
    Progress onDisk;
    int lines = 0;
    for (int number = 0; number < kills; ++number) {
        if (number % kKillsOnOneSave == 0) {
            folder.reset();
            folder.emplace();
            onDisk = {};
        }
        int pipeEnd = -1;
        const pid_t player = StartPlayer(folder->Path(), dice(), pipeEnd);
        std::string pending;
        std::optional<Progress> acknowledged;
        if (!ReadLines(pipeEnd, pending, acknowledged, lines, Clock::now() + kPlayerPatience, true) ||
            !acknowledged) {
            std::cerr << "kill " << number << ": the player did not start\n";
            return 1;
        }
        const Progress start = *acknowledged;
        // Some steps in, so that the kill finds the player busy saving however slow the machine is.
        for (const int until = lines + static_cast<int>(dice() % kMostStepsBeforeKill); lines < until;) {
            const int before = lines;
            ReadLines(pipeEnd, pending, acknowledged, lines, Clock::now() + kPlayerPatience, true);
            if (lines == before) break;  // it has ended
        }
        std::this_thread::sleep_for(std::chrono::microseconds(dice() % kLongestWaitForKill));
        kill(player, SIGKILL);
        ReadLines(pipeEnd, pending, acknowledged, lines, Clock::now() + kPlayerPatience, false);
        close(pipeEnd);
        int status = 0;
        waitpid(player, &status, 0);
        if (!WIFSIGNALED(status)) {
            std::cerr << "kill " << number << ": the player ended by itself, with " << WEXITSTATUS(status)
                      << '\n';
            return 1;
        }
        if (start != onDisk) {
            std::cerr << "kill " << number << ": the player started from " << ToLine(start) << ", not from "
                      << ToLine(onDisk) << '\n';
            return 1;
        }
        try {
            onDisk = ReadSave(folder->Path(), prices);
        } catch (const platform::DatabaseError& error) {
            std::cerr << "kill " << number << ": the save does not open: " << error.what() << '\n';
            return 1;
        }
        if (const std::string wrong = Mismatch(*acknowledged, onDisk, prices, MarketRound::Reward());
            !wrong.empty()) {
            std::cerr << "kill " << number << ": " << wrong << '\n';
            return 1;
        }
    }
    std::cout << kills << " kills, after " << lines - kills
              << " acknowledged purchases and wins: every save opened, held"
              << " every acknowledged write and no purchase half made\n";
    return 0;
}

// The first game's saves hold, whatever the second one plays; the second dies only when it is killed.
int TwoGames(int games, uint64_t seed) {
    std::mt19937_64 dice(seed);
    const Prices prices = MarketRound(std::filesystem::path()).ItemPrices();
    int lines = 0;
    for (int number = 0; number < games; ++number) {
        platform::TemporaryFolder folder;
        int firstPipe = -1, secondPipe = -1;
        std::string firstPending, secondPending;
        std::optional<Progress> first, second;
        const pid_t firstGame = StartPlayer(folder.Path(), dice(), firstPipe);
        if (!ReadLines(firstPipe, firstPending, first, lines, Clock::now() + kPlayerPatience, true) || !first)
            throw std::runtime_error("the first game did not start");
        const pid_t secondGame = StartPlayer(folder.Path(), dice(), secondPipe, true);
        // The first game's pipe is read meanwhile, so that it never waits on a full one.
        for (const auto until = Clock::now() + kPlayerPatience; !second && Clock::now() < until;) {
            constexpr auto kTurn = std::chrono::milliseconds(5);
            ReadLines(firstPipe, firstPending, first, lines, Clock::now() + kTurn, false);
            ReadLines(secondPipe, secondPending, second, lines, Clock::now() + kTurn, true);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(dice() % kLongestTwoGames));
        kill(secondGame, SIGKILL);
        kill(firstGame, SIGKILL);
        for (auto [player, pipeEnd, pending, last] :
             {std::tuple(secondGame, secondPipe, &secondPending, &second),
              std::tuple(firstGame, firstPipe, &firstPending, &first)}) {
            ReadLines(pipeEnd, *pending, *last, lines, Clock::now() + kPlayerPatience, false);
            close(pipeEnd);
            int status = 0;
            waitpid(player, &status, 0);
            if (!WIFSIGNALED(status)) {
                std::cerr << "pair " << number << ": a game ended by itself, with " << WEXITSTATUS(status)
                          << '\n';
                return 1;
            }
        }
        if (!second) throw std::runtime_error("the second game did not start");
        const std::string wrong =
            Mismatch(*first, ReadSave(folder.Path(), prices), prices, MarketRound::Reward());
        if (!wrong.empty()) {
            std::cerr << "pair " << number << ": " << wrong << '\n';
            return 1;
        }
    }
    std::cout << games << " pairs of games on one save, after " << lines - 2 * games
              << " acknowledged purchases and wins: the save holds the first game's progress alone\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App arguments("Kills the game while it saves, and checks the save after each kill.", "save-torture");
    arguments.require_subcommand(1);
    int kills = 1000;
    uint64_t seed = 1;
    CLI::App* killing = arguments.add_subcommand("kills", "Kill a player that many times");
    killing->add_option("COUNT", kills, "How many kills")->check(CLI::PositiveNumber);
    killing->add_option("--seed", seed, "Seed of the players and of the moments of the kills");
    std::filesystem::path folder;
    CLI::App* playing = arguments.add_subcommand("play", "Buy and win on that save until killed");
    playing->add_option("FOLDER", folder)->required();
    playing->add_option("SEED", seed)->required();
    bool isSecond = false;
    playing->add_flag("--second", isSecond, "Another game has the folder");
    int games = 20;
    CLI::App* sharing = arguments.add_subcommand("two-games", "Play two games on one save that many times");
    sharing->add_option("COUNT", games, "How many pairs")->check(CLI::PositiveNumber);
    sharing->add_option("--seed", seed, "Seed of the players and of the moments of the kills");
    CLI11_PARSE(arguments, argc, argv);

    try {
        if (sharing->parsed()) return TwoGames(games, seed);
        return killing->parsed() ? Kill(kills, seed) : Play(folder, seed, isSecond);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
