#pragma once

/// The application's options for parts.
class ZPxPartPreferences {
 public:
  static ZPxPartPreferences& GetPartPreferences() {
    static ZPxPartPreferences preferences;
    return preferences;
  }

  /// Whether new construction surfaces are opaque.
  bool GetOpaqueSurfacesOption() const { return m_opaqueSurfaces; }
  void SetOpaqueSurfacesOption(bool opaque) { m_opaqueSurfaces = opaque; }

 private:
  bool m_opaqueSurfaces = false;
};
