#pragma once

#include <cstdint>

/// The blocks of the table of pictures of interface glyphs, `KQxCompInterfaceNode::c_glyphIndex`, by what the glyph
/// shows.
enum class KQxGlyphBlock : int32_t {
  kSuppressedResult = 0,
  kActiveResult = 8,
  kDefinition = 16,
  kPreHighlighted = 24,
  kSelected = 32,
};

/// The picture for a kind of constraint within a block. The kinds past 6 have pictures of their own only where the
/// table gives them.
int32_t KQxInterfaceGlyphIndex(KQxGlyphBlock block, int32_t constraintType);
