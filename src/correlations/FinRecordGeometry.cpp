// The fin record of a fin slot: the derived geometry of a corrugated fin or of
// a generic layer that every thermal-hydraulic calculation reads, and the
// derived values written back beside the slot's fin input.
#include <algorithm>
#include <array>
#include <cmath>

#include "correlations/FinData.hpp"
#include "correlations/FinRecordGeometry.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/GenericLayerTableWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

constexpr Real kInchToMetre = 0.0254;
constexpr Real kPerInchToPerMetre = 39.37;
constexpr Real kMillimetreToMetre = 0.001;
constexpr Real kDefaultPorosity = 0.05;             // a perforated fin without its porosity
constexpr Real kDefaultSerrationLength = 0.003;     // a serrated fin without its strip length [m]
constexpr Real kPorosityMeansPerforated = 0.01;     // a type-0 fin with more porosity is perforated
constexpr Real kLengthMeansSerrated = 0.001;        // ... with a longer strip serrated (in the units given)
constexpr Real kHighestMetalFraction = 0.99;        // n t: the fin never fills its pitch
constexpr Real kFrequencyForEffectiveHeight = 0.1;  // below, the fin has no thickness to lose [1/m]
constexpr Real kNarrowestChannel = 1.0e-5;          // [m]
constexpr Real kHoleDiameter = 0.0025;              // perforation holes [m]
constexpr Int kGenericWithSecondarySurface = 2;     // layer internals: generic layer with fins in it
constexpr Int kUsedHardway = 1;

bool Given(Real x) { return IsValueGiven(x); }

//! The channel width between fins [m]: 1 m for a fin of at most one fin per
//! m, else the pitch less the thickness, never below 1e-5 m.
Real ChannelWidth(Real frequency, Real thickness) {
    if (!(frequency > 1.0)) return 1.0;
    return std::max(kNarrowestChannel, 1.0 / frequency - thickness);
}

//! The words derived from the corrugation start not given: a fill that cannot
//! derive one leaves it so.
void ClearDerivedWords(FinRecord& r) {
    for (Real* w : {&r.primaryPerimeter, &r.secondaryPerimeter, &r.channelAspectRatio, &r.blockageFraction,
                    &r.freeFlowArea, &r.hydraulicDiameter, &r.clearHeight, &r.holeDiameter, &r.hardwayPerimeterRatio,
                    &r.hardwayFreeFlowArea, &r.hardwayHydraulicDiameter, &r.holesPerLength})
        *w = NotGivenReal;
}

//! Flow across a perforated fin: through the holes and round the fin's ends.
void DerivePerforatedHardway(Real h, Real s, FinRecord& r) {
    const Real porosity = r.porosity;
    r.holeDiameter = kHoleDiameter;
    const Real holeArea = 0.25 * kPiFiveDecimals * kHoleDiameter * kHoleDiameter;
    r.holesPerLength = porosity * h / holeArea;
    // Without holes the hole pitch is endless and the passage round the fin
    // is the whole fin flank.
    Real reach = 2.0 * h;
    if (porosity > 0.0)
        reach = std::min(kPiFiveDecimals * kHoleDiameter * std::sqrt(0.125 * kPiFiveDecimals / porosity), 2.0 * h);
    const Real perimeter = (reach + kPiFiveDecimals * kHoleDiameter) / 2.0;
    if (h > 0.0) r.hardwayPerimeterRatio = perimeter / h;
    r.hardwayFreeFlowArea = s * perimeter * r.holesPerLength;
    r.hardwayHydraulicDiameter = 2.0 * s;
}

//! Flow across a serrated fin: through the offset gaps between the strips.
void DeriveSerratedHardway(Real n, Real t, Real h, Real s, FinRecord& r) {
    const Real length = r.serrationLength;
    const bool stripsGiven = Given(length) && length > 0.0;
    if (stripsGiven) r.holesPerLength = 1.0 / length;
    if (!(n > 0.0)) return;
    const Real gap = 0.5 / n - t;
    r.hardwayPerimeterRatio = 2.0 * gap / s;
    if (stripsGiven) r.hardwayFreeFlowArea = gap * h * r.holesPerLength;
    if (gap + h != 0.0) r.hardwayHydraulicDiameter = 2.0 * gap * h / (gap + h);
}

//! `FinTypeCode` and its porosity or serration length of each generic
//! performance-data code 1 to 5.
struct GenericPerformance {
    Int type;
    Real porosity;
    Real serrationLength;
};
constexpr std::array<GenericPerformance, 5> kGenericPerformance{{
    {kFinTypeGenericLayer, NotGivenReal, NotGivenReal},
    {kFinTypePlain, NotGivenReal, NotGivenReal},
    {kFinTypePerforated, kDefaultPorosity, NotGivenReal},
    {kFinTypeSerrated, NotGivenReal, kDefaultSerrationLength},
    {kFinTypeSerrated, NotGivenReal, 0.015},
}};

}  // namespace

