/*
 * Rebuilds the box from empty, so it can shrink too.
 */
#include "platform/render/mesh.h"

namespace tamsel {

void Mesh::MarkChanged() {
  _bounds = Bounds{};
  for (const MeshVertex& vertex : vertices) _bounds.Encapsulate(vertex.position);
  ++_version;
}

}  // namespace tamsel
