// palette.h -- the named colours that every picture of the disk shares.
#pragma once

#include "canvas.h"

namespace art::palette {

// The disk's theme colour (0.25, 0.6, 0.35) and its family.
inline const Rgba sea_green{0.25f, 0.6f, 0.35f, 1};
inline const Rgba sea_green_light{0.55f, 0.9f, 0.65f, 1};
inline const Rgba sea_green_dark{0.08f, 0.25f, 0.16f, 1};
inline const Rgba foam{0.85f, 1.0f, 0.92f, 1};

// The pulse glow.
inline const Rgba magenta{0.95f, 0.2f, 0.85f, 1};

// Housings, glass and night.
inline const Rgba abyss{0.02f, 0.04f, 0.06f, 1};
inline const Rgba glass{0.03f, 0.07f, 0.07f, 1};
inline const Rgba slate_dark{0.09f, 0.12f, 0.13f, 1};
inline const Rgba slate{0.17f, 0.22f, 0.23f, 1};
inline const Rgba slate_light{0.32f, 0.39f, 0.40f, 1};
inline const Rgba steel_highlight{0.62f, 0.70f, 0.70f, 1};

// The character.
inline const Rgba skin{0.86f, 0.66f, 0.55f, 1};
inline const Rgba skin_shadow{0.55f, 0.36f, 0.34f, 1};
inline const Rgba scrubs{0.20f, 0.50f, 0.40f, 1};
inline const Rgba scrubs_shadow{0.07f, 0.22f, 0.19f, 1};
inline const Rgba mask_cloth{0.70f, 0.84f, 0.86f, 1};
inline const Rgba mask_shadow{0.38f, 0.52f, 0.58f, 1};
inline const Rgba hair{0.12f, 0.08f, 0.10f, 1};
inline const Rgba glove{0.62f, 0.78f, 0.88f, 1};

inline const Rgba white{1, 1, 1, 1};
inline const Rgba black{0, 0, 0, 1};

}  // namespace art::palette
