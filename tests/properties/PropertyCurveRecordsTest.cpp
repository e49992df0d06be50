/*
 * Checks two promises made by storage and interface code: that resetting the property work arrays
 * reaches the far end of each record it reads, and that a refused ZAK40 request leaves its
 * caller's data alone. Both tests work the same way: they first fill the data with values the code
 * under test should replace or keep, make one call, then compare. The first works on the shared
 * store behind propertyWorkArrays(), so filling, resetting and reading must stay in that order.
 * The second uses local variables, built afresh for each request kind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "properties/components/Zak40Interface.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "tests/common/StoreResetCheck.hpp"

namespace pf {
namespace {

// After a run that filled every record, the package's reset gives every real
// of the curve records NotGivenReal and every integer 0, at the last index of
// each table as at the first.
TEST(PropertyCurveRecordsTest, ResetGivesNotGivenRealsAndZeroIntegersInEveryRecord) {
    // The fill has to come before the reset. On a store that was never used, a field the reset
    // forgets could already hold the expected value, and the test would pass without proving
    // anything.
    PropertyWorkArrays& w = propertyWorkArrays();
    fixtures::DirtyEveryByte(w);
    ResetPropertyWorkArrays();
    // These are references into the store, not copies, taken at set 40 so that a reset loop ending
    // at set 39 would be noticed. The flash workspace has no set index.
    const PropertyWorkArrays::ThxCurve& c = w.Curves(40);
    const PropertyWorkArrays::FlashWorkspace& f = w.Flash;
    const PropertyWorkArrays::CurveDerivatives& d = w.Derivatives(40);
    const PropertyWorkArrays::SecondLiquidSplit& l = w.LiquidSplits(40);
    const PropertyWorkArrays::MassTransferData& m = w.MassTransfer(40);
    struct Case {
        const char* label;
        // Returning Real lets integer and real fields share one table. An integer field is
        // converted on return, and a reset 0 becomes exactly 0.0, so the comparison needs no
        // tolerance.
        std::function<Real()> value;
        Real expected;
    };
    // The comparison below uses ==, so this marker has to be a value that equals itself; a NaN
    // would fail every real row.
    const Real g = NotGivenReal;
    // Array rows read the highest index: 26 for curve points, 24 for the flash working points, 20
    // for components or streams, 40 for sets. A new field needs its own row here, since nothing
    // derives the table from the record types. Some labels differ from the member they read, for
    // example PhaseChangePoint.Index reads LastPointBeforeBoundary, so look a failing label up
    // here.
    const Case cases[] = {
        {"ThxCurve.Temperature", [&] { return c.Temperature(26); }, g},
        {"ThxCurve.SpecificEnthalpy", [&] { return c.SpecificEnthalpy(26); }, g},
        {"ThxCurve.Quality", [&] { return c.Quality(26); }, g},
        {"ThxCurve.LevelBubbleIndex", [&] { return c.LevelBubbleIndex; }, 0},
        {"ThxCurve.LevelDewIndex", [&] { return c.LevelDewIndex; }, 0},
        {"ThxCurve.LevelPointCount", [&] { return c.LevelPointCount; }, 0},
        {"ThxCurve.CurvePressure", [&] { return c.CurvePressure; }, g},
        {"ThxCurve.PointTemperature", [&] { return c.PointTemperature(26); }, g},
        {"ThxCurve.LiquidEnthalpy", [&] { return c.LiquidEnthalpy(26); }, g},
        {"ThxCurve.VapourEnthalpy", [&] { return c.VapourEnthalpy(26); }, g},
        {"ThxCurve.VapourMoleFraction", [&] { return c.VapourMoleFraction(26); }, g},
        {"ThxCurve.LiquidMolecularWeight", [&] { return c.LiquidMolecularWeight(26); }, g},
        {"ThxCurve.VapourMolecularWeight", [&] { return c.VapourMolecularWeight(26); }, g},
        {"ThxCurve.LiquidComposition", [&] { return c.LiquidComposition(26, 20); }, g},
        {"ThxCurve.VapourComposition", [&] { return c.VapourComposition(26, 20); }, g},
        {"ThxCurve.CurveComponent", [&] { return c.CurveComponent(6, 20); }, g},
        {"ThxCurve.BubbleIndex", [&] { return c.BubbleIndex; }, 0},
        {"ThxCurve.DewIndex", [&] { return c.DewIndex; }, 0},
        {"ThxCurve.PointCount", [&] { return c.PointCount; }, 0},
        {"ThxCurve.BubblePointInsert", [&] { return c.BubblePointInsert; }, 0},
        {"ThxCurve.DewPointInsert", [&] { return c.DewPointInsert; }, 0},
        {"ThxCurve.CompositionBasis", [&] { return c.CompositionBasis; }, 0},
        {"ThxCurve.PhaseEnthalpyGiven", [&] { return c.PhaseEnthalpyGiven; }, 0},
        {"ThxCurve.MolecularWeightGiven", [&] { return c.MolecularWeightGiven; }, 0},
        {"ThxCurve.MolecularWeightCode", [&] { return c.MolecularWeightCode; }, 0},
        {"ThxCurve.PhaseDataCode", [&] { return c.PhaseDataCode; }, 0},
        {"ThxCurve.ComponentCount", [&] { return c.ComponentCount; }, 0},
        {"Flash.WorkingPressure", [&] { return f.WorkingPressure; }, g},
        {"Flash.BubbleTemperature", [&] { return f.BubbleTemperature; }, g},
        {"Flash.BubbleTemperatureFound", [&] { return f.BubbleTemperatureFound; }, g},
        {"Flash.DewTemperature", [&] { return f.DewTemperature; }, g},
        {"Flash.FirstPointVapourFraction", [&] { return f.FirstPointVapourFraction; }, g},
        {"Flash.BubbleVapourComposition", [&] { return f.BubbleVapourComposition(20); }, g},
        {"Flash.DewLiquidComposition", [&] { return f.DewLiquidComposition(20); }, g},
        {"Flash.BubbleSlope", [&] { return f.BubbleSlope; }, g},
        {"Flash.DewSlope", [&] { return f.DewSlope; }, g},
        {"Flash.NoSaturationCount", [&] { return f.NoSaturationCount; }, 0},
        {"Flash.WorkingCurvePressure", [&] { return f.WorkingCurvePressure; }, g},
        {"Flash.WorkingTemperature", [&] { return f.WorkingTemperature(24); }, g},
        {"Flash.WorkingVapourFraction", [&] { return f.WorkingVapourFraction(24); }, g},
        {"Flash.WorkingLiquidComposition", [&] { return f.WorkingLiquidComposition(24, 20); }, g},
        {"Flash.WorkingVapourComposition", [&] { return f.WorkingVapourComposition(24, 20); }, g},
        {"Flash.WorkingBubbleIndex", [&] { return f.WorkingBubbleIndex; }, 0},
        {"Flash.WorkingDewIndex", [&] { return f.WorkingDewIndex; }, 0},
        {"Flash.WorkingPointCount", [&] { return f.WorkingPointCount; }, 0},
        {"CurveDerivatives.EffectiveLatentHeat", [&] { return d.EffectiveLatentHeat(26); }, g},
        {"CurveDerivatives.TemperatureSlope", [&] { return d.TemperatureSlope(26); }, g},
        {"CurveDerivatives.QualitySlope", [&] { return d.QualitySlope(26); }, g},
        {"CurveDerivatives.FirstPointSpecificHeat", [&] { return d.FirstPointSpecificHeat; }, g},
        {"CurveDerivatives.LastPointSpecificHeat", [&] { return d.LastPointSpecificHeat; }, g},
        {"LiquidPhaseFraction.First", [&] { return l.FirstLiquidFraction(26); }, g},
        {"LiquidPhaseFraction.Second", [&] { return l.SecondLiquidFraction(26); }, g},
        {"PhaseChangePoint.Index", [&] { return l.LastPointBeforeBoundary; }, 0},
        {"PhaseChangePoint.Temperature", [&] { return l.BoundaryTemperature; }, g},
        {"PhaseChangePoint.Enthalpy", [&] { return l.BoundaryEnthalpy; }, g},
        {"PhaseChangePoint.Quality", [&] { return l.BoundaryVapourFraction; }, g},
        {"PhaseChangePoint.LiquidFractions", [&] { return l.BoundaryLiquidFractions(2); }, g},
        {"PhaseChangePoint.VanishingLiquid", [&] { return l.AbsentLiquid; }, 0},
        {"SecondLiquidInputFraction", [&] { return w.SecondLiquidFractionTable(26, 40); }, g},
        {"SaturationPressureSlopes.Temperature", [&] { return w.BubbleDewTemperatureGradient(2, 40); }, g},
        {"SaturationPressureSlopes.Enthalpy", [&] { return w.BubbleDewEnthalpyGradient(2, 40); }, g},
        {"StreamCriticalEstimate.Pressure", [&] { return w.StreamCriticalPressure(20); }, g},
        {"StreamCriticalEstimate.Temperature", [&] { return w.StreamCriticalTemperature(20); }, g},
        {"InterpolationErrors.Temperature", [&] { return w.TemperatureError(26, 40); }, g},
        {"InterpolationErrors.Quality", [&] { return w.QualityError(26, 40); }, g},
        {"VapourCheck.DiffusionCoefficient", [&] { return m.DiffusionCoefficient; }, g},
        {"VapourCheck.DiffusionReferenceTemperature", [&] { return m.DiffusionReferenceTemperature; }, g},
        {"VapourCheck.IncondensibleFraction", [&] { return m.IncondensibleFraction; }, g},
        {"VapourCheck.PseudoMolecularWeights", [&] { return m.PseudoMolecularWeights(2); }, g},
        {"VapourCheck.PseudoDiffusionVolumes", [&] { return m.PseudoDiffusionVolumes(2); }, g},
        {"VapourCheck.TransferDataCode", [&] { return m.TransferDataCode; }, 0},
        {"VapourCheck.MassTransferFactor", [&] { return m.MassTransferFactor(26); }, g},
        {"VapourCheck.ReportCode", [&] { return w.VapourCheckReportCode(40); }, 0},
        {"PseudoCriticalTemperature", [&] { return w.PseudoCriticalTemperature(26, 40); }, g},
    };
    // The lambdas run here, after the reset. EXPECT rather than ASSERT lets one run report each
    // field that was missed, by its label.
    for (const Case& k : cases) EXPECT_EQ(k.value(), k.expected) << k.label;
}

// The interface of a build without ZAK40: every request is an error status
// and nothing else is written.
TEST(Zak40InterfaceTest, EveryRequestIsNotAvailableAndWritesNothing) {
    for (const Int mode : {kZak40ComponentConstants, kZak40LiquidState, kZak40VapourState, kZak40SaturationAtT,
                           kZak40SaturationAtP, kZak40IdealGasState}) {
        // The checks below are the same for each request kind, so the trace adds the mode number
        // to a failure message.
        SCOPED_TRACE(mode);
        // The temperature and pressure are ordinary inputs and are not compared afterwards. The
        // value -3.0 marks what the call must leave alone; it differs from 0, so a call that
        // merely cleared its outputs would be caught too.
        Real T_K = 300.0, p_Pa = 1.0e5, word = -3.0;
        IntArray1<kZak40MaxComponents> codes{FillWith, 1};
        RealArray1<kZak40MaxComponents> composition{FillWith, 1.0}, array20{FillWith, -3.0};
        Zak40ComponentNames names{FillWith, FixedText<20>("UNCHANGED")};
        Zak40ConstantBlock constants{FillWith, -3.0};
        Zak40PhaseBlock liquid{FillWith, -3.0}, vapour{FillWith, -3.0}, b1{FillWith, -3.0}, b2{FillWith, -3.0},
            b3{FillWith, -3.0}, b4{FillWith, -3.0};
        Zak40DiagnosticBlock d1{FillWith, -3}, d2{FillWith, -3};
        // This is the one argument the call is expected to set, so it does not get the -3 marker.
        Int status = 0;
        CallZak40Interface(mode, kZak40Option, T_K, p_Pa, 1, codes, composition, word, names, array20, constants,
                           liquid, vapour, b1, b2, b3, b4, d1, d2, status);
        // Both the exact code and the predicate are checked, so that a change to the range
        // IsZak40Error accepts cannot turn this status into a success unnoticed.
        EXPECT_EQ(status, kZak40NotAvailable);
        EXPECT_TRUE(IsZak40Error(status));
        EXPECT_EQ(word, -3.0);
        EXPECT_EQ(names(1).view(), FixedText<20>("UNCHANGED").view());
        // Looping over pointers compares the six blocks in place. The parentheses around the
        // expected block are needed: the preprocessor does not treat braces as grouping, so the
        // comma inside them would otherwise split the macro's arguments.
        for (const Zak40PhaseBlock* block : {&liquid, &vapour, &b1, &b2, &b3, &b4})
            EXPECT_EQ(*block, (Zak40PhaseBlock{FillWith, -3.0}));
        EXPECT_EQ(constants, (Zak40ConstantBlock{FillWith, -3.0}));
        EXPECT_EQ(d1, (Zak40DiagnosticBlock{FillWith, -3}));
        EXPECT_EQ(d2, (Zak40DiagnosticBlock{FillWith, -3}));
        EXPECT_EQ(array20, (RealArray1<kZak40MaxComponents>{FillWith, -3.0}));
    }
}

}  // namespace
}  // namespace pf
