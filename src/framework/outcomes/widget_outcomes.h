#pragma once

#include <string>

#include "framework/outcomes/outcome.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tamsel {

// Steps with which data changes the interface. The button and the image colour and picture fall
// back to the widget on the destination's scene object; the others need their widget set and do
// nothing without one.

class OSetButtonInteractable final : public Outcome {
 public:
  Ref<Button> button;
  bool interactable = false;
  DV<bool> interactable_D;
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OSetButtonInteractable>& type);
};

class OSetImageColour final : public Outcome {
 public:
  Ref<Image> image;
  Vec4 colour{1, 1, 1, 1};
  DV<Vec4> colour_D;
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OSetImageColour>& type);
};

class OSetImageFillAmount final : public Outcome {
 public:
  Ref<Image> image;
  DV<float> fillAmount;
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OSetImageFillAmount>& type);
};

class OSetImageSprite final : public Outcome {
 public:
  Ref<Image> image;
  DV<SpriteRef> sprite;
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OSetImageSprite>& type);
};

class OSetText final : public Outcome {
 public:
  Ref<Text> set;
  std::string to;
  DV<MaybeText> to_D;
  void DoOutcome(const ContextPtr& context) override;
  static void Describe(Type<OSetText>& type);
};

}  // namespace tamsel
