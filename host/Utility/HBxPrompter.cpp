#include "host/Utility/HBxPrompter.h"

namespace {
constinit HBxPrompter* newest = nullptr;
}

HBxPrompter::HBxPrompter() : m_previous(newest) { newest = this; }

HBxPrompter::~HBxPrompter() {
  HBxPrompter** link = &newest;
  while (*link != this) link = &(*link)->m_previous;
  *link = m_previous;
}

HBxPrompter& HBxPrompter::Current() { return newest ? *newest : *new HBxPrompter; }
