#pragma once
// The network model of the simulation programs: the exchanger pictured as a
// network in one store, with the solver control block, one side record per
// stream, sixteen reserved records, the paths of the sides, the sectors
// (stretches of a path between two calculation points, matched across the
// parting sheets with those of other streams), the calculation points (one per
// layer type and axial position) and the nodes (junctions where parallel
// sectors of a path split or join). Every table has a fixed capacity, is
// indexed from 1 and is never compacted; a record refers to another by its
// number in that table, 0 meaning none and ending a chain.
//
// Every word is 64 bits (an `Int` or a `Real`), and each field
// lies at its fixed word number within its record, given first in its comment
// and held by the static_asserts below: the records' layout, which the solver
// steps and the trace tables are written against. Where the solver steps know
// a word under another name, its comment gives that name in parentheses. The
// one part without word numbers is the control block's phase convergence
// state after its word 72: typed fields that nothing reads by word.
// All quantities are SI.
//
// Fresh construction is the engine's state when loaded (every initialiser
// below). The record initialisers (`InitSideRecord`, ...) bring a record back
// to the same values except the words marked "kept", which belong to the
// steps that write them before use and keep what an earlier run left.
// `InitialiseNetworkModel` resets every record at the start of each
// simulation run; nothing else resets the store.
//
// The sector and point tables are large and a run uses few of their records:
// their records are made (given their fresh values) as runs first number
// them (`MakeNetworkRecords`), and a record no run has numbered is never
// touched, so that a run costs the records it uses, not the capacity. The
// reset at each run covers every record made so far, which is every record
// an earlier run could have written.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "stores/Capacities.hpp"
#include "stores/SolverVerdict.hpp"
#include "stores/simulation/FlowState.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! The 1-based word number of a field at this byte offset of its record.
constexpr Int WordAt(std::size_t byteOffset) { return static_cast<Int>(byteOffset / sizeof(Int)) + 1; }

// ---------------------------------------------------------------------------
// The solver control block: the run's solver settings and counters in 72
// words, then the phase's convergence state.

//! The run word (RunWord): the design mode, the solver's phase 2, any other run.
inline constexpr Int kRunWordDesign = 1;
inline constexpr Int kRunWordPhaseTwo = 2;
inline constexpr Int kRunWordRating = 3;

//! The thermosiphon word (ThermosiphonOption).
inline constexpr Int kThermosiphonNone = 0;
inline constexpr Int kThermosiphonCircuits = 1;  //!< circuits present
//! A circuit's calculation option is above 1: a thermosiphon iteration phase
//! follows the stream-by-stream phase.
inline constexpr Int kThermosiphonIterationFollows = 2;
inline constexpr Int kThermosiphonIterationActive = 3;

//! The `HistorySelector`: the history the slope test reads. The heat-load
//! history after the maximum-load switch of a phase before the main phases
//! and while the main phase holds its sides at their maximum loads; the
//! duty history while the two-side working-duty correction runs; else the
//! phase's own (the area ratios in a phase before the main phases, the heat
//! loads in them).
enum class HistoryChoice : Int {
    Default = 0,
    MaximumLoadSwitch = 2,   //!< every side switched to its outlet-enthalpy load, area scale 5
    WorkingDuty = 3,         //!< the two-side working-duty correction
    HeldAtMaximumLoads = 4,  //!< the main phase holds its sides at their maximum loads
};

//! How the clamp reads the profiles of two sides held at their maximum loads
//! at an end pinch, one crossing its two-phase region (`NoteFreshClamp`): the
//! envelope of the iteration's start; the profiles as they stand; the start's
//! envelope again for the rest of the hold.
enum class FreshClampMode : std::int8_t { Off = 0, On = 1, Done = 2 };

//! The convergence state of a solver phase: the accelerated update of the
//! relaxed loads (the main phases of sides whose loads follow their
//! outlets), the hold at the maximum loads, the brakes of the first
//! iterations, the roads the latest iteration took and the verdict it was
//! given. A phase starts with a fresh one (`StartSolverPhase`); "none"
//! (`std::nullopt`) is a value the phase has not found yet.
struct PhaseConvergenceState {
    // The accelerated update.
    //! The factor the relaxation is grown by; 1 is the relaxation as chosen.
    Real StepGrowth = 1.0;
    //! The convergence measure the growth compared with, of the last iteration.
    std::optional<Real> GrowthMeasure;
    //! The step of the accelerated update of the latest iteration.
    std::optional<Real> LatestStep;
    //! The times in the phase a step of more than two sides grown past three
    //! times its relaxation was followed by a rise of the measure.
    Int StepCollapses = 0;
    //! The largest step the accelerated update grows to, once one was set.
    std::optional<Real> StepCeiling;
    //! The convergence measure at the latest of those rises.
    std::optional<Real> CollapseMeasure;
    //! The watch for a slowly growing mode (`WatchForGrowingMode`): the
    //! iterations in its current block, the sum of the natural logarithms of
    //! their convergence measures, that sum of the last full block, and the
    //! full blocks in a row whose sum rose over the one before.
    Int ModeBlockCount = 0;
    Real ModeBlockLogSum = 0.0;
    std::optional<Real> ModePreviousLogSum;
    Int ModeBlockRises = 0;

    // The hold at the maximum loads.
    //! The iteration a hold on the accelerated road counts its hundred
    //! iterations from: its beginning, or its latest progress (0 the phase's start).
    Int HoldIteration = 0;
    //! A hold was released in this phase: the sides are not held again.
    bool HoldReleased = false;
    //! How far the hold stood from an answer when it began (`HoldDistance`).
    std::optional<Real> HoldMeasure;
    //! The iteration at which the sides' latest hold began (0 the phase's start).
    Int HoldBegan = 0;
    //! The iteration at which a side's outlet pressure last changed by more
    //! than `ToleranceP` in the current hold; none while not held.
    std::optional<Int> PressureJumpAt;
    //! The longest interval in iterations between two such changes of the
    //! current hold; 0 before the second and while not held.
    Int PressureJumpInterval = 0;
    //! The outlet pressures' jumps in a row of the current hold that came
    //! after a stillness (more than kDriftQuiet iterations after the hold
    //! began and after the change before: a condensate front passing a point
    //! of the grid) and one way, signed by that way; 0 while not held.
    Int FrontDriftJumps = 0;
    //! The hold's beginning or release at the latest iteration, with its
    //! reason; `SolveReason::None` where the hold did not change.
    SolveVerdict HoldChange;

