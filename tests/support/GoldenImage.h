// Golden images for drawing tests: a drawn frame is compared with a reference PNG pixel by
// pixel, each channel within a tolerance. The references are made by
// scripts/update-golden-images.sh, never by a test: when VANTREL_GOLDEN_OUT names a folder,
// every compared frame is also written there as NAME.png for that script to copy. On a
// mismatch the frame and a difference image are written to the temporary folder and named in
// the failure.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Texture.h"

namespace vantrel::test {

/// @brief The largest difference allowed in any channel of any pixel (of 255).
inline constexpr int kGoldenTolerance = 8;

/// @brief Compares `frame` with the reference `folder/NAME.png`.
::testing::AssertionResult MatchesGolden(const engine::Texture2D& frame, const std::string& folder,
                                         const std::string& name, int tolerance = kGoldenTolerance);

}  // namespace vantrel::test
