/*
 * Defines the one shared category list, which starts empty with count 0.
 */
#include "stores/services/ResultCategoryList.hpp"

namespace pf {

ResultCategoryList resultCategoryList;

}  // namespace pf
