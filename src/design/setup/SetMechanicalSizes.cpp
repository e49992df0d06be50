#include "design/setup/SetMechanicalSizes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "design/DesignTraceUnits.hpp"
#include "design/setup/SelectFinTypes.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/ValueGiven.hpp"

namespace pf {

namespace {

constexpr Int kMetals = 3;
//! Allowable shear stresses [Pa] by metal code.
constexpr std::array<Real, kMetals> kAllowableShearStress_Pa{7.0e6, 1.0e8, 3.5e7};

//! Parting sheets come in steps of 0.5 mm, at least two of them [m].
constexpr Real kPartingSheetStep_m = 0.0005;
constexpr Int kLeastPartingSheetSteps = 2;
//! Cap sheets come in steps of 2 mm, at least 5 mm [m].
constexpr Real kCapSheetStep_m = 0.002;
constexpr Real kLeastCapSheet_m = 0.005;
//! The bar is a strip of the fin height under this multiple of the design
//! pressure.
constexpr Real kSideBarPressureFactor = 1.25;
//! Side-bar widths and the largest TB each one carries [m].
constexpr Real kWideSideBar_m = 0.025;
constexpr Real kMiddleSideBar_m = 0.016;
constexpr Real kNarrowSideBar_m = 0.0115;

//! Size limits [m] by the largest design pressure: below 50 bar, from 50 bar
//! and from 70 bar.
struct SizeLimitRow {
    Real fromPressure_bar;
    Real length_m;
    Real width_m;
    Real depth_m;
};
constexpr std::array<SizeLimitRow, 3> kSizeLimits{{
    {0.0, 6.2, 1.2, 1.2},
    {50.0, 6.2, 0.9, 1.0},
    {70.0, 6.2, 0.6, 0.9},
}};
constexpr Int kMaxLength = 1;
constexpr Int kMaxWidth = 2;
constexpr Int kMaxDepth = 3;

//! A value set here (false: given on entry) and its trace line, in mm.
void SetOrKeep(Int traceUnit, Real& value, Real computed, const char* what, const char* field) {
    const bool preset = IsValueGiven(value);
    if (!preset) value = computed;
    WriteRecords(traceUnit, std::string("(5X,A,A,") + field + ",1X,'MM')",
                 {preset ? "PRESET " : "SET ", what, value * kTraceMillimetresPerMetre});
}

}  // namespace

Real AllowableShearStress(Int metalCode) {
    if (metalCode < 1 || metalCode > kMetals) throw InternalError("AllowableShearStress", metalCode, kMetals);
    return kAllowableShearStress_Pa[static_cast<std::size_t>(metalCode - 1)];
}

void SetMechanicalSizes(Int traceUnit, Int streamCount, Int finCount, Int exchangerMetal,
                        const DesignStreamInts& mainFins, const DesignStreamInts& layerSetAllocation,
                        const FinTypeData::PerFin& finFrequency, const FinTypeData::PerFin& finHeight,
                        const DesignStreamReals& designPressure, RealArray1<3>& maxSizeLimits, Real& sideBarWidth,
                        Real& partingSheetThickness, Real& capSheetThickness) {
    const Real S1 = AllowableFinStress(exchangerMetal);
    const Real S2 = AllowableShearStress(exchangerMetal);
    const auto mainFin = [&](Int i) {
        const Int fin = mainFins(i);
        if (fin < 1 || fin > finCount) throw InternalError("SetMechanicalSizes", fin, finCount);
        return fin;
    };

    // The strength terms of every pair of streams in different layer sets.
    Real T1max = 0.0;
    Real T2max = 0.0;
    Real T3max = 0.0;
    Real TBmax = 0.0;
    Real PM = 0.0;
    Real Pmax = 0.0;
    for (Int i = 1; i <= streamCount; ++i) {
        const Real hi = finHeight(mainFin(i));
        const Real fi = finFrequency(mainFin(i));
        const Real Pi = designPressure(i);
        // Each pair takes the largest pair pressure of stream i found so far.
        Real R = 0.0;
        for (Int k = i + 1; k <= streamCount; ++k) {
            if (layerSetAllocation(i) != 0 && layerSetAllocation(i) == layerSetAllocation(k)) continue;
            const Real hk = finHeight(mainFin(k));
            const Real fk = finFrequency(mainFin(k));
            const Real Pk = designPressure(k);
            R = std::max(R, (Pk * hk + Pi * hi) / (hk + hi));
            const Real ff = fi * fk;
            // Barlow's hoop-stress thickness P D / (2 S) with D twice the
            // fin height.
            const Real T1 = hi * R / S1;
            // The sheet as a strip clamped at the fins over a pitch a, a^2 =
            // 1 / (fi fk): a beam fixed at both ends under a uniform load has
            // its largest moment P a^2 / 12 at the ends, so a bending stress
            // 6 M / t^2 = P a^2 / (2 t^2) (Roark, Formulas for Stress and
            // Strain, beams with both ends fixed).
            const Real T2 = ff * S1 > 0.0 ? std::sqrt(R / (2.0 * ff * S1)) : 0.0;
            // Shear at the fin roots: each root carries half a pitch of load,
            // tau = P a / (2 t).
            const Real T3 = ff * S2 > 0.0 ? R / (2.0 * std::sqrt(ff) * S2) : 0.0;
            T1max = std::max(T1max, T1);
            T2max = std::max(T2max, T2);
            T3max = std::max(T3max, T3);
            PM = std::max(PM, R);
        }
        TBmax = std::max(TBmax, hi * std::sqrt(kSideBarPressureFactor * Pi / S1));
        Pmax = std::max(Pmax, Pi);
    }

    WriteRecords(traceUnit, "(/1X,'*** MAXIMUM SCALED DESIGN PRESSURE (PM) IS',F6.1,1X,'BAR')", {PM / kTracePascalsPerBar});
    WriteRecords(traceUnit, "(5X,'MAX.VALUE OF T1,T2,T3,TB(MM)=',4F5.2,1X,'(P.F.DESIGN GUIDE: 11.5)')",
                 {T1max * kTraceMillimetresPerMetre, T2max * kTraceMillimetresPerMetre, T3max * kTraceMillimetresPerMetre,
                  TBmax * kTraceMillimetresPerMetre});

    // Parting sheet: the next 0.5 mm step strictly above the largest term.
    const Real t = std::max({T1max, T2max, T3max});
    const Int partingSteps = std::max(static_cast<Int>(t / kPartingSheetStep_m) + 1, kLeastPartingSheetSteps);
    SetOrKeep(traceUnit, partingSheetThickness, kPartingSheetStep_m * static_cast<Real>(partingSteps),
              "PARTING SHEET THICKNESS =", "F5.2");
    WriteRecords(traceUnit, "(1X,'*** MAXIMUM DESIGN PRESSURE IS',F6.1,1X,'BAR  HENCE:-')", {Pmax / kTracePascalsPerBar});

    // Cap sheet: the terms at the largest design pressure instead of the
    // largest pair pressure. Without a pair of streams in different layer
    // sets every term is 0 and there is nothing to rescale.
    Real c1 = T1max;
    Real c2 = T2max;
    Real c3 = T3max;
    if (PM > 0.0) {
        c1 = T1max * Pmax / PM;
        c2 = T2max * std::sqrt(Pmax / PM);
        c3 = T3max * Pmax / PM;
    }
    const Int capSteps = static_cast<Int>(std::max({c1, c2, c3}) / kCapSheetStep_m) + 1;
    SetOrKeep(traceUnit, capSheetThickness,
              std::max(kCapSheetStep_m * static_cast<Real>(capSteps), kLeastCapSheet_m), "CAP SHEET THICKNESS =",
              "F5.2");

    Real bar = kNarrowSideBar_m;
    if (TBmax > kMiddleSideBar_m) {
        bar = kWideSideBar_m;
    } else if (TBmax > kNarrowSideBar_m) {
        bar = kMiddleSideBar_m;
    }
    SetOrKeep(traceUnit, sideBarWidth, bar, "SIDE BAR WIDTH =", "F5.2");

    const Real pressure_bar = Pmax / kTracePascalsPerBar;
    const SizeLimitRow* row = &kSizeLimits.front();
    for (const SizeLimitRow& r : kSizeLimits)
        if (pressure_bar >= r.fromPressure_bar) row = &r;
    SetOrKeep(traceUnit, maxSizeLimits(kMaxLength), row->length_m, "MAXIMUM EXCHANGER LENGTH =", "F6.0");
    SetOrKeep(traceUnit, maxSizeLimits(kMaxWidth), row->width_m, "MAXIMUM EXCHANGER WIDTH =", "F6.0");
    SetOrKeep(traceUnit, maxSizeLimits(kMaxDepth), row->depth_m, "MAXIMUM EXCHANGER DEPTH (STACK HEIGHT) =",
              "F6.0");
}

}  // namespace pf
