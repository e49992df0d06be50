/*
 * Defines the one distributorWork object that the whole program shares.
 */
#include "stores/input/DistributorWork.hpp"

namespace pf {

DistributorWork distributorWork;

}  // namespace pf
