#include "checks/StreamProcessData.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "services/items/CheckInputItem.hpp"
#include "services/messages/RecordMessage.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Capacities.hpp"
#include "stores/Codes.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/AoptionWords.hpp"
#include "stores/run/words/ApThxWords.hpp"
#include "stores/run/words/AstreamWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/ThermosiphonCircuitCodesWords.hpp"

namespace pf {

namespace {

constexpr Int kMaxStreams = ArrayModel::MaxStreams;
constexpr Int kThermosiphonCircuits = decltype(ArrayModel::ThermosiphonCircuitCodes)::Extent2;

// The bounds of the items checked more than once.
constexpr ItemBounds kTemperatureBounds = Quantity(kKindTemperature, Permitted{0.5, 10000}, Expected{50, 1000});
constexpr ItemBounds kQualityBounds = Quantity(kKindDimensionless, Permitted{0, 1}, Expected{0, 1});
constexpr ItemBounds kFlowBounds = Quantity(kKindMassFlow, Permitted{1e-5, 1e15}, Expected{0.001, 1e10});
constexpr ItemBounds kHeatLoadBounds = Quantity(kKindHeatLoad, Permitted{-1e15, 1e15}, Expected{-1e10, 1e10});
constexpr ItemBounds kAnyPressure = Quantity(kKindPressure, Permitted{1, 1e8}, Expected{1, 1e8});
constexpr ItemBounds kInletPressureBounds = Quantity(kKindPressure, Permitted{1, 1e8}, Expected{1000, 1.5e7});
constexpr ItemBounds kEnthalpyBounds = Quantity(kKindSpecificEnthalpy, Permitted{-1e10, 1e10}, Expected{-1e8, 1e8});

//! Item `item` of line `line` of stream s in the stream process group.
ItemAddress ProcessItem(Int line, Int item, Int s) { return {kInputGroupStreamProcess, line, item, s}; }

//! The result of a screening: a warning counts as accepted.
Int Screened(const RunStatus& status) {
    const Int last = status(kRunLastCheck);
    return last == kCheckWarning ? kCheckAccepted : last;
}

//! Whether stream s takes no part in the exchange (it gets an inlet pressure only).
bool TakesNoPart(Int s) { return arrayModel.Istream(kIstreamFlowDirection, s) == kFlowNoExchange; }

Real& EndCondition(Int quantity, Int end, Int s) { return arrayModel.ApThx(quantity, end, s); }

//! Per-stream findings of the first checks that the classing uses.
struct FirstLook {
    Int inletTemperature = kCheckNotGiven;
    Int outletTemperature = kCheckNotGiven;
    Int inletQuality = kCheckNotGiven;
    Int outletQuality = kCheckNotGiven;
    Int flow = kCheckNotGiven;
    Int heatLoad = kCheckNotGiven;
    bool drawOffParent = false;
};

//! Draw-offs take the stream numbers after the last stream; each names its
//! parent in 225.1. A parent's temperatures and flow are required.
void MarkDrawOffParents(Int n, Array1<FirstLook, kMaxStreams>& look, RunStatus& status) {
    const Int drawOffs = std::min(n, kMaxStreams - n);
    for (Int j = 1; j <= drawOffs; ++j) {
        Int parent = 0;
        CheckInputItem(ProcessItem(225, 1, j), ItemRule::Screen, CodeRange(1, n), parent, status);
        if (parent >= 1 && parent <= n) {
            look(parent).drawOffParent = true;
            arrayModel.Istream(kIstreamDrawOffCount, parent) += 1;
        }
    }
}

//! The first look at a stream: temperatures, qualities, and a screening of
//! flow and heat load.
void FirstChecks(Int s, FirstLook& look, RunStatus& status) {
    const ItemRule temperatureRule = look.drawOffParent ? ItemRule::Required : ItemRule::Optional;
    CheckInputItem(ProcessItem(204, 1, s), temperatureRule, kTemperatureBounds,
                   EndCondition(kEndTemperature, kInletEnd, s), status);
    look.inletTemperature = Screened(status);
    CheckInputItem(ProcessItem(204, 2, s), temperatureRule, kTemperatureBounds,
                   EndCondition(kEndTemperature, kOutletEnd, s), status);
    look.outletTemperature = Screened(status);
    CheckInputItem(ProcessItem(202, 3, s), ItemRule::Optional, kQualityBounds, EndCondition(kEndQuality, kInletEnd, s),
                   status);
    look.inletQuality = Screened(status);
    CheckInputItem(ProcessItem(202, 4, s), ItemRule::Optional, kQualityBounds, EndCondition(kEndQuality, kOutletEnd, s),
                   status);
    look.outletQuality = Screened(status);

    Real scratch = NotGivenReal;
    CheckInputItem(ProcessItem(202, 2, s), ItemRule::Screen, kFlowBounds, scratch, status);
    look.flow = Screened(status);
    scratch = NotGivenReal;
    CheckInputItem(ProcessItem(205, 1, s), ItemRule::Screen, kHeatLoadBounds, scratch, status);
    look.heatLoad = look.drawOffParent ? kCheckNotGiven : Screened(status);
}

//! Hot or cold from the stream's own end temperatures or qualities.
Int ClassFromEnds(Int n, Int s, const FirstLook& look) {
    const Real tIn = EndCondition(kEndTemperature, kInletEnd, s);
    const Real tOut = EndCondition(kEndTemperature, kOutletEnd, s);
    const Real xIn = EndCondition(kEndQuality, kInletEnd, s);
    const Real xOut = EndCondition(kEndQuality, kOutletEnd, s);
    const bool temperatures = look.inletTemperature == kCheckAccepted && look.outletTemperature == kCheckAccepted;
    const bool qualities = look.inletQuality == kCheckAccepted && look.outletQuality == kCheckAccepted;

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
        if (look.inletQuality == kCheckAccepted && look.outletQuality == kCheckNotGiven) {
            if (xIn > 0.9) return kHotClass;
            if (xIn < 0.1) return kColdClass;
        }
        if (look.outletQuality == kCheckAccepted && look.inletQuality == kCheckNotGiven) {
            if (xOut > 0.9) return kColdClass;
            if (xOut < 0.1) return kHotClass;
        }
    }
    return kNotClassed;
}

Int Opposite(Int streamClass) { return streamClass == kHotClass ? kColdClass : kHotClass; }

//! Classes of all streams, from their own ends and then from each other.
void ClassStreams(Int n, const Array1<FirstLook, kMaxStreams>& look, IntArray1<kStreamCapacity>& classList) {
    Real tMax = 0.0;
    Real tMin = 10000.0;
    Int classed = 0;
    for (Int s = 1; s <= n; ++s) {
        if (TakesNoPart(s)) continue;
        classList(s) = ClassFromEnds(n, s, look(s));
        if (look(s).inletTemperature == kCheckAccepted) {
            tMax = std::max(tMax, EndCondition(kEndTemperature, kInletEnd, s));
            tMin = std::min(tMin, EndCondition(kEndTemperature, kInletEnd, s));
        }
        if (classList(s) != kNotClassed) ++classed;
    }
    arrayModel.Aoption(kAoptionHighestInletTemperature) = tMax;
    arrayModel.Aoption(kAoptionLowestInletTemperature) = tMin;

    if (n == 2) {
        // Two streams exchange heat with each other: one is hot, the other cold.
        for (Int s = 1; s <= 2; ++s) {
            if (TakesNoPart(s) || classList(s) != kNotClassed) continue;
            const Int other = 3 - s;
            if (classList(other) != kNotClassed) {
                classList(s) = Opposite(classList(other));
            } else if (look(1).inletTemperature == kCheckAccepted && look(2).inletTemperature == kCheckAccepted) {
                const bool firstIsCooler =
                    EndCondition(kEndTemperature, kInletEnd, 1) < EndCondition(kEndTemperature, kInletEnd, 2);
                classList(1) = firstIsCooler ? kColdClass : kHotClass;
                classList(2) = Opposite(classList(1));
            }
        }
    } else if (n > 2 && classed < n && tMax > tMin + 1.0) {
        // Streams entering near the hottest inlet are hot, near the coldest cold.
        const Real span = tMax - tMin;
        for (Int s = 1; s <= n; ++s) {
            if (TakesNoPart(s) || classList(s) != kNotClassed) continue;
            if (look(s).inletTemperature != kCheckAccepted) continue;
            const Real tIn = EndCondition(kEndTemperature, kInletEnd, s);
            if (tIn > tMax - 0.02 * span)
                classList(s) = kHotClass;
            else if (tIn < tMin + 0.02 * span)
                classList(s) = kColdClass;
        }
    }
}

//! Stream type 205.3 of every stream from its class. At most one stream is
//! typed as the thermosiphon stream here.
void CheckStreamTypes(Int n, const IntArray1<kStreamCapacity>& classList, RunStatus& status) {
    const bool thermosiphonWanted = arrayModel.Ioption(kIoptionThermosiphonStreamCount) > 0;
    const bool kettle = arrayModel.IgeomPF(kIgeomPFExchangerType) == kKettleUnit;
    Int typed3 = 0;
    for (Int s = 1; s <= n; ++s) {
        const Int direction = arrayModel.Istream(kIstreamFlowDirection, s);
        if (direction == kFlowNoExchange) continue;
        Int& type = arrayModel.Istream(kIstreamType, s);
        if (classList(s) == kHotClass) {
            type = kHotStream;
            CheckInputItem(ProcessItem(205, 3, s), ItemRule::IntegerDefault, CodeList(kHotStream), type, status);
        } else {
            Int lower = kHotStream;
            ItemRule rule = ItemRule::IntegerDefault;
            if (classList(s) == kColdClass) {
                const bool firstThermosiphon = typed3 == 0 && thermosiphonWanted;
                type = firstThermosiphon ? kThermosiphonStream : kColdStream;
                lower = firstThermosiphon && kettle ? kThermosiphonStream : kColdStream;
            } else if (direction == kFlowFromEndA) {
                type = kHotStream;
            } else if (direction == kFlowFromEndB) {
                type = kColdStream;
            } else {
                rule = ItemRule::Required;  // nothing to go by: the user must say
            }
            const Int upper = typed3 == 0 ? kThermosiphonStream : kColdStream;
            CheckInputItem(ProcessItem(205, 3, s), rule, CodeRange(lower, upper), type, status);
        }
        if (type == kThermosiphonStream) {
            ++typed3;
            if (arrayModel.Istream(kIstreamThermosiphonCircuit, s) < 1 && typed3 <= kThermosiphonCircuits) {
                arrayModel.Istream(kIstreamThermosiphonCircuit, s) = typed3;
                arrayModel.ThermosiphonCircuitCodes(kThermosiphonCircuitStream, typed3) = s;
            }
        }
    }
}

//! The working pressures of one stream while its conditions are checked [Pa];
//! not given at the start of the stream's turn.
struct StreamPressures {
    Real inlet = NotGivenReal;
    Real outlet = NotGivenReal;
    Real loss = NotGivenReal;
    Real column = NotGivenReal;
    Real head = NotGivenReal;
    Real allowedLoss = NotGivenReal;
};

//! Flows, pressures, enthalpies, heat load, heat balance and design pressure of
//! stream s. The pressures are settled in the order the later ones need: the
//! allowed loss and the completion read the screened pressures, the inlet and
//! outlet checks read the completed ones, and the loss and design pressure the
//! checked inlet pressure.
void CheckStreamConditions(Int calculationMode, Int n, Int s, Int acceptedFlowsOrLoads, const FirstLook& look,
                           bool& headAccepted, RunStatus& status) {
    StreamPressures p;
    const bool design = calculationMode == kCalculationModeDesign;
    const bool kettle = arrayModel.IgeomPF(kIgeomPFExchangerType) == kKettleUnit;
    const Int type = arrayModel.Istream(kIstreamType, s);
    const bool thermosiphon = type == kThermosiphonStream;

    // A stream that takes no part in the exchange gets its inlet pressure only.
    if (TakesNoPart(s)) {
        Real inlet = NotGivenReal;
        CheckInputItem(ProcessItem(204, 3, s), ItemRule::Optional, kAnyPressure, inlet, status);
        EndCondition(kEndPressure, kInletEnd, s) = inlet;
        return;
    }

    // Flow: required unless enough other streams have a flow or heat load.
    Real& flow = arrayModel.Astream(kAstreamMassFlow, s);
    const bool flowRequired = look.drawOffParent || acceptedFlowsOrLoads < n - 1;
    CheckInputItem(ProcessItem(202, 2, s), flowRequired ? ItemRule::Required : ItemRule::Optional, kFlowBounds, flow,
                   status);

    // Flow multiplier (rating runs of the multi-stream and multi-layer modes).
    if (calculationMode == kCalculationModeMultiStream || calculationMode == kCalculationModeMultiLayer) {
        Real& multiplier = arrayModel.Astream(kAstreamFlowMultiplier, s);
        multiplier = 1.0;
        CheckInputItem(ProcessItem(212, 3, s), ItemRule::RealDefault,
                       Quantity(kKindDimensionless, Permitted{0.001, 100}, Expected{0.1, 2}), multiplier, status);
        if (IsValueGiven(flow)) flow *= multiplier;
    }

    // First look at the pressures.
    if (!thermosiphon) {
        CheckInputItem(ProcessItem(204, 3, s), ItemRule::Screen, kAnyPressure, p.inlet, status);
        CheckInputItem(ProcessItem(204, 6, s), ItemRule::Screen, kAnyPressure, p.outlet, status);
    }
    CheckInputItem(ProcessItem(207, 6, s), ItemRule::Screen,
                   Quantity(kKindPressure, Permitted{-1e6, 1e8}, Expected{0, 1e8}), p.loss, status);

    // A thermosiphon stream's pressures follow from its liquid head.
    if (thermosiphon) {
        const Int circuit = arrayModel.Istream(kIstreamThermosiphonCircuit, s);
        ItemRule headRule = ItemRule::Required;
        if (!kettle) {
            CheckInputItem({kInputGroupThermosiphon, 124, 5, circuit}, ItemRule::Screen, kAnyPressure, p.column,
                           status);
            if (IsValueGiven(p.column)) {
                headRule = ItemRule::RealDefault;
                p.head = p.column;
            }
        }
        CheckInputItem(ProcessItem(208, 3, s), headRule, Quantity(kKindPressure, Permitted{1, 1e8}, Expected{1e4, 5e6}),
                       p.head, status);
        if (status(kRunLastCheck) == kCheckAccepted || status(kRunLastCheck) == kCheckWarning) headAccepted = true;
        arrayModel.Astream(kAstreamLiquidHead, s) = p.head;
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
    CheckInputItem(ProcessItem(204, 4, s), ItemRule::Screen,
                   Quantity(kKindPressure, Permitted{1, upperPermitted}, Expected{100, 0.5 * limit}), p.allowedLoss,
                   status);
    Real rejectedAllowedLoss = NotGivenReal;
    if (p.allowedLoss > limit && status(kRunLastCheck) == kCheckWarning) {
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
    Real& allowedLoss = arrayModel.Astream(kAstreamAllowedPressureLoss, s);
    allowedLoss = allowed;
    // A design sizes the exchanger to use the allowed loss: one the inlet
    // pressure cannot give is refused, not only screened.
    const Real allowedUpper = design && IsValueGiven(p.inlet) ? upperPermitted : 1e10;
    CheckInputItem(ProcessItem(204, 4, s), IsValueGiven(p.inlet) ? ItemRule::RealDefault : ItemRule::Optional,
                   Quantity(kKindPressure, Permitted{2, allowedUpper}, Expected{100, allowedUpper}), allowedLoss,
                   status);
    if (IsValueGiven(rejectedAllowedLoss)) {
        allowedLoss = allowed;
        RecordMessage(msg::AllowedLossNotUsed, status, s, 0, 0, 0, rejectedAllowedLoss, p.inlet, allowed, 0.0);
    }

    // Inlet pressure. A thermosiphon stream keeps the one derived from its
    // head; its item is only checked against it.
    Real& inlet = EndCondition(kEndPressure, kInletEnd, s);
    ItemRule rule = ItemRule::Required;
    if (IsValueGiven(p.inlet)) {
        inlet = p.inlet;
        rule = ItemRule::RealDefault;
    }
    if (!thermosiphon) {
        CheckInputItem(ProcessItem(204, 3, s), rule, kInletPressureBounds, inlet, status);
    } else if (rule == ItemRule::RealDefault) {
        Real copy = inlet;
        CheckInputItem(ProcessItem(204, 3, s), rule, kInletPressureBounds, copy, status);
    }
    p.inlet = inlet;

    // Outlet pressure, between half the inlet pressure and the inlet pressure.
    Real& outlet = EndCondition(kEndPressure, kOutletEnd, s);
    rule = ItemRule::Required;
    if (IsValueGiven(p.outlet)) {
        outlet = p.outlet;
        rule = ItemRule::RealDefault;
    }
    const ItemBounds outletBounds = Quantity(kKindPressure, Permitted{1, 1e8}, Expected{0.5 * p.inlet, p.inlet});
    if (thermosiphon && kettle && headAccepted) {
        // In a kettle the thermosiphon stream leaves at its liquid head.
        outlet = p.head;
        Real copy = p.head;
        CheckInputItem(ProcessItem(204, 6, s), ItemRule::RealDefault,
                       Quantity(kKindPressure, Permitted{p.head - 1.0, p.head + 1.0}, Expected{p.head, p.head}), copy,
                       status);
    } else if (thermosiphon) {
        if (rule == ItemRule::RealDefault) {
            Real copy = outlet;
            CheckInputItem(ProcessItem(204, 6, s), rule, outletBounds, copy, status);
        }
    } else {
        CheckInputItem(ProcessItem(204, 6, s), rule, outletBounds, outlet, status);
    }

    // Pressure loss.
    Real& loss = arrayModel.Astream(kAstreamPressureLoss, s);
    rule = ItemRule::Optional;
    if (IsValueGiven(p.loss)) {
        loss = p.loss;
        rule = ItemRule::RealDefault;
    }
    CheckInputItem(ProcessItem(207, 6, s), rule,
                   Quantity(kKindPressure, Permitted{-0.5 * limit, limit}, Expected{0, 0.5 * limit}), loss, status);

    // Specific enthalpies.
    CheckInputItem(ProcessItem(212, 1, s), ItemRule::Optional, kEnthalpyBounds,
                   EndCondition(kEndEnthalpy, kInletEnd, s), status);
    CheckInputItem(ProcessItem(212, 2, s), ItemRule::Optional, kEnthalpyBounds,
                   EndCondition(kEndEnthalpy, kOutletEnd, s), status);

    // Heat load, or the fraction of the maximum heat load (a plain number).
    if (!look.drawOffParent) {
        CheckInputItem(ProcessItem(205, 1, s), ItemRule::Optional, kHeatLoadBounds,
                       arrayModel.Astream(kAstreamHeatLoad, s), status);
        if (status(kRunLastCheck) == kCheckNotGiven)
            CheckInputItem(ProcessItem(208, 4, s), ItemRule::Optional,
                           Quantity(kKindDimensionless, Permitted{0, 1}, Expected{0.1, 0.99}),
                           arrayModel.Astream(kAstreamFractionOfMaximumLoad, s), status);
    }

    // Heat-balance code; the multi-layer program takes it from the
    // simulation type when that asks for a revision.
    Int simulationType = 0;
    CheckInputItem(ProcessItem(217, 5, s), ItemRule::Screen, CodeList(3, 4, 5), simulationType, status);
    Int& balance = arrayModel.Istream(kIstreamHeatBalance, s);
    balance = (calculationMode == kCalculationModeMultiLayer && simulationType > 3) ? simulationType : 2;
    CheckInputItem(ProcessItem(205, 2, s), ItemRule::IntegerDefault, CodeRange(1, 5), balance, status);
    if (balance == 3) balance = 2;

    // Design pressure: a quarter above the inlet pressure, at least 1 bar,
    // in steps of 0.2 bar.
    Real designPressure = NotGivenReal;
    if (IsValueGiven(p.inlet)) {
        designPressure = std::max(100000.0, 1.25 * p.inlet);
        designPressure = 20000.0 * static_cast<Real>(std::max<Int>(1, NearestInteger(designPressure / 20000.0)));
    }
    Real& designItem = arrayModel.Astream(kAstreamDesignPressure, s);
    designItem = designPressure;
    CheckInputItem({kInputGroupStreamDesign, 132, 6, s}, ItemRule::RealDefault,
                   Quantity(kKindPressure, Permitted{1, 1e8}, Expected{1e4, 1e7}), designItem, status);
}

}  // namespace

void CheckStreamProcessData(Int contextCode, Int unitCode, Int calculationMode, Int numberOfStreams,
                            IntArray1<kStreamCapacity>& classList, RunStatus& status) {
    if (contextCode != kProcessCheckContext || unitCode != kProcessCheckUnits)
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
        if (TakesNoPart(s)) continue;
        FirstChecks(s, look(s), status);
        if (look(s).flow == kCheckAccepted || look(s).heatLoad == kCheckAccepted) ++acceptedFlowsOrLoads;
    }

    // The classes need every stream's first look; the types need the classes;
    // the conditions need the types.
    ClassStreams(n, look, classList);
    CheckStreamTypes(n, classList, status);

    bool headAccepted = false;
    for (Int s = 1; s <= n; ++s)
        CheckStreamConditions(calculationMode, n, s, acceptedFlowsOrLoads, look(s), headAccepted, status);
}

}  // namespace pf
