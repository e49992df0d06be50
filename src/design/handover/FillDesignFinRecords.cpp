// The design's fin slots written into the host's fin records: the fin's code
// number, type and dimensions, the derived fin geometry, and the performance
// curves taken back from the logarithms the fin type data hold.
#include <algorithm>
#include <cmath>

#include "correlations/FinData.hpp"
#include "design/handover/DesignFinRecordsAndLayerTypes.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/Codes.hpp"
#include "stores/geometry/CalculationStreamData.hpp"
#include "stores/geometry/FinTypeData.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/words/FinCodeTableWords.hpp"
#include "stores/run/words/FinDimensionTableWords.hpp"
#include "stores/run/words/FinPerformanceCurveWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IoptionWords.hpp"

namespace pf {

namespace {

//! exp of a stored logarithm, or the curve point left as it is when the
//! logarithm is not given.
void SetFromLog(Real logValue, Real& target) {
    if (IsValueGiven(logValue)) target = std::exp(logValue);
}

}  // namespace

void FillDesignFinRecords() {
    ArrayModel& am = arrayModel;
    const FinTypeData& ft = finTypeData;
    const Int count = std::min<Int>(std::max<Int>(ft.FinSlotCount, 0), ArrayModel::MaxFinSlots);
    am.Ioption(kIoptionFinTypeCount) = count;
    am.IgeomPF(kIgeomPFLastFinSlot) = count;
    for (Int f = 1; f <= count; ++f) {
        if (am.FinCodeTable(kFinCodeUsed, f) == kFinSlotNotUsed) continue;
        am.FinCodeTable(kFinCodeUsed, f) = kFinSlotUsed;
        const Int number = calculationStreamData.FinCodeNumber(f);
        am.FinCodeTable(kFinCodeNumber, f) = number != 0 ? number : f;
        am.FinCodeTable(kFinCodeType, f) = ft.FinType(f);
        am.FinDimensionTable(kFinHeight, f) = ft.FinHeight(f);
        am.FinDimensionTable(kFinThickness, f) = ft.FinThickness(f);
        am.FinDimensionTable(kFinFrequency, f) = ft.FinFrequency(f);
        if (ft.FinType(f) == kFinTypePerforated) am.FinDimensionTable(kFinPorosity, f) = ft.FinPorosity(f);
        if (ft.FinType(f) == kFinTypeSerrated) am.FinDimensionTable(kFinSerrationLength, f) = ft.SerrationLength(f);
        Int slot = f;
        SetFinRecordFromFinInput(slot);
        for (Int k = 1; k <= kFinCurvePoints; ++k) {
            SetFromLog(ft.LogReynoldsNumbers(k, f), am.FinPerformanceCurves(kFinCurveReynolds, k, f));
            SetFromLog(ft.LogFrictionFactors(k, f), am.FinPerformanceCurves(kFinCurveFriction, k, f));
            SetFromLog(ft.LogColburnFactors(k, f), am.FinPerformanceCurves(kFinCurveColburn, k, f));
        }
    }
}

}  // namespace pf
