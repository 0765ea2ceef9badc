#pragma once

#include "host/Database/ZObRef.h"
#include "host/Framework/Requests/ZPxChangeRequest.h"

class QLxEntry;
class QLxExternalEntry;
class WNxAssemblyFeature;
class WNxDesignUnit;
class WNxFeature;
class WNxFragment;
class WNxNode;
class WNxSketchRigidSetDef;

/// What the rename requests share: a record of the thing to rename and its new name.
class KQxRenameRequestBase : public ZPxChangeRequest {
 public:
  HBxResult Script(ZPxSceneDoc* doc) override;

 protected:
  /// The texts must be literals.
  struct Record {
    std::u16string_view request;
    std::u16string_view targetKey;
    std::u16string_view nameKey;
  };

  KQxRenameRequestBase(HBxStringResource identity, const Record& record, std::u16string name,
                       Classification classification = Classification::kNonShapeEdit)
      : ZPxChangeRequest(identity, classification), m_record(record), m_name(std::move(name)) {}

  const Record m_record;
  std::u16string m_name;
};

/// A rename request whose record names its target by reference.
template <class Target>
class KQxRenameRequestFor : public KQxRenameRequestBase {
 public:
  HBxResult CacheInputStrings(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  KQxRenameRequestFor(HBxStringResource identity, const Record& record, const ZObRef<Target>& target,
                      std::u16string name, Classification classification = Classification::kNonShapeEdit)
      : KQxRenameRequestBase(identity, record, std::move(name), classification), m_target(target) {}

  ZObRef<Target> m_target;
};

/// Renames a feature, a sketch, a body, work geometry or an occurrence. Labels are unique without regard to case, but
/// a node may change the case of its own. Only an instance of a block may be given no name, and gets its default one.
class KQxRenameDesignNodeRequest : public KQxRenameRequestFor<WNxNode> {
 public:
  explicit KQxRenameDesignNodeRequest(const ZObRef<WNxNode>& node = {}, std::u16string name = {});

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
};

/// Also renames those parameters of a punch that are named after it. It is recorded as a plain rename.
class XCxPunchRenameDesignNodeRequest : public KQxRenameDesignNodeRequest {
 public:
  explicit XCxPunchRenameDesignNodeRequest(const ZObRef<WNxFeature>& punch = {}, std::u16string name = {});

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
};

/// Renames a feature of an assembly. The name is trimmed, and an empty one changes nothing.
class KQxRenameAssemblyFeatureRequest : public KQxRenameRequestFor<WNxAssemblyFeature> {
 public:
  explicit KQxRenameAssemblyFeatureRequest(const ZObRef<WNxAssemblyFeature>& feature = {}, std::u16string name = {});

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
};

/// Renames a block, and with it those of its instances that still have their default names.
class KQxRenameSketchRigidSetDefRequest : public KQxRenameRequestFor<WNxSketchRigidSetDef> {
 public:
  explicit KQxRenameSketchRigidSetDefRequest(const ZObRef<WNxSketchRigidSetDef>& definition = {},
                                             std::u16string name = {});

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
};

/// Renames the component of a document, which the root of its browser shows. The name is trimmed.
class KQxRenameRootRequest : public KQxRenameRequestFor<WNxDesignUnit> {
 public:
  explicit KQxRenameRootRequest(const ZObRef<WNxDesignUnit>& unit = {}, std::u16string name = {});

  /// Whether renaming would change nothing.
  static bool IsSameName(const ZObRef<WNxDesignUnit>& unit, std::u16string_view name);

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
};

/// Renames an entry that a client program added to the browser.
class KQxRenameCustomNodeRequest : public KQxRenameRequestFor<QLxExternalEntry> {
 public:
  explicit KQxRenameCustomNodeRequest(const ZObRef<QLxExternalEntry>& entry = {}, std::u16string name = {});

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;
};

/// Renames an entry that is an `IQLxRenameableEntry`. The name is trimmed; a user folder cannot take that of another
/// beside it, in any case.
class KQxRenameEntryRequest : public KQxRenameRequestBase {
 public:
  explicit KQxRenameEntryRequest(const ZObRef<QLxEntry>& entry = {}, std::u16string name = {});

  HBxResult ValidateInputs(ZPxSceneDoc* doc) override;
  HBxResult CacheInputStrings(ZPxSceneDoc* doc) override;
  HBxResult InitFromTranscript(ZPxSceneDoc* doc, const std::u16string& line) override;

 protected:
  HBxResult _Execute(ZPxSceneDoc* doc) override;

 private:
  ZObRef<QLxEntry> m_entry;
};

class KQxRenameNodeRequestUtil {
 public:
  /// In a part, `wanted` or that with the least number after it that is no other node's label; empty when those up to
  /// 999 all are. A null fragment stands for the node's.
  static std::u16string GetValidName(const ZObRef<WNxNode>& node, const std::u16string& wanted,
                                     ZObRef<WNxFragment> fragment = {});
  /// Null for a null node.
  static SmartPtr<ZPxChangeRequest> CreateFeatureRenameRequest(const ZObRef<WNxNode>& node, std::u16string name);
};