    // The brakes of the first iterations and the roads of the latest one.
    //! The largest mismatch between a side's point profile and its march (the
    //! sides' `MaxVarianceQ`) of the latest five iterations, newest first;
    //! not given before the phase's first iterations and where a side
    //! crosses its two-phase region (a condensing or boiling profile's
    //! mismatch says little of its load).
    RealArray1<5> ProfileMismatchHistory{FillWith, NotGivenReal};
    //! The points the clamp held to their wall temperatures at the end of the
    //! latest iteration.
    Int WallClampMoves = 0;
    //! The wall solves of the phase in a row, up to the latest, that cut a
    //! point's heat flux at its limit; 0 when the latest cut none.
    Int FluxLimitCuts = 0;
    //! The main phase's loads settled while the brakes of the first iterations
    //! (the wall clamp, the flux limit of the side's target) still held
    //! points: for the rest of the phase the clamp holds no point to its
    //! wall, and a point's flux is cut no lower than its film passes across
    //! the span of the inlet temperatures.
    bool BrakesReleased = false;
    //! The latest iteration's marches took the fluxes of the coupled wall
    //! solve of stiff sides.
    bool CoupledMarch = false;
    //! How the clamp reads the profiles of a hold at an end pinch.
    FreshClampMode FreshClamp = FreshClampMode::Off;

    //! The verdict of the latest iteration: why the phase ended, or what it
    //! stands on.
    SolveVerdict Verdict;
};

struct SolverControlBlock {
    //! 1 layer-by-layer word: the solver mode (OptionFlags item 1, a kSolver...
    //! code), raised to kSolverLayerByLayerActive when that phase begins.
    Int LayerByLayerWord = 0;
    Int RunWord = 0;    //!< 2 a kRunWord... code
    Int Criterion = 0;  //!< 3 convergence criterion 1 to 5 (025.4)
    //! 4 trace flag: 1 writes the solver trace tables; the debug output level (027.5)
    Int TraceFlag = 0;
    //! 5 phase kind word (PhaseFollowWord): on entering phase 2 or 3, 1 while
    //! another phase follows the stream-by-stream phase, else 2.
    Int PhaseFollowWord = 0;
    Int GridResolution = 0;  //!< 6 (025.2)
    //! 7 the relaxation word (DutyControlWord): 1 after the topology build; at
    //! 3 the solver clamps each side's relaxation and scales its working duty.
    Int DutyControlWord = 0;
    Int ThermosiphonOption = 0;  //!< 8 thermosiphon word, a kThermosiphon... code
    Int Word9 = 0;               //!< 9 not used
    //! 10 iteration limit of the current phase: the preliminary limit (025.5)
    //! in the first phase of calculation modes 1 and 2, else the main one (025.3).
    Int IterationLimit = 0;
    //! 11 the stream count (PathCount: one path per stream), `Ioption` item 1.
    Int PathCount = 0;
    //! 12 sectors in use: the geometry sides of the input, raised by the
    //! solver's re-division (at most MaxSectors).
    Int SectorCount = 0;
    //! 13 points in use: (layer types + 1) x axial positions, raised by the
    //! solver's re-division (at most MaxPoints).
    Int PointCount = 0;
    Int Word14 = 0;     //!< 14 not used here
    Int BuiltFlag = 0;  //!< 15 1 once the topology is built
    //! 16 side count (the solver steps' StreamCount): every side loop visits
    //! sides 1 to this count; `Ioption` item 1.
    Int SideCount = 0;
    Int AxialPositionCount = 0;      //!< 17 axial positions of the grid (GridCounts word 5)
    Int LayerTypeCount = 0;          //!< 18 `IgeomPF` item 11
    Int PatternLayerCount = 0;       //!< 19 `IgeomPF` item 9
    Int SymmetryCode = 0;            //!< 20 `IgeomPF` item 7
    Int DrawOffCount = 0;            //!< 21 draw-off streams, `Ioption` item 8
    Int CalcMode = 0;                //!< 22 calculation mode (010.6), a kCalculationMode... code
    Int DistributorOption = 0;       //!< 23 distributor heat transfer (020.3)
    Int LongitudinalConduction = 0;  //!< 24 (020.2)
    //! 25 coefficient update option (027.4): 2 every 10th iteration, 3 every
    //! 100th, else every iteration.
    Int CoefficientUpdate = 0;
    Int WidthPositionCount = 0;  //!< 26 steps across the core (025.6), at least 1
    Int LayerGroupCount = 0;     //!< 27 layer groups (107.1), at least 1; kept
    Int CellsPerLayerGroup = 0;  //!< 28 0 until the solver's cell split; kept
    //! 29 history interval: the iteration history keeps one row every this
    //! many iterations; kept.
    Int HistoryInterval = 0;
    IntArray1<7> Words30to36{};  //!< 30-36 reserved; kept
    // 37-41 the convergence settings (`OptionValues` items 1 to 5, 026.1 to 026.5).
    Real ToleranceQ = NotGivenReal;  //!< 37 heat-load tolerance
    Real ToleranceP = NotGivenReal;  //!< 38 pressure tolerance
    Real Relaxation = NotGivenReal;  //!< 39 relaxation factor
    Real StepSize = NotGivenReal;    //!< 40 largest heat-load step
    Real StepThSiph = NotGivenReal;  //!< 41 largest thermosiphon flow step
    //! 42 never set: the start stage passes it as the third wall term of the
    //! sectors' wall-term preset.
    Real StartWallTerm = NotGivenReal;
    Int Iteration = 0;                                       //!< 43 iterations of the current phase
    HistoryChoice HistorySelector = HistoryChoice::Default;  //!< 44 the history the slope test reads
    Int IterationStatus = 0;                                 //!< 45
    Int EndFlag = 0;                                    //!< 46 end word: 0 go on, 1 end the phase, 2 basic convergence
    Int FinishCount = 0;                                //!< 47 counter of the convergence step
    Real AreaRatioMean = NotGivenReal;                  //!< 48
    Real SlopeMeasure = NotGivenReal;                   //!< 49
    RealArray1<2> Words50to51{FillWith, NotGivenReal};  //!< 50-51 solver step values
    Real HeatLeak = NotGivenReal;                       //!< 52 total heat leak, `Aoption` item 1 [W]
    //! 53-57 the latest five heat-load convergence measures, newest first.
    RealArray1<5> ConvergenceHistory{FillWith, NotGivenReal};
    RealArray1<5> HeatLoadHistory{FillWith, NotGivenReal};   //!< 58-62 total heat loads [W]
    RealArray1<5> DutyHistory{FillWith, NotGivenReal};       //!< 63-67
    RealArray1<5> AreaRatioHistory{FillWith, NotGivenReal};  //!< 68-72
    //! 73 on: the phase's convergence state, fresh at each phase's start.
    PhaseConvergenceState Phase;
};

