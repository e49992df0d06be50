#pragma once
// The per-stream heat-balance terms of the design reports and results file. Its
// fields are defined with the design reports; the start-up resets it whole.

namespace pf {

struct StreamHeatBalanceTerms {};

extern StreamHeatBalanceTerms streamHeatBalanceTerms;

}  // namespace pf
