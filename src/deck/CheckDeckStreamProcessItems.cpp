// The stream process items of a deck run: every PROC block (lines 202 to 207)
// checked into the process data of the stream it names, the compositions
// normalised, and every stream up to the count checked for one block exactly.
#include <cmath>

#include "deck/DeckChecks.hpp"
#include "deck/DeckItemCheck.hpp"
#include "services/messages/PrintProgramMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/Codes.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/services/UnitTables.hpp"

namespace pf {

namespace {

// Rows of a PROC block in `DeckStreamProcessValues`.
constexpr Int kRow202 = 1;
constexpr Int kRow203 = 2;  // four rows, components 1 to 24
constexpr Int kRow204 = 6;
constexpr Int kRow205 = 7;
constexpr Int kRow206 = 8;
constexpr Int kRow207 = 9;

// Words of `SpecifiedProcessData`.
constexpr Int kSpecFlow = 1;
// Each word marks one quantity the deck itself specified; the words stay not given until
// keepSpecified fills them.
constexpr Int kSpecInletPressure = 2;
constexpr Int kSpecPressureDrop = 3;
constexpr Int kSpecInletTemperature = 4;
constexpr Int kSpecOutletTemperature = 5;
constexpr Int kSpecHeatLoad = 6;
constexpr Int kSpecInletQuality = 7;
constexpr Int kSpecOutletQuality = 8;

constexpr Int kComponents = kComponentSetCapacity;
//! A mass/mole flow code of 2 is kept as 0.
constexpr Int kMoleFlowCode = 2;

//! The factor to kg/s of a flow given with flow-units code c (1 to 9): the
//! mass-flow factor of unit system (c - 1) mod 3 + 1, per hour for codes 1 to
//! 3, per second for 4 to 6 and per 1000/24 hours for 7 to 9.
Real FlowUnitsFactor(Int c) {
    // Code 5 gives system 2 and a time factor of 3600, code 9 gives system 3 and 1000/24. The
    // table's mass flow entry thus counts per hour, and the other time bases are brought to it.
    const Int system = (c - 1) % 3 + 1;
    const Real perTime = c <= 3 ? 1.0 : c <= 6 ? 3600.0 : 1000.0 / 24.0;
    return unitTables.UnitFactorTable(kUnitEntryMassFlow, system) * perTime;
}

}  // namespace

// Works in three passes: presets for all 20 streams, then the PROC blocks one by one, then the
// compositions and the count of blocks per stream. The last pass needs the block loop finished,
// since blocks may name their streams in any order.
void CheckDeckStreamProcessItems(PrintControl& pc, Int& streamCount, Int metalCode, RunStatus& status) {
    DeckStore& d = deckStore;
    CalculationStreamData& s = calculationStreamData;
    DeckItemCheck check(pc, status);

    s.GivenCoefficientFlag = 0;
    s.MultiplierFlag = 0;
    // Counts the blocks naming each stream; the closing loop reads it to find streams missing or
    // repeated.
    IntArray1<20> definitions{};
    for (Int n = 1; n <= 20; ++n) {
        s.FlowBasisCode(n) = 1;
        s.HeatBalanceMethod(n) = 1;
        s.PresetTemperatureDifference(n) = NotGivenReal;
        s.PressureDropMultiplier(n) = 1.0;
        for (Int k = 1; k <= 3; ++k) {
            s.HeatTransferMultipliers(n, k) = 1.0;
            s.HeatTransferMethods(n, k) = 0;
        }
        for (Int k = 1; k <= 8; ++k) s.SpecifiedProcessData(n, k) = NotGivenReal;
    }

    // On entry the count doubles as the design marker, so it has to be read before it is set to
    // zero for counting.
    const bool design = streamCount == -1;
    streamCount = 0;
    // One unit code serves all PROC blocks, so it is set once ahead of the loop.
    pc(kPcReportUnitSystem) = d.DeckUnitCodes(kProcUnitCode);
    const Real upperTemperature_K = metalCode > 1 ? 1300.0 : 500.0;

    for (Int b = 1; b <= DeckStore::BlockCount; ++b) {
        // Returns a reference into the deck store, so a change made through it is a change to the
        // deck's own value.
        auto item = [&](Int i, Int row) -> Real& { return d.DeckStreamProcessValues(i, row, b); };
        // Block 1 is examined even when its stream number is blank; a later blank block is skipped
        // without being counted. With blocks 1 and 3 filled the count is 2.
        if (b > 1 && !IsValueGiven(item(1, kRow202))) continue;
        ++streamCount;

        Int n = 0;
        check.Code(4, 202, b, 1, item(1, kRow202), n, "STREAM NUMBER", {0.99, 0.99, 20.01, 20.01});
        // The stream number indexes every array below, so nothing more of the block may be read
        // without a usable one. The block has been counted by then and still raises the number of
        // streams expected at the end.
        if (!check.Usable()) continue;
        ++definitions(n);

        Int flowUnits = 0;
        check.Code(-4, 202, b, 6, item(6, kRow202), flowUnits, "MASS FLOW UNITS CODE", {0.9, 0.9, 9.1, 9.1});
        // A design run turns the sign of the check mode: flow and inlet temperature go negative,
        // while the pressure drop goes from negative to positive.
        const Int flowMode = design ? -4 : 4;
        constexpr PrintedBounds kFlowBounds{0.0, 0.01, 1000.0, 10000.0};
        if (flowUnits >= 1 && flowUnits <= 9) {
            // The flow in units of its own: converted here with the code's
            // factor and checked as a value in SI, so that neither the unit
            // table nor the block's unit system is touched.
            Real& given = item(2, kRow202);
            // A flow not given is passed on unscaled, because a scaled marker could be taken for a
            // real flow.
            Real flow_kg_s = IsValueGiven(given) ? given * FlowUnitsFactor(flowUnits) : given;
            const Int blockUnits = pc(kPcReportUnitSystem);
            pc(kPcReportUnitSystem) = kUnitSystemInternalSI;
            check.Value(flowMode, kKindMassFlow, 202, b, 2, flow_kg_s, s.MassFlow(n), "MASS FLOW RATE", kFlowBounds);
            // The block's unit system must be back before the next check, as the temperatures and
            // pressures below are still in the block's units.
            pc(kPcReportUnitSystem) = blockUnits;
            // The check worked on a local copy here. If that copy ends as not given, the deck item
            // is cleared too, so that keepSpecified below doesn't record the flow.
            if (!IsValueGiven(flow_kg_s)) given = NotGivenReal;
        } else {
            check.Value(flowMode, kKindMassFlow, 202, b, 2, item(2, kRow202), s.MassFlow(n), "MASS FLOW RATE",
                        kFlowBounds);
        }
        constexpr PrintedBounds kQuality{-0.01, -0.01, 1.01, 1.01};
        check.Value(-3, kKindDimensionless, 202, b, 3, item(3, kRow202), s.InletQuality(n), "INLET QUALITY", kQuality);
        check.Value(-3, kKindDimensionless, 202, b, 4, item(4, kRow202), s.OutletQuality(n), "OUTLET QUALITY",
                    kQuality);
        check.Code(-2, 202, b, 5, item(5, kRow202), s.FlowBasisCode(n), "MASS/MOLE FLOW CODE",
                   {0.99, 0.99, 2.01, 2.01});
        if (s.FlowBasisCode(n) == kMoleFlowCode) s.FlowBasisCode(n) = 0;
        // Copies a checked result only when its deck item is given, so each call has to follow the
        // check that fills the result. Otherwise the word keeps its not given preset.
        auto keepSpecified = [&](Real given, Int word, Real result) {
            if (IsValueGiven(given)) s.SpecifiedProcessData(n, word) = result;
        };
        keepSpecified(item(2, kRow202), kSpecFlow, s.MassFlow(n));
        keepSpecified(item(3, kRow202), kSpecInletQuality, s.InletQuality(n));
        keepSpecified(item(4, kRow202), kSpecOutletQuality, s.OutletQuality(n));

        // Components: fractions until one exceeds 1, flow rates from there on.
        bool flowRates = false;
        // Once set, the switch holds for the rest of the block: with 0.5, 3.0 and 0.2 the first is
        // checked as a fraction, the other two as flow rates. Component 8 is read from item 2 of
        // row 3.
        for (Int v = 1; v <= kComponents; ++v) {
            Real& given = item((v - 1) % 6 + 1, kRow203 + (v - 1) / 6);
            flowRates = flowRates || given > 1.0001;
            // Cleared first, so that a component for which the check stores nothing adds nothing
            // to the sum taken below.
            s.ComponentFlows(v, n) = 0.0;
            if (flowRates)
                check.Value(-2, kKindDimensionless, 203, b, v, given, s.ComponentFlows(v, n), "COMPONENT FLOW RATE",
                            {-0.001, 1.0, 500.0, 10000.0});
            else
                check.Value(-2, kKindDimensionless, 203, b, v, given, s.ComponentFlows(v, n), "COMPONENT FRACTION",
                            {-0.001, 0.0001, 1.01, 1.01});
        }

        const PrintedBounds temperature{0.0, 70.0, upperTemperature_K, 10000.0};
        check.Value(design ? -3 : 3, kKindTemperature, 204, b, 1, item(1, kRow204), s.InletTemperature(n),
                    "INLET TEMPERATURE", temperature);
        check.Value(-3, kKindTemperature, 204, b, 2, item(2, kRow204), s.OutletTemperature(n), "OUTLET TEMPERATURE",
                    temperature);
        check.Value(4, kKindPressure, 204, b, 3, item(3, kRow204), s.InletPressure(n), "INLET PRESSURE",
                    {0.01, 100000.0, 14000000.0, 1.0e8});
        // An accepted inlet pressure bounds the pressure drop.
        const bool pressureAccepted = check.Accepted();
        // An inlet pressure of 1000000 Pa gives an expected drop of up to 400000 Pa and a
        // permitted one of up to 990000 Pa, which keeps the outlet pressure above zero. Without an
        // accepted pressure fixed limits stand in.
        const Real expectedDrop = pressureAccepted ? 0.4 * s.InletPressure(n) : 150000.0;
        const Real permittedDrop = pressureAccepted ? 0.99 * s.InletPressure(n) : 1000000.0;
        check.Value(design ? 4 : -4, kKindPressure, 204, b, 4, item(4, kRow204), s.AllowedPressureDrop(n),
                    "PRESSURE DROP", {1.0, 1000.0, expectedDrop, permittedDrop});
        check.Value(-4, kKindFoulingResistance, 204, b, 5, item(5, kRow204), s.FoulingResistance(n),
                    "FOULING RESISTANCE", {-0.01, -0.01, 0.01, 1.0});
        keepSpecified(item(1, kRow204), kSpecInletTemperature, s.InletTemperature(n));
        keepSpecified(item(2, kRow204), kSpecOutletTemperature, s.OutletTemperature(n));
        keepSpecified(item(3, kRow204), kSpecInletPressure, s.InletPressure(n));
        keepSpecified(item(4, kRow204), kSpecPressureDrop, s.AllowedPressureDrop(n));

        check.Value(-4, kKindHeatLoad, 205, b, 1, item(1, kRow205), s.HeatLoad(n), "HEAT LOAD",
                    {0.01, 500000.0, 20000000.0, 1.0e8});
        check.Code(-2, 205, b, 2, item(2, kRow205), s.HeatBalanceMethod(n), "HEAT BALANCE METHOD",
                   {0.99, 0.99, 3.01, 3.01});
        keepSpecified(item(1, kRow205), kSpecHeatLoad, s.HeatLoad(n));

        // Line 206 items 1 to 3: a coefficient, or (-0.1 and below) a method code.
        struct Coefficient {
            Real* result;
            const char* caption;
            const char* methodCaption;
            Real upperExpected;
            Real upperMethod;
        };
        // The order liquid, two-phase, vapour is also the item number and the second index of the
        // method and multiplier arrays, so it can't be changed here alone. Built anew for each
        // block because the pointers lead to stream n.
        const Coefficient coefficients[3] = {
            {&s.LiquidHeatTransferCoefficient(n), "LIQUID H.T.COEFF", "LIQUID H.T.METHOD", 5000.0, 10.1},
            {&s.TwoPhaseHeatTransferCoefficient(n), "2-PHASE H.T.COEFF", "2-PHASE H.T.METHOD", 10000.0, 20.1},
            {&s.VapourHeatTransferCoefficient(n), "VAPOUR H.T.COEFF", "VAPOUR H.T.METHOD", 5000.0, 10.1},
        };
        for (Int k = 1; k <= 3; ++k) {
            const Coefficient& c = coefficients[k - 1];
            Real& given = item(k, kRow206);
            // One flag for the whole run: a single given item in any stream sets it, whether
            // coefficient or method code.
            if (IsValueGiven(given)) s.GivenCoefficientFlag = 1;
            if (given > -0.1) {
                check.Value(-4, kKindHeatTransferCoefficient, 206, b, k, given, *c.result, c.caption,
                            {0.0, 100.0, c.upperExpected, 100000.0});
            } else {
                // An item of -3 selects method 3. The sign is dropped in a copy, so the deck store
                // keeps the negative value.
                Real method = std::fabs(given);
                check.Code(-2, 206, b, k, method, s.HeatTransferMethods(n, k), c.methodCaption,
                           {0.9, 0.9, c.upperMethod, c.upperMethod});
            }
        }
        constexpr PrintedBounds kMultiplier{0.0, 0.1, 10.0, 1000.0};
        check.Value(-2, kKindDimensionless, 206, b, 4, item(4, kRow206), s.HeatTransferMultipliers(n, 1),
                    "LIQ. HTC MULTIPLIER", kMultiplier);
        check.Value(-2, kKindDimensionless, 206, b, 5, item(5, kRow206), s.HeatTransferMultipliers(n, 2),
                    "2-PH. HTC MULTIPLIER", kMultiplier);
        check.Value(-2, kKindDimensionless, 206, b, 6, item(6, kRow206), s.HeatTransferMultipliers(n, 3),
                    "VAP. HTC MULTIPLIER", kMultiplier);
        check.Value(-2, kKindDimensionless, 207, b, 5, item(5, kRow207), s.PressureDropMultiplier(n),
                    "PR. DROP MULTIPLIER", kMultiplier);
        check.Value(-1, kKindDimensionless, 207, b, 6, item(6, kRow207), s.PresetTemperatureDifference(n),
                    "ARRAYS /T-DIFF. FLAG", {-1000.0, -100.0, 1.01, 1.01});

        // Tested on the checked result rather than the deck item, hence only after the check
        // above; a negative preset raises the same flag as a given coefficient.
        if (s.PresetTemperatureDifference(n) < -0.001) s.GivenCoefficientFlag = 1;
        // The tolerance lets 1.0005 pass as no multiplier, while 1.01 sets the flag for the whole
        // run.
        for (Int k = 1; k <= 3; ++k)
            if (std::fabs(s.HeatTransferMultipliers(n, k) - 1.0) > 0.001) s.MultiplierFlag = 1;
        if (std::fabs(s.PressureDropMultiplier(n) - 1.0) > 0.001) s.MultiplierFlag = 1;
    }

    // Compositions as fractions: the components up to the last one above 1e-5
    // divided by their sum; a stream without any is component 1 alone.
    for (Int n = 1; n <= 20; ++n) {
        Real sum = 0.0;
        Int last = 0;
        for (Int v = 1; v <= kComponents; ++v) {
            sum += s.ComponentFlows(v, n);
            // Remembers the position, not the number, of components: a zero between two present
            // ones stays inside the range.
            if (s.ComponentFlows(v, n) > 1.0e-5) last = v;
        }
        if (last == 0) {
            s.ComponentFlows(1, n) = 1.0;
        } else if (sum > 0.0) {
            // Flows of 2 and 3 become 0.4 and 0.6. The test on the sum prevents a division by
            // zero, as slightly negative entries are within the bounds of the check.
            for (Int v = 1; v <= last; ++v) s.ComponentFlows(v, n) /= sum;
        }
    }

    // Streams are expected to be numbered from 1 without gaps. Two blocks both naming stream 1
    // give a count of 2, hence a repeat for stream 1 and missing data for stream 2.
    for (Int n = 1; n <= streamCount; ++n) {
        if (definitions(n) == 0) PrintProgramMessage(pc, msg::NoProcessData, n, 0, 0.0, status);
        if (definitions(n) > 1) PrintProgramMessage(pc, msg::ProcessDataRepeated, n, 0, 0.0, status);
    }
}

}  // namespace pf
