// The continuation copies of the stream point and axial result tables.
#include "simulation/results/ContinuationResults.hpp"

#include <algorithm>

#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/simulation/SimulationResults.hpp"

namespace pf {

namespace {

using SR = SimulationResults;

//! The last streams of the main tables go to the copies; the copies of the two
//! tables hold the same streams.
constexpr Int kCopiedStreams = decltype(SR::StreamPointResultsContd)::Extent3;
constexpr Int kStreams = decltype(SR::StreamPointResults)::Extent3;
constexpr Int kFirstCopiedStream = kStreams - kCopiedStreams + 1;
static_assert(decltype(SR::StreamAxialResultsContd)::Extent3 == kCopiedStreams &&
              decltype(SR::StreamAxialResults)::Extent3 == kStreams);

//! Stream s of `from` into entry s - kFirstCopiedStream + 1 of `to`, every slot
//! of every position (a stream the run left unwritten reads as not given).
template <typename Main, typename Copy>
void CopyStream(const Main& from, Copy& to, Int s) {
    static_assert(Main::Extent1 == Copy::Extent1 && Main::Extent2 == Copy::Extent2);
    for (Int j = 1; j <= Main::Extent2; ++j)
        for (Int i = 1; i <= Main::Extent1; ++i) to(i, j, s - kFirstCopiedStream + 1) = from(i, j, s);
}

}  // namespace

void CopyContinuationResults() {
    SR& sr = simulationResults();
    const Int streams = std::min(arrayModel.Ioption(kIoptionStreamCount), kStreams);
    for (Int s = kFirstCopiedStream; s <= streams; ++s) {
        CopyStream(sr.StreamPointResults, sr.StreamPointResultsContd, s);
        CopyStream(sr.StreamAxialResults, sr.StreamAxialResultsContd, s);
    }
}

}  // namespace pf
