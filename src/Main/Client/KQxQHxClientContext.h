#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/Geometry/OgmMatrix3d.h"

class GJxGraphicsContext;
class KVxInactiveSplineHandle;
class ZObRefBase;
class ZPxSceneDoc;
class ZPxSelection;
struct ZPxDataObject;

/// What the library asks of the program that hosts it. An interactive host derives from this class; the newest instance
/// is the one that is asked.
class KQxQHxClientContext {
 public:
  static constexpr uint32_t kOkButton = 0;
  static constexpr uint32_t kNoHelpTopic = 0xFFFFFFFF;

  KQxQHxClientContext(const KQxQHxClientContext&) = delete;
  virtual ~KQxQHxClientContext() {
    if (c_pSingleton == this) c_pSingleton = nullptr;
  }

  /// Null when the host has made none.
  static KQxQHxClientContext* Get() { return c_pSingleton; }

  /// Gives the button that the user chose, or 0 when nothing was shown.
  virtual int32_t ShowMessage(std::u16string_view text, uint32_t buttons, uint32_t helpTopic) = 0;
  /// Around a lengthy operation, which says what it is doing.
  virtual void BeginBusy() {}
  virtual void EndBusy() {}
  virtual void SetStatusText(std::u16string_view) {}
  /// The units of a document or their display have changed.
  virtual void OnUnitsChanged(ZPxSceneDoc* doc) = 0;
  virtual void OnPropertiesChanged(ZPxSceneDoc*) {}
  /// Why a spreadsheet is not linked, or not read.
  virtual void ReportInvalidStartCell() {}
  virtual void ReportDuplicateLinkFile() {}
  /// How the user interface has moved an object for display.
  virtual OgmMatrix3d GetDisplayTransform(ZPxSceneDoc*, const ZObRefBase&) const { return {}; }
  /// What the active view is drawn with; null without one.
  virtual GJxGraphicsContext* GetActiveGraphicsContext() const { return nullptr; }
  /// What the view of the document is drawn with; null until the document has been shown.
  virtual GJxGraphicsContext* GetGraphicsContext(ZPxSceneDoc*) const { return nullptr; }
  /// Which entries of a document's browser are open, as words that only the host reads. A host that keeps no such
  /// state accepts none and gives none.
  virtual bool AcceptsTreeState() const { return false; }
  virtual void ApplyTreeState(ZPxSceneDoc*, const std::vector<uint16_t>&) {}
  virtual void GetTreeState(ZPxSceneDoc*, std::vector<uint16_t>&) const {}
  /// Whether the context draws a view that is rendered realistically, where highlights are kept plain.
  virtual bool IsRealisticView(const GJxGraphicsContext&) const { return false; }
  /// Whether a pre-selection belongs to the dimensions that a feature shows while it is edited; those go when the
  /// dimensions do.
  virtual bool IsFeatureDimensionSelection(const ZPxSelection&) const { return false; }
  /// Works out what a drop on the document would do, and says so in `drop`.
  virtual void ProcessDrop(ZPxSceneDoc* doc, ZPxDataObject& drop) = 0;
  /// From the space of what is being edited to that of the window.
  virtual OgmMatrix3d GetEditTargetTransform() const = 0;
  /// How near, in pixels, the cursor snaps to something in a sketch.
  virtual double GetSnapDistance() const = 0;
  /// Whether the folder of representations starts open in the browser.
  virtual bool ExpandsRepresentations() const = 0;
  /// Whether the triads at the origins of sketches are to stay undrawn.
  virtual bool HidesSketchIndicators() const { return false; }
  /// A sketch now shows the handle of a fit point of a spline that the user has not taken hold of.
  virtual void OnInactiveSplineHandleCreated(KVxInactiveSplineHandle&) {}

 protected:
  KQxQHxClientContext() { c_pSingleton = this; }

 private:
  static KQxQHxClientContext* c_pSingleton;
};
