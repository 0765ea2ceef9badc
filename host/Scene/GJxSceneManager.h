#pragma once

class GJxMarkerStyleManager;
class GJxTextStyleManager;
class GJxTextureStyleManager;

/// What all scenes of the process share: the fonts of texts that belong to no document, and the marker and texture
/// styles that draw targets take pictures from.
class GJxSceneManager {
 public:
  static GJxSceneManager& Get();

  GJxTextStyleManager& GetTextStyleMgr() const;
  GJxMarkerStyleManager& GetMarkerStyleMgr() const;
  GJxTextureStyleManager& GetTextureStyleMgr() const;
};
