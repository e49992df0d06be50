#pragma once
// Moving the points of the composite curves in place: the columns a point
// carries on one side (temperature, kind, cumulative load and the side's
// streams' enthalpies and qualities) or on both (and its load fraction).

#include "streams/curves/CompositeCurveBuild.hpp"
#include "support/Types.hpp"

namespace pf {

enum class PointColumns { Hot, Cold, Both };

//! Copies the columns of point `from` to point `to`.
void CopyCompositePoint(CompositeBuildWork& work, PointColumns columns, Int from, Int to);

//! Moves points position..count up one place (position stays a copy of itself).
void OpenCompositePoint(CompositeBuildWork& work, PointColumns columns, Int position, Int count);

//! Moves points position + 1..count down one place over position.
void CloseCompositePoint(CompositeBuildWork& work, PointColumns columns, Int position, Int count);

//! True when stream s is on the side of the columns.
bool StreamOnColumns(const CompositeBuildWork& work, PointColumns columns, Int s);

}  // namespace pf
