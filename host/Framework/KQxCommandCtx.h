#pragma once

#include "host/Database/ZObRef.h"
#include "host/Modeler/OQxENTITY.h"

class PJDxRep;
class WNxBaseSolidCollector;
class WNxFeature;
class WNxImportFileObjectCollector;
class WNxPlanarSketch;
class WNxRigidSetInstance2;
class WNxSketch3d;
class YBxInstanceNode;
class ZPxSceneDoc;

/// Tells commands where they work while a document is in an editing environment. Each environment derives its own, and
/// answers the questions that apply to it.
class KQxCommandCtx {
 public:
  virtual ~KQxCommandCtx() = default;

  /// Whether the environment is in use.
  virtual bool IsEnabled() const { return static_cast<bool>(m_sketch); }
  virtual ZPxSceneDoc* GetActiveDocument() const { return nullptr; }
  virtual bool IsRolledBack() const { return false; }
  virtual bool IsCreatingTSplinePrimitive() const { return false; }

  const ZObRef<WNxPlanarSketch>& GetSketch() const { return m_sketch; }
  const ZObRef<WNxSketch3d>& GetSketch3d() const { return m_sketch3d; }
  virtual ZObRef<WNxPlanarSketch> GetEditTargetSketch() const { return m_sketch; }
  virtual ZObRef<WNxRigidSetInstance2> GetRigidSetInst() const { return {}; }
  /// False when the instance could not be let go of.
  virtual bool DetachRSInstance() { return true; }

  virtual ZObRef<WNxFeature> GetFeature() const { return {}; }
  virtual ZObRef<WNxFeature> GetBaseFeature() const { return {}; }
  virtual ZObRef<WNxFeature> GetLastFeatureForRoll() const { return {}; }
  virtual ZObRef<WNxBaseSolidCollector> GetBaseSolidCollector() const { return {}; }
  virtual ZObRef<WNxImportFileObjectCollector> GetIFOCollector() const { return {}; }
  virtual OQxBODY GetDCBody() const { return {}; }
  /// In the construction environment, the node that shows the imported geometry being worked on.
  virtual ZObRef<YBxInstanceNode> GetInstanceNode() const { return {}; }

  /// The document whose properties the fields of a model text read. It is not owned.
  virtual PJDxRep* GetModelTextFieldSourceDoc() const { return m_fieldSource; }
  virtual void SetModelTextFieldSourceDoc(PJDxRep* source) { m_fieldSource = source; }

 protected:
  void SetSketch(const ZObRef<WNxPlanarSketch>& sketch) { m_sketch = sketch; }
  void SetSketch3d(const ZObRef<WNxSketch3d>& sketch) { m_sketch3d = sketch; }

 private:
  ZObRef<WNxPlanarSketch> m_sketch;
  ZObRef<WNxSketch3d> m_sketch3d;
  PJDxRep* m_fieldSource = nullptr;
};
