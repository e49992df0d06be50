#pragma once
// A fixture for the geometry preprocessing: a cleared array model and message
// log, and helpers that stage what the input checks leave for the side layout
// (element lists, streams, distributor records) directly in the array model.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "services/messages/MessageTable.hpp"
#include "stores/ResetStore.hpp"
#include "stores/geometry/GridCounts.hpp"
#include "stores/run/ArrayModel.hpp"
#include "stores/run/LayerElementTypes.hpp"
#include "stores/run/words/AgeomPFWords.hpp"
#include "stores/run/words/AxialListWords.hpp"
#include "stores/run/words/DistribWords.hpp"
#include "stores/run/words/IdistribWords.hpp"
#include "stores/run/words/IgeomLayWords.hpp"
#include "stores/run/words/IgeomPFWords.hpp"
#include "stores/run/words/IgeomSideWords.hpp"
#include "stores/run/words/IoptionWords.hpp"
#include "stores/run/words/IstreamWords.hpp"
#include "stores/run/words/OptionFlagsWords.hpp"
#include "stores/services/MessageLog.hpp"
#include "stores/services/RunStatus.hpp"

namespace pf::fixtures {

//! One element of a list: type, number and length [m]; the far edges follow
//! from the lengths, the list starting at end A.
struct ListElement {
    Int type = 0;
    Int number = 0;
    Real length = 0.0;
};

class LayoutFixture : public ::testing::Test {
public:
    void SetUp() override {
        ClearArrayModel();
        ResetStore(messageLog);
        status.fill(0);
        ArrayModel& am = arrayModel;
        am.IgeomPF(kIgeomPFExchangerType) = kStandardCore;
        am.IgeomPF(kIgeomPFOrientation) = 1;
        am.IgeomPF(kIgeomPFLayerGroups) = 1;
        am.OptionFlags(kOptionFlagsSolverMode) = kSolverRating;
        am.OptionFlags(kOptionFlagsGridResolution) = 1;
        am.OptionFlags(kOptionFlagsStepsAcross) = 2;
        am.AgeomPF(kAgeomPFSideBarWidth) = 0.015;
        am.AgeomPF(kAgeomPFEffectiveWidth) = 0.6;
        am.Ioption(kIoptionLongitudinalConduction) = 1;
    }

    //! Stream k: hot or cold, its flow direction code, and its stream
    //! distributor ends (sets numbered by the stream) with this type code.
    static void Stream(Int k, Int type, Int direction, Int distributorCode = 4) {
        ArrayModel& am = arrayModel;
        am.Ioption(kIoptionStreamCount) = std::max(am.Ioption(kIoptionStreamCount), k);
        am.Istream(kIstreamType, k) = type;
        am.Istream(kIstreamFlowDirection, k) = direction;
        for (Int end : {kInletEndOfSet, kOutletEndOfSet}) {
            am.Idistrib(kIdistribStream, end, k) = k;
            am.Idistrib(kIdistribType, end, k) = distributorCode;
            am.Idistrib(kIdistribHeaderLocation, end, k) = 1;
        }
    }

    //! Layer type L of `layers` layers with this element list; the core length
    //! becomes the longest list's.
    static void List(Int L, Int layers, const std::vector<ListElement>& elements) {
        ArrayModel& am = arrayModel;
        auto& lists = am.LayerElementLists;
        Real farEdge = 0.0;
        Int e = 0;
        for (const ListElement& el : elements) {
            ++e;
            farEdge += el.length;
            lists.Layer_ElementType(e, L) = el.type;
            lists.Layer_ElementNo(e, L) = el.number;
            lists.Layer_ElementLength(e, L) = el.length;
            lists.Layer_ElementDistance(e, L) = farEdge;
        }
        am.IgeomLay(kIgeomLayElements, L) = e;
        am.IgeomLay(kIgeomLayLayers, L) = layers;
        am.IgeomLay(kIgeomLayPatternLayers, L) = layers;
        am.IgeomPF(kIgeomPFHighestLayerType) = std::max(am.IgeomPF(kIgeomPFHighestLayerType), L);
        Real& length = am.AgeomPF(kAgeomPFCoreLength);
        if (length == NotGivenReal || length < farEdge) length = farEdge;
    }

    static Int Logged(const MessageRow& message) {
        Int n = 0;
        for (Int p = 1; p <= messageLog.entryCount; ++p)
            if (messageLog.numbers(p) == message.number) ++n;
        return n;
    }
    static Int Side(Int word, Int s) { return arrayModel.IgeomSide(word, s); }

protected:
    RunStatus status{};
};

//! A plain stream list: distributor, zones of these lengths, distributor [m].
inline std::vector<ListElement> PlainList(Int set, const std::vector<Real>& zones, Real ends = 0.1) {
    std::vector<ListElement> list{{kInletDistributor, set, ends}};
    for (Real z : zones) list.push_back({kZone, 1, z});
    list.push_back({kOutletDistributor, set, ends});
    return list;
}

}  // namespace pf::fixtures