// ---------------------------------------------------------------------------
// A side (198 words): one per stream; side k carries stream k.

//! A side's `Kfixed` when it is built from a stream, as every side is.
inline constexpr Int kSideBuiltFromStream = 1;

struct SideRecord {
    Int Iside = 0;           //!< 1 own number
    Int Istream = 0;         //!< 2 its stream
    Int PropertyStream = 0;  //!< 3 the stream whose property data it uses
    Int Ifirst = 0;          //!< 4 first path; 0: the side takes no part in the network
    //! 5 alternative element code (MixLink): `IgeomStr` item 5 of the stream
    //! when positive and different from item 6, else 0; non-zero makes the
    //! solver run the first point-update pass for the side.
    Int MixLink = 0;
    IntArray1<8> Words6to13{};  //!< 6-13 solver step words
    //! 14 how a sector march integrates a step, a kMarch... code of
    //! SectorMarch.hpp; 0 at set-up, and no step sets another value.
    Int MarchMode = 0;
    Int Kind = 0;            //!< 15 (SideKind) a stream type: 1 hot, 2 cold, 3 thermosiphon
    Int Kphase = 0;          //!< 16 the phase indicator of the stream's property data
    Int KsimulQ = 0;         //!< 17 heat-load simulation code, `Istream` item 4
    Int KsimulP = 0;         //!< 18 pressure simulation code, `Istream` item 5
    Int SolutionMethod = 0;  //!< 19
    //! 20 layer redistribution code (LayerFlowMode), `Istream` item 34: 1 makes
    //! the solver re-evaluate the coefficients after the side's layer flows
    //! have been redistributed.
    Int LayerFlowMode = 0;
    Int LayerStateMode = 0;           //!< 21 working copy of word 20
    Int Kfixed = 0;                   //!< 22 kSideBuiltFromStream for every side built from a stream
    Int Word23 = 0;                   //!< 23 kept
    Int Word24 = 0;                   //!< 24
    IntArray1<6> Words25to30{};       //!< 25-30
    Int GravityDpCode = 0;            //!< 31 pressure drop with gravity, `Istream` item 23
    IntArray1<3> Words32to34{};       //!< 32-34
    Int Word35 = 0;                   //!< 35
    RealArray1<10> Model{};           //!< 36-45 ten model codes, whole numbers held as reals
    FlowState InTargetState;          //!< 46-54 inlet state taken at the start
    FlowState OutTargetState;         //!< 55-63 outlet state taken at the start
    Real AreaHT = NotGivenReal;       //!< 64 heat-transfer area, the sum over its path [m2]
    Real QLoadTarget = NotGivenReal;  //!< 65 target heat load [W]
    Real Qscale = NotGivenReal;       //!< 66 heat-load scale
    Real DpMax = NotGivenReal;        //!< 67 allowed pressure drop, `Astream` item 3 [Pa]
    Real DpTarget = NotGivenReal;     //!< 68 target pressure drop [Pa]
    Real DpLimit = 0.0;               //!< 69 pressure-drop limit [Pa]; kept
    //! 70 the stream's minimum pressure (ReferencePressure), `Astream` item 10
    //! [Pa]: its states are never evaluated below half of it.
    Real MinPressure = NotGivenReal;
    Real MinAreaRatio = NotGivenReal;  //!< 71 smallest area ratio
    Int Word72 = 0;                    //!< 72
    Int ActivePressureLimit = 0;       //!< 73 cleared by the solver at each iteration
    Int ScalingMode = 0;               //!< 74 3 after the side's flow adjustment
    Int Word75 = 0;                    //!< 75
    FlowState InletState;              //!< 76-84 (SideInletState) state at its inlet
    FlowState OutletState;             //!< 85-93 (SideOutletState) state at its outlet
    StateVector InletVector;           //!< 94-99 (SideInVector)
    StateVector OutletVector;          //!< 100-105 (SideOutVector)
    Real AreaRatioMin = 0.0;           //!< 106 (not MinAreaRatio, word 71)
    Real AreaRatio = 0.0;              //!< 107
    Real AreaRatioMax = 0.0;           //!< 108
    //! 109 (SideFlow) the inlet mass flow at the start of the current iteration [kg/s]
    Real SideFlow = NotGivenReal;
    //! 110-113 (SideDpParts) the side's pressure-change parts [Pa]: 110 friction
    //! and lumped losses, 111 gravity, 112 carried unchanged (these three are
    //! the pressure-change parts whose sum is reported), 113 acceleration.
    RealArray1<4> SideDpParts{};
    //! 114 the solver steps' own minimum pressure (their MinPressure) [Pa]; the
    //! stream's minimum pressure is word 70.
    Real StepMinPressure = NotGivenReal;
    Real HeatLoad = NotGivenReal;      //!< 115 its duty, negative for a hot side [W]
    Real NextHeatLoad = NotGivenReal;  //!< 116
    Real ConvergenceP = NotGivenReal;  //!< 117 (OutletPressureChange) pressure convergence measure
    Real ConvergenceQ = NotGivenReal;  //!< 118 (HeatBalanceError) heat-load convergence measure
    Real MaxVarianceQ = NotGivenReal;  //!< 119 (LoadVariance) 0 when the solver starts
    RealArray1<5> SideHeatLoadHistory{FillWith, NotGivenReal};   //!< 120-124
    RealArray1<5> SideDutyHistory{FillWith, NotGivenReal};       //!< 125-129
    RealArray1<5> SideAreaRatioHistory{FillWith, NotGivenReal};  //!< 130-134
    Real AreaScale = NotGivenReal;                    //!< 135 area scaling; 1 at set-up and on entering phase 2
    Real RelaxFactor1 = NotGivenReal;                 //!< 136
    Real RelaxFactor = NotGivenReal;                  //!< 137
    Real FlowRelaxation = NotGivenReal;               //!< 138 0.1 at set-up
    Real PressureDropScale = NotGivenReal;            //!< 139 (DpScale) reported drops are divided by it
    Real LoadCorrection = NotGivenReal;               //!< 140 1 at set-up
    Real Word141 = NotGivenReal;                      //!< 141 1 at set-up
    Real MaxLoad = NotGivenReal;                      //!< 142 (WorkingDuty) maximum heat load [W]
    Real MaxLoadEstimate = NotGivenReal;              //!< 143 (SpecifiedDuty) [W]
    Real WallTermTotal = NotGivenReal;                //!< 144
    Real ScaleValue = NotGivenReal;                   //!< 145
    RealArray1<39> StepList{FillWith, NotGivenReal};  //!< 146-184 solver step list
    //! 185 the load the side's march is held within while the main phase
    //! holds its sides at their maximum loads, signed as its heat load [W];
    //! not given when no such bound is in force.
    Real LoadBound = NotGivenReal;
    //! 186 the load the level step of a two-side exchanger moves the side to,
    //! signed as its heat load [W]; not given when none was worked out
    Real LevelTarget = NotGivenReal;
    //! 187 how strongly the side's march answers its own profile: half its
    //! number of transfer units, counting at each point only the share of
    //! the wall's film conductance the other sides hold; not given before
    //! the main phase's first march
    Real Stiffness = NotGivenReal;
    //! 188-192 the side's pressure measure (`ConvergenceP`) of the latest
    //! five iterations of the phase, newest first; not given before a
    //! phase's first iterations
    RealArray1<5> PressureChangeHistory{FillWith, NotGivenReal};
    //! 193 the heat the side's load bound held back from its latest march:
    //! the steps' heat past the bound, as a magnitude [W]; 0 for a march
    //! that stayed within its bound or had none
    Real HeldBackHeat = 0.0;
    //! 194-198 that heat of the latest five iterations of the phase, newest
    //! first; not given before a phase's first iterations
    RealArray1<5> HeldBackHistory{FillWith, NotGivenReal};
};

