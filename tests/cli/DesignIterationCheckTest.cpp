// The design iteration with the engine's own steps, on a two-stream duty that
// can be sized by hand (tests/common/DesignDutyKeys.hpp): hot 400 to 340 K at
// 1 kg/s against cold 300 to 330 K at 2 kg/s, both liquids of cp 1000 J/(kg K)
// and constant transport properties, one plain fin with flat j and f,
// horizontal (no gravity), no size presets. The run goes through the host keys in process, so that the
// design's stores can be read once it has ended.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Commands.hpp"
#include "properties/MetalConductivity.hpp"
#include "stores/design/DesignIterationState.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "tests/common/DesignDutyKeys.hpp"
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
    std::ostringstream out, err;
    // The design runs through to its results: no error, no step missing.
    ASSERT_EQ(RunCommand({"execute", file}, out, err), 0) << err.str();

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
    // (Pr = 2, so that j stays within the fin's table):
    // h = j G cp Pr^(-2/3) (Colburn analogy), eta = tanh(m l)/(m l) with
    // m = sqrt(2 h/(k t)) and l half the clear height (Kays and London,
    // Compact Heat Exchangers, ch. 2), K = h (P1 + eta P2) W. The layer counts
    // double-bank a share f of one stream's layers: half of their primary
    // perimeter then works through the fins (P1 (1 - f/2), P2 + f P1/2), at
    // the efficiency the engine reports for that stream; the other stream's
    // efficiency is checked against the formula.
    const pf::FinTypeData& fin = pf::finTypeData;
    const Real P1 = fin.PrimaryPerimeterPerWidth(1);
    const Real P2 = fin.SecondaryPerimeterPerWidth(1);
    const Real A = fin.FlowAreaPerWidth(1);
    const Real W = eb.EffectiveWidth;
    const Real parallel = eb.NumberOfExchangers;
    const Real Pr = DesignDuty::cp * DesignDuty::viscosity / DesignDuty::conductivity;
    const Real flow[] = {DesignDuty::hotFlow, DesignDuty::coldFlow};
    const Real meanT[] = {370.0, 315.0};
    Real resistance = 0.0;
    Real G[2] = {};
    int unbanked = 0;
    for (int s = 0; s < 2; ++s) {
        const Real N = eb.LayersPerStream(s + 1) * parallel;
        G[s] = flow[s] / (N * W * A);
        const Real h = DesignDuty::colburnJ * G[s] * DesignDuty::cp * std::pow(Pr, -2.0 / 3.0);
        const Real kf = pf::GetMetalConductivity(DesignDuty::aluminium, meanT[s]);
        const Real ml = std::sqrt(2.0 * h / (kf * DesignDuty::finThickness)) * (DesignDuty::finHeight - DesignDuty::finThickness) / 2.0;
        Real eta = std::tanh(ml) / ml;
        const Real f = eb.DoubleBanking(s + 1);
        if (f > 0.0) {
            eta = st.StreamMeanFinEfficiency(s + 1);
        } else {
            ++unbanked;
            EXPECT_NEAR(st.StreamMeanFinEfficiency(s + 1) / eta, 1.0, 0.005) << s + 1;
        }
        const Real K = h * (P1 * (1.0 - f / 2.0) + eta * (P2 + f * P1 / 2.0)) * W;
        // Conduction through the parting sheets: half of each of the layer's
        // two sheets, over 2 W of sheet per metre.
        const Real wall = DesignDuty::sheetThickness / (4.0 * kf * W);
        resistance += 1.0 / (N * K) + wall / N;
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
