// The core and metal lines: the metal and its conductivities (105.1, 105.3,
// 105.4), side bars, sheets, core length and the two widths (lines 103 and
// 104) held together, and a kettle unit's line 123 with the thermosiphon
// circuit the kettle implies.
#include <algorithm>
#include <cmath>

#include "checks/InputChecks.hpp"
#include "properties/MetalConductivity.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"
#include "stores/run/words/ThermosiphonCircuitTableWords.hpp"

namespace pf {

namespace {

// The thermosiphon circuit of a kettle unit: type and calculation option.
constexpr Int kKettleCircuitType = 1;
constexpr Int kKettleCircuitCalculation = 3;

// The kettle's liquid height: at most this [m], and expected up to this [m].
constexpr Real kMostKettleLiquidHeight = 5.0;
constexpr Real kExpectedKettleLiquidHeight = 2.0;

// Rating defaults [m].
constexpr Real kSideBarWidth = 0.016;
constexpr Real kPartingSheetThickness = 0.002;
constexpr Real kCapSheetThickness = 0.005;
constexpr Real kCentimetre = 0.01;

//! A small length [m] judged against its permitted and expected ranges.
constexpr ItemBounds Length(Permitted permitted, Expected expected) {
    return Quantity(kKindSmallLength, permitted, expected);
}

//! A real item of the exchanger group into `target`.
void CheckReal(Int line, Int item, ItemRule rule, const ItemBounds& bounds, Real& target, RunStatus& status) {
    CheckInputItem({kInputGroupExchanger, line, item}, rule, bounds, target, status);
}

//! A conductivity item whose default is the metal's conductivity at
//! `temperature_K`; a value the user gave (even one refused) switches the wall
//! conduction to the given values.
void CheckConductivity(Int item, Int metal, Real temperature_K, Real& target, RunStatus& status) {
    target = GetMetalConductivity(metal, temperature_K);
    CheckReal(105, item, ItemRule::RealDefault, Quantity(kKindConductivity, Permitted{0, 10000}, Expected{100, 250}),
              target, status);
    if (status(kRunLastCheck) != kCheckNotGiven) arrayModel.Ioption(kIoptionConductivityGiven) = 1;
}

//! Line 123 of a kettle unit, scaled on the core width, and thermosiphon
//! circuit 1: the kettle's liquid circuit.
void CheckKettle(Real coreWidth, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Real w = coreWidth;
    Real& diameter = am.AgeomPF(kAgeomPFKettleDiameter);
    diameter = 2.5 * w;
    CheckReal(123, 1, ItemRule::RealDefault, Length(Permitted{0.1, 10}, Expected{0.2, 2}), diameter, status);
    Real& height = am.AgeomPF(kAgeomPFKettleExchangerHeight);
    height = 0.2 * w;
    CheckReal(123, 2, ItemRule::RealDefault, Length(Permitted{0.01, 2}, Expected{0.1, 0.5}), height, status);
    const Real h = height;
    Int& nozzles = am.IgeomPF(kIgeomPFKettleNozzles);
    nozzles = 1;
    CheckInputItem({kInputGroupExchanger, 123, 3}, ItemRule::IntegerDefault,
                   Quantity(kKindDimensionless, Permitted{0, 20}, Expected{1, 4}), nozzles, status);
    Real& entrainment = am.Aoption(kAoptionMaxEntrainment);
    entrainment = 0.05;
    CheckReal(123, 4, ItemRule::RealDefault, Quantity(kKindDimensionless, Permitted{0.001, 0.5}, Expected{0.01, 0.1}),
              entrainment, status);
    // The liquid stands in the shell: a height above its diameter is refused
    // (taken, it would shrink the vapour space to nothing and the
    // entrainment estimate with it: 0.9 m of liquid in a shell of 0.5 m gave
    // 0.0139, in one of 1 m 0.0393).
    Real& liquidHeight = am.AgeomPF(kAgeomPFKettleLiquidHeight);
    liquidHeight = h + 0.8 * w;
    const Real shell = diameter > 0.0 ? std::min(kMostKettleLiquidHeight, diameter) : kMostKettleLiquidHeight;
    CheckReal(123, 5, ItemRule::RealDefault,
              Length(Permitted{h, shell}, Expected{h + 0.2 * w, std::min(kExpectedKettleLiquidHeight, shell)}),
              liquidHeight, status);

    // Thermosiphon circuit 1: the first thermosiphon stream with its
    // liquid head pressure, the liquid height, inlet at the exchanger's foot,
    // return at its top, no head losses.
    const Int n = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, ArrayModel::MaxStreams);
    for (Int s = 1; s <= n; ++s) {
        if (am.Istream(kIstreamType, s) != kThermosiphonStream) continue;
        am.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, 1) = s;
        am.ThermosiphonCircuitTable(kThermosiphonColumnPressure, 1) = am.Astream(kAstreamLiquidHead, s);
        break;
    }
    am.ThermosiphonCircuitCodes(kThermosiphonCircuitType, 1) = kKettleCircuitType;
    am.ThermosiphonCircuitCodes(kThermosiphonCircuitCalculation, 1) = kKettleCircuitCalculation;
    am.ThermosiphonCircuitTable(kThermosiphonLiquidHeight, 1) = liquidHeight;
    am.ThermosiphonCircuitTable(kThermosiphonInletHeight, 1) = h;
    am.ThermosiphonCircuitTable(kThermosiphonReturnHeight, 1) = h + w;
    am.ThermosiphonCircuitTable(kThermosiphonHeadLossIn, 1) = 0.0;
    am.ThermosiphonCircuitTable(kThermosiphonHeadLossOut, 1) = 0.0;
}

}  // namespace

