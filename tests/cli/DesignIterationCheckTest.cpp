// The design iteration with the engine's own steps, on a two-stream duty that
// can be sized by hand (tests/common/DesignDutyKeys.hpp): hot 400 to 340 K at
// 1 kg/s against cold 300 to 330 K at 2 kg/s, both liquids of cp 1000 J/(kg K)
// and constant transport properties, one plain fin with flat j and f,
// horizontal (no gravity), no size presets. The run goes through the host keys in process, so that the
// design's stores can be read once it has ended.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stores/design/DesignIterationState.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/common/DesignDutyKeys.hpp"
#include "tests/common/HandLayerConductance.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using pf::Int;
using pf::Real;
using pf::fixtures::ScratchDirectory;
using pf::fixtures::WriteWholeFile;

using pf::fixtures::DesignDuty;

TEST(DesignIterationSlow, TheTwoStreamDutyIsSizedAsTheLogMeanRelationGives) {
    ScratchDirectory dir;
    const std::string file = dir / "duty.keys";
    WriteWholeFile(file, pf::fixtures::DesignDutyKeys(2));
    // The design runs through to its results: no error, no step missing.
    const fixtures::Result run = fixtures::Pfhx({"execute", file});
    ASSERT_EQ(run.status, kExitCompleted) << run.err;

    const pf::DesignIterationState& st = pf::designIterationState;
    const pf::ExchangerBlockData& eb = pf::exchangerBlockData;
    EXPECT_EQ(st.CaseStatus(1), 4);
    for (Int s = 1; s <= 2; ++s) {
        EXPECT_LE(st.FractionOfMaxDp(s), 1.0) << s;
        EXPECT_GT(st.StreamAreaMargin(s), 0.999) << s;
    }

    // Q = 60 kW; LMTD = (70 - 40)/ln(70/40) = 53.6082 K; UA = 1119.23 W/K.
    constexpr Real Q = 60000.0;
    const Real lmtd = 30.0 / std::log(70.0 / 40.0);
    EXPECT_NEAR(Q / lmtd, 1119.23, 0.01);

    // Conductance per layer and metre from the fin's geometry, by hand
    // (tests/common/HandLayerConductance.hpp; Pr = 2, so that j stays within
    // the fin's table). The layer counts double-bank a share of one stream's
    // layers, taken at the efficiency the engine reports for that stream; the
    // other stream's efficiency is checked against the formula.
    const pf::FinTypeData& fin = pf::finTypeData;
    const Real flow[] = {DesignDuty::hotFlow, DesignDuty::coldFlow};
    const Real meanT[] = {370.0, 315.0};
    Real resistance = 0.0;
    Real G[2] = {};
    int unbanked = 0;
    for (int s = 0; s < 2; ++s) {
        const pf::fixtures::HandLayerSide side{flow[s],
                                               eb.LayersPerStream(s + 1) * eb.NumberOfExchangers,
                                               eb.EffectiveWidth,
                                               meanT[s],
                                               eb.DoubleBanking(s + 1),
                                               st.StreamMeanFinEfficiency(s + 1)};
        const pf::fixtures::HandLayerConductance c = pf::fixtures::ConductanceByHand(side);
        G[s] = c.massVelocity;
        if (side.doubleBanked <= 0.0) {
            ++unbanked;
            EXPECT_NEAR(st.StreamMeanFinEfficiency(s + 1) / c.finEfficiency, 1.0, 0.005) << s + 1;
        }
        resistance += c.resistance;
    }
    EXPECT_EQ(unbanked, 1);
    const Real length = Q * resistance / lmtd;
    EXPECT_NEAR(eb.EffectiveLength / length, 1.0, 0.005) << eb.EffectiveLength << " " << length;

    // The core drop with gravity off: 4 f (L/Dh) G^2/(2 rho) over the whole
    // main-fin length.
    const Real Dh = fin.HydraulicDiameter(1);
    for (Int s = 1; s <= 2; ++s) {
        const Real L = eb.EffectiveLength + pf::distributorGeometry.NonEffectiveMainFin(s, 1) +
                       pf::distributorGeometry.NonEffectiveMainFin(s, 2);
        const Real g = G[s - 1];
        const Real drop = 4.0 * DesignDuty::fanning * (L / Dh) * g * g / (2.0 * DesignDuty::density);
        EXPECT_NEAR(std::fabs(st.CorePressureDrop(s)) / drop, 1.0, 0.005) << s;
    }
}

}  // namespace
}  // namespace pfhx
