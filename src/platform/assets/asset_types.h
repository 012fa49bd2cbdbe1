#pragma once

namespace tamsel::platform {

/// The asset kinds the cook makes (sprites, fonts, audio clips) and the audio source, whose clip
/// data names. Part of the engine layer's `RegisterTypes`.
void RegisterAssetTypes();

}  // namespace tamsel::platform
