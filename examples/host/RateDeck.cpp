// rate-deck DECK: a host of the plate-fin exchanger engine in the host's call
// order. It imports the deck's first run into its own maps, hands them to the
// engine, has them checked, runs them, reads how the run ended and reads back
// the duty and each stream's outlet temperature. Exit status 0 when the run
// completed without errors and its solution is one, 1 when not, 2 on a usage
// error or a result key the engine does not hand back.
#include <cstdio>
#include <string>
#include <string_view>

#include "bridge/HostBridge.hpp"
#include "interface/ROruzaVuvAdozud.hpp"

//! Whether the engine hands `key` back in the map this host holds it in: a
//! key the engine does not know, or holds in the other map, is never filled.
static bool HandedBack(const char* key, bool array) {
    const pf::HostKeyUse use = pf::LookUpHostKey(key);
    if (use.result && use.array == array) return true;
    std::fprintf(stderr, "rate-deck: the engine hands back no %s key '%s'\n", array ? "array" : "scalar", key);
    return false;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rate-deck DECK\n");
        return 2;
    }
    // The result keys this host reads, each in its map.
    if (!HandedBack("ExchCalc_HeatLoad", false) || !HandedBack("Strm_OutletTemperature", true)) return 2;

    // The engine's progress lines and messages: the final status line and
    // the message numbers are all this host shows of them.
    std::string status;
    pfbridge::Monitor monitor;
    monitor.progress = [&status](std::string_view code, std::string_view text) {
        if (code == "VY9") status = text.substr(0, text.find_last_not_of(' ') + 1);
    };
    monitor.messageRecord = [](std::int32_t number, std::int32_t, std::string_view) {
        std::printf("message %d\n", static_cast<int>(number));
    };
    pfbridge::MonitorLink::Install(monitor);

    // Maps that hold every key the engine hands over, with room for every
    // property curve of the deck (24 points a curve, 5 pressures a stream).
    pfbridge::ScalarMap scalars(true);
    pfbridge::ArrayMap arrays(true);
    arrays.Array("Temperature").sizePerSet = 24;
    arrays.Array("PressureReference").sizePerSet = 5;

    int exitStatus = 0;
    {
        ROruzaVuvAdozud engine;
        engine.ImportQEB(argv[1], &scalars, &arrays);
        engine.TransferData(&scalars, &arrays);
        engine.CheckData(&scalars, &arrays);
        engine.Execute();
        std::printf("status: %s\n", status.c_str());
        // How the run ended, as a value: completed (without errors, with or
        // without results warnings), and a solution whose values are not in
        // error (a solve that converged).
        const pf::RunOutcome outcome = engine.LastRunOutcome();
        if (!outcome.completed() || outcome.solutionInError) exitStatus = 1;

        // The results this host reads: it holds these keys only.
        pfbridge::ScalarMap results;
        pfbridge::ArrayMap resultArrays;
        results.Set("ExchCalc_HeatLoad", "", 0);
        resultArrays.Array("Strm_OutletTemperature");
        engine.TransferResults(&results, &resultArrays);
        const pfbridge::HostValue* duty = results.Find("ExchCalc_HeatLoad");
        std::printf("duty: %s W\n", duty->text.empty() ? "(none)" : duty->text.c_str());
        const auto& outlets = resultArrays.Find("Strm_OutletTemperature")->elements;
        for (std::size_t s = 0; s < outlets.size(); ++s)
            if (!outlets[s].text.empty())
                std::printf("stream %zu outlet: %s K (status %d)\n", s + 1, outlets[s].text.c_str(),
                            static_cast<int>(outlets[s].status));
    }
    pfbridge::MonitorLink::Install(pfbridge::Monitor{});
    return exitStatus;
}
