#include "design/setup/SelectFinTypes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "design/DesignTraceUnits.hpp"
#include "design/IssueDesignMessage.hpp"
#include "design/setup/FinPositions.hpp"
#include "properties/MetalConductivity.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

//! Standard fin frequencies [fins per m], index 1 to 7.
constexpr std::array<Real, 7> kStandardFrequencies{236.0, 315.0, 394.0, 472.0, 590.0, 709.0, 787.0};
constexpr Int kLowestFrequency = 1;
constexpr Int kFoulingFrequency = 4;
constexpr Int kHighestFrequency = 7;
//! Frequency index 0: the fin's own frequency.
constexpr Int kPresetFrequency = 0;
//! At this frequency index or above a fin gives way to a lower frequency when
//! no thickness is enough; at the index below the other bound, to a higher one.
constexpr Int kReduceFrom = 6;
constexpr Int kIncreaseUpTo = 4;

//! Standard fin thicknesses [m], index 1 to 5.
constexpr std::array<Real, 5> kStandardThicknesses_m{0.000203, 0.000305, 0.000406, 0.000508, 0.00061};
constexpr Int kThinnest = 1;
constexpr Int kSecondThickness = 2;
constexpr Int kThirdThickness = 3;  //!< the thickest serrated fin, and the thinnest aluminium pad below 400 per m
constexpr Int kThickest = 5;

//! Allowable fin stresses [Pa] by metal code 1 aluminium, 2 stainless, 3 titanium.
constexpr std::array<Real, 3> kAllowableStress_Pa{2.3e7, 1.12e8, 1.3e8};

//! The fin type names of the trace, five characters by `FinTypeCode` 1 to 4.
constexpr std::array<std::string_view, 4> kTypeNames{"PLAIN", "PERF.", "SERR.", " WAVY"};

constexpr Real kDefaultPorosity = 0.05;
constexpr Real kDefaultSerrationLength_m = 0.003;
//! A perforated fin needing thickness x frequency above this becomes plain.
constexpr Real kWeakestPerforation = 0.36;
//! A fouling resistance above this takes the fouling frequency [m2 K/W].
constexpr Real kFoulingResistance = 0.002;
//! An aluminium pad below this frequency starts at the third thickness [1/m].
constexpr Real kThinPadFrequency = 400.0;
//! Fins agree when their ratios differ from 1 by less than this.
constexpr Real kSameFinRatio = 0.01;
constexpr Real kSamePorosity = 0.01;
constexpr Real kSameSerration_m = 0.001;
//! The fin design pressure is at least this share of the highest design pressure.
constexpr Real kFinPressureShare = 0.7;
constexpr Real kRaisedBy_Pa = 1.0;
//! A quality rise above this is a vaporising stream.
constexpr Real kVaporisingRise = 0.01;
constexpr Real kMillimetresPerMetre = 1000.0;

//! Statuses of a fin number in the input, 0 when the input does not define it.
constexpr Int kIncomplete = -1;
constexpr Int kComplete = 1;

//! Entry 1..N of a constant table; any other index is a fault of the code.
template <typename T, std::size_t N>
T Entry(const std::array<T, N>& table, Int index, const char* routine) {
    if (index < 1 || index > static_cast<Int>(N)) throw InternalError(routine, index, static_cast<Int>(N));
    return table[static_cast<std::size_t>(index - 1)];
}

Real Frequency(Int index) { return Entry(kStandardFrequencies, index, "SelectStreamFin"); }
Real Thickness(Int index) { return Entry(kStandardThicknesses_m, index, "SelectStreamFin"); }
std::string_view TypeName(Int type) { return Entry(kTypeNames, type, "SelectStreamFin"); }

