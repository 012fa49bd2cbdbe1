#pragma once

#include <memory>
#include <string>

namespace tamsel {

/// The calls from the game to the portal page that hosts the browser edition. Names and values
/// cross as data: the page's side receives a stat's name as text and its value as a number, and
/// never runs script built from them. Elsewhere there is no page and every call is empty.
class PortalBridge {
 public:
  virtual ~PortalBridge() = default;
  /// Starts the portal's interface; false where there is none.
  virtual bool Init() = 0;
  virtual void SubmitStat(const std::string& stat, int value) = 0;

  /// The bridge in use: the page's in the browser, an empty one elsewhere.
  static PortalBridge& Get();
  /// Replaces the bridge (tests record what crosses); none restores the edition's own.
  static void Set(std::shared_ptr<PortalBridge> bridge);
};

}  // namespace tamsel
