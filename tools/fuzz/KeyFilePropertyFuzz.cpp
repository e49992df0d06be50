// libFuzzer target: any bytes as a pfhx key file, through the engine object's
// check and a run that is stopped at the end of its property stage, so that
// every key file the reader takes has its property curves exchanged, checked
// and made into the streams' curves by the property package. Whatever the
// file holds, the engine stays within its stores (an index outside one raises
// an internal fault, reported here as a crash) and the sanitizers stay quiet;
// a step not in this build is an honest outcome.
#include <cstdint>
#include <string>

#include "bridge/HostBridge.hpp"
#include "cli/KeyFile.hpp"
#include "tools/fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pffuzz::StopAfterPropertyStage();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string scratch = pffuzz::ScratchDirectory();
    static const std::string path = scratch + "/case.keys";
    pffuzz::WriteFile(path, data, size);
    pfbridge::ScalarMap scalars(true);
    pfbridge::ArrayMap arrays(true);
    if (pfhx::ReadKeyFile(path, scalars, arrays).refused > 0) return 0;
    pffuzz::ConfineHostPaths(arrays, scratch);
    pffuzz::RunThroughPropertyStage([&](ROruzaVuvAdozud& engine) {
        engine.TransferData(&scalars, &arrays);
        engine.CheckData(&scalars, &arrays);
        engine.Execute();
    });
    return 0;
}
