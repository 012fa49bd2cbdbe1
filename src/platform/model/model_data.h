#pragma once

#include "platform/animation/clip_data.h"
#include "platform/model/model_description.h"
#include "platform/model/record.h"

namespace tamsel {

// A model's bones and parts are written inline in its file.
template <>
struct Value<ModelPart> : RecordValue<ModelPart> {};
template <>
struct Value<ModelBone> : RecordValue<ModelBone> {};

}  // namespace tamsel
