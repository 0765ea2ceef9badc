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

  /// Whether a work feature that is made on the way to another is hidden.
  bool GetAutoHideInlineWkFeatures() const { return m_autoHideInline; }
  void SetAutoHideInlineWkFeatures(bool hide) { m_autoHideInline = hide; }
  /// Whether the browser nests the work features that a new one is built on under that.
  bool GetAutoConsumeFeatures() const { return m_autoConsume; }
  void SetAutoConsumeFeatures(bool consume) { m_autoConsume = consume; }

  /// Whether commands take whole loops, and chains of edges.
  bool GetLoopSelectModeCommands() const { return m_loopSelect; }
  void SetLoopSelectModeCommands(bool loops) { m_loopSelect = loops; }
  bool GetChainSelectModeCommands() const { return m_chainSelect; }
  void SetChainSelectModeCommands(bool chains) { m_chainSelect = chains; }

 private:
  bool m_autoHideInline = true;
  bool m_autoConsume = true;
  bool m_loopSelect = true;
  bool m_chainSelect = true;
  bool m_opaqueSurfaces = false;
};
