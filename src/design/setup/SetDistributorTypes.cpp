#include "design/setup/SetDistributorTypes.hpp"

#include <array>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "design/IssueDesignMessage.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/SortWithIndex.hpp"
#include "stores/Codes.hpp"
#include "stores/geometry/DistributorGeometry.hpp"

namespace pf {

namespace {

constexpr Int kInletColumn = 1;
constexpr Int kOutletColumn = 2;
//! `FlowDirectionSign`s: from end A, from end B.
constexpr Int kSignFromEndA = 1;
constexpr Int kSignFromEndB = -1;

//! More streams than this at an end is WARNING 62.
constexpr Int kMostStreamsAtAnEnd = 7;
//! A full end needs at most this many streams at the end.
constexpr Int kMostStreamsForFullEnd = 3;
//! From this many streams at an end a mid end is used.
constexpr Int kLeastStreamsForMidEnd = 5;
//! The full-end candidate's weight is below this share of the next one's.
constexpr Real kFullEndWeightShare = 0.2;
//! A full end at end B needs both vapour fractions above this.
constexpr Real kFullEndBothEndsQuality = 0.1;
//! A vapour fraction strictly between these is two-phase: half weight.
constexpr Real kTwoPhaseFrom = 1.0e-4;
constexpr Real kTwoPhaseTo = 0.9999;
constexpr Real kTwoPhaseDistributorWeight = 0.5;
//! Codes of magnitude above this are copied as their magnitude to a far end.
constexpr Int kLastMirroredType = 7;

constexpr Int kCentre = 1;
constexpr Int kLeftCorner = 2;
constexpr Int kRightCorner = 3;
constexpr Int kFirstSide = 4;   //!< the left-hand side next to end A
constexpr Int kSecondSide = 5;  //!< the right-hand side next to end A
constexpr Int kLastPosition = kEndDistributorPositions;
//! The positions whose codes are of the left hand, and of the right hand.
constexpr std::array<Int, 3> kLeftHandPositions{2, 4, 6};
constexpr std::array<Int, 3> kRightHandPositions{3, 5, 7};
constexpr std::array<Int, kEndDistributorPositions> kAllPositions{1, 2, 3, 4, 5, 6, 7};

//! The code this step gives a position it books, by position 1 to 7.
constexpr std::array<Int, kEndDistributorPositions> kPositionCode{
    kMidEndDistributor, kEndCornerDistributor, -kEndCornerDistributor, kSideDistributor,
    -kSideDistributor,  kSideDistributor,      -kSideDistributor};
Int PositionCode(Int position) { return kPositionCode[static_cast<std::size_t>(position - 1)]; }

//! The side positions of each hand at each end, nearest the end first.
constexpr std::array<Int, 2> kSidesEven{4, 6};
constexpr std::array<Int, 2> kSidesOdd{5, 7};
const std::array<Int, 2>& SidePositions(Int end, bool leftHand) {
    return (end == kEndA) == leftHand ? kSidesEven : kSidesOdd;
}

constexpr std::array<const char*, 25> kTypeNames{" R.H.SIDE ", " R.H.SIDE ", " R.H.SIDE ", " R.H.SIDE ", " MID END  ",
                                                 " R.H.END  ", " FULL END ", " NO DIST. ", " FULL END ", " L.H.END  ",
                                                 " MID END  ", " L.H.SIDE ", " L.H.SIDE ", " L.H.SIDE ", " L.H.SIDE ",
                                                 "          ", "          ", "          ", " Twin End ", " Twin End ",
                                                 " Twin End ", " TwinSides", " TwinSides", " TwinSides", " TwinSides"};
constexpr Int kFirstNamedCode = -7;

Int OtherColumn(Int column) { return column == kInletColumn ? kOutletColumn : kInletColumn; }
const char* ColumnLabel(Int column) { return column == kInletColumn ? "  INLET " : " OUTLET "; }
const char* EndLabel(Int end) { return end == kEndA ? " END A" : " END B"; }
Int OtherEnd(Int end) { return end == kEndA ? kEndB : kEndA; }

//! The working state of one call.
class Placement {
public:
    Placement(Int traceUnit, Int streamCount, const DesignStreamInts& direction, const DesignStreamEnds& reachesEnd,
              IntArray2<kStreamCapacity, 4>& type, IntArray2<kEndDistributorPositions, 2>& slots)
        : trace(traceUnit), n(streamCount), direction_(direction), reaches_(reachesEnd), type_(type), slots_(slots) {}

