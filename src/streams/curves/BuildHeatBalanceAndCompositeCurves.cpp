/*
 * Runs the composite curves in two passes over one local work record, which takes copies of the
 * caller's stream arrays, so the passes change step codes and sides there and the caller sees them
 * only after both have returned.
 */
#include "streams/curves/CompositeCurveBuild.hpp"

namespace pf {

void BuildHeatBalanceAndCompositeCurves(PrintControl& pc, Int requestedPoints, Int streamCount,
                                        const StreamInts& direction, const StreamReals& flow,
                                        const StreamReals& inletEnthalpy, const StreamReals& load,
                                        const StreamReals& inletPressure, const StreamReals& pressureDrop,
                                        Int calculationMode, StreamInts& stepCode, StreamInts& streamSide,
                                        StreamEndFlags& atCurveEnd, RunStatus& status) {
    // Zero streams is accepted; the copy-back loop then writes nothing.
    if (streamCount < 0 || streamCount > CompositeCurves::MaxStreams)
        throw InternalError("BuildHeatBalanceAndCompositeCurves", streamCount, CompositeCurves::MaxStreams);
    CompositeBuildWork work;
    work.streamCount = streamCount;
    work.requestedPoints = requestedPoints;
    work.direction = direction;
    work.flow = flow;
    work.inletEnthalpy = inletEnthalpy;
    work.load = load;
    work.inletPressure = inletPressure;
    work.pressureDrop = pressureDrop;
    work.stepCode = stepCode;

    BuildCompositeSideLists(work);
    MergeCompositeSideLists(pc, calculationMode, work, atCurveEnd, status);

    // Step codes may come back changed: a hot stream cooling only from 350 K to 349.5 K, less than
    // 1 K, is switched to enthalpy steps. Entries above streamCount keep the caller's values.
    for (Int s = 1; s <= streamCount; ++s) {
        stepCode(s) = work.stepCode(s);
        streamSide(s) = work.side(s);
    }
}

}  // namespace pf
