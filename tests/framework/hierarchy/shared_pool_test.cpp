/*
 * Checks the counting of shares in SharedPool. Get spawns an object for a key or hands out the one
 * already held, and when the last share is disposed the destroyer decides whether the entry leaves
 * the pool. The remaining tests cover the disposables tied to an entry, missing functions, and a
 * share made without a pool.
 */
#include "framework/hierarchy/shared_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/error.h"

namespace tamsel {
namespace {

using Pool = SharedPool<std::string, std::shared_ptr<int>>;

// The destroyer returns true to drop the entry and false to keep it for the next Get, hence the
// negated keep.
Pool MakePool(bool keep) {
  Pool pool;
  pool.spawner() = [](const std::string&) { return std::make_shared<int>(0); };
  pool.destroyer() = [keep](const std::shared_ptr<int>&) { return !keep; };
  return pool;
}

TEST(SharedPool, SharesOfOneKeyHoldOneObjectAndCount) {
  Pool pool = MakePool(false);
  Share<std::shared_ptr<int>> a = pool.Get("k");
  Share<std::shared_ptr<int>> b = pool.Get("k");
  EXPECT_EQ(a.obj, b.obj);
  EXPECT_EQ(pool.ShareCount("k"), 2);
  a.Dispose();
  a.Dispose();  // a second release counts once
  EXPECT_EQ(pool.ShareCount("k"), 1);
  // Holding the old object keeps its address in use, so the fresh one cannot compare equal by
  // chance.
  std::shared_ptr<int> first = b.obj;
  b.Dispose();
  EXPECT_EQ(pool.Count(), 0u);
  EXPECT_NE(pool.Get("k").obj, first);  // a dropped entry comes back fresh
}

TEST(SharedPool, KeptEntriesComeBackTheSame) {
  Pool pool = MakePool(true);
  // The share is a temporary that ends with this statement, so the entry stays in the pool with no
  // shares.
  std::shared_ptr<int> first = pool.Get("k").obj;
  EXPECT_EQ(pool.Count(), 1u);
  Share<std::shared_ptr<int>> again = pool.Get("k");
  EXPECT_EQ(again.obj, first);
  EXPECT_EQ(pool.ShareCount("k"), 1);
}

TEST(SharedPool, BagOfAnEntryGoesOnlyWithTheEntry) {
  Pool pool;
  int cleaned = 0;
  pool.spawnerWithDisposables() = [&](const std::string&, DisposableBag& bag) {
    bag.Add(Disposable([&] { ++cleaned; }));
    return std::make_shared<int>(1);
  };
  pool.destroyer() = [](const std::shared_ptr<int>&) { return true; };
  Share<std::shared_ptr<int>> a = pool.Get("k");
  Share<std::shared_ptr<int>> b = pool.Get("k");
  a.Dispose();
  EXPECT_EQ(cleaned, 0);
  b.Dispose();
  EXPECT_EQ(cleaned, 1);
}

TEST(SharedPool, MissingSpawnerOrDestroyerFail) {
  Pool pool;
  EXPECT_THROW((void)pool.Get("k"), NullReferenceError);
  EXPECT_EQ(pool.Count(), 0u);
  pool.spawner() = [](const std::string&) { return std::make_shared<int>(0); };
  // The missing destroyer matters only when the last share goes, so Get still succeeds.
  Share<std::shared_ptr<int>> share = pool.Get("k");
  EXPECT_THROW(share.Dispose(), NullReferenceError);
}

TEST(SharedPool, StandaloneShareDisposesOnlyItsExtras) {
  int disposed = 0;
  {
    Share<std::shared_ptr<int>> share(std::make_shared<int>(3));
    share.ExtraDisposables().Add(Disposable([&] { ++disposed; }));
  }
  EXPECT_EQ(disposed, 1);
}

}  // namespace
}  // namespace tamsel
