// The five liquid properties of a stream at one state.
#include "simulation/solver/EvaluateStreamPropertySet.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "properties/state/StreamPhaseProperties.hpp"
#include "stores/ResetStore.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "tests/common/StreamStateFixtures.hpp"

namespace pf {
namespace {

using namespace fixtures;

class EvaluateStreamPropertySetTest : public ::testing::Test {
protected:
    void SetUp() override { BuildPhasePropertyFixtures(); }
    void TearDown() override { ResetStore(propertyWorkArrays()); }
};

// The three-level stream's liquid at 1 MPa (its middle level) runs straight
// between its rows at 200 and 300 K: density 1060 to 1010 kg/m3, specific
// heat 2500 to 2600, conductivity 0.15 to 0.12, surface tension 0.012 to
// 0.008; its viscosity (3.0e-4 to 1.5e-4 Pa s) straight in its logarithm.
// At 250 K each lies half way; the viscosity is sqrt(3.0e-4 x 1.5e-4). The
// stream's vapour (an ideal gas of 1800 to 1900 J/(kg K)) is not read.
TEST_F(EvaluateStreamPropertySetTest, GivesTheLiquidsFivePropertiesInTheirPlaces) {
    RealArray1<5> results{FillWith, NotGivenReal};
    Int status = -1;
    EvaluateStreamPropertySet(kThreeLevels, 250.0, 1.0e6, status, results);
    EXPECT_EQ(status, kPropertiesFound);
    EXPECT_NEAR(results(kValueDensity), 1035.0, 1e-9);
    EXPECT_NEAR(results(kValueSpecificHeat), 2550.0, 1e-9);
    EXPECT_NEAR(results(kValueViscosity), 2.1213203435596424e-4, 1e-16);
    EXPECT_NEAR(results(kValueConductivity), 0.135, 1e-12);
    EXPECT_NEAR(results(kValueFifth), 0.010, 1e-12);
}

// A stream without property data: nothing evaluated, every result as it was.
TEST_F(EvaluateStreamPropertySetTest, AStreamWithoutTablesLeavesTheResults) {
    RealArray1<5> results{FillWith, 7.0};
    Int status = -1;
    EvaluateStreamPropertySet(PropertyWorkArrays::Streams, 250.0, 1.0e6, status, results);
    EXPECT_EQ(status, kNoPhaseTables);
    for (Int k = 1; k <= 5; ++k) EXPECT_EQ(results(k), 7.0) << k;
}

}  // namespace
}  // namespace pf
