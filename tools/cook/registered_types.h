#pragma once

namespace tamsel::cook {

/// Calls the `RegisterTypes()` of every library, so the cook knows every type data may name.
void RegisterAllTypes();

}  // namespace tamsel::cook
