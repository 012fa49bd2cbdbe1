#pragma once

namespace tamsel {

/// Registers the types of every library, so that the pack's scenes and templates can be built.
void RegisterAllTypes();

/// Starts the services kept for the whole run, once the host, the engine and the resources are
/// made; then the title scene can be built.
void StartServices();

}  // namespace tamsel
