// The shipped three-stream design keys (examples/three-stream-design.keys): the
// hot stream of the two-stream case cut in two at 370 K, stream 1 from 400 to
// 370 K and stream 3 from 370 to 340 K, each at 1 kg/s, against the cold
// stream 2 from 300 to 330 K at 2 kg/s. The two hot ranges meet without
// overlapping, so the design puts them in one layer set, one after the other:
// the hot composite is one stream of 1000 W/K and the core a pure counterflow.
// The run goes through the host keys in process, so that the design's stores
// can be read once it has ended.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignIterationState.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "tests/cli/PfhxCommand.hpp"
#include "tests/cli/ResultKeyValue.hpp"
#include "tests/common/HandLayerConductance.hpp"
#include "tests/common/ScratchDirectory.hpp"

namespace pfhx {
namespace {

using fixtures::ResultKeyValue;
using pf::Real;
using pf::fixtures::DesignDuty;
using pf::fixtures::ReadWholeFile;
using pf::fixtures::ScratchDirectory;

TEST(ThreeStreamDesignSlow, TwoHotStreamsInOneLayerSetAreSizedAsOneCompositeCounterflow) {
    ScratchDirectory dir;
    const std::string written = dir / "returned.keys";
    const fixtures::Result run =
        fixtures::Pfhx({"execute", std::string(PF_SOURCE_DIR) + "/examples/three-stream-design.keys", "-o", written});
    ASSERT_EQ(run.status, kExitCompleted) << run.err;
    const std::string keys = ReadWholeFile(written);

    // Streams 1 and 3 share the layer set headed by stream 1; the cold stream
    // is alone in its layers.
    const pf::DesignControl& dc = pf::designControl;
    EXPECT_EQ(dc.LayerSetAllocation(1), 1);
    EXPECT_EQ(dc.LayerSetAllocation(2), 0);
    EXPECT_EQ(dc.LayerSetAllocation(3), 1);
    EXPECT_EQ(ResultKeyValue(keys, "StrGeom_NumLayers[1]"), ResultKeyValue(keys, "StrGeom_NumLayers[3]"));

    // The duties against the heat balance by hand, Q = m cp dT:
    // 1 x 1000 x 30 = 30 kW for each hot stream, 2 x 1000 x 30 = 60 kW cold.
    EXPECT_NEAR(ResultKeyValue(keys, "Strm_HeatLoad[1]"), -30000.0, 1.0);
    EXPECT_NEAR(ResultKeyValue(keys, "Strm_HeatLoad[3]"), -30000.0, 1.0);
    EXPECT_NEAR(ResultKeyValue(keys, "Strm_HeatLoad[2]"), 60000.0, 1.0);
    for (const char* key : {"Strm_PressureDrop[1]", "Strm_PressureDrop[2]", "Strm_PressureDrop[3]"}) {
        EXPECT_GT(ResultKeyValue(keys, key), 0.0) << key;
        EXPECT_LE(ResultKeyValue(keys, key), 20000.0) << key;
    }

    // UA of each hot stretch against Q/LMTD of its counterflow: the cold
    // stream is at 315 K where the hot streams meet at 370 K, so stream 1 sees
    // end differences 70 and 55 K and stream 3 55 and 40 K; together they make
    // Q/LMTD of the whole composite, 60000 / 53.608 = 1119.23 W/K. Each
    // stretch's UA is its main-fin length times U' = 1/(R hot + R cold), the
    // resistances per metre worked by hand from the fin's geometry.
    const pf::ExchangerBlockData& eb = pf::exchangerBlockData;
    const pf::DesignIterationState& st = pf::designIterationState;
    const auto lmtd = [](Real a, Real b) { return (a - b) / std::log(a / b); };
    EXPECT_NEAR(30000.0 / lmtd(70.0, 55.0) + 30000.0 / lmtd(55.0, 40.0), 1119.23, 0.05);
    const auto side = [&](int s, Real flow, Real meanT) {
        return pf::fixtures::ConductanceByHand({flow, eb.LayersPerStream(s) * eb.NumberOfExchangers, eb.EffectiveWidth,
                                                meanT, eb.DoubleBanking(s), st.StreamMeanFinEfficiency(s)});
    };
    const struct {
        int stream;
        Real meanT;  // [K] of the hot stream over its stretch
        Real coldMeanT;
        Real ua;  // [W/K] Q/LMTD by hand
    } stretches[] = {{1, 385.0, 322.5, 30000.0 / lmtd(70.0, 55.0)}, {3, 355.0, 307.5, 30000.0 / lmtd(55.0, 40.0)}};
    Real total = 0.0;
    for (const auto& s : stretches) {
        const Real resistance = side(s.stream, DesignDuty::hotFlow, s.meanT).resistance +
                                side(2, DesignDuty::coldFlow, s.coldMeanT).resistance;
        const Real length = ResultKeyValue(keys, "StrGeom_LengthMainFin[" + std::to_string(s.stream) + "]");
        EXPECT_NEAR(length / resistance / s.ua, 1.0, 0.005) << "stream " << s.stream;
        total += length / resistance;
    }
    EXPECT_NEAR(total / 1119.23, 1.0, 0.005);
}

}  // namespace
}  // namespace pfhx
