#pragma once
// The derived geometry of a fin slot's fin: a corrugated fin from its height,
// thickness, frequency, porosity and serration length, a generic layer from
// its channel description, and the completion of one omitted value of a
// product or sum relation between fin dimensions.

#include "stores/Codes.hpp"
#include "stores/correlations/FinRecords.hpp"
#include "support/Types.hpp"

namespace pf {

//! pi as the fin geometry and the fin correlations have always taken it.
inline constexpr Real kFinPi = 3.14159;

//! Units of the lengths handed to `DeriveFinRecordGeometry`: 0 (or negative)
//! SI, this one inches and fins per inch, any other positive code mm and fins per m.
inline constexpr Int kFinUnitsInches = 2;

//! Fills `record` from a corrugated fin: lengths as unitCode says, a porosity
//! of 0.05 for a perforated fin and a serration length of 3 mm for a serrated
//! one when they are not given; typeCode 0 takes the type from the dimensions
//! (perforated for a porosity above 0.01, serrated for a serration length
//! above 0.001 in the units given, the latter winning). Derived words whose
//! dimensions are not given, or that would divide by zero, stay not given.
void DeriveFinRecordGeometry(Int unitCode, Int typeCode, Int metalCode, Real height, Real thickness, Real frequency,
                             Real porosity, Real serrationLength, Int finCodeNumber, FinRecord& record);

//! Clears `record` and fills it from the generic layer input of fin slot
//! `slot` (its layer internals code, performance-data code and channel
//! description); returns the `FinTypeCode` the performance-data code stands for.
Int DeriveGenericFinRecord(Int slot, Int finCodeNumber, Int metalCode, FinRecord& record);

//! Values below this count as omitted in the completion routines.
inline constexpr Real kSmallestFinGeometryValue = 1.1e-6;

//! Results of the completion routines.
inline constexpr Int kFinGeometryCompleted = 0;  //!< the one omitted value was filled
inline constexpr Int kFinGeometryAdjusted = 1;   //!< inconsistent values (adjusted when an adjust index is given)
inline constexpr Int kFinGeometryUnchanged = 2;  //!< consistent, or more than one value omitted

//! The product relation x1 ... xk = x(k+1) ... x6 (k = split, 1 to 5). One
//! omitted value is set from the others; with none omitted and the two
//! products more than 1 % apart, x(adjustIndex) (1 to 6, 0 none) is scaled to
//! balance them.
void CompleteFinGeometry(Int split, Int adjustIndex, Real& x1, Real& x2, Real& x3, Real& x4, Real& x5, Real& x6,
                         Int& status);

//! The sum relation x1 + ... + xk = x(k+1) + ... + x(count) (k = split,
//! count 2 to 6). One omitted value is set from the others (it may come out
//! negative); with none omitted and the sums apart by more than 0.001 times
//! the largest value, x(adjustIndex) takes up the difference (at least 1.1e-6).
void CompleteFinGeometrySum(Int split, Int count, Int adjustIndex, Real& x1, Real& x2, Real& x3, Real& x4, Real& x5,
                            Real& x6, Int& status);

}  // namespace pf
