// The generic layer input of a fin slot whose layer is not a corrugated fin
// (lines 704 and 705): each item checked in turn into the slot's generic
// layer values, and the wall thickness completed from the layer height, the
// flow area and the secondary surface when it is not given.
#include "correlations/FinData.hpp"
#include "correlations/FinRecordGeometry.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"

namespace pf {

namespace {

constexpr Int kLayerLine = 704;  // items 1 to 6 are the generic words 1 to 6
constexpr Int kPathLine = 705;   // items 1 to 4 are the generic words 7 to 10
constexpr Int kPathLineFirstWord = kGenericFlowPathLength;
constexpr Int kItemFinEnds = 5;
constexpr Int kItemPerformanceData = 6;
constexpr Int kGenericWithSecondarySurface = 2;  // layer internals: generic layer with fins in it
constexpr Int kGenericPlainChannels = 3;         // layer internals: generic layer of plain channels
constexpr Real kUnknownLayerHeight = 0.1;        // bounds of flow area and wall thickness without a height [m]

//! The real item `item` of a generic line into the slot's generic word.
void GenericReal(Int line, Int item, Int slot, ItemRule rule, const ItemBounds& bounds, RunStatus& status) {
    const Int word = line == kLayerLine ? item : kPathLineFirstWord + item - 1;
    CheckInputItem({kInputGroupFins, line, item, slot}, rule, bounds, arrayModel.GenericLayerTable(word, slot), status);
}

//! The wall thickness the other values imply [m]: layer height less flow
//! area (less the secondary area for a layer with fins in it); NotGivenReal
//! when they do not give one.
Real ImpliedWallThickness(Int slot, Int internals) {
    const ArrayModel& am = arrayModel;
    Real layerHeight = am.GenericLayerTable(kGenericLayerHeight, slot);
    Real flowArea = am.GenericLayerTable(kGenericFlowArea, slot);
    Real wall = NotGivenReal;
    Real one = 1.0;
    Real unused = 1.0;
    Int result = kFinGeometryUnchanged;
    if (internals == kGenericWithSecondarySurface) {
        Real secondaryArea = NotGivenReal;
        Real thickness = am.GenericLayerTable(kGenericSecAreaThickness, slot);
        Real length = am.GenericLayerTable(kGenericSecAreaLength, slot);
        Real subchannels = am.GenericLayerTable(kGenericSubchannels, slot);
        Real oneMore = 1.0;
        CompleteFinGeometry(1, 0, secondaryArea, thickness, length, subchannels, one, oneMore, result);
        CompleteFinGeometrySum(3, 4, 0, wall, flowArea, secondaryArea, layerHeight, unused, one, result);
    } else if (internals == kGenericPlainChannels) {
        CompleteFinGeometrySum(2, 3, 0, wall, flowArea, layerHeight, unused, one, one, result);
    }
    return result == kFinGeometryCompleted ? wall : NotGivenReal;
}

}  // namespace

void ReadFinInput(Int slot, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Int internals = am.FinCodeTable(kFinCodeInternals, slot);

    GenericReal(kLayerLine, 1, slot, ItemRule::Required,
                Quantity(kKindSmallLength, Permitted{0.0001, 1.0}, Expected{0.0003, 0.05}), status);
    GenericReal(kLayerLine, 2, slot, ItemRule::Required,
                Quantity(kKindDimensionless, Permitted{0.001, 2000}, Expected{0.2, 200}), status);
    GenericReal(kLayerLine, 4, slot, ItemRule::Required,
                Quantity(kKindPerLength, Permitted{0, 20000}, Expected{200, 1500}), status);
    GenericReal(kLayerLine, 5, slot, ItemRule::Required,
                Quantity(kKindSmallLength, Permitted{1.0e-5, 50}, Expected{3.0e-5, 1.0}), status);
    am.GenericLayerTable(kGenericFlowPathLength, slot) = 1.0;
    GenericReal(kPathLine, 1, slot, ItemRule::RealDefault,
                Quantity(kKindDimensionless, Permitted{0.5, 500}, Expected{1.0, 10}), status);
    am.GenericLayerCodes(kGenericPerformanceData, slot) = 1;
    CheckInputItem({kInputGroupFins, kPathLine, kItemPerformanceData, slot}, ItemRule::IntegerDefault, CodeRange(1, 5),
                   am.GenericLayerCodes(kGenericPerformanceData, slot), status);
    if (internals == kGenericWithSecondarySurface) {
        GenericReal(kPathLine, 2, slot, ItemRule::Required,
                    Quantity(kKindDimensionless, Permitted{0, 1}, Expected{0, 1}), status);
        GenericReal(kPathLine, 3, slot, ItemRule::Required,
                    Quantity(kKindSmallLength, Permitted{0, 2000}, Expected{0, 200}), status);
        GenericReal(kPathLine, 4, slot, ItemRule::Required,
                    Quantity(kKindSmallLength, Permitted{0, 2000}, Expected{0, 200}), status);
        am.GenericLayerCodes(kGenericFinEnds, slot) = 1;
        CheckInputItem({kInputGroupFins, kPathLine, kItemFinEnds, slot}, ItemRule::IntegerDefault, CodeRange(1, 2),
                       am.GenericLayerCodes(kGenericFinEnds, slot), status);
    }

    const Real layerHeight = am.GenericLayerTable(kGenericLayerHeight, slot);
    const Real Hl = IsValueGiven(layerHeight) ? layerHeight : kUnknownLayerHeight;
    GenericReal(kLayerLine, 3, slot, ItemRule::Required,
                Quantity(kKindSmallLength, Permitted{0.0001, Hl}, Expected{0.001, Hl}), status);

    // The wall thickness the layer implies is the default of an omitted one;
    // without a positive one an omitted wall thickness is an error.
    const Real implied = ImpliedWallThickness(slot, internals);
    const bool usable = IsValueGiven(implied) && implied > 0.0;
    Real& wall = am.GenericLayerTable(kGenericWallThickness, slot);
    if (usable) wall = implied;
    GenericReal(kLayerLine, 6, slot, usable ? ItemRule::RealDefault : ItemRule::Required,
                Quantity(kKindSmallLength, Permitted{0, Hl}, Expected{0.0001, Hl / 2}), status);
}

}  // namespace pf
