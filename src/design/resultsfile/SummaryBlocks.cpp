// The stream summary blocks of the results file (per stream the state at both
// core ends, its end-region values and pressure-drop parts, with one end line
// after the last stream) and the thermosiphon circuit block.
#include <algorithm>
#include <cmath>

#include "design/resultsfile/ProfileBlocks.hpp"
#include "design/resultsfile/ResultsFileBlocks.hpp"
#include "design/resultsfile/ResultsFraming.hpp"
#include "design/resultsfile/ResultsRows.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/design/DesignGeometryRecords.hpp"
#include "stores/design/EndRegionResults.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

constexpr Int kSummarySize = 72;
constexpr Int kSummarySizeWithRegions = 108;
//! Column of `StreamEndRegionCodes` that flags a stream's full end-region table.
constexpr Int kEndRegionFlagColumn = 3;
//! The end-region table: 11 values for each of five rows, at column
//! kEndRegionTableStart + (row - 1) + 5 (value - 1).
constexpr Int kEndRegionTableStart = 9;
constexpr Int kEndRegionTableRows = 5;
constexpr Int kEndRegionTableValues = 11;
constexpr Int kEndRegionRowsShown = 2;
// Columns of `StreamEndRegionValues` that no routine fills (printed as they are).
constexpr Int kErvColumn65 = 65;
constexpr Int kErvColumn66 = 66;
constexpr Int kErvColumn67 = 67;
constexpr Int kErvColumn69 = 69;
constexpr Int kErvColumn70 = 70;
constexpr Int kErvColumn73 = 73;

//! Iterations of the thermosiphon circuit the block prints at most.
constexpr Int kThermosiphonBase = 18;
constexpr Int kNumbersPerIteration = 30;
//! A record value of the first iteration above this in magnitude selects the
//! circuit's second pressure term.
constexpr Real kRecordChoiceLimit = 1e-6;
constexpr Int kCircuitEvaluationMode = 1;
constexpr Int kCircuitStream = 1;
constexpr Int kCircuitPoint = 1;
constexpr Int kPassSelectorScaled = -1;

}  // namespace

void WriteStreamSummaryBlocks(Int unit, Int streamCount) {
    const DesignGeometryRecords& g = designGeometryRecords;
    const EndRegionTables& t = endRegionResults.Tables;
    const Int n = std::clamp<Int>(streamCount, 0, kStreamCapacity);
    ResultsBlockWriter w(unit);
    for (Int s = 1; s <= n; ++s) {
        const auto V = [&](Int column) { return g.StreamEndRegionValues(s, column); };
        const Int flag = g.StreamEndRegionCodes(s, kEndRegionFlagColumn);
        w.Tag("RES2 Stream", s);
        WriteRowOf(w, {Real(flag != 0 ? kSummarySizeWithRegions : kSummarySize), Real(s), Real(flag)});
        WriteRowOf(w, {V(kErvFirstPressure), V(kErvFirstTemperature), V(kErvFirstEnthalpy), V(kErvFirstQuality)});
        WriteRowOf(w, {V(kErvLastPressure), V(kErvLastTemperature), V(kErvLastEnthalpy), V(kErvLastQuality)});
        WriteRowOf(w,
                   {t.EndRegionCoefficientRatio(s, kEndRoleInlet, 1), t.EndRegionCoefficientRatio(s, kEndRoleInlet, 2),
                    t.EndRegionWeight(s, kEndRoleInlet, 1), t.EndRegionWeight(s, kEndRoleInlet, 2),
                    t.EndRegionSum(s, kEndRoleInlet), t.EndRegionPercent(s)});
        WriteRowOf(w, {t.EndRegionCoefficientRatio(s, kEndRoleOutlet, 1),
                       t.EndRegionCoefficientRatio(s, kEndRoleOutlet, 2), t.EndRegionWeight(s, kEndRoleOutlet, 1),
                       t.EndRegionWeight(s, kEndRoleOutlet, 2), t.EndRegionSum(s, kEndRoleOutlet)});
        WriteRowOf(w, {V(kErvOutletDrop), V(kErvColumn69), V(kErvColumn70), V(kErvInletNozzleLoss),
                       0.5 * (V(kErvInletEndLoss) + V(kErvInletEndLossCopy)), V(kErvColumn65)});
        WriteRowOf(w, {V(kErvCoreDrop), V(kErvColumn66), 0.5 * (V(kErvOutletEndLoss) + V(kErvOutletEndLossCopy)),
                       V(kErvOutletNozzleLoss), V(kErvColumn67), V(kErvColumn73)});
        WriteRowOf(w, {});
        w.Comment("");
        const Int rows = flag != 0 ? kEndRegionTableRows : kEndRegionRowsShown;
        for (Int r = 1; r <= rows; ++r) {
            const auto T = [&](Int value) {
                return V(kEndRegionTableStart + (r - 1) + kEndRegionTableRows * (value - 1));
            };
            WriteRowOf(w, {T(1), T(2), T(3), T(4), T(5), T(6)});
            WriteRowOf(w, {T(7), T(8), T(9), T(10), T(kEndRegionTableValues)});
        }
    }
    w.End("RES2");
}

