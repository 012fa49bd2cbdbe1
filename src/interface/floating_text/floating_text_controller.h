#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/hierarchy/hierarchy_member.h"
#include "platform/core/any.h"
#include "platform/core/math.h"
#include "platform/core/name.h"
#include "platform/data/ordered.h"
#include "platform/data/type.h"
#include "platform/scene/component.h"

namespace tamsel {

template <class T>
class RecordFields;
class Object;

/// Short labels over a unit that rise, fade and go: gains, level-ups, dodges and critical hits.
/// The controller of the game scene holds the named styles; its class-wide operations are what
/// the rules call. Numbers of an aggregated style are summed per unit and style over a frame and
/// shown as one label after the frame's updates.
class FloatingTextController final : public Component {
 public:
  /// The look of a label. A non-empty `textKey` formats the message through the language file;
  /// otherwise the label is `prefix`, the message and `suffix`.
  struct Style {
    static constexpr const char* RecordName = "a floating text style";
    bool aggregated = false;
    int size = 28;
    bool bold = false;
    bool outlined = false;
    Vec4 colour{1, 1, 1, 1};
    float riseSpeed = 60;
    float fadeTime = 1;
    Vec3 offset{0, 0, 0};
    std::string textKey, prefix, suffix;

    static void DescribeRecord(RecordFields<Style>& fields);
  };

  /// The styles by name; the rules use "gold", "experience", "level", "dodge", "crit_spell" and
  /// "crit_physical".
  OrderedMap<Name, Style> styles;

  /// A label now; none when the member or its above-head anchor is missing, or when the scene has
  /// no controller.
  static Object* Create(const MemberPtr& member, const Any& message, Name style);
  /// A label now, or with an aggregated style a share of this frame's sum for (member, style).
  static void Create(const MemberPtr& member, float number, Name style);
  /// A label of the damage a (negative) change dealt, as a positive whole number.
  static Object* CreateDamage(const MemberPtr& member, float damage, Name style);
  /// The style of that name in the loaded controller; an error when either is missing.
  static const Style& GetStyle(Name style);

  void Created() override;
  void LateFrame() override { Flush(); }
  void Destroyed() override;

  static void Describe(Type<FloatingTextController>& type);

 private:
  struct Sum {
    MemberPtr member;
    Name style;
    float total = 0;
  };
  /// Shows every pending sum in the order it began, then forgets them.
  static void Flush();

  static inline FloatingTextController* _instance = nullptr;
  static inline std::vector<Sum> _aggs;
};

}  // namespace tamsel
