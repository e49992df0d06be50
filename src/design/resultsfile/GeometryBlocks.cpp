// The geometry blocks of the results file: the exchanger block " %%GEOX", the
// sections " %%GEOC" and one " %%GEOS" block per stream.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "design/resultsfile/ResultsFileBlocks.hpp"
#include "design/resultsfile/ResultsFraming.hpp"
#include "stores/design/DesignGeometryRecords.hpp"
#include "stores/design/EndRegionResults.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/geometry/FinTypeData.hpp"

namespace pf {

namespace {

//! Numbers of the exchanger block, and of a stream block's base part, end
//! part and redistributor part.
constexpr Int kExchangerBlockNumbers = 36;
constexpr Int kStreamBaseNumbers = 36;
constexpr Int kStreamEndNumbers = 24;
constexpr Int kStreamRedistributorNumbers = 24;
//! Sections to a row of the sections block.
constexpr Int kSectionsPerRow = 3;
//! Fin positions of a stream.
constexpr Int kStreamFinPositions = 6;
//! An orientation above this is an inclination: 10 plus the sine of the angle.
constexpr Real kInclinedOrientation = 1.01;
constexpr Real kInclinationOffset = 10.0;
//! The redistribution value is a drawn-off fraction strictly between these.
constexpr Real kFractionLow = 0.001;
constexpr Real kFractionHigh = 0.999;
//! Header positions of a distributor code: 1 at the side, 2 at the other
//! side (negative code), 3 at the end (twin code); 0 none.
constexpr Int kHeaderSide = 1;
constexpr Int kHeaderOtherSide = 2;
constexpr Int kHeaderEnd = 3;
//! Distributor types that have no header position of their own: below the
//! side type, and the end type.
constexpr Int kFirstTypeWithHeaderPosition = 2;
constexpr Int kTypeWithoutHeaderPosition = 3;

//! The overall block length: both end zones and the effective length.
Real BlockLength() {
    const DistributorGeometry& dg = distributorGeometry;
    return dg.EndZoneWorking(1) + exchangerBlockData.EffectiveLength + dg.EndZoneWorking(2);
}

struct DecodedEnd {
    Real type = kResultsFill;
    Int header = 0;
};

//! Distributor type and header position of a stored end code.
DecodedEnd DecodeEndCode(Int code) {
    DecodedEnd d;
    if (code < kDistributorTwinOffset) {
        if (code != 0) d.type = static_cast<Real>(std::abs(code));
        d.header = code > 0 ? kHeaderSide : kHeaderOtherSide;
    } else {
        if (code != kDistributorTwinOffset) d.type = static_cast<Real>(code - kDistributorTwinOffset);
        d.header = kHeaderEnd;
    }
    return d;
}

//! The type as rounded to an integer (0 for fill).
Int RoundedType(Real type) { return static_cast<Int>(std::lround(type)); }

//! The inlet and outlet end rows: the header position is dropped for the types
//! that have none.
DecodedEnd EndRowCode(Int code) {
    DecodedEnd d = DecodeEndCode(code);
    const Int t = RoundedType(d.type);
    if (t < kFirstTypeWithHeaderPosition || t == kTypeWithoutHeaderPosition) d.header = 0;
    return d;
}

//! The redistributor and intermediate rows: the type is dropped instead.
DecodedEnd InnerRowCode(Int code) {
    DecodedEnd d = DecodeEndCode(code);
    const Int t = RoundedType(d.type);
    if (t == kDistributorFullEndType || t == kTypeWithoutHeaderPosition) d.type = 0.0;
    return d;
}

void WriteExchangerBlock(Int unit, Int thermosiphonOption) {
    const ExchangerBlockData& eb = exchangerBlockData;
    const Int streams = std::clamp<Int>(eb.NumberOfStreams, 0, kStreamCapacity);
    ResultsBlockWriter w(unit);
    w.Tag("GEOX Main exchanger data");
    Real surface = 0.0;
    for (Int s = 1; s <= streams; ++s) surface += eb.StreamMainFinSurface(s);
    w(1) = kExchangerBlockNumbers;
    w(2) = static_cast<Real>(eb.NumberOfStreams);
    w(3) = static_cast<Real>(thermosiphonOption);
    w(4) = eb.LayersPerExchanger;
    w(5) = surface;
    w(6) = static_cast<Real>(eb.FinMetalCode);
    w.WriteRow();

    // The orientation as two values a, b: vertical and horizontal codes as
    // they are, an inclination 10 + w as w and the cosine sqrt(1 - w^2).
    const Real o = eb.OrientationFactor;
    if (o <= kInclinedOrientation) {
        w(1) = o;
        w(2) = 0.0;
    } else {
        const Real s = std::clamp(o - kInclinationOffset, -1.0, 1.0);
        w(1) = s;
        w(2) = std::sqrt(1.0001 - s * s);
    }
    w(3) = eb.SideBarWidth;
    w(4) = eb.PartingSheetThickness;
    w(6) = static_cast<Real>(eb.EmptyLayerFin);
    w.WriteRow();

    w(1) = eb.NumberOfExchangers;
    w(2) = eb.EffectiveWidth + 2.0 * eb.SideBarWidth;
    w(3) = eb.EffectiveWidth;
    w(4) = eb.StackHeight;
    w.WriteRow();

    w(1) = eb.SheetCrossSection;
    w(2) = eb.FinCrossSection;
    w(3) = 1.0;
    w(4) = eb.EffectiveLength;
    w(5) = distributorGeometry.EndZoneWorking(1);
    w(6) = distributorGeometry.EndZoneWorking(2);
    w.WriteRow();
    w.WriteRow();
    w.WriteRow();
    w.End("GEOX");
}

void WriteSectionsBlock(Int unit) {
    const EndRegionResults& er = endRegionResults;
    const Int n = std::clamp<Int>(er.SectionCountCopy, 0, 2 * kStreamCapacity);
    const Int rows = (n + kSectionsPerRow - 1) / kSectionsPerRow;
    ResultsBlockWriter w(unit);
    w.Tag("GEOC Exchanger calculations data");
    w(1) = static_cast<Real>(kResultsRowPlaces + kResultsRowPlaces * rows);
    w(2) = static_cast<Real>(n);
    // The exchanger block word the design leaves not given, plus 1.
    w(3) = 1.0;
    w(4) = static_cast<Real>(designGeometryRecords.DesignGeometryFlag);
    w.WriteRow();
    for (Int r = 1; r <= rows; ++r) {
        for (Int j = 0; j < kSectionsPerRow; ++j) {
            const Int i = kSectionsPerRow * (r - 1) + j + 1;
            if (i > n) continue;
            w(2 * j + 1) = static_cast<Real>(designGeometryRecords.SectionBoundaryCopy(i));
            w(2 * j + 2) = static_cast<Real>(er.SectionFlags(i));
        }
        w.WriteRow();
    }
    w.End("GEOC");
}

//! A distributor's row: its decoded type and header, its two fins and its
//! two dimensions.
void WriteDistributorRow(ResultsBlockWriter& w, Int s, Int end, Int fin1, Int fin2, const DecodedEnd& d) {
    const DistributorGeometry& dg = distributorGeometry;
    w(1) = d.type;
    w(2) = static_cast<Real>(d.header);
    w(3) = IntegerToRealOrUnset(fin1);
    w(4) = IntegerToRealOrUnset(fin2);
    w(5) = dg.DimensionA(s, end);
    w(6) = dg.DimensionB(s, end);
    w.WriteRow();
}

void WriteEndRows(ResultsBlockWriter& w, Int s, Int end, Int fin1, Int fin2) {
    const DistributorGeometry& dg = distributorGeometry;
    WriteDistributorRow(w, s, end, fin1, fin2, EndRowCode(dg.DistributorType(s, end)));
    w(1) = static_cast<Real>(dg.NozzleCount(s, end));
    w(2) = dg.NozzleDiameter(s, end);
    w.WriteRow();
}

void WriteInnerRow(ResultsBlockWriter& w, Int s, Int end, Int fin1, Int fin2) {
    WriteDistributorRow(w, s, end, fin1, fin2, InnerRowCode(distributorGeometry.DistributorType(s, end)));
}

void WriteStreamBlock(Int unit, Int s, const DesignStreamInts& layerSetPresets, const DesignStreamInts& hotColdFlags) {
    const ExchangerBlockData& eb = exchangerBlockData;
    const DistributorGeometry& dg = distributorGeometry;
    const FinTypeData& ft = finTypeData;
    const bool redistributor = dg.DistributorType(s, kDistributorRedistributor) != 0;
    const Int positions = std::clamp<Int>(eb.MainFinCount(s), 0, kStreamFinPositions);
    const Int direction = eb.FlowDirectionSign(s);
    const Real L = BlockLength();
    ResultsBlockWriter w(unit);
    w.Tag("GEOS Stream", s);

    w(1) =
        static_cast<Real>(kStreamBaseNumbers + kStreamEndNumbers + (redistributor ? kStreamRedistributorNumbers : 0));
    w(2) = static_cast<Real>(s);
    w(3) = kStreamBaseNumbers;
    w(4) = redistributor ? 1.0 : 0.0;
    w(5) = static_cast<Real>(positions);
    w.WriteRow();

    const Int q = dg.RedistributionStep(s, 1);
    const Int q2 = dg.RedistributionStep(s, 2);
    w(1) = static_cast<Real>(designGeometryRecords.ProfileStreamRange(s, 1));
    w(2) = static_cast<Real>(designGeometryRecords.ProfileStreamRange(s, 2));
    w(3) = IntegerToRealOrUnset(std::min(q, q2));
    w(4) = IntegerToRealOrUnset(std::max(q, q2));
    w.WriteRow();

    w(1) = eb.LayersPerStream(s);
    w(2) = eb.DoubleBanking(s);
    w(3) = static_cast<Real>(direction);
    w(4) = IntegerToRealOrUnset(layerSetPresets(s));
    w(5) = static_cast<Real>(hotColdFlags(s));
    w.WriteRow();

    // The five lengths along the block from end 1: dead length, the first
    // distributor met, the main fin, the second distributor, the rest.
    const Int e1 = direction == -1 ? kDistributorOutlet : kDistributorInlet;
    const Int e2 = direction == -1 ? kDistributorInlet : kDistributorOutlet;
    const Real mainStart = eb.DistanceToHeatTransferFin(s);
    const Real before =
        (dg.EndZoneWorking(1) - eb.DistributorStartOfEffectiveLength(1)) + mainStart - dg.DimensionA(s, e1);
    const Real mainFin = eb.MainFinEnd(s) - mainStart;
    w(1) = before;
    w(2) = dg.DimensionA(s, e1);
    w(3) = mainFin;
    w(4) = dg.DimensionA(s, e2);
    w(5) = L - before - dg.DimensionA(s, e1) - mainFin - dg.DimensionA(s, e2);
    w(6) = eb.StreamMainFinSurface(s);
    w.WriteRow();

    for (Int j = 1; j <= positions; ++j) w(j) = ft.FinLength(s, j);
    w.WriteRow();
    for (Int j = 1; j <= positions; ++j) w(j) = static_cast<Real>(eb.MainFinSlots(s, j));
    w.WriteRow();

    w.Comment("");
    WriteEndRows(w, s, kDistributorInlet, dg.InletPadFin1(s), dg.InletPadFin2(s));
    WriteEndRows(w, s, kDistributorOutlet, dg.OutletPadFin1(s), dg.OutletPadFin2(s));

    if (redistributor) {
        w.Comment("");
        const Real v = dg.ExtraLayers(s);
        const bool fractional = std::abs(v) > kFractionLow && std::abs(v) < kFractionHigh;
        w(1) = fractional ? 2.0 : 1.0;
        w(3) = fractional ? 0.0 : v;
        if (direction == 1) w(4) = mainStart + ft.FinLength(s, 1);
        if (direction == -1) w(4) = L - eb.MainFinEnd(s) - ft.FinLength(s, 1);
        w(5) = IntegerToRealOrUnset(dg.RedistributorFin3(s));
        w(6) = fractional ? v : 0.0;
        w.WriteRow();
        WriteInnerRow(w, s, kDistributorRedistributor, dg.RedistributorFin1(s), dg.RedistributorFin2(s));
        w(1) = static_cast<Real>(dg.NozzleCount(s, kDistributorRedistributor));
        w(2) = dg.NozzleDiameter(s, kDistributorRedistributor);
        w.WriteRow();
        WriteInnerRow(w, s, kDistributorIntermediate, dg.IntermediateFin1(s), dg.IntermediateFin2(s));
    }
    w.End("GEOS");
}

}  // namespace

void WriteGeometryBlocks(Int unit, Int thermosiphonOption, const DesignStreamInts& layerSetPresets,
                         const DesignStreamInts& hotColdFlags) {
    WriteExchangerBlock(unit, thermosiphonOption);
    WriteSectionsBlock(unit);
    const Int streams = std::clamp<Int>(exchangerBlockData.NumberOfStreams, 0, kStreamCapacity);
    for (Int s = 1; s <= streams; ++s) WriteStreamBlock(unit, s, layerSetPresets, hotColdFlags);
}

}  // namespace pf