// ---------------------------------------------------------------------------
// A reserved record (35 words), all zero; nothing reads or writes it.

struct ReservedRecord {
    IntArray1<5> Words1to5{};
    RealArray1<24> Words6to29{};
    Int Word30 = 0;
    Real Word31 = 0.0;
    IntArray1<4> Words32to35{};
};

// ---------------------------------------------------------------------------
// A path (102 words): one flow path of a side; the path of stream k is path k.

//! The path network codes (KnetPath): a collector path, whose `Ifirst` names
//! its first branch path, and a path of sectors, as the geometry builds it.
inline constexpr Int kPathOfBranches = 1;
inline constexpr Int kPathOfSectors = 2;

struct PathRecord {
    Int Ipath = 0;      //!< 1 own number
    Int Iside = 0;      //!< 2 owning side
    Int Ifirst = 0;     //!< 3 first sector
    Int InextPath = 0;  //!< 4 next path of the side (signed link), 0 the last
    //! 5-9 (NodeList) the first five nodes met while its sectors were created.
    IntArray1<5> NodeList{};
    Int NodeCount = 0;      //!< 10 junctions met
    Int PathDirection = 0;  //!< 11 the stream's flow-direction code, `Istream` item 6
    //! 12-13 the smallest and largest axial index met by the sectors of this
    //! and the earlier paths, as the cell re-division leaves them.
    Int FirstAxialSeen = 0;
    Int LastAxialSeen = 0;
    IntArray1<7> Words14to20{};    //!< 14-20
    Int KnetPath = 0;              //!< 21 path network code, kPathOfSectors
    Real AreaHT = NotGivenReal;    //!< 22 the sum over its sectors [m2]
    Real FlowFrac = NotGivenReal;  //!< 23 share of the side flow
    FlowState InletState;          //!< 24-32 (PathInletState)
    FlowState OutletState;         //!< 33-41 (PathOutletState)
    FlowState StartInletState;     //!< 42-50 (InletFlowState)
    FlowState StartOutletState;    //!< 51-59 (OutletFlowState)
    StateVector InletVector;       //!< 60-65 (PathInVector)
    StateVector OutletVector;      //!< 66-71 (PathOutVector)
    FlowState AddedState;          //!< 72-80
    //! 81-84 the lumped pressure-change terms of its inlet header, taken by
    //! the pressure profile as one step; the first is the nozzle loss [Pa]
    RealArray1<4> InletHeaderTerms{};
    Real PressureAfterInletHeader = 0.0;  //!< 85 [Pa]
    RealArray1<4> OutletHeaderTerms{};    //!< 86-89 the same at its outlet header [Pa]
    //! 90 the flow-weighted mean pressure at the ends of its chains [Pa]
    Real MeanOutletPressure = 0.0;
    //! 91-94 the specific energy terms of the path, by the kEnergyTerm... words [J/kg]
    RealArray1<4> PathEnergyTerms{};
    Real AreaRatioMin = 0.0;           //!< 95
    Real AreaRatio = 0.0;              //!< 96
    Real AreaRatioMax = 0.0;           //!< 97
    RealArray1<4> PathDpParts{};       //!< 98-101 [Pa]
    Real PathHeatLoad = NotGivenReal;  //!< 102 [W]
};

// ---------------------------------------------------------------------------
// The four signed parts of every pressure change the solver carries (a
// point's, sector's, path's, junction's and side's `DpParts`), each summed
// along the side from its inlet.

inline constexpr Int kDpPartFriction = 1;  //!< friction and lumped losses
inline constexpr Int kDpPartGravity = 2;
inline constexpr Int kDpPartCarried = 3;  //!< carried unchanged
inline constexpr Int kDpPartAcceleration = 4;

