#pragma once

#include <map>

#include "host/Modeler/OQxENTITY.h"
#include "host/Scene/GJxBodyDLNode.h"
#include "host/Scene/GJxExtra.h"

class GJxPrimAttrStack;
class GJxPrimitiveAttr;
class GJxTextStyleManager;
class WNxNode;

/// Gathers the graphics of an add-in in a scene: its children are custom graphics nodes, one for each of the add-in's
/// objects.
class GJxClientGraphicsCollectionNode : public GJxGroupNode {
  ZOB_CLASS(GJxClientGraphicsCollectionNode, GJxGroupNode);

 public:
  GJxClientGraphicsCollectionNode() = default;
};

/// The graphics that one object of an add-in draws into a scene. Its children are graphics nodes; it lies below a
/// client feature's node, a collection node or any other group.
class GJxCustomGraphicsNode : public GJxGroupNode {
  ZOB_CLASS(GJxCustomGraphicsNode, GJxGroupNode);

 public:
  GJxCustomGraphicsNode() = default;

  /// Where the texts of the graphics find their fonts; null for the fonts of the document.
  const ZObRef<GJxTextStyleManager>& GetTextStyleManager() const { return m_textStyles; }
  void SetTextStyleManager(const ZObRef<GJxTextStyleManager>& manager) { m_textStyles = manager; }

 private:
  ZObRef<GJxTextStyleManager> m_textStyles;
};

/// A graphics node of an add-in: the lines, points, texts and meshes of its display list, and the custom body nodes
/// among its children.
class GJxCustomGraphicsGroupDLNode : public GJxExtended<GJxCustomGraphicsGroupDLNode, GJxDisplayListNode> {
  ZOB_CLASS(GJxCustomGraphicsGroupDLNode, GJxDisplayListNode);

 public:
  class Extra : public GJxNodeExtra<GJxCustomGraphicsGroupDLNode, Extra> {
   public:
    /// Gives a new node the selector that turns picks of its items into selections, if the hook has one.
    virtual void SetSelector(GJxCustomGraphicsGroupDLNode*) {}
  };

  explicit GJxCustomGraphicsGroupDLNode(std::u16string name = {});

  /// What the add-in calls the graphics; may be empty.
  const std::u16string& GetName() const { return m_name; }
  void SetName(std::u16string name) { m_name = std::move(name); }

 private:
  std::u16string m_name;
};

/// A body that an add-in shows among its graphics, drawn through a body display list of its faces and edges.
class GJxCustomBodyNode : public GJxExtended<GJxCustomBodyNode, GJxBodyDLNode> {
  ZOB_CLASS(GJxCustomBodyNode, GJxBodyDLNode);

 public:
  class Extra : public GJxNodeExtra<GJxCustomBodyNode, Extra> {
   public:
    /// Before the node offers itself to a pick.
    virtual void Select(GJxCustomBodyNode*, GJxSelectionContextBase*) {}
    /// Whether the hook has taken care of showing or hiding the node together with a node of the model.
    virtual bool SetVisibility(GJxCustomBodyNode*, WNxNode*, bool /*visible*/) { return false; }
  };

  /// The attribute lists that hold for the whole body, by their numbers.
  enum EAttributeList : int32_t {
    kFaceAttributes = 1,
    kEdgeAttributes = 2,
    /// Placement and depth.
    kBodyAttributes = 7,
  };

  explicit GJxCustomBodyNode(const OQxBODY& body = {});

  /// Its faces and edges are those of the body display list.
  const OQxBODY& GetBody() const { return m_body; }

  /// One of the lists above; null when it has none and `create` is false.
  GJxPrimAttrStack* GetAttributes(EAttributeList list, bool create);
  /// The last attribute of a type in a list, or null.
  const GJxPrimitiveAttr* FindAttribute(EAttributeList list, int32_t type) const;

  void Select(GJxSelectionContextBase& context) override;

 private:
  void BuildDisplayList(GJxDisplayList& list) override;

  OQxBODY m_body;
  std::map<EAttributeList, SmartPtr<GJxPrimAttrStack>> m_attributes;
};
