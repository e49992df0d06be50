#pragma once
// The design geometry records: the chosen design's per-stream results-file values,
// stations and profiles. Its blocks are defined with the design hand-over and the
// results file; the start-up resets it whole.

namespace pf {

struct DesignGeometryRecords {
};

extern DesignGeometryRecords designGeometryRecords;

}  // namespace pf
