#pragma once

#include <vector>

#include "host/Graphics/GJxStyleTable.h"
#include "host/Graphics/HWxImage.h"

/// A marker style: pictures that markers are drawn with in place of the default symbols. Symbol n is the nth
/// picture, drawn with its middle on the point.
class GJxMarkerPictureSet {
 public:
  /// Takes all pictures away. `option` is kept for whoever set it.
  void Reset(int32_t option);
  int32_t GetOption() const { return m_option; }
  /// The symbol of the new picture.
  int32_t AddMarker(HWxImage picture);
  size_t GetMarkerCount() const { return m_pictures.size(); }
  /// Null for a symbol that the style does not have.
  const HWxImage* GetMarker(int32_t symbol) const;

 private:
  std::vector<HWxImage> m_pictures;
  int32_t m_option = 0;
};

/// The marker styles of the process. Style 0 is the default one, and is not kept here.
class GJxMarkerStyleManager : public GJxStyleTable<uint32_t, GJxMarkerPictureSet> {
 public:
  using Style = GJxMarkerPictureSet;

  static GJxMarkerStyleManager& Get();
};
