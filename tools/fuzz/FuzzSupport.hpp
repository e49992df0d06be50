#pragma once
// What the fuzz targets share: a private scratch directory, writing the input
// to a file, and turning an engine's internal fault into a crash the fuzzer
// keeps (the engine object reports it to the host as notice 8 and goes on).

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "bridge/HostBridge.hpp"

namespace pffuzz {

//! Engine-object notice of an internal fault.
inline constexpr std::int32_t kNoticeInternalFault = 8;

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz target: %s\n", what.c_str());
    std::abort();
}

//! A directory of this process under the temporary directory, made once.
inline std::string ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pf-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) Fail("no scratch directory");
    return pattern;
}

inline void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) Fail("cannot write " + path);
}

//! Installs a monitor that stops the process on an internal fault of the engine.
inline void StopOnInternalFault() {
    pfbridge::Monitor monitor;
    monitor.listingLine = [](std::int32_t number, std::string_view text) {
        if (number == kNoticeInternalFault) Fail(std::string(text));
    };
    pfbridge::MonitorLink::Install(std::move(monitor));
}

}  // namespace pffuzz
