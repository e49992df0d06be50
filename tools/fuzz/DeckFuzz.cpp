// libFuzzer target: the engine object's deck import on any bytes. Whatever a
// deck holds, the reader and the import stay within the stores (an index
// outside one raises an internal fault, reported here as a crash) and the
// sanitizers stay quiet. A step not in this build is an honest outcome.
#include <cstdint>
#include <string>

#include "bridge/HostBridge.hpp"
#include "interface/ROruzaVuvAdozud.hpp"
#include "stores/services/NumberedUnitFiles.hpp"
#include "tools/fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pffuzz::StopOnInternalFault();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = pffuzz::ScratchDirectory() + "/deck.dat";
    pffuzz::WriteFile(path, data, size);
    {
        pfbridge::ScalarMap scalars(true);
        pfbridge::ArrayMap arrays(true);
        ROruzaVuvAdozud engine;
        engine.ImportQEB(path.c_str(), &scalars, &arrays);
    }
    pf::numberedUnits.CloseAll();
    return 0;
}
