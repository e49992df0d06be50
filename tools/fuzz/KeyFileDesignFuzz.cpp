// libFuzzer target: any bytes as a pfhx key file, carried through a whole run
// as `pfhx execute` drives it (transfer, check, run, results), seeded with the
// design key files: the design set-up, sizing, hand-over, reports and results
// file get the inputs the checks let through. The solver's iterations and the
// design's iterations per pass are capped, so that the sizing takes a small
// part of an input's time and the fuzzer tries many. Whatever the file holds,
// the engine stays within its stores (an index outside one raises an internal
// fault, reported here as a crash) and the sanitizers stay quiet.
#include <cstdint>

#include "tools/fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pffuzz::WatchForStage(pffuzz::kDesignStage);
    pffuzz::CapDesignIterations();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pffuzz::ExecuteKeyFile(data, size);
    return 0;
}