void DeriveFinRecordGeometry(Int unitCode, Int typeCode, Int metalCode, Real height, Real thickness, Real frequency,
                             Real porosity, Real serrationLength, Int finCodeNumber, FinRecord& record) {
    FinRecord& r = record;
    r.finTypeCode = typeCode;
    r.layerInternalsCode = kCorrugatedFinInternals;
    r.metalCode = metalCode;
    r.finCodeNumber = finCodeNumber;

    // To SI. A value not given keeps its marker: scaled, it would read as a
    // tiny given length.
    Real lengthScale = 1.0;
    Real frequencyScale = 1.0;
    if (unitCode == kFinUnitsInches) {
        lengthScale = kInchToMetre;
        frequencyScale = kPerInchToPerMetre;
    } else if (unitCode > 0) {
        lengthScale = kMillimetreToMetre;
    }
    auto scaled = [](Real x, Real scale) { return Given(x) ? x * scale : NotGivenReal; };
    r.height = scaled(height, lengthScale);
    r.thickness = scaled(thickness, lengthScale);
    r.frequency = scaled(frequency, frequencyScale);
    r.porosity = porosity;
    r.serrationLength = scaled(serrationLength, lengthScale);

    if (typeCode == kFinTypePerforated && !DiffersFromNotGiven(porosity)) r.porosity = kDefaultPorosity;
    if (typeCode == kFinTypeSerrated && !DiffersFromNotGiven(serrationLength))
        r.serrationLength = kDefaultSerrationLength;
    if (typeCode == kFinTypeGenericLayer) {
        if (Given(porosity) && porosity > kPorosityMeansPerforated) r.finTypeCode = kFinTypePerforated;
        if (Given(serrationLength) && serrationLength > kLengthMeansSerrated) r.finTypeCode = kFinTypeSerrated;
    }

    r.prandtlCorrectionWeight = 1.0;
    r.hardwayDataFlag = 0;
    ClearDerivedWords(r);
    const Real H = r.height;
    const Real t = r.thickness;
    const Real n = r.frequency;
    if (!Given(H) || !Given(t) || !Given(n)) return;

    const Real metalFraction = std::min(kHighestMetalFraction, n * t);
    const Real P1 = 2.0 * (1.0 - metalFraction);
    const Real h = n < kFrequencyForEffectiveHeight ? H : H - t;
    const Real s = ChannelWidth(n, t);
    const Real secondaryTotal = 2.0 * h * n;
    const Real open = Given(r.porosity) ? r.porosity : 0.0;

    r.primaryPerimeter = P1;
    r.secondaryPerimeter = secondaryTotal * (1.0 - open);
    if (H > 0.0) r.blockageFraction = (h * metalFraction + t) / H;
    r.channelAspectRatio = h / s;
    r.freeFlowArea = P1 * h / 2.0;
    if (P1 + secondaryTotal > 0.0) r.hydraulicDiameter = 4.0 * r.freeFlowArea / (P1 + secondaryTotal);
    r.clearHeight = H - t;

    if (r.finTypeCode == kFinTypePerforated) DerivePerforatedHardway(h, s, r);
    if (r.finTypeCode == kFinTypeSerrated) DeriveSerratedHardway(n, t, h, s, r);
}

void SetFinRecordFromFinInput(Int& slot) {
    ArrayModel& am = arrayModel;
    FinRecord& r = finRecords.records(slot);
    const Int inputType = am.FinCodeTable(kFinCodeType, slot);
    const Real height = am.FinDimensionTable(kFinHeight, slot);
    const Real thickness = am.FinDimensionTable(kFinThickness, slot);
    const Real porosity = am.FinDimensionTable(kFinPorosity, slot);
    ClearFinRecord(r);
    DeriveFinRecordGeometry(0, inputType, am.IgeomPF(kIgeomPFMetal), height, thickness,
                            am.FinDimensionTable(kFinFrequency, slot), porosity,
                            am.FinDimensionTable(kFinSerrationLength, slot), am.FinCodeTable(kFinCodeNumber, slot), r);

    am.FinDimensionTable(kFinChannelAspectRatio, slot) = r.channelAspectRatio;
    am.FinDimensionTable(kFinBlockageFraction, slot) = r.blockageFraction;
    am.FinDimensionTable(kFinHydraulicDiameter, slot) = r.hydraulicDiameter;
    am.FinDimensionTable(kFinFlowAreaPerWidth, slot) = r.freeFlowArea;
    am.FinDimensionTable(kFinPrimaryPerimeter, slot) = r.primaryPerimeter;
    am.FinDimensionTable(kFinSecondaryPerimeter, slot) = r.secondaryPerimeter;

    if (am.FinCodeTable(kFinCodeUsedHardway, slot) == kUsedHardway) {
        if (inputType == kFinTypePerforated) {
            am.FinDimensionTable(kFinHardwayHydraulicDiameter, slot) = r.holeDiameter;
            am.FinDimensionTable(kFinHardwayFlowAreaPerWidth, slot) =
                Given(height) && Given(thickness) && Given(porosity) ? (height - thickness) * porosity : NotGivenReal;
        } else if (inputType == kFinTypeSerrated) {
            am.FinDimensionTable(kFinHardwayHydraulicDiameter, slot) = r.hardwayHydraulicDiameter;
            am.FinDimensionTable(kFinHardwayFlowAreaPerWidth, slot) = r.hardwayFreeFlowArea;
        }
    }
    r.hardwayDataFlag = am.FinCodeTable(kFinCodeHardway, slot);
    r.prandtlCorrectionWeight = am.FinDimensionTable(kFinPrandtlCorrection, slot);
}

