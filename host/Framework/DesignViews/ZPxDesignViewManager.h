#pragma once

#include "host/Framework/DesignViews/ZPxDesignView.h"

class OZxDesignViewUtil;

/// The design views of a document, of which one is applied. It tells of them through `ZObRepresentationEvent`s.
class ZPxDesignViewManager : public ZObIDed {
  ZOB_CLASS(ZPxDesignViewManager, ZObIDed);

 public:
  /// A kind of transient change: something was shown, hidden or coloured in a view that is not saved.
  static constexpr uint32_t kTransientViewChanged = 0x200000;

  /// The database must belong to a document. It has no views yet.
  static ZObRef<ZPxDesignViewManager> Create(ZObDatabase& database);
  /// Null without a database or a manager.
  static ZObRef<ZPxDesignViewManager> Of(const ZObDatabase* database);
  /// Null when no library has registered one.
  static OZxDesignViewUtil* GetDesignViewUtilInterface();

  ZObRefVect<ZPxDesignView> GetAllDesignViews() const { return {m_views.begin(), m_views.end()}; }
  /// The view of exactly this name, or null.
  ZObRef<ZPxDesignView> GetViewRep(std::u16string_view name) const;
  ZPxLanguageId GetLanguageID() const { return m_language; }

  /// Adds a view with the document's default modifiers behind the others.
  HBxResult AddDesignView(std::u16string name, ZObRef<ZPxDesignView>& view);
  HBxResult RenameDesignView(const ZObRef<ZPxDesignView>& view, std::u16string name);
  HBxResult DeleteDesignView(ZObRef<ZPxDesignView> view);
  /// Puts the views, in the order given, before or after `anchor`.
  HBxResult ReorderDesignViews(const ZObRefVect<ZPxDesignView>& views, const ZObRef<ZPxDesignView>& anchor,
                               bool before);
  void ExcludeDesignView(const ZObRef<ZPxDesignView>& view) { view->SetFlag(ZPxDesignView::kExcluded, true); }
  void UnexcludeDesignView(const ZObRef<ZPxDesignView>& view) { view->SetFlag(ZPxDesignView::kExcluded, false); }

  bool HasActiveDesignView() const { return GetActiveDesignView().IsLoaded(); }
  ZObRef<ZPxDesignView> GetActiveDesignView() const { return m_transientView ? m_transientView.Get() : m_active.Get(); }
  /// Takes the active view back and applies this one, which may be the same. A transient view of the document need not
  /// have been added; a file remembers the view that was active before it.
  HBxResult ActivateDesignView(const ZObRef<ZPxDesignView>& view);

  /// Changes that saving would lose, as bits, for the prompt on closing.
  void RecordTransientChange(uint32_t kind) { m_transientChanges = m_transientChanges | kind; }
  uint32_t GetTransientChanges() const { return m_transientChanges; }

  /// For the document: once it has been opened and has its scene, and before it is saved.
  HBxResult ApplyActiveView();
  void OnPreSave();

 private:
  ZPxSceneDoc& Document() const;
  HBxResult CheckOwned(const ZObRef<ZPxDesignView>& view) const;
  void Tell(uint32_t code, const ZObRef<ZPxDesignView>& view, ZObEventSet timing = kAfterEvents) const;

  ZObVector<ZObOwnedRef<ZPxDesignView>> m_views;
  ZObField<ZObRef<ZPxDesignView>> m_active;
  ZObField<ZPxLanguageId> m_language;
  ZOB_FIELDS(m_views, m_active, m_language);

  ZObField<ZObRef<ZPxDesignView>> m_transientView;
  ZObField<uint32_t> m_transientChanges;
};
