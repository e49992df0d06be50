#pragma once
// The tables of the results file's zig-zag blocks. Its fields are defined with
// the results file; the start-up resets it whole.

namespace pf {

struct ZigBlockArrays {
};

extern ZigBlockArrays zigBlockArrays;

}  // namespace pf
