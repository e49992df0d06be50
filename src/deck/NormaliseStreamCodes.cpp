// Distributor code normalisation: a deck may give the side of a distributor's
// header in line 145 or fold it into the distributor type code, as a minus sign
// (right) or an offset of 10. Before the import the sign and the offset are
// stripped from each type code and, where line 145 gives no side, the side the
// code carried is written there. The deck's fin blocks go to the calculation
// input unchanged.
#include "deck/DeckImport.hpp"
#include "services/items/CheckInputItem.hpp"
#include "services/values/ValueGiven.hpp"
#include "stores/deck/DeckReaderState.hpp"
#include "stores/deck/DeckStore.hpp"
#include "stores/geometry/FinGeometryInput.hpp"

namespace pf {

namespace {

constexpr Int kHeaderSideRow = 5;  //!< line 145 in the distributor rows

struct DistributorTypeItem {
    Int row;       //!< distributor row: 1 inlet, 2 outlet, 3 redistributor, 4 intermediate
    Int item;      //!< the type item of the row
    Int sideItem;  //!< item of line 145 that holds its header side; 0: none
};

// The intermediate distributor shares the redistributor's side item (145.3);
// the redistributor's own type (143.6) never writes a side.
constexpr DistributorTypeItem kTypeItems[] = {
    {1, 1, 1},
    {2, 1, 2},
    {3, 6, 0},
    {4, 1, 3},
};

}  // namespace

Int NormaliseStreamCodes(Int programCode) {
    deckReaderState.NormalisedProgramCode = programCode;
    DeckStore& d = deckStore;

    for (Int s = 1; s <= DeckStore::StreamCount; ++s) {
        for (const DistributorTypeItem& t : kTypeItems) {
            Real& type = d.DeckDistributorValues(t.item, t.row, s);
            if (!IsValueGiven(type)) continue;
            Int c = NearestInteger(type);
            Int side = 0;
            if (c < 0) side = -1;
            if (c > 10) {
                side = 10;
                c -= 10;  // the offset is removed from positive codes only
            }
            if (c < 0) c = -c;
            if (side == 0 && c > 0) side = 1;
            type = static_cast<Real>(c);
            if (t.sideItem == 0) continue;
            Real& sideValue = d.DeckDistributorValues(t.sideItem, kHeaderSideRow, s);
            if (!IsValueGiven(sideValue) && side != 0 && c != 1) sideValue = static_cast<Real>(side);
        }
    }

    finGeometryInput.FinLines = d.DeckFinValues;
    finGeometryInput.DeckFinDataFlag = d.DeckUnitCodes(kFinsUnitCode);
    return d.DeckUnitCodes(kFinsUnitCode);
}

}  // namespace pf