//! The type of the fin, and whether the fin's own input gives it; traced.
Int ChooseType(Int traceUnit, Int stream, Int metalCode, Int serviceCode, Int f0, bool& preset) {
    const FinTypeData& ft = finTypeData;
    preset = false;
    if (f0 < 0) {
        const Int type = -f0;
        WriteRecords(traceUnit, "(1X,'STREAM',I3,1X,': FIN TYPE IS PRESET - TYPE',I3,1X,A)",
                     {stream, type, TypeName(type)});
        return type;
    }
    if (f0 >= 1 && ft.FinType(f0) >= 1) {
        preset = true;
        const Int type = ft.FinType(f0);
        WriteRecords(traceUnit, "(1X,'STREAM',I3,1X,': FIN NO.',I3,1X,': TYPE IS PRESET',I3/1X,A)",
                     {stream, f0, type, TypeName(type)});
        return type;
    }
    Int type = kFinTypePerforated;
    if (serviceCode == kSinglePhaseService) type = kFinTypeSerrated;
    if (metalCode != kMetalAluminium) type = kFinTypePlain;
    std::string_view why = ": - USE PLAIN FIN, EXCEPT FOR ALUMINIUM";
    if (type == kFinTypeSerrated) why = ": SELECT SERRATED FIN (DEFAULT TYPE)";
    if (type == kFinTypePerforated)
        why = serviceCode == kDistributorService ? ": SELECT PERF. FIN FOR DISTRIBUTOR"
                                                 : ": SELECT PERF. FIN FOR BOILING";
    WriteRecords(traceUnit, "(1X,'STREAM',I3,1X,A)", {stream, why});
    return type;
}

//! Whether fin k of the fin type data has this geometry within 1 %.
bool SameFin(Int k, Int type, Real height, Real thickness, Real frequency, Real porosity, Real serration) {
    const FinTypeData& ft = finTypeData;
    return ft.FinType(k) == type && std::abs(ft.FinHeight(k) / height - 1.0) < kSameFinRatio &&
           std::abs(ft.FinThickness(k) / thickness - 1.0) < kSameFinRatio &&
           std::abs(ft.FinFrequency(k) / frequency - 1.0) < kSameFinRatio &&
           std::abs(ft.FinPorosity(k) - porosity) < kSamePorosity &&
           std::abs(ft.SerrationLength(k) - serration) < kSameSerration_m;
}

void WriteFin(Int n, Int type, Real height, Real thickness, Real frequency, Real porosity, Real serration) {
    FinTypeData& ft = finTypeData;
    ft.FinType(n) = type;
    ft.FinHeight(n) = height;
    ft.FinThickness(n) = thickness;
    ft.FinFrequency(n) = frequency;
    ft.FinPorosity(n) = porosity;
    ft.SerrationLength(n) = serration;
}

}  // namespace

Real AllowableFinStress(Int metalCode) { return Entry(kAllowableStress_Pa, metalCode, "AllowableFinStress"); }