void CheckCoreAndMetalLines(RunStatus& status) {
    ArrayModel& am = arrayModel;
    const bool design = am.Ioption(kIoptionCalculationMode) == kCalculationModeDesign;
    const ItemRule dimensionRule = design ? ItemRule::Optional : ItemRule::RealDefault;

    // The metal and its conductivities at the highest and the lowest stream
    // inlet temperature.
    am.IgeomPF(kIgeomPFMetal) = kMetalAluminium;
    CheckInputItem({kInputGroupExchanger, 105, 1}, ItemRule::IntegerDefault,
                   CodeList(kMetalAluminium, kMetalStainless, kMetalTitanium), am.IgeomPF(kIgeomPFMetal), status);
    const Int metal = am.IgeomPF(kIgeomPFMetal);
    CheckConductivity(3, metal, am.Aoption(kAoptionHighestInletTemperature), am.Aoption(kAoptionConductivityB), status);
    CheckConductivity(4, metal, am.Aoption(kAoptionLowestInletTemperature), am.Aoption(kAoptionConductivityA), status);

    // The width the side bar default scales on: the effective width when
    // given, else the core width when given.
    Real w = 0.0;
    CheckReal(104, 5, ItemRule::Screen, Length(Permitted{0, 10}, Expected{0.2, 2}), w, status);
    CheckReal(103, 1, ItemRule::Screen, Length(Permitted{0, 10}, Expected{0.2, 2}), w, status);

    // Side bar width, parting sheet and cap sheet: defaults in a rating run only.
    Real& sideBar = am.AgeomPF(kAgeomPFSideBarWidth);
    Real& partingSheet = am.AgeomPF(kAgeomPFPartingSheetThickness);
    Real& capSheet = am.AgeomPF(kAgeomPFCapSheetThickness);
    if (!design) {
        sideBar = w > kCentimetre ? std::min(kSideBarWidth, 0.1 * w) : kSideBarWidth;
        partingSheet = kPartingSheetThickness;
        capSheet = kCapSheetThickness;
    }
    CheckReal(103, 3, dimensionRule, Length(Permitted{0, 0.1}, Expected{0.01, 0.05}), sideBar, status);
    if (am.Ioption(kIoptionLayerStructure) == kLayersWithoutPartingSheets)
        partingSheet = 0.0;
    else
        CheckReal(103, 2, dimensionRule, Length(Permitted{5.0e-5, 0.2}, Expected{0.001, 0.01}), partingSheet, status);
    CheckReal(104, 3, dimensionRule, Length(Permitted{1.0e-4, 0.5}, Expected{0.003, 0.02}), capSheet, status);

    // Core length.
    if (!design)
        CheckReal(104, 4, ItemRule::Optional, Length(Permitted{0.05, 50}, Expected{0.2, 10}),
                  am.AgeomPF(kAgeomPFCoreLength), status);

    // Effective width, first look: wide enough for three side bars.
    Real& effectiveWidth = am.AgeomPF(kAgeomPFEffectiveWidth);
    const Real b = sideBar;
    CheckReal(103, 1, ItemRule::Screen, Length(Permitted{std::max(0.02, 3 * b), 100}, Expected{0.1, 2}), effectiveWidth,
              status);

    // Core width: in a rating run required, or the effective width plus two
    // side bars.
    Real& coreWidthItem = am.AgeomPF(kAgeomPFCoreWidth);
    ItemRule coreRule = design ? ItemRule::Optional : ItemRule::Required;
    if (!design && IsValueGiven(effectiveWidth)) {
        coreWidthItem = effectiveWidth + 2 * b;
        coreRule = ItemRule::RealDefault;
    }
    CheckReal(104, 5, coreRule, Length(Permitted{0.04, 10}, Expected{0.1, 2}), coreWidthItem, status);
    const Real coreWidth = coreWidthItem;

    // Effective width, final check: with a core width, the core width less two
    // side bars, expected within that value rounded down and up to the
    // centimetre and permitted up to the core width.
    if (IsValueGiven(coreWidth)) {
        if (design && !IsValueGiven(sideBar)) sideBar = kSideBarWidth;
        const Real e = coreWidth - 2 * sideBar;
        effectiveWidth = e;
        // A width a hair off a whole centimetre by rounding counts as on it.
        constexpr Real kRoundingSlack = 1.0e-9;
        const Real below = kCentimetre * std::max(1.0, std::floor(e / kCentimetre + kRoundingSlack));
        const Real above = kCentimetre * std::max(1.0, std::ceil(e / kCentimetre - kRoundingSlack));
        CheckReal(103, 1, ItemRule::RealDefault, Length(Permitted{0.01, coreWidth}, Expected{below, above}),
                  effectiveWidth, status);
    } else {
        CheckReal(103, 1, design ? ItemRule::Optional : ItemRule::Required,
                  Length(Permitted{0.01, 10}, Expected{0.2, 2}), effectiveWidth, status);
    }

    // Side bar width, reconciled with the two widths: a given one must agree
    // within 0.5 mm (else a warning) and 1 mm (else an error).
    if (IsValueGiven(coreWidth) && IsValueGiven(effectiveWidth)) {
        const Real a = 0.5 * (coreWidth - effectiveWidth);
        sideBar = a;
        CheckReal(103, 3, ItemRule::RealDefault,
                  Length(Permitted{std::max(0.0, a - 0.001), a + 0.001}, Expected{a - 0.0005, a + 0.0005}), sideBar,
                  status);
    }

    if (am.IgeomPF(kIgeomPFExchangerType) == kKettleUnit) CheckKettle(coreWidth, status);
}

}  // namespace pf
