#pragma once

#include <string>

#include "platform/data/asset.h"
#include "platform/model/model_builder.h"
#include "platform/model/model_description.h"

namespace tamsel {

/// The models that data names, each built once on first use and then shared: every unit of a
/// kind draws the same mesh. They come from the active resources' pack; code and tests may add
/// their own under a name first.
class ModelAssets {
 public:
  /// The built model of that name; throws when the pack has none.
  static const Model& Get(Name name);
  /// Adds or replaces a model by its description, for models made in code.
  static const Model& Add(Name name, const ModelDescription& description);
  /// Forgets every built model, so the next `Get` reads and builds again.
  static void Clear();
  /// How many models have been built since the last `Clear`.
  static int BuiltCount();
};

}  // namespace tamsel
