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

SheetStrengthTerms ComputeSheetStrengthTerms(Int streamCount, Int finCount, Int exchangerMetal,
                                             const DesignStreamInts& mainFins,
                                             const DesignStreamInts& layerSetAllocation,
                                             const FinTypeData::PerFin& finFrequency,
                                             const FinTypeData::PerFin& finHeight,
                                             const DesignStreamReals& designPressure) {
    const Real S1 = AllowableFinStress(exchangerMetal);
    const Real S2 = AllowableShearStress(exchangerMetal);
    const auto mainFin = [&](Int i) {
        const Int fin = mainFins(i);
        if (fin < 1 || fin > finCount) throw InternalError("ComputeSheetStrengthTerms", fin, finCount);
        return fin;
    };
    SheetStrengthTerms m;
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
            // The fin-height-weighted mean of the two design pressures.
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
            m.T1 = std::max(m.T1, T1);
            m.T2 = std::max(m.T2, T2);
            m.T3 = std::max(m.T3, T3);
            m.pairPressure = std::max(m.pairPressure, R);
        }
        // The side bar as a strip of the fin height under 1.25 P.
        m.TB = std::max(m.TB, hi * std::sqrt(kSideBarPressureFactor * Pi / S1));
        m.designPressure = std::max(m.designPressure, Pi);
    }
    return m;
}

Real PartingSheetFor(Real t) {
    const Int steps = std::max(static_cast<Int>(t / kPartingSheetStep_m) + 1, kLeastPartingSheetSteps);
    return kPartingSheetStep_m * static_cast<Real>(steps);
}

Real CapSheetFor(Real t) {
    const Int steps = static_cast<Int>(t / kCapSheetStep_m) + 1;
    return std::max(kCapSheetStep_m * static_cast<Real>(steps), kLeastCapSheet_m);
}

Real SideBarFor(Real TB) {
    if (TB > kMiddleSideBar_m) return kWideSideBar_m;
    if (TB > kNarrowSideBar_m) return kMiddleSideBar_m;
    return kNarrowSideBar_m;
}

void SetMechanicalSizes(Int traceUnit, Int streamCount, Int finCount, Int exchangerMetal,
                        const DesignStreamInts& mainFins, const DesignStreamInts& layerSetAllocation,
                        const FinTypeData::PerFin& finFrequency, const FinTypeData::PerFin& finHeight,
                        const DesignStreamReals& designPressure, RealArray1<3>& maxSizeLimits, Real& sideBarWidth,
                        Real& partingSheetThickness, Real& capSheetThickness) {
    const SheetStrengthTerms m = ComputeSheetStrengthTerms(streamCount, finCount, exchangerMetal, mainFins,
                                                           layerSetAllocation, finFrequency, finHeight, designPressure);
    const Real PM = m.pairPressure;
    const Real Pmax = m.designPressure;
    constexpr Real mm = kTraceMillimetresPerMetre;
    WriteRecords(traceUnit, "(/1X,'*** MAXIMUM SCALED DESIGN PRESSURE (PM) IS',F6.1,1X,'BAR')",
                 {PM / kTracePascalsPerBar});
    WriteRecords(traceUnit, "(5X,'MAX.VALUE OF T1,T2,T3,TB(MM)=',4F5.2,1X,'(P.F.DESIGN GUIDE: 11.5)')",
                 {m.T1 * mm, m.T2 * mm, m.T3 * mm, m.TB * mm});

    SetOrKeep(traceUnit, partingSheetThickness, PartingSheetFor(std::max({m.T1, m.T2, m.T3})),
              "PARTING SHEET THICKNESS =", "F5.2");
    WriteRecords(traceUnit, "(1X,'*** MAXIMUM DESIGN PRESSURE IS',F6.1,1X,'BAR  HENCE:-')",
                 {Pmax / kTracePascalsPerBar});

    // Cap sheet: the terms at the largest design pressure instead of the
    // largest pair pressure. Without a pair of streams in different layer
    // sets every term is 0 and there is nothing to rescale.
    Real c1 = m.T1;
    Real c2 = m.T2;
    Real c3 = m.T3;
    if (PM > 0.0) {
        c1 = m.T1 * Pmax / PM;
        c2 = m.T2 * std::sqrt(Pmax / PM);
        c3 = m.T3 * Pmax / PM;
    }
    SetOrKeep(traceUnit, capSheetThickness, CapSheetFor(std::max({c1, c2, c3})), "CAP SHEET THICKNESS =", "F5.2");
    SetOrKeep(traceUnit, sideBarWidth, SideBarFor(m.TB), "SIDE BAR WIDTH =", "F5.2");

    const Real pressure_bar = Pmax / kTracePascalsPerBar;
    const SizeLimitRow* row = &kSizeLimits.front();
    for (const SizeLimitRow& r : kSizeLimits)
        if (pressure_bar >= r.fromPressure_bar) row = &r;
    SetOrKeep(traceUnit, maxSizeLimits(kMaxLength), row->length_m, "MAXIMUM EXCHANGER LENGTH =", "F6.0");
    SetOrKeep(traceUnit, maxSizeLimits(kMaxWidth), row->width_m, "MAXIMUM EXCHANGER WIDTH =", "F6.0");
    SetOrKeep(traceUnit, maxSizeLimits(kMaxDepth), row->depth_m, "MAXIMUM EXCHANGER DEPTH (STACK HEIGHT) =", "F6.0");
}

}  // namespace pf
