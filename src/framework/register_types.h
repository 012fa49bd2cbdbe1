#pragma once

namespace tamsel::framework {

/// Names every framework type that data may use. Each folder registers its own.
void RegisterTypes();
void RegisterHierarchyTypes();
void RegisterEventTypes();
void RegisterOutcomeTypes();
void RegisterValueTypes();

}  // namespace tamsel::framework