    bool Reaches(Int s, Int end) const { return reaches_(s, end) == 1; }
    bool Flows(Int s) const { return direction_(s) != 0; }
    //! The column (1 inlet, 2 outlet) of stream s that lies at `end`.
    Int ColumnAt(Int s, Int end) const {
        return (direction_(s) == kSignFromEndA) == (end == kEndA) ? kInletColumn : kOutletColumn;
    }
    Int& Type(Int s, Int column) { return type_(s, column); }
    bool Free(Int position, Int end) const { return slots_(position, end) == 0; }
    void Book(Int position, Int end, Int s) { slots_(position, end) = s; }
    Int ReachCount(Int end) const {
        Int count = 0;
        for (Int s = 1; s <= n; ++s) count += Reaches(s, end) ? 1 : 0;
        return count;
    }
    //! The first free of the positions, 0 when none is.
    template <typename Positions>
    Int FirstFree(const Positions& positions, Int end) const {
        for (const Int p : positions)
            if (Free(p, end)) return p;
        return 0;
    }

    //! The positions a given code books at an end.
    void BookPreset(Int s, Int code, Int end) {
        const Int magnitude = std::abs(code);
        if (magnitude == kFullEndDistributor) {
            for (const Int p : {kCentre, kLeftCorner, kRightCorner}) Book(p, end, s);
        } else if (magnitude == kMidEndDistributor) {
            Book(kCentre, end, s);
        } else if (code == kEndCornerDistributor) {
            Book(kLeftCorner, end, s);
        } else if (code == -kEndCornerDistributor) {
            Book(kRightCorner, end, s);
        } else if (code == kTwinEndCorners) {
            Book(kLeftCorner, end, s);
            Book(kRightCorner, end, s);
        } else if (code == 0 || code == kDistributorNoHeader || code == kDistributorNozzlesOnly) {  // book no position
            return;
        } else if (code >= kFirstTwinSide) {
            BookSide(s, end, true);
            BookSide(s, end, false);
        } else if (code > kMidEndDistributor) {
            BookSide(s, end, true);
        } else if (code < -kMidEndDistributor) {
            BookSide(s, end, false);
        }
    }

    //! The first free position from firstPosition to 7 at `end`; when every
    //! one is taken, position 7 again, traced as not realistic.
    Int FirstFreeOrLast(Int s, Int end, Int firstPosition) {
        Int position = 0;
        for (Int p = firstPosition; p <= kLastPosition && position == 0; ++p)
            if (Free(p, end)) position = p;
        if (position == 0) {
            position = kLastPosition;
            WriteRecords(trace, "(1X,'DISTRIBUTOR POSITION FOR STREAM ',I3,1X,' IS NOT REALISISTIC')", {s});
        }
        return position;
    }

    //! The other end's distributor of a stream placed in the middle of an end.
    void CentralChain(Int s, Int column, Int end) {
        Int position = 0;
        if (Free(kCentre, end) && ReachCount(end) < kLeastStreamsForMidEnd) {
            position = kCentre;
        } else if (Free(kLeftCorner, end)) {
            position = kLeftCorner;
        } else if (Free(kRightCorner, end)) {
            position = kRightCorner;
        }
        if (position == 0) {
            Type(s, column) = kPostponedDistributor;
            postponed = true;
            return;
        }
        Type(s, column) = PositionCode(position);
        Book(position, end, s);
    }

