#pragma once

#include <memory>
#include <string>

#include "platform/host/host.h"

namespace tamsel {

class Engine;

/// The browser edition's host: a WebGL 2 canvas that fills the page, input from mouse, wheel and
/// touch, and frames driven by the browser. Make it before the renderer, which needs its context.
class WebHost final : public Host {
 public:
  /// Draws into the page's canvas with this CSS selector. Without WebGL 2 `Started` is false.
  explicit WebHost(std::string canvas = "#canvas");
  ~WebHost() override;

  bool Started() const;

  std::string_view Platform() const override { return "web"; }
  std::string SystemLanguage() const override;
  Vec2 ScreenSize() const override;
  float Dpi() const override;
  double Clock() const override;

  /// Hands the engine to the browser, which calls for a frame each time it draws; returns at
  /// once. The engine must outlive the page.
  void Run(Engine& engine);

  struct State;  // what the page's event handlers share with the host

 private:
  std::unique_ptr<State> _state;
};

/// Tells the page what went wrong, in words it shows over the canvas.
void ShowPageProblem(const std::string& text);

}  // namespace tamsel
