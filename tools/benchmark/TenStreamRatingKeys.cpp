// Writes the host keys of the ten-stream rating that tools/benchmark-runs
// times (tools/benchmark/TenStreamRating.hpp). With "multi-layer" the run
// takes the multi-layer program, otherwise the multi-stream program.
//   ten-stream-rating-keys [multi-layer] > FILE
#include <cstdio>
#include <string>

#include "tools/benchmark/TenStreamRating.hpp"

int main(int argc, char** argv) {
    const bool multiLayer = argc > 1 && std::string(argv[1]) == "multi-layer";
    std::fputs(pfhx::benchmark::TenStreamRatingKeys(multiLayer).c_str(), stdout);
    return 0;
}
