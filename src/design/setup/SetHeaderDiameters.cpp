/*
 * Sizes headers stream by stream, and the order within a stream matters. Each end with nozzles
 * first gets a density from its own temperature, pressure and vapour fraction; that density gives
 * the header diameter and then the nozzle bore, and the bore can in turn enlarge a preset header.
 * Only when both ends are settled is the wall chosen, since it must hold the larger of them.
 * Results are written through the references in `out`, and the incoming header diameters also
 * decide which ends count as preset.
 */
#include "design/setup/SetHeaderDiameters.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "correlations/headers/HeaderHydraulics.hpp"
#include "design/DesignTraceUnits.hpp"
#include "properties/MetalConductivity.hpp"
#include "properties/state/StreamPhaseProperties.hpp"
#include "services/reports/WriteRecords.hpp"
#include "simulation/results/ExchangerWeights.hpp"
#include "stores/PhaseCodes.hpp"
#include "support/PhysicalConstants.hpp"

namespace pf {

namespace {

//! The largest dynamic head rho v^2 in a header [Pa].
constexpr Real kDynamicHeadLimit_Pa = 6000.0;
//! The share of the allowed pressure drop the dynamic head may take at most.
constexpr Real kHeaderShare = 0.2;
//! A header diameter above this on entry is a preset [m].
constexpr Real kPresetHeader_m = 0.001;
//! A preset header is at least this multiple of its nozzle.
constexpr Real kNozzleToHeader = 1.112;
//! Vapour fractions: below the upper limit the end holds liquid, above the
//! lower one vapour.
constexpr Real kLiquidQualityBelow = 0.9999;
constexpr Real kVapourQualityAbove = 1.0e-4;

constexpr Int kInlet = 1;
constexpr Int kOutlet = 2;

const char* MetalLabel(Int metal) {
    if (metal == kMetalStainless) return " : STAINLESS";
    if (metal == kMetalTitanium) return " : TITANIUM ";
    return " : ALUMINIUM";
}

//! The density of one phase of the stream at T [K] and p [Pa].
Real PhaseDensity(Int stream, Int phase, Real T, Real p) {
    Real density = 0.0;
    Real unused = 0.0;
    Int status = 0;
    EvaluateStreamProperties(stream, phase, phase, T, p, 1, 0, 0, 0, 0, density, unused, unused, unused, unused,
                             status);
    return density;
}

//! The density of the stream at an end of vapour fraction x: the liquid's,
//! the vapour's, or the homogeneous mixture's.
Real EndDensity(Int stream, Real T, Real p, Real x) {
    // The two limits overlap, so a fraction strictly between them counts as both phases and is
    // mixed, while 0 gives liquid only and 1 vapour only. This also spares a property call for a
    // phase that is practically absent.
    const bool liquid = x < kLiquidQualityBelow;
    const bool vapour = x > kVapourQualityAbove;
    if (liquid && vapour) {
        const Real rhoL = PhaseDensity(stream, kPhaseEffectiveLiquid, T, p);
        const Real rhoV = PhaseDensity(stream, kPhaseVapour, T, p);
        // Volumes per kilogram add, not densities. With x = 0.5, rhoV = 10 and rhoL = 500 the
        // result is 1 / (0.05 + 0.001) = 19.6 kg/m3, close to the vapour side.
        return 1.0 / (x / rhoV + (1.0 - x) / rhoL);
    }
    return PhaseDensity(stream, vapour ? kPhaseVapour : kPhaseEffectiveLiquid, T, p);
}

void TraceWall(Int traceUnit, Real thickness, Real maxDiameter) {
    WriteRecords(traceUnit, "(11X,'HEADER THICKNESS (MM)=',F7.1,1X,': MAXIMUM DIAMETER (MM)=',F6.0)",
                 {thickness * kTraceMillimetresPerMetre, maxDiameter * kTraceMillimetresPerMetre});
}

}  // namespace

void SetHeaderDiameters(Int traceUnit, Int streamCount, Int exchangerMetal, const CalculationStreamData& streams,
                        const StreamEndInts& nozzleBoreGiven, const DistributorEndInts& nozzleCount,
                        HeaderDiameterResults out) {
    const Real S = HeaderAllowableStress(exchangerMetal);
    constexpr Real pi = kPiFiveDecimals;
    WriteRecords(traceUnit, "(/1X,'*** SET HEADER DIAMETERS'/)", {});
    WriteRecords(traceUnit, "(1X,'BASIC DIAMETERS FROM DENS*VEL*VEL= 6000 PA')", {});
    WriteRecords(traceUnit, "(1X,'MAXIMUM DIAMETER FROM MAX. STRESS (MPA)=',F5.0,A/)",
                 {S / kTracePascalsPerMegapascal, MetalLabel(exchangerMetal)});

    bool anyBasic = false;
    for (Int i = 1; i <= streamCount; ++i) {
        const Real W = streams.MassFlow(i);
        const Real dp = streams.AllowedPressureDrop(i);
        WriteRecords(traceUnit, "(1X,'STREAM',I3,' : ','FLOW (KG/S)=',F8.2,' : ','DESIGN PRESSURE (BAR)=',F7.1)",
                     {i, W, streams.DesignPressure(i) / kTracePascalsPerBar});
        // A stream allowed little pressure drop gets a wider header.
        Real X = kDynamicHeadLimit_Pa;
        // The reduction applies below an allowed drop of 30000 Pa: 20000 Pa gives X = 4000 Pa.
        if (kHeaderShare * dp < kDynamicHeadLimit_Pa) {
            X = kHeaderShare * dp;
            WriteRecords(traceUnit,
                         "(1X,'LOW PRESSURE DROP FOR STREAM',I3,' : DENS*VEL*VEL REDUCED TO',F6.0,' PA (',F5.3,"
                         "' OF DP)')",
                         {i, X, kHeaderShare});
        }

        for (const Int e : {kInlet, kOutlet}) {
            // An end without nozzles keeps its header and nozzle words as they came, but its
            // header word still counts in the wall sizing below.
            if (nozzleCount(i, e) == 0) continue;
            const bool atInlet = e == kInlet;
            const std::string label = atInlet ? "INLET: " : "OUTLET:";
            // The outlet is taken at the full allowed pressure drop, not at a calculated one.
            const Real p = atInlet ? streams.InletPressure(i) : streams.InletPressure(i) - dp;
            const Real T = atInlet ? streams.InletTemperature(i) : streams.OutletTemperature(i);
            const Real x = atInlet ? streams.InletQuality(i) : streams.OutletQuality(i);
            const Real rho = EndDensity(i, T, p, x);

            // A reference into the caller's array, so the preset test must come before the word is
            // overwritten. A computed diameter above 1 mm left in the array would be taken as a
            // preset by a later call.
            Real& header = out.basicHeaderDiameter(i, e);
            const bool presetHeader = header > kPresetHeader_m;
            if (presetHeader) {
                WriteRecords(traceUnit, "(11X,A,F5.0,' MM, FROM PRESET DISTRIBUTOR')",
                             {label + " HEADER DIAMETER IS", header * kTraceMillimetresPerMetre});
            } else {
                // The mass flux whose dynamic head G^2 / rho is X.
                const Real G = std::sqrt(X * rho);
                // From W = G pi D^2 / 4. With W = 10 kg/s, rho = 500 and X = 6000, G is 1732
                // kg/(m2 s) and D about 0.086 m.
                header = std::sqrt(4.0 * W / (pi * G));
                anyBasic = true;
                WriteRecords(traceUnit, "(11X,A,F7.1,1X,':  BASIC HEADER DIAM.(MM)=',F6.0)",
                             {label + " DENS.(KG/M3)=", rho, header * kTraceMillimetresPerMetre});
            }

            // The smallest standard bore whose loss stays below the share.
            const bool presetNozzle = nozzleBoreGiven(i, e) == 1;
            Real& nozzle = out.nozzleDiameter(i, e);
            const Real heads = atInlet ? streams.InletNozzleVelocityHeads(i) : streams.OutletNozzleVelocityHeads(i);
            const Real allowed = streams.NozzlePressureDropShare(i) * dp;
            bool passed = false;
            for (const Real bore : kStandardNozzleBores) {
                // Overwritten on each pass, so at the break it holds the bore that passed. A given
                // nozzle is left alone and the loop only finds the bore to compare it with.
                if (!presetNozzle) nozzle = bore;
                // The flow is shared equally among the nozzles of this end.
                const Real area = 0.25 * static_cast<Real>(nozzleCount(i, e)) * pi * bore * bore;
                const Real Gn = W / area;
                // A loss equal to the allowance fails too. For 10 kg/s through one 0.1 m bore at
                // rho = 500, one velocity head is about 1621 Pa, so 1.5 heads lose 2432 Pa and an
                // allowance of 2000 Pa moves on to the next bore.
                if (heads * 0.5 * Gn * Gn / rho >= allowed) continue;
                passed = true;
                if (!presetNozzle) {
                    WriteRecords(traceUnit, "(11X,'FOR ACCEPTABLE LOSS SET NOZZLE DIAM.(MM)=',F5.0)",
                                 {bore * kTraceMillimetresPerMetre});
                } else if (nozzle >= bore) {
                    WriteRecords(traceUnit, "(11X,'PRESET NOZZLE DIAMETER(MM)=',F5.0,': PRESSURE LOSS CHECK IS OK.')",
                                 {nozzle * kTraceMillimetresPerMetre});
                } else {
                    WriteRecords(traceUnit,
                                 "(11X,'PRESET NOZZLE DIAMETER(MM)=',F5.0,' IS LESS THAN SUGGESTED VALUE OF',F5.0)",
                                 {nozzle * kTraceMillimetresPerMetre, bore * kTraceMillimetresPerMetre});
                }
                break;
            }
            if (!passed) {
                WriteRecords(traceUnit, "(11X,'FLOW TOO LARGE TO CHECK NOZZLE LOSS')", {});
                // A given nozzle keeps its bore even when no standard bore passes.
                if (!presetNozzle) {
                    nozzle = kStandardNozzleBores.back();
                    WriteRecords(traceUnit, "(11X,'SET MAXIMUM STANDARD NOZZLE SIZE(MM)=',F5.0)",
                                 {nozzle * kTraceMillimetresPerMetre});
                }
            }

            // This needs the final nozzle bore, so it follows the nozzle loop. A 0.1 m nozzle
            // raises a smaller preset header to 0.1112 m; a basic diameter is not compared with
            // its nozzle.
            if (presetHeader && header < kNozzleToHeader * nozzle) {
                header = kNozzleToHeader * nozzle;
                WriteRecords(traceUnit, "(11X,'FROM NOZZLE SIZE, RESET HEADER DIAM.=',F5.0)",
                             {header * kTraceMillimetresPerMetre});
            }
        }

        // The wall: Barlow's hoop stress P D / (2 t) of a thin cylinder
        // below the allowable stress.
        const Real Dmax = std::max(out.basicHeaderDiameter(i, kInlet), out.basicHeaderDiameter(i, kOutlet));
        const Real P = streams.DesignPressure(i);
        for (const Real t : kHeaderWallSteps) {
            const bool holds = t * S > 0.5 * Dmax * P;
            // The last step is accepted even if it does not hold, so every stream leaves the loop
            // with a wall.
            if (!holds && t != kHeaderWallSteps.back()) continue;
            out.maxHeaderDiameter(i) = 2.0 * t * S / P;
            out.headerWallThickness(i) = t;
            TraceWall(traceUnit, t, out.maxHeaderDiameter(i));
            if (!holds) {
                // The thickest wall scaled to hold the larger header.
                out.maxHeaderDiameter(i) = Dmax;
                // The step t cancels out, leaving Dmax P / (2 S), the thickness at which the hoop
                // stress just equals S. For Dmax = 0.6 m, P = 5 MPa and S = 50 MPa that is 0.03 m.
                out.headerWallThickness(i) = t * Dmax / (2.0 * t * S / P);
                WriteRecords(traceUnit, "(11X,'***REVISE MAXIMUM DIAMETER AND THICKNESS TO MATCH HEADERS')", {});
                TraceWall(traceUnit, out.headerWallThickness(i), out.maxHeaderDiameter(i));
            }
            break;
        }
    }
    // One note for the whole run, left out when every sized header was a preset.
    if (anyBasic) WriteRecords(traceUnit, "(1X,'BASIC DIAMETERS MAY BE INCREASED TO CONTROL DISTRIBUTOR LOSSES')", {});
}

}  // namespace pf
