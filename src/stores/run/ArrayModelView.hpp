#pragma once
// The array model's read view: the store's shape and a read-only reference to
// it, for code that only reads the model. Code that writes it includes
// `ArrayModel.hpp`, which only the folders the layer table lists may include.
//
// The array model: the validated input of a run and its derived geometry as
// fixed-shape arrays (first index fastest, all indices from 1). Every real
// starts as NotGivenReal and every integer as 0; `ClearArrayModel` brings the
// whole model, the simulation results and the grid counts back to that state at
// every start-up, over each array's full shape, not over the counts in use.
//
// The labelled arrays carry their dump label as their name. Their words, and
// those of the other arrays read word by word, are named in one header per
// array beside this one (`IoptionWords.hpp`, `IstreamWords.hpp`, ...), each
// word with its meaning; code reaches a word by its name, never by a bare
// number. A word nobody reads yet has no name.

#include "stores/Capacities.hpp"
#include "support/FixedArray.hpp"
#include "support/Types.hpp"

namespace pf {

//! Per layer type (column) up to 50 elements (row): the element lists of line 151.
struct LayerElementListTables {
    RealArray2<kLayerElementCapacity, kLayerTypeCapacity> Layer_ElementLength{FillWith, NotGivenReal};  //!< [m]
    //! Far edge from end A [m].
    RealArray2<kLayerElementCapacity, kLayerTypeCapacity> Layer_ElementDistance{FillWith, NotGivenReal};
    IntArray2<kLayerElementCapacity, kLayerTypeCapacity> Layer_ElementNo{};    //!< element number
    IntArray2<kLayerElementCapacity, kLayerTypeCapacity> Layer_ElementFin{};   //!< fin of the element (0 none)
    IntArray2<kLayerElementCapacity, kLayerTypeCapacity> Layer_StreamNo{};     //!< stream of the element
    IntArray2<kLayerElementCapacity, kLayerTypeCapacity> Layer_ElementType{};  //!< a `SideElementType` 1..19
};

struct ArrayModel {
    static constexpr Int MaxStreams = kStreamCapacity;
    static constexpr Int MaxLayerTypes = kLayerTypeCapacity;
    static constexpr Int MaxSides = 50;
    static constexpr Int MaxHeaders = 50;
    static constexpr Int MaxFinSlots = kFinSlotCapacity;
    static constexpr Int MaxDistributorSets = kDistributorSetCapacity;
    static constexpr Int MaxAxialPoints = 2001;
    static constexpr Int MaxCompositePoints = kCompositePointCapacity;

    //! User-provided, so that a reset gives the members their initialisers
    //! without first zeroing the whole store.
    constexpr ArrayModel() {}

    // Labelled arrays.
    RealArray1<50> Aoption{FillWith, NotGivenReal};                         //!< run options (reals)
    RealArray1<50> AgeomPF{FillWith, NotGivenReal};                         //!< exchanger-block geometry
    RealArray2<10, MaxLayerTypes> AgeomLay{FillWith, NotGivenReal};         //!< per layer entry
    RealArray3<30, 4, MaxDistributorSets> Distrib{FillWith, NotGivenReal};  //!< per distributor set, four ends of 30
    IntArray1<50> Ioption{};                                                //!< run options and counts
    IntArray1<50> IgeomPF{};                                                //!< exchanger-block codes
    IntArray2<10, MaxLayerTypes> IgeomLay{};                                //!< per layer entry codes
    IntArray3<25, 4, MaxDistributorSets> Idistrib{};                        //!< per distributor set, four ends of 25
    RealArray2<30, MaxSides> AgeomSide{FillWith, NotGivenReal};             //!< per side
    RealArray2<30, MaxStreams> AgeomStr{FillWith, NotGivenReal};            //!< per stream geometry
    RealArray2<10, MaxHeaders> AgeomHeader{FillWith, NotGivenReal};         //!< per header
    IntArray2<50, MaxSides> IgeomSide{};                                    //!< per side codes and element list
    IntArray2<50, MaxStreams> IgeomStr{};                                   //!< per stream geometry codes
    IntArray2<10, MaxHeaders> IgeomHeader{};                                //!< per header codes
    RealArray2<50, MaxStreams> Astream{FillWith, NotGivenReal};             //!< per stream process data
    IntArray2<50, MaxStreams> Istream{};                                    //!< per stream codes
    //! Input `StreamEndConditions` (label "ApThx 1,2"): (1..4 pressure, temperature,
    //! specific enthalpy, quality; 1 inlet, 2 outlet; stream).
    RealArray3<4, 2, MaxStreams> ApThx{FillWith, NotGivenReal};

