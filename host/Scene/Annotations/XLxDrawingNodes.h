#pragma once

// The nodes that show the emblems and the tables of drawings. Their hooks, supplied from above, tag them with what
// they show.

#include <string>

#include "host/Scene/GJxDisplayListNode.h"
#include "host/Scene/GJxExtra.h"

class XLxEmblem;

/// Shows an emblem, such as a revision tag.
class XLxEmblemNode : public GJxExtended<XLxEmblemNode, GJxDisplayListNode> {
  ZOB_CLASS(XLxEmblemNode, GJxDisplayListNode);

 public:
  class Extra : public GJxNodeExtra<XLxEmblemNode, Extra> {
   public:
    virtual void SetSelector(XLxEmblemNode&) {}
    /// The text of the name by which the emblem is known to transcripts; empty when it has none.
    virtual std::u16string GetOnk(const ZObRef<XLxEmblem>&) { return {}; }
  };

  XLxEmblemNode() = default;

  ZObRef<XLxEmblem> GetEmblem() const;
  std::u16string GetOnk() const { return Extra::Head().GetOnk(GetEmblem()); }
};

/// Shows a placed table of a drawing.
class XLxTableNode : public GJxExtended<XLxTableNode, GJxDisplayListNode> {
  ZOB_CLASS(XLxTableNode, GJxDisplayListNode);

 public:
  class Extra : public GJxNodeExtra<XLxTableNode, Extra> {
   public:
    virtual void SetSelector(XLxTableNode&) {}
  };

  XLxTableNode() = default;
};
