#pragma once

#include "framework/hierarchy/hm_commons.h"
#include "framework/values/dynamic_value.h"
#include "game/units/hero_monster.h"

namespace tamsel {

// Conditions that ask the framework's activation and interaction rules about a context's members.

/// Whether the context's source (its destination with `useDest`) may use abilities of its own
/// categories.
class _DVCanActivate final : public DynamicValueReactive<bool> {
 public:
  bool useDest = false;
  static void Describe(Type<_DVCanActivate>& type);

 protected:
  bool _Get(const ContextPtr& context) override;
  ReactiveShare<bool> _GetReactive(const ContextPtr& context) override;
};

/// Whether the context's source can be interacted with: not "noninteractive" and, unless
/// `skipImmunityCheck`, immune to none of the context's categories. `type` takes no part in it; a
/// unit-kind test is a condition of its own.
class _DVIsInteractive : public DynamicValueReactive<bool> {
 public:
  HeroMonster::Type type = HeroMonster::Type::Both;
  bool skipImmunityCheck = false;

  static bool Do(const ContextPtr& context, HeroMonster::Type type, bool skipImmunityCheck);
  [[nodiscard]] static ReactiveShare<bool> DoReactive(const ContextPtr& context,
                                                      HeroMonster::Type type,
                                                      bool skipImmunityCheck);
  static void Describe(Type<_DVIsInteractive>& type);

 protected:
  bool _Get(const ContextPtr& context) override;
  ReactiveShare<bool> _GetReactive(const ContextPtr& context) override;
};

/// `_DVIsInteractive` under the names data uses for heroes and monsters; they answer alike.
class _DVIsInteractiveHero final : public _DVIsInteractive {
 public:
  static void Describe(Type<_DVIsInteractiveHero>& type);
};
class _DVIsInteractiveMonster final : public _DVIsInteractive {
 public:
  static void Describe(Type<_DVIsInteractiveMonster>& type);
};

/// The hero level cap of the context's destination.
class _DVLevelCap final : public DynamicValueReactive<int> {
 public:
  static void Describe(Type<_DVLevelCap>& type);

 protected:
  int _Get(const ContextPtr& context) override;
  ReactiveShare<int> _GetReactive(const ContextPtr& context) override;
};

}  // namespace tamsel
