#pragma once

#include "host/Framework/Text/QTVxParserContext.h"
#include "host/Geometry/BBox.h"
#include "host/Geometry/OgmMatrix3d.h"
#include "host/Kernel/Text/WNxString.h"

/// A string laid out and placed: what all measuring and drawing starts from.
class QTVxStringLayout {
 public:
  /// Fills the items of `context`, if there is one.
  QTVxStringLayout(const WNxString& string, ZPxSceneDoc* doc, QTVxUtilContext* context = nullptr);

  /// `doc`, or else the document of the string.
  static ZPxSceneDoc* DocumentFor(const ZObRef<WNxString>& string, ZPxSceneDoc* doc);
  /// A context that is ready to parse texts of the string.
  static std::unique_ptr<QTVxLineParserContext> MakeParser(const ZObRef<WNxString>& string, ZPxSceneDoc* doc,
                                                           const QTVxUtilContext* context = nullptr);

  const std::vector<QTVxLayout::Line>& Lines() const { return m_layout.Lines(); }
  const HWxTextStyle& FontOf(const StringFrag& fragment) const;

  BBox LocalBox() const { return {{0, m_layout.Bottom(), 0}, {m_layout.Width(), m_layout.Top(), 0}}; }
  /// The local box with the gap of the frame around it, when the string has a frame.
  BBox LocalFrame() const;
  OgmPoint3d LocalPoint(WNxBaseString::ERefPointType type) const;
  /// The local point that lies at the position of the string.
  OgmPoint3d Anchor() const { return LocalPoint(m_string.GetRefPointType()); }
  /// From local coordinates into those of the string's plane.
  OgmMatrix3d Placement() const;

 private:
  QTVxLayout LayOut();

  const WNxString& m_string;
  std::unique_ptr<QTVxLineParserContext> m_parser;
  QTVxLayout m_layout;
};
