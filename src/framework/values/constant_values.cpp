/*
 * Turns values into text: TextOf tries the known types one after another, and DVConcat joins its
 * children's texts in list order.
 */
#include "framework/values/constant_values.h"

namespace tamsel {

std::string TextOf(const Any& value) {
  if (!value.HasValue()) return "";
  if (const auto* text = value.Peek<std::string>()) return *text;
  if (const auto* number = value.Peek<float>()) return NumberText(*number);
  if (const auto* number = value.Peek<double>()) return NumberText(*number);
  if (const auto* number = value.Peek<int>()) return NumberText(*number);
  if (const auto* flag = value.Peek<bool>()) return *flag ? "True" : "False";
  if (const auto* name = value.Peek<Name>()) return name->Str();
  // For a type not listed above, the text is the type's name, not the content.
  return value.Type().name();
}

void DVConcat::Describe(Type<DVConcat>& type) {
  NameKind(type, "DVConcat").Base<DynamicValue<MaybeText>>().Field("strings", &DVConcat::strings);
}

MaybeText DVConcat::_Get(const ContextPtr& context) {
  if (!strings) return std::nullopt;
  std::string joined;
  for (const DV<MaybeText>& entry : *strings) {
    // A null entry throws, while one that evaluates to no text is skipped: "a", none, "b" gives
    // "ab".
    if (MaybeText text = Required(entry, "DVConcat")->Get(context)) joined += *text;
  }
  return joined;
}

}  // namespace tamsel
