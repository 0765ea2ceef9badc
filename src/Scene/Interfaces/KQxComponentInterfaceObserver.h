#pragma once

#include "host/Database/ZObObjectObserverM.h"
#include "host/Kernel/Graph/WNxInterfaceId.h"

class GJxGroupNode;
class KQxCompInterfaceNode;
class KQxCompositeCompInterfaceNode;
class OZxQueryCompInterface;
class WNxComponent;
class WNxCompInterfaceEvent;
class WNxCompInterfaceMovedEvent;
class WNxInterfaceArbitrator;
class ZPxSceneDoc;

/// Keeps the glyphs of the interfaces of one component of a document in step with them: it adds, removes, moves, hides,
/// shows and regroups glyphs as the component tells of its interfaces, and marks the glyphs that the matches of an
/// assembly use. Events that it cannot act on, for want of a service, a scene or a glyph, change nothing.
class KQxComponentInterfaceObserver : public ZObObjectObserverM {
 public:
  /// What it hears of the observed component: updates, geometry, interfaces, and all codes from 30 on.
  static constexpr ZObEventSet kEvents{0x3000000CCF000000};

  /// Observes nothing yet; `document` is the one whose scene it keeps, and must outlive it.
  explicit KQxComponentInterfaceObserver(ZPxSceneDoc* document);
  /// The copy observes the same component, of the same document.
  KQxComponentInterfaceObserver(const KQxComponentInterfaceObserver& other);
  KQxComponentInterfaceObserver& operator=(const KQxComponentInterfaceObserver& other);
  ~KQxComponentInterfaceObserver() override;

  /// Stops observing the component observed so far, unless it is this one.
  void Observe(const ZObRef<WNxComponent>& component);
  void StopObserving();
  /// Null when nothing is observed.
  const ZObRef<WNxComponent>& GetObservedComponent() const { return m_component; }

  void Erased(const ZObNotifier* subject) override;

  static const EventMap eventMap;

 protected:
  const EventMap& GetEventMap() const override { return eventMap; }

 private:
  static const EventEntry entries[];

  // The interfaces of the component and their glyphs.
  bool OnInterfaceChange(const ZObEvent& event);
  bool OnInterfaceGeometryChange(const ZObEvent& event);
  void AddGlyph(const WNxCompInterfaceEvent& event) const;
  void RemoveGlyph(const WNxCompInterfaceEvent& event) const;
  /// Hides the glyph, or only takes away what hid it.
  void SetGlyphHidden(const WNxCompInterfaceEvent& event, bool hidden) const;
  void RegroupGlyph(const WNxCompInterfaceMovedEvent& event) const;

  // The matches of an assembly, whose glyphs are marked.
  bool OnAtomicInterfaceResultAdded(const ZObEvent& event);
  bool OnAtomicInterfaceResultRemoved(const ZObEvent& event);
  bool OnAtomicInterfaceResultReplaced(const ZObEvent& event);
  bool OnCompositeInterfaceResultAdded(const ZObEvent& event);
  bool OnCompositeInterfaceResultRemoved(const ZObEvent& event);
  bool OnRemoveInvalidConsumedjoinletAttributes(const ZObEvent& event);
  bool OnConsumedjoinletDefChanged(const ZObEvent& event);
  bool OnConstraintComputed(const ZObEvent& event);
  /// Marks the glyphs of the match whose result the event's constraint is, or with `remove` takes the marks away.
  void SetResultMarks(const ZObEvent& event, bool remove) const;
  void UpdateAllViews() const;

  /// The node of the document's own component, which holds the glyphs; null when the scene has none.
  ZObRef<GJxGroupNode> ComponentNode() const;
  const OZxQueryCompInterface* QueryService() const;
  /// The glyph of the composite interface `id`; null when there is none.
  ZObRef<KQxCompositeCompInterfaceNode> CompositeGlyph(const WNxInterfaceId& id) const;

  ZPxSceneDoc* m_document;
  ZObRef<WNxComponent> m_component;
};
