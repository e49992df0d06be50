#include "stores/correlations/LocalCoefficientBlock.hpp"

namespace pf {

LocalCoefficientBlock localCoefficientBlock;

}  // namespace pf
