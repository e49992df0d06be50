// The core and metal lines: the metal and its conductivities (105.1, 105.3,
// 105.4), side bars, sheets, core length and the two widths (lines 103 and
// 104) held together, and a kettle unit's line 123 with the thermosiphon
// specification the kettle implies.
#include <algorithm>
#include <cmath>

#include "checks/InputChecks.hpp"
#include "properties/MetalConductivity.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/run/ArrayModel.hpp"

namespace pf {

namespace {

constexpr Int kExchangerGroup = 2;

// Quantity kinds of the items.
constexpr Int kDimensionless = 0;
constexpr Int kConductivity = 6;
constexpr Int kSmallLength = 12;

constexpr Int kKettleUnit = 4;
constexpr Int kDesignMode = 4;
constexpr Int kOpenLayerStructure = 2;  // layer structure without parting sheets
constexpr Int kThermosiphonStream = 3;  // stream type

constexpr Int kNotGivenResult = -2;  // word 2 of the run status after an omitted item

// Default rules of the item check.
constexpr Int kRequired = 0;
constexpr Int kAllowed = 1;
constexpr Int kRealDefault = 2;
constexpr Int kIntegerDefault = 3;
constexpr Int kClassifyOnly = 11;

// Rating defaults [m].
constexpr Real kSideBarWidth = 0.016;
constexpr Real kPartingSheetThickness = 0.002;
constexpr Real kCapSheetThickness = 0.005;
constexpr Real kCentimetre = 0.01;

//! A real item of the exchanger group into `target`.
void CheckReal(Int line, Int item, Int kind, Int rule, Real& target, Real b1, Real b2, Real b3, Real b4,
               RunStatus& status) {
    Int scratch = 0;
    CheckInputItem(kExchangerGroup, line, item, 0, 0, kind, rule, target, scratch, b1, b2, b3, b4, status);
}

//! A conductivity item whose default is the metal's conductivity at
//! `temperature_K`; a value the user gave (even one refused) switches the wall
//! conduction to the given values.
void CheckConductivity(Int item, Int metal, Real temperature_K, Real& target, RunStatus& status) {
    target = GetMetalConductivity(metal, temperature_K);
    CheckReal(105, item, kConductivity, kRealDefault, target, 0, 100, 250, 10000, status);
    if (status(kRunLastCheck) != kNotGivenResult) arrayModel.Ioption(27) = 1;  // given conductivities used
}

//! Line 123 of a kettle unit, scaled on the core width, and thermosiphon
//! specification 1: the kettle's liquid circuit.
void CheckKettle(Real coreWidth, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Real w = coreWidth;
    am.AgeomPF(11) = 2.5 * w;  // internal diameter
    CheckReal(123, 1, kSmallLength, kRealDefault, am.AgeomPF(11), 0.1, 0.2, 2, 10, status);
    am.AgeomPF(12) = 0.2 * w;  // height of the exchanger in the kettle
    CheckReal(123, 2, kSmallLength, kRealDefault, am.AgeomPF(12), 0.01, 0.1, 0.5, 2, status);
    const Real h = am.AgeomPF(12);
    am.IgeomPF(8) = 1;  // nozzles
    Real scratch = NotGivenReal;
    CheckInputItem(kExchangerGroup, 123, 3, 0, 0, kDimensionless, kIntegerDefault, scratch, am.IgeomPF(8), 0, 1, 4,
                   20, status);
    am.Aoption(10) = 0.05;  // maximum entrainment fraction
    CheckReal(123, 4, kDimensionless, kRealDefault, am.Aoption(10), 0.001, 0.01, 0.1, 0.5, status);
    am.AgeomPF(15) = h + 0.8 * w;  // liquid height
    CheckReal(123, 5, kSmallLength, kRealDefault, am.AgeomPF(15), h, h + 0.2 * w, 2, 5, status);

    // Thermosiphon specification 1: the first
    // thermosiphon stream with its liquid head pressure, type 1, calculation
    // option 3, the liquid height, inlet at the exchanger's foot, return at its
    // top, no head losses.
    const Int n = std::clamp<Int>(am.Ioption(1), 0, ArrayModel::MaxStreams);
    for (Int s = 1; s <= n; ++s) {
        if (am.Istream(1, s) != kThermosiphonStream) continue;
        am.ThermosiphonSpecCodes(1, 1) = s;
        am.ThermosiphonSpecTable(4, 1) = am.Astream(18, s);  // liquid head pressure
        break;
    }
    am.ThermosiphonSpecCodes(2, 1) = 1;
    am.ThermosiphonSpecCodes(3, 1) = 3;
    am.ThermosiphonSpecTable(1, 1) = am.AgeomPF(15);
    am.ThermosiphonSpecTable(2, 1) = h;
    am.ThermosiphonSpecTable(3, 1) = h + w;
    am.ThermosiphonSpecTable(5, 1) = 0.0;
    am.ThermosiphonSpecTable(6, 1) = 0.0;
}

}  // namespace

void CheckCoreAndMetalLines(RunStatus& status) {
    ArrayModel& am = arrayModel;
    const bool design = am.Ioption(10) == kDesignMode;  // calculation mode
    const Int dimensionRule = design ? kAllowed : kRealDefault;
    Real scratch = NotGivenReal;

    // Metal (IgeomPF 6) and its conductivities at the highest and the lowest
    // stream inlet temperature (Aoption 5 and 6) into Aoption 8 and 9.
    am.IgeomPF(6) = kMetalAluminium;
    CheckInputItem(kExchangerGroup, 105, 1, 0, 0, kCodeList, kIntegerDefault, scratch, am.IgeomPF(6),
                   kMetalAluminium, kMetalStainless, kMetalTitanium, kMetalTitanium, status);
    const Int metal = am.IgeomPF(6);
    CheckConductivity(3, metal, am.Aoption(5), am.Aoption(8), status);
    CheckConductivity(4, metal, am.Aoption(6), am.Aoption(9), status);

    // The width the side bar default scales on: the effective width when
    // given, else the core width when given.
    Real w = 0.0;
    CheckReal(104, 5, kSmallLength, kClassifyOnly, w, 0, 0.2, 2, 10, status);
    CheckReal(103, 1, kSmallLength, kClassifyOnly, w, 0, 0.2, 2, 10, status);

    // Side bar width (AgeomPF 4), parting sheet (6), cap sheet (7): defaults
    // in a rating run only.
    if (!design) {
        am.AgeomPF(4) = w > kCentimetre ? std::min(kSideBarWidth, 0.1 * w) : kSideBarWidth;
        am.AgeomPF(6) = kPartingSheetThickness;
        am.AgeomPF(7) = kCapSheetThickness;
    }
    CheckReal(103, 3, kSmallLength, dimensionRule, am.AgeomPF(4), 0, 0.01, 0.05, 0.1, status);
    if (am.Ioption(44) == kOpenLayerStructure)  // layer structure
        am.AgeomPF(6) = 0.0;
    else
        CheckReal(103, 2, kSmallLength, dimensionRule, am.AgeomPF(6), 5.0e-5, 0.001, 0.01, 0.2, status);
    CheckReal(104, 3, kSmallLength, dimensionRule, am.AgeomPF(7), 1.0e-4, 0.003, 0.02, 0.5, status);

    // Core length (AgeomPF 1).
    if (!design) CheckReal(104, 4, kSmallLength, kAllowed, am.AgeomPF(1), 0.05, 0.2, 10, 50, status);

    // Effective width (AgeomPF 5), first look: wide enough for three side bars.
    const Real b = am.AgeomPF(4);
    CheckReal(103, 1, kSmallLength, kClassifyOnly, am.AgeomPF(5), std::max(0.02, 3 * b), 0.1, 2, 100, status);

    // Core width (AgeomPF 2): in a rating run required, or the effective width
    // plus two side bars.
    Int coreRule = design ? kAllowed : kRequired;
    if (!design && IsValueGiven(am.AgeomPF(5))) {
        am.AgeomPF(2) = am.AgeomPF(5) + 2 * b;
        coreRule = kRealDefault;
    }
    CheckReal(104, 5, kSmallLength, coreRule, am.AgeomPF(2), 0.04, 0.1, 2, 10, status);
    const Real coreWidth = am.AgeomPF(2);

    // Effective width, final check: with a core width, the core width less two
    // side bars, expected within that value rounded down and up to the
    // centimetre and permitted up to the core width.
    if (IsValueGiven(coreWidth)) {
        if (design && !IsValueGiven(am.AgeomPF(4))) am.AgeomPF(4) = kSideBarWidth;
        const Real e = coreWidth - 2 * am.AgeomPF(4);
        am.AgeomPF(5) = e;
        // A width a hair off a whole centimetre by rounding counts as on it.
        constexpr Real kRoundingSlack = 1.0e-9;
        const Real below = kCentimetre * std::max(1.0, std::floor(e / kCentimetre + kRoundingSlack));
        const Real above = kCentimetre * std::max(1.0, std::ceil(e / kCentimetre - kRoundingSlack));
        CheckReal(103, 1, kSmallLength, kRealDefault, am.AgeomPF(5), 0.01, below, above, coreWidth, status);
    } else {
        CheckReal(103, 1, kSmallLength, design ? kAllowed : kRequired, am.AgeomPF(5), 0.01, 0.2, 2, 10, status);
    }

    // Side bar width, reconciled with the two widths: a given one must agree
    // within 0.5 mm (else a warning) and 1 mm (else an error).
    if (IsValueGiven(coreWidth) && IsValueGiven(am.AgeomPF(5))) {
        const Real a = 0.5 * (coreWidth - am.AgeomPF(5));
        am.AgeomPF(4) = a;
        CheckReal(103, 3, kSmallLength, kRealDefault, am.AgeomPF(4), std::max(0.0, a - 0.001), a - 0.0005,
                  a + 0.0005, a + 0.001, status);
    }

    if (am.IgeomPF(1) == kKettleUnit) CheckKettle(coreWidth, status);  // exchanger type
}

}  // namespace pf
