// The fins that the distributor ends and the layer element lists name, held
// together: fin numbers become fin slots for the rest of the run, fins used
// hardway are marked, and in a rating run the fin heights along each layer
// type's list are compared (warnings 175 and 180), each layer type's layer
// height and the stack height (104.6) are derived, every fin slot gets its fin
// record, and a generic layer used hardway is refused (error 179).
#include <algorithm>
#include <cmath>

#include "checks/InputChecks.hpp"
#include "checks/LayerElements.hpp"
#include "correlations/FinData.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/FindFinSlot.hpp"
#include "stores/Capacities.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"

namespace pf {

namespace {

constexpr Int kEnds = 4;                        // ends of a distributor set
constexpr Int kSets = kDistributorSetCapacity;  // distributor sets
constexpr Real kHeightTolerance = 0.001;        // fin heights and pitches that pass as equal [m]
constexpr Real kStackAgreement = 0.001;         // a given stack height agrees with the layers within [m]
constexpr Real kLowestDerivedStack = 0.05;      // a derived stack height below this is no reference [m]

bool IsGeneric(Int slot) { return arrayModel.FinCodeTable(kFinCodeInternals, slot) >= kFirstGenericInternals; }

void MarkHardway(Int slot) {
    if (slot > 0) arrayModel.FinCodeTable(kFinCodeUsedHardway, slot) = 1;
}

//! The pads of every distributor end in use: fin numbers to slots, and pad 1
//! of a hardway-pad end marked as used hardway.
void SlotDistributorPads() {
    ArrayModel& am = arrayModel;
    const Int sets = std::clamp<Int>(am.IgeomPF(kIgeomPFDistributorSets), 0, kSets);
    for (Int d = 1; d <= sets; ++d) {
        for (Int J = 1; J <= kEnds; ++J) {
            if (am.Idistrib(kIdistribType, J, d) == 0) continue;
            am.Idistrib(kIdistribPad1Slot, J, d) = FindFinSlot(am.Idistrib(kIdistribPad1Fin, J, d));
            am.Idistrib(kIdistribPad2Slot, J, d) = FindFinSlot(am.Idistrib(kIdistribPad2Fin, J, d));
            if (J == kRedistributorEnd)
                am.Idistrib(kIdistribPad3Slot, J, d) = FindFinSlot(am.Idistrib(kIdistribPad3Fin, J, d));
            if (am.Idistrib(kIdistribType, J, d) == kHardwayPadDistributor)
                MarkHardway(am.Idistrib(kIdistribPad1Slot, J, d));
        }
    }
}

//! Fin height h and layer pitch (height plus parting sheet, or the generic
//! layer height) of the fin in `slot` [m].
void FinHeightAndPitch(Int slot, Real partingSheet, Real& height, Real& pitch) {
    const ArrayModel& am = arrayModel;
    height = am.FinDimensionTable(kFinHeight, slot);
    pitch = height + partingSheet;
    if (IsGeneric(slot)) {
        pitch = am.GenericLayerTable(kGenericLayerHeight, slot);
        height = pitch - am.GenericLayerTable(kGenericWallThickness, slot);
    }
}

//! The element list of layer type lt: fin numbers to slots (an element without
//! a fin takes the type's first pad fin, zone fin or empty-zone fin), hardway
//! zones marked, and the fin heights along the list compared.
void SlotElementFins(Int lt, Int layerStructure, Real partingSheet, RunStatus& status) {
    ArrayModel& am = arrayModel;
    LayerElementListTables& lists = am.LayerElementLists;
    for (Int word : {kIgeomLayFirstZoneFin, kIgeomLayFirstPadFin, kIgeomLayFirstEmptyZoneFin})
        am.IgeomLay(word, lt) = FindFinSlot(am.IgeomLay(word, lt));
    const Int elements = std::clamp<Int>(am.IgeomLay(kIgeomLayElements, lt), 0, ArrayModel::MaxSides);
    Int previous = 0;
    Real previousHeight = 0.0;
    Real previousPitch = 0.0;
    for (Int k = 1; k <= elements; ++k) {
        // The type's first fins are slots already: looked up once more, slot
        // 20 would be taken for a code number.
        Int f = FindFinSlot(lists.Layer_ElementFin(k, lt));
        if (lists.Layer_ElementFin(k, lt) == 0)
            for (Int word : {kIgeomLayFirstPadFin, kIgeomLayFirstZoneFin, kIgeomLayFirstEmptyZoneFin})
                if (f == 0) f = am.IgeomLay(word, lt);
        lists.Layer_ElementFin(k, lt) = f;
        if (f == 0) continue;
        if (lists.Layer_ElementType(k, lt) == kHardwayZone) MarkHardway(f);
        Real height = 0.0;
        Real pitch = 0.0;
        FinHeightAndPitch(f, partingSheet, height, pitch);
        if (previous != 0) {
            if (layerStructure > kLayersBetweenPartingSheets && std::fabs(pitch - previousPitch) > kHeightTolerance)
                RecordMessage(msg::LayerPitchesDiffer, status, previous, f, lt, 0, previousPitch, pitch);
            else if (std::fabs(height - previousHeight) > kHeightTolerance)
                RecordMessage(msg::FinHeightsDiffer, status, previous, f, lt, 0, previousHeight, height);
        }
        previous = f;
        previousHeight = height;
        previousPitch = pitch;
    }
}

//! Layer height of layer type lt from its first zone fin (or its first empty
//! zone fin); returns the type's layer pitch [m].
Real LayerPitch(Int lt, Real partingSheet) {
    ArrayModel& am = arrayModel;
    Real& layerHeight = am.AgeomLay(kAgeomLayLayerHeight, lt);
    Int f = am.IgeomLay(kIgeomLayFirstZoneFin, lt);
    bool generic = false;
    if (f > 0) {
        layerHeight = am.FinDimensionTable(kFinHeight, f);
        generic = IsGeneric(f);
    } else {
        f = am.IgeomLay(kIgeomLayFirstEmptyZoneFin, lt);
        if (f > 0) layerHeight = am.FinDimensionTable(kFinHeight, f);
    }
    if (!generic) return layerHeight + partingSheet;
    layerHeight = am.GenericLayerTable(kGenericLayerHeight, f);
    return layerHeight;
}

}  // namespace

void CheckStreamLayerConsistency(RunStatus& status) {
    ArrayModel& am = arrayModel;
    SlotDistributorPads();
    if (am.Ioption(kIoptionCalculationMode) == kCalculationModeDesign) return;

    // Stack height: two cap sheets and, per layer, its pitch; the parting
    // sheets number one fewer than the layers.
    const Real partingSheet = am.AgeomPF(kAgeomPFPartingSheetThickness);
    const Real capSheet = am.AgeomPF(kAgeomPFCapSheetThickness);
    const Int layerStructure = am.Ioption(kIoptionLayerStructure);
    Real stack = 2.0 * capSheet - partingSheet;
    const Int types = std::clamp<Int>(am.Ioption(kIoptionLayerTypeCount), 0, ArrayModel::MaxLayerTypes);
    for (Int lt = 1; lt <= types; ++lt) {
        SlotElementFins(lt, layerStructure, partingSheet, status);
        stack += static_cast<Real>(am.IgeomLay(kIgeomLayLayers, lt)) * LayerPitch(lt, partingSheet);
    }

    // A given stack height must agree with the layers; without a stack the
    // layers describe, any plausible height is taken.
    Real& stackHeight = am.AgeomPF(kAgeomPFStackHeight);
    stackHeight = stack;
    const ItemAddress item{kInputGroupExchanger, 104, 6};
    if (stack > kLowestDerivedStack)
        CheckInputItem(
            item, ItemRule::RealDefault,
            Quantity(kKindSmallLength, Permitted{0.01, 10}, Expected{stack - kStackAgreement, stack + kStackAgreement}),
            stackHeight, status);
    else
        CheckInputItem(item, ItemRule::Optional, Quantity(kKindSmallLength, Permitted{0.01, 10}, Expected{0.2, 2}),
                       stackHeight, status);

    // Generic layers have no fin to turn: they cannot be used hardway. Checked
    // for every slot before the fin records are built.
    const Int slots = std::clamp<Int>(am.Ioption(kIoptionFinTypeCount), 0, ArrayModel::MaxFinSlots);
    for (Int f = 1; f <= slots; ++f)
        if (IsGeneric(f) && am.FinCodeTable(kFinCodeUsedHardway, f) == 1)
            RecordMessage(msg::GenericFinUsedHardway, status, f);
    for (Int f = 1; f <= slots; ++f) {
        Int slot = f;
        if (IsGeneric(f))
            SetFinRecordFromGenericInput(slot);
        else
            SetFinRecordFromFinInput(slot);
    }
}

}  // namespace pf
