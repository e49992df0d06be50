// The option items of a deck run (lines 020 to 023, and 011.5 when the
// distributors are not calculated): every option word gets its preset for the
// program first, so that an omitted item leaves the default; the output options
// of lines 010 to 012 keep their presets. Ends with the exchanger items.
#include "deck/DeckChecks.hpp"
#include "deck/DeckItemCheck.hpp"
#include "stores/Codes.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/design/LayerPatternCodes.hpp"
#include "stores/design/LegacyOptionItems.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"

namespace pf {

namespace {

// Rows of `DeckOptionValues`.
constexpr Int kRow011 = 2;
constexpr Int kRow020 = 3;
constexpr Int kRow021 = 4;
constexpr Int kRow022 = 5;
constexpr Int kRow023 = 7;

//! The calculation code of a length run of the multi-stream program.
constexpr Int kLengthRunCalculationCode = 11;
//! Longitudinal conduction codes 11, 12 and 21, 22 of the multi-layer program
//! stand for 1 and 2.
constexpr Int kConductionCodeStep = 10;
//! The multi-stream program calculates in steps of whole multiples of this.
constexpr Int kStepMultiple = 25;

}  // namespace

void CheckDeckOptionItems(PrintControl& pc, const FixedText<5>& programName, RunStatus& status) {
    DeckStore& d = deckStore;
    CalculationOptions& options = calculationOptions;
    CalculationStreamData& streams = calculationStreamData;
    ExchangerBlockData& block = exchangerBlockData;
    DeckItemCheck check(pc, status);

    const bool multiStream = programName == kNameMultiStream;
    const bool multiLayer = programName == kNameMultiLayer;
    const bool crossflow = programName == kNameCrossflow;
    const bool design = programName == kNameDesign;

    block.FinMetalCode = 1;
    options.DistributorCalculation = 1;
    options.LongitudinalConduction = 0;
    streams.FlowDistributionOption = 0;
    streams.PressureDependenceFlag = multiLayer ? 1 : 0;
    options.MultipleThermosiphonFlag = 0;
    streamLayoutInput.deckLayout.CrossflowPassCount = 1;
    options.ThermosiphonCalculationCode =
        multiStream && options.RunType == kRunTypeLength ? kLengthRunCalculationCode : 1;
    streams.CalculationTypeFlag = multiLayer ? 2 : 1;
    streams.CalculationLevelFlag = multiLayer ? 2 : 1;
    options.NumberOfCalculationSteps = design ? 25 : 100;
    block.CalculationStepsCopy = static_cast<Real>(options.NumberOfCalculationSteps);
    Int maxSteps = multiStream ? 400 : multiLayer ? 2000 : 200;
    options.NumberOfIterations = multiLayer ? 500 : 50;
    options.ConvergenceParameter = 0.03;
    streams.FractionOfMaximumLoad = 0.98;
    streams.CondensingFlowFlag = 1;
    streamLayoutInput.FinCorrelationWord = 1;
    if (crossflow) {
        options.NumberOfIterations = 100;
        options.ConvergenceParameter = 0.5;
        block.CalculationStepsCopy = 18.0;
        maxSteps = 18;
    }
    streams.HeatLeak = 0.0;
    streams.HeatLeakSkewness = 1.0;
    streams.DesignFlowScaling = 1.0;
    streams.DesignAreaScaling = 1.1;
    streams.GeometrySpecified = 3;
    streams.PressureDropType = 0;
    streams.DoubleBankingType = 1;
    options.ReportUnitSystem = kUnitSystemSI;
    options.OutputFlags.fill(1);
    // Has to follow the fill, which would otherwise turn the flag on again; the same holds for the
    // design and trace words below.
    options.OutputFlags(kOutputFlagDistributors) = 0;
    options.PropertyOutputMode = 2;
    if (design) options.OutputFlags(kOutputFlagArrays) = 0;
    streams.DesignOutputOptions.fill(0);
    streams.DesignOutputOptions(kDesignOutputTrace) = 2;
    for (Int i = 1; i <= 20; ++i) {
        layerPatternCodes.SubstreamParent(i) = i;
        legacyOptionItems.SubstreamFlowMultipliers(i) = 1.0;
        streams.LayerFlowFlags(i) = 0;
        for (Int layer = 1; layer <= 360; ++layer) legacyOptionItems.LayerFlowFractions(i, layer) = NotGivenReal;
    }

    // Set ahead of the first check of these lines; the stream geometry checks later put their own
    // unit code into the same word.
    pc(kPcReportUnitSystem) = d.DeckUnitCodes(kOptsUnitCode);
    auto item = [&](Int i, Int row) -> Real& { return d.DeckOptionValues(i, row); };
    // Items are held as reals, so the bounds of a whole-number code stand 0.01 outside the codes
    // they admit.
    constexpr PrintedBounds kOneOrTwo{0.99, 0.99, 2.01, 2.01};
    constexpr PrintedBounds kZeroToTwo{-0.01, -0.01, 2.01, 2.01};

    if (multiLayer)
        check.Code(-2, 20, 0, 1, item(1, kRow020), streams.CalculationTypeFlag, "CALCULATION TYPE", kOneOrTwo);
    if (multiStream || multiLayer) {
        // The multi-layer program takes 11, 12 and 21, 22 as well as 0 to 2.
        const Real given = item(2, kRow020);
        PrintedBounds conduction = kZeroToTwo;
        // The window that picks the bounds is wider than the bounds themselves, so a near miss
        // such as 10.95 is measured against 11 to 12 and not against 0 to 2.
        if (multiLayer && given > 10.9 && given < 12.1) conduction = {10.99, 10.99, 12.01, 12.01};
        if (multiLayer && given > 20.9 && given < 22.1) conduction = {20.99, 20.99, 22.01, 22.01};
        check.Code(-3, 20, 0, 2, item(2, kRow020), options.LongitudinalConduction, "LONGITUDINAL COND.", conduction);
        // Two passes are needed for the codes in the twenties: 22 becomes 12 and then 2. A code of
        // 12 is 2 after the first pass, and the second leaves it alone.
        for (Int pass = 0; pass < 2; ++pass)
            if (options.LongitudinalConduction > kConductionCodeStep)
                options.LongitudinalConduction -= kConductionCodeStep;
    }
    options.DistributorCalculation = 1;
    check.Code(-1, 20, 0, 3, item(3, kRow020), options.DistributorCalculation, "DISTRIBUTOR CALCS.", kZeroToTwo);
    // The item is checked for every program, but crossflow ends with 0 and design with 1 whatever
    // the deck gives. Both lines must stay ahead of the test for 0, which crossflow then enters
    // and design does not.
    if (crossflow) options.DistributorCalculation = 0;
    if (design) options.DistributorCalculation = 1;
    if (options.DistributorCalculation == 0) {
        // Without distributor calculations there is no distributor output.
        check.Code(-1, 11, 0, 5, item(5, kRow011), options.OutputFlags(kOutputFlagDistributors), "O/P FLAG (DISTRIBS.)",
                   {-0.01, -0.01, 0.01, 1.01});
        // A given 1 lies within the outer bounds of the check but above its expected range; here
        // it is put back to 0.
        options.OutputFlags(kOutputFlagDistributors) = 0;
    }
    if (multiLayer) {
        check.Code(-2, 20, 0, 4, item(4, kRow020), streams.CalculationLevelFlag, "CALC. LEVEL FLAG", kOneOrTwo);
        check.Code(-2, 20, 0, 5, item(5, kRow020), streams.PressureDependenceFlag, "PRES.DEPENDENCE FLAG",
                   {-0.1, -0.1, 2.01, 2.01});
        check.Code(-2, 20, 0, 6, item(6, kRow020), streams.FlowDistributionOption, "FLOW DISTRIBN. FLAG",
                   {-0.1, -0.1, 2.01, 2.01});
    }

    if (multiStream || multiLayer || design) {
        // The tenth above the limit lets the limit itself pass: 400 steps are compared with 400.1.
        const Real upper = static_cast<Real>(maxSteps) + 0.1;
        check.Code(-2, 21, 0, 1, item(1, kRow021), options.NumberOfCalculationSteps, "NO. OF CALCN. STEPS",
                   {24.9, 24.9, upper, upper});
        block.CalculationStepsCopy = static_cast<Real>(options.NumberOfCalculationSteps);
        if (multiStream) {
            // Cut down to a whole multiple; a cut is reported as a value above
            // the expected range.
            const Int given = options.NumberOfCalculationSteps;
            // Integer division drops the remainder: 130 / 25 gives 5, so 130 steps become 125.
            const Int steps = kStepMultiple * (given / kStepMultiple);
            options.NumberOfCalculationSteps = steps;
            block.CalculationStepsCopy = static_cast<Real>(steps);
            if (steps != given) {
                // The second check writes into a throwaway word, because the item still holds the
                // uncut number and would overwrite the cut one. For 130 steps the expected range
                // ends at 125.1 and the outer one at 400.1, so 130 falls between them.
                Int scratch = 0;
                check.Code(-2, 21, 0, 1, item(1, kRow021), scratch, "NO. OF CALCN. STEPS",
                           {24.9, 24.9, static_cast<Real>(steps) + 0.1, upper});
            }
        }
    }
    // Negative counts are within the bounds too, expected down to -1000 and admitted down to
    // -10000.
    if (!design)
        check.Code(-2, 21, 0, 2, item(2, kRow021), options.NumberOfIterations, "NO. OF ITERATIONS",
                   {-10000.1, -1000.1, 1000.1, 10000.1});
    if (multiLayer)
        check.Value(-2, kKindDimensionless, 21, 0, 3, item(3, kRow021), options.ConvergenceParameter,
                    "CONVERGENCE PARAM.", {1.0e-4, 1.0e-4, 0.5, 0.5});
    // Item 3 fills the same word as in the multi-layer program, but with a range of 0.1 to 0.9
    // around a preset of 0.5 instead of 0.03.
    if (crossflow)
        check.Value(-2, kKindDimensionless, 21, 0, 3, item(3, kRow021), options.ConvergenceParameter,
                    "CONVERGENCE PARAM.", {0.099, 0.099, 0.901, 0.901});
    if (multiStream || multiLayer)
        check.Value(-2, kKindDimensionless, 21, 0, 4, item(4, kRow021), streams.FractionOfMaximumLoad,
                    "FRACTION OF MAX.LOAD", {0.01, 0.5, 0.995, 0.9999});
    if (multiStream || crossflow)
        check.Code(-1, 21, 0, 5, item(5, kRow021), streams.CondensingFlowFlag, "CONDENSING FLOW FLAG", kZeroToTwo);
    check.Code(-2, 21, 0, 6, item(6, kRow021), streamLayoutInput.FinCorrelationWord, "Fin Re-f-Cj methods", kZeroToTwo);

    if (!design) {
        check.Value(-1, kKindHeatLoad, 22, 0, 1, item(1, kRow022), streams.HeatLeak, "HEAT LEAK",
                    {-1.0e8, -0.01, 1.0e6, 1.0e8});
        check.Value(-1, kKindDimensionless, 22, 0, 2, item(2, kRow022), streams.HeatLeakSkewness, "HEAT LEAK SKEWNESS",
                    {-5.0, -0.01, 1.0, 5.0});
    }
    if (multiStream && options.ThermosiphonCalculationCode == kLengthRunCalculationCode)
        check.Value(2, kKindHeatLoad, 22, 0, 3, item(3, kRow022), streams.EnthalpyTransferRate, "ENTHALPY TRANS. RATE",
                    {0.01, 1000.0, 1.0e8, 1.0e11});
    if (!design) {
        // Preset here and not with the others, so a design run leaves this word as it was.
        streams.HeatTransferAreaFactor = 1.0;
        check.Value(-2, kKindDimensionless, 22, 0, 4, item(4, kRow022), streams.HeatTransferAreaFactor,
                    "HEAT TR.AREA FACTOR", {0.01, 0.5, 5.0, 1000.0});
    }
    if (design) {
        check.Value(-2, kKindDimensionless, 23, 0, 1, item(1, kRow023), streams.DesignFlowScaling,
                    "DESIGN SCALING(FLOW)", {0.1, 0.99, 1.5, 10.0});
        check.Value(-2, kKindDimensionless, 23, 0, 2, item(2, kRow023), streams.DesignAreaScaling,
                    "DESIGN SCALING(AREA)", {0.1, 0.99, 1.5, 10.0});
        check.Code(-1, 23, 0, 3, item(3, kRow023), streams.GeometrySpecified, "GEOMETRY SPECIFIED",
                   {-0.01, -0.01, 3.01, 3.01});
        check.Code(-1, 23, 0, 4, item(4, kRow023), streams.PressureDropType, "PRESSURE DROP TYPE", kZeroToTwo);
        check.Code(-1, 23, 0, 5, item(5, kRow023), streams.DoubleBankingType, "DOUBLE BANKING TYPE", kZeroToTwo);
    }

    CheckDeckExchangerItems(pc, programName, status);
}

}  // namespace pf
