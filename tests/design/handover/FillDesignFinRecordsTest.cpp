// The design's fin slots in the host's fin records: numbers, types, the
// dimensions a fin type carries, the derived geometry and the curves taken
// back from their logarithms.
#include <gtest/gtest.h>

#include <cmath>

#include "design/handover/DesignFinRecordsAndLayerTypes.hpp"
#include "stores/Codes.hpp"
#include "stores/ResetStore.hpp"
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

// Three slots: 1 a plain fin numbered 41, 2 a perforated fin without a number,
// 3 a serrated fin marked not used.
class DesignFinRecords : public ::testing::Test {
protected:
    void SetUp() override {
        ClearArrayModel();
        ResetStore(finTypeData);
        ResetStore(calculationStreamData);
        FinTypeData& ft = finTypeData;
        ft.FinSlotCount = 3;
        const Int types[] = {kFinTypePlain, kFinTypePerforated, kFinTypeSerrated};
        for (Int f = 1; f <= 3; ++f) {
            ft.FinType(f) = types[f - 1];
            ft.FinHeight(f) = 0.00635;
            ft.FinThickness(f) = 0.000203;
            ft.FinFrequency(f) = 787.0;
            ft.FinPorosity(f) = 0.1;
            ft.SerrationLength(f) = 0.003;
            for (Int k = 1; k <= 5; ++k) {
                ft.LogReynoldsNumbers(k, f) = std::log(100.0 * k + f);
                ft.LogFrictionFactors(k, f) = -1.0 - 0.3 * k;
                ft.LogColburnFactors(k, f) = -2.0 - 0.25 * k;
            }
        }
        calculationStreamData.FinCodeNumber(1) = 41;
        arrayModel.FinCodeTable(kFinCodeUsed, 3) = kFinSlotNotUsed;
    }
    void TearDown() override {
        ClearArrayModel();
        ResetStore(finTypeData);
        ResetStore(calculationStreamData);
    }
};

TEST_F(DesignFinRecords, NumbersTypesAndDimensionsByFinType) {
    FillDesignFinRecords();
    const ArrayModel& am = arrayModel;
    EXPECT_EQ(am.Ioption(kIoptionFinTypeCount), 3);
    EXPECT_EQ(am.IgeomPF(kIgeomPFLastFinSlot), 3);
    EXPECT_EQ(am.FinCodeTable(kFinCodeNumber, 1), 41);
    EXPECT_EQ(am.FinCodeTable(kFinCodeNumber, 2), 2);  // no fin number: the slot
    EXPECT_EQ(am.FinCodeTable(kFinCodeUsed, 1), kFinSlotUsed);
    EXPECT_EQ(am.FinCodeTable(kFinCodeType, 2), kFinTypePerforated);
    EXPECT_DOUBLE_EQ(am.FinDimensionTable(kFinHeight, 1), 0.00635);
    // Porosity belongs to the perforated fin only, the serration length to a serrated one.
    EXPECT_EQ(am.FinDimensionTable(kFinPorosity, 1), NotGivenReal);
    EXPECT_DOUBLE_EQ(am.FinDimensionTable(kFinPorosity, 2), 0.1);
    EXPECT_EQ(am.FinDimensionTable(kFinSerrationLength, 2), NotGivenReal);
    // The derived geometry of the plain fin: (h - t) / (1/F - t), hand check.
    EXPECT_NEAR(am.FinDimensionTable(kFinChannelAspectRatio, 1), 5.7575, 5e-4);
    // The slot marked not used is passed over.
    EXPECT_EQ(am.FinCodeTable(kFinCodeUsed, 3), kFinSlotNotUsed);
    EXPECT_EQ(am.FinCodeTable(kFinCodeNumber, 3), 0);
    EXPECT_EQ(am.FinDimensionTable(kFinHeight, 3), NotGivenReal);
}

TEST_F(DesignFinRecords, CurvesAreExpOfTheStoredLogarithms) {
    FillDesignFinRecords();
    const ArrayModel& am = arrayModel;
    const FinTypeData& ft = finTypeData;
    for (Int f = 1; f <= 2; ++f) {
        for (Int k = 1; k <= 5; ++k) {
            EXPECT_NEAR(std::log(am.FinPerformanceCurves(kFinCurveReynolds, k, f)), ft.LogReynoldsNumbers(k, f), 1e-12);
            EXPECT_NEAR(std::log(am.FinPerformanceCurves(kFinCurveFriction, k, f)), ft.LogFrictionFactors(k, f), 1e-12);
            EXPECT_NEAR(std::log(am.FinPerformanceCurves(kFinCurveColburn, k, f)), ft.LogColburnFactors(k, f), 1e-12);
        }
        // Points whose logarithm is not given stay not given.
        EXPECT_EQ(am.FinPerformanceCurves(kFinCurveReynolds, 6, f), NotGivenReal);
        EXPECT_EQ(am.FinPerformanceCurves(kFinCurveColburn, 16, f), NotGivenReal);
    }
    EXPECT_EQ(am.FinPerformanceCurves(kFinCurveReynolds, 1, 3), NotGivenReal);
}

}  // namespace
}  // namespace pf
