#pragma once

#include "host/Database/ZObInterface.h"
#include "host/Kernel/Graph/WNxNode.h"
#include "host/Kernel/Text/WNxTextPropertyInfo.h"

class KQxPlwnEntityNode;
class PJDxRep;
class WNxBody;
class WNxInstance;
class WNxOccurrence;
class XLxStyleFormatColumnPropertyID;
class ZPxSceneDoc;

/// The occurrence that a text is shown for: a representation, and a path down from it that may be empty.
struct PJDxRepPath {
  ZObRef<PJDxRep> rep;
  PJDxPassiveOccPath path;
};

/// A view or another placed annotation, which answers for the fields of its label.
class XLxAnnotationInstance : public WNxNode {
  ZOB_CLASS(XLxAnnotationInstance, WNxNode);

 public:
  virtual std::u16string GetPropertyValue(KQxTextParamEnums::ECategory category, int32_t defId) const = 0;

 protected:
  using WNxNode::WNxNode;
};

/// The bill of materials of a model, as one drawing lists it.
class XLxLocalBOM : public WNxObject {
  ZOB_CLASS(XLxLocalBOM, WNxObject);

 public:
  virtual ZObRef<PJDxRep> RefdRep() const = 0;
  /// Empty when the cookie names no visible row.
  virtual std::u16string GetCellText(std::u16string_view rowCookie,
                                     const XLxStyleFormatColumnPropertyID& column) const = 0;
};

inline constexpr HBxGUID HBxGuidForOZxDrawUtil = HBxGUID::FromName("OZxDrawUtil");

/// What the library that implements drawing documents offers the others. A host without drawings has none.
class OZxDrawUtil : public OZxInterfaceFor<HBxGuidForOZxDrawUtil> {
 public:
  using Sheet = ZObRef<WNxInstance>;

  /// The drawing has a text that shows a property of this category, and must follow its changes.
  virtual void OnPropertyFieldAdded(ZPxSceneDoc* doc, KQxTextParamEnums::ECategory category) = 0;

  virtual size_t GetSheetCount(ZPxSceneDoc* doc) const = 0;
  virtual Sheet GetCurrentSheet(ZPxSceneDoc* doc) const = 0;
  /// Negative for a sheet that is not counted.
  virtual int32_t GetSheetNumber(ZPxSceneDoc* doc, const Sheet& sheet) const = 0;
  virtual int32_t GetSheetSizeCode(ZPxSceneDoc* doc, const Sheet& sheet) const = 0;
  virtual std::u16string GetSheetName(ZPxSceneDoc* doc, const Sheet& sheet) const = 0;
  virtual std::u16string GetSheetRevision(ZPxSceneDoc* doc, const Sheet& sheet) const = 0;
  virtual std::u16string GetInitialViewScale(const Sheet& sheet) const = 0;

  /// A property that another application keeps in the model.
  virtual std::u16string GetExternalValue(ZPxSceneDoc* doc, const PJDxRepPath& shown, std::u16string_view propertySet,
                                          std::u16string_view name) const = 0;
  virtual ZObRef<XLxLocalBOM> GetLocalBOM(ZPxSceneDoc* doc, const ZObRef<PJDxRep>& rep) const = 0;
  /// The occurrence through which a drawing shows a body of another document; the null one when it shows none.
  virtual WNxOccurrence GetBodyOccurrence(const ZObRef<WNxBody>& body) const = 0;
  /// Gives the node of an underlay on a sheet the attributes that the drawing draws it with.
  virtual void SetUpUnderlayNode(KQxPlwnEntityNode& node) = 0;
};
