# Nearly every file of ours includes the same few heavy headers (the standard library, glm, fmt and
# the data and scene headers), and parsing them is a third of each file's compile time. Each layer
# precompiles the set it shares once. The browser build leaves it off, so that there every file
# still has to compile on its own includes.
set(_tamsel_pch_platform
  <algorithm> <functional> <memory> <optional> <string> <string_view> <unordered_map> <vector>
  "${PROJECT_SOURCE_DIR}/src/platform/core/error.h"
  "${PROJECT_SOURCE_DIR}/src/platform/core/math.h"
  "${PROJECT_SOURCE_DIR}/src/platform/data/type.h"
  "${PROJECT_SOURCE_DIR}/src/platform/scene/component.h"
  "${PROJECT_SOURCE_DIR}/src/platform/scene/object.h")
set(_tamsel_pch_framework ${_tamsel_pch_platform}
  "${PROJECT_SOURCE_DIR}/src/framework/extensions.h"
  "${PROJECT_SOURCE_DIR}/src/framework/hierarchy/hierarchy_member.h"
  "${PROJECT_SOURCE_DIR}/src/framework/values/dynamic_value.h"
  "${PROJECT_SOURCE_DIR}/src/framework/values/meta_reader.h")
set(_tamsel_pch_game ${_tamsel_pch_framework}
  "${PROJECT_SOURCE_DIR}/src/game/controller/tamsel_game_controller.h")

# tamsel_precompile(<target> platform|framework|game [header...]): the target precompiles the
# headers that every layer up to and including the named one shares, and any others given.
function(tamsel_precompile target layer)
  if(TAMSEL_WEB)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${_tamsel_pch_${layer}} ${ARGN})
endfunction()
