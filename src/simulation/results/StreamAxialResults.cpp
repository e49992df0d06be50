// The stream axial results of the simulation results.
#include "simulation/results/StreamAxialResults.hpp"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "services/values/ValueGiven.hpp"
#include "simulation/paths/ChainSteps.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/simulation/SimulationResults.hpp"
#include "stores/simulation/StreamAxialWords.hpp"

namespace pf {

namespace {

using SR = SimulationResults;

constexpr Int kSlots = decltype(SR::StreamAxialResults)::Extent1;
constexpr Int kRows = decltype(SR::StreamAxialResults)::Extent2;

//! Two rows belong to one run of rows when their distances differ by no more than this [m].
constexpr Real kSameDistance = 0.001;

Int RoundToInt(Real x) { return static_cast<Int>(std::lround(x)); }

}  // namespace

// Swaps whole rows from both ends towards the middle. Rows 3 to 6 swap 3 with 6 and 4 with 5; with
// an odd number of rows the middle one is swapped with itself, and `first` above `last` changes
// nothing.
void ReverseResultRows(Int first, Int last, Int stream) {
    auto& table = simulationResults().StreamAxialResults;
    for (Int i = first; i <= (first + last) / 2; ++i)
        for (Int k = 1; k <= kSlots; ++k) std::swap(table(k, i, stream), table(k, first + last - i, stream));
}

// Walks each path along its `InextSector` links into provisional rows, turns the runs listed
// against the axis, and packs the rows of every stream at the end. Packing has to come last,
// because the turning step addresses rows by the numbers the walk gave them. The table is not
// cleared here, so entries that are not written must already be not given for the packing to
// recognise gaps.
void BuildStreamAxialResults(const SolverControlBlock& controlBlock, const PathTable& paths,
                             const SectorTable& sectors) {
    const ArrayModel& am = arrayModel;
    auto& table = simulationResults().StreamAxialResults;
    const Int W = controlBlock.WidthPositionCount;
    const Int N = gridCounts.words(kGridAxialPoints);

    for (Int P = 1; P <= controlBlock.PathCount; ++P) {
        const PathRecord& path = paths(P);
        Int number = path.Ifirst;
        // Starting below zero keeps the first sector from counting as a continuation, so a path
        // that opens with a non-strip sector begins at row 1.
        Int previousLink = -1;
        Int offset = 0, passes = 0, row = 0, lastRow = 0;
        Int lastStream = 0;
        bool lastWasStrip = false;
        const Real p0 = path.StartInletState.Pressure;
        const Real dp = path.StartOutletState.Pressure - p0;
        ChainSteps steps("BuildStreamAxialResults", NetworkModel::MaxSectors);
        while (number != 0) {
            steps.Take();
            const SectorRecord& sector = sectors(number);
            const Int s = sector.Istream;
            const Int inletIndex = sector.Info(kSectorInfoInletAxialIndex);
            const bool strip = inletIndex == sector.Info(kSectorInfoOutletAxialIndex);
            Int pass = 0;
            if (!strip) {
                if (previousLink > 0) {
                    offset = W;
                    ++passes;
                }
                row += offset;
                pass = sector.CellPosition;
            } else {
                pass = sector.Z_locOut < sector.Z_locIn ? W : 1;
                // The row of a strip follows from its axial index alone, whatever row came before:
                // inlet index 7 with `FirstAxialSeen` 4 gives 3 here and row 4 after the
                // increment.
                row = inletIndex - path.FirstAxialSeen;
            }
            ++row;
            // Leaving the loop drops the rest of this path; `lastRow` still names a row inside the
            // table.
            if (row > kRows || row < 1) break;
            lastRow = row, lastStream = s, lastWasStrip = strip;

            if (s >= 1 && am.Istream(kIstreamFlowDirection, s) != kFlowNoExchange) {
                const FlowState& outlet = sector.OutletHT.PointFlowState;
                const bool hasArea = sector.FlowArea > 0.0;
                table(kAxialDistance, row, s) = sector.CellLocation;
                if (hasArea) {
                    table(kAxialMassFlux, row, s) = outlet.MassFlow / sector.FlowArea;
                    table(kAxialMassFluxBalanced, row, s) = sector.BalancedFlow / sector.FlowArea;
                }
                table(kAxialPressureChange, row, s) = outlet.Pressure - p0;
                if (dp != 0.0) table(kAxialFractionalPressureChange, row, s) = (outlet.Pressure - p0) / dp;
                table(kAxialOutletPressure, row, s) = outlet.Pressure;
                table(kAxialOutletTemperature, row, s) = outlet.Temperature;
                table(kAxialOutletQuality, row, s) = outlet.VapourFraction;
                if (strip) table(kAxialXpassNumber, row, s) = static_cast<Real>(sector.Info(kSectorInfoXpassNumber));
                // Points are numbered pass after pass: with N = 50, pass 3 and outlet index 12
                // give 2 * 50 + 12 = 112.
                table(kAxialPointNumber, row, s) =
                    static_cast<Real>((pass - 1) * N + sector.Info(kSectorInfoOutletAxialIndex));
                table(kAxialSectorNumber, row, s) = static_cast<Real>(number);
                table(kAxialCellPosition, row, s) = static_cast<Real>(sector.CellPosition);
            }

            previousLink = sector.InextSector;
            number = std::abs(previousLink);
            if (previousLink < 0 && offset > 0) {
                offset = -W * passes;
                passes = 0;
            }
        }

        // Runs of rows whose sector numbers jump (a new pass across the core)
        // are listed against the axis: turn each such run round.
        if (lastWasStrip || lastStream < 1) continue;
        Int lo = 1;
        for (Int r = 2; r <= lastRow; ++r) {
            // Sector numbers 10, 11, 12, 20 break at the fourth row, so rows 1 to 3 form one run.
            const bool jump = std::abs(RoundToInt(table(kAxialSectorNumber, r - 1, lastStream)) -
                                       RoundToInt(table(kAxialSectorNumber, r, lastStream))) > 1;
            if (!jump) continue;
            // A jump between rows at the same distance leaves the run as it is. Only rows before r
            // are swapped, so the next comparison still reads rows as the walk left them.
            if (std::abs(table(kAxialDistance, r - 1, lastStream) - table(kAxialDistance, r, lastStream)) >
                kSameDistance)
                ReverseResultRows(lo, r - 1, lastStream);
            lo = r;
        }
    }

    // Every stream's rows moved up without gaps.
    for (Int s = 1; s <= am.Ioption(kIoptionStreamCount); ++s) {
        Int k = 0;
        for (Int r = 1; r <= kRows; ++r) {
            if (!IsValueGiven(table(kAxialDistance, r, s))) continue;
            ++k;
            // k never passes r, so no unread row is overwritten. Filled rows 1, 2 and 5 become 1,
            // 2 and 3, and the source is set to not given so that no row appears twice.
            if (k >= r) continue;
            for (Int slot = 1; slot <= kSlots; ++slot) {
                table(slot, k, s) = table(slot, r, s);
                table(slot, r, s) = NotGivenReal;
            }
        }
    }
}

}  // namespace pf
