#pragma once
// The hand-over of the chosen design into the calculation geometry.

#include "design/DesignArrays.hpp"
#include "design/DesignRunHeader.hpp"

namespace pf {

//! Makes the chosen design the calculation geometry; not available in this build.
void CopyDesignToInputGeometry(const DesignRunHeader& header, const DesignStreamInts& hotColdFlag);

}  // namespace pf
