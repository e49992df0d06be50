#pragma once
// The steps of the transfer of the checked input into the calculation stores
// (`TransferInputToCalculation`, `TransferDesignInputToCalculation`,
// GeometryPreprocessing.hpp). Each copies its part of the array model into its
// stores, applying the defaults, recodes and conversions the calculations
// expect; none logs a message.

#include "support/Types.hpp"

namespace pf {

//! The run's program code (taken from the option checks' result, in-out) and
//! the calculation options; the design words of the calculation stream data
//! for a design calculation.
void TransferControlOptions(Int& programCode);
//! The exchanger block data, the design's preset main fins of each stream and
//! the distributor work's exchanger words.
void TransferExchangerBlockData();
//! The transfer fields of the distributor geometry of every distributor set.
void TransferDistributorItems(Int programCode);
//! Per fin slot in use the fin type data, with the logarithms of its
//! performance curves.
void TransferFinTypeData();
void TransferFlowFlags();
//! Mode 1: the stream process data of every run; mode 2: only the flows,
//! states and loads, refreshed after the stream set-up of a design run.
void TransferStreamProcessData(Int mode);
//! The nozzle shares and counts of the design's streams.
void TransferDesignStreamItems();

//! Exchanges two words.
void SwapValues(Int& a, Int& b);

}  // namespace pf
