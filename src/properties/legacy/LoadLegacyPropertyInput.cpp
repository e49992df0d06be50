// The loader of the legacy data-set path: the stream data sets and component
// sets of the property input store, header items checked, missing pressure
// levels supplied, bank entries re-read, single-component streams turned into
// component sets, interaction parameters stored, and every data set's names,
// component count, phase and table availability settled in the work arrays.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "properties/components/BuiltinComponents.hpp"
#include "properties/components/Zak40ComponentTables.hpp"
#include "properties/input/KeyedValues.hpp"
#include "properties/input/PropertyInputChecks.hpp"
#include "properties/legacy/FindAndDecodePropertySet.hpp"
#include "properties/legacy/LegacyPropertyInput.hpp"
#include "properties/legacy/LegacyPropertyStorage.hpp"
#include "properties/reports/PropertyReports.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/units/ConvertUnits.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/Codes.hpp"
#include "stores/PhaseCodes.hpp"
#include "stores/deck/PropertyInputStore.hpp"
#include "stores/properties/PropertyPackageModes.hpp"
#include "stores/properties/PropertyWorkArrays.hpp"

namespace pf {

namespace {

using Work = PropertyWorkArrays;
using Input = PropertyInputStore;

constexpr Int kStreams = Work::Streams;
constexpr Int kDataSets = Work::DataSets;
constexpr Int kComponentSets = Input::ComponentSetCapacity;
constexpr Int kLine402Entries = 20;
constexpr Int kItemsPerLine = Input::ItemsPerRow;

// Values of a data set's header lines 302 to 304, counted on from 302.1.
constexpr Int kValueStream = 1;
constexpr Int kValueComponentCount = 2;
constexpr Int kValuePhase = 3;
constexpr Int kValueDataSource = 4;
constexpr Int kValueDatabankCode = 5;
constexpr Int kValueOutputCode = 6;
constexpr Int kValuePressure = 7;
constexpr Int kValueFlow = 8;
constexpr Int kValueMolecularWeight = 9;
constexpr Int kValueLowerLimit = 10;
constexpr Int kValueUpperLimit = 11;
constexpr Int kValueVleMethod = 12;
constexpr Int kValueThxCode = 13;
constexpr Int kValuePressureDependence = 14;
constexpr Int kValuePackage = 15;
//! Items of line 305 (non-Newtonian liquid): the reference value and the two
//! flow indices; as items counted on from 303.1 they are 13 to 15.
constexpr Int kLine305Reference = 1;
constexpr Int kLine305FirstIndex = 2;
constexpr Int kLine305SecondIndex = 3;
constexpr Int kItemLine305First = 13;

// Items of a line-402 entry.
constexpr Int k402Stream = 1;
constexpr Int k402ComponentNumber = 2;
constexpr Int k402Phase = 3;
constexpr Int k402DataSource = 4;
constexpr Int k402DatabankCode = 5;
constexpr Int k402Amount = 6;

// Requirement words of the printed check: the line family it reports, a
// negative word for an optional item.
constexpr Int kComponentLines = 10;
constexpr Int kStreamLines = 11;
constexpr Int kInteractionLines = 12;
constexpr Int kNoTable = 0;
//! Position 1 reports line 302 (402); position 0 the lines after it.
constexpr Int kHeaderLine = 1;
constexpr Int kFollowingLines = 0;
constexpr Int kNoConversion = 0;
constexpr Int kLine303 = 303;

// Data sources.
constexpr Int kUserBankSource = 2;
constexpr Int kBuiltinSource = 3;
constexpr Int kDapsSource = 4;
constexpr Int kDapsSourceAlso = 5;
constexpr Int kPetroleumSource = 6;
constexpr Int kQudabSource = 7;
//! Data sources 8 and 9 are stored as -1 and -2.
constexpr Int kSourceEight = 8;
constexpr Int kSourceNine = 9;
constexpr Int kSourceEightStored = -1;
constexpr Int kSourceNineStored = -2;
//! A component whose bank entry was not found.
constexpr Int kSourceBankEntryMissing = -2;

constexpr Int kThxCodeTwoPhase = 2;
constexpr Int kThxCodeOnePoint = 3;

//! A table availability word for data that the curve shows but the input lacks.
constexpr Int kTableMissing = -1;

//! Word 1 of a set's ZAK40 record: the set's stream.
constexpr Int kZak40RecordStream = 1;
//! The DAPS availability word that allows the wider set of VLE methods.
constexpr Int kDapsWideMethods = 2;
constexpr Int kVleMethodsNarrow = 8;
constexpr Int kVleMethodsWide = 32;
//! Working package codes of line 304 item 3 that take a flow with the data.
constexpr Int kPackageFlowOptional = 0;
constexpr Int kPackageFlowRequired = 5;
//! The option word that makes the stream molecular weight required.
constexpr Int kMolecularWeightRequired = 1;
//! An in-use flag of -1 makes the component amounts of the stream required.
constexpr Int kAmountsRequired = -1;

// Non-Newtonian flags of a data set: none, line 305 read, the indices differ,
// a power-law table given.
constexpr Int kNewtonian = 0;
constexpr Int kPowerLawIndicesDiffer = 2;
constexpr Int kPowerLawTable = 3;
constexpr Real kDefaultReferenceValue = 1000.0;
constexpr Real kNewtonianIndex = 1.0;
constexpr Real kIndexTolerance = 1.0e-4;

//! Two levels of a stream whose pressures differ by less than this fraction
//! of the larger are the same level.
constexpr Real kSameLevel = 1.0e-4;
//! A keyed pressure level must exceed this [Pa].
constexpr Real kLowestKeyedPressure_Pa = 0.1;
constexpr Int kKeyedLevels = 5;
//! A checked header value of this magnitude or above is not stored.
constexpr Real kLargestHeaderValue = 1.0e4;
//! A value of lines 303.3 to 303.5 that the bank re-read restores must be below this.
constexpr Real kLargestKeptValue = 1.0e5;

// PrintComponentData as the loader calls it after a component's failure:
// level 1 in mode 1, the component's data (or a stream's component table) in
// card form on the context's units.
constexpr Int kFailureReportLevel = 1;
constexpr Int kFailureReportMode = 1;

constexpr Int kStreamDataVariant = 1;
constexpr Int kComponentDataVariant = 2;
constexpr std::string_view kNoText = "     ";

//! The input-unit size of one pascal's worth: 1 bar, 1 psi, 1 kgf/cm2 in Pa
//! for the unit systems 1 to 3 (4 to 6 alike); 0 for any other code.
Real PressureFactor(Int unitCode) {
    switch (unitCode) {
        case kUnitSystemSI:
        case kUnitSystemSIAbsolute: return 1.0e5;
        case kUnitSystemBritish:
        case kUnitSystemBritishAbsolute: return 6894.76;
        case kUnitSystemMetricTechnical:
        case kUnitSystemMetricTechnicalAbsolute: return 98066.5;
        default: return 0.0;
    }
}

bool IsBlankName(std::string_view name) {
    return name.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

//! Nearest whole number of a checked value, halves away from zero.
Int Rounded(Real v) { return NearestInteger(v); }

//! A checked header value that is stored: not omitted and not too large.
bool Storable(const RunStatus& status, Real v) {
    return status(kRunLastCheck) != kCheckNotGiven && std::fabs(v) < kLargestHeaderValue;
}

class LegacyLoader {
public:
    LegacyLoader(PropertyPrintContext& context, const IntArray1<kStreamCapacity>& inUse, Int option, Int streamCount,
                 const RealArray1<kStreamCapacity>& pressures, RunStatus& status, PropertyLineFiler& filer,
                 Zak40Access& zak40)
        : caller_(context),
          inUse_(inUse),
          option_(option),
          streamCount_(std::clamp<Int>(streamCount, 0, kStreams)),
          pressures_(pressures),
          status_(status),
          filer_(filer),
          zak40_(zak40) {}

    void Run() {
        Start();
        for (Int d = 1; d <= n_; ++d) TakeDataSet(d);
        for (Int d = 1; d <= n_; ++d)
            if (w_.SetStream(d) != 0) CheckStreamItems(d);
        AppendSetsForStreamsWithoutData();
        for (Int c = 1; c <= components_; ++c) LoadComponentSet(c);
        for (Int s = 1; s <= kStreams; ++s)
            if (componentErrors_(s) == 1) PrintComponentData(caller_, kFailureReportLevel, kFailureReportMode, -s, 0);
        AppendSingleComponentSets();
        SetComponentTableCodes();
        SetBuiltinInteractions();
        for (Int i = 1; i <= p_.InteractionRowCount; ++i) StoreInteractionLine(i);
        for (Int d = 1; d <= std::min(setTotal_, kDataSets); ++d)
            if (w_.SetStream(d) != 0) SettleDataSet(d);
    }

private:
    Real& Value(Int d, Int v) {
        return p_.StreamDataSetRows((v - 1) % kItemsPerLine + 1, (v - 1) / kItemsPerLine + 1, d);
    }
    Real& Entry(Int c, Int j, Int item) { return p_.ComponentDataSetRows(item, j, c); }

    //! The printed check of a data set's header value on a working copy;
    //! returns the checked copy.
    Real CheckSetValue(Int requirement, Int position, Int item, Int d, Real value, Real lp, Real le, Real ue, Real up) {
        CheckPropertyInputValuePrinted(copy_, kNoConversion, requirement, kNoTable, position, item, d, value, lp, le,
                                       ue, up, status_);
        return value;
    }
    Real CheckEntry(Int requirement, Int j, Int item, Int c, Real value, Real lp, Real le, Real ue, Real up) {
        CheckPropertyInputValuePrinted(caller_, kNoConversion, requirement, kNoTable, j, item, c, value, lp, le, ue, up,
                                       status_);
        return value;
    }
    Int Last() const { return status_(kRunLastCheck); }

    void Message(const MessageRow& message, Int ip, std::string_view text = kNoText,
                 std::span<const Int> integers = {}) {
        WritePropertyPackageMessage(caller_, message, ip, 0.0, text, integers, {}, status_);
    }

    void Start() {
        ResetPropertyStorage(kSelectAllSets, kSelectNoSet);
        n_ = std::min(p_.StreamDataSetCount, Input::StreamSetCapacity);
        components_ = std::min(p_.ComponentDataSetCount, kComponentSets);
        low_K_ = w_.DataSetTemperatureLimits(1, 1);
        high_K_ = w_.DataSetTemperatureLimits(2, 1);
        for (Int k = 1; k < kContextLegacySet; ++k) copy_(k) = caller_(k);
        copy_(kContextLegacySet) = 0;
        caller_(kContextLegacySet) = 0;
    }

    //! Whether data set d is taken, and if so its stream, pressure and header.
    void TakeDataSet(Int d) {
        const bool streamGiven = IsValueGiven(Value(d, kValueStream));
        if (!(streamGiven || lastStream_ == 0 || streamCount_ - lastStream_ > n_ - d)) return;
        if (streamGiven && !IsValueGiven(Value(d, kValuePressure))) SupplyPressure(d);
        if (lastStream_ != 0 && previousSet_ != 0 && IsRepeatedLevel(d)) {
            RecordMessage(msg::RepeatedPressureLevel, status_, lastStream_, 0, 0, 0, InputPressure_Pa(previousSet_));
            return;
        }
        previousSet_ = d;
        copy_(kContextLegacySet) = std::max<Int>(copy_(kContextLegacySet), 1);
        // The stream number is checked where it is stored.
        CheckPropertyInputValuePrinted(copy_, kNoConversion, kStreamLines, kNoTable, kHeaderLine, kValueStream, d,
                                       Value(d, kValueStream), 0.99, 0.99, 20.1, 20.1, status_);
        if (Last() != kCheckAccepted || Rounded(Value(d, kValueStream)) > streamCount_) return;
        const Int s = Rounded(Value(d, kValueStream));
        w_.SetStream(d) = s;
        w_.Zak40Record(kZak40RecordStream, d) = s;
        lastStream_ = s;
        setsAccepted_(s) += 1;
        copy_(kContextLegacySet) = s;
        if (w_.StreamLevelRange(kRangeFirstSet, s) == 0) w_.StreamLevelRange(kRangeFirstSet, s) = d;
        w_.StreamLevelRange(kRangeLastSet, s) = d;
        CheckHeaderLine(d, s);
        if (w_.SetStreamDataSource(d) == kUserBankSource && w_.SetDatabankCode(d) != 0) RereadDataSet(d);
    }

    //! A missing pressure level: the stream's keyed levels for a set in SI, the
    //! run pressure in the set's own unit otherwise.
    void SupplyPressure(Int d) {
        const Int s = std::clamp<Int>(Rounded(Value(d, kValueStream)), 1, kStreams);
        const Int unitCode = p_.StreamDataSetUnitCodes(d);
        if (unitCode == kUnitSystemInternalSI) {
            std::array<Real, kKeyedLevels> levels{};
            levels.fill(NotGivenReal);
            Int count = kKeyedLevels;
            StoreOrFetchKeyedValues(-kKeyedStreamPressures, s, 0, count, levels);
            const Int place = setsAccepted_(s) + 1;
            if (place <= count && levels[static_cast<std::size_t>(place - 1)] > kLowestKeyedPressure_Pa)
                Value(d, kValuePressure) = levels[static_cast<std::size_t>(place - 1)];
            return;
        }
        const Real factor = PressureFactor(unitCode);
        if (factor > 0.0) Value(d, kValuePressure) = pressures_(s) / factor;
    }

    //! The pressure of set d as input, in Pa (its unit system's pressure unit).
    Real InputPressure_Pa(Int d) {
        const Real p = Value(d, kValuePressure);
        const Int unitCode = p_.StreamDataSetUnitCodes(d);
        return PressureFactor(unitCode) > 0.0 ? ConvertUnits(kKindPressure, unitCode, kUnitSystemInternalSI, p) : p;
    }

    bool IsRepeatedLevel(Int d) {
        if (Rounded(Value(d, kValueStream)) != Rounded(Value(previousSet_, kValueStream))) return false;
        const Real p = Value(d, kValuePressure);
        const Real q = Value(previousSet_, kValuePressure);
        return std::fabs(p - q) < kSameLevel * std::max(p, q);
    }

    void CheckHeaderLine(Int d, Int s) {
        Real v = CheckSetValue(-kStreamLines, kHeaderLine, kValueComponentCount, d, Value(d, kValueComponentCount),
                               -0.1, -0.1, 20.1, 20.1);
        if (Storable(status_, v)) w_.SetComponentCount(d) = Rounded(v);

        const Real phase = Value(d, kValuePhase);
        v = CheckSetValue(-kStreamLines, kHeaderLine, kValuePhase, d, phase, -0.1, -0.1, 2.1, 2.1);
        if (Last() == kCheckAccepted)
            w_.SetPhaseIndicator(d) = Rounded(v);
        else if (phase == 0.0)
            w_.SetPhaseIndicator(d) = kLiquidOnly;

        // A negative data source asks for the set's copy into the stream bank.
        Real source = Value(d, kValueDataSource);
        if (source < 0.0) {
            w_.BankCopyFlag(d) = 1;
            if (source > -9.1) source = -source;
        }
        v = CheckSetValue(-kStreamLines, kHeaderLine, kValueDataSource, d, source, 0.9, 0.9, 9.1, 9.1);
        if (Last() == kCheckAccepted || Last() == kCheckWarning) w_.SetStreamDataSource(d) = Rounded(v);
        Int& dataSource = w_.SetStreamDataSource(d);
        if (dataSource == kSourceEight) dataSource = kSourceEightStored;
        if (dataSource == kSourceNine) dataSource = kSourceNineStored;
        if (dataSource == kDapsSource) {
            if (modes_.DapsAvailable == 0)
                Message(msg::DapsNotLinkedForStream, s);
            else
                ++dapsSets_;
        }
        if (dataSource < kBuiltinSource) w_.Zak40Request(s) = 0;
        if (dataSource == kQudabSource && modes_.QudabAvailable == 0) {
            const Int variant[] = {kStreamDataVariant};
            Message(msg::DataBankNotLinked, d, "QUDAB", variant);
        }

        const Int codeRequirement = dataSource == kUserBankSource ? kStreamLines : -kStreamLines;
        v = CheckSetValue(codeRequirement, kHeaderLine, kValueDatabankCode, d, Value(d, kValueDatabankCode), -0.1, -0.1,
                          9999.1, 9999.1);
        if (Storable(status_, v)) w_.SetDatabankCode(d) = Rounded(v);

        const Real outputCode = Value(d, kValueOutputCode);
        v = CheckSetValue(-kStreamLines, kHeaderLine, kValueOutputCode, d, outputCode, -0.1, -0.1, 3333.1, 3333.1);
        if (Last() != kCheckError && IsValueGiven(outputCode)) {
            Int code = Rounded(v);
            for (Int digit = Work::OutputDigits; digit >= 1; --digit) {
                w_.DataSetOutputCode(digit, d) = code % 10;
                code /= 10;
            }
        }
    }

    //! The set's entry of the stream data bank replaces its lines; the run's
    //! molecular weight and temperature limits stay when it gave them.
    void RereadDataSet(Int d) {
        const Int code = w_.SetDatabankCode(d);
        std::array<Real, 3> kept{};
        for (Int v = kValueMolecularWeight; v <= kValueUpperLimit; ++v)
            kept[static_cast<std::size_t>(v - kValueMolecularWeight)] = Value(d, v);
        p_.CurrentPropertySet = 0;
        FindAndDecodePropertySet(caller_, p_.PropertyLine300Units(kBankStreamDataSet), kBankStreamDataSet, d, code,
                                 p_.StreamDataSetUnitCodes(d), p_.StreamDataSetAltNames(d), status_, filer_);
        const bool found = Last() == kCheckAccepted;
        if (found && IsBlankName(p_.StreamDataSetNames(d).view())) {
            p_.StreamDataSetNames(d) = p_.StreamDataSetAltNames(d);
            for (Int i = 1; i <= 20; ++i) p_.StreamDataSetTitles(d)(i) = p_.StreamDataSetAltNames(d)(i);
        }
        // Not given is a tiny value in this store, so "given and below 1e5"
        // is a value the run's own set gave.
        for (Int v = kValueMolecularWeight; v <= kValueUpperLimit; ++v) {
            const Real old = kept[static_cast<std::size_t>(v - kValueMolecularWeight)];
            if (IsValueGiven(old) && old < kLargestKeptValue) Value(d, v) = old;
        }
        if (found) {
            ResetPropertyStorage(d, kSelectNoSet);
            return;
        }
        Message(msg::CodeNotInStreamBank, code);
        w_.BankCopyFlag(d) = 0;
    }

    //! Pressure, molecular weight, temperature limits, codes, flow and
    //! non-Newtonian data of a taken data set.
    void CheckStreamItems(Int d) {
        const Int s = w_.SetStream(d);
        copy_(kContextUnitSystem) = p_.StreamDataSetUnitCodes(d);
        copy_(kContextLegacySet) = s;
        const Int first = w_.StreamLevelRange(kRangeFirstSet, s);
        const Int level = first == w_.StreamLevelRange(kRangeLastSet, s) ? 0 : d + 1 - first;
        Int unused = 0;
        auto check = [&](Int requirement, Int kind, Int v, const char* label, Real& result, Real lp, Real le, Real ue,
                         Real up) {
            Real value = Value(d, v);
            CheckPropertyInputValue(copy_, requirement, kind, s, level, kLine303 + (v - kValuePressure) / kItemsPerLine,
                                    (v - kValuePressure) % kItemsPerLine + 1, value, result, unused,
                                    PropertyCheckLabel(label), lp, le, ue, up, status_);
        };
        w_.LevelPressure(d) = pressures_(s);
        check(-2, kKindPressure, kValuePressure, "Reference Pressure            ", w_.LevelPressure(d), 0.1, 100.0,
              1.5e7, 1.0e8);
        check(option_ == kMolecularWeightRequired ? 4 : -4, kNoConversion, kValueMolecularWeight,
              "Stream Molecular Weight       ", w_.StreamMolecularWeight(s), 2.0, 2.0, 1000.0, 5000.0);
        check(-1, kKindTemperature, kValueLowerLimit, "Temperature Range (lower)Limit",
              w_.DataSetTemperatureLimits(1, d), 1.0, 75.0, 1000.0, 2000.0);
        check(-1, kKindTemperature, kValueUpperLimit, "Temperature Range (upper)Limit",
              w_.DataSetTemperatureLimits(2, d), 1.0, 75.0, 1474.0, 2000.0);
        const Real lower = w_.DataSetTemperatureLimits(1, d);
        const Real upper = w_.DataSetTemperatureLimits(2, d);
        low_K_ = std::min({low_K_, lower, upper});
        high_K_ = std::max({high_K_, lower, upper});

        const Real methods = modes_.DapsAvailable == kDapsWideMethods ? kVleMethodsWide : kVleMethodsNarrow;
        auto checkCode = [&](Int v, Real lp, Real le, Real ue, Real up, Int& field) {
            const Real checked =
                CheckSetValue(-kStreamLines, kFollowingLines, v - kValuePressure + 1, d, Value(d, v), lp, le, ue, up);
            if (Storable(status_, checked)) field = Rounded(checked);
            return checked;
        };
        checkCode(kValueVleMethod, -0.1, -0.1, methods + 0.1, methods + 0.1, w_.VleMethodCode(d));
        if (w_.SetStreamDataSource(d) > kUserBankSource) checkCode(kValueThxCode, 0.1, 0.1, 6.1, 6.1, w_.ThxCode(d));
        checkCode(kValuePressureDependence, -0.1, -0.01, 2.01, 2.1, w_.PressureDependenceCode(d));
        Int packageCode = 0;
        const Real package = checkCode(kValuePackage, -0.1, -0.01, 7.01, 7.1, packageCode);
        if (d == 1 || w_.SetStream(d - 1) != s) package_ = Storable(status_, package) ? Rounded(package) : 0;

        if (package_ == kPackageFlowOptional || package_ == kPackageFlowRequired)
            check(package_ == kPackageFlowRequired ? 2 : -2, kKindMassFlow, kValueFlow,
                  "Flowrate for Heat Load data   ", w_.HeatLoadReferenceFlow(d), 1.0e-4, 0.1, 250.0, 1.0e6);
        CompleteNonNewtonianData(d);
    }

    //! The power-law reference value and flow indices of line 305, completed
    //! in the input store: 1000 and 1.0 where not given, the second index the
    //! first's; the flag then tells whether the indices differ or the liquid is
    //! Newtonian after all.
    void CompleteNonNewtonianData(Int d) {
        Int& flag = p_.Line305Code(d);
        if (flag == kNewtonian || flag == kPowerLawTable) return;
        auto check = [&](Int item, Real start, Real lp, Real le, Real ue, Real up) {
            const Real v = CheckSetValue(-kStreamLines, kFollowingLines, kItemLine305First + item - 1, d,
                                         p_.Line305Values(item, d), lp, le, ue, up);
            p_.Line305Values(item, d) = Last() != kCheckNotGiven ? v : start;
        };
        check(kLine305Reference, kDefaultReferenceValue, 1.0, 10.0, 1.0e4, 1.0e5);
        check(kLine305FirstIndex, kNewtonianIndex, 0.1, 0.1, 2.0, 10.0);
        check(kLine305SecondIndex, p_.Line305Values(kLine305FirstIndex, d), 0.1, 0.1, 2.0, 10.0);
        const Real n1 = p_.Line305Values(kLine305FirstIndex, d);
        const Real n2 = p_.Line305Values(kLine305SecondIndex, d);
        if (std::fabs(n1 - n2) > kIndexTolerance)
            flag = kPowerLawIndicesDiffer;
        else if (std::fabs(n1 - kNewtonianIndex) <= kIndexTolerance &&
                 std::fabs(n2 - kNewtonianIndex) <= kIndexTolerance)
            flag = kNewtonian;
    }

    //! A stream of the run named by no data set gets one of its own at the
    //! run pressure, while the 40 data sets last.
    void AppendSetsForStreamsWithoutData() {
        setTotal_ = n_;
        for (Int s = 1; s <= streamCount_; ++s) {
            if (w_.StreamLevelRange(kRangeFirstSet, s) != 0) continue;
            ++setTotal_;
            if (setTotal_ > kDataSets) continue;
            w_.SetStream(setTotal_) = s;
            w_.Zak40Record(kZak40RecordStream, setTotal_) = s;
            w_.StreamLevelRange(kRangeFirstSet, s) = setTotal_;
            w_.StreamLevelRange(kRangeLastSet, s) = setTotal_;
            w_.LevelPressure(setTotal_) = pressures_(s);
        }
    }

    //! Component set c: its line-402 entries make it a component of each
    //! stream they name; its source and bank code come from the first entry.
    void LoadComponentSet(Int c) {
        const Int errorsAtStart = status_(kRunErrors);
        Int s = 0;
        for (Int j = 1; j <= kLine402Entries; ++j) {
            if (j > 1 && !IsValueGiven(Entry(c, j, k402Stream))) continue;
            s = LoadLine402Entry(c, j);
        }
        Int& source = w_.ComponentDataSource(c);
        const Int code = w_.ComponentDatabankCode(c);
        if (source == kUserBankSource && code != 0) {
            p_.CurrentPropertySet = 1;
            FindAndDecodePropertySet(caller_, p_.PropertyLine300Units(kBankComponentSet), kBankComponentSet, c, code,
                                     p_.ComponentDataSetUnitCodes(c), p_.ComponentDataSetAltNames(c), status_, filer_);
            const bool found = Last() == kCheckAccepted;
            if (found && IsBlankName(p_.ComponentDataSetNames(c).view()))
                p_.ComponentDataSetNames(c) = p_.ComponentDataSetAltNames(c);
            if (found) {
                ResetPropertyStorage(kSelectNoSet, c);
            } else {
                Message(msg::CodeNotInComponentBank, code);
                source = kSourceBankEntryMissing;
                w_.ComponentBankCopyFlag(c) = 0;
            }
        } else if (source == kBuiltinSource) {
            BuildBuiltinTables(c, code);
        }
        if (status_(kRunErrors) != errorsAtStart) componentErrors_(s) = 1;
    }

    //! The ZAK40 tables of a built-in component; a failure prints what the
    //! component has.
    void BuildBuiltinTables(Int c, Int code) {
        status_(kRunLastCheck) = kCheckAccepted;
        if (code > 0) BuildZak40ComponentTables(caller_, c, code, low_K_, high_K_, status_, zak40_);
        if (Last() == kCheckError)
            PrintComponentData(caller_, kFailureReportLevel, kFailureReportMode, c, p_.ComponentDataSetListForm(c));
    }

    //! One line-402 entry of component set c; returns its stream.
    Int LoadLine402Entry(Int c, Int j) {
        Real v = CheckEntry(kComponentLines, j, k402Stream, c, Entry(c, j, k402Stream), 0.99, 0.99, 20.1, 20.1);
        const Int s = Last() == kCheckError ? j : Rounded(v);

        v = CheckEntry(kComponentLines, j, k402ComponentNumber, c, Entry(c, j, k402ComponentNumber), 0.99, 0.99, 20.1,
                       20.1);
        if (Last() != kCheckError) {
            const Int m = Rounded(v);
            w_.PositionOfComponent(c, s) = m;
            w_.ComponentByPosition(m, s) = c;
            if (w_.StreamFirstComponent(s) == 0) w_.StreamFirstComponent(s) = c;
            w_.StreamLastComponent(s) = c;
            highestComponent_(s) = std::max(highestComponent_(s), m);
        }

        const Real phase = Entry(c, j, k402Phase);
        v = CheckEntry(-kComponentLines, j, k402Phase, c, phase, -0.1, -0.1, 2.1, 2.1);
        if (Last() == kCheckAccepted)
            SetComponentPhase(c, Rounded(v));
        else if (phase == 0.0)
            SetComponentPhase(c, kLiquidOnly);

        if (j == 1) CheckSourceAndCode(c, j);
        const Int source = w_.ComponentDataSource(c);
        if (source != kBuiltinSource) w_.Zak40Request(s) = 0;
        if (source != kDapsSource) w_.LegacyStreamFlag(s) = 0;

        v = CheckEntry(inUse_(s) == kAmountsRequired ? kComponentLines : -kComponentLines, j, k402Amount, c,
                       Entry(c, j, k402Amount), -1.0e6, -1.0e6, 1.0e6, 1.0e6);
        if (Last() == kCheckAccepted || Last() == kCheckWarning) {
            if (v > 0.0) w_.StreamMassFractions(c, s) = v;
            if (v < 0.0) w_.StreamMoleFractions(c, s) = -v;
        }

        if (dapsSets_ > 0 && source != kDapsSource) {
            for (Int k = 1; k <= kDataSets; ++k) {
                if (w_.SetStream(k) != s || w_.SetStreamDataSource(k) != kDapsSource) continue;
                w_.SetStreamDataSource(k) = kBuiltinSource;
                const Int position[] = {w_.PositionOfComponent(c, s)};
                Message(msg::NonDapsComponent, s, kNoText, position);
            }
        }
        return s;
    }

    //! The component phase: the phase column of the constants, which the
    //! component tables read, and the integer word the equilibrium reads.
    void SetComponentPhase(Int c, Int phase) {
        w_.ComponentConstants(kConstantPhaseIndicator, c) = static_cast<Real>(phase);
        w_.ComponentPhaseIndicator(c) = phase;
    }

    void CheckSourceAndCode(Int c, Int j) {
        Real source = Entry(c, j, k402DataSource);
        if (source < 0.0) {
            w_.ComponentBankCopyFlag(c) = 1;
            if (source > -7.1) source = -source;
        }
        Real v = CheckEntry(-kComponentLines, j, k402DataSource, c, source, 0.9, 0.9, 7.1, 7.1);
        if (Last() == kCheckAccepted || Last() == kCheckWarning) w_.ComponentDataSource(c) = Rounded(v);
        const Int dataSource = w_.ComponentDataSource(c);
        const Int set[] = {c};
        const Int variant[] = {kComponentDataVariant};
        if (dataSource == kBuiltinSource && modes_.Zak40Available == 0)
            Message(msg::DataBankNotLinked, c, "ZAK40", variant);
        if (dataSource == kQudabSource && modes_.QudabAvailable == 0)
            Message(msg::DataBankNotLinked, c, "QUDAB", variant);
        if (dataSource == kDapsSource && modes_.DapsAvailable == 0) Message(msg::DapsNotLinkedForComponent, c);

        const Real code = Entry(c, j, k402DatabankCode);
        Real upper = 3000.1;
        if (dataSource == kBuiltinSource) upper = 40.1;
        if (dataSource == kQudabSource) upper = 9999.1;
        if (dataSource == kDapsSource)
            upper = std::fabs(code - kNotInBank) <= 0.1 ? 9999.1 : static_cast<Real>(modes_.DapsBankComponents) + 0.1;
        const Real lower = dataSource == kDapsSource ? -0.1 : 0.99;
        v = CheckEntry(dataSource == kUserBankSource ? kComponentLines : -kComponentLines, j, k402DatabankCode, c, code,
                       lower, lower, upper, upper);
        if (Last() == kCheckAccepted || Last() == kCheckWarning) {
            w_.ComponentDatabankCode(c) = Rounded(v);
        } else if (Last() == kCheckNotGiven && dataSource > kUserBankSource && dataSource != kPetroleumSource) {
            LookupBuiltinComponent(dataSource, p_.ComponentDataSetNames(c), w_.ComponentDatabankCode(c));
            if (w_.ComponentDatabankCode(c) == 0) Message(msg::DataSetNameNotRecognised, 402, "COMP ", set);
        }
    }

    //! The component sets a stream's line-402 entries gave it.
    Int ComponentSetsOf(Int s, Int& only) const {
        Int count = 0;
        for (Int c = 1; c <= kComponentSets; ++c) {
            if (w_.PositionOfComponent(c, s) == 0) continue;
            ++count;
            only = c;
        }
        return count;
    }

    //! A data set of one component generated by phase equilibrium becomes a
    //! component set of its own, unless its stream has that component already.
    void AppendSingleComponentSets() {
        p_.ComponentSetTotal = components_;
        for (Int d = 1; d <= n_; ++d) {
            const Int s = w_.SetStream(d);
            if (s == 0 || w_.SetComponentCount(d) >= 2 || w_.SetStreamDataSource(d) <= kUserBankSource) continue;
            if (w_.StreamFirstComponent(s) != 0) {
                Int only = 0;
                const Int sets = ComponentSetsOf(s, only);
                const Int code = w_.SetDatabankCode(d);
                if (d > 1 && w_.SetStream(d - 1) == s) continue;
                if (sets == 1 && (code == 0 || code == w_.ComponentDatabankCode(only))) continue;
                const Int count[] = {sets};
                Message(msg::SingleComponentStream, s, kNoText, count);
            }
            if (w_.SetDatabankCode(d) == 0)
                LookupBuiltinComponent(w_.SetStreamDataSource(d), p_.StreamDataSetNames(d), w_.SetDatabankCode(d));
            if (w_.SetDatabankCode(d) == 0) {
                const Int set[] = {d};
                Message(msg::DataSetNameNotRecognised, 302, "STRE ", set);
                continue;
            }
            ++p_.ComponentSetTotal;
            if (p_.ComponentSetTotal > kComponentSets) {
                const Int limit[] = {kComponentSets};
                Message(msg::TooManyComponentSets, p_.ComponentSetTotal, kNoText, limit);
                continue;
            }
            AppendComponentSet(p_.ComponentSetTotal, d, s);
        }
        p_.ComponentSetTotal = std::min(p_.ComponentSetTotal, kComponentSets);
    }

    void AppendComponentSet(Int e, Int d, Int s) {
        p_.ComponentDataSetUnitCodes(e) = p_.StreamDataSetUnitCodes(d);
        p_.ComponentDataSetNames(e) = FixedText<20>(std::string_view{});
        w_.PositionOfComponent(e, s) = -d;
        w_.ComponentByPosition(1, s) = e;
        w_.StreamFirstComponent(s) = e;
        w_.StreamLastComponent(s) = e;
        const Int source = w_.SetStreamDataSource(d);
        w_.ComponentDataSource(e) = source;
        if (source != kBuiltinSource) w_.Zak40Request(s) = 0;
        if (source != kDapsSource && source != kDapsSourceAlso) w_.LegacyStreamFlag(s) = 0;
        w_.ComponentDatabankCode(e) = w_.SetDatabankCode(d);
        p_.ComponentDataSetListForm(e) = 1;
        if (source == kBuiltinSource) BuildBuiltinTables(e, w_.ComponentDatabankCode(e));
    }

    //! Components given by their tables must have the tables of their phases.
    void SetComponentTableCodes() {
        for (Int c = 1; c <= components_; ++c) {
            const Int source = w_.ComponentDataSource(c);
            if (source >= kBuiltinSource && source != kPetroleumSource) continue;
            const Int phase = Rounded(w_.ComponentConstants(kConstantPhaseIndicator, c));
            if (phase != kVapourOnly && w_.SaturationPointCount(c) == 0) w_.SaturationPointCount(c) = 1;
            if (phase != kLiquidOnly && w_.IdealGasPointCount(c) == 0) w_.IdealGasPointCount(c) = 1;
        }
    }

    void SetBuiltinInteractions() {
        for (Int d = 1; d <= std::min(setTotal_, kDataSets); ++d) {
            const Int s = w_.SetStream(d);
            if (s == 0 || w_.StreamFirstComponent(s) == 0) continue;
            if (w_.VleMethodCode(d) <= 0 || w_.SetStreamDataSource(d) != kBuiltinSource) continue;
            SetBuiltinInteractionParameters(w_.StreamFirstComponent(s), w_.StreamLastComponent(s),
                                            w_.ComponentDatabankCode, w_.ComponentDataSource, w_.InteractionParameters);
        }
    }

    //! Line-441 entry i: up to three partners of its component set with their
    //! k_ij, stored both ways; the set's own k_ii is 0.
    void StoreInteractionLine(Int i) {
        const Int c = p_.InteractionRowSet(i);
        repetition_ = i > 1 && p_.InteractionRowSet(i - 1) == c ? repetition_ + 1 : 1;
        if (c < 1 || c > kComponentSets) return;
        auto item = [&](Int k) -> Real& { return p_.InteractionRows(k, i); };
        auto check = [&](Int k, bool optional, Real lp, Real le, Real ue, Real up) {
            CheckPropertyInputValuePrinted(caller_, kNoConversion, optional ? -kInteractionLines : kInteractionLines,
                                           kNoTable, repetition_, k, c, item(k), lp, le, ue, up, status_);
        };
        std::array<Int, 3> partner{c, c, c};
        for (Int pair = 0; pair < 3; ++pair) {
            const Int k = 2 * pair + 1;
            check(k, pair > 0 && !IsValueGiven(item(k + 1)), -20.1, -20.1, 999.1, 999.1);
            const Int code = Last() == kCheckAccepted ? Rounded(item(k)) : 0;
            if (code > 0) {
                for (Int e = 1; e <= components_; ++e)
                    if (w_.ComponentDatabankCode(e) == code) partner[static_cast<std::size_t>(pair)] = e;
            } else if (code < 0) {
                partner[static_cast<std::size_t>(pair)] = -code;
            }
        }
        for (Int pair = 0; pair < 3; ++pair) {
            const Int k = 2 * pair + 2;
            check(k, pair > 0 && !IsValueGiven(item(k - 1)), -1.0, -0.9, 0.9, 1.0);
            if (Last() != kCheckError) w_.InteractionParameters(c, partner[static_cast<std::size_t>(pair)]) = item(k);
        }
        w_.InteractionParameters(c, c) = 0.0;
        for (const Int j : partner) w_.InteractionParameters(j, c) = w_.InteractionParameters(c, j);
    }

    //! Names, component count, phase, point count and table availability of
    //! data set d of stream s.
    void SettleDataSet(Int d) {
        const Int s = w_.SetStream(d);
        if (IsBlankName(p_.StreamDataSetTitles(d).sub(1, 20))) ComposeNames(d, s);
        // A filed set's count above 1 is kept as given, even when its stream's
        // line-402 entries number fewer or more components.
        if (d > n_ || w_.SetComponentCount(d) == 0) w_.SetComponentCount(d) = highestComponent_(s);

        bool liquidSeen = false;
        bool vapourSeen = false;
        Int& phase = w_.SetPhaseIndicator(d);
        Int& liquid = w_.LiquidPointCount(d);
        Int& vapour = w_.VapourPointCount(d);
        if (d <= n_) {
            const Work::ThxCurve& curve = w_.Curves(d);
            for (Int q = 1; q <= Work::TablePoints; ++q) {
                if (!IsValueGiven(curve.Quality(q))) continue;
                if (curve.Quality(q) < kVapourQualityLimit) liquidSeen = true;
                if (curve.Quality(q) > kLiquidQualityLimit) vapourSeen = true;
            }
            if (w_.SetStreamDataSource(d) < kBuiltinSource && (liquid > 0 || vapour > 0)) {
                const Int before = phase;
                if (!liquidSeen && liquid == 0) phase = kVapourOnly;
                if (!vapourSeen && vapour == 0) phase = kLiquidOnly;
                if (phase != before) {
                    const Int newPhase[] = {phase};
                    Message(msg::StreamPhaseReset, s, kNoText, newPhase);
                }
            }
        }

        Int& points = w_.Curves(d).LevelPointCount;
        if (points < 1 && w_.ThxCode(d) == kThxCodeOnePoint)
            points = 1;
        else if (points < 2 && (phase == kTwoPhase || w_.ThxCode(d) == kThxCodeTwoPhase))
            points = 2;

        if (liquid > 0) {
            if (w_.StreamLevelRange(kRangeFirstLiquidSet, s) == 0) w_.StreamLevelRange(kRangeFirstLiquidSet, s) = d;
            w_.StreamLevelRange(kRangeLastLiquidSet, s) = d;
        }
        if (vapour > 0) {
            if (w_.StreamLevelRange(kRangeFirstVapourSet, s) == 0) w_.StreamLevelRange(kRangeFirstVapourSet, s) = d;
            w_.StreamLevelRange(kRangeLastVapourSet, s) = d;
        }

        if (liquid == 0 && (liquidSeen || phase == kLiquidOnly)) liquid = kTableMissing;
        if (vapour == 0 && (vapourSeen || phase == kVapourOnly)) vapour = kTableMissing;
        if (d > 1 && w_.SetStream(d - 1) == s) {
            PairMissingWithPrevious(liquid, w_.LiquidPointCount(d - 1));
            PairMissingWithPrevious(vapour, w_.VapourPointCount(d - 1));
        }
    }

    //! Data missing at one level beside data at the neighbouring level of the
    //! same stream are not missing: the neighbour supplies them.
    static void PairMissingWithPrevious(Int& word, Int& previous) {
        if (word == kTableMissing && previous > 0)
            word = 0;
        else if (previous == kTableMissing && word > 0)
            previous = 0;
    }

    //! The set's short name and the first 20 characters of its long name from
    //! the names of the stream's first five component sets.
    void ComposeNames(Int d, Int s) {
        auto nameAt = [&](Int place) -> const FixedText<20>* {
            const Int c = w_.ComponentByPosition(place, s);
            return c >= 1 && c <= kComponentSets ? &p_.ComponentDataSetNames(c) : nullptr;
        };
        auto shown = [&](Int place) {
            const FixedText<20>* name = nameAt(place);
            return name != nullptr && !IsBlankName(name->view()) ? name : nullptr;
        };
        FixedText<20>& shortName = p_.StreamDataSetNames(d);
        FixedText<40>& longName = p_.StreamDataSetTitles(d);
        auto put = [](auto& text, Int slash, const FixedText<20>& name, Int length) {
            text(slash) = '/';
            for (Int i = 1; i <= length; ++i) text(slash + i) = name(i);
        };
        if (const FixedText<20>* first = nameAt(1)) shortName = *first;
        if (const FixedText<20>* second = shown(2)) put(shortName, 7, *second, 13);
        if (const FixedText<20>* third = shown(3)) put(shortName, 14, *third, 6);
        for (Int i = 1; i <= 20; ++i) longName(i) = shortName(i);
        if (const FixedText<20>* fourth = shown(4)) put(longName, 21, *fourth, 6);
        if (const FixedText<20>* fifth = shown(5)) {
            put(longName, 28, *fifth, 6);
            longName(35) = ' ';
        }
    }

    PropertyPrintContext& caller_;
    PropertyPrintContext copy_{};
    const IntArray1<kStreamCapacity>& inUse_;
    const Int option_;
    const Int streamCount_;
    const RealArray1<kStreamCapacity>& pressures_;
    RunStatus& status_;
    PropertyLineFiler& filer_;
    Zak40Access& zak40_;
    Work& w_ = propertyWorkArrays();
    Input& p_ = propertyInputStore();
    const PropertyPackageModes& modes_ = propertyPackageModes;

    Int n_ = 0;
    Int components_ = 0;
    Int setTotal_ = 0;
    Real low_K_ = NotGivenReal;
    Real high_K_ = NotGivenReal;
    IntArray1<kStreams> setsAccepted_{};
    IntArray1<kStreams> highestComponent_{};
    IntArray1<kStreams> componentErrors_{};
    Int dapsSets_ = 0;
    Int lastStream_ = 0;
    Int previousSet_ = 0;
    Int package_ = 0;
    Int repetition_ = 0;
};

}  // namespace

void LoadLegacyPropertyInput(PropertyPrintContext& context, IntArray1<kStreamCapacity>& inUse, Int option,
                             Int streamCount, RealArray1<kStreamCapacity>& pressures, RunStatus& status,
                             PropertyLineFiler& filer, Zak40Access& zak40) {
    LegacyLoader(context, inUse, option, streamCount, pressures, status, filer, zak40).Run();
}

}  // namespace pf