    void StreamLine(Int s, const std::string& text) { WriteRecords(trace, "(1X,'STREAM',I3,1X,A)", {s, text}); }

    bool postponed = false;
    Int trace;
    Int n;

private:
    void BookSide(Int s, Int end, bool leftHand) {
        const Int p = FirstFree(SidePositions(end, leftHand), end);
        if (p != 0) Book(p, end, s);
    }

    const DesignStreamInts& direction_;
    const DesignStreamEnds& reaches_;
    IntArray2<kStreamCapacity, 4>& type_;
    IntArray2<kEndDistributorPositions, 2>& slots_;
};

//! A stream with one type given gets the other from it.
void CompleteOnePresets(Placement& w, const DesignStreamInts& order, const IntArray2<kStreamCapacity, 2>& given) {
    for (const Int end : {kEndA, kEndB}) {
        WriteRecords(w.trace, "(/1X,'** STREAMS WITH ONE DISTRIBUTOR PRESET:'//1X,' SET OTHER DISTRIB. AT',A)",
                     {EndLabel(end)});
        for (Int k = 1; k <= w.n; ++k) {
            const Int s = order(k);
            if (!w.Flows(s) || given(s, kInletColumn) + given(s, kOutletColumn) != 1) continue;
            const Int p = w.ColumnAt(s, end);
            if (w.Type(s, p) != 0) continue;
            const Int q = OtherColumn(p);
            const Int J = w.Type(s, q);
            const std::string preset = ColumnLabel(q);
            if (!w.Reaches(s, end)) {
                // The far end of a stream that does not reach this end: the
                // given side mirrored.
                w.Type(s, p) = std::abs(J) > kLastMirroredType ? std::abs(J) : -J;
                w.StreamLine(s, preset + "DISTRIB. PRESET: SET" + ColumnLabel(p) + "DISTRIB. ON" +
                                    DistributorTypeName(w.Type(s, p)));
                continue;
            }
            // On the side opposite to the given one.
            Int position = 0;
            if (J <= -kMidEndDistributor) position = w.FirstFree(kLeftHandPositions, end);
            if (J >= kFirstSide) position = w.FirstFree(kRightHandPositions, end);
            if (position != 0) {
                w.Type(s, p) = PositionCode(position);
                w.Book(position, end, s);
                w.StreamLine(s, preset + (J < 0 ? "DISTRIB. PRESET ON RHS: SET" : "DISTRIB. PRESET ON LHS: SET") +
                                    ColumnLabel(p) + "DISTRIB. ON" + DistributorTypeName(w.Type(s, p)));
                continue;
            }
            position = w.FirstFreeOrLast(s, end, kCentre);
            w.Type(s, p) = PositionCode(position);
            w.Book(position, end, s);
            w.StreamLine(s, std::string(": PROBLEM FINDING BEST") + ColumnLabel(p) + "DISTRIB. POSITION: SET" +
                                DistributorTypeName(w.Type(s, p)));
        }
    }
}

//! The placement of the streams still without a position, for one end.
void PlaceAtEnd(Placement& w, Int end, const DesignStreamInts& order, Int candidate,
                const DesignStreamReals& inletQuality, const DesignStreamReals& outletQuality) {
    const Int far = OtherEnd(end);
    WriteRecords(w.trace, "(1X,A,A)", {"** DISTRIBUTORS AT", EndLabel(end)});
    for (Int k = 1; k <= w.n; ++k) {
        const Int s = order(k);
        if (!w.Flows(s) || (w.Type(s, kInletColumn) != 0 && w.Type(s, kOutletColumn) != 0)) continue;
        const Int p = w.ColumnAt(s, end);
        const Int q = OtherColumn(p);
        if (w.Type(s, p) > 0 || !w.Reaches(s, end)) continue;

        if (end == kEndA && w.Free(kCentre, end) && s == candidate) {
            w.StreamLine(s, "VERY LOW PRESSURE DROP, AND FULL END SPACE AVAILABLE");
            w.Type(s, p) = kFullEndDistributor;
            for (const Int pos : {kCentre, kLeftCorner, kRightCorner}) w.Book(pos, end, s);
            if (!w.Reaches(s, far)) {
                w.Type(s, q) = kSideDistributor;
            } else if (w.Free(kCentre, far) && w.Free(kLeftCorner, far) && w.Free(kRightCorner, far) &&
                       inletQuality(s) > kFullEndBothEndsQuality && outletQuality(s) > kFullEndBothEndsQuality &&
                       w.ReachCount(far) <= kMostStreamsForFullEnd) {
                w.Type(s, q) = kFullEndDistributor;
                for (const Int pos : {kCentre, kLeftCorner, kRightCorner}) w.Book(pos, far, s);
            } else {
                w.CentralChain(s, q, far);
            }
        } else if (w.ReachCount(end) >= kLeastStreamsForMidEnd && w.Free(kCentre, end)) {
            w.StreamLine(s, "USE MID-END DISTRIB: 5 OR MORE STREAMS AT SAME END");
            w.Type(s, p) = kMidEndDistributor;
            w.Book(kCentre, end, s);
            if (w.Type(s, q) == 0 || w.Type(s, q) == kPostponedDistributor) {
                if (!w.Reaches(s, far)) {
                    w.Type(s, q) = far == kEndB ? -kSideDistributor : kSideDistributor;
                } else {
                    w.CentralChain(s, q, far);
                }
            } else {
                WriteRecords(w.trace, "(1X,A)", {"          (OTHER DISTRIBUTOR IS ALREADY SET)"});
            }
        } else {
            Int position = w.FirstFreeOrLast(s, end, kLeftCorner);
            // A side stream that also reaches the far end, where a corner is
            // free, keeps the left-hand side position for another.
            if (position == kFirstSide && w.Reaches(s, far) && w.Free(kLeftCorner, far) && w.Free(kSecondSide, end))
                position = kSecondSide;
            const Int code = PositionCode(position);
            w.Type(s, p) = code;
            w.Book(position, end, s);
            w.StreamLine(s, std::string(": SET") + ColumnLabel(p) + "DISTRIBUTOR IN FIRST AVAILABLE POSITION AT" +
                                EndLabel(end));
            if (!w.Reaches(s, far)) {
                w.Type(s, q) = code < 0 ? kSideDistributor : -kSideDistributor;
            } else {
                const Int farPosition =
                    code > 0 ? w.FirstFree(kRightHandPositions, far) : w.FirstFree(kLeftHandPositions, far);
                if (farPosition != 0) {
                    w.Type(s, q) = PositionCode(farPosition);
                    w.Book(farPosition, far, s);
                }
            }
        }

        WriteRecords(w.trace, "(10X,A)",
                     {std::string(ColumnLabel(p)) + "DISTRIBUTOR SET TO" + DistributorTypeName(w.Type(s, p))});
        if (w.Type(s, q) == kPostponedDistributor) {
            WriteRecords(w.trace, "(10X,A)",
                         {std::string(ColumnLabel(q)) + "DISTRIBUTOR SETTING POSTPONED:" + ColumnLabel(p) +
                          "DISTRIB. IS CENTRAL"});
        } else {
            WriteRecords(w.trace, "(10X,A)",
                         {std::string(ColumnLabel(q)) + "DISTRIBUTOR SET TO" + DistributorTypeName(w.Type(s, q))});
        }
    }
}

//! Side entry and exit for the streams still without a type, on the
//! hand the side positions at end A (then end B) leave room for.
void SetSideEntries(Placement& w, const IntArray2<kEndDistributorPositions, 2>& slots) {
    const auto booked = [&](Int position, Int end) { return slots(position, end) != 0; };
    Int H = 0;
    for (Int s = 1; s <= w.n; ++s) {
        if (!w.Flows(s) || (w.Type(s, kInletColumn) != 0 && w.Type(s, kOutletColumn) != 0)) continue;
        if (H == 0) {
            WriteRecords(w.trace, "(1X,A)", {"** OTHER DISTRIBUTORS"});
            const bool nearBoth = booked(4, kEndA) == booked(5, kEndA);
            if (nearBoth || (booked(6, kEndA) && booked(7, kEndA))) {
                WriteRecords(w.trace, "(1X,A)",
                             {booked(4, kEndA) ? "HEADERS ON BOTH SIDES AT TOP, CHECK HEADERS AT BOTTOM"
                                               : "NO HEADERS ON SIDES AT TOP, CHECK HEADERS AT BOTTOM"});
                const bool rightAtB =
                    (!booked(4, kEndB) && booked(5, kEndB)) || (!booked(6, kEndB) && booked(7, kEndB));
                H = rightAtB ? -kSideDistributor : kSideDistributor;
            } else {
                WriteRecords(w.trace, "(1X,A)", {"CHECK HEADERS AT TOP: IS SPACE AVAILABLE FOR SIDE HEADERS"});
                const bool rightAtA =
                    (booked(4, kEndA) && !booked(5, kEndA)) || (booked(6, kEndA) && !booked(7, kEndA));
                H = rightAtA ? -kSideDistributor : kSideDistributor;
            }
            WriteRecords(
                w.trace, "(1X,A)",
                {H > 0 ? "SIDE HEADERS NEARER END A: SET ON L.H.SIDE" : "SIDE HEADERS NEARER END A: SET ON R.H.SIDE"});
        }
        w.Type(s, w.ColumnAt(s, kEndA)) = H;
        w.Type(s, w.ColumnAt(s, kEndB)) = -H;
        w.StreamLine(s, ": SET BOTH DISTRIBUTORS AS SIDE ENTRY/EXIT");
    }
}

//! The choices put off take the first free position of their end.
void ResolvePostponed(Placement& w) {
    for (const Int end : {kEndA, kEndB}) {
        for (Int s = 1; s <= w.n; ++s) {
            if (!w.Flows(s)) continue;
            const Int p = w.ColumnAt(s, end);
            if (w.Type(s, p) != kPostponedDistributor) continue;
            const Int position = w.FirstFree(kAllPositions, end);
            if (position != 0) {
                w.Type(s, p) = PositionCode(position);
                w.Book(position, end, s);
                w.StreamLine(s, std::string(ColumnLabel(p)) + "DISTRIB. NOW SET: " + DistributorTypeName(w.Type(s, p)));
            } else {
                w.Type(s, p) = -kSideDistributor;
                w.StreamLine(s, std::string(ColumnLabel(p)) + "DISTRIB. NO LOCATION FOUND. DUMMY AS R.H.SIDE");
            }
        }
    }
}

}  // namespace

const char* DistributorTypeName(Int code) {
    const Int index = code - kFirstNamedCode;
    if (index < 0 || index >= static_cast<Int>(kTypeNames.size())) return "          ";
    return kTypeNames[static_cast<std::size_t>(index)];
}

void SetDistributorTypes(PrintControl& pc, Int traceUnit, Int streamCount, const DesignStreamReals& allowedPressureDrop,
                         const DesignStreamReals& inletQuality, const DesignStreamReals& outletQuality,
                         const DesignStreamInts& streamDirection, const DesignStreamEnds& reachesEnd,
                         const DesignStreamInts& redistributionCode, const DesignStreamInts& redistributionStream,
                         IntArray2<kStreamCapacity, 4>& distributorType, IntArray2<kEndDistributorPositions, 2>& slots,
                         RunStatus& status) {
    Placement w(traceUnit, streamCount, streamDirection, reachesEnd, distributorType, slots);
    const Int n = streamCount;
    const auto twoPhase = [](Real x) { return x > kTwoPhaseFrom && x < kTwoPhaseTo; };

    // Precedence: the smallest allowed pressure drop first, a two-phase
    // stream at half of its own; equal weights in stream-number order.
    DesignStreamReals weight{};
    for (Int i = 1; i <= n; ++i)
        weight(i) = allowedPressureDrop(i) *
                    (twoPhase(inletQuality(i)) || twoPhase(outletQuality(i)) ? kTwoPhaseDistributorWeight : 1.0);
    DesignStreamReals sorted = weight;
    DesignStreamInts place{};
    Int changed = 0;
    SortWithIndex(std::span<Real>(sorted.data(), kStreamCapacity), 1, 1, n,
                  std::span<Int>(place.data(), kStreamCapacity), changed);
    DesignStreamInts order{};
    for (Int i = 1; i <= n; ++i) order(place(i)) = i;

    // Counts and the types given on entry.
    slots = IntArray2<kEndDistributorPositions, 2>{};
    IntArray2<kStreamCapacity, 2> given{};
    Int nonZero = 0;
    Int onePreset = 0;
    for (Int i = 1; i <= n; ++i) {
        for (const Int c : {kInletColumn, kOutletColumn}) given(i, c) = distributorType(i, c) != 0 ? 1 : 0;
        nonZero += given(i, kInletColumn) + given(i, kOutletColumn);
        if (given(i, kInletColumn) + given(i, kOutletColumn) == 1) ++onePreset;
    }
    const bool allGiven = nonZero == 2 * n;
    if (allGiven) {
        WriteRecords(traceUnit, "(/1X,'*** ALL DISTRIBUTOR TYPES PRESET')", {});
    } else {
        WriteRecords(traceUnit, "(/1X,'*** SET DISTRIBUTOR TYPES')", {});
        std::vector<FieldValue> line;
        for (Int k = 1; k <= n; ++k) line.emplace_back(order(k));
        WriteLine(traceUnit, "");
        WriteRecords(traceUnit, "(1X,'ORDER OF PRECEDENCE OF STREAMS:-',20I3)", line);
        WriteLine(traceUnit, "");
    }

    for (const Int end : {kEndA, kEndB})
        if (w.ReachCount(end) > kMostStreamsAtAnEnd)
            IssueDesignMessage(pc, msg::TooManyDistributors, end, 0, 0.0, 0.0, status);

    // The full-end candidate: far the lowest weight, at an end of few streams.
    Int candidate = 0;
    if (n >= 2 && weight(order(1)) < kFullEndWeightShare * weight(order(2)) && w.Reaches(order(1), kEndA) &&
        w.ReachCount(kEndA) <= kMostStreamsForFullEnd)
        candidate = order(1);

    // The types given book their positions first.
    if (nonZero > 0) {
        for (Int i = 1; i <= n; ++i) {
            if (!w.Flows(i)) continue;
            for (const Int end : {kEndA, kEndB})
                if (w.Reaches(i, end)) w.BookPreset(i, distributorType(i, w.ColumnAt(i, end)), end);
        }
    }
    if (allGiven) return;

    if (onePreset > 0) CompleteOnePresets(w, order, given);
    for (const Int end : {kEndA, kEndB}) PlaceAtEnd(w, end, order, candidate, inletQuality, outletQuality);
    SetSideEntries(w, slots);
    if (w.postponed) ResolvePostponed(w);

    // The partner of a redistribution gets a side distributor facing it.
    for (Int i = 1; i <= n; ++i) {
        if (redistributionCode(i) == 0) continue;
        const Int R = redistributionStream(i);
        const bool outlet = (redistributionCode(i) == kRedistributedBefore && streamDirection(R) == kSignFromEndB) ||
                            (redistributionCode(i) == kRedistributedAfter && streamDirection(R) == kSignFromEndA);
        const Int c = outlet ? kOutletColumn : kInletColumn;
        if (given(R, c) == 1) continue;
        Int& code = distributorType(R, c);
        if (code > 0) code = kRedistributionSideDistributor;
        if (code < 0) code = -kRedistributionSideDistributor;
    }
}

}  // namespace pf
