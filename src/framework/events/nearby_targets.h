#pragma once

#include "framework/events/nearby.h"
#include "platform/data/type.h"

namespace tamsel {

/// A level event that picks one member of its table as its target: it holds
/// `Context(self, target)` while it has one. It records members from creation on and makes its
/// first pick in the frame after its first frame.
class NearbyTargeter : public NearbyEvent {
 public:
  void Destroyed() override;
  bool Ready() const { return _isReady; }

 protected:
  void EventFirstFrame() override;
  void Left(const MemberPtr& member) override { Drop(member); }
  void MemberDestroyed(const MemberPtr& member) override { Drop(member); }
  /// Chooses the target again.
  virtual void Choose() = 0;
  /// Forgets the member, and chooses again when it was the target.
  virtual void Drop(const MemberPtr& member);
  /// Holds `entry` as the target unless it is the one held; none holds nothing.
  void Target(Inside* entry);

  bool _isReady = false;

 private:
  Disposable _firstPick;
};

/// Targets the member with the smallest order value (the greatest with `gtFirst`) among those
/// whose condition holds; a value that is not a number comes first, ties to the earlier member.
class EHMNearbyOrdered final : public NearbyTargeter {
 public:
  DV<bool> precondition_Unsafe;
  DVR<bool> condition_Propunsafe;
  DVR<float> order_Propunsafe;  // required
  bool gtFirst = false;

  void PickNewTarget();
  static void Describe(Type<EHMNearbyOrdered>& type);

 protected:
  void Entered(const MemberPtr& member) override;
  void Choose() override { PickNewTarget(); }
};

/// Keeps its target while it stays valid; when it has none it takes a newcomer, and when it loses
/// one it takes the nearest valid member inside.
class EHMNearestPersistent final : public NearbyTargeter {
 public:
  Precondition precondition;
  Condition condition;  // wins over condition_Propunsafe
  DV<bool> precondition_Unsafe;
  DVR<bool> condition_Propunsafe;

  void PickNewTarget();
  static void Describe(Type<EHMNearestPersistent>& type);

 protected:
  void Entered(const MemberPtr& member) override;
  void Choose() override { PickNewTarget(); }
};

/// Targets a valid member drawn at random, and draws again before every firing of its trigger.
class EHMRandomNearby final : public NearbyTargeter {
 public:
  Precondition precondition;
  Condition condition;

  void RefreshContext() override;
  size_t ValidCount() const { return _valid.Size(); }
  static void Describe(Type<EHMRandomNearby>& type);

 protected:
  void Entered(const MemberPtr& member) override;
  void Choose() override { RefreshContext(); }
  void Forgetting(Inside& entry) override;

 private:
  void Classify(Inside& entry, bool valid);

  SlotList<Inside*> _valid;
  SlotList<Inside*> _invalid;
};

}  // namespace tamsel