// The four specific energy terms of a path's and a sector's `PathEnergyTerms`
// and `SectorEnergyTerms`, at four places along it; the enthalpy walks take
// the differences between them off the enthalpies they carry.
inline constexpr Int kEnergyTermInlet = 1;
inline constexpr Int kEnergyTermAfterInletEnd = 2;    //!< after its inlet header or end
inline constexpr Int kEnergyTermBeforeOutletEnd = 3;  //!< before its outlet header or end
inline constexpr Int kEnergyTermOutlet = 4;

// ---------------------------------------------------------------------------
// A point (101 words): a calculation point; the same layout serves the two
// end points nested in every sector.

//! Words of a point's `Info`.
inline constexpr Int kPointInfoFlowDirection = 1;    //!< its sector's Info(1)
inline constexpr Int kPointInfoAxialIndex = 2;       //!< the axial station
inline constexpr Int kPointInfoElementPosition = 3;  //!< the layer element
inline constexpr Int kPointInfoFinSlot = 4;          //!< the fin of that element
inline constexpr Int kPointInfoLayerType = 5;
inline constexpr Int kPointInfoStreamKind = 6;  //!< the stream's Kind
//! The width position of the point: 1 as the topology build places it (the
//! whole width), its cell's position once the solver divides the core into
//! cells.
inline constexpr Int kPointInfoWidthIndex = 7;

struct PointRecord {
    Int Ipoint = 0;      //!< 1 own number (0 in a sector's end points)
    Int Iother = 0;      //!< 2 point of the next layer type at the same axial position
    Int IotherBack = 0;  //!< 3 previous-layer point
    Int InextOther = 0;  //!< 4 next linked point
    Int Isector = 0;     //!< 5 owning sector; 0 for a point no sector covers
    //! 6 channel mark (MixGroup): the distributor channel of the point,
    //! negative near a channel boundary.
    Int MixGroup = 0;
    Int Word7 = 0;         //!< 7
    IntArray1<10> Info{};  //!< 8-17 see kPointInfo...
    Int Word18 = 0;        //!< 18
    //! 19-27 the stream's state at the point (its FlowState).
    FlowState PointFlowState;
    Real AreaL = NotGivenReal;       //!< 28 heat-transfer area per unit length [m2/m]
    Real Z_locatn = NotGivenReal;    //!< 29 position from end A [m]
    Real Z_path = NotGivenReal;      //!< 30 distance from its sector's inlet end point [m]
    Real DpGradFriction = 0.0;       //!< 31 [Pa/m]
    Real DpGradGravity = 0.0;        //!< 32 [Pa/m]
    Real DpGradAcceleration = 0.0;   //!< 33 [Pa/m]
    Real AccelerationTerm = 0.0;     //!< 34
    Real HTC_stream = NotGivenReal;  //!< 35 stream heat-transfer coefficient [W/(m2 K)]
    //! 36 fin conduction term of a point no sector covers (HTC_secondary) [W/(m2 K)]
    Real HTC_secondary = NotGivenReal;
    Real Word37 = NotGivenReal;  //!< 37
    //! 38 its share of the heat leak, divided by the effective width
    Real HeatLeakShare = NotGivenReal;
    //! 39 wall temperature less the stream's temperature at the point, from
    //! the latest wall solve; not given until then [K]
    Real WallSuperheat = NotGivenReal;
    Real HeatFlux = NotGivenReal;                       //!< 40 [W/m2]
    Real WallTemperature = NotGivenReal;                //!< 41 [K]
    Real WallFaceTemperature1 = NotGivenReal;           //!< 42 [K]
    Real WallFaceTemperature2 = NotGivenReal;           //!< 43 [K]
    Real OtherSideTemperature = NotGivenReal;           //!< 44 on the other side of the wall [K]
    RealArray1<2> Words45to46{FillWith, NotGivenReal};  //!< 45-46
    //! 47 the first parting sheet bounding its layer less the second, in the
    //! layer-by-layer model; 0 without it [K]
    Real WallFaceTemperatureDifference = NotGivenReal;
    RealArray1<2> Words48to49{FillWith, NotGivenReal};  //!< 48-49
    //! 50-55 (StateVector) 50 cumulative area, 51 cumulative required area,
    //! 52 cumulative heat load.
    StateVector PointVector;
    //! 56-59 the pressure-change parts summed from the side inlet, by the
    //! kDpPart... words [Pa]
    RealArray1<4> DpParts{FillWith, NotGivenReal};
    Real StepHeatIn = NotGivenReal;   //!< 60 [W]
    Real StepHeatOut = NotGivenReal;  //!< 61 [W]
    //! 62-67 the local coefficients of its latest evaluation, by the
    //! kPointCoefficient... words
    RealArray1<6> PointCoefficients{FillWith, NotGivenReal};
    RealArray1<34> StepList{FillWith, NotGivenReal};  //!< 68-101 solver step list
};

//! Words of a point's `PointCoefficients`.
inline constexpr Int kPointCoefficientFilm = 1;  //!< film coefficient with fouling [W/(m2 K)]
inline constexpr Int kPointCoefficientFinEfficiency = 2;
inline constexpr Int kPointCoefficientFinDerivative = 3;  //!< the fin-efficiency derivative
inline constexpr Int kPointCoefficientLiquidReynolds = 4;
inline constexpr Int kPointCoefficientVapourReynolds = 5;
inline constexpr Int kPointCoefficientVoidFraction = 6;

// ---------------------------------------------------------------------------
// A sector (355 words): a stretch of one path between two points of one
// layer type.

//! Words of a sector's `Info`.
inline constexpr Int kSectorInfoFlowDirection = 1;
//! The grid points (axial positions) at its inlet and outlet ends: against
//! the axis the inlet's is the larger.
inline constexpr Int kSectorInfoInletAxialIndex = 2;
inline constexpr Int kSectorInfoOutletAxialIndex = 3;
inline constexpr Int kSectorInfoLayerGroup = 4;
inline constexpr Int kSectorInfoLayerType = 5;  //!< whose element list its points use
//! The two end stations of the sector's heat-transfer stretch.
inline constexpr Int kSectorInfoFirstStation = 6;
inline constexpr Int kSectorInfoLastStation = 7;
inline constexpr Int kSectorInfoGeomSide = 8;     //!< the geometry side it stands for
inline constexpr Int kSectorInfoXpassNumber = 9;  //!< its cross-flow pass
inline constexpr Int kSectorInfoXpassInLayerType = 10;

