// The layer types of a rating run and their element lists (lines 150 and 151).
// Each layer type lists the elements that one of its layers meets from end A to
// end B: end bars, distributors, heat-transfer zones, crossflow passes and the
// end of the list. Every element is typed against the successions a list
// allows, numbered (a distributor set, a fin, a stream, a pass count or a
// crossflow section), given its stream, then measured: its length and its
// distance from end A against each other, the core length and the distributor
// end it refers to. After the lists come the core length, the numbering of the
// intermediate headers and the double-banked fraction of every layer type.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "checks/FinSlots.hpp"
#include "checks/InputChecks.hpp"
#include "checks/LayerElements.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AgeomLayWords.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AgeomStrWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomStrWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"

namespace pf {

namespace {

constexpr Int kElements = 50;
constexpr Int kSets = kDistributorSetCapacity;  // distributor sets
constexpr Int kSections = 50;                   // crossflow sections

constexpr Real kTolerance = 1.0e-4;  // length tolerance of the lists [m]
constexpr Real kMillimetre = 0.001;

// Layer kinds: which stream types the heat-transfer zones of a list carry.
constexpr Int kKindHot = 1, kKindCold = 2, kKindBoth = 3, kKindNone = 4;

bool In(Int v, std::initializer_list<Int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// End groups of the element types: 1 opens from end A's side, 2 from end B's.
Int EndGroup(Int t) {
    if (In(t, {kInletDistributor, kIntermediateInlet, kCrossflowInlet, kSectionEndA})) return 1;
    if (In(t, {kOutletDistributor, kIntermediateOutlet, kCrossflowOutlet, kSectionEndB})) return 2;
    return 0;
}
bool IsCrossflowEnd(Int t) { return In(t, {kCrossflowInlet, kCrossflowOutlet, kSectionEndA, kSectionEndB}); }

//! The end of the other group that closes a section opened by `open` (0 when
//! `open` is no end type).
Int ClosingEnd(Int open) {
    switch (open) {
        case kInletDistributor:
        case kIntermediateInlet: return kOutletDistributor;
        case kOutletDistributor:
        case kIntermediateOutlet: return kInletDistributor;
        case kCrossflowInlet:
        case kSectionEndA: return kCrossflowOutlet;
        case kCrossflowOutlet:
        case kSectionEndB: return kCrossflowInlet;
        default: return 0;
    }
}

//! The types allowed for an element: empty allows every type 1 to 19.
struct Allowed {
    std::array<Int, 4> codes{};
    Int count = 0;
    void Set(std::initializer_list<Int> list) {
        count = 0;
        for (Int c : list) codes[static_cast<std::size_t>(count++)] = c;
    }
    void Add(Int c) { codes[static_cast<std::size_t>(count++)] = c; }
};

//! The run's values the lists read, and what the measuring keeps over the run.
struct RunValues {
    Int N = 0, L = 0, M = 0, T = 0, Nx = 0, Y = 0, Lp = 0, D = 0, G = 1;
    Real Lc = NotGivenReal;  //!< core length [m]
    Real W = NotGivenReal;   //!< core width [m]
    Real endBar = 0.0;       //!< default end bar length [m]
    Real shortest = 1000.0;  //!< of the complete lists [m]
    Real longest = 0.0;
    bool longEndReported = false;
};

//! The working state of the list of one layer type.
struct ListState {
    Int lt = 0;
    Int o = 0, x = 0, e = 1, c = 0, S = 0, s = 0, r1 = 0, q = 0, ps = 0, px = 0;
    Int f3 = 0, f17 = 0, r18 = 0, cs = 0;
    IntArray1<kElements> p{};
    IntArray1<ArrayModel::MaxStreams> a{};
    // Measuring.
    Real X = 0.0;  //!< running distance from end A [m]
    bool complete = true;
    Int kind = kKindNone;
    Real H1 = 0.0, Hall = 0.0, H3 = 0.0;
    Int kl = 0;
};

//! What the numbering step found of the distributor end an element refers to.
struct EndReference {
    Int set = 0;  //!< 0 when the element refers to no end
    Int end = 0;
    Int code = 0;
    Real lengthA = 0.0;
};

//! Item `place` of element k of line 151: every element item names its own
//! place on the line as its catalogue item.
ItemAddress ElementItem(Int lt, Int k, Int place) {
    return {kInputGroupLayerElements, 151, 6 * (k - 1) + place, lt, place};
}
//! An item of element k of line 151 into an integer target.
void ElementCode(const ListState& ls, Int k, Int place, ItemRule rule, const ItemBounds& bounds, Int& target,
                 RunStatus& status) {
    CheckInputItem(ElementItem(ls.lt, k, place), rule, bounds, target, status);
}
//! A length of element k of line 151 [m].
constexpr ItemBounds Length(Permitted permitted, Expected expected) {
    return Quantity(kKindSmallLength, permitted, expected);
}
//! An item of element k of line 151 into a real target.
void ElementReal(const ListState& ls, Int k, Int place, ItemRule rule, const ItemBounds& bounds, Real& target,
                 RunStatus& status) {
    CheckInputItem(ElementItem(ls.lt, k, place), rule, bounds, target, status);
}
//! A code-list check of element k's item against `allowed`.
void ElementList(const ListState& ls, Int k, Int place, const Allowed& allowed, Int& target, RunStatus& status) {
    const auto c = [&](Int i) {
        return static_cast<Real>(allowed.codes[static_cast<std::size_t>(std::min(i, allowed.count - 1))]);
    };
    ElementCode(ls, k, place, ItemRule::IntegerDefault, CodeList(c(0), c(1), c(2), c(3)), target, status);
}

// --- Typing ----------------------------------------------------------------

//! Expected type d and the allowed types of element k (step by the type P
//! of the element before it); updates the open end, crossflow flag and
//! default opening type as the element before says.
Int ExpectType(const RunValues& rv, ListState& ls, Int k, Int P, Int Q, Allowed& allowed) {
    Int d = 0;
    allowed.count = 0;
    switch (P) {
        case 0: d = kEndBar; break;
        case kInletDistributor:
        case kOutletDistributor:
        case kIntermediateInlet:
        case kIntermediateOutlet:
            if (ls.o == 0) {
                d = kZone;
                ls.o = P;
                if (ls.c == 0 && P <= kOutletDistributor) ls.e = P;
            } else {
                d = kEndBar;
                allowed.Set({kEndBar});
            }
            ls.x = 0;
            break;
        case kZone: d = ClosingEnd(ls.o) <= kOutletDistributor ? ClosingEnd(ls.o) : 0; break;
        case kEndBar:
        case kEmptyZone:
            d = ls.e;
            if (ls.c >= ls.S) d = kEndOfList;
            if (rv.Nx > 0 && ls.px >= rv.Nx) d = kEndOfList;
            if (ls.px < rv.Nx && rv.T == kCrossflowUnit && (ls.e == kSectionEndA || ls.e == kSectionEndB)) d = ls.e;
            if (ls.S == 0) {
                if (k <= 3) {
                    d = P == kEndBar ? kEmptyZone : kEndBar;
                    allowed.Set({d});
                } else {
                    allowed.Set({kEndOfList});
                }
            }
            break;
        case kRedistributorA:
        case kRedistributorB: d = kZone; break;
        case kHardwayZone: d = Q == kZone ? ClosingEnd(ls.o) : kZone; break;
        case kCrossflowInlet:
        case kCrossflowOutlet:
        case kSectionEndA:
        case kSectionEndB:
            if (ls.o == 0) {
                d = kCrossflowPass;
                ls.o = P;
            } else {
                d = kEndBar;
                allowed.Set({kEndBar});
            }
            ls.x = 1;
            if (rv.T == kCrossflowUnit) {
                if (P == kSectionEndA)
                    ls.e = kSectionEndB;
                else if (P == kSectionEndB)
                    ls.e = kSectionEndA;
                else
                    ls.e = kCrossflowInlet;
            }
            break;
        case kCrossflowPass:
            if (ls.o == kCrossflowInlet || ls.o == kSectionEndA) {
                d = kCrossflowOutlet;
                allowed.Set({kCrossflowOutlet, kSectionEndB});
            } else if (ls.o == kCrossflowOutlet || ls.o == kSectionEndB) {
                d = kCrossflowInlet;
                allowed.Set({kCrossflowInlet, kSectionEndA});
            }
            if (d != 0) {
                if (rv.T > 1 && ls.x == 1 && rv.G == 1 && ls.px == rv.Nx) {
                    allowed.Set({d});
                } else if (rv.T == kCrossflowUnit) {
                    allowed.Add(kCrossflowPass);
                    allowed.Add(kRepeatedZone);
                }
            }
            break;
        case kRepeatedZone:
            d = kPassCount;
            allowed.Set({kPassCount});
            break;
        case kPassCount: d = ClosingEnd(ls.o); break;
        default: break;
    }
    if (d == kZone && P != kHardwayZone) allowed.Set({kZone, kHardwayZone, kRepeatedZone});
    if (d == kCrossflowPass) {
        allowed.Set({kCrossflowPass});
        if (rv.T == 1 || rv.T == kCrossflowUnit) allowed.Add(kRepeatedZone);
    }
    return d;
}

//! Type of element k: the item against the allowed types, then the pairing
//! of section ends and what may follow an end bar.
Int TypeElement(const RunValues& rv, ListState& ls, Int k, Int P, Int Q, RunStatus& status) {
    Allowed allowed;
    const Int d = ExpectType(rv, ls, k, P, Q, allowed);
    Int t = d;
    if (allowed.count == 0)
        ElementCode(ls, k, 1, ItemRule::IntegerDefault, CodeRange(1, 19), t, status);
    else
        ElementList(ls, k, 1, allowed, t, status);

    // A section closes with an end of the other group and of the same kind;
    // after an end bar comes an end, an empty zone or the expected type, and an
    // empty zone only after an end bar. A type refused here stays as entered.
    const bool badPair = EndGroup(t) > 0 && EndGroup(ls.o) > 0 &&
                         (EndGroup(t) == EndGroup(ls.o) || IsCrossflowEnd(t) != IsCrossflowEnd(ls.o));
    const bool badAfterBar = (EndGroup(t) == 0 && t != kEmptyZone && P == kEndBar) || (t == kEmptyZone && P != kEndBar);
    Allowed expected;
    expected.Set({d});
    Int scratch = d;
    if (badPair) ElementList(ls, k, 1, expected, scratch, status);
    if (badAfterBar) ElementList(ls, k, 1, expected, scratch, status);
    return t;
}

// --- Numbering ---------------------------------------------------------------

//! Fetches, without recording, the stream, first code, pad fin and length A
//! of end J of distributor set b; each output keeps its value when its item is
//! omitted or out of range.
void PeekDistributorEnd(Int b, Int J, Int& stream, Int& code, Int& pad, Real& lengthA) {
    RunStatus own{};
    Real real = NotGivenReal;
    Int integer = 0;
    auto fetch = [&](Int line, Int itemNo, Int highest) -> bool {
        own(kRunLastCheck) = kCheckNotGiven;
        CheckInputItem({kInputGroupDistributors, line, itemNo, b}, ItemRule::Screen, CodeRange(1, highest), real,
                       integer, own);
        return own(kRunLastCheck) == kCheckAccepted;
    };
    // The stream: 146.3 for the inlet and outlet ends, 146.1 for the others.
    if (fetch(146, J <= 2 ? 3 : 1, 20)) stream = integer;
    // The end's own line: 141 inlet, 142 outlet, 143 redistributor, 144
    // intermediate. The redistributor's line holds its pad fins in items 1 to
    // 3, length A in item 4 and its type in item 6.
    const Int line = 140 + J;
    const bool redistributor = J == 3;
    if (fetch(line, redistributor ? 6 : 1, 9)) code = integer;
    if (fetch(line, redistributor ? 1 : 2, 9999)) pad = integer;
    own(kRunLastCheck) = kCheckNotGiven;
    Real a = NotGivenReal;
    CheckInputItem({kInputGroupDistributors, line, 4, b}, ItemRule::Screen, Length(Permitted{0, 10}, Expected{0.1, 1}),
                   a, own);
    if (own(kRunLastCheck) == kCheckAccepted || own(kRunLastCheck) == kCheckWarning) lengthA = a;
}

//! The distributor end element k refers to (types 1, 2, 5, 6, 8, 9, 11, 12).
Int EndOf(Int t) {
    if (t == kInletDistributor || t == kCrossflowInlet) return 1;
    if (t == kOutletDistributor || t == kCrossflowOutlet) return 2;
    if (t == kRedistributorA || t == kRedistributorB) return 3;
    if (t == kIntermediateInlet || t == kIntermediateOutlet) return 4;
    return 0;
}

//! Number of element k of type t, with the distributor end it refers to.
EndReference NumberElement(const RunValues& rv, ListState& ls, Int k, Int t, Int P, Int g, RunStatus& status) {
    ArrayModel& am = arrayModel;
    LayerElementListTables& lists = am.LayerElementLists;
    Int& number = lists.Layer_ElementNo(k, ls.lt);
    Int& fin = lists.Layer_ElementFin(k, ls.lt);
    const Real D = static_cast<Real>(rv.D);
    const Real N = static_cast<Real>(rv.N);
    auto fetchStream = [&] {
        Int p = 0;
        ElementCode(ls, k, 5, ItemRule::Screen, CodeRange(0, 99), p, status);
        return p;
    };

    switch (t) {
        case kEndBar:
            ls.q = ls.s;
            if (P != kSectionEndA && P != kSectionEndB) {
                ls.s = 0;
                ls.r1 = 0;
            }
            ls.o = 0;
            break;
        case kZone:
        case kHardwayZone:
        case kCrossflowPass:
        case kRepeatedZone: {
            number = ls.f3;
            const bool required = ls.f3 == 0 || P == kZone || P == kHardwayZone;
            ElementCode(ls, k, 2, required ? ItemRule::Required : ItemRule::IntegerDefault, CodeRange(1, 9999), number,
                        status);
            ls.f3 = number;
            fin = number;
            if (am.IgeomLay(kIgeomLayFirstZoneFin, ls.lt) == 0) am.IgeomLay(kIgeomLayFirstZoneFin, ls.lt) = number;
            break;
        }
        case kInletDistributor:
        case kOutletDistributor:
        case kCrossflowInlet:
        case kCrossflowOutlet:
            if (ls.o == 0) {
                ls.p(k) = fetchStream();
                number = ls.p(k);
                ElementCode(ls, k, 2, ls.p(k) > 0 ? ItemRule::IntegerDefault : ItemRule::Required, CodeRange(1, D),
                            number, status);
                ls.p(k) = number != 0 ? number : -1;
                ls.r1 = number;
            } else {
                if (In(ls.o, {kInletDistributor, kOutletDistributor, kCrossflowInlet, kCrossflowOutlet}) ||
                    (In(ls.o, {kSectionEndA, kSectionEndB}) && ls.r1 != 0 && rv.T == kCrossflowUnit)) {
                    const Real r = static_cast<Real>(ls.r1);
                    number = ls.r1;
                    ElementCode(ls, k, 2, ItemRule::IntegerDefault, CodeRange(r, r), number, status);
                } else {
                    ElementCode(ls, k, 2, ItemRule::Required, CodeRange(1, D), number, status);
                }
                ls.c += 1;
            }
            break;
        case kPassCount: {
            const Real U = ls.x == 1 && rv.T > 1 ? static_cast<Real>(rv.Nx) : 50.0;
            Real scratch = NotGivenReal;
            CheckInputItem({kInputGroupLayerElements, 151, 6 * (k - 1) + 2, ls.lt, 2}, ItemRule::Required,
                           Quantity(kKindDimensionless, Permitted{1, U}, Expected{3, 10}), scratch, number, status);
            break;
        }
        case kRedistributorA:
        case kRedistributorB:
            number = ls.s;
            ElementCode(ls, k, 2, ItemRule::IntegerDefault, CodeRange(1, N), number, status);
            break;
        case kIntermediateInlet:
        case kIntermediateOutlet:
            number = ls.s;
            ElementCode(ls, k, 2, ls.o > 0 ? ItemRule::IntegerDefault : ItemRule::Required, CodeRange(1, N), number,
                        status);
            if (ls.o != 0) ls.c += 1;
            break;
        case kEmptyZone:
            if (ls.f17 == 0) ls.f17 = am.IgeomLay(kIgeomLayFirstPadFin, ls.lt);
            number = ls.f17;
            ElementCode(ls, k, 2, ls.f17 > 0 ? ItemRule::IntegerDefault : ItemRule::Required, CodeRange(1, 9999),
                        number, status);
            ls.f17 = number;
            fin = number;
            if (am.IgeomLay(kIgeomLayFirstEmptyZoneFin, ls.lt) == 0)
                am.IgeomLay(kIgeomLayFirstEmptyZoneFin, ls.lt) = number;
            break;
        case kSectionEndA:
        case kSectionEndB: {
            ItemRule rule = ItemRule::IntegerDefault;
            Real lo = 1, hi = 50;
            if (rv.T == kCrossflowUnit && ls.o == 0 && ls.r18 > 0) {
                // A section reopens under the number of the last closed one.
                number = ls.r18;
                lo = hi = static_cast<Real>(ls.r18);
            } else if (rv.T == kCrossflowUnit && ls.o != 0) {
                ls.cs += 1;
                number = ls.cs;
                if (ls.cs <= kSections) am.CrossflowSectionStreams(ls.cs) = ls.s;
            } else if (rv.T == kTwoStreamUnit) {
                number = g;
            } else {
                ls.p(k) = fetchStream();
                if (ls.p(k) >= 1 && ls.p(k) <= rv.N) {
                    number = ls.p(k);
                } else {
                    rule = ItemRule::Required;
                    ls.p(k) = -1;
                }
            }
            ElementCode(ls, k, 2, rule, CodeRange(lo, hi), number, status);
            if (ls.p(k) != 0) ls.p(k) = number != 0 ? number : -1;
            if (ls.o != 0) {
                ls.r18 = number;
                if (rv.T != kCrossflowUnit) ls.c += 1;
            }
            if (ValidStream(ls.s)) {
                if (rv.T == kTwoStreamUnit) am.Istream(kIstreamCrossflowKind, ls.s) = 2;
                if (t == kSectionEndA) ls.a(ls.s) += 1;
            }
            break;
        }
        default: break;
    }

    // The distributor end the element refers to. Only the sets that exist
    // (1 to 20) are ends: a number outside them was refused by its item check.
    EndReference ref;
    const Int J = EndOf(t);
    const Int b = number;
    if (J == 0 || b < 1 || b > kSets) return ref;
    ref.set = b;
    ref.end = J;
    am.Idistrib(kIdistribElementType, J, b) = t;
    if (ls.s == 0 && b <= rv.N) ls.s = b;
    const Int s0 = ls.s;
    Int pad = 0;
    PeekDistributorEnd(b, J, ls.s, ref.code, pad, ref.lengthA);
    if (ls.p(k) > rv.N && ls.s != s0) ls.p(k) = ls.s;
    am.Idistrib(kIdistribStream, J, b) = ls.s;
    if (am.Idistrib(kIdistribFirstLayerType, J, b) == 0) am.Idistrib(kIdistribFirstLayerType, J, b) = ls.lt;
    if (am.Idistrib(kIdistribFirstElement, J, b) == 0) am.Idistrib(kIdistribFirstElement, J, b) = k;
    if (pad > 0) {
        fin = pad;
        if (am.IgeomLay(kIgeomLayFirstPadFin, ls.lt) == 0) am.IgeomLay(kIgeomLayFirstPadFin, ls.lt) = pad;
    }
    if (ValidStream(ls.s)) {
        Int& ends = am.LayerTypeStreams(ls.s, ls.lt);
        if (J == 1 && (ends == 0 || ends == 2)) ends += 1;
        if (J == 2 && (ends == 0 || ends == 1)) ends += 2;
        if (J >= 3) ls.a(ls.s) += 1;
    }
    return ref;
}

//! Crossflow kind of the stream, passes, and the element's stream item.
void StreamOfElement(const RunValues& rv, ListState& ls, Int k, Int t, Int Q, RunStatus& status) {
    ArrayModel& am = arrayModel;
    Int k14 = 0;
    if ((t == kCrossflowInlet || t == kCrossflowOutlet) && ValidStream(ls.s)) {
        Int& kind = am.Istream(kIstreamCrossflowKind, ls.s);
        if (ls.o == 0)
            kind = 1;
        else if (Q == kCrossflowPass)
            kind = 3;
        else if (ls.o == kSectionEndA || ls.o == kSectionEndB)
            kind = rv.T == kTwoStreamUnit ? 2 : 4;
        k14 = kind;
    }

    if (ls.s > 0 && ls.s != ls.q) {
        ls.q = ls.s;
        ls.ps = 0;
    }
    if (ValidStream(ls.s)) {
        Int& passes = am.IgeomStr(kIgeomStrPasses, ls.s);
        if (rv.T == kTwoStreamUnit) {
            if (k14 > 0) passes = rv.G;
        } else if (t == kCrossflowPass || t == kPassCount) {
            const Int n = t == kCrossflowPass ? 1 : am.LayerElementLists.Layer_ElementNo(k, ls.lt);
            ls.ps += n;
            if (ls.x == 1) ls.px += n;
            passes = std::max(passes, ls.ps);
        }
    }

    Int& stream = am.LayerElementLists.Layer_StreamNo(k, ls.lt);
    stream = ls.s;
    const Real N = static_cast<Real>(rv.N);
    if (ls.p(k) < 0 || ls.p(k) > rv.N) {
        ElementCode(ls, k, 5, ItemRule::Required, CodeRange(1, N), stream, status);
    } else if (ls.s > 0) {
        Allowed only;
        only.Set({ls.s});
        ElementList(ls, k, 5, only, stream, status);
    }
}

// --- Measuring ---------------------------------------------------------------

bool HasNoLength(Int t) { return In(t, {kCrossflowInlet, kCrossflowOutlet, kPassCount, kSectionEndA, kSectionEndB}); }

//! Length and distance of element k.
void MeasureElement(RunValues& rv, ListState& ls, Int k, Int t, const EndReference& ref, RunStatus& status) {
    ArrayModel& am = arrayModel;
    LayerElementListTables& lists = am.LayerElementLists;
    Real& length = lists.Layer_ElementLength(k, ls.lt);
    Real& distance = lists.Layer_ElementDistance(k, ls.lt);
    const bool coreGiven = IsValueGiven(rv.Lc);

    // The distance as given decides the length.
    Real z = NotGivenReal;
    ElementReal(ls, k, 4, ItemRule::Optional, Length(Permitted{0, 100}, Expected{0, 100}), z, status);
    Int Dm = status(kRunLastCheck) == kCheckAccepted ? 1 : 0;
    if (t == kEndOfList && ls.c >= ls.S && Dm == 0 && coreGiven) {
        Dm = 2;
        z = rv.Lc;
    }

    const Real U = coreGiven ? rv.Lc - ls.X + kMillimetre : 100.0;
    if (Dm > 0) {
        // A distance short of the running distance gives no length of its own:
        // the length must then be given (and draws the finding of its item).
        const Real l = z - ls.X;
        const bool shortOfRunning = l < -kTolerance;
        if (!shortOfRunning) length = std::max(0.0, l);
        ElementReal(ls, k, 3, shortOfRunning ? ItemRule::Required : ItemRule::RealDefault,
                    Length(Permitted{std::max(0.0, l - kTolerance - kMillimetre), l + kTolerance + kMillimetre},
                           Expected{std::max(0.0, l - kTolerance), l + kTolerance}),
                    length, status);
    } else if (t == kEndBar) {
        length = rv.endBar;
        ElementReal(ls, k, 3, ItemRule::RealDefault, Length(Permitted{0, U}, Expected{0, 0.1}), length, status);
        if (length > 0.005) rv.endBar = length;
    } else if (EndOf(t) > 0) {
        if (ref.code >= 8 || rv.T == kTwoStreamUnit) {
            length = 0.0;
            ElementReal(ls, k, 3, ItemRule::RealDefault, Length(Permitted{0, U}, Expected{0, 0}), length, status);
        } else if (ref.lengthA > kMillimetre) {
            length = ref.lengthA;
            ElementReal(ls, k, 3, ItemRule::RealDefault,
                        Length(Permitted{0.005, U}, Expected{ref.lengthA - kTolerance, ref.lengthA + kTolerance}),
                        length, status);
        } else if (IsValueGiven(rv.W)) {
            ElementReal(ls, k, 3, ItemRule::Required, Length(Permitted{0, U}, Expected{0.1 * rv.W, 0.5 * rv.W}), length,
                        status);
        } else {
            ElementReal(ls, k, 3, ItemRule::Required, Length(Permitted{0, 10}, Expected{0, 1}), length, status);
        }
    } else if (t == kEndOfList) {
        ElementReal(ls, k, 3, ItemRule::Optional, Length(Permitted{-1, U}, Expected{0.005, U}), length, status);
    } else {
        ElementReal(ls, k, 3, ItemRule::Required, Length(Permitted{0.005, U}, Expected{0.005, U}), length, status);
    }
    if (status(kRunLastCheck) == kCheckError) ls.complete = false;

    if (ref.set > 0) am.Distrib(kDistribLengthA, ref.end, ref.set) = length;
    const bool zoneWithStream = ValidStream(ls.s);
    if ((t == kCrossflowPass || t == kRepeatedZone) && zoneWithStream)
        am.AgeomStr(kAgeomStrLastZoneLength, ls.s) = length;

    // Lengths omitted without a default count as nothing.
    const Real held = IsValueGiven(length) ? length : 0.0;
    ls.X += held;
    distance = ls.X;
    const Real r = Dm == 2 && coreGiven ? rv.Lc : ls.X;
    ElementReal(ls, k, 4, ItemRule::RealDefault,
                Length(Permitted{r - kTolerance - kMillimetre, r + kTolerance + kMillimetre},
                       Expected{r - kTolerance, r + kTolerance}),
                distance, status);

    if (In(t, {kZone, kHardwayZone, kCrossflowPass, kRepeatedZone}) && zoneWithStream) {
        if (am.Istream(kIstreamType, ls.s) == kHotStream) {
            if (ls.kind == kKindNone) ls.kind = kKindHot;
            if (ls.kind == kKindCold) ls.kind = kKindBoth;
            ls.H1 += held;
        } else if (am.Istream(kIstreamType, ls.s) >= 2) {
            if (ls.kind == kKindNone) ls.kind = kKindCold;
            if (ls.kind == kKindHot) ls.kind = kKindBoth;
        }
        ls.Hall += held;
        if (t == kZone) ls.H3 += held;
    }
    ls.kl = k;
}

//! The layer type's results after its list.
void FinishList(RunValues& rv, const ListState& ls, RunStatus& status) {
    ArrayModel& am = arrayModel;
    if (ls.complete) {
        rv.longest = std::max(rv.longest, ls.X);
        rv.shortest = std::min(rv.shortest, ls.X);
    }
    am.IgeomLay(kIgeomLayKind, ls.lt) = ls.kind;
    if (ls.kind == kKindHot) am.AgeomLay(kAgeomLayHotShare, ls.lt) = 1.0;
    if (ls.kind == kKindCold) am.AgeomLay(kAgeomLayHotShare, ls.lt) = 0.0;
    if (ls.kind == kKindBoth) am.AgeomLay(kAgeomLayHotShare, ls.lt) = ls.Hall > 0 ? ls.H1 / ls.Hall : 0.0;
    if (ls.X > kMillimetre) am.AgeomLay(kAgeomLayZoneShare, ls.lt) = ls.H3 / ls.X;
    for (Int s = 1; s <= rv.N; ++s)
        am.IgeomStr(kIgeomStrIntermediateHeaders, s) = std::max(am.IgeomStr(kIgeomStrIntermediateHeaders, s), ls.a(s));

    if (ls.kl > 0 && am.LayerElementLists.Layer_ElementType(ls.kl, ls.lt) == kEndOfList) {
        const Real last = am.LayerElementLists.Layer_ElementLength(ls.kl, ls.lt);
        if (IsValueGiven(last) && last > 0.01 && !rv.longEndReported) {
            RecordMessage(msg::LongEndElement, status, ls.lt, 0, 0, 0, last);
            rv.longEndReported = true;
        }
    }
}

//! The double-banked fraction of a layer type (150.2) with its expected band.
void CheckDoubleBanked(Int lt, Real f, Real lowerExpected, Real upperExpected, RunStatus& status) {
    arrayModel.AgeomLay(kAgeomLayDoubleBanked, lt) = f;
    CheckInputItem({kInputGroupLayerTypes, 150, 2, lt}, ItemRule::RealDefault,
                   Quantity(kKindDimensionless, Permitted{0, 5}, Expected{lowerExpected, upperExpected}),
                   arrayModel.AgeomLay(kAgeomLayDoubleBanked, lt), status);
}

//! Core length, intermediate header numbers and double banking, after all lists.
void FinishExchanger(const RunValues& rv, RunStatus& status) {
    ArrayModel& am = arrayModel;

    // Core length: the mean of the complete lists, which must agree within 5 mm.
    ItemRule rule = ItemRule::Required;
    if (rv.shortest <= 999) {
        am.AgeomPF(kAgeomPFCoreLength) = (rv.shortest + rv.longest) / 2;
        rule = ItemRule::RealDefault;
        if (rv.longest - rv.shortest > 0.005)
            RecordMessage(msg::CoreLengthsDiffer, status, 0, 0, 0, 0, rv.shortest, rv.longest);
    }
    CheckInputItem({kInputGroupExchanger, 104, 4}, rule, Length(Permitted{0.1, 50}, Expected{0.1, 50}),
                   am.AgeomPF(kAgeomPFCoreLength), status);

    // Intermediate headers, numbered stream by stream.
    Int h = 0;
    for (Int s = 1; s <= rv.N; ++s) {
        if (am.IgeomStr(kIgeomStrIntermediateHeaders, s) <= 0) continue;
        am.IgeomStr(kIgeomStrFirstHeader, s) = h + 1;
        h += am.IgeomStr(kIgeomStrIntermediateHeaders, s);
        am.IgeomStr(kIgeomStrLastHeader, s) = h;
        am.IgeomPF(kIgeomPFIntermediateHeaders) = h;
    }

    const Int L = rv.L;
    if (rv.Lp > 0) {
        // A pattern layer is double banked next to a layer of its own type or
        // kind; a layer carrying both kinds banks its neighbours too.
        IntArray1<360> mark{};
        auto typeOf = [&](Int j) { return am.LayerTypeSequence(j); };
        auto kindOf = [&](Int j) {
            const Int lt = typeOf(j);
            return lt >= 1 && lt <= ArrayModel::MaxLayerTypes ? am.IgeomLay(kIgeomLayKind, lt) : kKindNone;
        };
        for (Int j = 1; j <= rv.Lp; ++j) {
            if (j == 1) {
                mark(1) = 1;
            } else if (kindOf(j) == kKindNone) {
            } else if (typeOf(j) == typeOf(j - 1)) {
                mark(j - 1) = 1;
                mark(j) = 1;
            } else if (kindOf(j) == kKindBoth) {
                if (mark(j - 1) == 0) mark(j - 1) = 2;
                mark(j) = 2;
            } else if (kindOf(j) == kindOf(j - 1)) {
                mark(j - 1) = 1;
                mark(j) = 1;
            } else if (kindOf(j - 1) == kKindBoth) {
                mark(j) = 2;
            }
        }
        if (rv.Y == 1 || rv.Y == 3) mark(rv.Lp) = 1;
        const Int weight = rv.Y > 1 ? 2 : 1;
        IntArray1<ArrayModel::MaxLayerTypes> marked{};
        for (Int j = 1; j <= rv.Lp; ++j) {
            const Int lt = typeOf(j);
            if (mark(j) != 0 && lt >= 1 && lt <= ArrayModel::MaxLayerTypes) marked(lt) += weight;
        }
        for (Int lt = 1; lt <= L; ++lt) {
            if (am.IgeomLay(kIgeomLayLayers, lt) <= 0) continue;
            am.IgeomPF(kIgeomPFHighestLayerType) = lt;
            const Real f =
                static_cast<Real>(marked(lt)) / static_cast<Real>(std::max<Int>(1, am.IgeomLay(kIgeomLayLayers, lt)));
            am.AgeomLay(kAgeomLayDoubleBanked, lt) = f;
            if (rv.M != kCalculationModeMultiLayer) CheckDoubleBanked(lt, f, f, f, status);
        }
        return;
    }

    // Without a pattern: from the layer counts of the two kinds.
    Int m1 = 0;
    Int m2 = 0;
    for (Int lt = 1; lt <= L; ++lt) {
        if (am.IgeomLay(kIgeomLayLayers, lt) <= 0) continue;
        am.IgeomPF(kIgeomPFHighestLayerType) = lt;
        if (am.IgeomLay(kIgeomLayKind, lt) == kKindHot) m1 += am.IgeomLay(kIgeomLayLayers, lt);
        if (am.IgeomLay(kIgeomLayKind, lt) == kKindCold) m2 += am.IgeomLay(kIgeomLayLayers, lt);
    }
    auto fraction = [](Int mine, Int other) {
        if (other == 0) return 1.0;
        return mine > other ? std::min(1.0, static_cast<Real>(mine - other) / static_cast<Real>(other)) : 0.0;
    };
    const Real byKind[] = {fraction(m1, m2), fraction(m2, m1), 1.0};
    for (Int lt = 1; lt <= L; ++lt) {
        const Int kind = am.IgeomLay(kIgeomLayKind, lt);
        if (am.IgeomLay(kIgeomLayLayers, lt) <= 0 || kind < kKindHot || kind > kKindBoth) continue;
        CheckDoubleBanked(lt, byKind[kind - 1], 0, 1, status);
    }
}

//! Line 150 of layer type lt and the start of its list; false when the type
//! has no layers (its list is not looked at).
bool StartList(const RunValues& rv, ListState& ls, Int c0, RunStatus& status) {
    ArrayModel& am = arrayModel;
    const Int lt = ls.lt;
    Real scratch = NotGivenReal;
    Int& layers = am.IgeomLay(kIgeomLayLayers, lt);
    if (rv.Lp > 0) {
        const Int counted = am.IgeomLay(kIgeomLayPatternLayers, lt);
        const Int n = rv.Y == 1 ? counted : (rv.Y == 2 && lt == c0 ? 2 * counted - 1 : 2 * counted);
        layers = n;
        const Real r = static_cast<Real>(n);
        if (rv.M == kCalculationModeMultiLayer)
            CheckInputItem({kInputGroupLayerTypes, 150, 1, lt}, ItemRule::IntegerDefault, CodeList(r), scratch, layers,
                           status);
        else
            CheckInputItem({kInputGroupLayerTypes, 150, 1, lt}, ItemRule::IntegerDefault,
                           Quantity(kKindDimensionless, Permitted{0, 1000}, Expected{r, r}), scratch, layers, status);
    } else {
        CheckInputItem({kInputGroupLayerTypes, 150, 1, lt}, ItemRule::Required,
                       Quantity(kKindDimensionless, Permitted{0, 10000}, Expected{0, 200}), scratch, layers, status);
    }
    am.IgeomPF(kIgeomPFLayers) += layers;
    if (layers <= 0) return false;

    am.IgeomLay(kIgeomLayStreams, lt) = 1;
    const Real most = rv.T == kTwoStreamUnit ? 1 : 12;
    CheckInputItem({kInputGroupLayerTypes, 150, 3, lt}, ItemRule::IntegerDefault,
                   Quantity(kKindDimensionless, Permitted{0, most}, Expected{0, most}), scratch,
                   am.IgeomLay(kIgeomLayStreams, lt), status);

    // The default opening end: a crossflow inlet when the stream of element
    // 2's distributor set flows across the core.
    Int v = 0;
    const Real D = static_cast<Real>(rv.D);
    CheckInputItem({kInputGroupLayerElements, 151, 8, lt, 2}, ItemRule::Screen, CodeRange(1, D), scratch, v, status);
    if (v > rv.N) v = 0;

    ls = ListState{};
    ls.lt = lt;
    ls.S = am.IgeomLay(kIgeomLayStreams, lt);
    ls.e = v > 0 && ValidStream(v) && am.Istream(kIstreamFlowDirection, v) == kFlowAcross ? kCrossflowInlet
                                                                                          : kInletDistributor;
    return true;
}

//! Every item of every element gets a status, also beyond the end of the list.
void ClassifyAllElementItems(Int lt, RunStatus& status) {
    for (Int k = 1; k <= kElements; ++k) {
        for (Int place = 1; place <= 5; ++place) {
            const bool length = place == 3 || place == 4;
            const ItemBounds bounds = length ? Length(Permitted{0, 9999}, Expected{0, 9999}) : CodeRange(0, 9999);
            Real real = NotGivenReal;
            Int integer = 0;
            CheckInputItem(ElementItem(lt, k, place), ItemRule::Optional, bounds, real, integer, status);
        }
    }
}

}  // namespace

bool ValidStream(Int s) { return s >= 1 && s <= ArrayModel::MaxStreams; }

void CheckLayerElementLines(RunStatus& status) {
    ArrayModel& am = arrayModel;
    RunValues rv;
    rv.N = std::clamp<Int>(am.Ioption(kIoptionStreamCount), 0, ArrayModel::MaxStreams);
    rv.L = std::clamp<Int>(am.Ioption(kIoptionLayerTypeCount), 0, ArrayModel::MaxLayerTypes);
    rv.M = am.Ioption(kIoptionCalculationMode);
    rv.T = am.IgeomPF(kIgeomPFExchangerType);
    rv.Nx = am.IgeomPF(kIgeomPFCrossflowPasses);
    rv.Y = am.IgeomPF(kIgeomPFSymmetry);
    rv.Lp = std::clamp<Int>(am.IgeomPF(kIgeomPFPatternLayers), 0, 360);
    rv.D = am.IgeomPF(kIgeomPFDistributorSets);
    rv.G = std::max<Int>(1, am.IgeomPF(kIgeomPFLayerGroups));
    rv.Lc = am.AgeomPF(kAgeomPFCoreLength);
    rv.W = am.AgeomPF(kAgeomPFCoreWidth);
    rv.endBar = am.AgeomPF(kAgeomPFSideBarWidth);
    const Int c0 = rv.Lp > 0 ? am.LayerTypeSequence(rv.Lp) : 0;
    am.IgeomPF(kIgeomPFLayers) = 0;

    LayerElementListTables& lists = am.LayerElementLists;
    ListState ls;
    for (Int g = 1; g <= rv.G; ++g) {
        for (Int lt = 1; lt <= rv.L; ++lt) {
            am.IgeomLay(kIgeomLayGroup, lt) = 1;
            if (rv.T == kTwoStreamUnit) {
                Real scratch = NotGivenReal;
                CheckInputItem({kInputGroupLayerTypes, 150, 4, lt}, ItemRule::IntegerDefault,
                               Quantity(kKindDimensionless, Permitted{1, static_cast<Real>(rv.G)},
                                        Expected{1, static_cast<Real>(rv.G)}),
                               scratch, am.IgeomLay(kIgeomLayGroup, lt), status);
            }
            if (am.IgeomLay(kIgeomLayGroup, lt) != g) continue;

            ls.lt = lt;
            if (!StartList(rv, ls, c0, status)) continue;
            if (am.OptionFlags(kOptionFlagsGreyOut) != kGreyIfUnused) ClassifyAllElementItems(lt, status);

            for (Int k = 1; k <= kElements; ++k) {
                am.IgeomLay(kIgeomLayElements, lt) = k;
                const Int P = k > 1 ? lists.Layer_ElementType(k - 1, lt) : 0;
                const Int Q = k > 2 ? lists.Layer_ElementType(k - 2, lt) : 0;
                const Int t = TypeElement(rv, ls, k, P, Q, status);
                lists.Layer_ElementType(k, lt) = t;
                const EndReference ref = NumberElement(rv, ls, k, t, P, g, status);
                StreamOfElement(rv, ls, k, t, Q, status);
                if (HasNoLength(t)) {
                    lists.Layer_ElementLength(k, lt) = 0.0;
                    if (k > 1) lists.Layer_ElementDistance(k, lt) = lists.Layer_ElementDistance(k - 1, lt);
                    if (t == kPassCount && ValidStream(ls.s))
                        am.AgeomStr(kAgeomStrLastZoneLength, ls.s) /=
                            static_cast<Real>(std::max<Int>(1, lists.Layer_ElementNo(k, lt)));
                    continue;
                }
                MeasureElement(rv, ls, k, t, ref, status);
                if (t == kEndOfList && (ls.c >= ls.S || ls.px >= rv.Nx)) break;
            }
            FinishList(rv, ls, status);
        }
    }
    FinishExchanger(rv, status);
}

}  // namespace pf