Int DeriveGenericFinRecord(Int slot, Int finCodeNumber, Int metalCode, FinRecord& record) {
    const ArrayModel& am = arrayModel;
    auto input = [&](Int word) { return am.GenericLayerTable(word, slot); };
    FinRecord& r = record;
    ClearFinRecord(r);
    r.metalCode = metalCode;
    r.finCodeNumber = finCodeNumber;
    r.layerInternalsCode = am.FinCodeTable(kFinCodeInternals, slot);

    // A code the check has not accepted leaves the layer to its own table.
    const Int code = am.GenericLayerCodes(kGenericPerformanceData, slot);
    const GenericPerformance performance = code >= 1 && code <= static_cast<Int>(kGenericPerformance.size())
                                               ? kGenericPerformance[static_cast<std::size_t>(code - 1)]
                                               : kGenericPerformance[0];
    r.finTypeCode = performance.type;
    r.porosity = performance.porosity;
    r.serrationLength = performance.serrationLength;

    const Real layerHeight = input(kGenericLayerHeight);
    const Real wall = input(kGenericWallThickness);
    const Real flowArea = input(kGenericFlowArea);
    const Real surface = input(kGenericSurface);
    r.height = Given(layerHeight) && Given(wall) ? layerHeight - wall : NotGivenReal;
    r.freeFlowArea = flowArea;
    r.hydraulicDiameter = input(kGenericSubchannelHDiam);
    r.frequency = input(kGenericSubchannels);
    r.flowPathLengthFactor = input(kGenericFlowPathLength);

    if (r.layerInternalsCode == kGenericWithSecondarySurface) {
        const Real secondary = input(kGenericFracAreaFins);
        const bool split = Given(surface) && Given(secondary);
        r.primaryPerimeter = split ? surface * (1.0 - secondary) : NotGivenReal;
        r.secondaryPerimeter = split ? surface * secondary : NotGivenReal;
        r.thickness = input(kGenericSecAreaThickness);
        r.clearHeight = input(kGenericSecAreaLength);
    } else {
        r.primaryPerimeter = surface;
        r.secondaryPerimeter = 0.0;
        r.thickness = 0.0;
        r.clearHeight = 0.0;
    }

    const Real H = r.height;
    r.blockageFraction = Given(H) && H > 0.0 && Given(flowArea) ? (H - flowArea) / H : NotGivenReal;
    r.channelAspectRatio = NotGivenReal;
    if (Given(H) && Given(r.frequency) && Given(r.thickness))
        r.channelAspectRatio = H / ChannelWidth(r.frequency, r.thickness);
    r.prandtlCorrectionWeight = 1.0;
    r.hardwayDataFlag = 0;
    return r.finTypeCode;
}

void SetFinRecordFromGenericInput(Int& slot) {
    ArrayModel& am = arrayModel;
    FinRecord& r = finRecords.records(slot);
    DeriveGenericFinRecord(slot, am.FinCodeTable(kFinCodeNumber, slot), am.IgeomPF(kIgeomPFMetal), r);
    am.GenericLayerTable(kGenericChannelAspectRatio, slot) = r.channelAspectRatio;
    am.GenericLayerTable(kGenericBlockageFraction, slot) = r.blockageFraction;
    am.GenericLayerTable(kGenericPrimaryPerimeter, slot) = r.primaryPerimeter;
    am.GenericLayerTable(kGenericSecondaryPerimeter, slot) = r.secondaryPerimeter;
    r.hardwayDataFlag = 0;
    r.prandtlCorrectionWeight = am.FinDimensionTable(kFinPrandtlCorrection, slot);
}

}  // namespace pf
