/*
 * Stores stat modifiers per member, resource, key and category, and reads them by folding a
 * member's own with its ancestors'. Set and Clear edit the local lists. GetReactive builds
 * inherited lists up the parent chain and an aggregate that refolds when they change, while Get
 * and GetEach take what a live aggregate holds and otherwise walk up the tree without building
 * lists. Both ways go through Folding and start from the same order, own modifiers before
 * ancestors', so they must be changed together.
 */
#include "framework/hierarchy/inherited_values.h"

#include <cmath>
#include <optional>

#include "framework/extensions.h"
#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/error.h"
#include "platform/core/math.h"

namespace tamsel {
namespace {

char Rule(Name key) {
  const std::string& text = key.Str();
  char rule = text.empty() ? '\0' : text.back();
  if (rule != '+' && rule != '%' && rule != '*' && rule != '~') {
    throw ArgumentError("Invalid IV aggregate specified. Last character should be one of: +%*~.");
  }
  return rule;
}

/// A fold under way: values go in one at a time, in the order the list would hold them.
class Folding {
 public:
  explicit Folding(char rule) : _rule(rule) {}
  void Add(float value) {
    switch (_rule) {
      case '%':
        // The total starts at 1, so 0.2 and 0.1 give 1.3; for '*' that 1 is the neutral factor.
        _total += value;
        break;
      case '*':
        _total *= value;
        break;
      default:  // '+' and '~' sum in double
        _sum += value;
        break;
    }
    ++_count;
  }
  float Result() const {
    switch (_rule) {
      case '+':
        return static_cast<float>(_sum);
      case '%':
      case '*':
        return _total;
      default:
        // No modifiers average to 1, not to 0 as a sum does; 1 and 2 average to 1.5.
        return _count == 0 ? 1 : static_cast<float>(_sum / static_cast<double>(_count));
    }
  }

 private:
  char _rule;
  float _total = 1;
  double _sum = 0;
  size_t _count = 0;
};

// The live fold of one aggregate: every modifier of its categories' inherited lists, each watched.
struct Aggregate {
  Name key;
  FloatValue result = std::make_shared<ReactiveValue<float>>(0.0f);
  std::vector<Modifier> values;
  std::vector<Disposable> watches;  // one for each entry of `values`

