#pragma once
// The continuation copies of the stream point and axial result tables: the
// host reads streams 1 to 16 of those tables under their keys and streams 17
// to 20 from the copies, under the same keys with the suffix "Contd".

namespace pf {

//! Copies streams 17 up to the run's stream count of `StreamPointResults`
//! and `StreamAxialResults` (every slot of every position or row) into the
//! entries 1 to 4 of `StreamPointResultsContd` and `StreamAxialResultsContd`.
//! With 16 streams or fewer it changes nothing. The last result step of the
//! simulation's result grid and of the design's hand-over.
void CopyContinuationResults();

}  // namespace pf
