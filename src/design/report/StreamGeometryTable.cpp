/*
 * Prints the geometry, pressure drop and heat transfer part of the design results for one group of
 * stream columns. ComputeStreamGeometryWork runs first, over all streams, and turns the design
 * case, the layout arguments and the case results into a StreamGeometryWork.
 * WriteStreamGeometryTable then prints a group from that work, the case and the shared stream and
 * fin stores. Two flags in the work, for layer sharing and for fractions of the actual drop, are
 * settled over all streams, so they shape the rows of each group alike. Values stay in SI until a
 * row divides them by its unit factor.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "design/report/DesignResultsTables.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "support/Record.hpp"

namespace pf {

namespace {

// Fields are 14 characters behind a 23-character label. Where a label runs longer, the first field
// is narrowed by the same amount.
constexpr Int kStreamWidth = 14;
// Columns of the case's pressure-drop fractions.
constexpr Int kDistributorIn = 1;
constexpr Int kDistributorOut = 2;
constexpr Int kNozzleIn = 3;
constexpr Int kNozzleOut = 4;
// The two columns with gravity include the friction of columns 1 and 2, so gravity alone is found
// by subtraction.
constexpr Int kDistributorInWithGravity = 5;
constexpr Int kDistributorOutWithGravity = 6;
//! The column of the main fin's gravitational change in the case's end values.
constexpr Int kMainFinGravity = 3;
//! A fraction of the allowed drop at or below this is too small to scale by.
constexpr Real kLeastDropFraction = 0.01;
//! Orientation beyond which the exchanger stands vertical.
constexpr Real kVerticalBeyond = 0.1;
//! Fin numbers shown: above 0 and below this.
constexpr Int kFinNumberShownBelow = 9999;
// Reynolds numbers from here on print as " >1.E6", which fills the same six characters. Just below
// it, 999998.7 rounds to 999999 and still fits.
constexpr Real kLargestReynolds = 999999.0;
// Prandtl numbers up to this value print with three decimals, larger ones with two, so both stay
// within six characters.
constexpr Real kPrandtlTwoDecimalsAbove = 9.9;
// Largest value that six characters hold with two decimals.
constexpr Real kLargestPrandtl = 999.99;
// Largest value that fits the four characters behind the slash.
constexpr Real kLargestLoadRatio = 9.99;

//! Header types whose dimension is the distributor length, not the port width.
bool HeaderMeasuredByLength(Int code) {
    // The sign tells only the hand of the distributor, so -6 and 6 are measured alike.
    const Int c = std::abs(static_cast<int>(code));
    return c == 4 || c == 6 || c == 14 || c == 16;
}

// Codes run by sign and size, and the order of the tests decides. Code 14 first becomes " LHSIDE/"
// and then "   TWIN/"; code 12 goes the same way to "TWINEND/"; code -3 matches only " MIDEND/".
// Code 0 matches nothing and stays blank. Each text is eight characters, so the numeric code
// printed behind it stays aligned.
FixedText<8> DistributorTypeText(Int c) {
    // Each later match replaces the text before it.
    const char* text = "        ";
    if (c > 3) text = " LHSIDE/";
    if (std::abs(static_cast<int>(c)) == 3) text = " MIDEND/";
    if (c == 2) text = " LH-END/";
    if (std::abs(static_cast<int>(c)) == 1) text = "    END/";
    if (c == -2) text = " RH-END/";
    if (c < -3) text = " RHSIDE/";
    if (c > 13) text = "   TWIN/";
    if (c == 12) text = "TWINEND/";
    return FixedText<8>(text);
}

// Type 0 names no fin and gives blanks. The range test has to come before the array is indexed.
FixedText<5> FinTypeName(Int t) {
    constexpr const char* kNames[] = {"     ", "PLAIN", "PERF.", "SERR.", " WAVY"};
    if (t < 0 || t > 4) return {};
    return FixedText<5>(kNames[t]);
}

// Gives nine characters in each case. In a vertical exchanger the sign of the orientation decides
// which end is up: A to B runs down for a positive orientation and up for a negative one. With
// orientation -1 and direction 1, a hot stream reads "   HOT/UP". Within 0.1 of zero, the ends are
// named instead. A direction of 0 would read as B to A, so absent streams must be skipped by the
// caller.
const char* DirectionText(Real orientation, bool hot, Int direction) {
    const bool aToB = direction > 0;
    if (orientation > kVerticalBeyond) {
        if (aToB) return hot ? " HOT/DOWN" : "COLD/DOWN";
        return hot ? "   HOT/UP" : "  COLD/UP";
    }
    // Mirror of the block above, with up and down exchanged.
    if (orientation < -kVerticalBeyond) {
        if (aToB) return hot ? "   HOT/UP" : "  COLD/UP";
        return hot ? " HOT/DOWN" : "COLD/DOWN";
    }
    if (aToB) return hot ? "  HOT/A-B" : " COLD/A-B";
    return hot ? "  HOT/B-A" : " COLD/B-A";
}

// The slot is checked before it indexes the store, since a stream may have no fin assigned. A fin
// number 12 gives "  12/"; numbers of 0 or less and from 9999 up are not shown.
FixedText<5> FinNumberText(Int slot) {
    if (slot < 1 || slot > kFinSlotCapacity) return {};
    const Int number = calculationStreamData.FinCodeNumber(slot);
    if (number <= 0 || number >= kFinNumberShownBelow) return {};
    return FixedText<5>(FormatRecord("(I4,'/')", {number}));
}

//! a / b, or 0 when b is 0.
Real Quotient(Real a, Real b) { return b != 0.0 ? a / b : 0.0; }

// Halves round away from zero, so 2.5 layers print as 3.
Int Rounded(Real v) { return static_cast<Int>(std::round(v)); }

// The field function receives the stream number, not the position in the group, and must return 14
// characters to keep the columns aligned.
template <typename Field>
void WriteRow(Int unit, const ColumnGroup& group, std::string label, Field field) {
    for (Int s = group.first; s <= group.last; ++s) label += field(s);
    WriteLine(unit, label);
}

//! The same with a first stream edited apart from the others.
template <typename Field>
void WriteRowFirstApart(Int unit, const ColumnGroup& group, std::string label, Field field) {
    // The flag lets a field give up characters to a long label. " NO.LAYERS PER EXCHANGER " has 25
    // characters, so its first field takes 12, and the second column starts at 37 as in other
    // rows.
    for (Int s = group.first; s <= group.last; ++s) label += field(s, s == group.first);
    WriteLine(unit, label);
}

//! The line cut to the label and the group's fields.
std::string Cut(std::string line, const ColumnGroup& group) {
    // Works both ways: a longer line is cut, a shorter one is filled with blanks.
    line.resize(static_cast<std::size_t>(23 + kStreamWidth * group.Streams()), ' ');
    return line;
}

//! A pair of pressure-drop fractions, in and out.
std::string FractionPair(Real a, Real b) { return FormatRecord("(F8.3,'/',F5.3)", {a, b}); }

//! The fractions of the actual pressure drop used in each part of the stream,
//! friction and gravity apart when the gravity head is split off.
void WriteActualFractionRows(Int unit, const ColumnGroup& g, const StreamGeometryWork& w) {
    const CalculationStreamData& cs = calculationStreamData;
    WriteLine(unit, " FRACTION OF ACTUAL DP USED ");
    // With type 0 the distributor fractions print as a single pair. Otherwise friction and gravity
    // get their own rows for the main fin and for the distributors.
    if (cs.PressureDropType == 0) {
        WriteRow(unit, g, "    IN DISTRIBS.IN/OUT ", [&](Int s) {
            return FractionPair(w.actualFraction(s, kDistributorIn), w.actualFraction(s, kDistributorOut));
        });
    } else {
        WriteRow(unit, g, "     FRIC. IN MAIN FIN ",
                 [&](Int s) { return FormatRecord("(F14.3)", {w.frictionMainFin(s)}); });
        // The gravity rows leave the fields of streams without gravity blank.
        const auto gravityField = [&](Int s, const std::string& text) {
            return cs.GravityHeadFlag(s) == 0 ? std::string(kStreamWidth, ' ') : text;
        };
        WriteRow(unit, g, "     GRAV. IN MAIN FIN ",
                 [&](Int s) { return gravityField(s, FormatRecord("(F14.3)", {w.gravityMainFin(s)})); });
        WriteRow(unit, g, "  FRIC.IN DISTS.IN/OUT ", [&](Int s) {
            return FractionPair(w.frictionDistributor(s, kInletEnd), w.frictionDistributor(s, kOutletEnd));
        });
        WriteRow(unit, g, "  GRAV.IN DISTS.IN/OUT ", [&](Int s) {
            return gravityField(s,
                                FractionPair(w.gravityDistributor(s, kInletEnd), w.gravityDistributor(s, kOutletEnd)));
        });
    }
    // Nozzle fractions have no separate gravity part, so this row is common to both forms.
    WriteRow(unit, g, "    IN NOZZLES  IN/OUT ",
             [&](Int s) { return FractionPair(w.actualFraction(s, kNozzleIn), w.actualFraction(s, kNozzleOut)); });
}

//! The Reynolds and Prandtl numbers at the main fin's ends, each phase where
//! present.
void WriteFlowGroupRows(Int unit, const ColumnGroup& g, const DesignCase& dc, const GroupPhaseFlags& phases,
                        const DesignStreamInts& direction) {
    const CalculationStreamData& cs = calculationStreamData;
    // These captions have 24 characters, one more than the label width. The last is a blank, which
    // the first stream's field overwrites.
    std::string reLiquid = " Re(liq,MainFin)IN/OUT  ", reVapour = " Re(vap,MainFin)IN/OUT  ";
    std::string prLiquid = " Pr (liq.)      IN/OUT  ", prVapour = " Pr (vap.)      IN/OUT  ";
    for (std::string* line : {&reLiquid, &reVapour, &prLiquid, &prVapour})
        line->resize(static_cast<std::size_t>(23 + kStreamWidth * g.Streams()), ' ');
    // The comparison comes before rounding, so huge values never reach the conversion to an
    // integer.
    const auto reynolds = [](Real re) {
        return re < kLargestReynolds ? FormatRecord("(I6)", {Rounded(re)}) : std::string(" >1.E6");
    };
    const auto prandtl = [](Real pr) {
        return pr > kPrandtlTwoDecimalsAbove ? FormatRecord("(F6.2)", {std::min(kLargestPrandtl, pr)})
                                             : FormatRecord("(F6.3)", {pr});
    };
    // The four lines are filled side by side, one stream at a time, by overwriting characters in
    // place. That needs the lines at full length beforehand, which the resize above provides.
    for (Int s = g.first; s <= g.last; ++s) {
        // Position in the group, not the stream number, sets the column: for the second stream the
        // field starts at index 14 * 2 + 9 = 37.
        const Int k = s - g.first + 1;
        const auto at = static_cast<std::size_t>(kStreamWidth * k + 9);  // character 14k + 10, from 1
        for (std::string* line : {&reLiquid, &reVapour, &prLiquid, &prVapour}) line->replace(at, 14, "       /      ");
        // An absent stream has no flow: its fields keep the bare separator.
        if (direction(s) == 0) continue;
        const Real x[] = {cs.InletQuality(s), cs.OutletQuality(s)};
        for (Int e = kInletEnd; e <= kOutletEnd; ++e) {
            // The slash sits at offset 7, so the inlet takes offsets 1 to 6 and the outlet 8 to
            // 13. For the first stream that means indexes 24 and 30 + 1 = 31.
            const auto field = at + (e == kInletEnd ? 1 : 8);
            // A two-phase end passes this test and the next, and so shows numbers for both phases.
            // A phase absent at an end keeps the blanks beside the slash.
            if (x[e - 1] < kVapourQualityLimit) {
                reLiquid.replace(field, 6, reynolds(dc.EndFlowGroups(s, e, kGroupLiquidReynolds)));
                prLiquid.replace(field, 6, prandtl(dc.EndFlowGroups(s, e, kGroupLiquidPrandtl)));
            }
            if (x[e - 1] > kLiquidQualityLimit) {
                reVapour.replace(field, 6, reynolds(dc.EndFlowGroups(s, e, kGroupVapourReynolds)));
                prVapour.replace(field, 6, prandtl(dc.EndFlowGroups(s, e, kGroupVapourPrandtl)));
            }
        }
    }
    // Both Reynolds rows precede the Prandtl rows, and a phase found nowhere in the group loses
    // its rows altogether.
    if (phases.liquid) WriteLine(unit, Cut(reLiquid, g));
    if (phases.vapour) WriteLine(unit, Cut(reVapour, g));
    if (phases.liquid) WriteLine(unit, Cut(prLiquid, g));
    if (phases.vapour) WriteLine(unit, Cut(prVapour, g));
}

}  // namespace

// Covers streams 1 to streamCount, whatever the later grouping into columns. Pressure terms are
// brought to fractions of the allowed drop first and then rescaled to fractions of the actual
// drop.
void ComputeStreamGeometryWork(const DesignCase& dc, Int streamCount, const StreamLayoutArgs& a,
                               const CaseStreamResultSet& results, StreamGeometryWork& w) {
    const CalculationStreamData& cs = calculationStreamData;
    // Starting from fresh defaults keeps values of an earlier case out, and absent streams keep
    // these defaults. The flags layerSharing and actualFractions are only switched one way in the
    // loop, so they rely on this reset too.
    w = StreamGeometryWork{};
    const bool gravitySplit = cs.PressureDropType > 0;
    for (Int s = 1; s <= streamCount; ++s) {
        if (a.direction(s) == 0) continue;
        // A stream without a layer set is its own main stream. One stream with a set is enough to
        // switch the stream number row to its two-number form for the whole table.
        w.mainStream(s) = a.layerSet(s) != 0 ? a.layerSet(s) : s;
        if (a.layerSet(s) != 0) w.layerSharing = true;
        w.directionText(s) = DirectionText(a.orientation, a.hotCold(s) == 1, a.direction(s));
        const bool withGravity = cs.GravityHeadFlag(s) == 1;
        w.pressureDropType(s) = withGravity ? "(FRIC+GRAV)" : " (FRICTION)";
        const Real fr = dc.CaseFractionOfMaxDp(s);
        const Real dpa = cs.AllowedPressureDrop(s);
        const auto PF = [&](Int k) { return dc.PressureDropFractions(s, k); };
        const CaseStreamResults& keys = results(s);
        // Pressure changes are signed, a loss being negative. Where the gravity flag is set, the
        // used fraction already includes this change; elsewhere it is added separately. With fr
        // 0.8, an allowed drop of 0.5, a gravity change of -0.1 and no acceleration, the total is
        // -0.4 with the flag and -0.5 without.
        w.gravityChange(s) = dc.StreamEndValues(s, 1) + dc.StreamEndValues(s, 2) + dc.StreamEndValues(s, 3);
        // The whole change as the keys give it (`Strm_PressureChange`): the
        // friction, the gravity and the acceleration.
        w.totalChange(s) = (withGravity ? -fr * dpa : -fr * dpa + w.gravityChange(s)) + keys.acceleration;
        // The distributors' friction as the keys give it; the acceleration
        // into and out of the main fin and the friction across an end bar,
        // which the sizing's end losses count there, go with the main fin.
        for (const Int e : {kInletEnd, kOutletEnd}) {
            const Real friction = keys.distributorFriction(e);
            // The sign flips because the friction is a negative change: -0.02 against an allowed
            // 0.5 gives a share of 0.04. A friction not given, or an allowed drop of 0, gives 0.
            w.distributorShare(s, e) = IsValueGiven(friction) ? Quotient(-friction, dpa) : 0.0;
        }
        // Dividing by the used fraction turns a share of the allowed drop into one of the actual
        // drop: at fr 0.8 the factor is 1.25 and a share of 0.04 becomes 0.05. At 0.01 or less the
        // factor stays 1, and the rows of actual fractions are dropped for all streams, not just
        // this one.
        const bool scaled = std::fabs(fr) > kLeastDropFraction;
        const Real c = scaled ? 1.0 / std::fabs(fr) : 1.0;
        if (!scaled) w.actualFractions = false;
        w.actualFraction(s, kDistributorIn) = c * w.distributorShare(s, kInletEnd);
        w.actualFraction(s, kDistributorOut) = c * w.distributorShare(s, kOutletEnd);
        for (const Int k : {kNozzleIn, kNozzleOut}) w.actualFraction(s, k) = c * PF(k);
        if (gravitySplit) {
            // For example, 0.07 with gravity less 0.04 without leaves 0.03 for gravity.
            const Real gravityIn = PF(kDistributorInWithGravity) - PF(kDistributorIn);
            const Real gravityOut = PF(kDistributorOutWithGravity) - PF(kDistributorOut);
            w.frictionDistributor(s, kInletEnd) = c * w.distributorShare(s, kInletEnd);
            w.frictionDistributor(s, kOutletEnd) = c * w.distributorShare(s, kOutletEnd);
            w.gravityDistributor(s, kInletEnd) = c * gravityIn;
            w.gravityDistributor(s, kOutletEnd) = c * gravityOut;
            // As with the distributors, a negative change becomes a positive fraction of the
            // allowed drop.
            const Real gm = Quotient(-dc.StreamEndValues(s, kMainFinGravity), dpa);
            w.gravityMainFin(s) = c * gm;
            // Main fin friction is what remains after the other parts, so the parts add up to fr
            // before scaling. With fr 0.8, gm 0.1, nozzles 0.05 each, distributor friction 0.04
            // each and distributor gravity 0.01 each, 0.5 remains, which scales to 0.625. A change
            // to one of the parts therefore shifts this value as well.
            w.frictionMainFin(s) = c * (fr - gm - PF(kNozzleIn) - PF(kNozzleOut) - w.distributorShare(s, kInletEnd) -
                                        w.distributorShare(s, kOutletEnd) - gravityIn - gravityOut);
        }
        // Each exchanger after the stream's first adds one more pair of end zones: a stream in
        // exchangers 1 to 3 counts two pairs. A stream in a single exchanger gets 0.
        if (dc.SeriesCount > 1)
            w.extraDistributor(s) = static_cast<Real>(dc.LastSeriesUnit(s) - dc.FirstSeriesUnit(s)) *
                                    (dc.EndZoneLength(1) + dc.EndZoneLength(2));
        // The heat-weighted means of the stream's walk along the exchanger,
        // as the keys carry them; 0 where a stream has none.
        const auto given = [](Real v) { return IsValueGiven(v) ? v : 0.0; };
        w.meanDeltaT(s) = given(keys.means.deltaT);
        w.meanCoefficient(s) = given(keys.means.coefficient);
        w.meanFinEfficiency(s) = given(keys.means.finEfficiency);
        // Load per layer relative to the mean layer load: 1200 over 50 * 20 gives 1.2. Without
        // layers or a mean load the quotient is 0.
        w.layerLoadRatio(s) = std::fabs(Quotient(cs.HeatLoad(s), dc.MeanLayerLoad(s) * dc.StreamLayers(s)));
        // The distributor type decides which dimension stands for the header, separately for each
        // end.
        for (Int e = kInletEnd; e <= kOutletEnd; ++e)
            w.headerDimension(s, e) = HeaderMeasuredByLength(dc.DistributorTypeCodes(s, e))
                                          ? dc.DistributorLength(s, e)
                                          : dc.DistributorPortWidth(s, e);
        w.mainFinText(s) = FinNumberText(dc.MainFinSlot(s));
        w.distributorFinText(s) = FinNumberText(dc.DistributorFinSlot(s));
    }
}

// Prints one group and changes neither the case nor the work. The work must already be filled for
// the group's streams, and phases should describe this same group.
void WriteStreamGeometryTable(Int unit, bool thirdUnit, const ColumnGroup& g, const DesignCase& dc,
                              const DesignReportUnits& u, const StreamGeometryWork& w, const GroupPhaseFlags& phases,
                              const DesignStreamInts& direction) {
    const CalculationStreamData& cs = calculationStreamData;
    const FinTypeData& ft = finTypeData;
    const DesignCaseStore& store = designCaseStore;
    // Millimetre rows and inch rows differ in decimals as well as in unit text, so this flag picks
    // both together.
    const bool mm = u.lengthForm == kReportMetricLengths;
    const bool british = u.column == kUnitSystemBritish;
    const bool gravityOption = cs.PressureDropType > 0;
    const std::string lengthEdit = mm ? "(F14.0)" : "(F14.1)";
    const char* lengthUnit = mm ? "mm " : "in ";
    const auto length = [&](Real v) { return FormatRecord(lengthEdit, {v / u.length}); };

    if (g.index > 0) WriteRow(unit, g, " ----------------------", [](Int) { return std::string(kStreamWidth, '-'); });
    // The longer caption with two numbers needs a narrower first field, hence the separate row
    // writer.
    if (!w.layerSharing)
        WriteRow(unit, g, " STREAM NUMBER         ", [](Int s) { return FormatRecord("(12X,I2)", {s}); });
    else
        WriteRowFirstApart(unit, g, " STREAM/MAIN STR.IN LAYER", [&](Int s, bool first) {
            return FormatRecord(first ? "(I8,' /',I2)" : "(I10,' /',I2)", {s, w.mainStream(s)});
        });
    WriteRow(unit, g, std::string(23, ' '), [&](Int s) { return "     " + std::string(w.directionText(s).view()); });
    // Only exchangers in series give a stream a range to show.
    if (dc.SeriesCount > 1)
        WriteRow(unit, g, " PRESENT IN EXCHANGERS ", [&](Int s) {
            return FormatRecord("(I9,' - ',I2)", {dc.FirstSeriesUnit(s), dc.LastSeriesUnit(s)});
        });
    WriteRowFirstApart(unit, g, " NO.LAYERS PER EXCHANGER ", [&](Int s, bool first) {
        return FormatRecord(first ? "(7X,I5)" : "(9X,I5)", {Rounded(dc.StreamLayers(s))});
    });
    WriteRowFirstApart(unit, g, "  D-BANKED/REDISTRIBUTED ", [&](Int s, bool first) {
        return FormatRecord(first ? "(I6,' /',I4)" : "(I8,' /',I4)",
                            {Rounded(dc.DoubleBankedLayers(s)), Rounded(dc.RedistributedLayers(s))});
    });
    WriteRow(unit, g, mm ? " SURFACE AREA       m2 " : " SURFACE AREA      ft2 ",
             [&](Int s) { return FormatRecord(mm ? "(F14.2)" : "(F14.1)", {dc.StreamSurfaceArea(s) / u.area}); });
    WriteRow(unit, g, mm ? " HOLD UP VOLUME     m3 " : " HOLD UP VOLUME    ft3 ",
             [&](Int s) { return FormatRecord(mm ? "(F14.4)" : "(F14.3)", {dc.StreamHoldUpVolume(s) / u.volume}); });
    // The length rows run through the stream's path: dead zone, distributor and main fin before
    // the effective length, then the same parts in reverse order after it.
    WriteRow(unit, g, std::string(" LENGTH - DEAD ZONE ") + lengthUnit,
             [&](Int s) { return length(dc.DeadZoneBefore(s)); });
    WriteRow(unit, g, std::string("        DISTRIBUTOR ") + lengthUnit,
             [&](Int s) { return length(dc.DistributorBefore(s)); });
    WriteRow(unit, g, std::string("        MAIN FIN    ") + lengthUnit,
             [&](Int s) { return length(dc.MainFinBefore(s)); });
    WriteRow(unit, g, std::string(" EFFECTIVE MAIN FIN ") + lengthUnit,
             [&](Int s) { return length(dc.EffectiveMainFin(s)); });
    WriteRow(unit, g, std::string("        MAIN FIN    ") + lengthUnit,
             [&](Int s) { return length(dc.MainFinAfter(s)); });
    WriteRow(unit, g, std::string("        DISTRIBUTOR ") + lengthUnit,
             [&](Int s) { return length(dc.DistributorAfter(s)); });
    if (dc.SeriesCount > 1)
        WriteRow(unit, g, "       EXTRA DISTRIBS. ", [&](Int s) { return length(w.extraDistributor(s)); });
    WriteRow(unit, g, std::string("          DEAD ZONE ") + lengthUnit,
             [&](Int s) { return length(dc.DeadZoneAfter(s)); });
    for (Int e = kInletEnd; e <= kOutletEnd; ++e)
        WriteRowFirstApart(unit, g, e == kInletEnd ? " INLET DISTRIB:TYPE/CODE" : " OUTLET DIST:  TYPE/CODE",
                           [&](Int s, bool first) {
                               // Eight characters of text and two of code leave four blanks to
                               // reach 14, or three for the first stream, whose caption has 24
                               // characters.
                               const Int code = dc.DistributorTypeCodes(s, e);
                               return std::string(first ? 3 : 4, ' ') + std::string(DistributorTypeText(code).view()) +
                                      FormatRecord("(I2)", {code});
                           });
    // Millimetres are rounded to whole numbers and inches keep one decimal; both forms fill 14
    // characters.
    const auto pair = [&](Real in, Real out) {
        return mm ? FormatRecord("(I9,'/',I4)", {Rounded(in / u.length), Rounded(out / u.length)})
                  : FormatRecord("(F9.1,'/',F4.1)", {in / u.length, out / u.length});
    };
    WriteRow(unit, g, std::string(" HEADER DIAM.IN/OUT ") + lengthUnit,
             [&](Int s) { return pair(w.headerDimension(s, kInletEnd), w.headerDimension(s, kOutletEnd)); });
    WriteRow(unit, g, std::string(" NOZZLE DIAM.IN/OUT ") + lengthUnit,
             [&](Int s) { return pair(dc.NozzleDiameter(s, kInletEnd), dc.NozzleDiameter(s, kOutletEnd)); });
    // Exchangers in parallel share the nozzles of a unit; a unit holds at least one.
    const Real perUnit = std::max(1.0, distributorWork.ExchangersPerUnit);
    // Whole units only: 5 exchangers in parallel with 2 per unit give 2. The lower bound of 1 on
    // both quantities avoids a division by zero and leaves the nozzle count unchanged for a single
    // exchanger.
    const Real units = std::max(1.0, std::trunc(dc.ParallelCount / perUnit));
    WriteRow(unit, g, " NOZZLES/UNIT.IN/OUT   ", [&](Int s) {
        return FormatRecord("(F9.1,'/',F4.1)", {static_cast<Real>(dc.NozzleCount(s, kInletEnd)) / units,
                                                static_cast<Real>(dc.NozzleCount(s, kOutletEnd)) / units});
    });
    // Makes 13 characters: five for the number, two for the slot, a blank and five for the type.
    // The caller adds a leading blank where there is room. A slot outside the store counts as type
    // 0.
    const auto finField = [&](Int slot, const FixedText<5>& number) {
        const Int t = slot >= 1 && slot <= kFinSlotCapacity ? ft.FinType(slot) : 0;
        return std::string(number.view()) + FormatRecord("(I2)", {slot}) + " " + std::string(FinTypeName(t).view());
    };
    WriteRow(unit, g, " MAIN FINS - NO./TYPE  ",
             [&](Int s) { return " " + finField(dc.MainFinSlot(s), w.mainFinText(s)); });
    // Guards the fin store against slots out of range, so a stream without a fin prints zeros.
    const auto finValue = [&](Int slot, auto get) { return slot >= 1 && slot <= kFinSlotCapacity ? get(slot) : 0.0; };
    WriteRow(unit, g, mm ? "   HEIGHT           mm " : "   HEIGHT           in ", [&](Int s) {
        return FormatRecord(mm ? "(F14.2)" : "(F14.3)",
                            {finValue(dc.MainFinSlot(s), [&](Int f) { return ft.FinHeight(f); }) / u.length});
    });
    // Taking the slot lookup as an argument lets the main and the distributor fins share captions
    // and number formats.
    const auto frequencyRow = [&](auto slotOf) {
        WriteRow(unit, g, mm ? "   FREQUENCY    fins/m " : "   FREQUENCY       fpi ", [&](Int s) {
            return FormatRecord(mm ? "(F14.0)" : "(F14.1)",
                                {finValue(slotOf(s), [&](Int f) { return ft.FinFrequency(f); }) / u.finFrequency});
        });
    };
    const auto thicknessRow = [&](auto slotOf) {
        WriteRow(unit, g, mm ? "   THICKNESS        mm " : "   THICKNESS        in ", [&](Int s) {
            return FormatRecord(mm ? "(F14.3)" : "(F14.4)",
                                {finValue(slotOf(s), [&](Int f) { return ft.FinThickness(f); }) / u.length});
        });
    };
    const auto mainSlot = [&](Int s) { return dc.MainFinSlot(s); };
    const auto distributorSlot = [&](Int s) { return dc.DistributorFinSlot(s); };
    frequencyRow(mainSlot);
    thicknessRow(mainSlot);
    // This caption has 24 characters, so the first stream goes without the leading blank.
    WriteRowFirstApart(unit, g, " DISTRIB.FINS - NO./TYPE", [&](Int s, bool first) {
        return (first ? "" : " ") + finField(dc.DistributorFinSlot(s), w.distributorFinText(s));
    });
    frequencyRow(distributorSlot);
    thicknessRow(distributorSlot);
    // These thicknesses belong to the exchanger and not to a stream, so they are printed once, in
    // the first group.
    if (g.index == 0) {
        const Real side = store.SideBarWidth / u.length;
        const Real parting = store.PartingSheetThickness / u.length;
        const Real cap = store.CapSheetThickness / u.length;
        WriteRecords(unit,
                     british ? "(' [ SIDE BARS ',F5.2,' in :  PARTING SHEETS ',F5.3,'in :  CAP SHEETS ',F5.3,'in ]')"
                             : "(' [ SIDE BARS ',F5.1,' mm :  PARTING SHEETS ',F5.2,'mm :  CAP SHEETS ',F5.2,'mm ]')",
                     {side, parting, cap});
    }
    // The blank line is left out only when thirdUnit is set and there are no gravity rows.
    if (!(thirdUnit && !gravityOption)) WriteLine(unit, "");

    const char* dpLabel = u.column == kUnitSystemSI        ? " PRESSURE DROP(DP) bar "
                          : u.column == kUnitSystemBritish ? " PRESSURE DROP(DP) psi "
                                                           : " PRESSURE DROP kgf/cm2 ";
    const char* pressureEdit = british ? "(F14.3)" : "(F14.4)";
    // The case holds the drop as a fraction of the allowed one: 0.8 of an allowed 0.5 prints as
    // 0.4, before unit conversion.
    WriteRow(unit, g, dpLabel, [&](Int s) {
        return FormatRecord(pressureEdit, {dc.CaseFractionOfMaxDp(s) * cs.AllowedPressureDrop(s) / u.pressure});
    });
    if (gravityOption)
        WriteRow(unit, g, "    TYPE OF PRESS.DROP ",
                 [&](Int s) { return "   " + std::string(w.pressureDropType(s).view()); });
    WriteRowFirstApart(unit, g, " FRACTION OF MAX.DP USED ", [&](Int s, bool first) {
        return FormatRecord(first ? "(F12.3)" : "(F14.3)", {dc.CaseFractionOfMaxDp(s)});
    });
    // These shares refer to the allowed drop, as does the row above, whereas the optional block
    // after the nozzles refers to the actual drop.
    WriteRow(unit, g, "    IN DISTRIBS.IN/OUT ",
             [&](Int s) { return FractionPair(w.distributorShare(s, kInletEnd), w.distributorShare(s, kOutletEnd)); });
    WriteRow(unit, g, "    IN NOZZLES  IN/OUT ", [&](Int s) {
        return FractionPair(dc.PressureDropFractions(s, kNozzleIn), dc.PressureDropFractions(s, kNozzleOut));
    });
    if (w.actualFractions) WriteActualFractionRows(unit, g, w);
    const char* gravityLabel = u.column == kUnitSystemSI        ? " GRAV.PRESS.CHANGE bar "
                               : u.column == kUnitSystemBritish ? " GRAV.PRESS.CHANGE psi "
                                                                : " GRAV.PR.CHNGE kgf/cm2 ";
    WriteRow(unit, g, gravityLabel,
             [&](Int s) { return FormatRecord(pressureEdit, {w.gravityChange(s) / u.pressure}); });
    // The ditto mark in the caption stands for the unit of the gravity row, so the two rows must
    // stay together and share one format.
    WriteRow(unit, g, " TOTAL PRESS.CHANGE  \" ",
             [&](Int s) { return FormatRecord(pressureEdit, {w.totalChange(s) / u.pressure}); });
    // Only the outlet value is capped, because it has five characters against the inlet's eight.
    const auto velocities = [&](Real in, Real out) {
        return british ? FormatRecord("(F8.1,'/',F5.1)", {in / u.velocity, std::min(999.9, out / u.velocity)})
                       : FormatRecord("(F8.2,'/',F5.2)", {in / u.velocity, std::min(99.99, out / u.velocity)});
    };
    WriteRow(unit, g, british ? " NOZZ.VEL: IN/OUT ft/s " : " NOZZLE VEL:IN/OUT m/s ",
             [&](Int s) { return velocities(dc.NozzleVelocity(s, kInletEnd), dc.NozzleVelocity(s, kOutletEnd)); });
    WriteRow(unit, g, " MAIN FIN VEL:IN/OUT \" ",
             [&](Int s) { return velocities(dc.MainFinVelocity(s, kInletEnd), dc.MainFinVelocity(s, kOutletEnd)); });

    WriteFlowGroupRows(unit, g, dc, phases, direction);

    // Inch rows with absolute temperatures show the difference in kelvins, as
    // the temperatures above it: the label follows the scale, not the lengths.
    WriteRow(unit, g, mm || u.kelvin ? " HEAT TRANS.DELTA-T  K " : " HEAT TRANS.DELTA-T  F ", [&](Int s) {
        // A temperature difference needs the scale's factor but never its offset. Metric rows
        // print the stored kelvins directly.
        return FormatRecord("(F14.2)", {mm ? w.meanDeltaT(s) : w.meanDeltaT(s) / u.temperature.factor});
    });
    const char* coefficientLabel = u.column == kUnitSystemSI        ? " MEAN H.T.COEF. W/m2/K "
                                   : u.column == kUnitSystemBritish ? " MEAN H.T.C. Btu/hft2F "
                                                                    : " MEAN H.T.C. kCal/hm2K ";
    WriteRow(unit, g, coefficientLabel,
             [&](Int s) { return FormatRecord("(F14.0)", {w.meanCoefficient(s) / u.coefficient}); });
    WriteRow(unit, g, " MEAN FIN EFFICIENCY - ",
             [&](Int s) { return FormatRecord("(F14.3)", {w.meanFinEfficiency(s)}); });
    // Only the second ratio is capped, having four characters. The caption has 26, so the first
    // stream's field shrinks to 11.
    WriteRowFirstApart(unit, g, " RELATIVE HEAT LOADS/LAYER", [&](Int s, bool first) {
        return FormatRecord(first ? "(F6.2,'/',F4.2)" : "(F9.2,'/',F4.2)",
                            {dc.RelativeLayerLoad(s), std::min(w.layerLoadRatio(s), kLargestLoadRatio)});
    });
    WriteRow(unit, g, " SURFACE AREA MARGIN - ",
             [&](Int s) { return FormatRecord("(F14.3)", {dc.StreamAreaMargin(s)}); });
}

}  // namespace pf
