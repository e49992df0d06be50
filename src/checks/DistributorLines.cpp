// The distributor lines 141 to 146: for every distributor set and each of its
// four ends (inlet, outlet, redistributor, intermediate) the stream, the
// distributor type, the header location, the pad fins, lengths A and B, the
// redistributor's header and draw-off, the nozzles and the header number; and
// from them per end the core opening, the header internal diameter and the
// width factor.
#include <algorithm>

#include "checks/InputChecks.hpp"
#include "checks/LayerElements.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomStrWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/DrawOffTableWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"

namespace pf {

namespace {

constexpr Int kSets = decltype(ArrayModel::Idistrib)::Extent3;

// The use of the given geometry (kIoptionDesignUseGeometry) that leaves the
// distributors to the given geometry: nothing of them is checked.
constexpr Int kUseGivenGeometry = 1;
constexpr Int kUseGivenGeometryAndDistributors = 4;

// Working values when the core is not dimensioned yet [m].
constexpr Real kAssumedCoreLength = 6.0;
constexpr Real kAssumedEffectiveWidth = 1.2;
//! The header internal diameter exceeds the core opening by this much [m].
constexpr Real kHeaderAllowance = 0.03;

// Distributor types (kIdistribType) as these checks treat them; what each type
// is belongs to the geometry preparation and the hydraulics.
constexpr Int kLowestType = 1;
constexpr Int kHighestType = 9;
constexpr Int kFixedHeaderType = 3;  //!< header location 3, never asked
constexpr Int kLowestIntermediateType = 4;

// Redistributor header types (kIdistribHeaderType).
constexpr Int kSharedHeader = 1;
constexpr Int kOwnHeader = 2;  //!< its own header and nozzle, through which a draw-off leaves

//! Layer element codes (kIdistribElementType) from this one on are the twin
//! headers of crossflow inlets and outlets.
constexpr Int kFirstTwinHeaderElement = kCrossflowInlet;

//! What every end of every set reads.
struct Context {
    Int N = 0;  //!< streams
    bool design = false;
    Int exchangerType = 0;
    Real L = 0.0;                         //!< core length, or the assumed one [m]
    Real W = 0.0;                         //!< effective width, or the assumed one [m]
    Real storedWidth = 0.0;               //!< the effective width as held [m]
    Real R = 1.0;                         //!< exchangers in parallel per unit
    ItemRule ruleD = ItemRule::Required;  //!< required in a rating run, optional in a design
    Int drawOffRecords = 0;
};

ItemAddress DistributorItem(Int line, Int item, Int set) { return {kInputGroupDistributors, line, item, set}; }

//! A small length [m] judged against its permitted and expected ranges.
constexpr ItemBounds Length(Permitted permitted, Expected expected) {
    return Quantity(kKindSmallLength, permitted, expected);
}

//! The stream of end J of set K, checked where it is asked for; 0 when the
//! end has none.
Int StreamOfEnd(const Context& c, Int K, Int J, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Int N = c.N;
    Int& stream = am.Idistrib(kIdistribStream, J, K);
    const ItemAddress streamItem = DistributorItem(146, 3, K);
    if (J <= 2) {
        if (K <= N) {
            stream = K;
            CheckInputItem(streamItem, ItemRule::IntegerDefault, CodeRange(K, K), stream, status);
            return K;
        }
        if (stream > 0) {
            const Int s = stream;
            CheckInputItem(streamItem, ItemRule::IntegerDefault, CodeRange(s, s), stream, status);
            return s;
        }
        CheckInputItem(streamItem, ItemRule::Required, CodeRange(1, N), stream, status);
        Int& outletStream = am.Idistrib(kIdistribStream, kOutletEndOfSet, K);
        if (outletStream == 0) outletStream = stream;
        return stream;
    }
    Int& redistributorStream = am.Idistrib(kIdistribStream, kRedistributorEnd, K);
    Int& intermediateStream = am.Idistrib(kIdistribStream, kIntermediateEnd, K);
    if (J == kIntermediateEnd) return intermediateStream;
    const Int s = redistributorStream != 0 ? redistributorStream : intermediateStream;
    const ItemAddress redistributorItem = DistributorItem(146, 1, K);
    if (s == 0) {
        CheckInputItem(redistributorItem, ItemRule::Optional, CodeRange(1, N), redistributorStream, status);
    } else {
        // Any stream may be named; the stream of the end is expected. Omitted,
        // the redistributor keeps the stream it holds (none when only the
        // intermediate end has one).
        const ItemBounds anyStream{kIntegerRange, 0, static_cast<Real>(s), static_cast<Real>(s), static_cast<Real>(N)};
        CheckInputItem(redistributorItem, ItemRule::IntegerDefault, anyStream, redistributorStream, status);
    }
    if (intermediateStream == 0) intermediateStream = redistributorStream;
    return redistributorStream;
}

//! The distributor type of the end (item 1 of its line, 143.6 at the redistributor).
void CheckType(const Context& c, Int K, Int J, Int s, Int E, RunStatus& status) {
    ArrayModel& am = arrayModel;
    Int& type = am.Idistrib(kIdistribType, J, K);
    const ItemAddress at = DistributorItem(140 + J, J == kRedistributorEnd ? 6 : 1, K);
    const bool drawOffs = am.Istream(kIstreamDrawOffCount, s) > 0;
    if (J <= 2 && E <= 2) {
        ItemRule rule = c.ruleD;
        ItemBounds bounds = CodeRange(kLowestType, kHighestType);
        if (K > c.N && type > 0) rule = ItemRule::IntegerDefault;  // the stream's own set gives the default
        if (c.exchangerType == kTwoStreamUnit && am.Istream(kIstreamCrossflowKind, s) == 0) {
            type = kZoneLengthType;
            rule = ItemRule::IntegerDefault;
            bounds = CodeRange(kDirectType, kZoneLengthType);
        }
        CheckInputItem(at, rule, bounds, type, status);
    } else if (J <= 2 && !c.design) {
        type = (c.exchangerType == kKettleUnit && am.Istream(kIstreamType, s) != kHotStream) ? kDirectType
                                                                                             : kZoneLengthType;
        CheckInputItem(at, ItemRule::IntegerDefault, CodeList(kDirectType, kZoneLengthType), type, status);
    } else if (J == kRedistributorEnd) {
        type = drawOffs ? kHardwayPadDistributor : kRedistributorEndType;
        CheckInputItem(at, ItemRule::IntegerDefault,
                       CodeList(kRedistributorEndType, kHardwayPadDistributor, kDirectType), type, status);
    } else {
        type = kDirectType;
        CheckInputItem(at, drawOffs ? ItemRule::IntegerDefault : ItemRule::Required,
                       CodeRange(kLowestIntermediateType, kDirectType), type, status);
    }
}

//! The header location of an end of the stream's own set (145.J); M is the
//! location of the set's first twin-header end, 0 before it.
void CheckHeaderLocation(const Context& c, Int K, Int J, Int s, Int E, Int T, Int& M, RunStatus& status) {
    ArrayModel& am = arrayModel;
    Int& location = am.Idistrib(kIdistribHeaderLocation, J, K);
    const ItemAddress at = DistributorItem(145, J, K);
    const ItemBounds anyLocation = CodeList(kHeaderSideA, kHeaderSideB, kHeaderBothSides, kHeaderNone);
    const ItemBounds sides = CodeList(kHeaderSideA, kHeaderSideB);
    if (J == kRedistributorEnd) {
        if (T <= kHardwayPadDistributor) {  // a redistributor with a distributor of its own
            CheckInputItem(at, c.ruleD, anyLocation, location, status);
        } else {
            location = kHeaderNone;
            CheckInputItem(at, ItemRule::IntegerDefault, anyLocation, location, status);
        }
    } else if (J == kIntermediateEnd) {
        location = am.Idistrib(kIdistribHeaderLocation, kRedistributorEnd, K);
    } else if (T == kWholeWidthType) {
        location = kHeaderCentral;
        CheckInputItem(at, ItemRule::IntegerDefault, CodeList(kHeaderCentral, kHeaderNone), location, status);
    } else if (T == kFixedHeaderType) {
        location = kHeaderCentral;
    } else if (E >= kFirstTwinHeaderElement && M == 0) {
        ItemRule rule = c.ruleD;
        if (c.exchangerType == kTwoStreamUnit) {
            location = kHeaderSideA;
            rule = ItemRule::IntegerDefault;
        }
        CheckInputItem(at, rule, sides, location, status);
        M = location;
    } else if (E >= kFirstTwinHeaderElement) {
        // The twin headers alternate sides with each pass: after an even
        // number of passes the second is on the side of the first.
        // Without a pass count the second location must be given.
        const Int passes = am.IgeomStr(kIgeomStrPasses, s);
        ItemRule rule = ItemRule::Required;
        if (passes != 0) {
            location = passes % 2 == 0 ? M : kHeaderSideA + kHeaderSideB - M;
            rule = ItemRule::IntegerDefault;
        }
        CheckInputItem(at, rule, sides, location, status);
    } else if (c.exchangerType >= kTwoStreamUnit && am.Istream(kIstreamCrossflowKind, s) == 0 && T >= kDirectType) {
        location = kHeaderCentral;
    } else {
        CheckInputItem(at, c.ruleD, CodeList(kHeaderSideA, kHeaderSideB, kHeaderBothSides), location, status);
    }
}

//! The pad fins of an end of type 1 to 7.
void CheckPadFins(const Context& c, Int K, Int J, Int T, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Real p = c.design ? -4.0 : 0.99;
    const ItemBounds finNumber{kIntegerRange, p, p, 9999, 9999};
    Int& pad1 = am.Idistrib(kIdistribPad1Fin, J, K);
    Int& pad2 = am.Idistrib(kIdistribPad2Fin, J, K);
    const Int line = 140 + J;
    if (J != kRedistributorEnd) {
        // Pad 1 of the inlet end is the default of the other ends' pad 1.
        pad1 = am.Idistrib(kIdistribPad1Fin, kInletEndOfSet, K);
        const bool own = pad1 == 0 || (J == kInletEndOfSet && K <= c.N);
        CheckInputItem(DistributorItem(line, 2, K), own ? c.ruleD : ItemRule::IntegerDefault, finNumber, pad1, status);
        pad2 = pad1;
        if (T == 2 || T == 3 || T == 5 || T == 6) {
            ItemRule rule = ItemRule::IntegerDefault;
            if (pad2 == 0) rule = c.design ? ItemRule::Optional : ItemRule::Required;
            CheckInputItem(DistributorItem(line, 3, K), rule, finNumber, pad2, status);
        }
        return;
    }
    Int& pad3 = am.Idistrib(kIdistribPad3Fin, J, K);
    CheckInputItem(DistributorItem(line, 1, K), c.ruleD, finNumber, pad1, status);
    pad2 = pad1;
    pad3 = pad1;
    if (T == kRedistributorEndType && pad1 != 0 && !c.design) {
        CheckInputItem(DistributorItem(line, 2, K), ItemRule::IntegerDefault, finNumber, pad2, status);
        CheckInputItem(DistributorItem(line, 3, K), ItemRule::IntegerDefault, finNumber, pad3, status);
    }
}

//! Lengths A and B of the end; returns the core opening they give
//! (NotGivenReal when they give none).
Real CheckLengths(const Context& c, Int K, Int J, Int s, Int T, Int H, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Real L = c.L;
    const Real W = c.W;
    const Int line = 140 + J;
    Real& lengthA = am.Distrib(kDistribLengthA, J, K);
    ItemRule rule = c.ruleD;
    if (IsValueGiven(lengthA)) {
        rule = ItemRule::RealDefault;
    } else if (J == kIntermediateEnd) {
        lengthA = am.Distrib(kDistribLengthA, kRedistributorEnd, K);
        rule = ItemRule::RealDefault;
    } else if (J <= 2 && T == kZoneLengthType) {
        lengthA = am.AgeomStr(kAgeomStrLastZoneLength, s);
        rule = ItemRule::RealDefault;
    }
    if (T < kDirectType)
        CheckInputItem(DistributorItem(line, 4, K), rule,
                       Length(Permitted{0.001, L}, Expected{0.01 * L, std::min(W, 0.25 * L)}), lengthA, status);
    Real opening = lengthA;

    Real& lengthB = am.Distrib(kDistribLengthB, J, K);
    if (T == 5 || T == kHardwayPadDistributor) {
        // Length B is the opening, never longer than length A.
        Real upper = L;
        rule = c.ruleD;
        if (IsValueGiven(lengthA)) {
            upper = lengthA;
            lengthB = lengthA;
            rule = ItemRule::RealDefault;
        }
        CheckInputItem(DistributorItem(line, 5, K), rule,
                       Length(Permitted{0.001, upper}, Expected{0.01 * L, std::min({W, 0.25 * L, upper})}), lengthB,
                       status);
        opening = lengthB;
    } else if (T == kRedistributorEndType || T == kFixedHeaderType || T == 6) {
        // Length B runs across the width, across half of it for headers on both sides.
        const Real fW = (H == kHeaderBothSides ? 0.5 : 1.0) * W;
        const Real upperExpected = J == kRedistributorEnd ? 0.95 * fW : 0.9 * fW + 0.0001;
        rule = (K > c.N && IsValueGiven(lengthB)) ? ItemRule::RealDefault : c.ruleD;
        CheckInputItem(DistributorItem(line, 5, K), rule,
                       Length(Permitted{0.001, fW}, Expected{0.1 * fW, upperExpected}), lengthB, status);
        if (T <= kFixedHeaderType && J != kRedistributorEnd) opening = lengthB;
    }
    // A type-2 redistributor passes the part of the width that length B leaves.
    // Without a width or a length B to measure by, it keeps its half.
    if (J == kRedistributorEnd && T == kRedistributorEndType && IsValueGiven(lengthB) && IsValueGiven(c.storedWidth) &&
        c.storedWidth > 0.0)
        am.Distrib(kDistribFlowFraction, J, K) = 1.0 - lengthB / c.storedWidth;
    return opening;
}

//! The redistributor's header type and, with its own header, the draw-off
//! leaving through it (146.4, 146.5 and the draw-off's 225.1).
void CheckRedistributorHeader(const Context& c, Int K, Int s, Int E, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Int drawOffs = am.Istream(kIstreamDrawOffCount, s);
    Int& headerType = am.Idistrib(kIdistribHeaderType, kRedistributorEnd, K);
    headerType = E == kPlainElement ? kOwnHeader : kSharedHeader;
    ItemBounds allowed = CodeList(kSharedHeader, kOwnHeader);
    if (drawOffs > 0 && drawOffs == am.IgeomStr(kIgeomStrIntermediateHeaders, s)) {
        headerType = kOwnHeader;
        allowed = CodeList(kOwnHeader);
    }
    CheckInputItem(DistributorItem(146, 4, K), ItemRule::IntegerDefault, allowed, headerType, status);
    am.Idistrib(kIdistribHeaderType, kIntermediateEnd, K) = headerType;
    if (headerType != kOwnHeader) return;

    Int& d = am.Idistrib(kIdistribDrawOff, kRedistributorEnd, K);
    const Int first = am.Istream(kIstreamFirstDrawOff, s);
    if (drawOffs == 1) {
        d = first;
        CheckInputItem(DistributorItem(146, 5, K), ItemRule::IntegerDefault, CodeList(first), d, status);
    } else {
        const Int a = std::max<Int>(1, first);
        const Int b = std::max(a, c.drawOffRecords);
        CheckInputItem(DistributorItem(146, 5, K), ItemRule::Required, CodeList(a, b), d, status);
    }
    // The draw-off must name the redistributor's stream as its parent. Only
    // the draw-off records the array model holds are looked at.
    if (d > 0 && d <= ArrayModel::MaxStreams)
        CheckInputItem({kInputGroupStreamProcess, 225, 1, d}, ItemRule::Required, CodeList(s),
                       am.DrawOffTable(kDrawOffParent, d), status);
    am.Idistrib(kIdistribDrawOff, kIntermediateEnd, K) = d;
}

//! Steps through end J of set K.
void CheckEnd(const Context& c, Int K, Int J, Int& M, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const bool ownSet = K <= c.N;
    if (J > 2 && !ownSet) return;  // a further set has only an inlet and an outlet end
    const Int E = am.Idistrib(kIdistribElementType, J, K);
    if (!ownSet && E == 0) return;  // a further set no layer element refers to

    const Int s = StreamOfEnd(c, K, J, status);
    if (!ValidStream(s)) return;
    const bool sectionsUnknown = am.Istream(kIstreamCrossflowKind, s) == 0;

    // The ends of a kettle's boiling stream open straight into the kettle.
    if (c.exchangerType == kKettleUnit && !sectionsUnknown) {
        am.Idistrib(kIdistribType, J, K) = kDirectType;
        am.Idistrib(kIdistribHeaderLocation, J, K) = J;
        am.Distrib(kDistribFlowFraction, J, K) = 1.0;
        return;
    }

    // A further set of a stream starts from the same end of the stream's own set.
    if (!ownSet) {
        for (Int word : {kIdistribType, kIdistribStream, kIdistribHeaderLocation, kIdistribPad1Fin, kIdistribPad2Fin})
            am.Idistrib(word, J, K) = am.Idistrib(word, J, s);
        am.Distrib(kDistribLengthA, J, K) = am.Distrib(kDistribLengthA, J, s);
        am.Distrib(kDistribLengthB, J, K) = am.Distrib(kDistribLengthB, J, s);
    }

    CheckType(c, K, J, s, E, status);
    const Int T = am.Idistrib(kIdistribType, J, K);
    am.Distrib(kDistribFlowFraction, J, K) = J == kRedistributorEnd ? 0.5 : 1.0;
    am.Idistrib(kIdistribStream, J, K) = s;
    if (T == kDirectType && J <= 2 && sectionsUnknown) return;

    if (ownSet) CheckHeaderLocation(c, K, J, s, E, T, M, status);
    const Int H = am.Idistrib(kIdistribHeaderLocation, J, K);

    if (T != kDirectType && T != kZoneLengthType) CheckPadFins(c, K, J, T, status);
    Real opening = CheckLengths(c, K, J, s, T, H, status);

    if (H == kHeaderNone) return;
    if (T == kWholeWidthType || (T == kZoneLengthType && sectionsUnknown && c.exchangerType == kTwoStreamUnit))
        opening = c.W;
    // Without an opening there is no header diameter to derive.
    am.Distrib(kDistribOpening, J, K) = opening;
    am.Distrib(kDistribHeaderDiameter, J, K) = IsValueGiven(opening) ? opening + kHeaderAllowance : NotGivenReal;

    if (J == kRedistributorEnd && !c.design) CheckRedistributorHeader(c, K, s, E, status);

    const bool ownHeader = am.Idistrib(kIdistribHeaderType, kRedistributorEnd, K) == kOwnHeader;
    if (ownSet && (J <= 2 || (J == kRedistributorEnd && ownHeader))) {
        // The nozzle is expected no wider than the header.
        const Real upper = 1.5 * std::max(c.W, c.L);
        const Real upperExpected = IsValueGiven(opening) ? opening + kHeaderAllowance : upper;
        const ItemAddress at = J <= 2 ? DistributorItem(140 + J, 6, K) : DistributorItem(146, 2, K);
        CheckInputItem(at, ItemRule::Optional, Length(Permitted{0.001, upper}, Expected{0.02, upperExpected}),
                       am.Distrib(kDistribNozzleDiameter, J, K), status);

        // Nozzles per unit: headers on both sides double them.
        const Real f = H == kHeaderBothSides ? 2.0 : 1.0;
        Int& nozzles = am.Idistrib(kIdistribNozzlesPerUnit, J, K);
        ItemRule rule = ItemRule::Optional;
        if (!c.design) {
            nozzles = NearestInteger(f);
            rule = ItemRule::IntegerDefault;
        }
        CheckInputItem(DistributorItem(145, J + 3, K), rule,
                       Quantity(kKindDimensionless, Permitted{1, std::max(f * c.R, 100.0)}, Expected{1, f * c.R}),
                       nozzles, status);
    }

    if (J >= kRedistributorEnd && !c.design) {
        // The intermediate header among those given to the stream.
        const Int a = am.IgeomStr(kIgeomStrFirstHeader, s);
        const Int b = am.IgeomStr(kIgeomStrLastHeader, s);
        Int& header = am.Idistrib(kIdistribRedistributorHeader, J, K);
        if (a == b) header = a;
        const bool chosen =
            am.Istream(kIstreamDrawOffCount, s) > 1 || am.IgeomStr(kIgeomStrIntermediateHeaders, s) != 1;
        CheckInputItem(DistributorItem(146, 6, K), chosen ? ItemRule::Required : ItemRule::IntegerDefault,
                       CodeRange(std::max<Int>(a, 1), b), header, status);
    }
}

}  // namespace

void CheckDistributorLines(RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Int use = am.Ioption(kIoptionDesignUseGeometry);
    if (use == kUseGivenGeometry || use == kUseGivenGeometryAndDistributors) return;

    Context c;
    c.N = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, ArrayModel::MaxStreams);
    c.design = am.Ioption(kIoptionCalculationMode) == kCalculationModeDesign;
    c.ruleD = c.design ? ItemRule::Optional : ItemRule::Required;
    c.exchangerType = am.IgeomPF(kIgeomPFExchangerType);
    const Real length = am.AgeomPF(kAgeomPFCoreLength);
    c.L = IsValueGiven(length) ? length : kAssumedCoreLength;
    c.storedWidth = am.AgeomPF(kAgeomPFEffectiveWidth);
    c.W = IsValueGiven(c.storedWidth) ? c.storedWidth : kAssumedEffectiveWidth;
    const Int parallel = am.IgeomPF(kIgeomPFExchangersInParallel);
    const Int perUnit = am.IgeomPF(kIgeomPFExchangersPerUnit);
    if (parallel > 0 && perUnit > 0) c.R = static_cast<Real>(parallel) / static_cast<Real>(perUnit);
    c.drawOffRecords = am.Ioption(kIoptionDrawOffCount);

    // A set count beyond the sets the array model holds was refused by its
    // own item check; only the sets held are looked at.
    const Int sets = std::clamp<Int>(am.IgeomPF(kIgeomPFDistributorSets), 0, kSets);
    for (Int K = 1; K <= sets; ++K) {
        Int M = 0;
        for (Int J = kInletEndOfSet; J <= kIntermediateEnd; ++J) CheckEnd(c, K, J, M, status);

        // A redistributor and an intermediate distributor of one set share
        // the larger header.
        const bool bothHeaders = am.Idistrib(kIdistribStream, kRedistributorEnd, K) > 0 &&
                                 am.Idistrib(kIdistribStream, kIntermediateEnd, K) > 0 &&
                                 am.Idistrib(kIdistribType, kRedistributorEnd, K) != kDirectType &&
                                 am.Idistrib(kIdistribType, kIntermediateEnd, K) != kDirectType;
        if (bothHeaders) {
            Real& d3 = am.Distrib(kDistribHeaderDiameter, kRedistributorEnd, K);
            Real& d4 = am.Distrib(kDistribHeaderDiameter, kIntermediateEnd, K);
            d3 = d4 = std::max(d3, d4);
        }
    }
}

}  // namespace pf
