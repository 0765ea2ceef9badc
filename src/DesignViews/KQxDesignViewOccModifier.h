#pragma once

#include "host/Framework/DesignViews/ZPxDesignViewModifier.h"
#include "host/Kernel/Assemblies/WNxOccurrence.h"

class GJxOccSpecAttribute;
class GJxScenePath;

/// The base of the overrides that concern one occurrence of an assembly, or something inside it. The occurrence is held
/// as a passive path, which is empty for the document itself; it becomes a scene path when the view is applied.
class KQxDesignViewOccModifier : public ZPxDesignViewModifier {
  ZOB_CLASS(KQxDesignViewOccModifier, ZPxDesignViewModifier);

 public:
  /// How a caller is to test which places the modifier applies to.
  enum EQualificationMethod : uint32_t {
    kByPassivePath = 0,
    kByOccurrencePath = 1,
    kByScenePath = 2,
    kByFlag = 3,
  };

  const WNxPassiveOccPath& GetPassivePath() const { return m_path; }
  /// Through `SetPassivePath`, so that derived classes re-target what they hold too.
  void SetOccurrencePath(const WNxOccurrencePath& path) { SetPassivePath(path.MakePassiveOccPath()); }
  virtual void SetPassivePath(const PJDxPassiveOccPath& path) { m_path = path; }
  /// True, and `path` untouched, for the document itself. False when the occurrence is gone.
  virtual bool GetOccPath(ZPxSceneDoc& doc, WNxOccurrencePath& path) const;
  /// Whether the occurrence is a direct one of the document, or the document itself.
  virtual bool IsLocal() const { return m_path->size() <= 1; }
  /// Whether an instance on the way to the occurrence is excluded.
  bool IsExcluded(ZPxSceneDoc& doc) const;

  /// Where the target lies in the document's scene: among the cached nodes when the document shows its light-weight
  /// scene. Outside a part document the empty path leaves `path` untouched.
  virtual bool GetScenePath(ZPxSceneDoc& doc, GJxScenePath& path) const;
  virtual bool GetScenePathForReal(ZPxSceneDoc& doc, GJxScenePath& path) const;

  /// The scene attribute that the modifier has pushed while it is active; null while it is passive.
  virtual SmartPtr<GJxOccSpecAttribute> GetAttribute() const = 0;
  virtual EQualificationMethod GetQualificationMethod(bool flag, const GJxScenePath&, const PJDxPassiveOccPath&) const;
  /// Whether the modifier applies to a place at or below its own target.
  virtual bool QualifyByPassivePath(ZPxSceneDoc& doc, const PJDxPassiveOccPath& path, uint32_t type) const;
  virtual bool QualifyByOccPath(ZPxSceneDoc& doc, const WNxOccurrencePath& path, uint32_t type) const;
  /// `other`, when given, is the document whose scene the path lies in.
  virtual bool QualifyByScenePath(ZPxSceneDoc& doc, const GJxScenePath& path, uint32_t type,
                                  ZPxSceneDoc* other = nullptr) const;

  /// Orders by target after the base's order; zero for two modifiers of the same target.
  int Compare(const ZPxDesignViewModifier& other) const override;
  /// Whether the two override the same thing in the same way. Derived classes add their values.
  virtual bool CompareVal(const ZPxDesignViewModifier& other) const { return Compare(other) == 0; }
  /// Moves an active modifier to another occurrence. False only without a document.
  virtual bool Transfer(ZPxSceneDoc* doc, const WNxOccurrencePath& path, uint32_t type, GJxAttributeStack* stack);

  /// A re-mapped path is written back and reported through `remapped`.
  bool IsValid(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, bool* remapped = nullptr) override;

 protected:
  /// Every constructor, also that for loading, marks the kind of its class.
  explicit KQxDesignViewOccModifier(const WNxPassiveOccPath& path = {});

  /// For derived `IsValid`: the base's check, after which attributes of an active modifier whose target was re-mapped
  /// are aimed at where it lies now.
  bool IsValidRetargeting(ZPxSceneDoc& doc, const ZObRef<ZPxDesignView>& view, bool* remapped,
                          std::initializer_list<GJxOccSpecAttribute*> attributes);
  /// For derived `IsValid`: whether the target can be shown, refreshing the path that the attribute is aimed at.
  bool IsSceneNodeValid(ZPxSceneDoc& doc, bool* remapped = nullptr);
  /// The kernel's verdict on the stored path, after writing back a path that was re-mapped.
  EPJDxTargetStatus Resolve(ZPxSceneDoc& doc, bool* remapped);
  /// Aims the attribute at where the target now lies, when that has moved. False when the target has no scene path.
  bool RefreshAttributePath(ZPxSceneDoc& doc);
  /// Tells the database that owns the view, if one does, that the occurrence took the value `on` of what `event` is
  /// about, before anything else hears of it.
  void TellOwnerDatabase(const ZObRef<ZPxDesignView>& view, uint32_t event, bool on) const;

 private:
  /// Revision 0 stored the path as now; revision 1 a reference to an object of its own that held it.
  void LoadMigrate(ZObStream& stream, uint32_t revision);
  /// Takes the path from the object that held it, which goes once the file is loaded.
  void PostRestoreMigrate(ZObRestoreContext& context, uint32_t revision);

  ZObField<WNxPassiveOccPath> m_path;
  ZOB_FIELDS(m_path);
};
