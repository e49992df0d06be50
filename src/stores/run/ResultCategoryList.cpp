/*
 * Defines the single resultCategoryList object; a second definition elsewhere would break linking.
 */
#include "stores/run/ResultCategoryList.hpp"

namespace pf {

ResultCategoryList resultCategoryList;

}  // namespace pf
