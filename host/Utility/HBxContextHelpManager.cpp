#include "host/Utility/HBxContextHelpManager.h"

HBxContextHelpManager& HBxContextHelpManager::GetInstance() {
  static HBxContextHelpManager manager;
  return manager;
}

const KesHelpButtonUnit* HBxContextHelpManager::Find(HBxResultCode code) const {
  for (const KesHelpButtonUnit* unit : m_sections) {
    for (; unit->topic; ++unit) {
      if (unit->code == code) return unit;
    }
  }
  return nullptr;
}
