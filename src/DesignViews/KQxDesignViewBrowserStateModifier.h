#pragma once

#include "host/Framework/DesignViews/ZPxDesignViewModifier.h"

/// How the browser looked in a design view: its filter schema and which entries were open. The state is taken before
/// the document is saved and given back when the view is applied; only the browser knows what its words mean.
class KQxDesignViewBrowserStateModifier : public ZPxDesignViewModifier {
  ZOB_CLASS(KQxDesignViewBrowserStateModifier, ZPxDesignViewModifier);

 public:
  explicit KQxDesignViewBrowserStateModifier(uint32_t filterSchema = 1, std::vector<uint16_t> treeState = {})
      : m_filterSchema(filterSchema), m_treeState(std::move(treeState)) {}

  static constexpr uint32_t GetType() { return kBrowserStateType; }
  uint32_t GetFilterSchema() const { return m_filterSchema; }
  const std::vector<uint16_t>& GetTreeState() const { return m_treeState.Get(); }
  void ClearTreeState() { m_treeState = std::vector<uint16_t>(); }

  uint32_t Type() const override { return kBrowserStateType; }
  HBxResult Activate(ZPxSceneDoc& doc) override;
  HBxResult Passivate(ZPxSceneDoc&) override { return {}; }
  void OnPreSave() override;

 private:
  void LoadMigrate(ZObStream& stream, uint32_t revision);

  ZObField<uint32_t> m_filterSchema;
  ZObVector<uint16_t> m_treeState;
  ZOB_FIELDS(m_filterSchema, m_treeState);
};
