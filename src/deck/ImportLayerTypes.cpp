// The layer stage of the deck import.
//
// A deck places each stream by its own geometry lines (where its fins start,
// its fin sections, its distributors and redistributor, its crossflow passes)
// and optionally by layer types: lines 115 and 116 list the streams that share
// one kind of layer, in order from end A. The input item store describes the
// same exchanger per layer type as a list of up to 50 layer elements along the
// layer from end A (line 151: element type, element number, length) with the
// type's items on line 150. This stage builds that description.
//
// Layer element types written here: 1 and 2 a stream's inlet and outlet
// distributor, 3 a fin section, 4 a plain length (side bar, gap, filler), 5
// and 6 a redistributor, 8 and 9 an intermediate distributor in place of an
// inlet or outlet distributor, 11 and 12 the distributors and 13 the fin
// sections of a stream whose crossflow inlet direction code is 2 or -2, 14 the
// first fin section of a stream with a pass count and 15 that count, 17 a pad
// fin, 18 and 19 the marks around the gap between two crossflow passes.
// Distributor rows are those of types 1, 2, 8, 9, 11, 12, 18 and 19.
#include <algorithm>
#include <cmath>

#include "deck/DeckImportRules.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/SortWithIndex.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/deck/DeckImportWork.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/interface/ExchangeArea.hpp"
#include "stores/run/ProgramCodes.hpp"

namespace pf {

namespace {

constexpr Int kDeclaredTypeCapacity = 15;

// Element types.
constexpr Int kFinSection = 3;
constexpr Int kPlainLength = 4;
constexpr Int kFinSectionInletCode2 = 13;
constexpr Int kFinSectionWithPasses = 14;
constexpr Int kPassCount = 15;
constexpr Int kPadFin = 17;

bool IsDistributorElement(Int code) {
    return code == 1 || code == 2 || code == 8 || code == 9 || code == 11 || code == 12 || code == 18 || code == 19;
}

// Deck values (SI during the import) read by this stage.
Real Deck132(Int item, Int s) { return deckStore.DeckStreamGeometryValues(item, 2, s); }
Real Deck131(Int item, Int s) { return deckStore.DeckStreamGeometryValues(item, 1, s); }
Real Deck141(Int item, Int s) { return deckStore.DeckDistributorValues(item, 1, s); }
Real Deck142(Int item, Int s) { return deckStore.DeckDistributorValues(item, 2, s); }
Real Deck135(Int item, Int s) { return deckStore.DeckStreamPassValues(item, 1, s); }
Real FinHeight(Int f) { return deckStore.DeckFinValues(1, 2, f); }  // 703.1

// Line 150 and line 151 of a layer type in the input item store.
Real& Line150(Int item, Int type) { return exchangeArea.items.group10.values(item, 1, type); }
Real& Line151(Int item, Int row, Int type) { return exchangeArea.items.group11.values(item, row, type); }

std::span<const Real, 10> SectionLengths(Int s) {
    return std::span<const Real, 10>(&importStreamWork.SectionLength(1, s), 10);
}

// The fin ahead of a stream's inlet distributor: the inlet distributor's first
// pad fin, or the stream's first fin when no pad fin is given.
Real PadFinOf(Int s) {
    const Real pad = Deck141(2, s);
    return NearestInteger(pad) == 0 ? importStreamWork.SectionFin(1, s) : pad;
}

// ---------------------------------------------------------------------------
// The element rows of one layer type, with the running length along the layer.

class ElementRows {
public:
    explicit ElementRows(Int type) : type_(type) {}

    Int Count() const { return count_; }
    bool Overflowed() const { return overflowed_; }

    //! Appends a row of the given type; number and length are written when
    //! given (not-written items keep what the store held). A full list takes no
    //! more rows and remembers that it overflowed.
    void Append(Int code, const Real* number, const Real* length) {
        if (count_ >= kLayerElementRows) {
            overflowed_ = true;
            return;
        }
        ++count_;
        Line151(1, count_, type_) = static_cast<Real>(code);
        if (number != nullptr) Line151(2, count_, type_) = *number;
        if (length != nullptr) Line151(3, count_, type_) = *length;
    }
    void Append(Int code, Real number, Real length) { Append(code, &number, &length); }
    void AppendLength(Int code, Real length) { Append(code, nullptr, &length); }

    Int Code(Int row) const { return NearestInteger(Line151(1, row, type_)); }
    Real& Length(Int row) { return Line151(3, row, type_); }
    //! The length a row adds along the layer: a pass-count row has none.
    Real LengthAlong(Int row) const { return Code(row) == kPassCount ? 0.0 : Line151(3, row, type_); }

