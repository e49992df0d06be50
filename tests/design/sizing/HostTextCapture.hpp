#pragma once
// The progress texts the host receives while a test runs: each text sent
// with its monitor code, trailing blanks kept.

#include <string>
#include <string_view>
#include <vector>

#include "bridge/HostBridge.hpp"

namespace pf::sizing {

class HostTextCapture {
public:
    HostTextCapture() {
        pfbridge::Monitor m;
        m.progress = [this](std::string_view code, std::string_view text) {
            codes.emplace_back(code);
            texts.emplace_back(text);
        };
        pfbridge::MonitorLink::Install(m);
    }
    ~HostTextCapture() { pfbridge::MonitorLink::Install(pfbridge::Monitor{}); }
    HostTextCapture(const HostTextCapture&) = delete;
    HostTextCapture& operator=(const HostTextCapture&) = delete;

    //! A text as the host gets it: blank-filled to 60 characters.
    static std::string Padded(std::string text) {
        text.resize(60, ' ');
        return text;
    }

    std::vector<std::string> codes;
    std::vector<std::string> texts;
};

}  // namespace pf::sizing