//! Word of a sector's `InletEndTerms` and `OutletEndTerms`: the end loss.
inline constexpr Int kSectorEndLoss = 1;

//! Wall-temperature model codes (KTwall): how the sector's three wall terms
//! are shared between its inlet and outlet (see `SetSectorWallTerms`).
inline constexpr Int kWallTermsAtOutlet = 1;
inline constexpr Int kWallTermAToOutlet = 2;
inline constexpr Int kWallTermAHalved = 3;  //!< what the topology build gives every sector
inline constexpr Int kWallTermAToInlet = 4;
inline constexpr Int kWallTermsAtInlet = 5;

struct SectorRecord {
    Int Ipoint1 = 0;  //!< 1 first point; 0 marks an empty slot
    Int Ipoint2 = 0;  //!< 2 last point
    Int Istream = 0;  //!< 3 stream (and side)
    Int Isector = 0;  //!< 4 own number; 0 while not in use
    //! 5 next sector of the path: positive in series, negative minus the next
    //! sector in parallel from the path inlet, 0 the last.
    Int InextSector = 0;
    Int Ipath = 0;                     //!< 6 owning path
    Int Iother = 0;                    //!< 7 matched sector of another stream
    Int InextOther = 0;                //!< 8 next matched sector
    Int Iadjacent = 0;                 //!< 9
    Int InodeIn = 0;                   //!< 10 junction at its inlet, 0 none
    Int InodeOut = 0;                  //!< 11 junction at its outlet, 0 none
    Int CellPosition = 0;              //!< 12
    IntArray1<10> Info{};              //!< 13-22 see kSectorInfo...
    Int Npass = 0;                     //!< 23 passes, at least 1
    Int Kmatch = 0;                    //!< 24
    Int KsecOther = 0;                 //!< 25
    Int KresOther = 0;                 //!< 26
    Int KTwall = 0;                    //!< 27 wall-temperature model, a kWallTerm... code
    Int Word28 = 0;                    //!< 28
    IntArray1<3> Words29to31{};        //!< 29-31 kept
    Real AreaHT = NotGivenReal;        //!< 32 heat-transfer area [m2]
    Real AreaL = NotGivenReal;         //!< 33 heat-transfer area per unit length [m2/m]
    Real AreaHTBase = 0.0;             //!< 34 kept
    Real FlowArea = 0.0;               //!< 35 kept
    Real WallTermA = NotGivenReal;     //!< 36
    Real WallTermB = NotGivenReal;     //!< 37
    Real WallTermC = NotGivenReal;     //!< 38
    Real WallShareIn = NotGivenReal;   //!< 39
    Real WallShareOut = NotGivenReal;  //!< 40
    Real Z_locIn = NotGivenReal;       //!< 41 [m from end A]
    Real Z_locOut = NotGivenReal;      //!< 42
    Real Z_farEnd = NotGivenReal;      //!< 43
    Real Z_farEndHT = NotGivenReal;    //!< 44
    //! 45 the length from its inlet over which its inlet end loss is spread [m]
    Real InletSpreadLength = NotGivenReal;
    Real CellLocation = NotGivenReal;                   //!< 46 [m]
    Real CellSpan = NotGivenReal;                       //!< 47 width (or length) of its cell [m]
    Real FlowFracBase = NotGivenReal;                   //!< 48 its share of the side flow as built
    RealArray1<3> Words49to51{FillWith, NotGivenReal};  //!< 49-51 solver reals
    Real FlowFrac = NotGivenReal;                       //!< 52 its share of the side flow
    Real FlFracNodeIn = NotGivenReal;                   //!< 53 its share at its inlet junction
    Real FlFracNodeOut = NotGivenReal;                  //!< 54 its share at its outlet junction
    //! 55-58 the four pressure-change terms of its inlet end; the first is the
    //! inlet end loss, the distributor's acceleration term [Pa]
    RealArray1<4> InletEndTerms{FillWith, NotGivenReal};
    Real Word59 = NotGivenReal;  //!< 59
    //! 60-63 the same at its outlet end; the first is the outlet end loss [Pa]
    RealArray1<4> OutletEndTerms{FillWith, NotGivenReal};
    Real Word64 = NotGivenReal;  //!< 64
    //! 65-68 the specific energy terms of the sector, by the kEnergyTerm... words [J/kg]
    RealArray1<4> SectorEnergyTerms{FillWith, NotGivenReal};
    FlowState InletState;                                 //!< 69-77 (InletFlowState) its inflow is the mass flow
    FlowState OutletState;                                //!< 78-86 (OutletFlowState)
    FlowState StartInletState;                            //!< 87-95 (WalkInletFlowState)
    FlowState StartOutletState;                           //!< 96-104 (WalkOutletFlowState)
    PointRecord InletHT;                                  //!< 105-205 end point at its inlet
    PointRecord OutletHT;                                 //!< 206-306 end point at its outlet
    Real SectorAreaScale = NotGivenReal;                  //!< 307
    Real HeatLoad = NotGivenReal;                         //!< 308 (SectorHeatLoad) its duty [W]
    RealArray1<4> SectorDpParts{FillWith, NotGivenReal};  //!< 309-312 [Pa]
    Real CumFrictionLoss = NotGivenReal;                  //!< 313 [Pa]
    Real CumGravityLoss = NotGivenReal;                   //!< 314 [Pa]
    Real BalancedFlow = NotGivenReal;                     //!< 315 [kg/s]
    RealArray1<40> StepList{FillWith, NotGivenReal};      //!< 316-355 solver step list
};

// ---------------------------------------------------------------------------
// A node (23 words): a junction of one side.

struct NodeRecord {
    Int Inode = 0;                                      //!< 1 set when a path first meets the junction
    IntArray1<2> Words2to3{};                           //!< 2-3
    Int NodeSide = 0;                                   //!< 4 owning side
    FlowState NodeFlowState;                            //!< 5-13
    StateVector NodeVector;                             //!< 14-19
    RealArray1<4> NodeDpParts{FillWith, NotGivenReal};  //!< 20-23 [Pa]
};

