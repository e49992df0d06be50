// The exchanger items of a deck run (lines 102 to 106, 112, 121 to 123): the
// metal and the size limits in the option block's units, then the exchanger,
// sheets, lengths, crossflow passes, layer flow fractions, thermosiphon pipes
// and kettle in the geometry block's units.
#include "deck/DeckChecks.hpp"
#include "deck/DeckItemCheck.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/design/EndRegionResults.hpp"
#include "stores/design/LegacyOptionItems.hpp"
#include "stores/design/MetalTemperatureArrays.hpp"
#include "stores/design/StreamLayoutInput.hpp"
#include "stores/geometry/CalculationOptions.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"

namespace pf {

namespace {

// Rows of `DeckExchangerValues`.
constexpr Int kRow102 = 1;
constexpr Int kRow103 = 2;
constexpr Int kRow104 = 3;
constexpr Int kRow105 = 4;
constexpr Int kRow106First = 5;
constexpr Int kRow106Second = 6;
// Circuit lines of `DeckCircuitValues`: (item, part, line).
constexpr Int kCircuitInlet = 1;   // line 121; its part 2 is line 123
constexpr Int kCircuitOutlet = 2;  // line 122

// The kettle words of the metal temperature arrays.
constexpr Int kKettleDiameter = 1;
constexpr Int kKettleHeight = 2;
constexpr Int kKettleEntrainment = 3;
// Inlet item number and type, outlet item number and type.
constexpr Int kInletItemNumber = 1;
constexpr Int kInletItemType = 2;
constexpr Int kOutletItemNumber = 3;
constexpr Int kOutletItemType = 4;

// The calculation codes of a thermosiphon circuit.
constexpr Int kThermosiphonOption1Code = 12;
constexpr Int kThermosiphonOption2Code = 13;
constexpr Int kThermosiphonFlowOffset = 10;  // the flow-only run uses 2 and 3

// Stands in for the effective length as the bound on other lengths when the deck gives none.
constexpr Real kDefaultLengthLimit_m = 10.0;
constexpr Int kMaxPassLengths = StreamLayoutInput::DeckLayout::MaxPasses;

}  // namespace

// Files the checked items straight into the shared stores. The order of the steps matters: the
// metal and size limits are converted before the unit system changes, and later bounds use values
// checked earlier, such as the effective length and the parting sheet thickness. On return the
// print control keeps the geometry block's unit system, unless a design run without geometry left
// before the change.
void CheckDeckExchangerItems(PrintControl& pc, const FixedText<5>& programName, RunStatus& status) {
    DeckStore& d = deckStore;
    ExchangerBlockData& block = exchangerBlockData;
    CalculationStreamData& streams = calculationStreamData;
    StreamLayoutInput::DeckLayout& layout = streamLayoutInput.deckLayout;
    DeckItemCheck check(pc, status);

    // The program name decides which items are read: crossflow adds the passes and the kettle,
    // multi-layer the layer fractions, design the depth to width ratio, and multi-stream shares
    // the thermosiphon items with crossflow.
    const bool design = programName == kNameDesign;
    const bool crossflow = programName == kNameCrossflow;
    const bool multiStream = programName == kNameMultiStream;
    const bool multiLayer = programName == kNameMultiLayer;

    // Both counts are preset to one before their items are checked. The design run clears the
    // first below but keeps the second.
    block.NumberOfExchangers = 1.0;
    distributorWork.ExchangersPerUnit = 1.0;
    // Orientation and width are the two items whose mode changes sign with the program. The design
    // run, which may have no geometry at all, passes the negated mode.
    const Int orientationMode = design ? -3 : 3;
    const Int widthMode = design ? -4 : 4;
    if (design) {
        block.NumberOfExchangers = NotGivenReal;
        block.OrientationFactor = NotGivenReal;
        block.EffectiveWidth = NotGivenReal;
        block.PartingSheetThickness = NotGivenReal;
        block.SideBarWidth = NotGivenReal;
        streams.MaximumDimensions.fill(NotGivenReal);
        streams.DepthWidthRatio = 1.1;
        streams.ThermalConductivityA = -1.0;
        streams.ThermalConductivityB = -1.0;
    }

    // Metal and size limits, in the option block's units.
    auto row = [&](Int item, Int r) -> Real& { return d.DeckExchangerValues(item, r); };
    // Deck items are held as reals, so a whole-number range is widened by 0.01 at each end: codes
    // 1 to 3 are tested against 0.99 and 3.01. The code must be settled before the conductivities,
    // which fall back on it.
    check.Code(-2, 105, 0, 1, row(1, kRow105), block.FinMetalCode, "FIN METAL CODE", {0.99, 0.99, 3.01, 3.01});
    check.Value(-4, kKindConductivity, 105, 0, 3, row(3, kRow105), streams.ThermalConductivityA, "FIN TH. COND, END A",
                {0.0, 100.0, 250.0, 10000.0});
    // An omitted end B takes end A's conductivity; with neither, end A holds
    // the metal code, negated.
    streams.ThermalConductivityB = streams.ThermalConductivityA;
    check.Value(-2, kKindConductivity, 105, 0, 4, row(4, kRow105), streams.ThermalConductivityB, "FIN TH. COND, END B",
                {0.0, 100.0, 250.0, 10000.0});
    // The sign tells the two meanings of this word apart: a positive value is a conductivity,
    // while metal code 2 is stored as -2.0.
    if (!IsValueGiven(streams.ThermalConductivityA))
        streams.ThermalConductivityA = -static_cast<Real>(block.FinMetalCode);
    check.Value(-4, kKindSmallLength, 103, 0, 4, row(4, kRow103), streams.MaximumDimensions(1), "MAXIMUM LENGTH",
                {0.01, 0.1, 10.0, 100.0});
    check.Value(-4, kKindSmallLength, 103, 0, 5, row(5, kRow103), streams.MaximumDimensions(2), "MAXIMUM WIDTH",
                {0.01, 0.1, 2.0, 100.0});
    check.Value(-4, kKindSmallLength, 103, 0, 6, row(6, kRow103), streams.MaximumDimensions(3), "MAXIMUM DEPTH",
                {0.01, 0.1, 4.0, 100.0});

    // Without specified geometry a design run ends here, with the metal and limits filed and the
    // exchanger dimensions still marked as not given.
    if (design && streams.GeometrySpecified == 0) return;
    // Every dimensional item from here on is read in the geometry block's unit system.
    pc(kPcReportUnitSystem) = d.DeckUnitCodes(kGeomUnitCode);

    check.Value(-2, kKindDimensionless, 102, 0, 1, row(1, kRow102), block.NumberOfExchangers, "NO. OF EXCHANGERS",
                {0.99, 0.99, 24.01, 10000.0});
    // Orientations 9 to 11 and -1 to 1 are two separate ranges.
    const PrintedBounds orientation = row(2, kRow102) >= 8.999 ? PrintedBounds{8.999, 8.999, 11.01, 11.01}
                                                               : PrintedBounds{-1.001, -0.001, 1.001, 1.001};
    // The range is chosen by the value itself: 10 is tested against 9 to 11, while 5 lies below
    // 8.999, is tested against -1 to 1 and falls outside it.
    check.Value(orientationMode, kKindDimensionless, 102, 0, 2, row(2, kRow102), block.OrientationFactor, "ORIENTATION",
                orientation);
    Real thermosiphonUpper = 2.01;
    if (crossflow) {
        // Copied after the check, so that the crossflow layout holds the checked orientation.
        layout.CrossflowOrientation = block.OrientationFactor;
        check.Code(-2, 102, 0, 3, row(3, kRow102), layout.CrossflowPassCount, "NO. X-FLOW PASSES",
                   {0.99, 0.99, 11.01, 11.01});
        // Crossflow expects option 0 or 1; the outer bound stays at 2.01 for both programs.
        thermosiphonUpper = 1.01;
    }
    if (multiStream || crossflow)
        check.Code(-3, 102, 0, 4, row(4, kRow102), calculationOptions.ThermosiphonOption, "THERMOSIPHON OPTION",
                   {-0.01, -0.01, thermosiphonUpper, 2.01});
    if (design)
        check.Value(-2, kKindDimensionless, 102, 0, 5, row(5, kRow102), streams.DepthWidthRatio, "DEPTH/WIDTH RATIO",
                    {0.1, 0.9, 1.5, 10.0});
    check.Value(-2, kKindDimensionless, 102, 0, 6, row(6, kRow102), distributorWork.ExchangersPerUnit,
                "EXCHANGERS PER UNIT", {0.999, 0.999, 5.01, 100.0});

    // A thermosiphon circuit sets the calculation code and stops the
    // longitudinal conduction.
    const Int circuit = calculationOptions.ThermosiphonOption;
    // Any option other than 0 and 1 takes the second code. Option 2 thus gives 13, or 13 - 10 = 3
    // in the flow-only run.
    if (circuit != 0) {
        Int code = circuit == 1 ? kThermosiphonOption1Code : kThermosiphonOption2Code;
        if (calculationOptions.RunType == kRunTypeThermosiphonFlow) code -= kThermosiphonFlowOffset;
        calculationOptions.ThermosiphonCalculationCode = code;
        calculationOptions.MultipleThermosiphonFlag = 1;
        calculationOptions.LongitudinalConduction = 0;
    }

    check.Value(widthMode, kKindSmallLength, 103, 0, 1, row(1, kRow103), block.EffectiveWidth, "EFFECTIVE WIDTH",
                {0.01, 0.2, 1.5, 10.0});
    check.Value(-4, kKindSmallLength, 103, 0, 2, row(2, kRow103), block.PartingSheetThickness, "SEP. PLATE THICKNESS",
                {-0.0001, 0.0001, 0.004, 0.05});
    check.Value(-4, kKindSmallLength, 103, 0, 3, row(3, kRow103), block.SideBarWidth, "SIDE BAR WIDTH",
                {-0.001, 0.002, 0.05, 0.1});
    check.Value(-1, kKindSmallLength, 104, 0, 1, row(1, kRow104), block.EffectiveLength, "EFFECTIVE LENGTH",
                {0.0, 0.1, 7.5, 50.0});
    // Needs the checked effective length. A length of 6 m limits the distributor start to between
    // -6 and 6 m and each pass to 6 m, and gives 3 m as the expected upper length of an option 1
    // pipe.
    const Real maxLength = IsValueGiven(block.EffectiveLength) ? block.EffectiveLength : kDefaultLengthLimit_m;
    check.Value(-1, kKindSmallLength, 104, 0, 2, row(2, kRow104), block.DistributorStartOfEffectiveLength(1),
                "DIST. START EFF.LEN.", {-maxLength, -0.001, maxLength, 50.0});
    // The expected range begins at the parting sheet thickness, which must therefore be checked
    // first.
    check.Value(-1, kKindSmallLength, 104, 0, 3, row(3, kRow104), distributorWork.CapSheetThickness,
                "CAP SHEET THICKNESS", {0.0, block.PartingSheetThickness, 0.01, 0.1});

    if (crossflow) {
        // Passes 1 to 6 stand on the first line 106, 7 to 11 on the second;
        // they are checked alternately, 1, 7, 2, 8, ...
        const Int passes = layout.CrossflowPassCount;
        // With 8 passes the order is 1, 7, 2, 8, 3, 4, 5, 6, because the second test fails from k
        // = 3 on, where pass 9 would be due.
        for (Int k = 1; k <= 6; ++k) {
            if (k <= passes)
                check.Value(2, kKindSmallLength, 106, 0, k, row(k, kRow106First), layout.PassLength(k), "PASS LENGTH",
                            {-0.01, 0.0, maxLength, maxLength});
            // Item k of the second row is pass k + 6. The capacity is tested as well as the pass
            // count, which keeps the index inside the array of pass lengths.
            if (k + 6 <= passes && k + 6 <= kMaxPassLengths)
                check.Value(2, kKindSmallLength, 106, 0, k + 6, row(k, kRow106Second), layout.PassLength(k + 6),
                            "PASS LENGTH", {-0.01, 0.0, maxLength, maxLength});
        }
    }

    if (multiLayer) {
        // Each record of line 112 gives a stream and up to five layer flow
        // fractions; the layers of one stream number on from record to record.
        Int previous = 0;
        Int layer = 0;
        for (Int j = 1; j <= DeckStore::LayerFractionRows; ++j) {
            // A record without a stream number is passed over together with its fractions.
            if (!IsValueGiven(d.DeckLayerFractionValues(1, j))) continue;
            Int stream = 0;
            check.Code(2, 112, layer, 1, d.DeckLayerFractionValues(1, j), stream, "STREAM NO.",
                       {0.99, 0.99, 20.01, 20.01});
            // The stream number becomes an array index just below, so a record whose number failed
            // its check is dropped first.
            if (!check.Usable()) continue;
            streams.LayerFlowFlags(stream) = 1;
            // Numbering goes on only between neighbouring records of one stream: two full records
            // fill layers 1 to 5 and 6 to 10. If another stream stands between them, the second
            // starts again at layer 1 and overwrites the first.
            if (stream != previous) layer = 0;
            previous = stream;
            for (Int i = 2; i <= DeckStore::ItemsPerRow; ++i) {
                ++layer;
                // The first missing fraction ends the record, so values behind a gap are not read.
                if (!IsValueGiven(d.DeckLayerFractionValues(i, j))) break;
                check.Value(2, kKindDimensionless, 112, layer, i, d.DeckLayerFractionValues(i, j),
                            legacyOptionItems.LayerFlowFractions(stream, layer), "LAYER FLOW FRACTION",
                            {0.01, 0.1, 10.0, 100.0});
            }
        }
    }

    if ((multiStream || crossflow) && circuit != 0) {
        auto in = [&](Int item) -> Real& { return d.DeckCircuitValues(item, 1, kCircuitInlet); };
        auto out = [&](Int item) -> Real& { return d.DeckCircuitValues(item, 1, kCircuitOutlet); };
        IntArray1<4>& ends = endRegionResults.endItems;
        // The lower bounds differ on purpose of range: 0 lies within the outer limit of -0.01 but
        // below the expected 0.1.
        constexpr PrintedBounds kItemBounds{-0.01, 0.1, 7.01, 7.01};
        check.Code(-4, 121, 1, 1, in(1), ends(kInletItemNumber), "ITEM NO. INLET", kItemBounds);
        check.Code(-4, 121, 1, 2, in(2), ends(kInletItemType), "ITEM TYPE.", kItemBounds);
        check.Value(2, kKindSmallLength, 121, 1, 3, in(3), layout.PipeHeightAboveDatum(1), "HEIGHT ABOVE DATUM",
                    {0.0, 0.2, 7.0, 50.0});
        // Option 2 describes a pipe by diameter, length and loss coefficient. Option 1 reads just
        // a length, from the same item 5, and files it in a separate array; index 1 is the inlet
        // and 2 the outlet.
        if (circuit == 2) {
            check.Value(2, kKindSmallLength, 121, 1, 4, in(4), layout.PipeDiameter(1), "DIAMETER (T/S INLET)",
                        {0.0, 0.01, 1.0, 5.0});
            check.Value(-3, kKindSmallLength, 121, 1, 5, in(5), layout.PipeLength(1), "LENGTH   (T/S INLET)",
                        {-0.01, 0.1, 500.0, 5000.0});
            check.Value(-3, kKindDimensionless, 121, 1, 6, in(6), layout.PipeLossCoefficient(1), "K VALUE  (TS/ INLET)",
                        {-0.01, 0.0, 5.0, 100.0});
        } else {
            check.Value(-3, kKindSmallLength, 121, 1, 5, in(5), layout.OptionOneLength(1), "LENGTH   (T/S INLET)",
                        {-0.01, 0.0, 0.5 * maxLength, maxLength});
        }
        check.Code(-4, 122, 1, 1, out(1), ends(kOutletItemNumber), "ITEM NO. OUTLET", kItemBounds);
        check.Code(-4, 122, 1, 2, out(2), ends(kOutletItemType), "ITEM TYPE.", kItemBounds);
        // The outlet height is read for option 2 alone, unlike the inlet height, which both
        // options give.
        if (circuit == 2) {
            check.Value(-3, kKindSmallLength, 122, 1, 3, out(3), layout.PipeHeightAboveDatum(2), "HEIGHT ABOVE DATUM",
                        {-0.01, 0.0, 5.0, 25.0});
            check.Value(2, kKindSmallLength, 122, 1, 4, out(4), layout.PipeDiameter(2), "DIAMETER(T/S OUTLET)",
                        {0.0, 0.01, 1.0, 5.0});
            check.Value(-3, kKindSmallLength, 122, 1, 5, out(5), layout.PipeLength(2), "LENGTH  (T/S OUTLET)",
                        {-0.01, 0.1, 500.0, 5000.0});
            check.Value(-3, kKindDimensionless, 122, 1, 6, out(6), layout.PipeLossCoefficient(2),
                        "K VALUE (T/S OUTLET)", {-0.01, 0.0, 5.0, 100.0});
        } else {
            check.Value(-3, kKindSmallLength, 122, 1, 5, out(5), layout.OptionOneLength(2), "LENGTH  (T/S OUTLET)",
                        {-0.01, 0.0, 0.5 * maxLength, maxLength});
        }
    }

    if (crossflow && circuit == 1) {
        // The kettle: line 123 is filed as the second part of line 121.
        auto kettle = [&](Int item) -> Real& { return d.DeckCircuitValues(item, 2, kCircuitInlet); };
        MetalTemperatureFirstBlock& m = metalTemperatureArrays().first;
        // Preset to one nozzle before item 3 is checked below.
        m.kettleNozzleCount = 1;
        check.Value(-3, kKindSmallLength, 123, 0, 1, kettle(1), m.kettleValues(kKettleDiameter), "Kettle Int.Diameter",
                    {0.2, 0.5, 2.0, 10.0});
        check.Value(-3, kKindSmallLength, 123, 0, 2, kettle(2), m.kettleValues(kKettleHeight), "Ex. Height in Kettle",
                    {0.1, 0.3, 1.0, 2.0});
        check.Code(-1, 123, 0, 3, kettle(3), m.kettleNozzleCount, "Number of Nozzles", {1.0, 1.0, 5.0, 10.0});
        check.Value(-3, kKindDimensionless, 123, 0, 4, kettle(4), m.kettleValues(kKettleEntrainment),
                    "Max Entrain.fraction", {0.0001, 0.001, 0.1, 0.5});
    }
}

}  // namespace pf
