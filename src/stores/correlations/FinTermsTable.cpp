/*
 * Holds the one table of fin terms, whose 16 entries start empty because their keys are 0.
 */
#include "stores/correlations/FinTermsTable.hpp"

namespace pf {

FinTermsTable finTermsTable;

}  // namespace pf
