/*
 * Defines the one rating work store; its tables hold no usable values until written.
 */
#include "stores/design/RatingShiftWork.hpp"

namespace pf {

RatingShiftWork ratingShiftWork;

}  // namespace pf
