#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/hierarchy/context.h"
#include "framework/values/dynamic_value.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"
#include "services/localisation/text_lookup.h"

namespace tamsel {

class Hero;

/// How a detail panel writes its rows. For a placed hero the rows show its live values in bold,
/// and `Context` (the hero's member as source, nothing else) is what those values go through the
/// combat formulas with; in the catalogue the context is empty, so the same formulas give the
/// tier's own values back unchanged.
class DetailRows {
 public:
  explicit DetailRows(const Hero* hero);

  bool Live() const { return _hero != nullptr; }
  const ContextPtr& Context() const { return _context; }

  /// Sets `label` to the format text of `key` filled with `args`, bold for a hero. A panel template
  /// that leaves a label unset shows one row fewer.
  template <class... Args>
  void Show(const Ref<Text>& label, const std::string& key, Args&&... args) const {
    if (!label) return;
    std::string text = CF::Do(key, std::forward<Args>(args)...);
    label->text = Live() ? TU::Bold(text) : std::move(text);
  }

  /// The current value of one of the hero's live stats; `what` names it when the hero has none.
  float Read(const std::shared_ptr<const ReadOnlyReactive<float>>& stat, const char* what) const;

 private:
  const Hero* _hero;
  ContextPtr _context;
};

}  // namespace tamsel
