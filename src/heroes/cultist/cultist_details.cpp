/*
 * Registers the shared range, speed and damage labels for the cultist's panel.
 */
#include "heroes/cultist/cultist_details.h"

namespace tamsel {

void FireCultistDetails::Describe(Type<FireCultistDetails>& type) { DescribeCommonRows(type); }

}  // namespace tamsel