  void Refold() {
    float folded = ResourceIVs::Fold(key, values);
    // Compared with the last published value, so changes too small to push on their own still add
    // up until they pass Epsilon.
    if (std::fabs(folded - result->Value()) > Epsilon) result->SetAndForce(folded);
  }
  static void Add(const std::shared_ptr<Aggregate>& self, const Modifier& value) {
    // The aggregate owns its watches, so a strong pointer in the callback would form a cycle and
    // keep it alive.
    std::weak_ptr<Aggregate> weak = self;
    self->values.push_back(value);
    self->watches.push_back(value->SubscribeChanges([weak](const float&) {
      if (auto aggregate = weak.lock()) aggregate->Refold();
    }));
  }
  // Takes out the first match only, so a modifier listed twice goes one entry at a time. The same
  // index must leave both vectors.
  void Remove(const Modifier& value) {
    for (size_t i = 0; i < values.size(); ++i) {
      if (values[i] == value) {
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(i));
        Disposable watch = std::move(watches[i]);
        watches.erase(watches.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
};

}  // namespace

float ResourceIVs::Fold(Name key, const std::vector<Modifier>& values) {
  Folding folding(Rule(key));
  for (const Modifier& value : values) folding.Add(value->Value());
  return folding.Result();
}

ResourceIVs::ResourceIVs(std::weak_ptr<HierarchyMember> owner, Name resource)
    : _owner(std::move(owner)), _resource(resource) {
  _locals.spawner() = [](const IvListKey&) { return std::make_shared<ModifierList>(); };
  // Set holds its share only for the call, so a list outlives it by being non-empty. The derived
  // lists and aggregates below can be rebuilt and go with their last share.
  _locals.destroyer() = [](const ModifierListPtr& list) { return list->Count() == 0; };
  _inherited.spawnerWithDisposables() = [this](const IvListKey& key, DisposableBag& bag) {
    return MakeInherited(key, bag);
  };
  _inherited.destroyer() = [](const ModifierListPtr&) { return true; };
  _aggregates.spawnerWithDisposables() = [this](const IvAggregateKey& key, DisposableBag& bag) {
    return MakeAggregate(key, bag);
  };
  _aggregates.destroyer() = [](const FloatValue&) { return true; };
}

ModifierListPtr ResourceIVs::MakeInherited(const IvListKey& key, DisposableBag& bag) {
  Share<ModifierListPtr> local = _locals.Get(key);
  ModifierListPtr localList = local.obj;
  // Held even while empty: otherwise the pool would drop the list, and a later Set would fill a
  // new one that this inherited list does not follow.
  bag.Add(std::move(local).ToDisposable());

  ModifierListPtr parentList;
  std::shared_ptr<HierarchyMember> owner = _owner.lock();
  if (std::shared_ptr<HierarchyMember> parent = owner ? owner->HierarchyParent() : nullptr) {
    Share<std::shared_ptr<ResourceIVs>> store = parent->Ivs().ResourceStores().Get(_resource);
    Share<ModifierListPtr> inherited = store.obj->Inherited().Get(key);
    parentList = inherited.obj;
    // A share tells its pool before it disposes its extras, so the list goes before the store. The
    // other way round, HoldsNothing would still count the list and the store would stay.
    inherited.ExtraDisposables().Add(std::move(store).ToDisposable());
    bag.Add(std::move(inherited).ToDisposable());
  }

  std::vector<Modifier> items = localList->Items();
  if (parentList) items.insert(items.end(), parentList->Items().begin(), parentList->Items().end());
  auto list = std::make_shared<ModifierList>(std::move(items));
  bag.Add(Extensions::Connect<Modifier>(*localList, list).ToDisposable());
  if (parentList) bag.Add(Extensions::Connect<Modifier>(*parentList, list).ToDisposable());
  return list;
}

FloatValue ResourceIVs::MakeAggregate(const IvAggregateKey& key, DisposableBag& bag) {
  Rule(key.key);  // fails before anything is registered
  CategorySetPtr categories = _building;
  // Keys compare sets by address, so a set freed early could let a new one at the same address
  // match this aggregate.
  bag.Add(Disposable([categories] {}));  // the set lives as long as its aggregate
  auto aggregate = std::make_shared<Aggregate>();
  aggregate->key = key.key;
  std::weak_ptr<Aggregate> weak = aggregate;
  for (Name category : categories->Names()) {
    Share<ModifierListPtr> inherited = _inherited.Get(IvListKey{key.key, category});
    ModifierList& list = *inherited.obj;
    for (const Modifier& value : list) Aggregate::Add(aggregate, value);
    bag.Add(list.ObserveAdd().Subscribe([weak](const CollectionAdd<Modifier>& add) {
      if (auto a = weak.lock()) {
        Aggregate::Add(a, add.value);
        a->Refold();
      }
    }));
    bag.Add(list.ObserveRemove().Subscribe([weak](const CollectionRemove<Modifier>& remove) {
      if (auto a = weak.lock()) {
        a->Remove(remove.value);
        a->Refold();
      }
    }));
    bag.Add(list.ObserveReplace().Subscribe([weak](const CollectionReplace<Modifier>& replace) {
      if (auto a = weak.lock()) {
        // The new modifier goes to the end, not into the old one's place. One Refold after both
        // steps keeps the value between them from being published.
        a->Remove(replace.oldValue);
        Aggregate::Add(a, replace.newValue);
        a->Refold();
      }
    }));
    bag.Add(std::move(inherited).ToDisposable());
  }
  // This holds the only lasting strong pointer to the aggregate: the pool keeps just `result`, and
  // the subscriptions are weak. Without it, changes would stop arriving after the return.
  bag.Add(Disposable([aggregate] { aggregate->watches.clear(); }));
  aggregate->Refold();
  return aggregate->result;
}

InheritedValues::InheritedValues(std::weak_ptr<HierarchyMember> owner) : _owner(std::move(owner)) {
  std::weak_ptr<HierarchyMember> weak = _owner;
  _resourceIvs.spawner() = [weak](const Name& resource) {
    return std::make_shared<ResourceIVs>(weak, resource);
  };
  _resourceIvs.destroyer() = [](const std::shared_ptr<ResourceIVs>& store) {
    return store->HoldsNothing();
  };
}

void InheritedValues::Set(Name key, Modifier value, Name category, Name resource) {
  Share<std::shared_ptr<ResourceIVs>> store = _resourceIvs.Get(resource);
  Share<ModifierListPtr> list = store.obj->Locals().Get(IvListKey{key, category});
  list.obj->Add(std::move(value));
}

void InheritedValues::Clear(Name key, const Modifier& value, Name category, Name resource) {
  // Shares go in reverse order of declaration: the list's first, which drops an emptied list, then
  // the store's, which can then find itself empty.
  Share<std::shared_ptr<ResourceIVs>> store = _resourceIvs.Get(resource);
  Share<ModifierListPtr> list = store.obj->Locals().Get(IvListKey{key, category});
  list.obj->Remove(value);
}

Share<FloatValue> InheritedValues::GetReactive(Name key, CategorySetPtr categories, Name resource) {
  // A fresh set has its own address, so calls without a set never share an aggregate.
  if (!categories) categories = std::make_shared<CategorySet>();
  categories->Add(Name());
  Share<std::shared_ptr<ResourceIVs>> store = _resourceIvs.Get(resource);
  ResourceIVs& ivs = *store.obj;
  ivs._building = categories;
  // The destructor clears the pointer even when MakeAggregate throws for a bad key.
  struct Reset {
    ResourceIVs& ivs;
    ~Reset() { ivs._building = nullptr; }
  } reset{ivs};
  Share<FloatValue> aggregate = ivs.Aggregates().Get(IvAggregateKey{key, categories.get()});
  aggregate.ExtraDisposables().Add(std::move(store).ToDisposable());
  return aggregate;
}

float InheritedValues::Get(Name key, const CategorySetPtr& categories, Name resource) {
  float value = 0;
  GetEach(&key, &value, 1, categories, resource);
  return value;
}

void InheritedValues::GetEach(const Name* keys, float* out, size_t count,
                              const CategorySetPtr& categories, Name resource) {
  if (!categories) {
    GetEach(keys, out, count, std::make_shared<CategorySet>(), resource);
    return;
  }
  const CategorySet& asked = *categories;
  categories->Add(Name());

  // A key with a live aggregate reads it; the others are folded on the way up, in the order an
  // inherited list holds them: each member's own modifiers, category by category, before its
  // ancestors'.
  constexpr size_t MaxKeys = 8;
  if (count > MaxKeys) {
    for (size_t i = 0; i < count; ++i) out[i] = Get(keys[i], categories, resource);
    return;
  }
  std::optional<Folding> folds[MaxKeys];
  size_t folding = 0;
  const auto* own = _resourceIvs.Peek(resource);
  for (size_t i = 0; i < count; ++i) {
    // Matches only the same set object, not one with equal names. The value may trail a fresh fold
    // by up to Epsilon.
    const FloatValue* live =
        own ? (*own)->Aggregates().Peek(IvAggregateKey{keys[i], &asked}) : nullptr;
    if (live) {
      out[i] = (*live)->Value();
    } else {
      folds[i].emplace(Rule(keys[i]));
      ++folding;
    }
  }
  if (folding == 0) return;

  InheritedValues* at = this;
  std::shared_ptr<HierarchyMember> holder;  // keeps the store being read alive
  while (at) {
    if (const auto* store = at->_resourceIvs.Peek(resource)) {
      auto& locals = (*store)->Locals();
      for (size_t i = 0; i < count; ++i) {
        if (!folds[i]) continue;
        for (Name category : asked.Names()) {
          if (const ModifierListPtr* list = locals.Peek(IvListKey{keys[i], category})) {
            for (const Modifier& value : (*list)->Items()) folds[i]->Add(value->Value());
          }
        }
      }
    }
    // An expired owner ends the walk as the root does, and the folds keep what they have so far.
    std::shared_ptr<HierarchyMember> owner = at->_owner.lock();
    holder = owner ? owner->HierarchyParent() : nullptr;
    at = holder ? &holder->Ivs() : nullptr;
  }
  for (size_t i = 0; i < count; ++i) {
    // For a '+' key with 2 here and 3 on the parent, the walk adds both and gives 5.
    if (folds[i]) out[i] = folds[i]->Result();
  }
}

}  // namespace tamsel
