// libFuzzer target: a batch run of any bytes as an input deck, through the
// property package. The run is stopped at the end of its property stage, so
// every input that the deck reader, the import and the input checks let
// through has its property lines loaded, checked, tidied and made into
// curves. Whatever the deck holds, the run stays within the stores (an index
// outside one raises an internal fault, reported here as a crash) and the
// sanitizers stay quiet; a step not in this build is an honest outcome.
#include <cstdint>
#include <string>

#include "tools/fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pffuzz::StopAfterPropertyStage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = pffuzz::ScratchDirectory() + "/deck.dat";
    pffuzz::WriteFile(path, data, size);
    pffuzz::RunThroughPropertyStage([](ROruzaVuvAdozud& engine) { engine.RunBatch(path.c_str()); });
    return 0;
}
