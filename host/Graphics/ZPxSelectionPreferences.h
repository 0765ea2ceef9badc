#pragma once

/// The application's options for selecting and highlighting.
class ZPxSelectionPreferences {
 public:
  static ZPxSelectionPreferences& GetSelectionPreferences();

  /// Whether highlights in an assembly may be drawn in front of what hides them.
  bool GetEnableEnhancedHighlighting() const { return m_enhancedHighlighting; }
  void SetEnableEnhancedHighlighting(bool enable) { m_enhancedHighlighting = enable; }
  /// Whether highlighted faces in an assembly stay at their own depth.
  bool GetHighlightHiddenFaces() const { return m_highlightHiddenFaces; }
  void SetHighlightHiddenFaces(bool highlight) { m_highlightHiddenFaces = highlight; }
  /// Whether highlights fill faces in a view that is rendered realistically.
  bool GetShadeRealisticHighlights() const { return m_shadeRealistic; }
  void SetShadeRealisticHighlights(bool shade) { m_shadeRealistic = shade; }

 private:
  bool m_enhancedHighlighting = true;
  bool m_highlightHiddenFaces = false;
  bool m_shadeRealistic = false;
};
