#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/game_start.h"
#include "game/controller/tamsel_game_controller.h"
#include "platform/assets/pack_assets.h"
#include "platform/data/pack.h"
#include "platform/data/resources.h"
#include "platform/host/standard_systems.h"
#include "platform/host/web/web_host.h"
#include "platform/scene/engine.h"

using namespace tamsel;

namespace {

// The page fetches the pack before it starts the program (it shows the progress) and leaves its
// bytes in `Module.packBytes`, which are handed over once and then let go.
EM_JS(int, PagePackSize, (), { return Module.packBytes ? Module.packBytes.length : 0; });
EM_JS(void, TakePagePack, (uint8_t * into), {
  HEAPU8.set(Module.packBytes, into);
  Module.packBytes = null;
});

// The folder the page was served from, as a URL: the language files lie there.
EM_JS(char*, PageFolder, (), {
  var text = new URL(".", document.baseURI).href;
  var size = lengthBytesUTF8(text) + 1;
  var buffer = _malloc(size);
  stringToUTF8(text, buffer, size);
  return buffer;
});

std::string TakeString(char* text) {
  std::string result = text;
  std::free(text);
  return result;
}

}  // namespace

// Everything the game needs lives as long as the page, so it is made once and never destroyed:
// the browser calls for frames after `main` has returned.
int main() {
  RegisterAllTypes();
  static WebHost host;
  if (!host.Started()) {
    ShowPageProblem(
        "This browser cannot show the game: it has no WebGL 2. Try a current browser, or turn "
        "on hardware acceleration.");
    return 1;
  }
  host.SetDataFolder(TakeString(PageFolder()));

  std::shared_ptr<const Pack> pack;
  try {
    std::vector<uint8_t> bytes(static_cast<size_t>(PagePackSize()));
    if (bytes.empty()) throw std::runtime_error("the game's data did not arrive");
    TakePagePack(bytes.data());
    pack = Pack::FromBytes(bytes);
  } catch (const std::exception& error) {
    ShowPageProblem(std::string("The game's data cannot be read: ") + error.what() + ".");
    return 1;
  }

  static Engine engine;
  try {
    AddStandardSystems(engine, Edition::Full);
  } catch (const std::exception& error) {
    ShowPageProblem(std::string("This browser cannot draw the game: ") + error.what() + ".");
    return 1;
  }
  // Assets first: building a template may name a sound or a model.
  static PackAssets assets(pack);
  static Resources resources(pack);
  StartServices();
  resources.BuildScene(TamselGameController::MenuSceneName);
  host.Run(engine);
  return 0;
}