void SelectStreamFin(PrintControl& pc, Int traceUnit, Int stream, Int metalCode, Int serviceCode,
                     Real finDesignPressure, Real streamFinHeight, Real foulingResistance, Real allowableStress,
                     Int& finNumber, RunStatus& status) {
    FinTypeData& ft = finTypeData;
    const Int f0 = finNumber;
    const bool own = f0 >= 1;  // the fin's own input may give its dimensions
    const Real P = finDesignPressure;
    const Real S = allowableStress;

    bool typePreset = false;
    Int type = ChooseType(traceUnit, stream, metalCode, serviceCode, f0, typePreset);
    Real porosity = 0.0;
    if (type == kFinTypePerforated)
        porosity = own && IsValueGiven(ft.FinPorosity(f0)) ? ft.FinPorosity(f0) : kDefaultPorosity;
    Real serration = 0.0;
    if (type == kFinTypeSerrated)
        serration = own && IsValueGiven(ft.SerrationLength(f0)) ? ft.SerrationLength(f0) : kDefaultSerrationLength_m;

    Real required = 0.0;  // the least thickness x frequency
    Real frequency = 0.0;
    Real thickness = 0.0;
    for (;;) {
        // Strength: the fin web carries the pressure over one pitch, P / f <=
        // S t, less the share of the web a perforation removes.
        const Real hole = std::sqrt(4.0 * porosity / kPiFiveDecimals);
        required = P / (S * (1.0 - hole));
        WriteRecords(traceUnit,
                     "(1X,'   DESIGN PRESSURE(BAR) =',F7.1,1X,': FIN THICKNESS * FREQUENCY MUST EXCEED',F6.3)",
                     {P / kTracePascalsPerBar, required});
        if (type == kFinTypePerforated && required > kWeakestPerforation && !typePreset) {
            type = kFinTypePlain;
            porosity = 0.0;
            required = P / S;
            WriteLine(traceUnit, "    PERF.FIN IS TOO WEAK: RESET AS PLAIN FIN");
            WriteRecords(traceUnit, "(1X,'   THICKNESS * FREQUENCY MUST NOW EXCEED',F6.3)", {required});
        }

        Int index = kPresetFrequency;
        if (own && IsValueGiven(ft.FinFrequency(f0))) {
            frequency = ft.FinFrequency(f0);
            WriteRecords(traceUnit, "(1X,'   FINS/M PRESET TO ',I3)", {static_cast<Int>(std::lround(frequency))});
        } else if (serviceCode != kDistributorService) {
            index = foulingResistance > kFoulingResistance ? kFoulingFrequency : kHighestFrequency;
            frequency = Frequency(index);
            if (index == kHighestFrequency)
                WriteRecords(traceUnit, "(1X,'   SELECT MAXIMUM FINS/M = ',I3)", {static_cast<Int>(frequency)});
            else
                WriteRecords(traceUnit, "(1X,'   SELECT FINS/M = ',I3,1X,', FOR FOULING STREAM')",
                             {static_cast<Int>(frequency)});
        } else {
            index = kLowestFrequency;
            frequency = Frequency(index);
            WriteRecords(traceUnit, "(1X,'   SELECT FINS/M = ',I3)", {static_cast<Int>(frequency)});
        }

        if (own && IsValueGiven(ft.FinThickness(f0))) {
            thickness = ft.FinThickness(f0);
            WriteRecords(traceUnit, "(1X,'   FIN THICKNESS (MM) PRESET TO',F6.3)", {thickness * kMillimetresPerMetre});
            if (index == kPresetFrequency)
                WriteRecords(traceUnit, "(1X,'   FREQUENCY*THICKNESS OF SPECIFIED FIN IS',F6.3)",
                             {thickness * frequency});
            break;
        }

        // The thinnest standard thickness strong enough; failing that a
        // lower frequency (room for thicker fins) or a higher one.
        const Int lowest =
            metalCode == kMetalAluminium && serviceCode == kDistributorService && frequency < kThinPadFrequency
                ? kThirdThickness
                : kThinnest;
        Int highest = type == kFinTypeSerrated || index == kHighestFrequency ? kThirdThickness : kThickest;
        Int choice = 0;
        for (;;) {
            for (Int k = lowest; k <= highest && choice == 0; ++k)
                if (frequency * Thickness(k) > required) choice = k;
            if (choice != 0) break;
            if (index >= kReduceFrom && type != kFinTypeSerrated) {
                frequency = Frequency(--index);
                highest = std::min(highest + 1, kThickest);
                WriteRecords(traceUnit,
                             "(1X,'   NO ACCEPTABLE THICKNESS: FOR THICKER FINS, REDUCE FIN FREQUENCY TO ',I3)",
                             {static_cast<Int>(frequency)});
            } else if (index <= kIncreaseUpTo) {
                frequency = Frequency(++index);
                WriteRecords(traceUnit, "(1X,'   NO ACCEPTABLE THICKNESS: INCREASE FIN FREQUENCY TO ',I3)",
                             {static_cast<Int>(frequency)});
            } else {
                break;
            }
        }
        if (choice == 0 && type == kFinTypeSerrated) {
            if (typePreset) {
                choice = kSecondThickness;
                WriteLine(traceUnit, "    TOO THICK FOR SERRATED FIN, WHICH WAS PRESET");
            } else {
                // A perforated fin may be thicker; the strength is judged anew.
                type = kFinTypePerforated;
                porosity = kDefaultPorosity;
                WriteLine(traceUnit, "    SERRATED FIN CANNOT BE THICK ENOUGH FOR PRESSURE: CHANGE TO PERFORATED");
                continue;
            }
        }
        if (choice == 0) choice = kThickest;
        thickness = Thickness(choice);
        WriteRecords(traceUnit, "(1X,'   SET FIN THICKNESS(MM) TO',F6.3,1X,':    THICKNESS * FREQUENCY =',F6.3)",
                     {thickness * kMillimetresPerMetre, thickness * frequency});
        break;
    }

    const Real height = streamFinHeight;
    if (own) {
        WriteFin(f0, type, height, thickness, frequency, porosity, serration);
        WriteRecords(traceUnit, "(1X,'   ALL GEOMETRY DATA NOW SET FOR FIN NO.',I3,1X,'FOR STREAM',I3)", {f0, stream});
    } else {
        Int found = 0;
        for (Int k = 1; k <= ft.FinSlotCount && found == 0; ++k)
            if (SameFin(k, type, height, thickness, frequency, porosity, serration)) found = k;
        if (found != 0) {
            finNumber = found;
            WriteRecords(traceUnit, "(1X,'   FIN NO.',I3,1X,'ALREADY SET, IS USED FOR THIS STREAM')", {found});
        } else if (ft.FinSlotCount + 1 > kFinSlotCapacity) {
            // Nothing is stored; the fin number passed in comes back.
            IssueDesignMessage(pc, msg::TooManyDesignFins, kFinSlotCapacity, 0, 0.0, 0.0, status);
            return;
        } else {
            finNumber = ++ft.FinSlotCount;
            WriteFin(finNumber, type, height, thickness, frequency, porosity, serration);
            WriteRecords(traceUnit, "(1X,'   FIN GEOMETRY DATA STORED AS FIN NO.',I3,1X,' FOR STREAM',I3)",
                         {finNumber, stream});
        }
    }
    // A fin kept although no standard fin is strong enough for its pressure.
    if (thickness * frequency < required)
        RecordMessage(msg::FinNotStrongEnough, status, stream, finNumber, 0, 0, thickness * frequency, required);
}

