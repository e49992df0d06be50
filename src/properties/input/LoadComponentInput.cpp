// Loading the component input on the store path: the stream items that
// concern component data, every component set (and one made for each stream
// of data source 3 that has none), and the phase and names of the streams
// whose curves come from their components.
#include <algorithm>
#include <string_view>

#include "properties/components/Zak40ComponentTables.hpp"
#include "properties/input/PropertyInputChecks.hpp"
#include "properties/input/PropertyInputLoading.hpp"
#include "properties/input/UnpackStreamDataSets.hpp"
#include "services/messages/GetPropertyItemLabel.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "stores/Capacities.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/DataSetInputStore.hpp"

namespace pf {

namespace {

constexpr Int kSets = DataSetInputStore::ComponentSetCapacity;
constexpr Int kComponentDataSource = 3;
//! Words of a stream's component set range and temperature limits.
constexpr Int kFirstWord = 1;
constexpr Int kLastWord = 2;

constexpr Int kOptional = -3;
constexpr Int kOptionalNonZero = -2;
constexpr Int kPlain = 0;
constexpr Int kTemperatureKind = 1;

//! The labels of the component set items (line 402).
constexpr PropertyCheckLabel kStreamNumber("Comp  Stream Number");
constexpr PropertyCheckLabel kNumberInStream("Comp  Component No.in stream");
constexpr PropertyCheckLabel kPhase("Comp  Phase Indicator");
constexpr PropertyCheckLabel kSource("Comp  Data source");
constexpr PropertyCheckLabel kCode("Comp  Databank code");

//! A check of item `item` of line `line`, `value`, into the real and integer results.
void Check(PropertyPrintContext& context, Int owner, Int line, Int item, Real value, Int mode, Int kind,
           const PropertyCheckLabel& label, Real& result, Int& iresult, Real lp, Real le, Real ue, Real up,
           RunStatus& status) {
    CheckPropertyInputValue(context, mode, kind, owner, 0, line, item, value, result, iresult, label, lp, le, ue, up,
                            status);
}

PropertyCheckLabel StreamLabel(Int s, Int line, Int item) {
    PropertyItemLabel label;
    GetPropertyItemLabel(s, line, item, label);
    return PropertyCheckLabel(label.view());
}

//! Item `item` of header line `line` of data set f.
Real HeaderItem(Int f, Int line, Int item) { return propertyInputStore().StreamDataSetColumns(item, line - 300, f); }

//! The stream items of the component data, on each stream's first set; the
//! run's range widened by the streams' limits.
Int CheckStreamComponentItems(PropertyPrintContext& context, const IntArray1<kDataSetCapacity>& unitSystems, Real low_K,
                              Real high_K, Real& TL, Real& TH, RunStatus& status) {
    DataSetInputStore& ds = dataSetInputStore();
    Int total = 0;
    for (Int s = 1; s <= ds.PropertyStreamCount; ++s) {
        const Int f = ds.StreamFirstDataSet(s);
        if (f == 0) continue;
        context(kContextUnitSystem) = unitSystems(f);
        total += ds.StreamComponentCount(s);
        Real unusedReal = NotGivenReal;
        Int unusedInt = 0;
        if (ds.StreamComponentCount(s) == 1)
            Check(context, s, 302, 5, HeaderItem(f, 302, 5), kOptional, kPlain, StreamLabel(s, 302, 5), unusedReal,
                  ds.StreamDatabankCode(s), 0, 0, 40, 40, status);
        ds.StreamTemperatureLimits(kFirstWord, s) = low_K;
        Check(context, s, 303, 4, HeaderItem(f, 303, 4), kOptionalNonZero, kTemperatureKind, StreamLabel(s, 303, 4),
              ds.StreamTemperatureLimits(kFirstWord, s), unusedInt, 1, 75, 1000, 2000, status);
        if (status(kRunLastCheck) == kCheckAccepted) TL = std::min(TL, ds.StreamTemperatureLimits(kFirstWord, s));
        ds.StreamTemperatureLimits(kLastWord, s) = high_K;
        Check(context, s, 303, 5, HeaderItem(f, 303, 5), kOptionalNonZero, kTemperatureKind, StreamLabel(s, 303, 5),
              ds.StreamTemperatureLimits(kLastWord, s), unusedInt, 1, 75, 1474, 2000, status);
        TH = std::max(TH, ds.StreamTemperatureLimits(kLastWord, s));
        Check(context, s, 303, 6, HeaderItem(f, 303, 6), kOptional, kPlain, StreamLabel(s, 303, 6), unusedReal,
              ds.StreamVleMethod(s), 0, 0, 1, 1, status);
    }
    return total;
}

//! The phase indicator and, with a data bank code, the tables of component set n.
void CompleteComponentSet(PropertyPrintContext& context, Int n, Real TL, Real TH, RunStatus& status) {
    const DataSetInputStore& ds = dataSetInputStore();
    CopyComponentPhaseIndicator(n);
    if (ds.ComponentSetDatabankCode(n) != 0)
        BuildZak40ComponentTables(context, n, ds.ComponentSetDatabankCode(n), TL, TH, status);
}

//! WARNING P5: more component sets than the package holds; those beyond are ignored.
void WarnTooManyComponentSets(PropertyPrintContext& context, Int asked, RunStatus& status) {
    const Int capacity[] = {kSets};
    WritePropertyPackageMessage(context, msg::TooManyComponentSets, asked, 0.0, "     ", capacity, {}, status);
}

//! The component sets of the input, in order, up to a set whose stream is 0;
//! returns the last set used.
Int CheckComponentSets(PropertyPrintContext& context, const IntArray1<kDataSetCapacity>& unitSystems, Int total,
                       Real TL, Real TH, RunStatus& status) {
    DataSetInputStore& ds = dataSetInputStore();
    PropertyInputStore& in = propertyInputStore();
    // The header of each component set: its first line 402.
    for (Int set = 1; set <= PropertyInputStore::ComponentSetCapacity; ++set)
        for (Int i = 1; i <= PropertyInputStore::ItemsPerRow; ++i)
            in.ComponentDataSetHeaders(i, set) = in.ComponentDataSetRows(i, 1, set);
    in.ComponentDataSetHeaderCount = in.ComponentDataSetCount;

    if (total > kSets) WarnTooManyComponentSets(context, total, status);
    Int last = 0;
    for (Int n = 1; n <= std::min<Int>(total, kSets); ++n) {
        const auto header = [&](Int i) { return in.ComponentDataSetHeaders(i, n); };
        Real unusedReal = NotGivenReal;
        Int unusedInt = 0;
        Check(context, n, 402, 1, header(1), kOptional, kPlain, kStreamNumber, unusedReal, ds.ComponentSetStream(n), 0,
              0, 20, 20, status);
        const Int s = ds.ComponentSetStream(n);
        if (s == 0) break;
        last = n;
        const Int f = ds.StreamFirstDataSet(s);
        if (f == 0) {
            // A component set of a stream without data sets has no set to belong to.
            RecordMessage(msg::NoUsablePropertyData, status, s, 2);
            continue;
        }
        context(kContextUnitSystem) = unitSystems(f);
        Check(context, n, 402, 2, header(2), kOptional, kPlain, kNumberInStream, unusedReal,
              ds.ComponentSetNumberInStream(n), 0, 0, 20, 20, status);
        Check(context, n, 402, 3, header(3), kOptional, kPlain, kPhase, unusedReal, ds.ComponentSetPhase(n), 0, 0, 2, 2,
              status);
        ds.DataSetPhaseCode(f) = std::max(ds.DataSetPhaseCode(f), ds.ComponentSetPhase(n));
        // Only the built-in components are a data source here.
        Check(context, n, 402, 4, header(4), kOptional, kPlain, kSource, unusedReal, unusedInt, 3, 3, 3, 3, status);
        Check(context, n, 402, 5, header(5), kOptional, kPlain, kCode, unusedReal, ds.ComponentSetDatabankCode(n), 1, 1,
              40, 40, status);
        if (ds.StreamComponentSetRange(kFirstWord, s) == 0) {
            ds.StreamComponentSetRange(kFirstWord, s) = n;
            ds.StreamDatabankCode(s) = ds.ComponentSetDatabankCode(n);
        }
        ds.StreamComponentSetRange(kLastWord, s) = n;
        ds.StreamComponentCount(s) = n - ds.StreamComponentSetRange(kFirstWord, s) + 1;
        CompleteComponentSet(context, n, TL, TH, status);
    }
    return last;
}

//! A component set for each stream of data source 3 that has none.
void MakeAutomaticComponentSets(PropertyPrintContext& context, const IntArray1<kDataSetCapacity>& unitSystems,
                                Int& last, Real TL, Real TH, RunStatus& status) {
    DataSetInputStore& ds = dataSetInputStore();
    for (Int s = 1; s <= ds.PropertyStreamCount; ++s) {
        const Int f = ds.StreamFirstDataSet(s);
        if (f == 0) continue;
        context(kContextUnitSystem) = unitSystems(f);
        if (ds.StreamSourceClass(s) != kComponentDataSource || ds.StreamComponentSetRange(kFirstWord, s) != 0) continue;
        if (last >= kSets) {
            WarnTooManyComponentSets(context, last + 1, status);
            continue;
        }
        const Int n = ++last;
        ds.StreamComponentSetRange(kFirstWord, s) = ds.StreamComponentSetRange(kLastWord, s) = n;
        ds.ComponentSetStream(n) = s;
        ds.ComponentSetNumberInStream(n) = 1;
        ds.ComponentSetDatabankCode(n) = ds.StreamDatabankCode(s);
        ds.DataSetPhaseCode(f) = ds.ComponentSetPhase(n) = ds.DataSetPhaseIndicator(f);
        if (ds.ComponentSetDatabankCode(n) == 0) {
            Real unusedReal = NotGivenReal;
            Check(context, s, 302, 5, HeaderItem(f, 302, 5), kOptional, kPlain, StreamLabel(s, 302, 5), unusedReal,
                  ds.StreamDatabankCode(s), 1, 1, 40, 40, status);
        }
        CompleteComponentSet(context, n, TL, TH, status);
    }
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

//! The phase of each stream of component sets on all its data sets, and the
//! name of a single-component stream's first set.
void ReconcileComponentStreams(PropertyPrintContext& context, RunStatus& status) {
    DataSetInputStore& ds = dataSetInputStore();
    PropertyInputStore& in = propertyInputStore();
    for (Int s = 1; s <= ds.PropertyStreamCount; ++s) {
        const Int f = ds.StreamFirstDataSet(s);
        if (f == 0) continue;
        if (ds.StreamComponentCount(s) > 0) {
            if (ds.DataSetPhaseCode(f) != ds.DataSetPhaseIndicator(f)) {
                const Int phase[] = {ds.DataSetPhaseCode(f)};
                WritePropertyPackageMessage(context, msg::StreamPhaseFromComponents, s, 0.0, "     ", phase, {},
                                            status);
            }
            for (Int d = f + 1; d <= ds.StreamLastDataSet(s); ++d) {
                ds.DataSetPhaseCode(d) = ds.DataSetPhaseCode(f);
                ds.DataSetPhaseIndicator(d) = ds.DataSetPhaseIndicator(f);
            }
        }
        if (ds.StreamComponentCount(s) != 1 || !IsBlank(in.StreamDataSetNames(f).view())) continue;
        const Int set = ds.StreamComponentSetRange(kFirstWord, s);
        if (set != 0) in.StreamDataSetNames(f) = in.ComponentDataSetNames(set);
        in.StreamDataSetTitles(f).place(1, in.StreamDataSetNames(f).view());
    }
}

}  // namespace

void LoadComponentInput(PropertyPrintContext& context, IntArray1<kDataSetCapacity>& unitSystems, Real lowTemperature_K,
                        Real highTemperature_K, RunStatus& status) {
    PropertyPrintContext own = context;
    Real TL = lowTemperature_K;
    Real TH = highTemperature_K;
    const Int total = CheckStreamComponentItems(own, unitSystems, lowTemperature_K, highTemperature_K, TL, TH, status);
    Int last = 0;
    if (total > 0) last = CheckComponentSets(own, unitSystems, total, TL, TH, status);
    MakeAutomaticComponentSets(own, unitSystems, last, TL, TH, status);
    ReconcileComponentStreams(own, status);
    own(kContextUnitSystem) = context(kContextUnitSystem);
    context = own;
}

}  // namespace pf
