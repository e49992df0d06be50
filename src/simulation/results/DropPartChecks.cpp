// The physical check of a rating's pressure-drop breakdown.
#include "simulation/results/DropPartChecks.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/RRpressureWords.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {

namespace {

//! The friction parts of a stream's own breakdown. The nozzles are left
//! out: a nozzle may recover pressure.
constexpr Int kStreamFrictionParts[] = {
    kRRpressureInletDistributorFriction, kRRpressureMainFinFriction, kRRpressureOutletDistributorFriction,
    kRRpressureRedistributorFriction,    kRRpressureTotalFriction,   kRRpressureTotalFrictionExclNozzle};
//! The friction parts of a distributor set's redistribution.
constexpr Int kSetFrictionParts[] = {kRRpressureRedistributorThruFriction, kRRpressureRedistributorInOutFriction,
                                     kRRpressureIntermediateFriction};

}  // namespace

// Losses are negative here, so a positive part is a pressure rise. It is tolerated up to the
// larger of a fixed floor and a share of the total friction. A loss fails when it exceeds a given,
// positive inlet pressure: -250000 at an inlet of 200000 does, whatever the total. A part that is
// not given passes.
bool FrictionPartUnphysical(Real part, Real inletPressure, Real totalFriction) {
    if (!IsValueGiven(part)) return false;
    const Real rise = std::max(kLeastFrictionRise_Pa, kFrictionRiseShare * std::abs(totalFriction));
    const bool beyond = IsValueGiven(inletPressure) && inletPressure > 0.0 && -part > inletPressure;
    return part > rise || beyond;
}

void WarnUnphysicalDropParts(RunStatus& status) {
    const ArrayModel& am = arrayModel;
    const auto& RP = simulationResults().RRpressure;
    const Int streams = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, std::remove_cvref_t<decltype(RP)>::Extent2);
    // Sets are limited by the same extent as streams because the second index of the table is a
    // stream number for a stream's own parts but a set number for redistribution parts.
    const Int sets =
        std::clamp<Int>(am.IgeomPF(kIgeomPFDistributorSets), 0, std::remove_cvref_t<decltype(RP)>::Extent2);
    for (Int s = 1; s <= streams; ++s) {
        if (am.Istream(kIstreamFlowDirection, s) == kFlowNoExchange) continue;
        const Real inlet = simulationResults().RRpThx(kEndPressure, kInletEnd, s);
        const Real total = RP(kRRpressureTotalFriction, s);
        // Item 0 means nothing found yet. Set 0 stands for the stream's own breakdown, a positive
        // one for a distributor set.
        Int set = -1;
        Int item = 0;
        for (const Int k : kStreamFrictionParts)
            if (item == 0 && FrictionPartUnphysical(RP(k, s), inlet, total)) {
                set = 0;
                item = k;
            }
        // Sets are searched only if the stream's own parts pass, and the first hit ends the
        // search, so a stream gets at most one message.
        for (Int c = 1; c <= sets && item == 0; ++c) {
            // A set is judged by the inlet pressure and total friction of the stream at its
            // redistributor end.
            if (am.Idistrib(kIdistribStream, kRedistributorEnd, c) != s) continue;
            for (const Int k : kSetFrictionParts)
                if (item == 0 && FrictionPartUnphysical(RP(k, c), inlet, total)) {
                    set = c;
                    item = k;
                }
        }
        if (item != 0)
            RecordMessage(msg::DropPartUnphysical, status, s, set, item, 0, RP(item, set == 0 ? s : set), inlet);
    }
}

}  // namespace pf
