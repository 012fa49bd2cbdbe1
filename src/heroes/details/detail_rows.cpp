/*
 * Builds the combat context for a panel's rows and reads a hero's live stats, refusing one that is
 * not set up.
 */
#include "heroes/details/detail_rows.h"

#include <string>

#include "game/units/hero.h"
#include "platform/core/error.h"
#include "platform/scene/object.h"

namespace tamsel {

// The hero is held as a plain pointer, so these rows must not outlive it.
DetailRows::DetailRows(const Hero* hero)
    : _hero(hero), _context(hero ? Context::Make(hero->HM(), nullptr) : nullptr) {}

float DetailRows::Read(const std::shared_ptr<const ReadOnlyReactive<float>>& stat,
                       const char* what) const {
  if (!stat) {
    throw InvalidOperationError((_hero ? _hero->Path() : std::string("(no hero)")) +
                                ": the hero has not set up its " + what + " yet");
  }
  return stat->Value();
}

}  // namespace tamsel
