#pragma once
// The thermosiphon work store: for each of the (at most three) circuits its
// pipework half, which the thermosiphon pipework fills (the circuit's
// constants, the element tables of its inlet and outlet pipe, the element
// results and the pipe pressure parts), and its circuit half, which the
// circuit calculations of the simulation keep across the solver iterations
// (the four stream states around the loop, the pipe parts at the start and
// now, the pressure errors, the accumulated correction and the pressure
// ratio). Each circuit keeps a pipework half of its own, so that a run of two
// or three circuits balances each with its own pipes. Reals are reset to the
// not-given value, integers to 0. Pressures in Pa, heights in m.

#include "stores/run/ArrayModelView.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Circuits held, pipes per circuit, elements per pipe and element result
//! rows per pipe (the elements and the exit into the column after them).
inline constexpr Int kCircuitSlots = decltype(ArrayModel::ThermosiphonCircuitCodes)::Extent2;
inline constexpr Int kPipesPerCircuit = 2;
inline constexpr Int kPipeElementsPerPipe = decltype(ArrayModel::PipeworkElementInput)::Extent2;
inline constexpr Int kElementResultRows = kPipeElementsPerPipe + 1;

//! The two pipes of a circuit.
inline constexpr Int kInletPipe = 1;   //!< column liquid down to the exchanger inlet
inline constexpr Int kOutletPipe = 2;  //!< exchanger outlet back up to the column

//! The four pressure parts of a pipe [Pa]: the change by losses (negative
//! for a loss), the static change, and two words kept at 0.
inline constexpr Int kPipeLossPart = 1;
inline constexpr Int kPipeStaticPart = 2;
inline constexpr Int kPipeThirdPart = 3;
inline constexpr Int kPipePartCount = 4;
using PipeParts = RealArray1<kPipePartCount>;

//! One pipe element: six reals in the order of the words of
//! `PipeworkElementInput` (type, diameter, length, velocity heads, number in
//! series, number in parallel).
inline constexpr Int kPipeElementWords = 6;
using PipeElementRecord = RealArray1<kPipeElementWords>;

//! The results of one element row of a pipe.
struct PipeElementResult {
    Real EntryDp = NotGivenReal;       //!< pressure change at the element's entry [Pa]
    Real ElementDp = NotGivenReal;     //!< pressure change along the element [Pa]
    Real VoidFraction = NotGivenReal;  //!< outlet pipe only
    Int FlowPattern = 0;               //!< outlet pipe only, a `FlowPatternCode`
};

//! The pipework half of one circuit.
struct CircuitPipework {
    Int CalculationOption = 0;           //!< the circuit's calculation option, 1 to 4
    Real LiquidHeight = NotGivenReal;    //!< of the liquid surface in the column [m]
    Real InletHeight = NotGivenReal;     //!< of the exchanger inlet [m]
    Real ReturnHeight = NotGivenReal;    //!< of the return to the column [m]
    Real ColumnPressure = NotGivenReal;  //!< [Pa]
    Real HeadLossIn = NotGivenReal;      //!< head-loss fraction of the inlet pipe
    Real HeadLossOut = NotGivenReal;     //!< head-loss fraction of the outlet pipe
    Int HeadLossMode = 0;                //!< 1: the pipes are described by their head-loss fractions
    Int ExitElementSwitch = 0;           //!< 3: the outlet pipe ends with an exit into the column
    IntArray1<kPipesPerCircuit> ElementCount{};
    Array2<PipeElementRecord, kPipeElementsPerPipe, kPipesPerCircuit> Elements{
        FillWith, PipeElementRecord{FillWith, NotGivenReal}};
    Array2<PipeElementResult, kElementResultRows, kPipesPerCircuit> Results{};
    Array1<PipeParts, kPipesPerCircuit> Parts{FillWith, PipeParts{FillWith, NotGivenReal}};
};

//! Values of `HeadLossMode` and `ExitElementSwitch`.
inline constexpr Int kPipesByElements = 0;
inline constexpr Int kPipesByHeadLoss = 1;
inline constexpr Int kExitIntoColumn = 3;

//! A stream state of the circuit: a `LocalStreamState` record (50 reals,
//! of which the circuit's evaluations fill the first 30).
inline constexpr Int kCircuitStateItems = 50;
using CircuitStreamState = RealArray1<kCircuitStateItems>;

//! The circuit half of one circuit.
struct CircuitState {
    CircuitStreamState ColumnState{FillWith, NotGivenReal};           //!< inlet pipe entry: bubble-point liquid
    CircuitStreamState ExchangerInletState{FillWith, NotGivenReal};   //!< inlet pipe exit
    CircuitStreamState ExchangerOutletState{FillWith, NotGivenReal};  //!< outlet pipe exit, at the exchanger
    CircuitStreamState ReturnState{FillWith, NotGivenReal};           //!< outlet pipe entry, at the column
    PipeParts StartInletParts{FillWith, NotGivenReal};
    PipeParts InletParts{FillWith, NotGivenReal};
    PipeParts OutletParts{FillWith, NotGivenReal};
    Real InletError = NotGivenReal;     //!< expected less computed exchanger inlet pressure [Pa]
    Real OutletError = NotGivenReal;    //!< computed less expected exchanger outlet pressure [Pa]
    Real Correction = NotGivenReal;     //!< accumulated pressure correction [Pa]
    Real PressureRatio = NotGivenReal;  //!< |loop total / inlet static head|
    Int BalanceCount = 0;               //!< balance calls since the start
    //! The balance at which the stream last left the exchanger at its dew
    //! point or beyond (0: at none).
    Int LastDewPointBalance = 0;
};

struct CircuitWorkArea {
    Array1<CircuitPipework, kCircuitSlots> Pipework{};
    Array1<CircuitState, kCircuitSlots> Circuits{};
};

extern CircuitWorkArea circuitWorkArea;

}  // namespace pf