    //! Moves items 1 to 3 of rows from..count one row down and counts one more
    //! row; false (nothing moved) when the list is full.
    bool OpenRowAt(Int from) {
        if (count_ >= kLayerElementRows) {
            overflowed_ = true;
            return false;
        }
        for (Int r = count_; r >= from; --r)
            for (Int item = 1; item <= 3; ++item) Line151(item, r + 1, type_) = Line151(item, r, type_);
        ++count_;
        return true;
    }

private:
    Int type_;
    Int count_ = 0;
    bool overflowed_ = false;
};

// ---------------------------------------------------------------------------
// The layer types and their stream lists.

// Declared layer types: line 115 names its type as 10 plus the type number in
// item 1; items 2-6 of line 115 and 1-6 of the line 116 after it are the
// type's eleven list positions. The last entry for a type counts.
void ListDeclaredLayerTypes(RunStatus& status) {
    LayerTypeWork& lt = layerTypeWork;
    for (Int type = 1; type <= kDeclaredTypeCapacity; ++type) {
        Int entry = 0;
        for (Int e = 1; e <= DeckStore::LayerSequenceEntries; ++e) {
            const Real named = deckStore.DeckLayerSequenceValues(1, 1, e) - 10.0;
            if (named >= static_cast<Real>(type) && named < static_cast<Real>(type + 1)) entry = e;
        }
        if (entry == 0) continue;
        Int count = 0;
        for (Int position = 1; position <= LayerTypeWork::ListCapacity; ++position) {
            const Real value = position <= 5 ? deckStore.DeckLayerSequenceValues(position + 1, 1, entry)
                                             : deckStore.DeckLayerSequenceValues(position - 5, 2, entry);
            const Int s = NearestInteger(value);
            if (s == 0) continue;
            // A stream number indexes the per-stream values: anything else is skipped.
            if (s < 1 || s > ImportStreamWork::StreamCount) {
                RecordMessage(msg::LayerEntryNotAStream, status, type, s, position);
                continue;
            }
            lt.StreamList(++count, type) = s;
        }
        lt.ListCount(type) = count;
        if (count > 0) lt.LayerTypeCount = type;
    }
}

// Derived layer types: one per stream, the stream listed twice when it has a
// redistributor or a draw-off.
void DeriveLayerTypes(Int streamCount) {
    LayerTypeWork& lt = layerTypeWork;
    lt.LayerTypeCount = streamCount;
    lt.TypesDerived = 1;
    for (Int s = 1; s <= streamCount; ++s) {
        lt.StreamList(1, s) = s;
        lt.ListCount(s) = 1;
        if (importStreamWork.RedistributorKind(s) > 0) {
            lt.StreamList(2, s) = s;
            lt.ListCount(s) = 2;
        }
    }
}

// ---------------------------------------------------------------------------
// Streams of the programs other than crossflow.

// A type of several streams without a redistributor lists them by the distance
// to their fin start, ascending; equal distances keep the deck's order.
void SortStreamsByStart() {
    LayerTypeWork& lt = layerTypeWork;
    for (Int type = 1; type <= lt.LayerTypeCount; ++type) {
        const Int n = lt.ListCount(type);
        if (n <= 1) continue;
        bool redistributor = false;
        for (Int i = 1; i <= n; ++i) redistributor |= importStreamWork.RedistributorKind(lt.StreamList(i, type)) > 0;
        if (redistributor) continue;

        RealArray1<LayerTypeWork::ListCapacity> keys{};
        IntArray1<LayerTypeWork::ListCapacity> ranks{};
        for (Int i = 1; i <= n; ++i) keys(i) = Deck132(4, lt.StreamList(i, type));
        Int changed = 0;
        SortWithIndex(std::span<Real>(keys.data(), keys.size()), 1, 1, n, std::span<Int>(ranks.data(), ranks.size()),
                      changed);
        if (changed == 0) continue;
        IntArray1<LayerTypeWork::ListCapacity> sorted{};
        for (Int i = 1; i <= n; ++i) sorted(ranks(i)) = lt.StreamList(i, type);
        for (Int i = 1; i <= n; ++i) lt.StreamList(i, type) = sorted(i);
    }
}

void PlaceStreamsAlongLayers(Int streamCount) {
    ImportStreamWork& sw = importStreamWork;
    LayerTypeWork& lt = layerTypeWork;
    lt.MinimumLead = 1000.0;
    SortStreamsByStart();

    for (Int s = 1; s <= streamCount; ++s) {
        sw.Start(s) = Deck132(4, s);
        sw.RedistributorPosition(s) = Deck131(3, s);
        // A distributor whose type is zero or not given has no length.
        const Real inletSide = NearestInteger(Deck141(1, s)) == 0 ? 0.0 : Deck141(4, s);
        const Real outletSide = NearestInteger(Deck142(1, s)) == 0 ? 0.0 : Deck142(4, s);
        if (sw.FlowDirection(s) == 1) {
            sw.InletLength(s) = inletSide;
            sw.OutletLength(s) = outletSide;
        } else if (sw.FlowDirection(s) == -1) {
            sw.InletLength(s) = outletSide;
            sw.OutletLength(s) = inletSide;
        }
        lt.MinimumLead = std::min(lt.MinimumLead, sw.Start(s) - sw.InletLength(s));
        if (NearestInteger(Deck131(2, s)) > 0) lt.SameLayerFlag = 1;
    }

    for (Int s = 1; s <= streamCount; ++s) {
        sw.PassCount(s) = NearestInteger(Deck132(5, s));
        // Fin sections: pairs (fin, length) of lines 133 and 133A; the first
        // pair without a fin ends the list.
        Int count = 0;
        Real total = 0.0;
        for (Int pair = 1; pair <= 6; ++pair) {
            const Int row = pair <= 3 ? 3 : 4;
            const Int item = 2 * ((pair - 1) % 3) + 1;
            const Real fin = deckStore.DeckStreamGeometryValues(item, row, s);
            if (NearestInteger(fin) == 0) break;
            ++count;
            sw.SectionFin(count, s) = fin;
            sw.SectionLength(count, s) = deckStore.DeckStreamGeometryValues(item + 1, row, s);
            total += sw.SectionLength(count, s);
        }
        sw.SectionCount(s) = count;
        sw.TotalLength(s) = total;
        if (sw.FlowDirection(s) == -1 && count >= 2) {
            for (Int a = 1, b = count; a < b; ++a, --b) {
                std::swap(sw.SectionFin(a, s), sw.SectionFin(b, s));
                std::swap(sw.SectionLength(a, s), sw.SectionLength(b, s));
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Streams of the crossflow program, one fin section per pass.

// The length of a crossflow pass; pass 0 (a stream without pass numbers) has none.
Real PassLengthOf(Int pass) { return pass >= 1 ? importStreamWork.PassLength(pass) : 0.0; }

void PlaceStreamsAcrossPasses(Int streamCount, Int passCount) {
    ImportStreamWork& sw = importStreamWork;
    const DeckStore& d = deckStore;
    for (Int p = 1; p <= 6; ++p) sw.PassLength(p) = d.DeckExchangerValues(p, 5);
    for (Int p = 7; p <= kMaxCrossflowPasses; ++p) sw.PassLength(p) = d.DeckExchangerValues(p - 6, 6);
    const Real core = d.DeckExchangerValues(1, 3);  // 104.1
    Real sum = 0.0;
    for (Int p = 1; p <= passCount; ++p) sum += sw.PassLength(p);
    sw.PassGap = (core > sum && passCount > 1) ? (core - sum) / static_cast<Real>(passCount - 1) : 0.0;

    for (Int s = 1; s <= streamCount; ++s) {
        const Int direction = NearestInteger(Deck135(1, s));
        // A stream without pass numbers keeps pass 0 at both ends: one section
        // without length at the start of the layer. Otherwise the passes as the
        // import took them (a pass not given is the first or the last, one
        // outside the exchanger is clamped into it with a warning), so that
        // every section lies on a pass of the pass table.
        const bool withoutPasses = NearestInteger(Deck135(2, s)) == 0 && NearestInteger(Deck135(3, s)) == 0;
        const Int first = withoutPasses ? 0 : sw.FirstPass(s);
        const Int last = withoutPasses ? 0 : sw.LastPass(s);
        const Int change = first == last ? 0 : NearestInteger(Deck135(4, s));
        const Int lo = std::min(first, last);
        const Int hi = std::max(first, last);
        Real finA = deckStore.DeckStreamGeometryValues(1, 3, s);  // 133.1
        Real finB = finA;
        if (change > 0) {
            finB = deckStore.DeckStreamGeometryValues(3, 3, s);  // 133.3
            if (first > last) std::swap(finA, finB);
        }
        sw.LowPass(s) = lo;
        sw.HighPass(s) = hi;
        Real start = 0.0;
        for (Int p = 1; p < lo; ++p) start += sw.PassLength(p);
        if (lo > 1) start += sw.PassGap * static_cast<Real>(lo - 1);
        sw.Start(s) = start;
        sw.SectionCount(s) = hi - lo + 1;
        if (first == last) {
            sw.SectionFin(1, s) = finA;
            sw.SectionLength(1, s) = PassLengthOf(lo);
        } else {
            for (Int p = lo; p <= hi; ++p) {
                const Int e = p - lo + 1;
                sw.SectionFin(e, s) = p < change ? finA : finB;
                sw.SectionLength(e, s) = PassLengthOf(p) + ((std::abs(direction) == 1 && e > 1) ? sw.PassGap : 0.0);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Split streams, listed at two consecutive positions of a layer type: the
// redistributor lies between the two entries, and the stream may continue in
// another layer type (its re-inlet type).

void FindSplitStreams() {
    ImportStreamWork& sw = importStreamWork;
    LayerTypeWork& lt = layerTypeWork;
    for (Int type = 1; type <= lt.LayerTypeCount; ++type)
        for (Int i = 2; i <= lt.ListCount(type); ++i)
            if (lt.StreamList(i - 1, type) == lt.StreamList(i, type)) {
                lt.SplitStream(type) = lt.StreamList(i, type);
                sw.SplitPosition(lt.StreamList(i, type)) = i;
            }

    for (Int s = 1; s <= ImportStreamWork::StreamCount; ++s) {
        const Int j = sw.SplitPosition(s);
        if (j == 0) continue;
        bool atA = false;
        bool atB = false;
        for (Int other = 1; other <= lt.LayerTypeCount; ++other) {
            const Int n = lt.ListCount(other);
            if (lt.SplitStream(other) == s || n == 0) continue;
            bool a = false;
            bool b = false;
            if (lt.StreamList(1, other) == s) {
                a = true;
            } else if (lt.StreamList(n, other) == s) {
                b = true;
            } else {
                a = lt.StreamList(j - 1, other) == s;
                b = lt.StreamList(j, other) == s;
            }
            if (a || b) lt.ReinletStream(other) = s;
            atA |= a;
            atB |= b;
        }
        const Int direction = sw.FlowDirection(s);
        if ((direction == 1 && atA) || (direction == -1 && atB)) {
            sw.RedistributorCode(s) = 6;
            sw.IntermediateCode(s) = 9;
        } else if ((direction == -1 && atA) || (direction == 1 && atB)) {
            sw.RedistributorCode(s) = 5;
            sw.IntermediateCode(s) = 8;
        }

        // A stream of one fin section is split at its redistributor; the
        // second part keeps the fin of the section it was split from.
        const Real d = sw.RedistributorPosition(s) - sw.Start(s);
        if (sw.SectionCount(s) == 1 && d > 0.01) {
            sw.SectionLength(2, s) = std::max(0.01, sw.SectionLength(1, s) - d);
            sw.SectionFin(2, s) = sw.SectionFin(1, s);
            sw.SectionLength(1, s) = d;
            sw.SectionCount(s) = 2;
        }
        if (!IsValueGiven(sw.RedistributorLength(s))) sw.RedistributorLength(s) = sw.IntermediateLength(s);
    }
}

// ---------------------------------------------------------------------------
// The element list of one layer type.

class LayerBuilder {
public:
    LayerBuilder(Int type, Real sideBar, Real offset) : type_(type), rows_(type), w_(sideBar), o_(offset) {}

    void Build() {
        LayerTypeWork& lt = layerTypeWork;
        for (Int i = 1; i <= lt.ListCount(type_); ++i) {
            const Int s = lt.StreamList(i, type_);
            if (smallest_ == 0 || importStreamWork.LayerCount(s) < smallest_) {
                smallest_ = importStreamWork.LayerCount(s);
                representative_ = s;
            }
            if (i >= 2 && lt.StreamList(i - 1, type_) == s) {
                InsertRedistributor(s);
                continue;
            }
            AppendStream(s);
        }
        rows_.AppendLength(kPlainLength, w_);
        length_ += w_;
    }

    const ElementRows& Rows() const { return rows_; }
    Real Length() const { return length_; }
    Int Smallest() const { return smallest_; }
    Int Representative() const { return representative_; }

private:
    // Appends a row and adds its length to the running length.
    void Add(Int code, Real number, Real length) {
        rows_.Append(code, number, length);
        length_ += length;
    }

    bool SkipsSection(Int s, Int e, Int k) const {
        const ImportStreamWork& sw = importStreamWork;
        const Int code = sw.IntermediateCode(s);
        if (sw.FlowDirection(s) == 1) return (code == 8 && e <= k) || (code == 9 && e > k);
        if (sw.FlowDirection(s) == -1) return (code == 8 && e > k) || (code == 9 && e <= k);
        return false;
    }

    // The distributor row at one end of stream s: an intermediate distributor
    // in the re-inlet type when its code matches.
    void AddDistributor(Int s, Int t, Real length, bool reinlet) {
        if (reinlet && importStreamWork.IntermediateCode(s) == t + 7)
            Add(t + 7, static_cast<Real>(s), importStreamWork.IntermediateLength(s));
        else
            Add(t, static_cast<Real>(s), length);
    }

    void AppendStream(Int s) {
        const ImportStreamWork& sw = importStreamWork;
        const Int direction = sw.FlowDirection(s);
        const bool reinlet = layerTypeWork.ReinletStream(type_) == s;
        const bool splitHere = sw.SectionCount(s) >= 2 && reinlet;
        const Int k = LocateSectionAtDistance(SectionLengths(s), sw.Start(s), sw.RedistributorPosition(s));

        // The gap from the end of the layer so far to the stream's inlet distributor.
        Real x = sw.Start(s) - sw.InletLength(s) - length_ + o_;
        if (splitHere &&
            ((direction == 1 && sw.IntermediateCode(s) == 8) || (direction == -1 && sw.IntermediateCode(s) == 9))) {
            Real before = 0.0;
            for (Int e = 1; e <= k; ++e) before += sw.SectionLength(e, s);
            x = sw.Start(s) + before - sw.RedistributorLength(s) - length_ + o_;
        }
        rows_.AppendLength(kPlainLength, std::max(x, 0.0));
        length_ += std::max(x, 0.0);
        if (x > std::max(0.05, w_)) {
            // A long gap is a side bar and a pad fin.
            if (!rows_.Overflowed()) rows_.Length(rows_.Count()) = w_;
            rows_.Append(kPadFin, PadFinOf(s), x - w_);
        }

        Int t = direction == -1 ? 2 : 1;
        Int u = 0;
        if (std::abs(sw.InletDirectionCode(s)) == 2) {
            t += 10;
            u = 30 - t;
        }
        AddDistributor(s, t, sw.InletLength(s), reinlet);

        if (!reinlet && !rows_.Overflowed()) {
            // When the rows so far reach past the stream's fin start, the row
            // before the gap, the gap and the inlet shrink in proportion so that
            // the fins start in their place.
            const Real y = sw.Start(s) + o_;
            const Real z = length_ - y;
            const Int e = rows_.Count();
            if (z > 0.005 && e > 3 && rows_.Code(e - 1) == kPlainLength) {
                const Real total = rows_.Length(e - 2) + rows_.Length(e - 1) + rows_.Length(e);
                const Real v = total - z;
                if (v > 0.2 * total) {
                    for (Int r = e - 2; r <= e; ++r) rows_.Length(r) *= v / total;
                    length_ = y;
                }
            }
        }

        const Int count = sw.SectionCount(s);
        for (Int e = 1; e <= count; ++e) {
            if (splitHere && SkipsSection(s, e, k)) continue;
            Int code = u != 0 ? kFinSectionInletCode2 : kFinSection;
            const bool withPasses = e == 1 && sw.PassCount(s) > 0;
            if (withPasses) code = kFinSectionWithPasses;
            Add(code, sw.SectionFin(e, s), sw.SectionLength(e, s));
            if (withPasses) {
                const Real passes = static_cast<Real>(sw.PassCount(s));
                rows_.Append(kPassCount, &passes, nullptr);
            }
            if (sw.LowPass(s) != sw.HighPass(s) && u >= 1 && e != count) {
                rows_.AppendLength(u, 0.0);
                rows_.AppendLength(kPlainLength, sw.PassGap);
                rows_.AppendLength(37 - u, 0.0);
            }
        }

        if (t < 3)
            t = 3 - t;
        else if (t > 3)
            t = 23 - t;
        AddDistributor(s, t, sw.OutletLength(s), reinlet);
    }

    // The redistributor of a split stream, at its second list entry: it goes
    // between the fin sections before and after the redistributor position.
    void InsertRedistributor(Int s) {
        const ImportStreamWork& sw = importStreamWork;
        const Int k = LocateSectionAtDistance(SectionLengths(s), sw.Start(s), sw.RedistributorPosition(s));
        const Int m = sw.SectionCount(s) - k;
        const Int g = rows_.Count() - m;
        if (g < 1 || !rows_.OpenRowAt(g)) return;
        // A stream found in no other layer type has no redistributor code of
        // its own; its redistributor then stands as type 5, as a draw-off does.
        const Int code = sw.RedistributorCode(s) != 0 ? sw.RedistributorCode(s) : 5;
        Line151(1, g, type_) = static_cast<Real>(code);
        Line151(2, g, type_) = static_cast<Real>(s);
        Line151(3, g, type_) = sw.RedistributorLength(s);
        // The fin section before the redistributor in the flow (code 5) or
        // after it (code 6) gives up the redistributor's length, so that the
        // layer keeps its length; without such a row the layer grows by it.
        const Int direction = sw.FlowDirection(s);
        Int giver = 0;
        if ((direction == 1 && code == 5) || (direction == -1 && code == 6)) giver = g - 1;
        if ((direction == -1 && code == 5) || (direction == 1 && code == 6)) giver = g + 1;
        if (giver >= 1 && giver <= rows_.Count())
            rows_.Length(giver) -= sw.RedistributorLength(s);
        else
            length_ += sw.RedistributorLength(s);
    }

    Int type_;
    ElementRows rows_;
    Real w_;
    Real o_;
    Real length_ = 0.0;
    Int smallest_ = 0;
    Int representative_ = 0;
};

void BuildElementList(Int type, Int programCode, bool patternGiven, Real w, RunStatus& status) {
    LayerTypeWork& lt = layerTypeWork;
    LayerBuilder builder(type, w, w - lt.MinimumLead);
    builder.Build();
    const ElementRows& rows = builder.Rows();
    if (rows.Overflowed()) RecordMessage(msg::TooManyLayerElements, status, type, kLayerElementRows);
    lt.LongestLayer = std::max(lt.LongestLayer, builder.Length());
    lt.SmallestLayerCount(type) = builder.Smallest();
    lt.RepresentativeStream(type) = builder.Representative();

    if (builder.Smallest() > 0 && (programCode != kProgramMultiLayer || !patternGiven))
        Line150(1, type) = static_cast<Real>(builder.Smallest());
    if (builder.Representative() > 0 && programCode != kProgramMultiLayer)
        Line150(2, type) = Deck132(3, builder.Representative());
    const Int n = lt.ListCount(type);
    Line150(3, type) = static_cast<Real>(lt.SplitStream(type) != 0 ? std::max<Int>(1, n - 1) : n);

    lt.ElementCount(type) = rows.Count();
    bool first = true;
    Real sum = 0.0;
    for (Int k = 1; k <= rows.Count(); ++k) {
        const Real before = sum;
        sum += rows.LengthAlong(k);
        if (!IsDistributorElement(rows.Code(k))) continue;
        if (first && k > 1) {
            lt.LeadLength(type) = before;
            lt.FirstDistributorRow(type) = k;
        }
        first = false;
        lt.EndLength(type) = sum;
        lt.LastDistributorRow(type) = k;
    }
}

// ---------------------------------------------------------------------------
// Layer types that fit end to end into one layer are merged.

// Copies every line-151 row, the line-150 items and the working values of
// layer type `from` to layer type `to`.
void CopyLayerType(Int from, Int to) {
    LayerTypeWork& lt = layerTypeWork;
    for (Int row = 1; row <= kLayerElementRows; ++row)
        for (Int item = 1; item <= 6; ++item) Line151(item, row, to) = Line151(item, row, from);
    for (Int item = 1; item <= 6; ++item) Line150(item, to) = Line150(item, from);
    for (Int i = 1; i <= LayerTypeWork::ListCapacity; ++i) lt.StreamList(i, to) = lt.StreamList(i, from);
    lt.ListCount(to) = lt.ListCount(from);
    lt.SplitStream(to) = lt.SplitStream(from);
    lt.ReinletStream(to) = lt.ReinletStream(from);
    lt.RepresentativeStream(to) = lt.RepresentativeStream(from);
    lt.SmallestLayerCount(to) = lt.SmallestLayerCount(from);
    lt.ElementCount(to) = lt.ElementCount(from);
    lt.LeadLength(to) = lt.LeadLength(from);
    lt.FirstDistributorRow(to) = lt.FirstDistributorRow(from);
    lt.EndLength(to) = lt.EndLength(from);
    lt.LastDistributorRow(to) = lt.LastDistributorRow(from);
}

void EmptyLayerType(Int type) {
    LayerTypeWork& lt = layerTypeWork;
    for (Int row = 1; row <= kLayerElementRows; ++row)
        for (Int item = 1; item <= 6; ++item) Line151(item, row, type) = NotGivenReal;
    for (Int item = 1; item <= 6; ++item) Line150(item, type) = NotGivenReal;
    for (Int i = 1; i <= LayerTypeWork::ListCapacity; ++i) lt.StreamList(i, type) = 0;
    lt.ListCount(type) = 0;
    lt.SplitStream(type) = 0;
    lt.ReinletStream(type) = 0;
    lt.RepresentativeStream(type) = 0;
    lt.SmallestLayerCount(type) = 0;
    lt.ElementCount(type) = 0;
    lt.LeadLength(type) = 0.0;
    lt.FirstDistributorRow(type) = 0;
    lt.EndLength(type) = 0.0;
    lt.LastDistributorRow(type) = 0;
}

// The rows the merged type would need, or 0 when the two cannot be joined.
Int MergedRowCount(Int m, Int o, Real w) {
    const LayerTypeWork& lt = layerTypeWork;
    const Int f = lt.FirstDistributorRow(o);
    if (lt.LastDistributorRow(m) < 2 || f < 1) return 0;
    const Real gap = lt.LeadLength(o) - lt.EndLength(m);
    const Int joint = lt.LastDistributorRow(m) + 1 + (gap >= 3.0 * w ? 1 : 0);
    return lt.ElementCount(o) + joint + 1 - f;
}

// Joins layer type o to the end of layer type m.
void MergeInto(Int m, Int o, Real w) {
    LayerTypeWork& lt = layerTypeWork;
    Int r = lt.LastDistributorRow(m) + 1;
    Line151(1, r, m) = static_cast<Real>(kPlainLength);
    const Real gap = lt.LeadLength(o) - lt.EndLength(m);
    if (gap < 0.5 * w) {
        // Too close: the joint takes half a side bar from the rows before it.
        Line151(3, r - 1, m) -= 0.5 * w - gap;
        if (Line151(3, r - 1, m) < 0.0) {
            Line151(3, r - 1, m) = 0.0;
            Line151(3, r - 2, m) -= 0.5 * w - gap;
        }
        Line151(3, r, m) = 0.5 * w;
    } else if (gap >= 3.0 * w) {
        Line151(3, r, m) = w;
        ++r;
        Line151(1, r, m) = static_cast<Real>(kPadFin);
        Line151(2, r, m) = PadFinOf(lt.RepresentativeStream(m));
        Line151(3, r, m) = gap - w;
    } else {
        Line151(3, r, m) = gap;
    }

    ++r;
    const Int f = lt.FirstDistributorRow(o);
    const Int last = std::min(lt.ElementCount(o) + r - f, kLayerElementRows);
    for (Int q = r; q <= last; ++q)
        for (Int item = 1; item <= 3; ++item) Line151(item, q, m) = Line151(item, f + q - r, o);

    const Int countM = NearestInteger(Line150(3, m));
    const Int countO = NearestInteger(Line150(3, o));
    Line150(3, m) += Line150(3, o);
    for (Int k = 1; k <= std::min<Int>(countO, LayerTypeWork::ListCapacity); ++k) {
        const Int to = countM + k;
        if (lt.StreamList(k, o) > 0 && to >= 1 && to <= LayerTypeWork::ListCapacity) {
            lt.StreamList(to, m) = lt.StreamList(k, o);
            lt.ListCount(m) = std::max(lt.ListCount(m), to);
        }
    }
    lt.EndLength(m) = lt.EndLength(o);
    lt.LastDistributorRow(m) = r + lt.LastDistributorRow(o) - f;
    lt.ElementCount(m) = last;
}

// Removes layer type `slot`: the types above it move down one slot.
void RemoveLayerType(Int slot) {
    LayerTypeWork& lt = layerTypeWork;
    for (Int q = slot; q < lt.LayerTypeCount; ++q) CopyLayerType(q + 1, q);
    EmptyLayerType(lt.LayerTypeCount);
    lt.LayerTypeCount -= 1;
}

bool FinsAgree(Int a, Int b) {
    const Int fa = NearestInteger(importStreamWork.SectionFin(1, a));
    const Int fb = NearestInteger(importStreamWork.SectionFin(1, b));
    const bool bothBlocks = fa >= 1 && fa <= DeckStore::BlockCount && fb >= 1 && fb <= DeckStore::BlockCount;
    return !(bothBlocks && std::fabs(FinHeight(fa) - FinHeight(fb)) > 1.0e-4);
}

void MergeLayerTypes(Real w, RunStatus& status) {
    LayerTypeWork& lt = layerTypeWork;
    const Int n = lt.LayerTypeCount;
    for (Int a = 1; a <= n; ++a) {
        for (Int b = 1; b <= n; ++b) {
            if (b == a || lt.SmallestLayerCount(a) == 0 || lt.SmallestLayerCount(b) == 0) continue;
            if (lt.SmallestLayerCount(a) != lt.SmallestLayerCount(b)) continue;
            if (!FinsAgree(lt.RepresentativeStream(a), lt.RepresentativeStream(b))) continue;
            Int m = 0;
            Int o = 0;
            if (lt.EndLength(a) < lt.LeadLength(b) + 0.001) {
                m = a;
                o = b;
            } else if (lt.EndLength(b) < lt.LeadLength(a) + 0.001) {
                m = b;
                o = a;
            } else {
                continue;
            }
            const Int rows = MergedRowCount(m, o, w);
            if (rows < 1 || rows > kLayerElementRows) {
                if (a < b) RecordMessage(msg::MergedLayerTooLong, status, m, o, kLayerElementRows);
                continue;
            }
            MergeInto(m, o, w);
            if (o < m) CopyLayerType(m, o);
            RemoveLayerType(std::max(o, m));
        }
    }
}

}  // namespace

void RecodeGivenItem(Int code, Int replacement, Real& slot) {
    if (IsValueGiven(slot) && NearestInteger(slot) == code) slot = static_cast<Real>(replacement);
}

Int LocateSectionAtDistance(std::span<const Real, 10> lengths, Real start, Real target) {
    Real position = start;
    for (Int q = 1; q <= 10; ++q) {
        position += lengths[static_cast<std::size_t>(q - 1)];
        if (target < position + 0.005) return q;
    }
    return 1;
}

void ImportLayerTypes(Int programCode, Int streamCount, Int crossflowPassCount, bool patternGiven, RunStatus& status) {
    LayerTypeWork& lt = layerTypeWork;
    ImportStreamWork& sw = importStreamWork;
    const Real sideBar = deckStore.DeckExchangerValues(3, 2);  // 103.3
    const Real w = sideBar < 0.001 ? 0.016 : sideBar;

    // Layer types declared by lines 115 and 116, else one per stream.
    if (programCode != kProgramDesign) {
        ListDeclaredLayerTypes(status);
        if (lt.LayerTypeCount > 0)
            exchangeArea.items.group1.values(3, 8, 1) = static_cast<Real>(lt.LayerTypeCount);
        else
            DeriveLayerTypes(streamCount);
    }

    for (Int s = 1; s <= ImportStreamWork::StreamCount; ++s) {
        sw.Start(s) = 0.0;
        sw.SectionCount(s) = 0;
        sw.InletLength(s) = 0.0;
        sw.OutletLength(s) = 0.0;
    }
    if (programCode != kProgramCrossflow)
        PlaceStreamsAlongLayers(streamCount);
    else if (crossflowPassCount > 0)
        PlaceStreamsAcrossPasses(streamCount, crossflowPassCount);

    FindSplitStreams();
    for (Int type = 1; type <= lt.LayerTypeCount; ++type) BuildElementList(type, programCode, patternGiven, w, status);
    if (programCode != kProgramDesign) exchangeArea.items.group2.values(4, 3, 1) = lt.LongestLayer;  // 104.4

    const Int typesBeforeMerging = lt.LayerTypeCount;
    if (!patternGiven) {
        MergeLayerTypes(w, status);
        exchangeArea.items.group1.values(3, 8, 1) = static_cast<Real>(lt.LayerTypeCount);  // 024.3
    }

    if (lt.SameLayerFlag != 0 && lt.TypesDerived != 0 && lt.LayerTypeCount == typesBeforeMerging)
        RecordMessage(msg::LayerTypesNotMerged, status);
    for (Int a = 1; a <= lt.LayerTypeCount; ++a)
        for (Int b = 1; b < a; ++b)
            if (lt.RepresentativeStream(a) > 0 && lt.RepresentativeStream(a) == lt.RepresentativeStream(b))
                RecordMessage(msg::SameRepresentativeStream, status, a, b, lt.RepresentativeStream(a), 0, 0.0, 0.0, 0.0,
                              0.0);
}

}  // namespace pf