void WriteThermosiphonBlock(Int unit, Int thermosiphonOption, Int inletType, Int outletType, Real orientation,
                            Real inletEnthalpy) {
    const ThermosiphonCircuitResults& c = endRegionResults.Thermosiphon;
    const Int n = std::clamp<Int>(c.IterationCount, 0, kThermosiphonRecordIterations);
    ResultsBlockWriter w(unit);
    w.Tag("RES3 Thermosiphon results");
    WriteRowOf(w, {Real(kThermosiphonBase + kNumbersPerIteration * n), Real(kThermosiphonBase), Real(n),
                   Real(thermosiphonOption), Real(inletType), Real(outletType)});
    WriteRowOf(w, {c.CircuitPressure, orientation, inletEnthalpy, c.CircuitValue});
    // The condensing-flow flag of the stand-alone option items is never set
    // on the host's path.
    constexpr Real kCondensingFlowFlag = 0.0;
    WriteRowOf(w, {kCondensingFlowFlag, c.FlagWord >= 1 ? 1.0 : 0.0});
    bool firstTermChosen = true;
    if (n > 0)
        for (const Int k : {1, 2, 6, 7})
            if (std::abs(c.IterationRecord(k, 1)) > kRecordChoiceLimit) firstTermChosen = false;
    for (Int i = 1; i <= n; ++i) {
        const auto value = [&](Int k) { return c.IterationValues(k, i); };
        WriteRecords(unit, "(A,I2)", {" %* Iteration ", i});
        // The circuit's outlet quality from its heat load.
        Real T = kResultsFill;
        Real h = inletEnthalpy + value(2) / value(1);
        Real x = kResultsFill;
        ProfilePointValues unused{};
        Int status = kPointEvaluated;
        EvaluateLocalResultsAtPoint(kCircuitEvaluationMode, kCircuitStream, kCircuitPoint, kPassSelectorScaled,
                                    kResultsFill, c.CircuitPressure, T, h, x, unused, status);
        WriteRowOf(w, {value(1), value(2), value(3), x});
        const Real staticTerm = kGravityLocalCorrelations * value(4) * c.CircuitValue - value(7);
        WriteRowOf(w, {value(4), firstTermChosen ? value(6) : value(5), value(6), value(7), staticTerm});
        WriteRowOf(w, {c.IterationRecord(1, i), c.IterationRecord(2, i), c.IterationRecord(3, i),
                       c.IterationRecord(4, i), c.IterationRecord(5, i), c.IterationRecord(6, i)});
        WriteRowOf(w, {c.IterationRecord(7, i), c.IterationRecord(8, i), c.IterationRecord(9, i),
                       c.IterationRecord(10, i), c.IterationRecord(11, i)});
        WriteRowOf(w,
                   {c.IterationWork(1, i), c.IterationWork(2, i), c.IterationWork(3, i), Real(c.IterationWorkCode(i))});
    }
    w.End("RES3");
}

}  // namespace pf
