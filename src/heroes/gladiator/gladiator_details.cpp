/*
 * Describes the gladiator's panel through the shared common rows alone.
 */
#include "heroes/gladiator/gladiator_details.h"

namespace tamsel {

void FireGladiatorDetails::Describe(Type<FireGladiatorDetails>& type) { DescribeCommonRows(type); }

}  // namespace tamsel
