#include "checks/StreamProcessData.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "services/items/CheckInputItem.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/run/ArrayModel.hpp"

namespace pf {

namespace {

constexpr Int kProcessGroup = 6;
constexpr Int kThermosiphonGroup = 3;
constexpr Int kStreamDesignGroup = 4;
constexpr Int kMaxStreams = ArrayModel::MaxStreams;
constexpr Int kThermosiphonSpecs = decltype(ArrayModel::ThermosiphonSpecCodes)::Extent2;

constexpr Int kFlowDirectionNoExchange = 4;  // a stream that only gets an inlet pressure
constexpr Int kKettleUnit = 4;
constexpr Int kDesignMode = 4;

// Quantity kinds of the items.
constexpr Int kDimensionless = 0;
constexpr Int kTemperature = 1;
constexpr Int kPressure = 8;
constexpr Int kSpecificEnthalpy = 9;
constexpr Int kHeatLoad = 10;
constexpr Int kMassFlow = 11;

// Results of a screening: a warning counts as accepted.
constexpr Int kAccepted = 0;
constexpr Int kNotGiven = -2;

Int Screened(const RunStatus& status) {
    const Int last = status(kRunLastCheck);
    return last == -1 ? kAccepted : last;
}

Real& EndCondition(Int quantity, Int end, Int s) { return arrayModel.ApThx(quantity, end, s); }

//! Per-stream findings of the first checks that the classing uses.
struct FirstLook {
    Int inletTemperature = kNotGiven;
    Int outletTemperature = kNotGiven;
    Int inletQuality = kNotGiven;
    Int outletQuality = kNotGiven;
    Int flow = kNotGiven;
    Int heatLoad = kNotGiven;
    bool drawOffParent = false;
};

//! Draw-offs take the stream numbers after the last stream; each names its
//! parent in 225.1. A parent's temperatures and flow are required.
void MarkDrawOffParents(Int n, Array1<FirstLook, kMaxStreams>& look, RunStatus& status) {
    const Int drawOffs = std::min(n, kMaxStreams - n);
    for (Int j = 1; j <= drawOffs; ++j) {
        Real scratch = NotGivenReal;
        Int parent = 0;
        CheckInputItem(kProcessGroup, 225, 1, j, 0, kIntegerRange, 11, scratch, parent, 1, 1, n, n, status);
        if (parent >= 1 && parent <= n) {
            look(parent).drawOffParent = true;
            arrayModel.Istream(8, parent) += 1;
        }
    }
}

//! The first checks of a stream: temperatures, qualities, and a screening of
//! flow and heat load.
void FirstChecks(Int s, FirstLook& look, RunStatus& status) {
    Int scratchInt = 0;
    const Int temperatureRule = look.drawOffParent ? 0 : 1;
    CheckInputItem(kProcessGroup, 204, 1, s, 0, kTemperature, temperatureRule,
                   EndCondition(kEndTemperature, kInletEnd, s), scratchInt, 0.5, 50, 1000, 10000, status);
    look.inletTemperature = Screened(status);
    CheckInputItem(kProcessGroup, 204, 2, s, 0, kTemperature, temperatureRule,
                   EndCondition(kEndTemperature, kOutletEnd, s), scratchInt, 0.5, 50, 1000, 10000, status);
    look.outletTemperature = Screened(status);
    CheckInputItem(kProcessGroup, 202, 3, s, 0, kDimensionless, 1, EndCondition(kEndQuality, kInletEnd, s),
                   scratchInt, 0, 0, 1, 1, status);
    look.inletQuality = Screened(status);
    CheckInputItem(kProcessGroup, 202, 4, s, 0, kDimensionless, 1, EndCondition(kEndQuality, kOutletEnd, s),
                   scratchInt, 0, 0, 1, 1, status);
    look.outletQuality = Screened(status);

    Real scratch = NotGivenReal;
    CheckInputItem(kProcessGroup, 202, 2, s, 0, kMassFlow, 11, scratch, scratchInt, 1e-5, 0.001, 1e10, 1e15, status);
    look.flow = Screened(status);
    scratch = NotGivenReal;
    CheckInputItem(kProcessGroup, 205, 1, s, 0, kHeatLoad, 11, scratch, scratchInt, -1e15, -1e10, 1e10, 1e15,
                   status);
    look.heatLoad = look.drawOffParent ? kNotGiven : Screened(status);
}

//! Hot or cold from the stream's own end temperatures or qualities.
Int ClassFromEnds(Int n, Int s, const FirstLook& look) {
    const Real tIn = EndCondition(kEndTemperature, kInletEnd, s);
    const Real tOut = EndCondition(kEndTemperature, kOutletEnd, s);
    const Real xIn = EndCondition(kEndQuality, kInletEnd, s);
    const Real xOut = EndCondition(kEndQuality, kOutletEnd, s);
    const bool temperatures = look.inletTemperature == kAccepted && look.outletTemperature == kAccepted;
    const bool qualities = look.inletQuality == kAccepted && look.outletQuality == kAccepted;

    // A clear temperature change first, then a change of phase, then a small
    // temperature change.
    if (temperatures) {
        if (tIn > tOut + 5.0) return kHotClass;
        if (tIn < tOut - 5.0) return kColdClass;
    }
    if (qualities) {
        if (xIn > xOut + 0.001) return kHotClass;
        if (xIn < xOut - 0.001) return kColdClass;
    }
    if (temperatures) {
        if (tIn > tOut + 1.0) return kHotClass;
        if (tIn < tOut - 1.0) return kColdClass;
    }
    // With more than two streams, one end's quality alone: a stream entering as
    // vapour condenses, one leaving as vapour boils.
    if (n > 2) {
        if (look.inletQuality == kAccepted && look.outletQuality == kNotGiven) {
            if (xIn > 0.9) return kHotClass;
            if (xIn < 0.1) return kColdClass;
        }
        if (look.outletQuality == kAccepted && look.inletQuality == kNotGiven) {
            if (xOut > 0.9) return kColdClass;
            if (xOut < 0.1) return kHotClass;
        }
    }
    return kNotClassed;
}

Int Opposite(Int streamClass) { return streamClass == kHotClass ? kColdClass : kHotClass; }

//! Classes of all streams, from their own ends and then from each other.
void ClassStreams(Int n, const Array1<FirstLook, kMaxStreams>& look, IntArray1<20>& classList) {
    Real tMax = 0.0;
    Real tMin = 10000.0;
    Int classed = 0;
    for (Int s = 1; s <= n; ++s) {
        if (arrayModel.Istream(6, s) == kFlowDirectionNoExchange) continue;
        classList(s) = ClassFromEnds(n, s, look(s));
        if (look(s).inletTemperature == kAccepted) {
            tMax = std::max(tMax, EndCondition(kEndTemperature, kInletEnd, s));
            tMin = std::min(tMin, EndCondition(kEndTemperature, kInletEnd, s));
        }
        if (classList(s) != kNotClassed) ++classed;
    }
    arrayModel.Aoption(5) = tMax;
    arrayModel.Aoption(6) = tMin;

    if (n == 2) {
        // Two streams exchange heat with each other: one is hot, the other cold.
        for (Int s = 1; s <= 2; ++s) {
            if (arrayModel.Istream(6, s) == kFlowDirectionNoExchange || classList(s) != kNotClassed) continue;
            const Int other = 3 - s;
            if (classList(other) != kNotClassed) {
                classList(s) = Opposite(classList(other));
            } else if (look(1).inletTemperature == kAccepted && look(2).inletTemperature == kAccepted) {
                const bool firstIsCooler = EndCondition(kEndTemperature, kInletEnd, 1) <
                                           EndCondition(kEndTemperature, kInletEnd, 2);
                classList(1) = firstIsCooler ? kColdClass : kHotClass;
                classList(2) = Opposite(classList(1));
            }
        }
    } else if (n > 2 && classed < n && tMax > tMin + 1.0) {
        // Streams entering near the hottest inlet are hot, near the coldest cold.
        const Real span = tMax - tMin;
        for (Int s = 1; s <= n; ++s) {
            if (arrayModel.Istream(6, s) == kFlowDirectionNoExchange || classList(s) != kNotClassed) continue;
            if (look(s).inletTemperature != kAccepted) continue;
            const Real tIn = EndCondition(kEndTemperature, kInletEnd, s);
            if (tIn > tMax - 0.02 * span) classList(s) = kHotClass;
            else if (tIn < tMin + 0.02 * span) classList(s) = kColdClass;
        }
    }
}

//! Stream type 205.3 of every stream from its class. At most one stream is
//! typed as the thermosiphon stream here.
void CheckStreamTypes(Int n, const IntArray1<20>& classList, RunStatus& status) {
    const bool thermosiphonWanted = arrayModel.Ioption(4) > 0;
    const bool kettle = arrayModel.IgeomPF(1) == kKettleUnit;
    Int typed3 = 0;
    for (Int s = 1; s <= n; ++s) {
        const Int direction = arrayModel.Istream(6, s);
        if (direction == kFlowDirectionNoExchange) continue;
        Int& type = arrayModel.Istream(1, s);
        Real scratch = NotGivenReal;
        if (classList(s) == kHotClass) {
            type = kHotStream;
            CheckInputItem(kProcessGroup, 205, 3, s, 0, kCodeList, 3, scratch, type, 1, 1, 1, 1, status);
        } else {
            Int lower = 1;
            Int rule = 3;
            if (classList(s) == kColdClass) {
                const bool firstThermosiphon = typed3 == 0 && thermosiphonWanted;
                type = firstThermosiphon ? kThermosiphonStream : kColdStream;
                lower = firstThermosiphon && kettle ? 3 : 2;
            } else if (direction == 1) {
                type = kHotStream;
            } else if (direction == 2) {
                type = kColdStream;
            } else {
                rule = 0;  // nothing to go by: the user must say
            }
            const Int upper = typed3 == 0 ? 3 : 2;
            CheckInputItem(kProcessGroup, 205, 3, s, 0, kIntegerRange, rule, scratch, type, lower, lower, upper,
                           upper, status);
        }
        if (type == kThermosiphonStream) {
            ++typed3;
            if (arrayModel.Istream(10, s) < 1 && typed3 <= kThermosiphonSpecs) {
                arrayModel.Istream(10, s) = typed3;
                arrayModel.ThermosiphonSpecCodes(1, typed3) = s;
            }
        }
    }
}

//! The working pressures of one stream [Pa] while its conditions are checked;
//! not given at the start of the stream's turn.
struct StreamPressures {
    Real inlet = NotGivenReal;
    Real outlet = NotGivenReal;
    Real loss = NotGivenReal;
    Real column = NotGivenReal;
    Real head = NotGivenReal;
    Real allowedLoss = NotGivenReal;
};

//! Flows, pressures, enthalpies, heat load, heat balance and design pressure
//! of stream s.
void CheckStreamConditions(Int calculationMode, Int n, Int s, Int acceptedFlowsOrLoads, const FirstLook& look,
                           bool& headAccepted, RunStatus& status) {
    StreamPressures p;
    Int scratchInt = 0;
    const bool design = calculationMode == kDesignMode;
    const bool kettle = arrayModel.IgeomPF(1) == kKettleUnit;
    const Int type = arrayModel.Istream(1, s);
    const bool thermosiphon = type == kThermosiphonStream;

    // A stream that takes no part in the exchange gets its inlet pressure only.
    if (arrayModel.Istream(6, s) == kFlowDirectionNoExchange) {
        Real inlet = NotGivenReal;
        CheckInputItem(kProcessGroup, 204, 3, s, 0, kPressure, 1, inlet, scratchInt, 1, 1, 1e8, 1e8, status);
        EndCondition(kEndPressure, kInletEnd, s) = inlet;
        return;
    }

    // Flow: required unless enough other streams have a flow or heat load.
    Real& flow = arrayModel.Astream(1, s);
    const Int flowRule = look.drawOffParent ? 0 : (acceptedFlowsOrLoads >= n - 1 ? 1 : 0);
    CheckInputItem(kProcessGroup, 202, 2, s, 0, kMassFlow, flowRule, flow, scratchInt, 1e-5, 0.001, 1e10, 1e15,
                   status);

    // Flow multiplier (rating runs of modes 1 and 2).
    if (calculationMode == 1 || calculationMode == 2) {
        Real& multiplier = arrayModel.Astream(35, s);
        multiplier = 1.0;
        CheckInputItem(kProcessGroup, 212, 3, s, 0, kDimensionless, 2, multiplier, scratchInt, 0.001, 0.1, 2, 100,
                       status);
        if (IsValueGiven(flow)) flow *= multiplier;
    }

    // First look at the pressures.
    if (!thermosiphon) {
        CheckInputItem(kProcessGroup, 204, 3, s, 0, kPressure, 11, p.inlet, scratchInt, 1, 1, 1e8, 1e8, status);
        CheckInputItem(kProcessGroup, 204, 6, s, 0, kPressure, 11, p.outlet, scratchInt, 1, 1, 1e8, 1e8, status);
    }
    CheckInputItem(kProcessGroup, 207, 6, s, 0, kPressure, 11, p.loss, scratchInt, -1e6, 0, 1e8, 1e8, status);

    // A thermosiphon stream's pressures follow from its liquid head.
    if (thermosiphon) {
        const Int circuit = arrayModel.Istream(10, s);
        Int headRule = 0;
        if (!kettle) {
            CheckInputItem(kThermosiphonGroup, 124, 5, circuit, 0, kPressure, 11, p.column, scratchInt, 1, 1, 1e8,
                           1e8, status);
            if (IsValueGiven(p.column)) {
                headRule = 2;
                p.head = p.column;
            }
        }
        CheckInputItem(kProcessGroup, 208, 3, s, 0, kPressure, headRule, p.head, scratchInt, 1, 1e4, 5e6, 1e8,
                       status);
        if (status(kRunLastCheck) == 0 || status(kRunLastCheck) == -1) headAccepted = true;
        arrayModel.Astream(18, s) = p.head;
        if (IsValueGiven(p.head)) {
            if (kettle) {
                p.inlet = p.head + (IsValueGiven(p.loss) ? p.loss : 10000.0);
                p.outlet = p.head;
            } else {
                p.inlet = p.head + (IsValueGiven(p.loss) ? 1.2 * p.loss : 30000.0);
                p.outlet = p.head + (IsValueGiven(p.loss) ? 0.2 * p.loss : 5000.0);
            }
        }
    }

    // First look at the allowed pressure loss: more than the inlet pressure
    // can take is set aside (rating) or rejected (design).
    const Real limit = IsValueGiven(p.inlet) ? 0.99 * p.inlet : 1.0e6;
    const Real upperPermitted = design ? 0.99 * p.inlet : 1.0e8;
    CheckInputItem(kProcessGroup, 204, 4, s, 0, kPressure, 11, p.allowedLoss, scratchInt, 1, 100, 0.5 * limit,
                   upperPermitted, status);
    Real rejectedAllowedLoss = NotGivenReal;
    if (p.allowedLoss > limit && status(kRunLastCheck) == -1) {
        rejectedAllowedLoss = p.allowedLoss;
        p.allowedLoss = NotGivenReal;
    }

    // Complete the pressures from those given.
    if (IsValueGiven(p.inlet) && IsValueGiven(p.outlet)) {
        p.loss = p.inlet - p.outlet;
    } else if (IsValueGiven(p.allowedLoss) && !IsValueGiven(p.loss)) {
        p.loss = p.allowedLoss;
    } else if (IsValueGiven(p.inlet) && !IsValueGiven(p.loss)) {
        p.loss = std::min(0.2 * p.inlet, 0.01 * (p.inlet + 1.0e6));
    }
    if (IsValueGiven(p.inlet) && !IsValueGiven(p.outlet)) p.outlet = p.inlet - p.loss;
    if (IsValueGiven(p.outlet) && !IsValueGiven(p.inlet)) p.inlet = p.outlet + (IsValueGiven(p.loss) ? p.loss : 0.0);

    // Allowed pressure loss: a fifth of the inlet pressure, at most 50 kPa,
    // in whole steps, and never below the pressure loss.
    Real allowed = p.allowedLoss;
    if (!IsValueGiven(allowed)) {
        allowed = std::min(0.2 * p.inlet, 50000.0);
        const Real step = (IsValueGiven(p.inlet) && p.inlet >= 50000.0) ? 2000.0 : 400.0;
        allowed = step * static_cast<Real>(std::max<Int>(1, NearestInteger(allowed / step)));
        if (IsValueGiven(p.loss)) allowed = std::max(allowed, p.loss);
    }
    Real& allowedLoss = arrayModel.Astream(3, s);
    allowedLoss = allowed;
    CheckInputItem(kProcessGroup, 204, 4, s, 0, kPressure, IsValueGiven(p.inlet) ? 2 : 1, allowedLoss, scratchInt, 2,
                   100, 1e10, 1e10, status);
    if (IsValueGiven(rejectedAllowedLoss)) {
        allowedLoss = allowed;
        RecordMessage(msg::AllowedLossNotUsed, status, s, 0, 0, 0, rejectedAllowedLoss, p.inlet, allowed, 0.0);
    }

    // Inlet pressure. A thermosiphon stream keeps the one derived from its
    // head; its item is only checked against it.
    Real& inlet = EndCondition(kEndPressure, kInletEnd, s);
    Int rule = 0;
    if (IsValueGiven(p.inlet)) {
        inlet = p.inlet;
        rule = 2;
    }
    if (!thermosiphon) {
        CheckInputItem(kProcessGroup, 204, 3, s, 0, kPressure, rule, inlet, scratchInt, 1, 1000, 1.5e7, 1e8, status);
    } else if (rule == 2) {
        Real copy = inlet;
        CheckInputItem(kProcessGroup, 204, 3, s, 0, kPressure, rule, copy, scratchInt, 1, 1000, 1.5e7, 1e8, status);
    }
    p.inlet = inlet;

    // Outlet pressure, between half the inlet pressure and the inlet pressure.
    Real& outlet = EndCondition(kEndPressure, kOutletEnd, s);
    rule = 0;
    if (IsValueGiven(p.outlet)) {
        outlet = p.outlet;
        rule = 2;
    }
    if (thermosiphon && kettle && headAccepted) {
        // In a kettle the thermosiphon stream leaves at its liquid head.
        outlet = p.head;
        Real copy = p.head;
        CheckInputItem(kProcessGroup, 204, 6, s, 0, kPressure, 2, copy, scratchInt, p.head - 1.0, p.head, p.head,
                       p.head + 1.0, status);
    } else if (thermosiphon) {
        if (rule == 2) {
            Real copy = outlet;
            CheckInputItem(kProcessGroup, 204, 6, s, 0, kPressure, rule, copy, scratchInt, 1, 0.5 * p.inlet,
                           p.inlet, 1e8, status);
        }
    } else {
        CheckInputItem(kProcessGroup, 204, 6, s, 0, kPressure, rule, outlet, scratchInt, 1, 0.5 * p.inlet, p.inlet,
                       1e8, status);
    }

    // Pressure loss.
    Real& loss = arrayModel.Astream(4, s);
    rule = 1;
    if (IsValueGiven(p.loss)) {
        loss = p.loss;
        rule = 2;
    }
    CheckInputItem(kProcessGroup, 207, 6, s, 0, kPressure, rule, loss, scratchInt, -0.5 * limit, 0, 0.5 * limit, limit,
                   status);

    // Specific enthalpies.
    CheckInputItem(kProcessGroup, 212, 1, s, 0, kSpecificEnthalpy, 1, EndCondition(kEndEnthalpy, kInletEnd, s),
                   scratchInt, -1e10, -1e8, 1e8, 1e10, status);
    CheckInputItem(kProcessGroup, 212, 2, s, 0, kSpecificEnthalpy, 1, EndCondition(kEndEnthalpy, kOutletEnd, s),
                   scratchInt, -1e10, -1e8, 1e8, 1e10, status);

    // Heat load, or the fraction of the maximum heat load (a plain number).
    if (!look.drawOffParent) {
        CheckInputItem(kProcessGroup, 205, 1, s, 0, kHeatLoad, 1, arrayModel.Astream(2, s), scratchInt, -1e15, -1e10,
                       1e10, 1e15, status);
        if (status(kRunLastCheck) == kNotGiven)
            CheckInputItem(kProcessGroup, 208, 4, s, 0, kDimensionless, 1, arrayModel.Astream(20, s), scratchInt, 0,
                           0.1, 0.99, 1, status);
    }

    // Heat-balance code; the multi-layer program takes it from the
    // simulation type when that asks for a revision.
    Real scratch = NotGivenReal;
    Int simulationType = 0;
    CheckInputItem(kProcessGroup, 217, 5, s, 0, kCodeList, 11, scratch, simulationType, 3, 4, 5, 5, status);
    Int& balance = arrayModel.Istream(2, s);
    balance = (calculationMode == 2 && simulationType > 3) ? simulationType : 2;
    CheckInputItem(kProcessGroup, 205, 2, s, 0, kIntegerRange, 3, scratch, balance, 1, 1, 5, 5, status);
    if (balance == 3) balance = 2;

    // Design pressure: a quarter above the inlet pressure, at least 1 bar,
    // in steps of 0.2 bar.
    Real designPressure = NotGivenReal;
    if (IsValueGiven(p.inlet)) {
        designPressure = std::max(100000.0, 1.25 * p.inlet);
        designPressure = 20000.0 * static_cast<Real>(std::max<Int>(1, NearestInteger(designPressure / 20000.0)));
    }
    arrayModel.Astream(6, s) = designPressure;
    CheckInputItem(kStreamDesignGroup, 132, 6, s, 0, kPressure, 2, arrayModel.Astream(6, s), scratchInt, 1, 1e4, 1e7,
                   1e8, status);
}

}  // namespace

void CheckStreamProcessData(Int contextCode, Int unitCode, Int calculationMode, Int numberOfStreams,
                            IntArray1<20>& classList, RunStatus& status) {
    if (contextCode != 4 || unitCode != 3)
        throw InternalError("CheckStreamProcessData",
                            "context " + std::to_string(contextCode) + ", unit code " + std::to_string(unitCode));
    if (numberOfStreams < 0 || numberOfStreams > kMaxStreams)
        throw InternalError("CheckStreamProcessData", numberOfStreams, kMaxStreams);
    const Int n = numberOfStreams;

    classList.fill(kNotClassed);
    Array1<FirstLook, kMaxStreams> look;
    MarkDrawOffParents(n, look, status);

    Int acceptedFlowsOrLoads = 0;
    for (Int s = 1; s <= n; ++s) {
        if (arrayModel.Istream(6, s) == kFlowDirectionNoExchange) continue;
        FirstChecks(s, look(s), status);
        if (look(s).flow == kAccepted || look(s).heatLoad == kAccepted) ++acceptedFlowsOrLoads;
    }

    ClassStreams(n, look, classList);
    CheckStreamTypes(n, classList, status);

    bool headAccepted = false;
    for (Int s = 1; s <= n; ++s)
        CheckStreamConditions(calculationMode, n, s, acceptedFlowsOrLoads, look(s), headAccepted, status);
}

}  // namespace pf