// ---------------------------------------------------------------------------
// The store.

struct NetworkModel {
    static constexpr Int MaxSides = 30;
    static constexpr Int MaxReservedRecords = 16;
    static constexpr Int MaxPaths = 50;
    static constexpr Int MaxSectors = 1000;
    static constexpr Int MaxPoints = kNetworkPointCapacity;
    static constexpr Int MaxNodes = 50;

    SolverControlBlock Control;
    Array1<SideRecord, MaxSides> Sides;
    Array1<ReservedRecord, MaxReservedRecords> Reserved;
    Array1<PathRecord, MaxPaths> Paths;
    Array1<SectorRecord, MaxSectors> Sectors;
    Array1<PointRecord, MaxPoints> Points;
    Array1<NodeRecord, MaxNodes> Nodes;
};

using SideTable = decltype(NetworkModel::Sides);
using PathTable = decltype(NetworkModel::Paths);
using SectorTable = decltype(NetworkModel::Sectors);
using PointTable = decltype(NetworkModel::Points);
using NodeTable = decltype(NetworkModel::Nodes);

//! The store, built on first use, its sector and point tables as far as
//! `MakeNetworkRecords` has made them: the memory of a record not yet made is
//! not touched (about 43 MB for the whole store, which a process pays only for
//! the records its runs number).
NetworkModel& networkModel();

//! How far the sector and point tables are made: records 1..Sectors and
//! 1..Points hold values; the records after them have never been numbered
//! and are never read.
struct NetworkRecordsMade {
    Int Sectors = 0;
    Int Points = 0;
};

//! Makes sectors 1..sectors and points 1..points (each clamped to its
//! capacity) where they are not made yet: each record first made gets its
//! fresh values, kept words included. Made records stay made for the life of
//! the process. Every step that numbers sectors or points calls this before
//! writing them.
void MakeNetworkRecords(Int sectors, Int points);

//! The records made so far.
NetworkRecordsMade MadeNetworkRecords();

//! The record initialisers: each brings one record back to its fresh values
//! except the words its comment marks "kept". `InitSectorRecord` resets the
//! sector's two end points as `InitPointRecord` does.
void InitSolverControlBlock(SolverControlBlock& block);
void InitSideRecord(SideRecord& side);
void InitReservedRecord(ReservedRecord& record);
void InitPathRecord(PathRecord& path);
void InitSectorRecord(SectorRecord& sector);
void InitPointRecord(PointRecord& point);
void InitNodeRecord(NodeRecord& node);

// The layout: record sizes and the word numbers of the fields.
static_assert(sizeof(SideRecord) == 198 * sizeof(Int));
static_assert(sizeof(ReservedRecord) == 35 * sizeof(Int));
static_assert(sizeof(PathRecord) == 102 * sizeof(Int));
static_assert(sizeof(SectorRecord) == 355 * sizeof(Int));
static_assert(sizeof(PointRecord) == 101 * sizeof(Int));
static_assert(sizeof(NodeRecord) == 23 * sizeof(Int));
static_assert(sizeof(NetworkModel) ==
              sizeof(SolverControlBlock) +
                  (30 * 198 + 16 * 35 + 50 * 102 + 1000 * 355 + 50000 * 101 + 50 * 23) * sizeof(Int));

static_assert(WordAt(offsetof(SolverControlBlock, DutyControlWord)) == 7);
static_assert(WordAt(offsetof(SolverControlBlock, IterationLimit)) == 10);
static_assert(WordAt(offsetof(SolverControlBlock, SideCount)) == 16);
static_assert(WordAt(offsetof(SolverControlBlock, CalcMode)) == 22);
static_assert(WordAt(offsetof(SolverControlBlock, HistoryInterval)) == 29);
static_assert(WordAt(offsetof(SolverControlBlock, ToleranceQ)) == 37);
static_assert(WordAt(offsetof(SolverControlBlock, StartWallTerm)) == 42);
static_assert(WordAt(offsetof(SolverControlBlock, EndFlag)) == 46);
static_assert(WordAt(offsetof(SolverControlBlock, HeatLeak)) == 52);
static_assert(WordAt(offsetof(SolverControlBlock, AreaRatioHistory)) == 68);
static_assert(WordAt(offsetof(SolverControlBlock, Phase)) == 73);

static_assert(WordAt(offsetof(SideRecord, MixLink)) == 5);
static_assert(WordAt(offsetof(SideRecord, MarchMode)) == 14);
static_assert(WordAt(offsetof(SideRecord, Kind)) == 15);
static_assert(WordAt(offsetof(SideRecord, Kfixed)) == 22);
static_assert(WordAt(offsetof(SideRecord, GravityDpCode)) == 31);
static_assert(WordAt(offsetof(SideRecord, Model)) == 36);
static_assert(WordAt(offsetof(SideRecord, InTargetState)) == 46);
static_assert(WordAt(offsetof(SideRecord, OutTargetState)) == 55);
static_assert(WordAt(offsetof(SideRecord, AreaHT)) == 64);
static_assert(WordAt(offsetof(SideRecord, DpLimit)) == 69);
static_assert(WordAt(offsetof(SideRecord, MinPressure)) == 70);
static_assert(WordAt(offsetof(SideRecord, ScalingMode)) == 74);
static_assert(WordAt(offsetof(SideRecord, InletState)) == 76);
static_assert(WordAt(offsetof(SideRecord, OutletState)) == 85);
static_assert(WordAt(offsetof(SideRecord, InletVector)) == 94);
static_assert(WordAt(offsetof(SideRecord, OutletVector)) == 100);
static_assert(WordAt(offsetof(SideRecord, AreaRatio)) == 107);
static_assert(WordAt(offsetof(SideRecord, SideFlow)) == 109);
static_assert(WordAt(offsetof(SideRecord, SideDpParts)) == 110);
static_assert(WordAt(offsetof(SideRecord, HeatLoad)) == 115);
static_assert(WordAt(offsetof(SideRecord, ConvergenceP)) == 117);
static_assert(WordAt(offsetof(SideRecord, SideHeatLoadHistory)) == 120);
static_assert(WordAt(offsetof(SideRecord, AreaScale)) == 135);
static_assert(WordAt(offsetof(SideRecord, FlowRelaxation)) == 138);
static_assert(WordAt(offsetof(SideRecord, PressureDropScale)) == 139);
static_assert(WordAt(offsetof(SideRecord, MaxLoad)) == 142);
static_assert(WordAt(offsetof(SideRecord, WallTermTotal)) == 144);
static_assert(WordAt(offsetof(SideRecord, StepList)) == 146);
static_assert(WordAt(offsetof(SideRecord, LoadBound)) == 185);
static_assert(WordAt(offsetof(SideRecord, LevelTarget)) == 186);
static_assert(WordAt(offsetof(SideRecord, Stiffness)) == 187);
static_assert(WordAt(offsetof(SideRecord, PressureChangeHistory)) == 188);
static_assert(WordAt(offsetof(SideRecord, HeldBackHeat)) == 193);
static_assert(WordAt(offsetof(SideRecord, HeldBackHistory)) == 194);

