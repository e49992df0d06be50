// libFuzzer target: the pfhx key-file reader on any bytes. Whatever a file
// holds, the reader stays within its limits and the sanitizers stay quiet; a
// file it takes whole is written back and read again to the same values; and
// what it takes passes through the engine object's host exchange.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "bridge/HostBridge.hpp"
#include "cli/KeyFile.hpp"
#include "interface/ROruzaVuvAdozud.hpp"
#include "tools/fuzz/FuzzSupport.hpp"

namespace {

bool SameValues(const pfbridge::ScalarMap& a, const pfbridge::ScalarMap& b) {
    for (const auto& [key, v] : a.Values()) {
        if (v.text.empty()) continue;
        const pfbridge::HostValue* w = b.Find(key);
        if (w == nullptr || w->text != v.text) return false;
    }
    return true;
}

bool SameValues(const pfbridge::ArrayMap& a, const pfbridge::ArrayMap& b) {
    for (const auto& [key, array] : a.Values()) {
        // The set structure of a curve key reads back with it.
        if (array.streams > 0 || array.sizePerSet > 0) {
            const pfbridge::HostArray* other = b.Find(key);
            if (other == nullptr || other->streams != array.streams || other->sizePerSet != array.sizePerSet)
                return false;
        }
        for (std::size_t i = 0; i < array.elements.size(); ++i) {
            if (array.elements[i].text.empty()) continue;
            const pfbridge::HostArray* other = b.Find(key);
            if (other == nullptr || i >= other->elements.size() || other->elements[i].text != array.elements[i].text)
                return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pffuzz::StopOnInternalFault();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = pffuzz::ScratchDirectory() + "/case.keys";
    pffuzz::WriteFile(path, data, size);

    pfbridge::ScalarMap scalars;
    pfbridge::ArrayMap arrays;
    const pfhx::KeyFileFindings findings = pfhx::ReadKeyFile(path, scalars, arrays);
    if (findings.refused > 0) return 0;

    // What was taken is written back and must read again, whole and unchanged.
    std::ostringstream written;
    pfhx::WriteKeys(written, scalars, arrays);
    const std::string text = written.str();
    pffuzz::WriteFile(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    pfbridge::ScalarMap scalars2;
    pfbridge::ArrayMap arrays2;
    const pfhx::KeyFileFindings again = pfhx::ReadKeyFile(path, scalars2, arrays2);
    if (again.refused > 0) pffuzz::Fail("a written key file is refused: " + again.all.front().Message());
    if (!SameValues(scalars, scalars2) || !SameValues(arrays, arrays2))
        pffuzz::Fail("a written key file reads back other values:\n" + text);

    ROruzaVuvAdozud engine;
    engine.TransferData(&scalars, &arrays);
    return 0;
}
