/*
 * Holds the result block and its raw copy as separate globals, so writing one leaves the other
 * unchanged.
 */
#include "stores/correlations/LocalCoefficientBlock.hpp"

namespace pf {

LocalCoefficientBlock localCoefficientBlock;
LocalCoefficientRaw localCoefficientRaw;

}  // namespace pf
