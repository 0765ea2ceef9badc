#pragma once

#include "host/Database/ZObIDed.h"
#include "host/Utility/HBxResult.h"

class GJxAttributeStack;
class ZPxDesignView;
class ZPxSceneDoc;

/// The aspects of a design view whose changes are told apart.
struct ZPxDesignViewRevision {
  enum EType : uint32_t {
    kGeneral = 0x1,
    kNodeVisibility = 0x2,
    kColor = 0x4,
    kBodyVisibility = 0x8,
    kOccurrenceVisibility = 0x10,
  };
};

/// One override that a design view makes while it is the active one.
///
/// It is applied by `Initialize` and `Activate`, and taken back by `Passivate`. Undo calls neither: what a modifier
/// puts on the scene, and its own memory of that, must lie in fields.
class ZPxDesignViewModifier : public ZObIDed {
  ZOB_CLASS(ZPxDesignViewModifier, ZObIDed);

 public:
  /// Each class adds its bit to those of its bases, in all its constructors.
  enum EDynCasts : uint16_t {
    kOccurrence = 0x1,
    kNodeVisibility = 0x2,
    kSilentVisibility = 0x8,
    kOccurrenceVisibility = 0x10,
    kGroup = 0x20,
    kBackground = 0x40,
    kOccurrenceColor = 0x80,
    kNodeColor = 0x100,
    kTransparency = 0x200,
    kAnnotationScale = 0x400,
    kBodiesVisibility = 0x800,
    kBodiesColor = 0x1000,
  };

  /// What `Type` answers.
  enum EType : uint32_t {
    kUntyped = 0,
    kDisplayConfigurationType = 0x1,
    kBrowserStateType = 0x2,
    kSectionType = 0x8,
    kWorkGeometryVisibilityType = 0x40,
    kOccurrenceVisibilityType = 0x80,
    kNodeVisibilityType = 0x200,
    kOccurrenceColorType = 0x800,
    kNodeColorType = 0x1000,
    kBackgroundType = 0x2000,
    kSelectabilityType = 0x4000,
    kTransparencyType = 0x8000,
    kAnnotationScaleType = 0x10000,
  };

  /// Whether the modifier has any of the bits.
  bool IsDynCast(uint16_t kinds) const { return (m_kinds & kinds) != 0; }
  uint16_t GetDynCast() const { return m_kinds; }
  virtual uint32_t Type() const { return kUntyped; }
  virtual ZPxDesignViewRevision::EType RevisionType() const { return ZPxDesignViewRevision::kGeneral; }
  /// Negative, zero or positive; zero when both override the same thing. The base orders by type, then by kinds.
  virtual int Compare(const ZPxDesignViewModifier& other) const;

  /// Whether what the modifier is about still exists. A view passes over one that is not valid, but keeps it.
  /// `remapped`, if given, is set when the modifier has had to change its target.
  virtual bool IsValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, bool* remapped = nullptr);
  virtual HBxResult Initialize(const ZObRef<ZPxDesignView>& /*view*/) { return {}; }
  virtual HBxResult Activate(ZPxSceneDoc& doc) = 0;
  /// May also be called on a modifier that is not active.
  virtual HBxResult Passivate(ZPxSceneDoc& doc) = 0;
  /// Pushes the attributes that activation would, without changing the modifier.
  virtual void CacheDVAttributes(ZPxSceneDoc& doc, GJxAttributeStack& stack);

  /// Once the modifier is in a view, and again after opening: the place to subscribe to events.
  virtual void SetupReactor(const ZObRef<ZPxDesignView>& /*view*/) {}
  /// Before the document is saved, while the view is active.
  virtual void OnPreSave() {}
  /// After a view of the first file revision has been loaded.
  virtual void MigrateToR16() {}
  virtual bool OkToDelete() const { return true; }
  virtual ZObRefVect<ZPxDesignViewModifier> GetChildModifiers() const { return {}; }

 protected:
  ZPxDesignViewModifier() = default;

  void SetDynCast(EDynCasts kind) { m_kinds |= kind; }

 private:
  uint16_t m_kinds = 0;
};

/// Several modifiers that are applied and taken back as one.
class ZPxDesignViewGroupModifier : public ZPxDesignViewModifier {
  ZOB_CLASS(ZPxDesignViewGroupModifier, ZPxDesignViewModifier);

 public:
  /// Comes to own the children.
  explicit ZPxDesignViewGroupModifier(const ZObRefVect<ZPxDesignViewModifier>& children = {});

  ZObRefVect<ZPxDesignViewModifier> GetChildModifiers() const override;
  HBxResult Initialize(const ZObRef<ZPxDesignView>& view) override;
  HBxResult Activate(ZPxSceneDoc& doc) override;
  HBxResult Passivate(ZPxSceneDoc& doc) override;
  /// No two groups are the same.
  int Compare(const ZPxDesignViewModifier& other) const override;

 private:
  ZObVector<ZObOwnedRef<ZPxDesignViewModifier>> m_children;
  ZOB_FIELDS(m_children);
};

/// Chooses among the modifiers of a view.
class ZPxDesignViewModifierFilter {
 public:
  explicit ZPxDesignViewModifierFilter(ZPxSceneDoc* doc = nullptr) : m_doc(doc) {}
  virtual ~ZPxDesignViewModifierFilter() = default;

  virtual bool Qualify(const ZObRef<ZPxDesignViewModifier>& modifier) const = 0;
  ZPxSceneDoc* GetDocument() const { return m_doc; }

 private:
  ZPxSceneDoc* m_doc;
};

/// Is handed the modifiers that its filter chooses. The filter must outlive it.
class ZPxDesignViewVisitor {
 public:
  explicit ZPxDesignViewVisitor(const ZPxDesignViewModifierFilter& filter) : m_filter(filter) {}
  explicit ZPxDesignViewVisitor(const ZPxDesignViewModifierFilter&&) = delete;
  virtual ~ZPxDesignViewVisitor() = default;

  /// True ends the walk.
  virtual bool Visit(const ZObRef<ZPxDesignViewModifier>& modifier) = 0;
  const ZPxDesignViewModifierFilter& GetFilter() const { return m_filter; }

 private:
  const ZPxDesignViewModifierFilter& m_filter;
};

/// Goes through the modifiers that a view had when it began, so that they may be removed on the way.
class ZPxDesignViewModifierIterator {
 public:
  explicit ZPxDesignViewModifierIterator(const ZObRef<ZPxDesignView>& view,
                                         const ZPxDesignViewModifierFilter* filter = nullptr);

  /// Null at the end.
  ZObRef<ZPxDesignViewModifier> GetNext();

 private:
  ZObRefVect<ZPxDesignViewModifier> m_modifiers;
  const ZPxDesignViewModifierFilter* m_filter;
  size_t m_next = 0;
};