static_assert(WordAt(offsetof(PathRecord, NodeList)) == 5);
static_assert(WordAt(offsetof(PathRecord, PathDirection)) == 11);
static_assert(WordAt(offsetof(PathRecord, FirstAxialSeen)) == 12);
static_assert(WordAt(offsetof(PathRecord, KnetPath)) == 21);
static_assert(WordAt(offsetof(PathRecord, InletState)) == 24);
static_assert(WordAt(offsetof(PathRecord, StartOutletState)) == 51);
static_assert(WordAt(offsetof(PathRecord, InletVector)) == 60);
static_assert(WordAt(offsetof(PathRecord, AddedState)) == 72);
static_assert(WordAt(offsetof(PathRecord, InletHeaderTerms)) == 81);
static_assert(WordAt(offsetof(PathRecord, OutletHeaderTerms)) == 86);
static_assert(WordAt(offsetof(PathRecord, MeanOutletPressure)) == 90);
static_assert(WordAt(offsetof(PathRecord, PathEnergyTerms)) == 91);
static_assert(WordAt(offsetof(PathRecord, AreaRatioMin)) == 95);
static_assert(WordAt(offsetof(PathRecord, PathDpParts)) == 98);
static_assert(WordAt(offsetof(PathRecord, PathHeatLoad)) == 102);

static_assert(WordAt(offsetof(PointRecord, MixGroup)) == 6);
static_assert(WordAt(offsetof(PointRecord, Info)) == 8);
static_assert(WordAt(offsetof(PointRecord, PointFlowState)) == 19);
static_assert(WordAt(offsetof(PointRecord, AreaL)) == 28);
static_assert(WordAt(offsetof(PointRecord, DpGradFriction)) == 31);
static_assert(WordAt(offsetof(PointRecord, HTC_stream)) == 35);
static_assert(WordAt(offsetof(PointRecord, HeatLeakShare)) == 38);
static_assert(WordAt(offsetof(PointRecord, HeatFlux)) == 40);
static_assert(WordAt(offsetof(PointRecord, OtherSideTemperature)) == 44);
static_assert(WordAt(offsetof(PointRecord, Words45to46)) == 45);
static_assert(WordAt(offsetof(PointRecord, PointVector)) == 50);
static_assert(WordAt(offsetof(PointRecord, DpParts)) == 56);
static_assert(WordAt(offsetof(PointRecord, WallSuperheat)) == 39);
static_assert(WordAt(offsetof(PointRecord, WallFaceTemperatureDifference)) == 47);
static_assert(WordAt(offsetof(PointRecord, PointCoefficients)) == 62);
static_assert(WordAt(offsetof(PointRecord, StepList)) == 68);

static_assert(WordAt(offsetof(SectorRecord, CellPosition)) == 12);
static_assert(WordAt(offsetof(SectorRecord, Info)) == 13);
static_assert(WordAt(offsetof(SectorRecord, Npass)) == 23);
static_assert(WordAt(offsetof(SectorRecord, KTwall)) == 27);
static_assert(WordAt(offsetof(SectorRecord, Words29to31)) == 29);
static_assert(WordAt(offsetof(SectorRecord, AreaHT)) == 32);
static_assert(WordAt(offsetof(SectorRecord, FlowArea)) == 35);
static_assert(WordAt(offsetof(SectorRecord, WallTermA)) == 36);
static_assert(WordAt(offsetof(SectorRecord, WallShareOut)) == 40);
static_assert(WordAt(offsetof(SectorRecord, Z_farEndHT)) == 44);
static_assert(WordAt(offsetof(SectorRecord, InletSpreadLength)) == 45);
static_assert(WordAt(offsetof(SectorRecord, CellSpan)) == 47);
static_assert(WordAt(offsetof(SectorRecord, FlowFracBase)) == 48);
static_assert(WordAt(offsetof(SectorRecord, FlowFrac)) == 52);
static_assert(WordAt(offsetof(SectorRecord, InletEndTerms)) == 55);
static_assert(WordAt(offsetof(SectorRecord, OutletEndTerms)) == 60);
static_assert(WordAt(offsetof(SectorRecord, SectorEnergyTerms)) == 65);
static_assert(WordAt(offsetof(SectorRecord, InletState)) == 69);
static_assert(WordAt(offsetof(SectorRecord, StartOutletState)) == 96);
static_assert(WordAt(offsetof(SectorRecord, InletHT)) == 105);
static_assert(WordAt(offsetof(SectorRecord, OutletHT)) == 206);
static_assert(WordAt(offsetof(SectorRecord, HeatLoad)) == 308);
static_assert(WordAt(offsetof(SectorRecord, BalancedFlow)) == 315);
static_assert(WordAt(offsetof(SectorRecord, StepList)) == 316);

static_assert(WordAt(offsetof(NodeRecord, NodeSide)) == 4);
static_assert(WordAt(offsetof(NodeRecord, NodeFlowState)) == 5);
static_assert(WordAt(offsetof(NodeRecord, NodeVector)) == 14);
static_assert(WordAt(offsetof(NodeRecord, NodeDpParts)) == 20);

}  // namespace pf