    // Unlabelled arrays of the input side.
    RealArray2<20, MaxFinSlots> FinDimensionTable{FillWith,
                                                  NotGivenReal};  //!< per fin slot dimensions and derived values
    RealArray2<20, MaxFinSlots> GenericLayerTable{FillWith, NotGivenReal};  //!< per fin slot generic-layer values
    //! Per fin slot 16 points of Reynolds number, friction factor, Colburn j.
    RealArray3<3, 16, MaxFinSlots> FinPerformanceCurves{FillWith, NotGivenReal};
    //! Per fin slot (column) the fin codes; row 1 the fin's code number.
    IntArray2<20, MaxFinSlots> FinCodeTable{};
    IntArray2<20, MaxFinSlots> GenericLayerCodes{};                         //!< per fin slot generic-layer codes
    IntArray1<50> AdditionalHeaderStreams{};                                //!< stream owning each additional header
    RealArray1<MaxAxialPoints> AxialGridPositions{FillWith, NotGivenReal};  //!< axial grid point positions [m]
    RealArray1<120> AxialBoundaries{FillWith, NotGivenReal};                //!< merged boundary positions [m]
    RealArray1<50> WidthPositions{FillWith, NotGivenReal};                  //!< positions across the core width [m]
    IntArray2<10, MaxAxialPoints> AxialGridPointRecords{};                  //!< per grid point its records
    IntArray2<10, 120> AxialBoundaryRecords{};                              //!< per boundary its records
    IntArray2<10, MaxSides> SideGridRecords{};                              //!< per side its grid records
    //! Per axial grid position the simulation's axial station record: the
    //! overlap coordinate, the solver's hot and cold temperature envelopes and
    //! the heat leak per unit length (AxialTemperatureEnvelopeWords.hpp).
    RealArray2<10, MaxAxialPoints> AxialTemperatureEnvelope{FillWith, NotGivenReal};
    RealArray1<2 * MaxStreams> CompositeStartPoints{FillWith, NotGivenReal};  //!< two entries per stream
    LayerElementListTables LayerElementLists;
    RealArray3<5, 50, MaxLayerTypes> LayerElementGeometry{FillWith, NotGivenReal};  //!< five values per element
    //! `LayerStreamEnds` (stream, layer type): the ends of the stream that the
    //! layer type's element list holds: 0 none, 1 inlet, 2 outlet, 3 both.
    IntArray2<MaxStreams, MaxLayerTypes> LayerTypeStreams{};
    //! Stream of each crossflow section numbered by the element lists (crossflow unit).
    IntArray1<50> CrossflowSectionStreams{};
    IntArray1<360> LayerTypeSequence{};  //!< layer type of each layer
    //! Per pipework set and element: inlet values 1-10, outlet values 11-20.
    RealArray3<20, 10, 12> PipeworkElementInput{FillWith, NotGivenReal};
    RealArray2<20, 12> PipeworkTable{FillWith, NotGivenReal};               //!< per pipework set
    RealArray2<10, 3> ThermosiphonCircuitTable{FillWith, NotGivenReal};     //!< per thermosiphon circuit
    RealArray3<10, 5, 3> ThermosiphonCircuitTerms{FillWith, NotGivenReal};  //!< circuit balance terms
    IntArray2<10, 12> PipeworkCodes{};                                      //!< per pipework set: stream, type
    IntArray2<10, 3> ThermosiphonCircuitCodes{};  //!< per circuit: stream, type, calculation code
    //! `SpecifiedEndConditions`, shaped as ApThx: every end value the user gave,
    //! and the stream set-up's completed value where none was given.
    RealArray3<4, 2, MaxStreams> SavedEndConditions{FillWith, NotGivenReal};
    RealArray2<4, MaxStreams> DrawOffConditions{FillWith,
                                                NotGivenReal};         //!< per stream p, T, h, quality of the draw-off
    RealArray2<10, MaxStreams> DrawOffValues{FillWith, NotGivenReal};  //!< per stream draw-off values
    IntArray2<10, MaxStreams> DrawOffTable{};                          //!< per draw-off record ten codes
    RealArray2<10, 58> LayerFlowTable{FillWith, NotGivenReal};         //!< per layer the values of line 117
    IntArray2<10, MaxStreams> StreamLayerFlowCodes{};                  //!< per stream the codes of line 215
    //! Per composite point: 1 hot temperature, 2 cold temperature, 6 heat load, ...
    RealArray2<10, MaxCompositePoints> CompositeCurveResults{FillWith, NotGivenReal};
    RealArray2<MaxCompositePoints, MaxStreams> CompositeStreamEnthalpies{
        FillWith, NotGivenReal};  //!< per composite point and stream
    RealArray2<MaxCompositePoints, MaxStreams> CompositeStreamPressures{
        FillWith, NotGivenReal};                                                  //!< per composite point and stream
    RealArray1<2 * MaxStreams> CompositeStartValues{FillWith, NotGivenReal};      //!< companion of CompositeStartPoints
    IntArray2<2, MaxStreams> CompositeStartIndex{};                               //!< per stream its two entries
    RealArray2<10, MaxStreams> StreamDesignPresetValues{FillWith, NotGivenReal};  //!< per stream design presets
    IntArray2<10, MaxStreams> StreamDesignPresetCodes{};                          //!< per stream design presets
    RealArray1<30> OptionValues{FillWith, NotGivenReal};                          //!< further option values
    IntArray1<30> OptionFlags{};                                                  //!< further option codes
    //! Per wall element (axial grid position) its heat leak, conductance and
    //! temperature terms (WallElementTableWords.hpp).
    RealArray2<10, MaxAxialPoints> WallElementTable{FillWith, NotGivenReal};
};

//! The array model as code that only reads it sees it.
extern const ArrayModel& arrayModelView;

}  // namespace pf
