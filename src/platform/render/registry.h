#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tamsel {

class BillboardSource;
class Camera;
class Light;
class MeshRenderer;

/// The enabled components of one kind, in the order they were enabled. Components add themselves
/// in `Enabled` and leave in `Disabled`, which always comes before they are destroyed.
template <class T>
class EnabledList {
 public:
  void Add(T* item) {
    _items.push_back(item);
    ++_version;
  }
  void Remove(T* item) {
    auto found = std::find(_items.begin(), _items.end(), item);
    if (found != _items.end()) _items.erase(found);
    ++_version;
  }
  const std::vector<T*>& Items() const { return _items; }
  /// Grows with every change, so a cache built from the list can tell it is stale.
  uint64_t Version() const { return _version; }

 private:
  std::vector<T*> _items;
  uint64_t _version = 0;
};

/// What there is to draw: every enabled camera, light, mesh renderer and billboard source.
struct RenderRegistry {
  EnabledList<Camera> cameras;
  EnabledList<Light> lights;
  EnabledList<MeshRenderer> renderers;
  EnabledList<MeshRenderer> staticRenderers;
  EnabledList<BillboardSource> billboards;

  static RenderRegistry& Get() {
    static RenderRegistry registry;
    return registry;
  }
};

}  // namespace tamsel