void SelectFinTypes(PrintControl& pc, Int traceUnit, Int streamCount, Int exchangerMetal,
                    const DesignStreamReals& designPressure, const DesignStreamReals& foulingResistance,
                    const DesignStreamReals& inletQuality, const DesignStreamReals& outletQuality,
                    const DesignStreamReals& streamFinHeight, StreamFinLists& streamFins,
                    DistributorGeometry& distributors, RunStatus& status) {
    FinTypeData& ft = finTypeData;
    constexpr Int kMainFin = 1;  // column of the stream fin lists
    WriteLine(traceUnit, "");
    WriteLine(traceUnit, " *** SELECT FIN TYPES : SET FIN DIMENSIONS");
    WriteLine(traceUnit, "");
    if (ft.FinSlotCount == 0)
        WriteLine(traceUnit, " (NO FIN DATA PRESET IN INPUT)");
    else
        WriteRecords(traceUnit, "(1X,'(',I3,1X,' FINS SET IN INPUT)')", {ft.FinSlotCount});

    // Which fins the input gives completely; those get their type's defaults.
    IntArray1<kFinSlotCapacity> finStatus{};
    for (Int n = 1; n <= std::min<Int>(ft.FinSlotCount, kFinSlotCapacity); ++n) {
        finStatus(n) = kIncomplete;
        if (ft.FinType(n) == kFinTypeGenericLayer || !IsValueGiven(ft.FinFrequency(n)) ||
            !IsValueGiven(ft.FinThickness(n)) || !IsValueGiven(ft.FinHeight(n)))
            continue;
        finStatus(n) = kComplete;
        if (ft.FinType(n) == kFinTypePerforated) {
            if (!IsValueGiven(ft.FinPorosity(n))) ft.FinPorosity(n) = kDefaultPorosity;
            ft.SerrationLength(n) = 0.0;
        } else if (ft.FinType(n) == kFinTypeSerrated) {
            ft.FinPorosity(n) = 0.0;
            if (!IsValueGiven(ft.SerrationLength(n))) ft.SerrationLength(n) = kDefaultSerrationLength_m;
        } else {
            ft.FinPorosity(n) = 0.0;
            ft.SerrationLength(n) = 0.0;
        }
    }
    // A fin number of 0 is never complete; a type code reads as fin 1.
    auto complete = [&](Int fin) {
        if (fin == 0 || fin > kFinSlotCapacity) return false;
        return finStatus(std::max<Int>(fin, 1)) == kComplete;
    };

    // All fins of similar thickness: low design pressures raised to 70 % of
    // the highest.
    Real highest = 0.0;
    for (Int i = 1; i <= streamCount; ++i) highest = std::max(highest, designPressure(i));
    const Real least = kFinPressureShare * highest;
    DesignStreamReals finPressure{};
    bool raised = false;
    for (Int i = 1; i <= streamCount; ++i) {
        finPressure(i) = std::max(least, designPressure(i));
        if (designPressure(i) < finPressure(i) - kRaisedBy_Pa &&
            (!complete(streamFins(i, kMainFin)) || !complete(PadFinNumber(distributors, i, kInletPad1))))
            raised = true;
    }
    if (raised) {
        WriteLine(traceUnit, "");
        WriteRecords(traceUnit, "(1X,'MINIMUM DESIGN PRESSURE SET TO',F6.1,1X,'BAR, TO KEEP FIN THICKNESSES SIMILAR')",
                     {least / kTracePascalsPerBar});
    }

    const Real stress = AllowableFinStress(exchangerMetal);
    DesignStreamInts service{};
    auto select = [&](Int i, Int serviceCode, Int& fin) {
        SelectStreamFin(pc, traceUnit, i, exchangerMetal, serviceCode, finPressure(i), streamFinHeight(i),
                        foulingResistance(i), stress, fin, status);
        return status(kRunErrors) == 0;
    };

    // Main fins: those named first, then those to choose.
    WriteLine(traceUnit, "");
    WriteLine(traceUnit, " ** SET MAIN FINS");
    for (Int i = 1; i <= streamCount; ++i) {
        service(i) = outletQuality(i) - inletQuality(i) > kVaporisingRise ? kVaporisingService : kSinglePhaseService;
        Int fin = streamFins(i, kMainFin);
        if (fin <= 0) continue;
        if (finStatus(fin) < kComplete) {
            if (!select(i, service(i), fin)) return;
            finStatus(fin) = kComplete;
        } else {
            WriteRecords(traceUnit, "(1X,' ** STREAM',I3,1X,'HAS PRESET FIN NO.',I3,1X,'- WITH ALL FIN DATA PRESET')",
                         {i, fin});
        }
    }
    for (Int i = 1; i <= streamCount; ++i) {
        Int fin = streamFins(i, kMainFin);
        if (fin >= 1) continue;
        WriteLine(traceUnit, " ");
        if (!select(i, service(i), fin)) return;
        streamFins(i, kMainFin) = fin;
        PadFinNumber(distributors, i, kMainFinAtInlet) = fin;
        PadFinNumber(distributors, i, kMainFinAtOutlet) = fin;
    }

    // Distributor fins: those named first.
    WriteLine(traceUnit, "");
    WriteLine(traceUnit, " ** SET DISTRIBUTOR FINS");
    for (Int i = 1; i <= streamCount; ++i) {
        for (const Int p : kPadVisitOrder) {
            Int fin = PadFinNumber(distributors, i, p);
            if (fin <= 0) continue;
            if (finStatus(fin) < kComplete) {
                WriteRecords(traceUnit,
                             "(1X,' ** STREAM',I3,1X,'HAS PRESET DISTRIB. FIN NO.',I3,1X,'- BUT NOT ALL DATA PRESET')",
                             {i, fin});
                if (!select(i, kDistributorService, fin)) return;
                finStatus(fin) = kComplete;
            } else if (p == kInletPad1) {
                WriteRecords(traceUnit,
                             "(1X,' ** STREAM',I3,1X,'HAS PRESET DISTRIB. FIN NO.',I3,1X,'- WITH ALL DATA PRESET')",
                             {i, fin});
            }
        }
    }

    // Then the missing ones, placed so that an inlet pad 2 not given takes
    // the inlet pad-1 fin, an outlet distributor given like the inlet one
    // takes the inlet fin, and every pad chosen keeps its fin.
    for (Int i = 1; i <= streamCount; ++i) {
        auto pad = [&](Int p) -> Int& { return PadFinNumber(distributors, i, p); };
        const Int saved = pad(kInletPad1);
        for (const Int p : kPadVisitOrder) {
            Int f = pad(p);
            if (f < 1) {
                WriteRecords(traceUnit, "(1X,'STREAM',I3,1X,A)",
                             {i, p == kInletPad1 || p == kInletPad2 ? ": SET INLET DISTRIBUTOR FIN"
                                                                    : ": SET OUTLET DISTRIBUTOR FIN"});
                if (!select(i, kDistributorService, f)) return;
            }
            if (pad(kInletPad1) < 1) pad(kInletPad1) = f;
            if (pad(kInletPad2) == 0) pad(kInletPad2) = f;
            if (p == kInletPad1 && pad(kOutletPad2) == saved) {
                WriteRecords(traceUnit, "(1X,'STREAM',I3,1X,': SET OUTLET DISTRIBUTOR FIN AS INLET DISTRIBUTOR FIN')",
                             {i});
                pad(kOutletPad2) = f;
                if (pad(kOutletPad1) == 0 || pad(kOutletPad1) == saved) pad(kOutletPad1) = f;
            }
            if (p == kInletPad2 && pad(kInletPad2) < 1) pad(kInletPad2) = f;
            if (p == kOutletPad2 && pad(kOutletPad2) < 1) {
                if (pad(kOutletPad1) == pad(kOutletPad2)) pad(kOutletPad1) = f;
                pad(kOutletPad2) = f;
            }
            if (p == kOutletPad1 && pad(kOutletPad1) < 1) pad(kOutletPad1) = f;
        }
    }
}

}  // namespace pf
