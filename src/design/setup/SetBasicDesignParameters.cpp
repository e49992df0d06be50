#include "design/setup/SetBasicDesignParameters.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/DesignTraceUnits.hpp"
#include "design/IssueDesignMessage.hpp"
#include "services/messages/MessageTable.hpp"
#include "services/reports/WriteRecords.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/design/DesignControl.hpp"
#include "stores/design/DesignStreamArrays.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/DistributorGeometry.hpp"
#include "stores/geometry/DistributorWork.hpp"
#include "stores/geometry/ExchangerBlockData.hpp"
#include "stores/run/words/IdistribWords.hpp"

namespace pf {

namespace {

constexpr Int kHot = 1;
constexpr Int kCold = 0;
constexpr Int kFromEndA = 1;
constexpr Int kFromEndB = -1;
constexpr Int kNoFlow = 0;

// The geometry-specified option: 1 and 3 use the input's sizes and layer
// counts, 2 and 3 its distributors.
bool UsesSizes(Int option) { return option == 1 || option == 3; }
bool UsesDistributors(Int option) { return option == 2 || option == 3; }

//! Distributor types above this magnitude are twins: twice the nozzles.
constexpr Int kLastSingleType = 10;
//! Types whose header diameter is the distributor's dimension A.
constexpr Int kSideEntryTypeA = 4;
constexpr Int kSideEntryTypeB = 6;
//! A header diameter above this is preset [m].
constexpr Real kLeastHeaderDiameter_m = 0.001;

//! Orientation magnitudes: horizontal below the first, inclined up to the second.
constexpr Real kHorizontalBelow = 0.1;
constexpr Real kInclinedUpTo = 0.9;
//! An orientation below this has end A at the bottom.
constexpr Real kEndABottomBelow = -0.1;
//! Orientation code 4 is stored as 10 and reads as 0 for gravitation.
constexpr Real kOrientationCodeFour = 10.0;
constexpr Real kOrientationCodeFourAbove = 8.999;
//! A working orientation of this magnitude or less has no gravitation.
constexpr Real kLevel = 0.01;

//! A preset design pressure below this is not taken [Pa].
constexpr Real kLeastPresetDesignPressure_Pa = 1.0e4;
//! The design pressure: this times the inlet pressure, at least one bar.
constexpr Real kDesignPressureFactor = 1.25;
constexpr Real kLeastDesignPressure_Pa = 1.0e5;

//! Gravity options (`PressureDropType`).
constexpr Int kGravityInUpflow = 1;
constexpr Int kGravityInVaporisingUpflow = 2;
//! A vaporising stream's quality rises by more than this.
constexpr Real kVaporisingRise = 0.01;
//! Labels on the first line of the exception list.
constexpr Int kLabelsFirstLine = 19;

Int SignOf(Int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

//! -1 when one of the two pad fin words is a type preset, 1 when one is a fin
//! number (which wins), else 0.
Int PadFinSign(Int a, Int b) {
    if (a > 0 || b > 0) return 1;
    if (a < 0 || b < 0) return -1;
    return 0;
}

//! Completes the nozzle counts of both ends of stream j: n of the exchangers
//! per unit where none is given, twice for twin types, none for a direct type.
void CompleteNozzleCounts(Int j) {
    DistributorGeometry& dg = distributorGeometry;
    const Real perUnit = std::max(1.0, distributorWork.ExchangersPerUnit);
    Int n = static_cast<Int>(std::round(exchangerBlockData.NumberOfExchangers / perUnit));
    if (n < 2) n = 1;
    for (const Int e : {kPresetInlet, kPresetOutlet}) {
        Int& count = dg.NozzleCount(j, e);
        if (count == 0) count = n;
        const Int type = std::abs(dg.DistributorType(j, e));
        if (type > kLastSingleType) count *= 2;
        if (type == kDirectType) count = 0;
    }
}

//! Takes over the fixed layer count of stream j within its layer set, in both
//! directions, and counts the streams that take one.
void ShareLayerCount(Int j, const DesignStreamInts& allocation) {
    DesignStreamArrays& ds = designStreamArrays;
    ExchangerBlockData& eb = exchangerBlockData;
    ds.StreamLayersFixed(j) = IsValueGiven(eb.LayersPerStream(j)) ? 1 : 0;
    const Int h = allocation(j);
    if (h != 0) {
        if (ds.StreamLayersFixed(h) == 1 && ds.StreamLayersFixed(j) == 0) {
            ds.StreamLayersFixed(j) = 1;
            eb.LayersPerStream(j) = eb.LayersPerStream(h);
        } else if (ds.StreamLayersFixed(j) == 1 && ds.StreamLayersFixed(h) == 0) {
            ds.StreamLayersFixed(h) = 1;
            eb.LayersPerStream(h) = eb.LayersPerStream(j);
            ++ds.FixedLayerStreamCount;
        }
    }
    if (ds.StreamLayersFixed(j) == 1) ++ds.FixedLayerStreamCount;
}

//! The distributor presets of stream j and the header diameters they give.
void PresetDistributors(Int j) {
    DesignStreamArrays& ds = designStreamArrays;
    DistributorGeometry& dg = distributorGeometry;
    DesignControl& dc = designControl;
    for (const Int e : {kPresetInlet, kPresetOutlet}) {
        Int& typePreset = e == kPresetInlet ? ds.InletTypePreset(j) : ds.OutletTypePreset(j);
        typePreset = dg.DistributorType(j, e) != 0 ? 1 : 0;
        ds.DistributorLengthGiven(j, e) = IsValueGiven(dg.DimensionA(j, e)) ? 1 : 0;
        ds.PortWidthGiven(j, e) = IsValueGiven(dg.DimensionB(j, e)) ? 1 : 0;
        ds.NozzleBoreGiven(j, e) = IsValueGiven(dg.NozzleDiameter(j, e)) ? 1 : 0;
        // A full end opens over the whole width, when the width is fixed.
        if (dg.DistributorType(j, e) == kWholeWidthType && ds.WidthFixed == 1) {
            dg.DimensionB(j, e) = exchangerBlockData.EffectiveWidth;
            ds.PortWidthGiven(j, e) = 1;
        }
        const Int c = std::abs(dg.DistributorType(j, e));
        if (c == 0) continue;
        if (c == kSideEntryTypeA || c == kSideEntryTypeB) {
            if (ds.DistributorLengthGiven(j, e) == 1) dc.BasicHeaderDiameter(j, e) = dg.DimensionA(j, e);
        } else if (ds.PortWidthGiven(j, e) == 1) {
            dc.BasicHeaderDiameter(j, e) = dg.DimensionB(j, e);
        }
    }
    const Real inlet = dc.BasicHeaderDiameter(j, kPresetInlet);
    const Real outlet = dc.BasicHeaderDiameter(j, kPresetOutlet);
    if (inlet > kLeastHeaderDiameter_m && outlet > kLeastHeaderDiameter_m)
        dc.MaxHeaderDiameter(j) = std::max(inlet, outlet);
    ds.InletPadFinPresetSign(j) = PadFinSign(dg.InletPadFin1(j), dg.InletPadFin2(j));
    ds.OutletPadFinPresetSign(j) = PadFinSign(dg.OutletPadFin1(j), dg.OutletPadFin2(j));
}

//! One side's reference direction: the first stream with a direction sets it,
//! a later one against it is reset to it with WARNING 61.
struct Reference {
    Int direction = 0;
    Int stream = 0;
};

void CheckAgainstReference(PrintControl& pc, Reference& ref, Int j, Real sideSign, RunStatus& status) {
    Int& direction = exchangerBlockData.FlowDirectionSign(j);
    if (ref.direction == 0) {
        ref.direction = direction;
        ref.stream = j;
    } else if (direction != ref.direction && direction != kNoFlow) {
        IssueDesignMessage(pc, msg::FlowDirectionReset, j, ref.stream, sideSign, 0.0, status);
        direction = ref.direction;
    }
}

const char* KindText(Int flag) {
    if (flag == kHot) return "IS A HOT STREAM:  ";
    if (flag == kCold) return "IS A COLD STREAM: ";
    return "IS NOT PRESENT:   ";
}

//! A stream not present whose direction is still not given has no flow in the
//! exchanger, as the end of the routine makes it.
const char* DirectionText(Int direction) {
    if (direction == kFromEndA) return "FLOW FROM A TO B  ";
    if (direction == kFromEndB) return "FLOW FROM B TO A  ";
    return "NO FLOW IN EXCHGR.";
}

void SetDesignPressure(Int trace, Real inletPressure, Real& designPressure) {
    constexpr const char* kPressureLine = "(10X,A,F6.1,1X,'BAR')";
    if (IsValueGiven(designPressure) && designPressure >= kLeastPresetDesignPressure_Pa) {
        WriteRecords(trace, kPressureLine, {"DESIGN PRESSURE : PRESET VALUE =", designPressure / kTracePascalsPerBar});
        return;
    }
    designPressure = kDesignPressureFactor * inletPressure;
    if (designPressure >= kLeastDesignPressure_Pa) {
        WriteRecords(trace, kPressureLine,
                     {"SET DESIGN PRESSURE = 1.25 * INLET PRESSURE =", designPressure / kTracePascalsPerBar});
        return;
    }
    // Below one bar, or not a number.
    designPressure = kLeastDesignPressure_Pa;
    WriteRecords(trace, "(10X,'SET DESIGN PRESSURE = 1 BAR FOR VACUUM OPERATION')", {});
}

}  // namespace

void SetBasicDesignParameters(PrintControl& pc, Int traceUnit, Int geometrySpecified,
                              const DesignStreamInts& hotColdFlag, const DesignStreamInts& layerSetAllocation,
                              const DesignStreamReals& inletPressure, DesignStreamReals& designPressure,
                              RunStatus& status) {
    DesignStreamArrays& ds = designStreamArrays;
    ExchangerBlockData& eb = exchangerBlockData;
    DesignControl& dc = designControl;
    const Int n = eb.NumberOfStreams;
    const bool sizes = UsesSizes(geometrySpecified);

    ds.ParallelCountPreset = sizes && IsValueGiven(eb.NumberOfExchangers) ? 1 : 0;
    ds.EffectiveLengthPreset = sizes && IsValueGiven(eb.EffectiveLength) ? 1 : 0;
    ds.WidthFixed = sizes && IsValueGiven(eb.EffectiveWidth) ? 1 : 0;
    ds.FixedLayerStreamCount = 0;
    for (Int j = 1; j <= n; ++j) {
        dc.BasicHeaderDiameter(j, kPresetInlet) = 0.0;
        dc.BasicHeaderDiameter(j, kPresetOutlet) = 0.0;
        dc.MaxHeaderDiameter(j) = 0.0;
        dc.HeaderWallThickness(j) = 0.0;
        CompleteNozzleCounts(j);
        ds.StreamLayersFixed(j) = 0;
        ds.MainFinPresetSign(j) = 0;
        if (sizes) {
            ShareLayerCount(j, layerSetAllocation);
            ds.MainFinPresetSign(j) = SignOf(eb.MainFinSlots(j, 1));
        }
        for (const Int e : {kPresetInlet, kPresetOutlet}) {
            ds.DistributorLengthGiven(j, e) = 0;
            ds.PortWidthGiven(j, e) = 0;
            ds.NozzleBoreGiven(j, e) = 0;
        }
        ds.InletTypePreset(j) = 0;
        ds.OutletTypePreset(j) = 0;
        ds.InletPadFinPresetSign(j) = 0;
        ds.OutletPadFinPresetSign(j) = 0;
        if (UsesDistributors(geometrySpecified)) {
            PresetDistributors(j);
        } else {
            distributorGeometry.DistributorType(j, kPresetInlet) = 0;
            distributorGeometry.DistributorType(j, kPresetOutlet) = 0;
        }
    }
    // A member placed before its set's head took its count: the later members
    // take it now.
    if (sizes) {
        for (Int j = 1; j <= n; ++j) {
            const Int h = layerSetAllocation(j);
            if (h == 0 || ds.StreamLayersFixed(h) == 0 || ds.StreamLayersFixed(j) == 1) continue;
            ds.StreamLayersFixed(j) = 1;
            eb.LayersPerStream(j) = eb.LayersPerStream(h);
            ++ds.FixedLayerStreamCount;
        }
    }

    WriteRecords(traceUnit, "(/' *** BASIC DESIGN PARAMETERS'/)", {});
    Reference hot;
    Reference cold;
    for (Int j = 1; j <= n; ++j) {
        if (eb.FlowDirectionSign(j) == kDirectionNotGiven) continue;
        if (hotColdFlag(j) == kHot) {
            CheckAgainstReference(pc, hot, j, 1.0, status);
        } else {
            CheckAgainstReference(pc, cold, j, -1.0, status);
        }
    }

    Real& orientation = eb.OrientationFactor;
    if (!IsValueGiven(orientation)) {
        orientation = 1.0;
        WriteRecords(traceUnit, "(1X,A)", {"SET VERTICAL EXCHANGER - END A AT TOP"});
    } else if (std::fabs(orientation) < kHorizontalBelow) {
        WriteRecords(traceUnit, "(1X,A)", {"EXCHANGER ORIENTATION PRESET - HORIZONTAL"});
    } else if (std::fabs(orientation) <= kInclinedUpTo) {
        WriteRecords(traceUnit, "(1X,A)", {"EXCHANGER ORIENTATION PRESET - INCLINED"});
    } else {
        WriteRecords(traceUnit, "(1X,A)", {"EXCHANGER ORIENTATION PRESET - VERTICAL"});
    }
    // Hot streams flow from the top end down by default, cold streams up.
    if (hot.direction == 0 && cold.direction == 0) {
        hot.direction = kFromEndA;
        cold.direction = kFromEndB;
        if (orientation < kEndABottomBelow) {
            hot.direction = -hot.direction;
            cold.direction = -cold.direction;
        }
    } else if (hot.direction == 0) {
        hot.direction = -cold.direction;
    } else {
        cold.direction = -hot.direction;
    }

    for (Int j = 1; j <= n; ++j) {
        Int& direction = eb.FlowDirectionSign(j);
        if (direction == kDirectionNotGiven && hotColdFlag(j) == kHot) direction = hot.direction;
        if (direction == kDirectionNotGiven && hotColdFlag(j) == kCold) direction = cold.direction;
        WriteRecords(traceUnit, "(1X,'STREAM',I3,1X,A,1X,A)", {j, KindText(hotColdFlag(j)), DirectionText(direction)});
        SetDesignPressure(traceUnit, inletPressure(j), designPressure(j));
    }
    for (Int j = 1; j <= kStreamCapacity; ++j)
        if (eb.FlowDirectionSign(j) == kDirectionNotGiven) eb.FlowDirectionSign(j) = kNoFlow;
}

void SetDesignDpBasis(Int traceUnit, const DesignStreamReals& inletQuality, const DesignStreamReals& outletQuality) {
    CalculationStreamData& cs = calculationStreamData;
    const ExchangerBlockData& eb = exchangerBlockData;
    const Int n = eb.NumberOfStreams;
    const Int option = cs.PressureDropType;
    Real o = eb.OrientationFactor;
    if (o > kOrientationCodeFourAbove) o -= kOrientationCodeFour;

    Int firstFlagged = 0;
    for (Int j = 1; j <= n; ++j) {
        cs.GravityHeadFlag(j) = 0;
        const Int direction = eb.FlowDirectionSign(j);
        const bool downflow = (o > kLevel && direction == kFromEndA) || (o < -kLevel && direction == kFromEndB);
        if (std::fabs(o) <= kLevel || downflow) continue;
        if (option == kGravityInUpflow ||
            (option == kGravityInVaporisingUpflow && outletQuality(j) - inletQuality(j) > kVaporisingRise)) {
            cs.GravityHeadFlag(j) = 1;
            if (firstFlagged == 0) firstFlagged = j;
        }
    }

    if (firstFlagged == 0 || option == 0) {
        WriteRecords(traceUnit, "(/' *** DESIGN BASED ON FRICTIONAL PRESSURE DROP ONLY',' FOR ALL STREAMS'/)", {});
        if (std::fabs(o) <= kHorizontalBelow) {
            WriteRecords(traceUnit, "('     EXCHANGER IS HORIZONTAL')", {});
        } else if (option == kGravityInVaporisingUpflow) {
            WriteRecords(traceUnit, "('     ITEM 023.4 = 2, BUT NO UPFLOW BOILING STREAMS')", {});
        }
        return;
    }
    WriteRecords(traceUnit, "(/' *** DESIGN BASED ON FRICTIONAL PRESSURE DROP ONLY,',' ')", {});
    // The labels of every stream from the first flagged one on, blank for a
    // stream without the flag.
    std::vector<FieldValue> labels{"     EXCEPT FOR STREAM(S) "};
    std::string layout = "(A";
    Int j = firstFlagged;
    for (; j <= n && j < firstFlagged + kLabelsFirstLine; ++j) {
        layout += cs.GravityHeadFlag(j) == 1 ? ",I3" : ",3X";
        if (cs.GravityHeadFlag(j) == 1) labels.emplace_back(j);
    }
    WriteRecords(traceUnit, layout + ")", labels);
    if (j <= n) {
        if (cs.GravityHeadFlag(j) == 1) {
            WriteRecords(traceUnit, "(/I3)", {j});
        } else {
            WriteRecords(traceUnit, "(/3X)", {});
        }
    }
    WriteRecords(traceUnit, "('     FOR WHICH IT IS BASED ON FRICTION + GRAVITATION')", {});
}

}  // namespace pf
