#pragma once

/// While one lives, the occurrence attributes of interface glyphs are left alone: adding, setting and removing them
/// changes no attribute stack and reports success. Guards nest: the switch stays off while any
/// of them lives, so an inner guard that ends keeps an outer one in force.
class DisableInterfaceGlyphAttrModifications {
 public:
  DisableInterfaceGlyphAttrModifications();
  DisableInterfaceGlyphAttrModifications(const DisableInterfaceGlyphAttrModifications&) = delete;
  DisableInterfaceGlyphAttrModifications& operator=(const DisableInterfaceGlyphAttrModifications&) = delete;
  ~DisableInterfaceGlyphAttrModifications();

  /// Whether some guard is alive.
  static bool DisableGlyphModifications();
};
