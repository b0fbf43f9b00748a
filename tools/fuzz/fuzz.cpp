/*
 * Joins the fuzzing library to a target's Seeds and Run, and holds the tools that targets share.
 * Input bytes become a Choices object, whose answers mostly stay in range and sometimes leave it.
 * A broken requirement aborts the process, which the library records as a crash.
 */
#include "fuzz.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include <google/protobuf/stubs/logging.h>

namespace Fuzz {

namespace {

constexpr int OddsOfNonsense = 24;

}  // namespace

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: it should hold that %s\n", what);
    std::abort();
}

std::vector<std::string> Noise(int count, size_t length) {
    // Left at its default seed, so the noise is the same on each run.
    std::mt19937 dice;
    std::vector<std::string> seeds(count, std::string(length, '\0'));
    for (std::string& seed : seeds) {
        for (char& byte : seed) byte = static_cast<char>(dice());
    }
    return seeds;
}

int Choices::Int(int least, int most) {
    using Limits = std::numeric_limits<int>;
    if (!OneIn(OddsOfNonsense)) return Between(least, most);
    // The neighbours are computed before one entry is picked, so least - 1 and most + 1 must fit
    // an int.
    return Among({least - 1, most + 1, Limits::min(), Limits::min() + 1, Limits::max(), _data.ConsumeIntegral<int>()});
}

float Choices::Float(float least, float most) {
    using Limits = std::numeric_limits<float>;
    // Divides the range into 240 equal steps, both ends included.
    if (!OneIn(OddsOfNonsense)) return std::lerp(least, most, static_cast<float>(Between(0, 240)) / 240);
    return Among({0.0f, Limits::denorm_min(), Limits::max(), Limits::infinity(), Limits::quiet_NaN(), 2 * most,
                  std::bit_cast<float>(_data.ConsumeIntegral<uint32_t>())}) *
           Among({1.0f, -1.0f});
}

std::string Choices::Text(std::string usual) { return OneIn(OddsOfNonsense) ? Bytes() : usual; }

}  // namespace Fuzz

/// Given a corpus folder as its last argument, a target puts its seeds there.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    google::protobuf::SetLogHandler(nullptr);
    // Without arguments this is the program's own path, which is no folder, so no seeds are
    // written.
    const std::filesystem::path corpus = (*arguments)[*count - 1];
    if (!std::filesystem::is_directory(corpus)) return 0;
    int number = 0;
    for (const std::string& seed : Fuzz::Seeds()) std::ofstream(corpus / ("seed" + std::to_string(++number))) << seed;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Run({reinterpret_cast<const char*>(data), size});
    return 0;
}
