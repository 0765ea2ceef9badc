#pragma once

#include <cstdint>
#include <vector>

#include "host/Utility/HBxMessageId.h"

/// The help topic behind the Help button of one message.
struct KesHelpButtonUnit {
  HBxResultCode code;
  const char16_t* topic = nullptr;
  uint32_t number = 0;
};

/// Finds the help topic of a result among the sections that the loaded libraries supply.
class HBxContextHelpManager {
 public:
  static HBxContextHelpManager& GetInstance();

  /// A section is a table that ends with an all-zero unit. It is known by its address and must stay in place.
  void AppendContextHelpSection(const KesHelpButtonUnit* section) { m_sections.push_back(section); }
  void RemoveContextHelpSection(const KesHelpButtonUnit* section) { std::erase(m_sections, section); }

  const KesHelpButtonUnit* Find(HBxResultCode code) const;

 private:
  std::vector<const KesHelpButtonUnit*> m_sections;
};
