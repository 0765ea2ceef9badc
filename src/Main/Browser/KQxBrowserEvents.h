#pragma once

#include "host/Foundation/Selection/NZxPathedObject.h"
#include "host/Framework/QHxApp.h"
#include "host/Geometry/OgmPlane.h"

class PJDxRep;
class WNxOccurrencePath;
class WNxPlanarSketch;
class WNxSketch3d;
class WNxSketchOccPath;

// These are sent from the application, the one subject of its events.

/// The object under edit has changed, or is about to. A listener may cancel the change.
class KQxChangeEditObjectEvent : public ZPxAppEvent {
 public:
  enum ChangeEditObjectType : uint32_t {
    /// A sketch, or nothing, is being edited.
    kEditSketch = 1582,
    /// The part itself is being edited.
    kEditPart = 1584,
    /// The flat pattern of a sheet-metal part is being edited.
    kEditFlatPattern = 1588,
  };
  /// Whether the event is sent before or after the change, and whether the part or a sketch is meant.
  enum EventType : uint32_t { kBeforeSketch = 0, kAfterSketch = 1, kBeforePart = 2, kAfterPart = 3 };

  /// Names the sketch, or nothing for a null one.
  KQxChangeEditObjectEvent(ChangeEditObjectType type, const ZObRef<WNxPlanarSketch>& sketch,
                           ZPxSceneDoc* doc);
  KQxChangeEditObjectEvent(ChangeEditObjectType type, const NZxPathedObject& object, ZPxSceneDoc* doc);

  const NZxPathedObject& GetActiveObject() const { return m_activeObject; }
  bool Equal(const ZObEvent& other) const;

  /// Tells the listeners of the document's application; true when one of them cancelled, or when a document of its
  /// kind has no object under edit to tell of. Nothing is sent without a document.
  static bool FireEvent(const WNxOccurrencePath& path, const ZObRef<WNxPlanarSketch>& sketch, ZPxSceneDoc* doc,
                        EventType type);
  static bool FireEvent(const WNxOccurrencePath& path, const ZObRef<WNxPlanarSketch>& sketch,
                        const WNxSketchOccPath& sketchPath, ZPxSceneDoc* doc, EventType type);
  static bool FireEvent(const WNxOccurrencePath& path, const ZObRef<WNxSketch3d>& sketch, ZPxSceneDoc* doc,
                        EventType type);

 private:
  NZxPathedObject m_activeObject;
};

/// A representation of a document has changed.
class KQxRepEvent : public ZPxAppEvent {
 public:
  enum RepType : uint32_t { kDesignView = 1, kPositional = 2, kLevelOfDetail = 3, kModelState = 4 };
  /// The code of the event.
  using RepEventType = uint32_t;

  KQxRepEvent(RepType repType, RepEventType type, const NZxPathedObject& object, ZPxSceneDoc* doc);
  KQxRepEvent(RepType repType, RepEventType type, std::u16string name, ZPxSceneDoc* doc);

  /// That of the document's database; null without a document.
  PJDxRep* GetRep() const { return m_rep; }
  const NZxPathedObject& GetRepObject() const { return m_repObject; }
  RepType GetRepType() const { return m_repType; }
  const std::u16string& GetName() const { return m_name; }
  /// Type and name are not compared.
  bool Equal(const ZObEvent& other) const;

 private:
  PJDxRep* m_rep;
  NZxPathedObject m_repObject;
  RepType m_repType;
  std::u16string m_name;
};

/// A section view of a document has changed.
class KQxSectionViewEvent : public ZPxAppEvent {
 public:
  KQxSectionViewEvent(uint32_t type, const NZxPathedObject& object, int32_t sectionViewType,
                      const OgmPlane& planeOne, const OgmPlane& planeTwo, ZPxSceneDoc* doc);

  PJDxRep* GetRep() const { return m_rep; }
  const NZxPathedObject& GetRepObject() const { return m_object; }
  int32_t GetSectionViewType() const { return m_sectionViewType; }
  const OgmPlane& GetPlaneOne() const { return m_planeOne; }
  const OgmPlane& GetPlaneTwo() const { return m_planeTwo; }
  bool Equal(const ZObEvent& other) const;

 private:
  PJDxRep* m_rep;
  NZxPathedObject m_object;
  int32_t m_sectionViewType;
  OgmPlane m_planeOne;
  OgmPlane m_planeTwo;
};
