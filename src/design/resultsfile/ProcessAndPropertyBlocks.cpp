// The stream side of the results file: the layer pattern, one process block
// per stream with its end states and end properties, and the property data of
// the run (the package's control block, per data set its property tables, a
// 120-point enthalpy curve, its component fractions and phase compositions,
// and the component names). The blocks read the stores and change none.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "design/resultsfile/ResultsFileBlocks.hpp"
#include "design/resultsfile/ResultsFraming.hpp"
#include "design/resultsfile/ResultsRows.hpp"
#include "properties/state/StreamPhaseProperties.hpp"
#include "properties/state/StreamState.hpp"
#include "services/reports/WriteRecords.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/design/LayerPatternCodes.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"
#include "stores/services/PropertyPackageIdentification.hpp"

namespace pf {

namespace {

//! Property tables read from the stored tables with straight lines.
constexpr Int kStraightLines = 0;
//! The characters of the layer-type codes 1 to 21 in a pattern line.
constexpr std::string_view kLayerCodeCharacters = "123456789ABCDEFGHIJK0";
constexpr Int kPatternLineLength = 60;
//! Points of the enthalpy grid of a data set's curve, and its margin beyond
//! the curve's ends as a share of the curve's enthalpy span.
constexpr Int kGridPoints = 120;
constexpr Real kGridMargin = 0.05;
//! `StreamDataSource` codes -1 and -2 are written as 7 minus the code.
constexpr Int kNegativeSourceBase = 7;
//! Curve code 1 of a curve whose slot 1 is an added bubble point with
//! extrapolated phase values: its phase compositions start at slot 2.
constexpr Int kExtrapolatedBubbleSlot = 2;
constexpr Int kCompositionPairsPerRow = 3;
//! Size of the property blocks' fixed parts.
constexpr Int kPropSizeBase = 42;
constexpr Int kThxSize = 252;
constexpr Int kThxSizeWithQualities = 372;
constexpr Int kFracSizeBase = 12;
constexpr Int kFracDescriptorWord = 12;
constexpr Int kProcSize = 54;
constexpr Int kConpSize = 12;
//! Numbers per point of the property tables.
constexpr Int kNumbersPerPoint = 6;
constexpr Int kNameLength = 40;

//! A stored name for a tag line: a name never given shows as blanks.
std::string NameText(std::string_view name) {
    std::string text(name);
    for (char& ch : text)
        if (ch == '\0') ch = ' ';
    return text;
}

Int ClampCount(Int n, Int capacity) { return std::clamp<Int>(n, 0, capacity); }

//! A two-digit or fixed-point number read from part of a text; fill when the
//! part is no number.
Real ReadNumber(std::string_view text) {
    const std::string s(text);
    char* end = nullptr;
    const Real v = std::strtod(s.c_str(), &end);
    return end == s.c_str() ? kResultsFill : v;
}

//! The phase properties of stream s at T and p into places 1 to 5 of the
//! row (liquid with its surface tension, vapour without); the row stays fill
//! where the evaluation gives nothing.
void PhasePropertyRow(ResultsBlockWriter& w, Int s, Int phase, Real T, Real p, bool wanted) {
    if (wanted) {
        Real values[5] = {kResultsFill, kResultsFill, kResultsFill, kResultsFill, kResultsFill};
        Int status = kPropertiesFound;
        const Int surfaceTension = phase == kPhaseVapour ? 0 : 1;
        EvaluateStreamProperties(s, kStraightLines, phase, T, p, 1, 1, 1, 1, surfaceTension, values[0], values[1],
                                 values[2], values[3], values[4], status);
        for (Int k = 1; k <= 5; ++k) w(k) = values[k - 1];
    }
    w.WriteRow();
}

Int FirstDataSet(Int s) {
    if (s < 1 || s > kStreamCapacity) return 0;
    return propertyWorkArrays().StreamLevelRange(kRangeFirstSet, s);
}

//! The stream's first component, 0 when it has none.
Int FirstComponent(Int s) { return propertyWorkArrays().StreamFirstComponent(s); }

void WritePropBlock(Int unit, Int i, Int s, Int level) {
    const PropertyWorkArrays& pw = propertyWorkArrays();
    const PropertyWorkArrays::ThxCurve& c = pw.Curves(i);
    const PropertyWorkArrays::CurveDerivatives& d = pw.Derivatives(i);
    const Int nL = ClampCount(pw.LiquidPointCount(i), PropertyWorkArrays::TablePoints);
    const Int nV = ClampCount(pw.VapourPointCount(i), PropertyWorkArrays::TablePoints);
    const Int nX = ClampCount(c.LevelPointCount, PropertyWorkArrays::CurveSlots);
    const Int b1 = c.LevelBubbleIndex;
    const Int b2 = c.LevelDewIndex;
    ResultsBlockWriter w(unit);
    WriteRecords(unit, "(A,I2,3X,A)",
                 {" %%PROP Stream ", s, NameText(propertyInputStore().StreamDataSetNames(i).view())});
    const Real liquidStart = kPropSizeBase + 1;
    const Real vapourStart = liquidStart + kNumbersPerPoint * nL;
    const Real twoPhaseStart = vapourStart + kNumbersPerPoint * nV;
    // The set's non-Newtonian input as the property input keeps it: the code
    // word of its line 305 (0 none, 1 line 305, 2 two exponents, 3 lines 318
    // and 319), then in row 6 the reference shear rate and the two exponents.
    const PropertyInputStore& in = propertyInputStore();
    WriteRowOf(w, {static_cast<Real>(kPropSizeBase + kNumbersPerPoint * (nL + nV + nX)), Real(s), Real(level), Real(i),
                   pw.LevelPressure(i), Real(in.Line305Code(i))});
    WriteRowOf(w, {liquidStart, Real(kNumbersPerPoint), Real(nL), vapourStart, Real(kNumbersPerPoint), Real(nV)});
    WriteRowOf(w, {twoPhaseStart, Real(kNumbersPerPoint), Real(nX), Real(b1), Real(b2)});
    const Int source = pw.SetStreamDataSource(i);
    WriteRowOf(w, {Real(pw.SetPhaseIndicator(i)), kResultsFill, pw.StreamMolecularWeight(s),
                   Real(pw.PressureDependenceCode(i)), Real(source < 0 ? kNegativeSourceBase - source : source),
                   Real(pw.SetDatabankCode(i))});
    Int outputCode = 0;
    for (Int k = 1; k <= PropertyWorkArrays::OutputDigits; ++k)
        outputCode = 10 * outputCode + pw.DataSetOutputCode(k, i);
    // The set's further flag is 0 once the sets are unpacked, as they are in
    // every run of this build.
    WriteRowOf(w, {Real(outputCode), 0.0, Real(pw.ThxCode(i)), Real(pw.PressureDependenceCode(i)),
                   Real(pw.SetComponentCount(i)), Real(pw.StreamFirstComponent(s))});
    // No store of this build holds a further integer word of the set's input:
    // fill.
    WriteRowOf(w, {kResultsFill, in.Line305Values(kLine305ShearRate, i), in.Line305Values(kLine305FirstExponent, i),
                   in.Line305Values(kLine305SecondExponent, i)});
    WriteRowOf(w, {pw.BubbleDewTemperatureGradient(1, i), pw.BubbleDewTemperatureGradient(2, i),
                   pw.BubbleDewEnthalpyGradient(1, i), pw.BubbleDewEnthalpyGradient(2, i), pw.StreamCriticalPressure(s),
                   pw.StreamCriticalTemperature(s)});
    if (nL > 0) {
        w.Comment(" Liq/T        dens.       sp.ht.        visc.      th.con.   surf.tens.");
        for (Int q = 1; q <= nL; ++q) {
            for (Int k = 1; k <= PropertyWorkArrays::LiquidColumns; ++k) w(k) = pw.LiquidTable(q, k, i);
            w.WriteRow();
        }
    }
    if (nV > 0) {
        w.Comment(" Vap/T        dens.       sp.ht.        visc.      th.con.      mol.wt.");
        for (Int q = 1; q <= nV; ++q) {
            for (Int k = 1; k <= PropertyWorkArrays::VapourColumns; ++k) w(k) = pw.VapourTable(q, k, i);
            w(6) = pw.TableMolecularWeight(q, kVapourPhase, i);
            w.WriteRow();
        }
    }
    w.Comment(" 2-ph/T           h            x    Latent heat    dT/dh        dx/dh");
    for (Int j = 1; j <= nX; ++j) {
        w(1) = c.Temperature(j);
        w(2) = c.SpecificEnthalpy(j);
        w(3) = c.Quality(j);
        if (b1 <= j && j <= b2) {
            w(4) = d.EffectiveLatentHeat(j);
            w(5) = d.TemperatureSlope(j);
            w(6) = d.QualitySlope(j);
        }
        w.WriteRow();
    }
    w.End("PROP");
}

void WriteFracBlock(Int unit, Int i, Int s, Int level) {
    const PropertyWorkArrays& pw = propertyWorkArrays();
    const PropertyWorkArrays::ThxCurve& c = pw.Curves(i);
    const Int f0 = pw.StreamFirstComponent(s);
    const Int f1 = pw.StreamLastComponent(s);
    const Int A = f1 - f0 + 1;
    if (f0 < 1 || A < 1 || f1 > PropertyWorkArrays::Components || pw.SetComponentCount(i) == 0) return;
    // The slots of the phase compositions: from the bubble slot (an added
    // bubble point with extrapolated values left out) to the dew slot, or to
    // the last point of a curve without a dew point.
    Int first = std::max<Int>(c.BubbleIndex, 1);
    if (c.BubblePointInsert == kExtrapolatedBubbleSlot && first == 1) first = kExtrapolatedBubbleSlot;
    Int last = c.DewIndex;
    if (last == 0 && c.BubbleIndex != 0) last = c.PointCount;
    last = std::min<Int>(last, PropertyWorkArrays::CurveSlots);
    if (last <= 0) first = last = 0;
    const Int nT = last == 0 ? 0 : std::max<Int>(last - first + 1, 0);
    const Int rowsPerSlot = (A + kCompositionPairsPerRow - 1) / kCompositionPairsPerRow;
    ResultsBlockWriter w(unit);
    w.Tag("FRAC Stream ", s);
    WriteRowOf(w, {Real(kFracSizeBase + kNumbersPerPoint * (A + nT + nT * rowsPerSlot)), Real(s), Real(level), Real(i),
                   c.CurvePressure, Real(kFracDescriptorWord)});
    WriteRowOf(w, {Real(f0), Real(f1), Real(first), Real(last)});
    w.Comment(" source     bank No.        phase       mol.wt    mass frac.   mole frac.");
    for (Int k = f0; k <= f1; ++k)
        WriteRowOf(
            w, {Real(pw.ComponentDataSource(k)), Real(pw.ComponentDatabankCode(k)), Real(pw.ComponentPhaseIndicator(k)),
                pw.ComponentMolecularWeight(k), pw.StreamMassFractions(k, s), pw.StreamMoleFractions(k, s)});
    if (nT > 0) {
        w.Comment("     T        liq.h        vap.h  vap.mol.fr.");
        for (Int j = first; j <= last; ++j)
            WriteRowOf(w, {c.PointTemperature(j), c.LiquidEnthalpy(j), c.VapourEnthalpy(j), c.VapourMoleFraction(j)});
        WriteRecords(unit, "(A,I2,A,I2,A)",
                     {" %* Phase compositions, x1,y1; x2,y2; etc. for ", A, " components,  at ", nT, " T points"});
        // Per slot the liquid and vapour mole fractions of each component in
        // pairs, three pairs a row; the pairs after the last component fill.
        for (Int j = first; j <= last; ++j)
            for (Int r = 0; r < rowsPerSlot; ++r) {
                for (Int q = 1; q <= kCompositionPairsPerRow; ++q) {
                    const Int position = r * kCompositionPairsPerRow + q;
                    if (position > A) break;
                    w(2 * q - 1) = c.LiquidComposition(j, position);
                    w(2 * q) = c.VapourComposition(j, position);
                }
                w.WriteRow();
            }
    }
    w.End("FRAC");
}

}  // namespace

void WriteLayerPatternBlock(Int unit) {
    const LayerPatternCodes& lp = layerPatternCodes;
    if (lp.LayerCodeCount == 0) return;
    const Int count = std::min<Int>(lp.LayerCodeCount, kLayerPositionCapacity);
    ResultsBlockWriter w(unit);
    w.Tag("LAYP");
    std::string line(kPatternLineLength, ' ');
    for (Int position = 1; position <= kLayerPositionCapacity; ++position) {
        char shown = ' ';
        if (position <= count) {
            const Int code = lp.LayerCodes(position);
            // A code outside the layer types shows as a blank.
            if (code >= 1 && code <= kLayerTypeCapacity)
                shown = kLayerCodeCharacters[static_cast<std::size_t>(code - 1)];
        }
        line[static_cast<std::size_t>((position - 1) % kPatternLineLength)] = shown;
        if (position % kPatternLineLength == 0) {
            w.Text(line);
            line.assign(kPatternLineLength, ' ');
        }
    }
    w.End("LAYP");
}

void WriteProcessBlocks(Int unit, Int streamCount) {
    const CalculationStreamData& cs = calculationStreamData;
    const Int n = std::min<Int>(streamCount, kStreamCapacity);
    for (Int s = 1; s <= n; ++s) {
        ResultsBlockWriter w(unit);
        w.Tag("PROC");
        const Real fouling = cs.FoulingResistance(s);
        const Real p1 = cs.InletPressure(s);
        const Real p2 = p1 - cs.AllowedPressureDrop(s);
        const Real T1 = cs.InletTemperature(s);
        const Real T2 = cs.OutletTemperature(s);
        const Real h1 = cs.InletEnthalpy(s);
        const Real x1 = cs.InletQuality(s);
        const Real x2 = cs.OutletQuality(s);
        const Real m = cs.MassFlow(s);
        // The outlet enthalpy from the heat load; a stream without a flow has none.
        const Real h2 = m > 0.0 ? h1 + cs.HeatLoad(s) / m : kResultsFill;
        WriteRowOf(w, {Real(kProcSize), Real(s), Real(cs.HeatBalanceMethod(s)), kResultsFill, kResultsFill, fouling});
        WriteRowOf(w, {p1, T1, h1, x1, m});
        WriteRowOf(w, {p2, T2, h2, x2, m, fouling});
        PhasePropertyRow(w, s, kPhaseEffectiveLiquid, T1, p1, x1 < kVapourQualityLimit);
        PhasePropertyRow(w, s, kPhaseVapour, T1, p1, x1 > kLiquidQualityLimit);
        PhasePropertyRow(w, s, kPhaseEffectiveLiquid, T2, p2, x2 < kVapourQualityLimit);
        PhasePropertyRow(w, s, kPhaseVapour, T2, p2, x2 > kLiquidQualityLimit);
        WriteRowOf(w, {cs.LiquidHeatTransferCoefficient(s), cs.TwoPhaseHeatTransferCoefficient(s),
                       cs.VapourHeatTransferCoefficient(s), cs.HeatTransferMultipliers(s, kHeatTransferLiquid),
                       cs.HeatTransferMultipliers(s, kHeatTransferTwoPhase),
                       cs.HeatTransferMultipliers(s, kHeatTransferVapour)});
        WriteRowOf(w, {kResultsFill, kResultsFill, kResultsFill, kResultsFill, cs.PressureDropMultiplier(s),
                       NegatedOrFill(cs.PresetTemperatureDifference(s))});
        w.End("PROC");
    }
}

void WritePropertyBlocks(Int unit, Int propertyProgramNumber) {
    const PropertyWorkArrays& pw = propertyWorkArrays();
    Int highestStream = 0;
    Int lastSet = 0;
    for (Int i = 1; i <= kDataSetCapacity; ++i) {
        const Int s = pw.SetStream(i);
        if (s == 0) continue;
        highestStream = std::max(highestStream, s);
        lastSet = i;
    }
    {
        ResultsBlockWriter w(unit);
        w.Tag("CONP  - The PPP Control Block");
        const FixedText<80>& id = propertyPackageIdentification.record;
        WriteRowOf(w, {Real(kConpSize), Real(propertyProgramNumber), ReadNumber(id.sub(1, 5)), ReadNumber(id.sub(7, 8)),
                       ReadNumber(id.sub(10, 11)), ReadNumber(id.sub(13, 14))});
        WriteRowOf(w, {Real(highestStream), Real(lastSet)});
        w.End("CONP");
    }
    bool componentsSeen = false;
    for (Int i = 1; i <= kDataSetCapacity; ++i) {
        const Int s = pw.SetStream(i);
        // A set owned by no stream, or by a stream number the stores cannot
        // hold, is not in use.
        if (s < 1 || s > kStreamCapacity) continue;
        const Int first = FirstDataSet(s);
        const Int level = first > 0 ? i - first + 1 : 1;
        WritePropBlock(unit, i, s, level);
        const PropertyWorkArrays::ThxCurve& c = pw.Curves(i);
        WriteStreamThxBlock(unit, i, level, pw.SetPhaseIndicator(i), c.BubblePointInsert, c.DewPointInsert);
        if (FirstComponent(s) != 0) {
            componentsSeen = true;
            WriteFracBlock(unit, i, s, level);
        }
    }
    if (!componentsSeen) return;
    ResultsBlockWriter w(unit);
    w.Tag("CNAM");
    for (Int k = 1; k <= kComponentSetCapacity; ++k) w.Text(propertyInputStore().ComponentDataSetNames(k).view());
    w.End("CNAM");
}

void WriteStreamThxBlock(Int unit, Int dataSet, Int level, Int phase, Int curveCode1, Int curveCode2) {
    const PropertyWorkArrays& pw = propertyWorkArrays();
    const PropertyWorkArrays::ThxCurve& c = pw.Curves(dataSet);
    const Int nX = ClampCount(c.LevelPointCount, PropertyWorkArrays::CurveSlots);
    if (nX == 0) return;
    const Int s = pw.SetStream(dataSet);
    ResultsBlockWriter w(unit);
    WriteRecords(unit, "(A,I2,3X,A)",
                 {" %%STHX Stream ", s, NameText(propertyInputStore().StreamDataSetNames(dataSet).view())});
    WriteRowOf(w, {Real(phase == kTwoPhase ? kThxSizeWithQualities : kThxSize), Real(s), Real(level), Real(dataSet),
                   Real(phase)});
    WriteRowOf(w, {Real(curveCode1), Real(curveCode2)});
    // An even grid over the curve's enthalpy span with a margin at each end,
    // each curve enthalpy then put in place of the grid point nearest it past
    // the previous one, so that every curve point is on the grid in order;
    // the last grid point stays.
    RealArray1<kGridPoints> H{FillWith, 0.0};
    const Real hFirst = c.SpecificEnthalpy(1);
    const Real hLast = c.SpecificEnthalpy(nX);
    const Real margin = kGridMargin * (hLast - hFirst);
    H(1) = hFirst - margin;
    const Real step = ((hLast + margin) - H(1)) / (kGridPoints - 1);
    for (Int k = 2; k <= kGridPoints; ++k) H(k) = H(k - 1) + step;
    Int k = 1;
    for (Int m = 1; m <= nX; ++m) {
        Real best = 1e20;
        while (k <= kGridPoints - 1 && std::abs(c.SpecificEnthalpy(m) - H(k)) < best) {
            best = std::abs(c.SpecificEnthalpy(m) - H(k));
            ++k;
        }
        H(k - 1) = c.SpecificEnthalpy(m);
    }
    RealArray1<kGridPoints> T{FillWith, kResultsFill};
    RealArray1<kGridPoints> x{FillWith, kResultsFill};
    constexpr Int kRefine = 1;
    for (Int g = 1; g <= kGridPoints; ++g) {
        Real h = H(g);
        Real dTdh = 0.0;
        Int status = kStateValid;
        ComputeStreamState(s, kRefine, kStateGivenEnthalpy, pw.LevelPressure(dataSet), T(g), h, x(g), dTdh, status);
    }
    const auto writeColumn = [&w](const RealArray1<kGridPoints>& v) {
        for (Int g = 1; g <= kGridPoints; ++g) {
            w((g - 1) % kResultsRowPlaces + 1) = v(g);
            if (g % kResultsRowPlaces == 0) w.WriteRow();
        }
    };
    w.Comment(" Temperatures");
    writeColumn(T);
    w.Comment(" Specific enthalpies");
    writeColumn(H);
    if (phase == kTwoPhase) {
        w.Comment(" Qualities");
        writeColumn(x);
    }
    w.End("STHX");
}

std::string GetStreamName(Int stream) {
    const Int first = FirstDataSet(stream);
    if (first < 1 || first > kDataSetCapacity) return std::string(kNameLength, ' ');
    return std::string(propertyInputStore().StreamDataSetTitles(first).view());
}

void SetStreamName(Int stream, std::string_view name) {
    const Int first = FirstDataSet(stream);
    if (first < 1 || first > kDataSetCapacity) return;
    propertyInputStore().StreamDataSetTitles(first).assign(name);
}

}  // namespace pf
