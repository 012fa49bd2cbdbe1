#pragma once

namespace tamsel {

class Engine;

/// Which parts of the engine a host brings: everything, or all but drawing and sound output (the
/// headless host of tests and benchmarks).
enum class Edition { Full, Headless };

/// Adds the engine's systems in the order the frame needs them: input and pointer events, trigger
/// contacts, walking, animation and particles, layout, drawing and sound.
void AddStandardSystems(Engine& engine, Edition edition);

}  // namespace tamsel
