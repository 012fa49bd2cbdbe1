#pragma once

namespace tamsel::framework {

/// Names every framework type that data may use. Each folder registers its own.
void RegisterTypes();
void RegisterHierarchyTypes();
void RegisterEventTypes();
void RegisterOutcomeTypes();
void RegisterValueTypes();

/// Gives the services what only the framework knows: how a label's dynamic arguments evaluate on
/// its member. Call once at start.
void ConnectServices();

}  // namespace tamsel::framework
