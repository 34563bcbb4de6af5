// A small stand-in for libFuzzer, for builds without it: it feeds a fuzz target its seeds, then mutations of
// them (bit flips, inserted bytes and tokens, deletions, copies and splices of two seeds) drawn from a seeded
// generator, so that a run with the same seed and seeds is the same run. It takes libFuzzer's flags
//     -runs=N -seed=N -timeout=SECONDS  FILE_OR_FOLDER...
// and, as libFuzzer does, writes the input of a crash, a sanitizer report, an abort, an escaped exception or
// an input that runs past the timeout to crash-input in the current folder.
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// The sanitizers' hook, there only in a build with them.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());

namespace {

namespace fs = std::filesystem;
using Bytes = std::string;

constexpr size_t kMaxLength = 1 << 20;  // bytes; an input grows no further
constexpr int kMostMutations = 4;       // per input

// Pieces that mean something to one of the readers, inserted whole.
constexpr std::string_view kTokens[] = {"\n",
                                        "\n  ",
                                        ": ",
                                        "- ",
                                        "[",
                                        "]",
                                        "{",
                                        "}",
                                        ", ",
                                        "~",
                                        "&a ",
                                        "*a",
                                        "<<: *a",
                                        "!!str ",
                                        "'",
                                        "\"",
                                        "#",
                                        "$",
                                        "$i",
                                        "use: ",
                                        "repeat: ",
                                        "children: ",
                                        "params: ",
                                        "type: ",
                                        "states: ",
                                        "- ",
                                        "1e999",
                                        "-1",
                                        "nan",
                                        "2147483648",
                                        "true",
                                        "none",
                                        "\t",
                                        "%YAML 1.2\n",
                                        "---\n",
                                        "...\n",
                                        "|\n",
                                        ">\n",
                                        "\\u0000",
                                        std::string_view("\0", 1),
                                        "\xff\xfe",
                                        "SQLite format 3",
                                        "\x7f\xff\xff\xff"};

const Bytes* current = nullptr;  // the input being run, kept for the report

void SaveCurrent() {
    if (!current) return;
    std::ofstream("crash-input", std::ios::binary)
        .write(current->data(), static_cast<std::streamsize>(current->size()));
    std::fputs("The input is in crash-input.\n", stderr);
}

void OnTimeout(int) {
    static constexpr char kMessage[] = "The input runs past the timeout.\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    SaveCurrent();
    std::_Exit(70);
}

void Collect(const fs::path& path, std::vector<Bytes>& seeds) {
    if (fs::is_directory(path)) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(path)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        std::ranges::sort(files);  // the same order on every machine
        for (const fs::path& file : files) Collect(file, seeds);
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path.string() + ": cannot be read");
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Mutator {
public:
    Mutator(uint64_t seed, const std::vector<Bytes>& seeds) : random_(seed), seeds_(seeds) {}

    Bytes Next() {
        Bytes input = seeds_[Below(seeds_.size())];
        const size_t count = 1 + Below(kMostMutations);
        for (size_t i = 0; i < count; ++i) Mutate(input);
        if (input.size() > kMaxLength) input.resize(kMaxLength);
        return input;
    }

private:
    size_t Below(size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random_);
    }

    void Mutate(Bytes& input) {
        const size_t at = Below(input.size() + 1);
        switch (Below(7)) {
            case 0:
                if (at < input.size()) input[at] = static_cast<char>(input[at] ^ (1 << Below(8)));
                break;
            case 1:
                input.insert(at, 1, static_cast<char>(Below(256)));
                break;
            case 2:
                input.insert(at, kTokens[Below(std::size(kTokens))]);
                break;
            case 3:
                input.erase(at,
                            1 + Below(std::min<size_t>(64, input.size() - std::min(at, input.size()) + 1)));
                break;
            case 4: {  // a piece of the input again, elsewhere
                const size_t from = Below(input.size() + 1);
                input.insert(at, input.substr(from, Below(128)));
                break;
            }
            case 5: {  // a piece of another seed, in place of the rest
                const Bytes& other = seeds_[Below(seeds_.size())];
                input = input.substr(0, at) + other.substr(Below(other.size() + 1));
                break;
            }
            default:  // a line of the input repeated, which deepens or widens what it holds
                if (const size_t start = input.rfind('\n', at > 0 ? at - 1 : 0); start != Bytes::npos) {
                    const size_t end = input.find('\n', start + 1);
                    input.insert(start, input.substr(start, end == Bytes::npos ? Bytes::npos : end - start));
                }
                break;
        }
    }

    std::mt19937_64 random_;
    const std::vector<Bytes>& seeds_;
};

bool TakeFlag(std::string_view argument, std::string_view name, long& value) {
    if (!argument.starts_with(name)) return false;
    value = std::stol(std::string(argument.substr(name.size())));
    return true;
}

void Run(const Bytes& input, long timeout) {
    current = &input;
    alarm(static_cast<unsigned>(timeout));
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    alarm(0);
    current = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 1000, seed = 1, timeout = 20;
    std::vector<Bytes> seeds;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string_view argument = argv[i];
            if (TakeFlag(argument, "-runs=", runs) || TakeFlag(argument, "-seed=", seed) ||
                TakeFlag(argument, "-timeout=", timeout))
                continue;
            if (argument.starts_with('-')) throw std::runtime_error(std::string(argument) + ": unknown flag");
            Collect(argument, seeds);
        }
    } catch (const std::exception& error) {
        std::cerr << "fuzz driver: " << error.what() << '\n';
        return 2;
    }
    if (seeds.empty()) seeds.emplace_back();

    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(SaveCurrent);
    std::set_terminate([] {
        std::fputs("An exception escaped the reader.\n", stderr);
        SaveCurrent();
        std::abort();
    });
    std::signal(SIGALRM, OnTimeout);
    std::signal(SIGABRT, [](int) { SaveCurrent(); });

    for (const Bytes& input : seeds) Run(input, timeout);
    Mutator mutator(static_cast<uint64_t>(seed), seeds);
    for (long done = 0; done < runs; ++done) {
        Run(mutator.Next(), timeout);
        if ((done + 1) % 1000 == 0) std::cerr << "#" << done + 1 << " inputs\n";
    }
    std::cerr << "Done: " << seeds.size() << " seeds and " << runs << " mutated inputs, seed " << seed
              << ".\n";
    return 0;
}
